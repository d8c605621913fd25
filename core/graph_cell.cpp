// A signal-graph ring column (see graph_cell.h).
#include "core/graph_cell.h"

#include <bit>
#include <ostream>

namespace kel {

// Keeps a text in two words, where the top byte of hi_ tells the readers which form assignment
// chose. The byte copies rely on little-endian order, which makes byte 15 of the cell that top
// byte.
static_assert(std::endian::native == std::endian::little);

namespace {

// The digits of a number, most significant first, into out[0..digits).
void hexText(std::uint32_t bits, std::uint32_t digits, char* out) {
  // Fills from the right, lowest four bits first: 0x2F with 4 digits gives "002F". No terminating
  // zero is written.
  for (std::uint32_t d = digits; d-- > 0;) {
    out[d] = "0123456789ABCDEF"[bits & 0xFu];
    bits >>= 4;
  }
}

}  // namespace

std::string* GraphCell::longText() const {
  std::string* text;
  std::memcpy(&text, &lo_, sizeof text);
  return text;
}

void GraphCell::release() {
  if (tag() == kLong) {
    delete longText();
    --longTexts_;
  }
  lo_ = 0;
  hi_ = 0;
}

GraphCell& GraphCell::operator=(std::string_view text) {
  if (text.size() <= 15) {
    if (tag() == kLong) release();
    char bytes[16] = {};
    if (!text.empty()) std::memcpy(bytes, text.data(), text.size());
    // The length doubles as the tag: "1A" stores 2 here, and an empty text leaves all sixteen
    // bytes 0.
    bytes[15] = static_cast<char>(text.size());
    std::memcpy(&lo_, bytes, 8);
    std::memcpy(&hi_, bytes + 8, 8);
    return *this;
  }
  if (tag() == kLong) {
    longText()->assign(text);
    return *this;
  }
  // Allocated before the cell or the count changes, so a throwing allocation leaves both as they
  // were.
  std::string* const held = new std::string(text);
  ++longTexts_;
  std::memcpy(&lo_, &held, sizeof held);
  hi_ = static_cast<std::uint64_t>(kLong) << 56;
  return *this;
}

GraphCell& GraphCell::operator=(const GraphCell& other) {
  if (this == &other) return *this;
  // Copies the characters, not the pointer; two cells owning one string would both delete it.
  if (other.tag() == kLong) return *this = std::string_view(*other.longText());
  if (tag() == kLong) release();
  lo_ = other.lo_;
  hi_ = other.hi_;
  return *this;
}

std::size_t GraphCell::size() const {
  const std::uint32_t t = tag();
  if (t == kLong) return longText()->size();
  if (t == kHex) return hexDigits();
  return t;
}

std::string GraphCell::text() const {
  const std::uint32_t t = tag();
  if (t == kLong) return *longText();
  if (t == kHex) {
    char digits[8];
    hexText(static_cast<std::uint32_t>(lo_), hexDigits(), digits);
    return std::string(digits, hexDigits());
  }
  char bytes[16];
  std::memcpy(bytes, &lo_, 8);
  std::memcpy(bytes + 8, &hi_, 8);
  return std::string(bytes, t);
}

bool GraphCell::equals(std::string_view text) const {
  const std::uint32_t t = tag();
  if (t == kLong) return *longText() == text;
  if (t == kHex) {
    // Leading zeros count: a two-digit 0F equals "0F" but not "F".
    if (text.size() != hexDigits()) return false;
    char digits[8];
    hexText(static_cast<std::uint32_t>(lo_), hexDigits(), digits);
    return std::memcmp(digits, text.data(), text.size()) == 0;
  }
  if (text.size() != t) return false;
  // An empty view may have a null data pointer, which memcmp must not be given.
  if (t == 0) return true;
  char bytes[16];
  std::memcpy(bytes, &lo_, 8);
  std::memcpy(bytes + 8, &hi_, 8);
  return std::memcmp(bytes, text.data(), text.size()) == 0;
}

std::ostream& operator<<(std::ostream& out, const GraphCell& cell) { return out << cell.text(); }

}  // namespace kel
