// The bilingual message service: the message pane, the three logs and the alert box of the
// editor window, and message boxes in the current language.
#include "core/messages.h"

#include <algorithm>
#include <vector>

#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/textlines.h"
#include "core/window_services.h"
#include "platform/services.h"

namespace kel {
namespace {

// The editor window's message pane, when it is loaded.
const MessagePaneSlice& pane() { return windowServices().messagePane; }

constexpr char kCrLf[] = "\r\n";
constexpr char kContinuationIndent[] = "      ";  // six blanks before every later line
constexpr std::int16_t kHoldCodeMessageAlert = 6;
constexpr int kMessageAlertMs = 500;

// The log a log word selects, with its text box and tab.
struct LogTarget {
  const char* word;
  std::string* log;
  platform::TextBox* MessagePaneSlice::*box;
  const char* tabKey;
  const char* unreadCaption;
};
const LogTarget kLogs[] = {
    {"SIMUL", &globLogSimul, &MessagePaneSlice::txtLogSimul, "SimulationLog", "Simulation Log*"},
    {"EDIT", &globLogEdit, &MessagePaneSlice::txtLogEdit, "EditorLog", "Editor Log*"},
    {"MISC", &globLogMisc, &MessagePaneSlice::txtLogMisc, "MiscLog", "Misc Log*"},
};

// The lines of the text split at CR LF, later lines indented; at most maxLines (0: no limit).
std::vector<std::string> messageLines(const std::string& text, std::size_t maxLines) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (maxLines == 0 || lines.size() < maxLines) {
    const std::size_t brk = text.find(kCrLf, start);
    std::string line =
        text.substr(start, brk == std::string::npos ? std::string::npos : brk - start);
    lines.push_back(lines.empty() ? line : kContinuationIndent + line);
    if (brk == std::string::npos) break;
    start = brk + 2;
  }
  return lines;
}

platform::Rgb kindColor(std::int16_t kind) {
  switch (kind) {
    case kMsgCritical:
      return platform::rgb(255, 0, 0);
    case kMsgQuestion:
      return platform::rgb(0, 64, 0);
    case kMsgWarning:
      return platform::rgb(96, 96, 0);
    default:
      return platform::rgb(0, 0, 255);
  }
}

int kindPicture(std::int16_t kind) {
  switch (kind) {
    case kMsgCritical:
      return 0;
    case kMsgQuestion:
      return 1;
    case kMsgWarning:
      return 2;
    default:
      return 3;
  }
}

void markTab(const std::string& key, const std::string& caption) {
  if (pane().tabStrip == nullptr) return;
  const int tab = pane().tabStrip->tabIndex(key);
  if (tab > 0) pane().tabStrip->setTabCaption(tab, caption);
}

// Newest lines on top: older rows move down by the number of new lines.
void writePane(const std::vector<std::string>& lines, std::int16_t kind, int rows) {
  auto& txtMessages = *pane().txtMessages;
  struct Row {
    std::string text;
    platform::Rgb color;
  };
  std::vector<Row> kept;
  for (int row = 1; row <= rows; ++row) {
    kept.push_back({txtMessages[row].text(), txtMessages[row].foreColor()});
  }
  const int newLines = static_cast<int>(lines.size());
  for (int row = newLines + 1; row <= rows; ++row) {
    txtMessages[row].setText(kept[row - newLines - 1].text);
    txtMessages[row].setForeColor(kept[row - newLines - 1].color);
  }
  const platform::Rgb color = kindColor(kind);
  for (int row = 1; row <= std::min(newLines, rows); ++row) {
    txtMessages[row].setText(lines[row - 1]);
    txtMessages[row].setForeColor(color);
  }
  if (!txtMessages[0].visible()) markTab("Messages", "Messages*");
}

void showAlert(const std::string& entry, std::int16_t kind) {
  (*pane().lblMsgBox)[0].setCaption(entry);
  pane().frmMsgBox->setVisible(true);
  pane().frmMsgBox->zOrder(0);
  for (int picture = 0; picture <= 3; ++picture) (*pane().imgMsgBox)[picture].setVisible(false);
  (*pane().imgMsgBox)[kindPicture(kind)].setVisible(true);
  *pane().timerHoldCode = kHoldCodeMessageAlert;
  pane().TimerHold->setInterval(kMessageAlertMs);
  pane().TimerHold->setTimerEnabled(true);
}

}  // namespace

void resetMessageService() {
  globLogSimul.clear();
  globLogEdit.clear();
  globLogMisc.clear();
}

void GMsgBoxText(const std::string& english, const std::string& serbian, std::int16_t kind,
                 const std::string& logWord, std::int16_t alert, const std::string& code) {
  std::string step = "[1]";
  guarded("GMsgBoxText", step, [&] {
    const bool paneBound = pane().txtMessages != nullptr && pane().messagesLines != nullptr;
    const int rows = paneBound ? *pane().messagesLines : 0;
    step = "[2]";
    const std::string suffix = code.empty() ? "" : " (" + code + ")";
    const std::string text = (globLanguage == "SRP" ? serbian : english) + suffix;
    step = "[3]";
    const std::vector<std::string> lines =
        messageLines(text, paneBound ? static_cast<std::size_t>(2 * std::max(rows, 1)) : 0);
    std::string entry;
    for (const std::string& line : lines) entry += (entry.empty() ? "" : kCrLf) + line;

    step = "[4]";
    if (paneBound) writePane(lines, kind, rows);

    step = "[5]";
    const std::string word = upper(logWord);
    for (const LogTarget& target : kLogs) {
      if (word != target.word) continue;
      std::string& log = *target.log;
      platform::TextBox* box = pane().*(target.box);
      // The box is given only the new entry while it holds the log; a box that lost step with
      // it (a log kept while the editor window was loaded again) takes the whole log.
      const bool boxHoldsLog = box != nullptr && box->text() == log;
      const std::string front = entry + kCrLf;
      log.insert(0, front);
      if (log.size() > kLogCapacity) log.resize(kLogCapacity);
      if (box != nullptr) {
        if (boxHoldsLog) {
          box->prependText(front, kLogCapacity);
        } else {
          box->setText(log);
        }
        if (!box->visible()) markTab(target.tabKey, target.unreadCaption);
      }
    }

    step = "[6]";
    if (alert == -1 && mnu_View_MsgAlert.checked() && pane().frmMsgBox != nullptr) {
      showAlert(entry, kind);
    }
  });
}

void GMsgBox(const std::string& english, const std::string& serbian, int buttonsAndIcon,
             const std::string& title) {
  guarded("GMsgBox", [&] {
    platform::services().messageBox(GPoruka(english, serbian), buttonsAndIcon, title);
  });
}

std::string GPoruka(const std::string& english, const std::string& serbian) {
  return globLanguage == "SRP" ? serbian : english;
}

}  // namespace kel
