// Object deletion: the design rule behind "Delete Object". The checks decide whether an object
// may go (its output signals must be deletable; a sub-module must leave no outside signal that
// clones a signal inside it; a Port Module must not hold an undefined IN-port signal) and mark
// the signals that go with it; the deletion then removes the object, its canvas controls, its
// marked signals, its sub-module contents or memory lane, its records and links, and frees the
// line ends that pointed at it. Called by the object delete command and the sub-module
// replacement command (the checks alone); Add Module takes back its own symbol without the checks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kel {

// Result of the last checks: -1 the object may be deleted, 0 refused.
inline std::int16_t globObjectDeleteAllowed = -1;

// ---------------------------------------------------------------------------------------------
// Checks and deletion.

// Decides whether `object` may be deleted: globObjectDeleteAllowed, and Aux4 = 1 in each signal
// that goes with it (Aux5 of the signals is reset and, for a NonPort sub-module, the membership
// of its subtree). A refusal shows message 310 unless `silent` is -1; the signal checks it runs
// show their own refusal first, whatever `silent` says.
void BazaPodataka_Object_Delete_Provere(std::int32_t object, std::int16_t silent);

// Deletes the object shown in picture slot `pictureIdx` of the shown screen after its checks
// (`silent` passed to them). mode -1: with its marked output signals, freeing the line ends that
// pointed at it; 0: the object alone, its signals and lines stay. `selectionFlag` is handed to
// the reselection. A refusal changes only the scratch marks of the signals.
void BazaPodataka_Object_Delete(std::int32_t pictureIdx, std::int16_t silent, std::int16_t mode,
                                std::int16_t& selectionFlag);

// Takes back the object shown in picture slot `pictureIdx` that a command has just placed and that
// nothing names yet (a refused Add Module's symbol): its canvas controls, records and links, and a
// sub-module's port record and module tree go. No deletion rule is asked and no other signal,
// line or record changes.
void BazaPodataka_Object_TakeBack(std::int32_t pictureIdx);

// Start state of this group, also at New Project: verdict -1.
inline void resetObjectDeleteValues() { globObjectDeleteAllowed = -1; }

}  // namespace kel
