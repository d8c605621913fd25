// The component pictures: every type is drawn from its library records as a rectangular symbol
// (or, for the special objects, a small drawing of its own) with its function mark, its connector
// names where they fit, and a stub from the body to every connector point. The same drawing is
// made at the canvas size and at the palette size; all sizes and positions are twips.
#include "render/component_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/tables_library.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "platform/controls.h"
#include "platform/rounding.h"

namespace kel {
namespace {

using platform::DrawOp;
using platform::Rgb;
using platform::rgb;
using platform::Twips;

constexpr Rgb kInk = rgb(30, 30, 30);
constexpr Rgb kLabelInk = rgb(70, 70, 70);
constexpr Rgb kPaper = rgb(255, 255, 255);
constexpr Rgb kSoftInk = rgb(130, 130, 130);
constexpr const char* kFace = "Arial";

// ---------------------------------------------------------------------------------------------
// Text measures (Arial), in em.

double charEm(char32_t c, bool bold) {
  if (c == ' ') return 0.278;
  if (c == 'I' || c == 'i' || c == 'l' || c == 'j' || c == '/' || c == '.') return 0.278;
  if (c == 'f' || c == 't' || c == 'r') return bold ? 0.389 : 0.333;
  if (c == 'M' || c == 'W' || c == 'm' || c == 'w') return 0.9;
  if (c >= 'A' && c <= 'Z') return bold ? 0.722 : 0.667;
  if (c >= 'a' && c <= 'z') return bold ? 0.611 : 0.556;
  if (c >= '0' && c <= '9') return 0.556;
  if (c == '&') return 0.722;
  return 0.584;  // signs: ≥, ±, +, =
}

// The window texts are Latin-1: one character a byte. The sign "≥" has no Latin-1 character; a
// mark holding kGreaterEqual draws it with lines.
constexpr char kGreaterEqual = '\x01';

Twips textWidth(const std::string& text, double points, bool bold) {
  double em = 0;
  for (char c : text) em += charEm(static_cast<unsigned char>(c), bold);
  return em * points * 20;
}
// Height of a line of text as the backend lays it out (ascent and descent).
Twips textHeight(double points) { return points * 20 * 1.15; }

struct Rect {
  Twips x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool overlaps(const Rect& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
  bool inside(const Rect& o) const { return x1 >= o.x1 && x2 <= o.x2 && y1 >= o.y1 && y2 <= o.y2; }
};

// ---------------------------------------------------------------------------------------------
// A picture under construction; coordinates are twips of the picture.

class Drawing {
 public:
  Drawing(Twips width, Twips height) {
    picture_.width = width;
    picture_.height = height;
  }
  void line(Twips x1, Twips y1, Twips x2, Twips y2, Rgb color = kInk, int width = 1) {
    add(DrawOp::Op::Line, x1, y1, x2, y2, color, width);
  }
  void box(Twips x1, Twips y1, Twips x2, Twips y2, Rgb color = kInk) {
    add(DrawOp::Op::Box, x1, y1, x2, y2, color, 1);
  }
  void fill(Twips x1, Twips y1, Twips x2, Twips y2, Rgb color) {
    add(DrawOp::Op::FilledBox, x1, y1, x2, y2, color, 1);
  }
  void panel(const Rect& r) {
    fill(r.x1, r.y1, r.x2, r.y2, kPaper);
    box(r.x1, r.y1, r.x2, r.y2);
  }
  void circle(Twips cx, Twips cy, Twips radius, Rgb color = kInk) {
    add(DrawOp::Op::Circle, cx, cy, radius, 0, color, 1);
  }
  void text(Twips x, Twips y, const std::string& caption, double points, bool bold,
            Rgb color = kInk) {
    DrawOp op;
    op.op = DrawOp::Op::Text;
    op.x1 = x;
    op.y1 = y;
    op.text = caption;
    op.font = platform::Font{kFace, points, bold, false, false};
    op.color = color;
    picture_.ops.push_back(std::move(op));
  }
  Twips width() const { return picture_.width; }
  Twips height() const { return picture_.height; }
  void store(int pictureId) { platform::setPicture(pictureId, std::move(picture_)); }

