// Values of the editor window that the procedure libraries read and renumber: the program mode,
// the one-level undo record, the selection and the segment count of the selected line (the shown
// module and screen are in core/main_window_values.h). The editor window owns them; they are held
// beneath the windows so that core code (defragmentation, deletion) can reach them.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The editor canvas picHW, in twips: the drawing area of every screen.
inline constexpr std::int32_t kCanvasWidth = 31500;
inline constexpr std::int32_t kCanvasHeight = 22500;
// The editor window's caption without its leading blank (the window shows " " + this).
inline constexpr char kEditorCaption[] = "Graphical Scheme Editor";

// The program mode: empty until the editor window has loaded, then "Edit".
inline std::string globProgramMode;

// The undo record: the last new signal and the last new line of a signal that Edit, Undo would
// remove; -1 (or 0) when there is none.
inline std::int32_t globUndoSignalIDX = -1;
inline std::int32_t globUndoLineIDX = -1;
// The kind of the undo record: 0 none, 1 the last alignment, 2 the last new signal, 3 the last
// new line of a signal; a change of the shown screen clears it.
inline std::int16_t globUndoKind = 0;
// The word of the last alignment ("Left", "Right", "Top", "Bottom"); "" when there is none.
inline std::string globAlignUndoWord;

// Number of rows of Tp_SelLineScr, the segments of the selected line (owned by line editing).
inline std::int32_t Tp_SelLineScr_cur = 0;

// T_Object index of the object last selected on the canvas (0: none); the memory-content file
// commands work on the memory of this object.
inline std::int32_t globSelObjectIDX = 0;
// The picture (imgObject index) of the selected object; below 1 none. A change of the shown screen
// and New Project make it 0; the property panel may set it again to the object selected last.
inline std::int16_t globSelObjImageIDX = 0;
// The T_Signal index of the signal selected last (-1 none).
inline std::int32_t T_Signal_ID_LastSelect = 0;
// The ConnBUS of the selected segment's line when it is above 0 (the bus member selected), else 0.
inline std::int32_t globSelLineConnBUS = 0;
// The Tp_SelLineScr row of the segment hit last; 0 none, -1 while a canvas press hit-tests.
inline std::int16_t globSelSegmentRow = 0;
// The segment hit last: its LineConn index (-1 none) and its Tp_LineScr row.
inline std::int32_t globSelLineConnIDX = 0;
inline std::int32_t globSelLineScrIDX = 0;

// The press that starts an object or label drag: the pointer in the pressed picture's coordinates
// and that picture's Left and Top at the press (a following double-click in the New Signal mode
// uses the point as its connector point).
inline float globDragStartX = 0;
inline float globDragStartY = 0;
inline float globDragStartLeft = 0;
inline float globDragStartTop = 0;

// The press and hit-test state of the canvas, in whole twips: the button of the last press on the
// canvas, a picture or a label (1 left, 2 right, 4 middle); the point of every canvas press; the
// press point of the segment hit test, the rubber band and new signals; its copy for the segment
// commands; the pointer during a segment move or stretch; the last press on a picture (picture
// coordinates); the orientation of the segment hit last ("VERT", "HORI" or "KOSA").
inline std::int16_t globMouseButton = 0;
inline std::int32_t globCanvasPressX = 0;
inline std::int32_t globCanvasPressY = 0;
inline std::int32_t mHWx1 = 0;
inline std::int32_t mHWy1 = 0;
inline std::int32_t globSegPressX = 0;
inline std::int32_t globSegPressY = 0;
inline std::int32_t globDragX = 0;
inline std::int32_t globDragY = 0;
inline std::int32_t globObjPressX = 0;
inline std::int32_t globObjPressY = 0;
inline std::string globSelLineTip;
// The names the Move Signal drag reads them by: the pointer of this step and the press point,
// which stays for the whole drag.
inline std::int32_t& mHWx2 = globDragX;
inline std::int32_t& mHWy2 = globDragY;
inline std::int32_t& mHWxStart = globSegPressX;
inline std::int32_t& mHWyStart = globSegPressY;

// Restores these values to their start state (tests).
inline void resetShownScreenValues() {
  globProgramMode.clear();
  globUndoSignalIDX = -1;
  globUndoLineIDX = -1;
  globUndoKind = 0;
  globAlignUndoWord.clear();
  Tp_SelLineScr_cur = 0;
  globSelObjectIDX = 0;
  globSelObjImageIDX = 0;
  T_Signal_ID_LastSelect = 0;
  globSelLineConnBUS = 0;
  globSelSegmentRow = 0;
  globSelLineConnIDX = 0;
  globSelLineScrIDX = 0;
  globDragStartX = globDragStartY = globDragStartLeft = globDragStartTop = 0;
  globMouseButton = 0;
  globCanvasPressX = globCanvasPressY = mHWx1 = mHWy1 = 0;
  globSegPressX = globSegPressY = globDragX = globDragY = globObjPressX = globObjPressY = 0;
  globSelLineTip.clear();
}

}  // namespace kel
