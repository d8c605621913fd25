// The hold timer of editor/hold_timer.h.
#include "editor/hold_timer.h"

#include <string>

#include "core/errors.h"
#include "core/tables_work.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"

namespace kel {

namespace {

// Removes the border of element `index` of a label or picture array; a missing element (the
// label was deleted meanwhile) is no failure.
template <class Array>
void dropBorder(Array& array, std::int32_t index) {
  if (index <= 0 || !array.loaded(index)) return;
  try {
    array[index].setBorderStyle(0);
  } catch (...) {
  }
}

}  // namespace

void armHoldTimer(std::int16_t code, int intervalMs) {
  FrmGE& ge = frmGE.get();
  globTimerHoldCode = code;
  if (code == kHoldCodeFileOp) globHoldReEnablePending = -1;
  ge.TimerHold.setInterval(intervalMs);
  ge.TimerHold.setTimerEnabled(true);
}

int holdTimerInterval(std::int16_t code) {
  const int base = globTimerHoldInterval;
  switch (code) {
    case kHoldCodeDrop:
      return (base + 1) / 2;
    case kHoldCodeLabelHit:
      return (base * 3 + 1) / 2;
    case kHoldCodeBreakPoint:
      return (base + 5) / 10;
    case kHoldCodeLibPicture:
      return kHoldLibPictureMs;
    case kHoldCodeAlert:
      return kHoldAlertMs;
    case kHoldCodeFileOp:
      return globTimerHoldIntervalFileOp;
    default:
      return base;
  }
}

void Taster_TimerUkidanjeKolenaNovogSignala() {
  if (globNewSignalState == 0) return;
  FrmGE* ge = frmGE.ifLoaded();
  for (std::int32_t knee = 1; knee <= Tp_SSPoint_cur; ++knee) {
    Tp_SSPoint[knee].VEntry = 0;
    if (ge && ge->shpSigPoint.loaded(knee)) ge->shpSigPoint.unload(knee);
  }
  // Markers of knees the list never held (none are expected) go too.
  if (ge) {
    auto& knees = ge->shpSigPoint;
    for (int knee = knees.ubound(); knee >= 1; --knee)
      if (knees.loaded(knee)) knees.unload(knee);
  }
  // The knee rows go with their markers; the next signal starts its knees from row 1.
  Tp_SSPoint.reset();
  globNewSignalState = 0;
  globNewSignalFirstPoint = 0;
}

void holdTimerTick(FrmGE& ge) {
  const std::int16_t code = globTimerHoldCode;
  std::string step = "[1]";
  guarded("timerHold_Timer[frmGE]", step, [&] {
    // Any tick ends the drawing of a signal in progress.
    step = code == kHoldCodeNewSignal ? "[1.1]" : "[1.2]";
    Taster_TimerUkidanjeKolenaNovogSignala();
    step = "[2]";
    ge.shpGrpObjSelect.setVisible(false);
    step = code == kHoldCodeLabelHit ? "[3.1]" : "[3.2]";
    dropBorder(ge.lblSigName, globLblSigNameIDX);
    dropBorder(ge.lblSigState, globLblSigStateIDX);
    dropBorder(ge.lblGP, globLblGPIDX);
    step = "[4]";
    bool keepRunning = false;
    if (code == kHoldCodeBreakPoint) {
      ge.shpCircle.setBorderWidth(ge.shpCircle.borderWidth() + 1);
      if (ge.shpCircle.borderWidth() >= kBreakPointCircleLastWidth)
        ge.shpCircle.setVisible(false);
      else
        keepRunning = true;
    } else {
      ge.shpCircle.setVisible(false);
    }
    step = "[5]";
    dropBorder(ge.imgLHLibList, globLibImageIDX);
    step = "[6]";
    ge.frmMsgBox.setVisible(false);
    step = "[7]";
    // The window comes back after a file command even when another code replaced its tick, but
    // not under the dialog window opened since: that window holds the editor until it closes
    // (and enables it then), since its buttons act on the screen and pictures it was opened for.
    if (code == kHoldCodeFileOp || globHoldReEnablePending != 0) {
      const FrmDialog* dialog = frmDialog.ifLoaded();
      if (dialog == nullptr || !dialog->visible()) ge.setEnabled(true);
      globHoldReEnablePending = 0;
    }
    if (!keepRunning) ge.TimerHold.setTimerEnabled(false);
  });
}

void resetHoldTimerValues() {
  globTimerHoldInterval = 0;
  globTimerHoldIntervalFileOp = 0;
  globNewSignalFirstPoint = 0;
  globLblSigNameIDX = 0;
  globLblSigStateIDX = 0;
  globLblGPIDX = 0;
  globLibImageIDX = 0;
  globNewSignalState = 0;
  globHoldReEnablePending = 0;
}

}  // namespace kel
