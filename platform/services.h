// Platform services the program asks of its desktop: message boxes, the file dialog, pop-up
// menus, text metrics, screen size, DoEvents, mouse pointer, ending the program, starting another
// program, registry look-ups. One implementation is installed at a time: the Qt backend in the
// real program, the headless backend (headless.h) in tests and until a backend installs its own.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/types.h"

namespace kel::platform {

class MenuItem;
class Form;

// Message-box style: buttons (low bits), icon, default button, added together.
enum MessageStyle : int {
  kOkOnly = 0,
  kOkCancel = 1,
  kAbortRetryIgnore = 2,
  kYesNoCancel = 3,
  kYesNo = 4,
  kRetryCancel = 5,
  kIconCritical = 16,
  kIconQuestion = 32,
  kIconExclamation = 48,
  kIconInformation = 64,
  kDefaultButton1 = 0,
  kDefaultButton2 = 256,
  kDefaultButton3 = 512,
  kApplicationModal = 0,
  kSystemModal = 4096,
};

// The button the user chose.
enum MessageAnswer : int {
  kAnsOk = 1,
  kAnsCancel = 2,
  kAnsAbort = 3,
  kAnsRetry = 4,
  kAnsIgnore = 5,
  kAnsYes = 6,
  kAnsNo = 7
};

// The answers a style offers, in button order ({kAnsYes, kAnsNo, kAnsCancel} for kYesNoCancel).
std::vector<int> messageButtons(int style);
// The answer of the default button (style bits 256/512 pick the second or third button).
int messageDefaultAnswer(int style);

// Thrown by the headless backend's program end, so tests can watch the program end.
class ProgramEnded : public std::runtime_error {
 public:
  explicit ProgramEnded(int code) : std::runtime_error("program ended"), exitCode(code) {}
  int exitCode;
};

// File dialog flags.
enum FileDialogFlags : int {
  kOfnReadOnly = 1,
  kOfnOverwritePrompt = 2,  // Save: ask before replacing an existing file
  kOfnHideReadOnly = 4,
  kOfnNoChangeDir = 8,
  kOfnPathMustExist = 2048,
  kOfnFileMustExist = 4096,  // Open: only an existing file can be chosen
};

struct FileDialogRequest {
  bool save = false;  // ShowSave (else ShowOpen)
  std::string title;
  std::string filter;   // "name|pattern|name|pattern" (trailing "|" allowed)
  int filterIndex = 1;  // 1-based entry preselected
  int flags = 0;
  std::string fileName;  // proposed name
  std::string initDir;
  std::string defaultExt;
};
struct FileDialogResult {
  bool cancelled = true;
  std::string fileName;  // full path chosen
  int filterIndex = 1;   // entry in use when the user chose
};
// The (name, pattern) pairs of a filter text; an odd last name without pattern is dropped.
std::vector<std::pair<std::string, std::string>> parseFileFilter(const std::string& filter);

class Services {
 public:
  virtual ~Services() = default;
  // Modal box; returns the answer.
  virtual int messageBox(const std::string& text, int style, const std::string& title) = 0;
  // Ends the program at once. Never returns (the headless backend throws ProgramEnded).
  [[noreturn]] virtual void endProgram(int exitCode) = 0;
  // Starts a program with an argument list (never through a shell); false when it cannot start.
  virtual bool startProgram(const std::string& path, const std::vector<std::string>& args) = 0;

  // The members below have deterministic defaults (those of the headless backend) so that a
  // small fake only overrides what it watches.

  // Modal file dialog.
  virtual FileDialogResult fileDialog(const FileDialogRequest& request);
  // Modal pop-up menu of `menu`'s items over `form` at (x, y) (form coordinates); runs the
  // chosen item's Click before it returns. Default: nothing chosen.
  virtual void popupMenu(MenuItem& menu, Form& form, Twips x, Twips y);
  // Text metrics in twips: the width of the widest line and the height of all lines (at least
  // one line). Default: 6 pixels per character and 13 pixels per line at 8.25 points, scaled
  // by the font size, in whole pixels.
  virtual Twips textWidth(const Font& font, const std::string& text);
  virtual Twips textHeight(const Font& font, const std::string& text);
  // Screen size in twips (default 1024 x 768 pixels) and twips per pixel (15).
  virtual Twips screenWidth();
  virtual Twips screenHeight();
  virtual double twipsPerPixelX() { return kTwipsPerPixel; }
  virtual double twipsPerPixelY() { return kTwipsPerPixel; }
  // One pass of the event loop: pending events and due timers run, then it returns.
  virtual void doEvents() {}
  // Runs a window shown modally until it hides or unloads (Form::show(1) calls this after the
  // window is shown). Default: returns at once.
  virtual void runModal(Form& form);
  // The pointer over the whole program (Screen.MousePointer); 0 lets controls show their own.
  virtual void setScreenPointer(int pointer) { screenPointer_ = pointer; }
  virtual int screenPointer() { return screenPointer_; }
  // Seconds since midnight (the toolkit's Timer function).
  virtual double secondsSinceMidnight();
  // A registry value as text; "" when missing (always on Linux, which has no registry).
  virtual std::string registryValue(const std::string& key, const std::string& valueName);
  virtual void beep() {}

 private:
  int screenPointer_ = 0;
};

// The installed services. Until a backend installs its own, the headless backend is in place.
Services& services();
void setServices(Services* s);  // nullptr restores the default

// Shorthands used by the windows.
inline void DoEvents() { services().doEvents(); }
Twips TextWidthOf(const Font& font, const std::string& text);   // through services()
Twips TextHeightOf(const Font& font, const std::string& text);  // through services()

}  // namespace kel::platform
