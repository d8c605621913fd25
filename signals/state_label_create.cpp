// The state label of a new line (signals/state_label_create.h).
#include "signals/state_label_create.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/bits.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/records.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/frm_ge.h"
#include "platform/rounding.h"
#include "render/line_colours.h"
#include "render/render_values.h"

namespace kel {
namespace {

// Above a horizontal segment the label's bottom stands this far from the line.
constexpr double kAboveLine = 15;

bool hasLabel(std::int32_t line) {
  for (std::int32_t s = 1; s <= T_LineSS.cur; ++s)
    if (T_LineSS.isLive(s) && std::as_const(T_LineSS)[s].ID_T_Line == line) return true;
  return false;
}

// The form of the first state label on another line of `signal`; 0 when it has none.
std::uint8_t formOfOtherLabels(std::int32_t signal, std::int32_t line) {
  for (std::int32_t s = 1; s <= T_LineSS.cur; ++s) {
    if (!T_LineSS.isLive(s)) continue;
    const LineSSRecord& label = std::as_const(T_LineSS)[s];
    if (label.ID_T_Line == line || !T_Line.isLive(label.ID_T_Line) ||
        std::as_const(T_Line)[label.ID_T_Line].ID_T_Sig != signal)
      continue;
    return label.LabSigTip;
  }
  return 0;
}

// A value ending in X or Z is shown as that one letter. Otherwise the lowest Bitova bits are kept:
// if "1F" converts to "00011111" and the signal has 5 bits, the caption shows "11111". A shorter
// bit string is not padded.
std::string binaryCaption(const SignalRecord& s) {
  const std::string& value = s.Stanje;
  const char last = value.empty() ? ' ' : value.back();
  if (last == 'X' || last == 'Z') return globStateBinPrefix + last;
  const std::string bits = Fn_Hex2Bin(value);
  const std::size_t width = static_cast<std::size_t>(std::max<std::int16_t>(s.Bitova, 1));
  return globStateBinPrefix + (bits.size() > width ? bits.substr(bits.size() - width) : bits);
}

}  // namespace

// All the refusals come before the first change. The label is then recorded and shown in
// hexadecimal, and only at the end turned to binary if the signal's other labels ask for it.
void NewSignal_CreatelblSigState(std::int32_t line, std::int32_t row) {
  guarded("NewSignal_CreatelblSigState", [&] {
    if (!T_Line.isLive(line)) return;
    const LineRecord& record = std::as_const(T_Line)[line];
    const std::int32_t signal = record.ID_T_Sig;
    if (!T_Signal.isLive(signal)) return;
    const SignalRecord& s = std::as_const(T_Signal)[signal];
    if (s.Bitova < 2) return;
    // The check for an existing label applies only to row 0; a caller that names a segment can
    // give the same line a further label.
    if (record.ID_T_Scr != Screen_ID_show || (row == 0 && hasLabel(line))) return;

    // The segment: the first straight one (or the one asked for), numbered in path order.
    std::int32_t chosen = 0;
    std::int16_t number = 0, count = 0;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur && chosen == 0; ++r) {
      const LineScrRecord& seg = std::as_const(Tp_LineScr)[r];
      if (seg.VEntry != -1 || seg.Line != line) continue;
      // Slanted segments are counted too, so the number is the segment's place in the whole line:
      // with a slanted first segment and a horizontal second one, the label gets number 2.
      ++count;
      // When a row is asked for, no other segment replaces it: if it is slanted, chosen stays 0
      // and no label is made.
      if (row != 0 && r != row) continue;
      if (seg.X1 == seg.X2 || seg.Y1 == seg.Y2) {
        chosen = r;
        number = count;
      }
    }
    if (chosen == 0) return;
    // A label without its record would be lost with the screen: no room, no label.
    if (!fn_T_DaLiImaProstoraZaDodavanjeNovihSlogova(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0)) return;

    FrmGE& ge = *frmGE;
    const LineScrRecord& seg = std::as_const(Tp_LineScr)[chosen];
    // A segment of zero length has equal X as well as equal Y and is treated as vertical.
    const bool vertical = seg.X1 == seg.X2;
    std::string caption = fn_LSS_Caption(globStateHexPrefix + s.Stanje, signal, "Create");
    double left = 0, top = 0;
    if (vertical) {
      // The label's top-left corner is the segment's middle point.
      left = seg.X1;
      // Half the length added to the upper end: from Y 1000 to Y 400 this gives 300 + 400 = 700,
      // whichever way the segment runs.
      top = (std::max(seg.Y1, seg.Y2) - std::min(seg.Y1, seg.Y2)) / 2.0 + std::min(seg.Y1, seg.Y2);
    } else {
      // Measured in the label's own bold font, so that the label stands centred on the segment.
      platform::Label& templ = ge.lblSigState[0];
      const bool bold = templ.font().bold;
      templ.setFontBold(true);
      templ.setCaption(caption);
      top = seg.Y1 - templ.height() - kAboveLine;
      // For X from 1000 to 3000 and a label 600 wide, left is 1000 + 1000 - 300 = 1700.
      left = (std::max(seg.X1, seg.X2) - std::min(seg.X1, seg.X2)) / 2.0 +
             std::min(seg.X1, seg.X2) - templ.width() / 2;
      templ.setFontBold(bold);
    }
    // The record goes in before the control is loaded, so a failed insert leaves no label on the
    // screen without a record.
    if (!T_LineSS_Insert(line, seg.IdxLineConn, static_cast<std::uint8_t>(globNextLabSigTip),
                         roundHalfEven(left), roundHalfEven(top), number))
      return;
    // Taken straight after the insert, while it still names this label's record; the binary step
    // below writes to that record.
    const std::int32_t made = T_LineSS_LastIDX;
    globNextLabSigTip = 0;

    // The label has the same index as its segment's line control. A control already loaded there
    // is reused, since an element cannot be loaded twice.
    platform::Label& label = ge.lblSigState.loaded(seg.IdxLineConn)
                                 ? ge.lblSigState[seg.IdxLineConn]
                                 : ge.lblSigState.load(seg.IdxLineConn);
    label.setLeft(left);
    label.setTop(top);
    label.setCaption(caption);
    label.setFontBold(true);
    label.zOrder(0);
    label.setVisible(true);

    // This line is left out of the search, so the record just inserted, still in its first form,
    // cannot decide the answer.
    if (formOfOtherLabels(signal, line) != 1) return;
    const double before = label.width();
    label.setCaption(fn_LSS_Caption(binaryCaption(s), signal, "Create"));
    const std::int32_t growth = roundHalfEven(label.width() - before);
    // A wider caption would run off to the right, so half the growth is taken from the left: 300
    // wide growing to 700 moves the label 200 to the left. The record follows, or the next rebuild
    // would put the label back. Beside a vertical segment the corner stays on the line.
    if (!vertical && growth > 0) {
      label.setLeft(label.left() - growth / 2.0);
      T_LineSS[made].LabSigStateX = roundHalfEven(label.left());
    }
    T_LineSS[made].LabSigTip = 1;
  });
}

