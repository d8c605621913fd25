// The one way the procedure libraries (core, simulation, design, files) reach a window. Each
// window owns one slice of WindowServices: it fills its slots when it loads and clears the slice
// (`windowServices().canvas = {}`) when it unloads. Code below the front end calls a slot like a
// procedure; a slot that no window has filled does nothing and returns its fallback value (the
// value given where the slot is declared, else a value-initialised result), so callers never test
// whether a window exists. A new window joins by adding its slice here (or slots to an existing
// slice) with one line on what each slot does, filling it in its load and clearing it in its
// unload. Front-end code calls front-end code directly; besides the slots the libraries need,
// which it calls as they do, it uses these slots only for the main window (app/) above it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace kel {

namespace platform {
class TextBox;
class TabStrip;
class Frame;
class Label;
class Image;
class Timer;
class MenuItem;
template <class T>
class ControlArray;
}  // namespace platform

template <class Signature>
class Slot;

// A window's procedure as the libraries see it: empty until the window fills it.
template <class R, class... Args>
class Slot<R(Args...)> {
 public:
  Slot() = default;
  // An empty slot returns `fallback`.
  explicit Slot(R fallback) : fallback_(std::move(fallback)) {}
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, Slot>) Slot& operator=(F&& procedure) {
    procedure_ = std::forward<F>(procedure);
    return *this;
  }
  explicit operator bool() const { return static_cast<bool>(procedure_); }
  R operator()(Args... args) const {
    if (!procedure_) return fallback_;
    return procedure_(std::forward<Args>(args)...);
  }

 private:
  std::function<R(Args...)> procedure_;
  R fallback_{};
};

template <class... Args>
class Slot<void(Args...)> {
 public:
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, Slot>) Slot& operator=(F&& procedure) {
    procedure_ = std::forward<F>(procedure);
    return *this;
  }
  explicit operator bool() const { return static_cast<bool>(procedure_); }
  void operator()(Args... args) const {
    if (procedure_) procedure_(std::forward<Args>(args)...);
  }

 private:
  std::function<void(Args...)> procedure_;
};

// The editor window's canvas (picHW) and the drawing of the shown screen.
struct CanvasSlice {
  // Unloads element `index` of the canvas control array named `array` ("LineConn", "lblSigName",
  // "imgObject", ...).
  Slot<void(const std::string& array, std::int32_t index)> unloadControl;
  // The highest index of the loaded LineConn controls (0: only the template).
  Slot<std::int32_t()> lineConnMax;
  // Width and height of the canvas picHW, twips (the standard canvas until the window fills it).
  Slot<std::pair<double, double>()> size{std::pair<double, double>{31500.0, 22500.0}};
  // Width and height of signal-name label `index` as drawn (0, 0 unknown).
  Slot<std::pair<double, double>(std::int32_t index)> sigNameLabelSize;
  // Rewrites the name labels of a signal's lines after its name changed.
  Slot<void(std::int32_t signal)> refreshSignalNameLabels;
  // The clean-up at the end of every line command (the deletions too): Move Signal flags cleared,
  // marker hidden, default pointers, the selected-line table emptied, recolour and repaint.
  Slot<void()> signalEditClear;
  // Selects object `object` again after a deletion; sets `selectionFlag`.
  Slot<void(std::int32_t object, std::int16_t& selectionFlag)> reselectObject;
  // Selects the object shown in picture slot `picture` and draws its selection frame.
  Slot<void(std::int32_t picture)> selectPicture;
  // Removes the selection frames and draws one around the rectangle; brings the frames to front.
  Slot<void(double left, double top, double width, double height)> selectFrame;
  Slot<void()> selectionFramesToFront;
  // Empties the selection indexes (picture, signal-name, state and free labels) and the counts of
  // the line-editing tables.
  Slot<void()> clearSelection;
  // Unloads everything drawn for a screen and empties its work tables.
  Slot<void(std::int16_t screen)> clearScreen;
  // Builds a screen on the canvas from the records.
  Slot<void(std::int16_t screen)> restoreScreen;
  // Repaints the shown screen without rebuilding it.
  Slot<void()> repaint;
  // Gives every line of the shown screen the colour of its signal's value.
  Slot<void()> recolourLines;
  // Redraws the navigation mini-map of the shown screen.
  Slot<void()> redrawMiniMap;
  // What New Project does to the editor window: canvas scrolled to 0,0, caption, mini-map.
  Slot<void()> newProject;
  // Enables or disables the editor window; starts its hold timer with a code.
  Slot<void(bool enabled)> enable;
  Slot<void(std::int16_t code)> armHoldTimer;
  // The simulation strip: the clock-value label; the Go To and clock-range boxes emptied.
  Slot<void()> showClockLabel;
  Slot<void()> resetSimulationBoxes;
  // The simulation text box (globTextMsgSimul) was appended to.
  Slot<void()> simulationTextChanged;
};

// The module hierarchy tree of the editor window: nodes 1..count, each keyed "r" + module index.
struct HierarchyTreeSlice {
  Slot<std::int32_t()> count;
  Slot<std::string(std::int32_t node)> key;
  // Must throw when another node holds the key already.
  Slot<void(std::int32_t node, const std::string& key)> setKey;
  // Removes the node with `key` and its children.
  Slot<void(const std::string& key)> remove;
  // Adds node "r" + module under "r" + parent (0: top level), expands the parent, sorts.
  Slot<void(std::int32_t module, std::int32_t parent)> addNode;
  // Rebuilds the whole tree from the module table.
  Slot<void()> rebuild;
  // Writes each node's expansion into its module's TreeHW.
  Slot<void()> expansionToRecords;
};

