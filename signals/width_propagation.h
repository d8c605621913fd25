// A signal's width and name on all its shown lines: the refresh of the thickness and the name
// labels of every segment of a signal on the shown screen, and the two width procedures that the
// connection rules run when a new line joins an existing signal at an object connector. The
// signal properties dialog, the connecting dialogs and the sub-module replacement call the two
// refreshes too.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// Every shown segment of `signal` (its own lines and the BUS tap lines carrying it) gets the
// thickness of the width of the signal it shows (a tap line: its member); a 1-bit signal loses
// its state labels. With `names` -1 the name labels are rewritten too. Nothing for an index of 0
// or less; no record other than state labels is changed.
void NewSignal_AzurDebljinaLinijeINazivSignala(std::int32_t signal, std::int16_t names);
// The name labels alone.
void NewSignal_AzurNazivSignala(std::int32_t signal);

// An undefined signal `signal` on the line end takes connector `connector` of `object` (an
// output) as its driver: its width, the new line's names, the link. A width that differs from
// the signal's while it is connected is refused with 530 and the new line taken back. `step` is
// the caller's step code; a connector of -999 (a spot without ports) does nothing.
void NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_PodesavanjeSirine(const std::string& step,
                                                                  std::int32_t object,
                                                                  std::int32_t connector,
                                                                  std::int32_t signal);
// Connector `connector` of `object` (an input) joins the driven `signal`: linked, then the
// widths compared (a sub-module passes without a link); a mismatch is refused with 535 and the
// new line taken back.
void NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_ProveraSirine(const std::string& step,
                                                              std::int32_t object,
                                                              std::int32_t connector,
                                                              std::int32_t signal);

// Unloads the state-label control of every state label on a line of `signal` and deletes the
// label records; a label on another screen's line has no control and is deleted alone.
void Taster_DeleteAllLabSigSTateForSigIDX(std::int32_t signal);

}  // namespace kel
