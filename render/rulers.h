// The rulers along the four edges of the canvas picHW: grey marks that cut each edge into ten
// equal parts, with the numbers 1 to 10 between them. Drawn once by the editor window's set-up;
// screen changes leave them alone and the "Ruler" option only shows or hides them.
#pragma once

namespace kel {

class FrmGE;

// The look of the hidden templates (element 0): grey filled marks without border, grey labels
// on a transparent background sized to their text. Called by the window's design.
void designRulerTemplates(FrmGE& ge);

// Loads the 44 marks (shpRuler 1-11, 101-111, 201-211, 301-311) and the 40 labels (lblRuler
// 1-10, 101-110, 201-210, 301-310) of the four edges, all visible.
void GraphEdit_Crtanje_Lenjira();

// Whether the rulers show (ruler label 1 visible); false while they are not drawn.
bool GraphEdit_RulersShown();
// Flips the visibility of every ruler mark and label; the templates stay hidden.
void GraphEdit_FlipRulers();

}  // namespace kel
