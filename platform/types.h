// Basic types of the control model: twips, colours, fonts, mouse and key constants, the
// synchronous event type and the error the model raises. Included by every platform header and by
// the windows that build on them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kel::platform {

// Geometry unit: 1/1440 inch; 15 twips make one pixel at 96 dpi. Fractions are real (5892.5).
using Twips = double;
inline constexpr int kTwipsPerPixel = 15;

// A colour as an RGB triple.
struct Rgb {
  std::uint8_t r{}, g{}, b{};
  friend bool operator==(Rgb, Rgb) = default;
};
constexpr Rgb rgb(int r, int g, int b) {
  return Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
             static_cast<std::uint8_t>(b)};
}
inline constexpr Rgb kBlack = rgb(0, 0, 0);
inline constexpr Rgb kWhite = rgb(255, 255, 255);
inline constexpr Rgb kWindowBackground = rgb(255, 255, 255);  // the system's window colour
inline constexpr Rgb kButtonFace = rgb(212, 208, 200);        // the system's control colour
inline constexpr Rgb kWindowText = rgb(0, 0, 0);

struct Font {
  std::string name{"MS Sans Serif"};
  double size{8.25};  // points
  bool bold{}, italic{}, underline{};
  friend bool operator==(const Font&, const Font&) = default;
};

// Standard mouse pointers by number.
enum Pointer : int {
  kPointerDefault = 0,
  kPointerArrow = 1,
  kPointerCross = 2,
  kPointerIBeam = 3,
  kPointerSizeAll = 5,  // four-way move
  kPointerSizeNESW = 6,
  kPointerSizeNS = 7,    // up-down
  kPointerSizeNWSE = 8,  // diagonal
  kPointerSizeWE = 9,    // left-right
  kPointerUpArrow = 10,
  kPointerHourglass = 11,
  kPointerNoDrop = 12,
};

// Mouse buttons (event argument and button masks of moves) and shift-state bits.
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftMask : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// Key codes of key-down and key-up events (letters and digits are their upper-case codes).
enum KeyCode : int {
  kKeyBack = 8,
  kKeyTab = 9,
  kKeyReturn = 13,
  kKeyShift = 16,
  kKeyControl = 17,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyPageUp = 33,
  kKeyPageDown = 34,
  kKeyEnd = 35,
  kKeyHome = 36,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyDelete = 46,
  kKeyF1 = 112,
  kKeyF2 = 113,
  kKeyF3 = 114,
  kKeyF4 = 115,
  kKeyF5 = 116,
  kKeyF6 = 117,
  kKeyF7 = 118,
  kKeyF8 = 119,
  kKeyF9 = 120,
  kKeyF10 = 121,
  kKeyF11 = 122,
  kKeyF12 = 123,
};

// A synchronous, re-entrant multicast event. emit() runs the slots connected at the moment of the
// call, in connection order; a slot may connect, disconnect or emit again (also this event).
template <class... A>
class Event {
 public:
  using Slot = std::function<void(A...)>;
  // Returns an id for disconnect().
  int connect(Slot slot) {
    slots_.push_back({++lastId_, std::make_shared<Slot>(std::move(slot))});
    return lastId_;
  }
  void disconnect(int id) {
    std::erase_if(slots_, [id](const Entry& e) { return e.id == id; });
  }
  void disconnectAll() { slots_.clear(); }
  bool connected() const { return !slots_.empty(); }
  void emit(A... args) const {
    const auto snapshot = slots_;
    for (const auto& e : snapshot) (*e.slot)(args...);
  }
  void operator()(A... args) const { emit(args...); }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Slot> slot;
  };
  std::vector<Entry> slots_;
  int lastId_ = 0;
};

// Error numbers the model raises (the numbers callers report).
enum ControlErrorNumber : std::int32_t {
  kErrInvalidCall = 5,           // "Invalid procedure call or argument"
  kErrSubscript = 9,             // "Subscript out of range"
  kErrBadPropertyValue = 380,    // "Invalid property value"
  kErrBadPropertyIndex = 381,    // "Invalid property array index" (list items)
  kErrTextReadOnly = 383,        // "'Text' property is read-only" (drop-down list combo)
  kErrIndexOutOfBounds = 35600,  // "Index out of bounds" (tabs, toolbar buttons, images)
  kErrKeyNotUnique = 35602,      // "Key is not unique in collection"
  kErrNoSuchElement = 340,       // "Control array element 'n' doesn't exist"
  kErrAlreadyLoaded = 360,       // "Object already loaded"
  kErrCantUnloadDesign = 362,    // "Can't unload controls created at design time"
  kErrBadIndex = 341,            // "Invalid control array index"
  kErrNoSuchNode = 35601,        // "Element not found"
  kErrCancel = 32755,            // the file dialog was cancelled with its cancel error on
};

// A failure of a control operation (loading a loaded element, using an unloaded one, a missing
// tree node...). Callers report it like any other unexpected failure (number and text).
class ControlError : public std::runtime_error {
 public:
  ControlError(std::int32_t number, const std::string& description)
      : std::runtime_error(description), number(number) {}
  std::int32_t number;
};

}  // namespace kel::platform
