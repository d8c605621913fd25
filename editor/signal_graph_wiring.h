// The signal graph's controls connected to their handlers (simview/signal_graph_navigation.h);
// the pointer over them resets the position read-out.
#pragma once

namespace kel {

class FrmGE;

// Connects the graph's handlers to its controls.
void connectSignalGraphNavigation(FrmGE& window);

}  // namespace kel
