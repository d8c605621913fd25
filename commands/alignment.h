// Tidying a schematic: lining up the movable members of a group selection on one edge of the
// member that was right-clicked (with one level of undo in Edit, Undo), and putting a signal's
// name or state label onto its segment on a 15-twip grid.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kel {

// What the last alignment moved: the placement row, its object and the coordinate it had before
// (Left for "Left" and "Right", Top for "Top" and "Bottom"). Undo puts back exactly these.
struct AlignUndoEntry {
  std::int32_t row = 0;
  std::int32_t object = 0;
  std::int32_t oldCoordinate = 0;
};
inline std::vector<AlignUndoEntry> globAlignUndoEntries;

// The group commands: "Left", "Right", "Top", "Bottom" align the group members whose Aux1 is 1
// to that edge of the reference picture globAlignRefImageIDX; "Cancel" only removes the group
// display; "Undo" puts back what the last alignment moved. Any other word only refreshes.
void Taster_mnu_PM_Special_Alignment(const std::string& word);
// Moves the sub-module of placement `row` with its frame, caption, open-mode mark and (for a
// Port Module) port labels and spots; the word decides which of newLeft and newTop counts.
void Taster_mnu_PM_Special_Alignment_MoveSubModule(const std::string& word, std::int32_t row,
                                                   std::int32_t newLeft, std::int32_t newTop);

// v to the nearest whole twip, then down to a multiple of 15 (-7 gives -15).
std::int32_t fn_AlignSnap(double v);

struct AlignedLeftTop {
  std::int32_t left = 0;
  std::int32_t top = 0;
};
// The new Left and Top of a label box tw by th for the word ("AlignToLine", "AlignToCenter") on
// a segment of orientation "VERT" or "HORI"; what the word does not set is returned unchanged.
AlignedLeftTop Taster_mnu_PM_Canvas_LsnLss_AlignLeftTop(const std::string& word,
                                                        const std::string& orientation,
                                                        std::int32_t left, std::int32_t top,
                                                        std::int32_t tw, std::int32_t th,
                                                        std::int32_t x1, std::int32_t y1,
                                                        std::int32_t x2, std::int32_t y2);
// Align the name (state) label of the segment globSelLineConnIDX ("AlignToLine" or
// "AlignToCenter"); the place is kept in the line records. Both end with the pop-up clean-up.
void Taster_mnu_PM_Canvas_SigName_Align(const std::string& word);
void Taster_mnu_PM_Canvas_SigState_Align(const std::string& word);

void resetAlignmentValues();

// The items of the group alignment menu and the label alignment items of the pop-up menus.
void AlignGroupLeft();
void AlignGroupRight();
void AlignGroupTop();
void AlignGroupBottom();
void CancelGroupAlignment();
void AlignNameLabelToLine();
void AlignNameLabelToCenter();
void AlignStateLabelToLine();
void AlignStateLabelToCenter();

}  // namespace kel
