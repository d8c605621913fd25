// Line colours: "1" red, "0" blue, "Z" grey, "X" green (also for lines without a signal); a bus
// whose value is all zeros or all ones takes the "0" or "1" colour, any other bus value the mixed
// colour; a one-bit signal with a value outside 0, 1, X, Z is black. A bus's tap line shows the
// member it carries. The state labels are rebuilt from the value each time, so their "/bits"
// ending follows the option.
#include "render/line_colours.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "core/bits.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/textlines.h"
#include "editor/frm_ge.h"
#include "render/array_elements.h"
#include "render/render_values.h"

namespace kel {
namespace {

struct ValueColours {
  platform::Rgb one, zero, z, x, mixed;
};

ValueColours settingColours() {
  return {colourOfText(globColorValue1), colourOfText(globColorValue0),
          colourOfText(globColorValueZ), colourOfText(globColorValueX),
          colourOfText(globColorValueMixed)};
}

// The signal a line shows: the bus member a tap line carries, else the line's own signal.
std::int32_t shownSignal(const LineRecord& line) {
  return line.ConnBUS != 0 ? line.ConnBUS : line.ID_T_Sig;
}

// Whether `text` equals `upperText` (upper case) when `text` is read in upper case.
bool equalsInUpperCase(const std::string& text, const std::string& upperText) {
  if (text.size() != upperText.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != upperText[i]) return false;
  }
  return true;
}

// The value text of a bus of `bits` bits with every bit 1, one text per width.
const std::string& allOnesText(std::int16_t bits) {
  static std::vector<std::string> texts;
  const auto width = static_cast<std::size_t>(bits);
  if (texts.size() <= width) texts.resize(width + 1);
  std::string& text = texts[width];
  if (text.empty()) text = Fn_Bin2Hex(std::string(width, '1'));
  return text;
}

platform::Rgb colourOfSignal(std::int32_t signal, const ValueColours& colours) {
  if (signal <= 0 || !T_Signal.isLive(signal)) return colours.x;
  const SignalRecord& s = std::as_const(T_Signal)[signal];
  const std::string& value = s.Stanje;
  if (value.size() == 1) {
    const char c = value[0];
    if (c == 'Z' || c == 'z') return colours.z;
    if (c == 'X' || c == 'x') return colours.x;
  }
  if (s.Bitova <= 1) {
    if (value == "0") return colours.zero;
    if (value == "1") return colours.one;
    return platform::kBlack;
  }
  if (!value.empty() && value.find_first_not_of('0') == std::string::npos) return colours.zero;
  if (equalsInUpperCase(value, allOnesText(s.Bitova))) return colours.one;
  return colours.mixed;
}

// The caption of a state label in its form, written into `caption`: "0x" + value, or "0b" + the
// value's rightmost bits.
void stateCaption(const SignalRecord& s, std::uint8_t form, std::string& caption) {
  const std::string& value = s.Stanje;
  if (form != 1) {
    caption.assign(globStateHexPrefix).append(value);
    return;
  }
  const char last = value.empty() ? ' ' : upper(value.substr(value.size() - 1))[0];
  if (last == 'X' || last == 'Z') {
    caption.assign(globStateBinPrefix).push_back(last);
    return;
  }
  const std::string bits = Fn_Hex2Bin(value);
  const std::size_t width = s.Bitova > 0 ? static_cast<std::size_t>(s.Bitova) : 1;
  caption.assign(globStateBinPrefix)
      .append(bits.size() > width ? std::string_view(bits).substr(bits.size() - width) : bits);
}

}  // namespace

// Reads the records only (the engine keeps its run tables while nothing writes to them), and
// touches a control only where its colour or caption changes.
void Farbanje_linija() {
  guarded("Farbanje_linija", [&] {
    FrmGE& ge = *frmGE;
    const ValueColours colours = settingColours();
    const std::vector<platform::Line*>& lines = elementsByIndexKept(ge.LineConn);
    const std::vector<platform::Shape*>& dots = elementsByIndexKept(ge.shpConn);
    // First each segment's and dot's colour from the records, then the controls compared and
    // set in a loop of their own: that loop's reads of thousands of controls do not wait on one
    // another.
    struct Coloured {
      platform::Control* control;
      platform::Rgb colour;
    };
    std::vector<Coloured> segments, junctions;
    segments.reserve(static_cast<std::size_t>(std::max(0, Tp_LineScr.cur)));
    // One colour per signal per pass: many segments share a signal.
    std::int32_t lastSignal = 0;
    platform::Rgb lastColour = colours.x;
    for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
      const LineScrRecord& seg = std::as_const(Tp_LineScr)[row];
      if (seg.VEntry != -1) continue;
      // A tap line of a bus shows its member's value: a tri-state driver that is off is "Z".
      const std::int32_t signal = shownSignal(std::as_const(T_Line)[seg.Line]);
      if (signal != lastSignal || row == 1) {
        lastColour = colourOfSignal(signal, colours);
        lastSignal = signal;
      }
      if (platform::Line* line = elementAt(lines, seg.IdxLineConn))
        segments.push_back({line, lastColour});
      for (const std::int16_t dot : {seg.sc1, seg.sc2}) {
        if (dot <= 0) continue;
        if (platform::Shape* shape = elementAt(dots, dot)) junctions.push_back({shape, lastColour});
      }
    }
    for (const Coloured& s : segments) {
      auto& line = static_cast<platform::Line&>(*s.control);
      if (line.borderColor() != s.colour) line.setBorderColor(s.colour);
    }
    for (const Coloured& j : junctions) {
      auto& shape = static_cast<platform::Shape&>(*j.control);
      if (shape.fillColor() != j.colour) shape.setFillColor(j.colour);
    }
    const std::vector<platform::Label*>& stateLabels = elementsByIndexKept(ge.lblSigState);
    const bool withBits = mnu_Project_LSSwithNbits.checked();
    // One text for all labels: a caption is handed over only where it changes.
    std::string caption;
    for (std::int32_t row = 1; row <= T_LineSS.cur; ++row) {
      const LineSSRecord& label = std::as_const(T_LineSS)[row];
      if (label.VEntry != -1) continue;
      const LineRecord& line = std::as_const(T_Line)[label.ID_T_Line];
      if (line.ID_T_Scr != Screen_ID_show) continue;
      platform::Label* shown = elementAt(stateLabels, label.IDX_LabSigState);
      if (shown == nullptr) continue;
      const std::int32_t signal = shownSignal(line);
      if (signal > 0) {
        const SignalRecord& s = std::as_const(T_Signal)[signal];
        stateCaption(s, label.LabSigTip, caption);
        // The state with its width, as fn_LSS_Caption writes it for "Create".
        if (withBits) caption.append("/").append(std::to_string(s.Bitova));
      } else {
        caption.assign(globStateHexPrefix);
      }
      if (shown->caption() != caption) shown->setCaption(caption);
    }
  });
}

std::string fn_LSS_Caption(const std::string& text, std::int32_t signal, const std::string& word) {
  return guarded("fn_LSS_Caption", [&]() -> std::string {
    if (upper(word) == "CREATE" && mnu_Project_LSSwithNbits.checked() && signal > 0) {
      return text + "/" + std::to_string(std::as_const(T_Signal)[signal].Bitova);
    }
    return text;
  });
}

}  // namespace kel
