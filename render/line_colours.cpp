// Line colours: "1" red, "0" blue, "Z" grey, "X" green (also for lines without a signal); a bus
// whose value is all zeros or all ones takes the "0" or "1" colour, any other bus value the mixed
// colour; a one-bit signal with a value outside 0, 1, X, Z is black. A bus's tap line shows the
// member it carries. The state labels are rebuilt from the value each time, so their "/bits"
// ending follows the option.
#include "render/line_colours.h"

#include "core/bits.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/textlines.h"
#include "editor/frm_ge.h"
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

platform::Rgb colourOfSignal(std::int32_t signal, const ValueColours& colours) {
  if (signal <= 0 || !T_Signal.isLive(signal)) return colours.x;
  const SignalRecord& s = T_Signal[signal];
  const std::string value = upper(s.Stanje);
  if (value == "Z") return colours.z;
  if (value == "X") return colours.x;
  if (s.Bitova <= 1) {
    if (value == "0") return colours.zero;
    if (value == "1") return colours.one;
    return platform::kBlack;
  }
  if (!value.empty() && value.find_first_not_of('0') == std::string::npos) return colours.zero;
  if (value == Fn_Bin2Hex(std::string(static_cast<std::size_t>(s.Bitova), '1'))) {
    return colours.one;
  }
  return colours.mixed;
}

// The caption of a state label in its form: "0x" + value, or "0b" + the value's rightmost bits.
std::string stateCaption(const SignalRecord& s, std::uint8_t form) {
  const std::string& value = s.Stanje;
  if (form != 1) return globStateHexPrefix + value;
  const char last = value.empty() ? ' ' : upper(value.substr(value.size() - 1))[0];
  if (last == 'X' || last == 'Z') return globStateBinPrefix + last;
  const std::string bits = Fn_Hex2Bin(value);
  const std::size_t width = s.Bitova > 0 ? static_cast<std::size_t>(s.Bitova) : 1;
  return globStateBinPrefix + (bits.size() > width ? bits.substr(bits.size() - width) : bits);
}

}  // namespace

void Farbanje_linija() {
  try {
    FrmGE& ge = *frmGE;
    const ValueColours colours = settingColours();
    // One colour per signal per pass: many segments share a signal.
    std::int32_t lastSignal = 0;
    platform::Rgb lastColour = colours.x;
    for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
      const LineScrRecord& seg = Tp_LineScr[row];
      if (seg.VEntry != -1) continue;
      // A tap line of a bus shows its member's value: a tri-state driver that is off is "Z".
      const std::int32_t signal = shownSignal(T_Line[seg.Line]);
      if (signal != lastSignal || row == 1) {
        lastColour = colourOfSignal(signal, colours);
        lastSignal = signal;
      }
      if (ge.LineConn.loaded(seg.IdxLineConn))
        ge.LineConn[seg.IdxLineConn].setBorderColor(lastColour);
      for (const std::int16_t dot : {seg.sc1, seg.sc2}) {
        if (dot > 0 && ge.shpConn.loaded(dot)) ge.shpConn[dot].setFillColor(lastColour);
      }
    }
    for (std::int32_t row = 1; row <= T_LineSS.cur; ++row) {
      const LineSSRecord& label = T_LineSS[row];
      if (label.VEntry != -1) continue;
      const LineRecord& line = T_Line[label.ID_T_Line];
      if (line.ID_T_Scr != Screen_ID_show || !ge.lblSigState.loaded(label.IDX_LabSigState)) {
        continue;
      }
      const std::int32_t signal = shownSignal(line);
      const std::string caption =
          signal > 0 ? stateCaption(T_Signal[signal], label.LabSigTip) : globStateHexPrefix;
      ge.lblSigState[label.IDX_LabSigState].setCaption(fn_LSS_Caption(caption, signal, "Create"));
    }
  } catch (...) {
    MsgCriticalCaught("Farbanje_linija", "[1]", "END");
  }
}

std::string fn_LSS_Caption(const std::string& text, std::int32_t signal, const std::string& word) {
  try {
    if (upper(word) == "CREATE" && mnu_Project_LSSwithNbits.checked() && signal > 0) {
      return text + "/" + std::to_string(T_Signal[signal].Bitova);
    }
    return text;
  } catch (...) {
    MsgCriticalCaught("fn_LSS_Caption", "[1]", "END");
    return text;
  }
}

}  // namespace kel
