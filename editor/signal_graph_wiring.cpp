// The signal graph's wiring (editor/signal_graph_wiring.h).
#include "editor/signal_graph_wiring.h"

#include <initializer_list>

#include "editor/frm_ge.h"
#include "editor/keyboard.h"
#include "simview/signal_graph_navigation.h"

namespace kel {

// Clicks on the three label arrays are handed to picGraphSig_Click with a fixed number, whichever
// label was hit: signal name 1, ruler point 2, time name 3. A click on picGraphSig itself passes
// its own index, so both routes end in one handler.
void connectSignalGraphNavigation(FrmGE& w) {
  w.cmdCmdSG.click.connect([](int index) { cmdCmdSG_Click(index); });
  w.cmdSG.click.connect([](int index) { cmdSG_Click(index); });
  w.scrGraphSigV.change.connect([] { scrGraphSigV_Change(); });
  w.lblGSRulerPoint.click.connect([](int) { picGraphSig_Click(2); });
  w.lblGSSigName.click.connect([](int) { picGraphSig_Click(1); });
  w.lblGSTimeName.click.connect([](int) { picGraphSig_Click(3); });
  w.picGraphSig.click.connect([](int index) { picGraphSig_Click(index); });
  // The explicit list type converts each array's address to the common base pointer.
  for (platform::ControlArrayBase* panes : std::initializer_list<platform::ControlArrayBase*>{
           &w.lblGSRulerPoint, &w.lblGSSigName, &w.lblGSTimeName, &w.picGraphSig, &w.cmdSG,
           &w.cmdCmdSG})
    resetsStatus(*panes);
}

}  // namespace kel
