// Text-line functions: file-name endings, "!" comments, blanks and tabs, words of a line and
// replacing a stretch of a text.
#include "core/textlines.h"

#include "core/errors.h"

namespace kel {
namespace {

// Cuts, cleans and edits single lines of text; no function keeps state or changes the caller's
// string. Word extraction is built on the two functions that drop blanks and tabs, while
// trimBlanks and the search for the end of a word look at blanks alone. Word numbers and character
// positions count from 1 and are turned into string offsets here.
bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::int16_t fn_String_ProveraFileEkstenzije(const std::string& name, const std::string& ending) {
  // Turns away a name equal to the ending as well, and keeps the subtraction below from wrapping
  // under zero.
  if (ending.size() >= name.size()) return 0;
  return name.compare(name.size() - ending.size(), ending.size(), ending) == 0 ? -1 : 0;
}

std::string fn_String_UkidanjeKomentaraUReduKojiNijeSamoKomentar(const std::string& line) {
  return line.substr(0, line.find('!'));
}

std::string fn_String_UkidanjeSvihSpaceITabKaraktera(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (!isBlankOrTab(c)) result += c;
  }
  return result;
}

std::string fn_String_UkidanjeVodecihSpaceITabChar(const std::string& text) {
  std::size_t first = 0;
  while (first < text.size() && isBlankOrTab(text[first])) ++first;
  return text.substr(first);
}

std::string fn_String_IzdvajanjeReci(const std::string& line, std::int16_t wordNumber) {
  std::string rest = line;
  std::string word;
  for (int i = 1; i <= wordNumber; ++i) {
    // For word 2 of "ab  cd" the first turn leaves " cd" and the second strips it to "cd"; without
    // the strip, doubled blanks would count as empty words.
    rest = fn_String_UkidanjeVodecihSpaceITabChar(rest);
    const std::size_t blank = rest.find(' ');
    if (i < wordNumber) {
      rest = blank == std::string::npos ? std::string() : rest.substr(blank + 1);
    } else {
      word = rest.substr(0, blank);
    }
  }
  return fn_String_UkidanjeSvihSpaceITabKaraktera(word);
}

std::string fn_ZameniDeoStringa(const std::string& text, const std::string& replacement,
                                std::int16_t from, std::int16_t to) {
  const auto length = static_cast<int>(text.size());
  if (to < 0 || to > length) {
    MsgCritical(kProgramName, kDescInvalidCall, kErrInvalidCall, "fn_ZameniDeoStringa", "[1]",
                "END");
    return text;
  }
  // The kept head is clamped to 0..length. "A,B,C" with "X" from 3 to 3 keeps "A," and the tail
  // from offset 3, giving "A,X,C"; a `to` one less than `from` inserts without removing.
  const int keep = from - 1 < 0 ? 0 : (from - 1 > length ? length : from - 1);
  return text.substr(0, static_cast<std::size_t>(keep)) + replacement +
         text.substr(static_cast<std::size_t>(to));
}

std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string trimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  // An empty or all-blank text has to leave here, because substr throws when it starts at npos.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace kel
