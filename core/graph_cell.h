// One column of a signal-graph ring row: a value text in sixteen bytes. The recording writes a
// value held as a number as that number (its text, upper-case hexadecimal digits with leading
// zeros, is made when it is read), a text of up to 15 characters in place, and a longer text in a
// string of its own. All sixteen bytes 0 is the empty text, so that a row of cells needs no
// constructor beyond zeroed storage, and a cell has no destructor: its longer text is freed when
// the cell is given a shorter value or by release(), which the ring's clearing calls on every cell
// while any longer text is held (GraphCell::longTexts()).
#pragma once

#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace kel {

class GraphCell {
 public:
  GraphCell() = default;
  // (Cells live in the ring's rows; one is set from another, never copied into a new cell, which
  // would not free a longer text.)
  GraphCell(const GraphCell&) = delete;
  GraphCell& operator=(const GraphCell& other);
  GraphCell& operator=(std::string_view text);
  GraphCell& operator=(const std::string& text) { return *this = std::string_view(text); }
  GraphCell& operator=(const char* text) { return *this = std::string_view(text); }

  // The number of `digits` (1 to 8) hexadecimal digits of the low bits of `bits`.
  void setHex(std::uint32_t bits, std::uint32_t digits) {
    setHexWord(bits | (static_cast<std::uint64_t>(digits) << kDigitsShift));
  }
  // The same number given as one word: `bits` in its low 32 bits and `digits` in bits 40 to 47
  // (byte 5), its other bits ignored; so a number kept in that shape is written as it stands.
  void setHexWord(std::uint64_t word) {
    if (tag() == kLong) [[unlikely]]
      release();
    setHexWordHeldShort(word);
  }
  // The same for a cell that holds no longer text (as every cell does while longTexts() is 0).
  void setHexWordHeldShort(std::uint64_t word) {
    lo_ = word;
    hi_ = static_cast<std::uint64_t>(kHex) << 56;
  }
  // The empty text.
  void clear() {
    if (tag() == kLong) [[unlikely]]
      release();
    lo_ = 0;
    hi_ = 0;
  }

  std::string text() const;
  operator std::string() const { return text(); }
  std::size_t size() const;
  bool empty() const { return lo_ == 0 && hi_ == 0; }
  bool equals(std::string_view text) const;
  friend bool operator==(const GraphCell& a, std::string_view b) { return a.equals(b); }
  friend bool operator==(const GraphCell& a, const GraphCell& b) { return a.text() == b.text(); }

  // Frees a longer text; the cell then holds the empty text.
  void release();
  // The number of longer texts held by cells.
  static std::int64_t longTexts() { return longTexts_; }

 private:
  // The top byte of hi_: 0..15 the length of a text held in place in bytes 0..14 (bytes after it
  // 0); kHex a number, lo_ its word (see setHexWord); kLong a longer text, lo_ its string.
  static constexpr std::uint32_t kHex = 0x80;
  static constexpr std::uint32_t kLong = 0xFF;
  static constexpr unsigned kDigitsShift = 40;
  std::uint32_t tag() const { return static_cast<std::uint32_t>(hi_ >> 56); }
  // A number's digits (1 to 8).
  std::uint32_t hexDigits() const {
    return static_cast<std::uint32_t>(lo_ >> kDigitsShift) & 0xFFu;
  }
  std::string* longText() const;

  std::uint64_t lo_;
  std::uint64_t hi_;
  static inline std::int64_t longTexts_ = 0;
};
static_assert(sizeof(GraphCell) == 16);

std::ostream& operator<<(std::ostream& out, const GraphCell& cell);

}  // namespace kel