void NewSignal_CentrelblSigState(std::int32_t label) {
  guarded("NewSignal_CentrelblSigState", [&] {
    if (!T_LineSS.isLive(label)) return;
    const LineSSRecord& record = std::as_const(T_LineSS)[label];
    FrmGE* ge = frmGE.ifLoaded();
    if (ge == nullptr || !ge->lblSigState.loaded(record.IDX_LabSigState)) return;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
      const LineScrRecord& seg = std::as_const(Tp_LineScr)[r];
      if (seg.VEntry != -1 || seg.Line != record.ID_T_Line ||
          seg.IdxLineConn != record.IDX_LabSigState)
        continue;
      // Leaves vertical and slanted segments alone. Only the horizontal place is worked out again,
      // because a longer caption does not change the distance above the line.
      if (seg.X1 == seg.X2 || seg.Y1 != seg.Y2) return;
      platform::Label& shown = ge->lblSigState[record.IDX_LabSigState];
      // For X from 1000 to 3000 and a caption now 700 wide, left becomes 2000 - 350 = 1650.
      shown.setLeft((seg.X1 + seg.X2) / 2.0 - shown.width() / 2);
      T_LineSS[label].LabSigStateX = roundHalfEven(shown.left());
      return;
    }
  });
}

}  // namespace kel
