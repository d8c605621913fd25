// The connection rules of a new line with an end on an existing line: after the creation has
// given the line a fresh signal of its own, the rules decide which signal it really belongs to.
// They join it to the line's signal, merge two signals, bind a connector to an undefined signal,
// hang it on a BUS as a tap (making a member signal for a tri-state output), or refuse it (message
// 520) and take the new line back. Also the closing correction that the New Signal mode runs just
// before routing a line that started on the canvas. Called by NewSignal_Main
// (signals/new_signal_mode.cpp).
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// At the second point, before the route is built: for a line started on the canvas that ends at
// an output, the start port becomes an end port (type 3, picture moved right by its own width,
// source direction "I"); with no knee between the ends the side pair is set from where the start
// lies ("1-" or "3-" before the destination side, or the centre rule for two screen ports); a
// line from a connector to a free point gets the centre rule too.
void NewSignal_KorekcijaZatvaranjaVeze_V_O();

// The rules for the line and signal inserted last, `routed` the route answer (-1 a route was
// made). Nothing unless a route was made and an end lay on a line.
void NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom(std::int16_t routed);

// -1 when the line hit by the first point, else the one hit by the second point, links a BUS
// to a sub-module without ports (a live signal's LinkLineIDX); 0 otherwise.
std::int16_t fn_NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_OutBus2Bus_Line();

// Binds the undefined `signal` to input `connector` of `object`: the link and the connector's
// width; a connected signal of another width is refused with 525 and the new line taken back.
// A spot without ports (-999) only refreshes the signal's lines.
void NewSignal_Vezivanje_OB_ULAZ_UndefinedSignal(const std::string& step, std::int32_t signal,
                                                 std::int32_t object, std::int32_t connector);

// Inserts a member signal of `bus` driven by `connector` of `object` and links that connector
// to it.
void NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom_CreateNewSignal(
    const std::string& name, std::int16_t width, const std::string& state, std::int32_t object,
    std::int32_t connector, std::int32_t bus);

// Merges `absorb` into `keep` with the new line: lines, links and state-label form go to keep,
// absorb and the new line's own signal are deleted. Two widths that differ are refused with 540
// unless one of the two is an undefined signal without a connector.
void NewSignal_Objedinjavanje_2_Sig_plus_KreiranaLinSig(const std::string& step, std::int32_t keep,
                                                        std::int32_t absorb);

}  // namespace kel
