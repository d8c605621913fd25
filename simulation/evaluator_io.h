// Evaluator input and output: the preparation that loads the connector-value register
// (simulation/evaluation.h) from the signals on an object's connectors and from its stored
// outputs, the write-back that turns the output rows into the object's state texts, the
// complement used for inversion circles, and the evaluator of the hidden tri-state pass object.
// Every component evaluator and the equation evaluator call the first two around their work.
#pragma once

#include <cstdint>
#include <string>

#include "core/tables_library.h"

namespace kel {

// The width of a connector: the object's ExpandConn for an expandable connector when it is 1 or
// more, else the declared width.
inline std::int16_t connectorWidth(const ConnexionRecord& connector, std::int16_t expandConn) {
  return (connector.Tip == 1 && expandConn > 0) ? expandConn : connector.SirSig;
}

// Fills register rows 1..nIn + nOut of type `typeCode` for object `objectIdx` and
// globInputState. `negationMode` -1 applies every connector's inversion circle to the loaded
// previous outputs; any other value leaves the outputs as stored.
void SimulacijaPripremaVrednostiSignala(std::int16_t typeCode, std::int32_t objectIdx,
                                        std::int16_t negationMode);
// Joins the output rows into the object's Stanje_Out (through the inversion circles when
// `negationMode` is -1, or only output row `negationMode` when it is a row number), stores
// globInputState in Stanje_In and, at time 0 or while empty, Stanje_Out in Stanje_Out_ps.
void SimulacijaFormiranjeIzlaza(std::int32_t objectIdx, std::int16_t negationMode);
// Complement of a signal value in `width` bits: "X" stays "X"; "Z" stays "Z" in mode "IZLAZ"
// (an output) and reads as all zeros otherwise; a value v gives 2^width - 1 - v, left-padded
// with "0" to the length of `value`.
std::string fn_SignalNot(const std::string& value, std::int32_t width, const std::string& mode);
// Evaluator of type 9, the hidden tri-state of an undefined input port: copies its input
// signal's value (its bus's value for a bus member, "Z" when open) into its state texts.
void Simulacija_Obrada_TipFun_SpTriStateUP2011(std::int32_t objectIdx);

}  // namespace kel