// The mouse pointer of the program and of the editor window.
struct PointerSlice {
  Slot<void()> hourglass;        // the whole program busy
  Slot<void()> editorHourglass;  // the editor window busy
  Slot<void()> normal;           // the normal pointer everywhere
};

// The property panel of the editor window.
struct PropertyPanelSlice {
  // Refills the panel for the kind it shows ("Objects, Signals,..." after a placement).
  Slot<void(const std::string& kind)> refill;
};

// The signal-graph panes (timing diagram) of the editor window.
struct SignalGraphSlice {
  Slot<void()> panesToTop;     // both panes to Top 0, the vertical scroll bar to 0
  Slot<void()> clearCanvas;    // the drawing area emptied
  Slot<void()> refreshLabels;  // the signal and clock labels rewritten
  Slot<void()> redraw;         // the diagram drawn again
  Slot<void()> restore;        // the panes rebuilt after their signal list changed
  // A graph shown over the canvas docked into its tab (nothing when it is docked already): the
  // dialog window's load, placing a component and the pop-up deletions call it before they act.
  Slot<void()> dockShown;
};

// The dialog window (frmDialog).
struct DialogSlice {
  // Whether the memory dump's Continue field is shown.
  Slot<bool()> memoryDumpContinueVisible;
};

// The menu commands the main window carries out itself: those that work on its own menus, its
// own windows (help, about) or its closing. Their command rows (commands/command_table.h) run them
// through MainWindowSlice::runCommand.
enum class MainWindowCommand {
  FileMenu,
  NewProject,
  OpenProject,
  SaveProject,
  SaveProjectAs,
  Exit,
  EditMenu,
  Undo,
  HierarchyType,
  AddModuleWithPorts,
  AddModuleWithoutPorts,
  DataDefragmentation,
  ReConfiguration,
  Help,
  About,
};

// The main window (frmMDI): its menus and the notices of its toolbar.
struct MainWindowSlice {
  // The main window's caption (the title of the error reporter's box); its start caption while
  // the window does not exist.
  Slot<std::string()> caption{std::string(" Kelvatra")};
  // Shows every option mark of core/main_window_values.h on its menu item.
  Slot<void()> showOptions;
  // The Window menu's file-name item shows `fileName`; File > Save Project is enabled.
  Slot<void(const std::string& fileName)> showProjectFileName;
  // What New Project shows: the Window menu's file-name item "<New Project>", Save disabled.
  Slot<void()> newProject;
  // Runs one of the main window's own menu commands (for an array: on its element `index`).
  Slot<void(MainWindowCommand command, std::int16_t index)> runCommand;
  // The editor window's part of the main menus: its pop-up menus hidden and disabled, hierarchy
  // style `style` checked.
  Slot<void(std::int16_t style)> prepareEditorMenus;
  // Whether the menu item `id` of the menu bar ("mnu_File", ...) is enabled.
  Slot<bool(const std::string& id)> menuEnabled;
  // The menu item `id` of the menu bar and its pop-up menus (element `index` of an array, -1 a
  // plain item), for the front end that prepares the pop-up menus; nullptr when there is none.
  Slot<platform::MenuItem*(const std::string& id, std::int16_t index)> menuItem;
  // Shows the pop-up menu `name` ("frmMDI.mnu_PM_Object", ...) at the pointer; `clearSelection`
  // -1 also abandons a signal being drawn with its selection frames.
  Slot<void(const std::string& name, std::int16_t clearSelection)> showPopupMenu;
  // The save question of New Project: false when New Project must stop. Unfilled: go on.
  Slot<bool(const std::string& title)> askSaveChanges{true};
  // "Enable" enables the seven top menus, any other word disables them (the dialog window's load
  // and unload).
  Slot<void(const std::string& word)> enableMenusForDialog;
  // The locking step of the simulation loops: "Disable" locks every entry point but the stop
  // controls, "Enable" restores them; `stepFlag` -1 for Next Clock, 0 for Run.
  Slot<void(const std::string& word, std::int16_t stepFlag)> lockForRun;
};

// The editor window's message pane, the three log boxes and the message alert box, written by
// the message service; while null, messages reach the logs only.
struct MessagePaneSlice {
  platform::ControlArray<platform::TextBox>* txtMessages = nullptr;  // rows 1..*messagesLines
  const std::int16_t* messagesLines = nullptr;                       // globMessagesLines
  platform::TextBox* txtLogSimul = nullptr;
  platform::TextBox* txtLogEdit = nullptr;
  platform::TextBox* txtLogMisc = nullptr;
  platform::TabStrip* tabStrip = nullptr;  // tabControl(1): "Messages", "SimulationLog", ...
  platform::Frame* frmMsgBox = nullptr;    // the message alert box
  platform::ControlArray<platform::Label>* lblMsgBox = nullptr;
  platform::ControlArray<platform::Image>* imgMsgBox = nullptr;  // 0..3: kinds 16, 32, 48, 64
  platform::Timer* TimerHold = nullptr;
  std::int16_t* timerHoldCode = nullptr;  // globTimerHoldCode
};

struct WindowServices {
  MessagePaneSlice messagePane;
  CanvasSlice canvas;
  HierarchyTreeSlice hierarchyTree;
  PointerSlice pointer;
  PropertyPanelSlice propertyPanel;
  SignalGraphSlice signalGraph;
  DialogSlice dialog;
  MainWindowSlice mainWindow;
};

WindowServices& windowServices();

}  // namespace kel
