// The editor window's canvas as the design rules reach it: unloading a control of one of its
// control arrays by index ("LineConn", "lblSigName", "lineSigNameNot", "lblSigState", "shpConn",
// "imgObject", "shpObjNotConn", ...) and the highest index of the loaded segment line controls.
// The editor window installs the hooks while its canvas exists; while they are unset the deletion
// rules work on the records alone and nothing is drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kel {

// Unloads element `index` of the canvas control array named `array`.
inline std::function<void(const std::string& array, std::int32_t index)> globCanvasUnloadHook;
// The highest index of the loaded LineConn controls (0 when only the template exists).
inline std::function<std::int32_t()> globCanvasLineConnMaxHook;

// Unloads a canvas control through the hook; nothing while it is unset.
inline void CanvasUnload(const std::string& array, std::int32_t index) {
  if (globCanvasUnloadHook) globCanvasUnloadHook(array, index);
}

}  // namespace kel
