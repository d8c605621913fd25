// A signal's width and name on all its shown lines (signals/width_propagation.h).
#include "signals/width_propagation.h"

#include <utility>

#include "core/bits.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "editor/frm_ge.h"
#include "render/line_segments.h"
#include "signals/new_signal_undo.h"
#include "simulation/triggers.h"

namespace kel {
namespace {

constexpr BilingualText kWidthsDiffer = {
    "Connecting signals/connectors with different number of bits is NOT allowed.\r\n"
    "Operation is canceled.",
    "Povezivanje signala/konektora sa razlicitim brojem bitova NIJE dozvoljeno.\r\n"
    "Operacija se obustavlja."};

// Number and step are joined into the message's last argument, so number 530 and step "A" give
// "Message=530:A". The new line is taken back once the message call has returned.
void refuse(const char* number, const std::string& step) {
  GMsgBoxText(kWidthsDiffer.english, kWidthsDiffer.serbian, kMsgCritical, "Misc", -1,
              std::string("Message=") + number + ":" + step);
  NewSignal_UnDo_LastLineSignal();
}

// Calls f(row, shown signal) for every live segment of the shown screen whose line belongs to
// `signal` or carries it on a BUS; a tap line shows the member it carries.
template <class F>
void forEachShownSegment(std::int32_t signal, F&& f) {
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
    const LineScrRecord& seg = std::as_const(Tp_LineScr)[r];
    if (seg.VEntry != -1 || !T_Line.isLive(seg.Line)) continue;
    const LineRecord& line = std::as_const(T_Line)[seg.Line];
    // A tap line is found from either side. If its ID_T_Sig is 5 and its ConnBUS is 9, a call for
    // 5 and a call for 9 both reach it, and both times f receives 9.
    if (line.ID_T_Sig != signal && line.ConnBUS != signal) continue;
    f(seg, line.ConnBUS != 0 ? line.ConnBUS : signal);
  }
}

// A segment without a name label is passed over. The caption is set first and lineSigNameNot
// placed afterwards, so that it is placed for the new text.
void rename(FrmGE& ge, std::int16_t index, std::int32_t shown) {
  if (!ge.lblSigName.loaded(index)) return;
  ge.lblSigName[index].setCaption(std::as_const(T_Signal)[shown].SNaziv);
  if (ge.lineSigNameNot.loaded(index)) Restauracija_XY_lineSigNameNot(index);
}

// The first live link pointed at `signal`, 0 when it is not connected.
bool connected(std::int32_t signal) {
  for (std::int32_t row = 1; row <= Ti_ObjSig.cur; ++row)
    if (Ti_ObjSig.isLive(row) && std::as_const(Ti_ObjSig)[row].ID_T_Signal == signal) return true;
  return false;
}

// Connectors count from 1 and an object's links lie in consecutive rows: with a first row of 40,
// connector 3 has row 42. Neither argument is checked here, so callers must pass a valid object
// and connector.
std::int32_t linkRow(std::int32_t object, std::int32_t connector) {
  return std::as_const(T_Object)[object].ID_Ti_ObjSig_UL_od + connector - 1;
}

}  // namespace

void NewSignal_AzurDebljinaLinijeINazivSignala(std::int32_t signal, std::int16_t names) {
  std::string step = "[1]";
  guarded("NewSignal_AzurDebljinaLinijeINazivSignala", step, [&] {
    if (signal <= 0) return;
    FrmGE* ge = frmGE.ifLoaded();
    if (ge == nullptr) return;
    forEachShownSegment(signal, [&](const LineScrRecord& seg, std::int32_t shown) {
      step = "[2]";
      // Read for each segment and not once for the call, because tap lines of one BUS can show
      // members of different widths.
      const std::int32_t bits = std::as_const(T_Signal)[shown].Bitova;
      if (ge->LineConn.loaded(seg.IdxLineConn))
        ge->LineConn[seg.IdxLineConn].setBorderWidth(
            fn_NewSignal_KonverSirinaSig_U_SirinaLinije(bits));
      step = "[3]";
      // Runs again for each further segment of the same signal, which does no harm: the labels are
      // gone after the first call and later ones find none. It takes the labels from lines on
      // other screens too.
      if (bits == 1) Taster_DeleteAllLabSigSTateForSigIDX(shown);
      step = "[4]";
      if (names == -1) rename(*ge, seg.IdxLineConn, shown);
    });
  });
}

