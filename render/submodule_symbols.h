// Sub-module symbols on the canvas: the grey frame, caption and open-mode mark that stand for a
// whole module on its parent's screen, and the label and dot of each of its ports. The screen
// restore draws them in its "T_Object", "T_SpSM" and "lblObject" sections and raises them with
// its z-order pass; the placement draws the symbol of a sub-module it places with the same
// controls.
#pragma once

#include <cstdint>

#include "platform/controls.h"

namespace kel {

// Draws the symbol of the sub-module shown in picture slot `c` (a Tp_Image row in use): the
// picture sized to its placement, the frame over it, the caption (the object's name; loaded
// hidden when `hideCaption` is -1) and the open-mode mark, all at index c and in front.
void Crtanje_ObjectSubModule(std::int32_t c, std::int16_t hideCaption);

// Lays out the connector labels and dots of Tp_SpSMC rows first..last (those in use) on the
// symbol of placement `scrObj`: brings the symbol to the front, puts each label beside the
// symbol's left (IN) or right (OUT) edge at its row's Top with its dot on the edge, shows both
// in front, and fills each row's Left, X and Y (Y: where the dot sits, in per cent of the
// picture's height, cut to three decimals). The caller has loaded the controls, set the captions
// and filled each row's Top, Tip and IDXlblSpSMConn. The fourth argument is not used.
void Taster_mnuFile_Project_AddModule_Symbol_LabelShape_1(std::int32_t scrObj, std::int16_t first,
                                                          std::int16_t last, std::int32_t unused);

// Loads connector label and dot k with the look they need (connector font, auto-size; the dot
// sized as its template, or 80 square); returns the label.
platform::Label& loadConnectorControls(std::int32_t k);

// What the restore adds to a symbol it has just drawn: the caption reads the module's
// SymbolTitle over the picture width less three label offsets, and the mark takes the colour of
// the module's OpenMode.
void Restauracija_seme_SubModuleTitle(std::int32_t c);

// Lays the caption of symbol `c` out by its module's lblObjectInd: 0 and 2 centre it on the
// picture (hidden for 0), any other value keeps it at the top, shown. Returns the title offset,
// the height the ports move up by: for 0 and 2 the caption's bottom below the picture's top as it
// stood before the centring, otherwise 0.
double fn_SubModuleCaptionLayout(std::int32_t c);

// The restore's "T_SpSM" section: the port rows (Tp_SpSMC) and the port labels and dots of every
// sub-module symbol with ports on `screen`, in T_SpSM order.
void Restauracija_seme_SpSM(std::int16_t screen);

// The restore's "lblObject" section: the caption layout again for every shown sub-module whose
// object has an empty Stanje_Out_ps.
void Restauracija_seme_lblObject();

// Brings every sub-module symbol to the front: frame, picture, caption, mark, inversion circles,
// then its port labels and dots (the restore's z-order pass of kind 2).
void Restauracija_seme_ObjZorder_SubModules();

// The fill colour of the open-mode mark for an OpenMode (fn_Dialog_SymbolPreview_SymbolDraw):
// black for 1, red for 2, green (0, 192, 0) otherwise.
std::int32_t fn_Dialog_SymbolPreview_SymbolDraw(std::int32_t openMode);

}  // namespace kel
