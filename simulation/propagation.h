// Propagation of object outputs into signals: after the clock tick (simulation/clock_tick.h) has
// evaluated the objects of one level, the signals of that level take their values from the
// output state texts of their driving objects, from the bits of their clone masters or from the
// joined bits of their part-clone sources; each signal attached to a BUS is then merged into that
// BUS. Levels that hold masters of clones, part-clone sources or buses are passed once more when
// a neighbouring level changed. Reads the lists of the preparation (Ts_NSP, Ts_NivoSignal,
// Ts_PartCloneSignal with its pointer table, simulation/evaluation_order.h).
#pragma once

#include <cstdint>
#include <string>

#include "simulation/evaluation_order.h"

namespace kel {

// The first object level entry that holds level-0 objects; 0 or -1 when there is none. The same
// value as Ts_NTV_FirstNivo0 of the evaluation order, under the name the propagation reads.
inline auto& globNTVFirstLevel0 = Ts_NTV_FirstNivo0;

// Propagates the signals of level `level`. `scope` -1 walks every signal of the level, any other
// value only its leading inter-clock block (a level whose clock is not active in this tick).
// `busOff` 0 merges every attached signal into its BUS and then passes the neighbouring levels
// that are marked BUSClonePClone again (with `busOff` -1); -1 does neither.
void Simulacija_ObjectOut_u_Izlazne_Signale(std::int16_t level, std::int16_t scope,
                                            std::int16_t busOff);

// Merges the value just written into `signal` into its BUS `bus`, counting the writers of the
// tick in the BUS's Aux6: the first sets the value, later ones keep "X", yield to "Z" and turn a
// different value into "X".
void Simulacija_ObjectOut_u_Izlazne_Signale_BUS(std::int32_t bus, std::int32_t signal);

// The BUS of the member signal of Ts_NivoSignal row `row` (1..signalCount) when the propagation
// takes its value from its object's outputs by a plan and merges it on packed values (its plan is
// taken now), else 0.
std::int32_t plannedMemberBus(std::int32_t row);

// The value of output connector `connector` (inputs counted first) of object `objectIdx` as the
// propagation cuts it from the object's output state; "" when the state holds none for it.
std::string Simulacija_ObjectOutputValue(std::int32_t objectIdx, std::int32_t connector);

// The value a signal of `width` bits drawn from that output starts with, as the refresh after the
// drawing would give it (with reconfiguration switched off no refresh follows): the output's
// value, or "X" when the output state holds no value of that width for it.
std::string Simulacija_NewSignalValue(std::int32_t objectIdx, std::int32_t connector,
                                      std::int32_t width);

// Forgets what the propagation took of the records for the plain object outputs and of the
// schedule's levels: at every build of the tick schedule (a run that goes on from the last one's
// schedule keeps them; within a run no record moves).
void resetPropagationPlans();

}  // namespace kel