void NewSignal_AzurNazivSignala(std::int32_t signal) {
  guarded("NewSignal_AzurNazivSignala", [&] {
    if (signal <= 0) return;
    FrmGE* ge = frmGE.ifLoaded();
    if (ge == nullptr) return;
    forEachShownSegment(signal, [&](const LineScrRecord& seg, std::int32_t shown) {
      rename(*ge, seg.IdxLineConn, shown);
    });
  });
}

// The width is settled before anything is written, so a refusal leaves the link and the signal's
// record as they were.
void NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_PodesavanjeSirine(const std::string& step,
                                                                  std::int32_t object,
                                                                  std::int32_t connector,
                                                                  std::int32_t signal) {
  std::string marker = "[1]";
  guarded("NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_PodesavanjeSirine", marker, [&] {
    // The new line's own signal, deleted by the rules, still holds its names.
    std::string naziv, snaziv;
    // The names are copied out before the early return and before any write to T_Signal.
    if (T_Signal.inRange(T_Signal_LastIDX)) {
      naziv = std::as_const(T_Signal)[T_Signal_LastIDX].Naziv;
      snaziv = std::as_const(T_Signal)[T_Signal_LastIDX].SNaziv;
    }
    if (connector == -999) return;
    marker = "[2]";
    const std::int16_t width = Fun_SirinaSig(object, static_cast<std::int16_t>(connector), "BIN");
    // A signal without a live link takes any width from the connector. Once linked it must match
    // exactly: a signal of 8 bits refuses a connector of 4.
    if (connected(signal) && std::as_const(T_Signal)[signal].Bitova != width) {
      refuse("530", step);
      return;
    }
    marker = "[3]";
    Ti_ObjSig[linkRow(object, connector)].ID_T_Signal = signal;
    // The record now names the object and connector as the signal's source, matching the link made
    // just above.
    SignalRecord& s = T_Signal[signal];
    s.Naziv = naziv;
    s.SNaziv = snaziv;
    s.ID_T_Obj_od = object;
    s.ID_T_Conn_od = connector;
    s.Bitova = width;
    s.TipSignala = 0;
    // Follows the setting of Bitova, because the triggers are fitted to the signal's new width.
    Trigg_FitToSignalWidth(signal);
    // Comes last because it reads the new width and name back from the signal's record to draw
    // them on the shown segments.
    NewSignal_AzurDebljinaLinijeINazivSignala(signal, -1);
  });
}

// Unlike the procedure above, this one leaves the signal's record alone: its width is given and
// the connector has to accept it. The link is made before the test, so it is already in place when
// a mismatch is refused.
void NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_ProveraSirine(const std::string& step,
                                                              std::int32_t object,
                                                              std::int32_t connector,
                                                              std::int32_t signal) {
  std::string marker = "[1]";
  guarded("NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_ProveraSirine", marker, [&] {
    const ObjectRecord& o = std::as_const(T_Object)[object];
    bool passes = true;
    // For a sub-module passes stays true, so the call goes straight to the redraw without a link
    // or a width test.
    if (o.ID_T_TObj != kTypeSubModule) {
      marker = "[2]";
      Ti_ObjSig[linkRow(object, connector)].ID_T_Signal = signal;
      marker = "[3]";
      passes = fn_ConnectorTakesWidth(object, static_cast<std::int16_t>(connector),
                                      std::as_const(T_Signal)[signal].Bitova);
    }
    marker = "[4]";
    if (passes)
      NewSignal_AzurDebljinaLinijeINazivSignala(signal, -1);
    else
      refuse("535", step);
  });
}

// Works on the label records of all screens, while controls are touched only for the shown one.
void Taster_DeleteAllLabSigSTateForSigIDX(std::int32_t signal) {
  guarded("Taster_DeleteAllLabSigSTateForSigIDX", [&] {
    for (std::int32_t s = 1; s <= T_LineSS.cur; ++s) {
      if (!T_LineSS.isLive(s)) continue;
      const LineSSRecord& label = std::as_const(T_LineSS)[s];
      // A label whose line is no longer live is skipped, since the signal can be known only
      // through a live line.
      if (!T_Line.isLive(label.ID_T_Line) ||
          std::as_const(T_Line)[label.ID_T_Line].ID_T_Sig != signal)
        continue;
      // Only the shown screen's labels have controls; a label of a line on another screen
      // carries that screen's index, which may name a control of another signal here.
      if (std::as_const(T_Line)[label.ID_T_Line].ID_T_Scr == Screen_ID_show)
        windowServices().canvas.unloadControl("lblSigState", label.IDX_LabSigState);
      // Deleted last, because the screen test and the unloading above still read the line and the
      // control index from this record.
      T_LineSS_Delete(s);
    }
  });
}

}  // namespace kel