 private:
  void add(DrawOp::Op kind, Twips x1, Twips y1, Twips x2, Twips y2, Rgb color, int width) {
    DrawOp op;
    op.op = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.color = color;
    op.width = width;
    picture_.ops.push_back(std::move(op));
  }
  platform::Picture picture_;
};

// ---------------------------------------------------------------------------------------------
// What a type's picture shows, read from the library tables.

enum class Side { Left, Right, Top, Bottom };

struct Pin {
  double fx = 0, fy = 0;  // fraction of the picture's width and height
  Side side = Side::Left;
  bool output = false;
  bool bus = false;
  std::string label;
  bool overline = false;
};

enum class Shape { Block, StartPort, EndPort, Bus, TriState, HiddenTriState, Generator, Trans };

struct Symbol {
  Shape shape = Shape::Block;
  std::string mark;
  bool invertedOutput =
      false;             // the function's own negation (NAND, NOR...): a circle at the output
  bool clocked = false;  // a sequential block: the clock triangle on its left edge
  std::vector<Pin> pins;
};

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The name without a leading "g"/"G" of the group (16-bit) forms.
std::string familyName(const std::string& naziv) {
  if (naziv.size() > 1 && (naziv[0] == 'g' || naziv[0] == 'G')) {
    return naziv.substr(1);
  }
  return naziv;
}

// The part of a connector name after its last "-" ("DC2/4-3" -> "3").
std::string suffixAfterDash(const std::string& name) {
  const auto dash = name.rfind('-');
  return dash == std::string::npos ? name : name.substr(dash + 1);
}

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// Connector names shown on the picture, in connector order ("" where a name would say nothing).
void nameConnectors(const TypeObjRecord& type, Symbol& s) {
  const std::string family = familyName(type.Naziv);
  const int nIn = type.nIn;
  auto in = [&](int k) -> Pin& { return s.pins[k - 1]; };
  auto out = [&](int k) -> Pin& { return s.pins[nIn + k - 1]; };
  // Names for every connector at once; none when the type has another count of connectors.
  auto nameAll = [&](std::initializer_list<const char*> names) {
    if (names.size() != s.pins.size()) return;
    auto name = names.begin();
    for (Pin& p : s.pins) p.label = *name++;
  };
  if (static_cast<int>(s.pins.size()) != nIn + type.nOut) {
    for (Pin& p : s.pins) p.label.clear();
    return;
  }

  if (startsWith(family, "DC")) {
    for (int k = 1; k < nIn; ++k) in(k).label = numbered("A", k - 1);
    in(nIn).label = "EN";
    for (int k = 1; k <= type.nOut; ++k) out(k).label = suffixAfterDash(out(k).label);
  } else if (startsWith(family, "CDp")) {
    for (int k = 1; k < nIn; ++k) in(k).label = std::to_string(k - 1);
    in(nIn).label = "EN";
    for (int k = 1; k <= type.nOut - 2; ++k) out(k).label = numbered("A", k - 1);
  } else if (startsWith(family, "MP")) {
    const int data = nIn == 4 ? 2 : nIn == 7 ? 4 : 8;
    for (int k = 1; k <= data; ++k) in(k).label = std::to_string(k - 1);
    in(data + 1).label = "EN";
    for (int k = data + 2; k <= nIn; ++k) in(k).label = numbered("S", k - data - 2);
    out(1).label = "";
  } else if (startsWith(family, "DP")) {
    in(1).label = "D";
    for (int k = 2; k < nIn; ++k) in(k).label = numbered("S", nIn - 1 - k);
    in(nIn).label = "EN";
    for (int k = 1; k <= type.nOut; ++k) out(k).label = suffixAfterDash(out(k).label);
  } else if (family == "SHIFT" || family == "ShiftREG") {
    nameAll({"LD", "SR", "DR", "SL", "DL", "D", "Q"});
  } else if (family == "INC-DEC" || family == "COUNTER") {
    nameAll({"LD", "+1", "-1", "D", "CO", "BO", "Q"});
  } else if (family == "REG" || family == "COUNTERinc") {
    nameAll({"LD", "D", "Q"});
  } else if (family == "ADD") {
    nameAll({"CI", "A", "B", "CO", "S"});
  } else if (family == "CMP") {
    nameAll({">", "=", "<", "A", "B", "A>B", "A=B", "A<B"});
  } else if (family == "ALU") {
    nameAll({"S0", "S1", "S2", "CI", "BI", "A", "B", "CO", "BO", "F"});
  } else if (family == "CG4") {
    for (int k = 1; k <= 4; ++k) in(k).label = numbered("P", k - 1);
    for (int k = 5; k <= 8; ++k) in(k).label = numbered("G", k - 5);
    in(9).label = "CI";
  } else if (type.Klasa == "S" &&
             (family == "DFF" || family == "TFF" || family == "JKFF" || family == "RSFF")) {
    // Inputs keep their names (D, T, J, K, S, R); outputs end in Q or notQ.
    for (int k = 1; k <= type.nOut; ++k) {
      Pin& p = out(k);
      p.overline = p.label.size() >= 4 && p.label.substr(p.label.size() - 4) == "notQ";
      p.label = "Q";
    }
  } else if (family == "Sp-Memory" || family == "TEST") {
    // Their own names say what each connector is.
  } else {
    for (Pin& p : s.pins) p.label.clear();
  }
}

std::string markOf(const TypeObjRecord& type, bool& inverted) {
  const std::string family = familyName(type.Naziv);
  inverted = false;
  // A gate family: its plain name, or the name with its output negated.
  auto gate = [&](const char* plain, const char* negated) -> bool {
    if (startsWith(family, negated)) {
      inverted = true;
      return true;
    }
    return startsWith(family, plain);
  };
  if (gate("AND", "NAND")) return "&";
  if (gate("ExOR", "ExNOR")) return "=1";
  if (gate("OR", "NOR")) return std::string(1, kGreaterEqual) + "1";
  if (family == "NOT") {
    inverted = true;
    return "1";
  }
  if (startsWith(family, "DC")) return "DC";
  if (startsWith(family, "CDp")) return "CD";
  if (startsWith(family, "MP")) return "MUX";
  if (startsWith(family, "DP")) return "DX";
  if (family == "SHIFT") return "SHIFT";
  if (family == "INC-DEC")
    return "\xB1"
           "1";  // ±1
  if (family == "ADD") return "+";
  if (family == "CMP") return "CMP";
  if (family == "ALU") return "ALU";
  if (family == "CG4") return "CPG";
  if (family == "DFF") return "D";
  if (family == "TFF") return "T";
  if (family == "JKFF") return "JK";
  if (family == "RSFF") return "RS";
  if (family == "REG") return "RG";
  if (family == "ShiftREG") return "SRG";
  if (startsWith(family, "COUNTER")) return "CTR";
  if (family == "Sp-Memory") return "MEM";
  if (family == "TEST") return "TEST";
  return type.Title.substr(0, 3);
}

Symbol describe(int typeCode) {
  const TypeObjRecord& type = T_TypeObj[typeCode];
  Symbol s;
  for (std::int32_t c = type.ID_T_Connexion_od; c >= 1 && c <= type.ID_T_Connexion_do; ++c) {
    const ConnexionRecord& rec = T_Connexion[c];
    Pin p;
    p.fx = rec.X * 0.01;
    p.fy = rec.Y * 0.01;
    // The nearest edge; the library puts every connector on one.
    const double toEdge[] = {p.fx, 1 - p.fx, p.fy, 1 - p.fy};
    const Side sides[] = {Side::Left, Side::Right, Side::Top, Side::Bottom};
    p.side = sides[std::min_element(std::begin(toEdge), std::end(toEdge)) - std::begin(toEdge)];
    p.output = static_cast<int>(s.pins.size()) >= type.nIn;
    p.bus = rec.SirSig > 1;
    p.label = rec.Naziv;
    s.pins.push_back(std::move(p));
  }
  switch (typeCode) {
    case kTypeScreenStartPort:
      s.shape = Shape::StartPort;
      break;
    case kTypeScreenEndPort:
      s.shape = Shape::EndPort;
      break;
    case kTypeBus:
      s.shape = Shape::Bus;
      break;
    case kTypeGenerator:
      s.shape = Shape::Generator;
      break;
    case kTypeHiddenTriState:
      s.shape = Shape::HiddenTriState;
      break;
    default:
      if (type.Naziv == "Sp-TriState") s.shape = Shape::TriState;
      if (type.Naziv == "Sp-Trans") s.shape = Shape::Trans;
      break;
  }
  if (s.shape == Shape::Block) {
    s.mark = markOf(type, s.invertedOutput);
    s.clocked = type.Klasa == "S" && typeCode != kTypeMemory;
    nameConnectors(type, s);
  } else {
    for (Pin& p : s.pins) p.label.clear();
  }
  return s;
}

// ---------------------------------------------------------------------------------------------
// Drawing at a size.

// The measures of one picture size: stub length, margins and type sizes.
struct Measures {
  Twips stub;
  Twips margin;        // body inset on a side without connectors
  Twips pad;           // inside the body, around texts
  double labelPoints;  // 0: no connector names (too small to read)
  double markMaxPoints;
  double markMinPoints;
};

constexpr Measures kCanvasMeasures{60, 15, 15, 5.25, 9, 5};
constexpr Measures kPaletteMeasures{45, 15, 15, 0, 8, 4.5};

Twips rounded(double v) { return roundHalfEven(v); }

struct PinPoint {
  Twips x, y;
};
PinPoint pointOf(const Pin& p, Twips w, Twips h) { return {rounded(p.fx * w), rounded(p.fy * h)}; }

// A stub of a connector: from the body (or the inversion circle) out to the connector point.
void stub(Drawing& d, const Pin& p, const Rect& body, Twips w, Twips h, Twips circle) {
  const PinPoint pt = pointOf(p, w, h);
  const int width = p.bus ? 2 : 1;
  switch (p.side) {
    case Side::Left:
      d.line(pt.x, pt.y, body.x1, pt.y, kInk, width);
      break;
    case Side::Right:
      if (circle > 0) d.circle(body.x2 + circle / 2, pt.y, circle / 2);
      d.line(body.x2 + circle, pt.y, pt.x, pt.y, kInk, width);
      break;
    case Side::Top:
      d.line(pt.x, pt.y, pt.x, body.y1, kInk, width);
      break;
    case Side::Bottom:
      d.line(pt.x, pt.y, pt.x, body.y2, kInk, width);
      break;
  }
}

struct PlacedText {
  Rect rect;
  std::string text;
  bool overline = false;
  Side side = Side::Left;
};

// Connector names just inside the body; empty when they do not all fit apart.
std::vector<PlacedText> placeLabels(const Symbol& s, const Rect& body, Twips w, Twips h,
                                    const Measures& m, const std::vector<Rect>& obstacles) {
  std::vector<PlacedText> out;
  const double pt = m.labelPoints;
  if (pt <= 0) return out;
  const Twips th = pt * 20 * 1.05;  // small type runs a little tighter than textHeight
  const Twips edge = 2 * m.pad;     // clear of the stubs, thick ones too
  const Rect inner{body.x1 + m.pad / 2, body.y1 + m.pad / 2, body.x2 - m.pad / 2,
                   body.y2 - m.pad / 2};
  for (const Pin& p : s.pins) {
    if (p.label.empty()) continue;
    const PinPoint at = pointOf(p, w, h);
    const Twips tw = textWidth(p.label, pt, false);
    // Where the name may stand, in order of preference: facing its connector, or (on the top
    // and bottom edges) beside the stub where the facing place is taken.
    std::vector<Rect> places;
    switch (p.side) {
      case Side::Left:
        places.push_back({body.x1 + edge, at.y - th / 2, body.x1 + edge + tw, at.y + th / 2});
        break;
      case Side::Right:
        places.push_back({body.x2 - edge - tw, at.y - th / 2, body.x2 - edge, at.y + th / 2});
        break;
      case Side::Top:
      case Side::Bottom: {
        const Twips y1 = p.side == Side::Top ? body.y1 + m.pad / 2 : body.y2 - m.pad / 2 - th;
        places.push_back({at.x - tw / 2, y1, at.x + tw / 2, y1 + th});
        places.push_back({at.x + m.pad, y1, at.x + m.pad + tw, y1 + th});
        places.push_back({at.x - m.pad - tw, y1, at.x - m.pad, y1 + th});
        break;
      }
    }
    // A name near a corner moves along its edge, by up to half its size, to stay in the body.
    for (Rect& r : places) {
      const bool vertical = p.side == Side::Left || p.side == Side::Right;
      const Twips lo = vertical ? inner.y1 - r.y1 : inner.x1 - r.x1;
      const Twips hi = vertical ? inner.y2 - r.y2 : inner.x2 - r.x2;
      const Twips limit = (vertical ? th : tw) / 2;
      const Twips shift = lo > 0 ? std::min(lo, limit) : hi < 0 ? std::max(hi, -limit) : 0;
      if (vertical) {
        r.y1 += shift;
        r.y2 += shift;
      } else {
        r.x1 += shift;
        r.x2 += shift;
      }
    }
    bool placed = false;
    for (const Rect& r : places) {
      bool clear = r.inside(inner);
      for (const PlacedText& other : out) clear = clear && !r.overlaps(other.rect);
      for (const Rect& o : obstacles) clear = clear && !r.overlaps(o);
      if (!clear) continue;
      out.push_back({r, p.label, p.overline, p.side});
      placed = true;
      break;
    }
    // All names or none: a picture that names some of its connectors only would mislead.
    if (!placed) return {};
  }
  return out;
}

// The function mark: the largest size that fits the body at one of a few places clear of the
// connector names.
bool placeMark(const std::string& mark, const Rect& body, const Measures& m,
               const std::vector<PlacedText>& labels, const std::vector<Rect>& obstacles,
               PlacedText& placed, double& points) {
  if (mark.empty()) return false;
  const Rect inner{body.x1 + m.pad / 2, body.y1 + m.pad / 2, body.x2 - m.pad / 2,
                   body.y2 - m.pad / 2};
  std::vector<Rect> taken = obstacles;
  Twips columnLeft = body.x1, columnRight = body.x2;
  for (const PlacedText& l : labels) {
    taken.push_back(l.rect);
    if (l.side == Side::Left) columnLeft = std::max(columnLeft, l.rect.x2);
    if (l.side == Side::Right) columnRight = std::min(columnRight, l.rect.x1);
  }
  for (double pt = m.markMaxPoints; pt >= m.markMinPoints; pt -= 0.5) {
    const Twips tw = textWidth(mark, pt, true);
    const Twips th = textHeight(pt);
    const Twips bw = body.x2 - body.x1, bh = body.y2 - body.y1;
    for (double fy : {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.12, 0.88}) {
      for (double fx : {-1.0, 0.5, 0.35, 0.65, 0.25, 0.75}) {
        // First choice: the middle of the room between the names of the left and right edges.
        const Twips cx = fx >= 0 ? body.x1 + fx * bw : (columnLeft + columnRight) / 2;
        const Twips cy = body.y1 + fy * bh;
        const Rect r{cx - tw / 2, cy - th / 2, cx + tw / 2, cy + th / 2};
        if (!r.inside(inner)) continue;
        const Rect around{r.x1 - m.pad, r.y1, r.x2 + m.pad, r.y2};
        bool clear = true;
        for (const Rect& t : taken) clear = clear && !around.overlaps(t);
        if (!clear) continue;
        placed = {r, mark, false};
        points = pt;
        return true;
      }
    }
  }
  return false;
}

// The mark as text; a leading "≥" drawn as two strokes and a bar in the text's weight.
void drawMark(Drawing& d, const PlacedText& mark, double points) {
  std::string text = mark.text;
  Twips x = mark.rect.x1;
  if (!text.empty() && text[0] == kGreaterEqual) {
    const Twips em = points * 20;
    const Twips glyph = textWidth(std::string(1, kGreaterEqual), points, true);
    // Arial's baseline lies 0.905 em below the top of the line; its signs sit on it.
    const Twips base = mark.rect.y1 + 0.905 * em - em * 0.02;
    const Twips left = x + glyph * 0.12, right = x + glyph * 0.82;
    const Twips top = base - em * 0.62, mid = base - em * 0.42, low = base - em * 0.22;
    const int weight = em >= 165 ? 2 : 1;  // bold strokes are one pixel below 11 pixels
    d.line(left, top, right, mid, kInk, weight);
    d.line(right, mid, left, low, kInk, weight);
    d.line(left, base, right, base, kInk, weight);
    x += glyph;
    text.erase(0, 1);
  }
  d.text(x, mark.rect.y1, text, points, true);
}

void drawBlock(Drawing& d, const Symbol& s, const Measures& m) {
  const Twips w = d.width(), h = d.height();
  bool has[4] = {};
  for (const Pin& p : s.pins) has[static_cast<int>(p.side)] = true;
  const Twips circle = s.invertedOutput ? m.stub : 0;
  Rect body{has[0] ? m.stub : m.margin, has[2] ? m.stub : m.margin,
            w - (has[1] ? m.stub + circle : m.margin), h - (has[3] ? m.stub : m.margin)};
  d.panel(body);
  for (const Pin& p : s.pins) stub(d, p, body, w, h, p.output ? circle : 0);

  // The clock input: a small triangle on the left edge, where it stays clear of the connectors.
  std::vector<Rect> obstacles;
  if (s.clocked) {
    const Twips half = std::min<Twips>(45, (body.y2 - body.y1) / 5);
    const Twips depth = half * 1.4;
    Twips best = (body.y1 + body.y2) / 2, bestGap = -1;
    for (Twips y = body.y1 + half + m.pad; y <= body.y2 - half - m.pad; y += 15) {
      Twips gap = 1e9;
      for (const Pin& p : s.pins) {
        if (p.side == Side::Left) gap = std::min(gap, std::abs(pointOf(p, w, h).y - y));
      }
      if (gap > bestGap) best = y, bestGap = gap;
    }
    d.line(body.x1, best - half, body.x1 + depth, best);
    d.line(body.x1 + depth, best, body.x1, best + half);
    obstacles.push_back({body.x1, best - half, body.x1 + depth + 2 * m.pad, best + half});
  }

  std::vector<PlacedText> labels = placeLabels(s, body, w, h, m, obstacles);
  PlacedText mark;
  double markPoints = 0;
  bool marked = placeMark(s.mark, body, m, labels, obstacles, mark, markPoints);
  if (!marked && !labels.empty()) {
    labels.clear();
    marked = placeMark(s.mark, body, m, labels, obstacles, mark, markPoints);
  }
  for (const PlacedText& l : labels) {
    d.text(l.rect.x1, l.rect.y1, l.text, m.labelPoints, false, kLabelInk);
    if (l.overline) {
      const Twips y = l.rect.y1 + m.labelPoints * 20 * 0.12;
      d.line(l.rect.x1, y, l.rect.x2, y, kLabelInk);
    }
  }
  if (marked) drawMark(d, mark, markPoints);
}

// A buffer triangle pointing right, with stubs to its input and output (and enable) points.
void drawTriangle(Drawing& d, const Symbol& s, const Measures& m, Rgb ink) {
  const Twips w = d.width(), h = d.height();
  const Twips x1 = m.stub, x2 = w - m.stub;
  const Twips cy = rounded(0.5 * h);
  const Twips half = std::min((x2 - x1) * 0.62, cy - m.margin);
  const Twips top = cy - half, bottom = cy + half;
  d.line(x1, top, x1, bottom, ink);
  d.line(x1, top, x2, cy, ink);
  d.line(x1, bottom, x2, cy, ink);
  for (const Pin& p : s.pins) {
    const PinPoint pt = pointOf(p, w, h);
    switch (p.side) {
      case Side::Left:
        d.line(pt.x, pt.y, x1, pt.y, ink);
        break;
      case Side::Right:
        d.line(x2, pt.y, pt.x, pt.y, ink);
        break;
      case Side::Bottom:
      case Side::Top: {
        // To the slanted edge above or below the connector.
        const double t = std::clamp((pt.x - x1) / (x2 - x1), 0.0, 1.0);
        const Twips edge = p.side == Side::Bottom ? bottom - t * half : top + t * half;
        d.line(pt.x, pt.y, pt.x, edge, ink);
        break;
      }
    }
  }
}

void drawSpecial(Drawing& d, const Symbol& s, const Measures& m) {
  const Twips w = d.width(), h = d.height();
  const Twips cy = h / 2;
  switch (s.shape) {
    case Shape::StartPort:
    case Shape::EndPort: {
      // A flag pointing into the screen for the start, out of it for the end.
      const bool start = s.shape == Shape::StartPort;
      const Twips x1 = start ? m.margin : m.stub, x2 = start ? w - m.stub : w - m.margin;
      const Twips half = std::min(cy - m.margin, (x2 - x1) * 0.45);
      const Twips tip = x2 - half;
      d.fill(x1, cy - half, tip, cy + half, start ? kInk : kPaper);
      for (Twips y = 0; y <= half; y += 15) {
        const Twips reach = tip + (half - y);
        d.line(tip, cy - y, reach, cy - y, start ? kInk : kPaper);
        d.line(tip, cy + y, reach, cy + y, start ? kInk : kPaper);
      }
      d.line(x1, cy - half, tip, cy - half);
      d.line(x1, cy + half, tip, cy + half);
      d.line(x1, cy - half, x1, cy + half);
      d.line(tip, cy - half, x2, cy);
      d.line(tip, cy + half, x2, cy);
      for (const Pin& p : s.pins) {
        const PinPoint pt = pointOf(p, w, h);
        d.line(p.side == Side::Left ? x1 : x2, pt.y, pt.x, pt.y);
      }
      break;
    }
    case Shape::Bus: {
      const Twips x2 = w - m.stub;
      const Twips half = std::min<Twips>(60, cy - m.margin);
      d.fill(m.margin, cy - half, x2, cy + half, kInk);
      const double pt = std::min(6.0, half * 2 / 1.15 / 20 * 0.95);
      const Twips tw = textWidth("BUS", pt, true);
      if (tw < x2 - m.margin - m.pad) {
        d.text((m.margin + x2 - tw) / 2, cy - textHeight(pt) / 2, "BUS", pt, true, kPaper);
      }
      for (const Pin& p : s.pins) {
        const PinPoint at = pointOf(p, w, h);
        d.line(x2, at.y, at.x, at.y, kInk, 2);
      }
      break;
    }
    case Shape::Generator: {
      const Rect body{m.margin, m.margin, w - m.stub, h - m.margin};
      d.panel(body);
      // One and a half periods of a clock wave.
      const Twips bw = body.x2 - body.x1, bh = body.y2 - body.y1;
      const Twips lo = body.y1 + bh * 0.72, hi = body.y1 + bh * 0.28;
      const Twips xs[] = {body.x1 + bw * 0.15, body.x1 + bw * 0.32, body.x1 + bw * 0.5,
                          body.x1 + bw * 0.68, body.x1 + bw * 0.85};
      d.line(xs[0], lo, xs[1], lo);
      d.line(xs[1], lo, xs[1], hi);
      d.line(xs[1], hi, xs[2], hi);
      d.line(xs[2], hi, xs[2], lo);
      d.line(xs[2], lo, xs[3], lo);
      d.line(xs[3], lo, xs[3], hi);
      d.line(xs[3], hi, xs[4], hi);
      for (const Pin& p : s.pins) stub(d, p, body, w, h, 0);
      break;
    }
    case Shape::Trans: {
      // A pass-through: a small box the signal runs straight through.
      const Twips half = std::min<Twips>(cy - m.margin, 90);
      const Rect body{m.stub, cy - half, w - m.stub, cy + half};
      d.panel(body);
      const Twips head = std::min<Twips>(45, half * 0.6);
      d.line(body.x1 + m.pad, cy, body.x2 - m.pad, cy);
      d.line(body.x2 - m.pad - head, cy - head, body.x2 - m.pad, cy);
      d.line(body.x2 - m.pad - head, cy + head, body.x2 - m.pad, cy);
      for (const Pin& p : s.pins) stub(d, p, body, w, h, 0);
      break;
    }
    case Shape::TriState:
      drawTriangle(d, s, m, kInk);
      break;
    case Shape::HiddenTriState:
      drawTriangle(d, s, m, kSoftInk);
      break;
    case Shape::Block:
      drawBlock(d, s, m);
      break;
  }
}

void drawSymbol(int pictureId, const Symbol& s, Twips w, Twips h, const Measures& m) {
  Drawing d(w, h);
  drawSpecial(d, s, m);
  d.store(pictureId);
}

// The sub-module's palette picture: a module frame with ports on both sides.
void drawSubModulePalette(Twips w, Twips h, const Measures& m) {
  Drawing d(w, h);
  const Rect body{m.stub, m.margin, w - m.stub, h - m.margin};
  d.panel(body);
  d.box(body.x1 + 30, body.y1 + 30, body.x2 - 30, body.y2 - 30, kSoftInk);
  for (double f : {0.3, 0.7}) {
    const Twips y = rounded(f * h);
    d.line(0, y, body.x1, y);
    d.line(body.x2, y, w, y);
  }
  const double pt = 6;
  const std::string mark = "MODULE";
  const Twips tw = textWidth(mark, pt, true);
  if (tw < body.x2 - body.x1 - 90) {
    d.text((w - tw) / 2, (h - textHeight(pt)) / 2, mark, pt, true);
  }
  d.store(palettePicture(kTypeSubModule));
}

// Palette picture sizes (width, height) by type code. Within a palette line the pictures share a
// scale, so the lines of each group add up to the group starts under the fixed labels.
struct PaletteSizeEntry {
  std::int16_t typeCode;
  std::int16_t width;
  std::int16_t height;
};
constexpr PaletteSizeEntry kPaletteSizes[] = {
    {1, 690, 300},    {2, 150, 150},    {3, 150, 150},    {4, 300, 195},    {5, 300, 300},
    {6, 450, 300},    {7, 690, 300},    {8, 360, 255},    {9, 300, 300},    {106, 315, 240},
    {107, 315, 240},  {108, 315, 240},  {109, 360, 240},  {110, 360, 240},  {111, 315, 240},
    {112, 360, 240},  {113, 360, 240},  {114, 240, 180},  {115, 405, 435},  {116, 405, 660},
    {117, 405, 435},  {118, 405, 615},  {119, 405, 435},  {120, 405, 435},  {121, 315, 240},
    {122, 360, 240},  {123, 945, 345},  {124, 945, 345},  {125, 945, 345},  {126, 945, 345},
    {127, 945, 345},  {128, 510, 690},  {129, 315, 480},  {130, 360, 480},  {131, 315, 480},
    {132, 360, 480},  {133, 405, 300},  {134, 450, 300},  {135, 405, 300},  {136, 450, 300},
    {137, 315, 240},  {138, 360, 240},  {139, 315, 240},  {140, 360, 240},  {141, 510, 525},
    {142, 510, 750},  {143, 510, 525},  {144, 510, 705},  {145, 510, 525},  {146, 510, 525},
    {147, 405, 435},  {148, 405, 435},  {149, 510, 525},  {150, 510, 525},  {151, 405, 1170},
    {152, 405, 1275}, {153, 405, 870},  {154, 405, 870},  {155, 510, 1275}, {156, 510, 1350},
    {157, 510, 915},  {158, 510, 915},  {2108, 570, 600}, {2109, 570, 600}, {2110, 570, 600},
    {2111, 945, 345}, {2112, 945, 345}, {2113, 570, 600}, {2114, 570, 600}, {2115, 945, 345},
    {2116, 945, 345},
};

}  // namespace

PictureSize palettePictureSize(int typeCode) {
  for (const PaletteSizeEntry& e : kPaletteSizes) {
    if (e.typeCode == typeCode) return {static_cast<Twips>(e.width), static_cast<Twips>(e.height)};
  }
  return {};
}

void registerComponentPictures() {
  for (int t = 1; t <= T_TypeObj_cur && t <= 4096; ++t) {
    if (T_TypeObj[t].Naziv.empty()) continue;  // a free row between the library's types
    if (t == kTypeSubModule) {
      const PictureSize p = palettePictureSize(t);
      drawSubModulePalette(p.width, p.height, kPaletteMeasures);
      continue;
    }
    const Twips height = VelicineSlika[t][1], width = VelicineSlika[t][2];
    if (height <= 0 || width <= 0) continue;
    const Symbol s = describe(t);
    drawSymbol(componentPicture(t), s, width, height, kCanvasMeasures);
    const PictureSize p = palettePictureSize(t);
    if (p.width > 0 && p.height > 0) {
      drawSymbol(palettePicture(t), s, p.width, p.height, kPaletteMeasures);
    }
  }
}

}  // namespace kel
