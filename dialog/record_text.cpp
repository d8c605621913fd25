// The texts the dialogs write into the records (dialog/record_text.h).
#include "dialog/record_text.h"

namespace kel {

std::string withoutSeparators(const std::string& text) {
  std::string kept;
  for (char c : text)
    if (c != '|' && c != '~') kept += c;
  return kept;
}

}  // namespace kel
