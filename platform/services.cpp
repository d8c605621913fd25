// The installed platform services, the deterministic defaults of the optional services, and the
// helpers for message-box styles and file-dialog filters.
#include "platform/services.h"

#include <chrono>
#include <ctime>

#include "platform/headless.h"
#include "platform/rounding.h"

namespace kel::platform {

namespace {
// Not owned: nothing here deletes the object, so whoever installs it must keep it alive while it
// is in place. Null makes services() fall back to defaultHeadless().
Services* gInstalled = nullptr;

// The result has at least one entry: "" gives {""} and "a\n" gives {"a", ""}, so textHeight()
// measures an empty text as one line.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? end : end - start);
    // Without this, the "\r" of a "\r\n" break would count as a character in textWidth().
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}
}  // namespace

std::vector<int> messageButtons(int style) {
  // The mask drops the icon and default-button bits: 3 + 32 + 256 = 291 gives 3, kYesNoCancel. The
  // unlisted values 6 and 7 get OK alone.
  switch (style & 7) {
    case kOkCancel:
      return {kAnsOk, kAnsCancel};
    case kAbortRetryIgnore:
      return {kAnsAbort, kAnsRetry, kAnsIgnore};
    case kYesNoCancel:
      return {kAnsYes, kAnsNo, kAnsCancel};
    case kYesNo:
      return {kAnsYes, kAnsNo};
    case kRetryCancel:
      return {kAnsRetry, kAnsCancel};
    default:
      return {kAnsOk};
  }
}

int messageDefaultAnswer(int style) {
  const auto buttons = messageButtons(style);
  // The third-button bit wins when both bits are set. A pick beyond the last button falls back to
  // the first: kYesNo + kDefaultButton3 picks index 2 of two buttons, so the answer is kAnsYes.
  std::size_t pick = (style & kDefaultButton3) ? 2 : (style & kDefaultButton2) ? 1 : 0;
  return buttons[pick < buttons.size() ? pick : 0];
}

std::vector<std::pair<std::string, std::string>> parseFileFilter(const std::string& filter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // After a trailing "|", start equals the size and the loop ends without adding an empty part.
  // Empty parts between bars are kept, so names and patterns stay paired by position.
  while (start <= filter.size()) {
    std::size_t bar = filter.find('|', start);
    if (bar == std::string::npos) {
      if (start < filter.size()) parts.push_back(filter.substr(start));
      break;
    }
    parts.push_back(filter.substr(start, bar - start));
    start = bar + 1;
  }
  std::vector<std::pair<std::string, std::string>> out;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) out.emplace_back(parts[i], parts[i + 1]);
  return out;
}

// r.cancelled keeps its initial true, so callers see a dismissed dialog with their own filter
// index.
FileDialogResult Services::fileDialog(const FileDialogRequest& request) {
  FileDialogResult r;
  r.filterIndex = request.filterIndex;
  return r;
}

void Services::popupMenu(MenuItem&, Form&, Twips, Twips) {}

void Services::runModal(Form&) {}

Twips Services::textWidth(const Font& font, const std::string& text) {
  const double perChar = 6.0 * font.size / 8.25;
  std::size_t widest = 0;
  for (const auto& line : splitLines(text)) widest = std::max(widest, line.size());
  // Rounds once for the whole line, not per character: 10 characters at 12 points are 87.27, so 87
  // pixels or 1305 twips.
  return roundHalfEven(static_cast<double>(widest) * perChar) * twipsPerPixelX();
}

Twips Services::textHeight(const Font& font, const std::string& text) {
  const double lineHeight = roundHalfEven(13.0 * font.size / 8.25) * twipsPerPixelY();
  return static_cast<double>(splitLines(text).size()) * lineHeight;
}

Twips Services::screenWidth() { return 1024 * twipsPerPixelX(); }
Twips Services::screenHeight() { return 768 * twipsPerPixelY(); }

// Counts local time and drops back to 0 at midnight, so a difference taken across midnight is
// negative.
double Services::secondsSinceMidnight() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  auto now = std::chrono::system_clock::now().time_since_epoch();
  double frac = static_cast<double>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000) /
                1000.0;
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + frac;
}

std::string Services::registryValue(const std::string&, const std::string&) { return ""; }

// Looked up on each call, so a setServices() takes effect from the next call; a reference kept
// from before still names the old object.
Services& services() { return gInstalled ? *gInstalled : defaultHeadless(); }
void setServices(Services* s) { gInstalled = s; }

namespace detail {
// Unlike services(), returns null when nothing is installed.
Services* installedServices() { return gInstalled; }
}  // namespace detail

Twips TextWidthOf(const Font& font, const std::string& text) {
  return services().textWidth(font, text);
}
Twips TextHeightOf(const Font& font, const std::string& text) {
  return services().textHeight(font, text);
}

}  // namespace kel::platform
