// Undefined IN ports of the main module: building and removing the hidden structure behind one (a
// type-9 pass-through object whose input is a new IN port "InPort<N>" and whose output drives a
// Port Module's IN port through the one line the user sees, from the canvas margin to the port).
// The building replays ordinary editor actions (placing, new signals, end lines, drags, line
// deletion) through the editor's own handlers and checks each step; a failed step takes back
// everything built so far. Reached through the connecting manager's offer (Yes) and the signal
// pop-up's "DELETE Signal".
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// Creation context: the picture, placement and object of the hidden object just placed, and the
// canvas point where the port's new line ends.
inline std::int16_t globUP2011_NewImageIDX = 0;
inline std::int32_t globUP2011_NewScrObjIDX = 0;
inline std::int32_t globUP2011_NewObjectIDX = 0;
inline std::int32_t globUP2011_PortLinePoint[2] = {0, 0};

// Builds one structure for the IN port of the sub-module in picture `picture` that the user
// double-clicked last (its press point in the object double-click state). True when it stands;
// false after a failed step, with everything taken back and one error in the Misc log.
bool UndefPort2011_CreateUndefPort(std::int16_t picture);

// Removes the structure whose port signal is `signal`; nothing when there is none.
void UndefPort2011_DeleteUndefPort(std::int32_t signal);

// Removes the structure of hidden picture `picture`; `confirm` -1 asks first while "Delete Signal
// Confirmation" is checked (No: globDelSignalDeclined -1, nothing changed). Its IN-port signal and
// its object go only together: when the deletion checks refuse either, they tell why and nothing
// is changed.
void UndefPort2011_DeleteAuxTriStateStructure(std::int16_t picture, std::int16_t confirm);

// "InPort<N>" with the smallest N from 1 to 131072 that no port name on screen 1 uses
// ("InPort999" when all are used).
std::string UndefPort2011_CreateAuxTriStateStructure_CreateUniqueSignalName();

// The order number of a new IN port: 1 + the largest order among the live IN ports.
std::int32_t fn_UndefPort2011_NextInPortOrder();

// One scripted line command at the canvas point (x, y): every button records the point and runs
// the pop-up clean-up; the right button then hit-tests and, while no signal is being drawn, runs
// `word` ("NewEndLine", "CutEndLine", "DeleteLineOfSignal") on the line hit. True when a segment
// was hit.
bool UndefPort2011_picHW_MouseDown(std::int16_t button, float x, float y, const std::string& word);

// Deletes the line of the last selected segment without a question, with preparation.
void UndefPort2011_mnu_PM_Signal_DeleteLineOfSignal_Click();

}  // namespace kel
