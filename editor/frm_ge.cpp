// The editor window frmGE: design of the message pane, its logs, tab strip, alert box and hold
// timer; the load steps that lay them out; the tab, double-click and hold-timer handlers.
#include "editor/frm_ge.h"

#include "core/errors.h"
#include "core/messages.h"
#include "core/rounding.h"

namespace kel {
namespace {

constexpr char kCaption[] = " Graphical Scheme Editor";
constexpr char kMsgBoxCaption[] = " Message Alert ";
constexpr platform::Twips kStripHeight = 2450;  // every bottom tab strip
constexpr platform::Twips kStripWidth = 7000;   // until the full layout sizes the strips
constexpr platform::Twips kMessageLineHeight = 195;

// Tabs of strip element 1, in order: key, caption (the caption without the unread mark).
struct TabDef {
  const char* key;
  const char* caption;
};
constexpr TabDef kPaneTabs[] = {{"Messages", "Messages"},
                                {"SimulationLog", "Simulation Log"},
                                {"EditorLog", "Editor Log"},
                                {"MiscLog", "Misc Log"},
                                {"Properties", "Properties"}};
constexpr int kPropertiesTab = 5;
constexpr std::int16_t kHoldCodeBreakPoint = 4;
constexpr std::int16_t kHoldCodeFileOp = 7;

// A pane laid over a tab strip takes the strip's page area.
void placeOnStrip(platform::Control& pane, const platform::Control& strip) {
  pane.move(strip.left() + 60, strip.top() + 320, strip.width() - 120, strip.height() - 400);
}

}  // namespace

void resetEditorWindowValues() {
  frmGE.unload();
  platform::releaseUnloadedForms();
  globMessagesLines = 0;
  globTimerHoldCode = 0;
}

FrmGE::FrmGE() : platform::Form("frmGE") {
  setCaption(kCaption);
  setMdiChild(true);
  tabControl[0].move(0, 0, kStripWidth, kStripHeight);
  for (platform::TextBox* log : {&txtLogSimul, &txtLogEdit, &txtLogMisc}) {
    log->setMultiLine(true);
    log->setScrollBars(platform::kScrollBoth);
    log->setLocked(true);
  }
  txtMessages[0].setLocked(true);
  frmMsgBox.setCaption(kMsgBoxCaption);
  frmMsgBox.setVisible(false);
  lblMsgBox[0].setCaption("---");
  lblMsgBox[1].setVisible(false);
  TimerHold.setTimerEnabled(false);

  loadEvent.connect([this] { Form_Load(); });
  unloadEvent.connect([this](int& cancel) { Form_Unload(cancel); });
  tabControl.click.connect([this](int index) { tabControl_Click(index); });
  txtMessages.dblClick.connect([this](int index) { txtMessages_DblClick(index); });
  TimerHold.timer.connect([this] { TimerHold_Timer(); });
}

FrmGE::~FrmGE() {
  if (boundMessagePane().txtMessages == &txtMessages) unbindMessagePane();
}

void FrmGE::Form_Load() {
  try {
    placeMessagePane();
    bindToMessageService();
  } catch (...) {
    MsgCriticalCaught("Form_Load[frmGE]", "[1]", "END");
  }
}

void FrmGE::placeMessagePane() {
  // The strip and the frames over it.
  const platform::TabStrip& firstStrip = tabControl[0];
  platform::TabStrip& strip = tabControl.load(1);
  strip.move(firstStrip.left() + firstStrip.width() + 60, firstStrip.top());
  strip.setVisible(true);
  strip.zOrder(0);
  placeOnStrip(frmMsgProp, strip);
  placeOnStrip(frmMessages, strip);
  frmMsgProp.zOrder(0);
  frmMessages.zOrder(1);
  txtMessages[0].move(60, 140, frmMsgProp.width() - 90, frmMsgProp.height() - 160);
  for (platform::TextBox* log : {&txtLogSimul, &txtLogEdit, &txtLogMisc}) {
    log->move(30, 120, frmMsgProp.width() - 60, frmMsgProp.height() - 140);
  }
  for (platform::TextBox* box : {&txtMessages[0], &txtLogSimul, &txtLogEdit, &txtLogMisc}) {
    box->setText("");
    box->zOrder(1);
  }
  frmMsgBox.move(frmMsgProp.left(), frmMsgProp.top() + 50, frmMsgProp.width(),
                 frmMsgProp.height() - 50);
  frmMsgBox.setVisible(false);
  frmMsgBox.zOrder(1);

  // The message lines.
  const platform::TextBox& pane = txtMessages[0];
  globMessagesLines = static_cast<std::int16_t>(intFloor(pane.height() / kMessageLineHeight));
  globLogSimul.clear();
  globLogEdit.clear();
  for (int row = 1; row <= globMessagesLines; ++row) {
    platform::TextBox& line = txtMessages.load(row);
    line.move(pane.left() + 10, pane.top() + 25 + (row - 1) * kMessageLineHeight, pane.width() - 20,
              kMessageLineHeight);
    line.setBorderStyle(0);
    line.setLocked(true);
    line.setVisible(true);
    line.zOrder(0);
  }

  // The tabs; the message pane is shown first.
  strip.clearTabs();
  for (const TabDef& tab : kPaneTabs) strip.addTab(tab.key, tab.caption);
  tabControl_Click(1);

  // The alert box's pictures and text.
  for (int kind = 0; kind <= 3; ++kind) {
    imgMsgBox[kind].move(240, 480);
    imgMsgBox[kind].setVisible(true);
  }
  const platform::Twips pictureWidth = imgMsgBox[0].width();
  lblMsgBox[0].move(pictureWidth + 480, 320, frmMsgBox.width() - pictureWidth - 600,
                    frmMsgBox.height() - 430);
  lblMsgBox[0].setVisible(true);
}

void FrmGE::bindToMessageService() {
  MessagePaneControls pane;
  pane.txtMessages = &txtMessages;
  pane.messagesLines = &globMessagesLines;
  pane.txtLogSimul = &txtLogSimul;
  pane.txtLogEdit = &txtLogEdit;
  pane.txtLogMisc = &txtLogMisc;
  pane.tabStrip = &tabControl[1];
  pane.frmMsgBox = &frmMsgBox;
  pane.lblMsgBox = &lblMsgBox;
  pane.imgMsgBox = &imgMsgBox;
  pane.TimerHold = &TimerHold;
  pane.timerHoldCode = &globTimerHoldCode;
  bindMessagePane(pane);
}

void FrmGE::Form_Unload(int&) {
  if (boundMessagePane().txtMessages == &txtMessages) unbindMessagePane();
}

void FrmGE::tabControl_Click(int index) {
  try {
    if (index != 1) return;  // the other strips' panes join with their subsystems
    platform::TabStrip& strip = tabControl[1];
    const int tab = strip.selectedIndex();
    for (platform::Frame* frame : {&frmMsgProp, &frmMessages}) {
      frame->setVisible(false);
      frame->setEnabled(false);
    }
    if (tab >= 1 && tab <= 4) {
      frmMessages.setVisible(true);
      frmMessages.setEnabled(true);
      frmMessages.zOrder(0);
      std::vector<platform::TextBox*> boxes;
      for (int row = 0; row <= globMessagesLines; ++row) boxes.push_back(&txtMessages[row]);
      for (platform::TextBox* log : {&txtLogSimul, &txtLogEdit, &txtLogMisc}) boxes.push_back(log);
      for (platform::TextBox* box : boxes) {
        box->setVisible(false);
        box->setEnabled(false);
      }
      std::vector<platform::TextBox*> shown;
      if (tab == 1) shown.assign(boxes.begin(), boxes.begin() + globMessagesLines + 1);
      if (tab == 2) shown = {&txtLogSimul};
      if (tab == 3) shown = {&txtLogEdit};
      if (tab == 4) shown = {&txtLogMisc};
      for (platform::TextBox* box : shown) {
        box->setVisible(true);
        box->setEnabled(true);
        box->setLocked(true);
        box->zOrder(0);
      }
      const TabDef& def = kPaneTabs[tab - 1];
      strip.setTabCaption(strip.tabIndex(def.key), def.caption);
    } else if (tab == kPropertiesTab) {
      frmMsgProp.setVisible(true);
      frmMsgProp.setEnabled(true);
      frmMsgProp.zOrder(0);
    }
  } catch (...) {
    MsgCriticalCaught("tabControl_Click[frmGE]", "[1]", "END");
  }
}

void FrmGE::txtMessages_DblClick(int) {
  frmMsgBox.setVisible(true);
  frmMsgBox.zOrder(0);
}

void FrmGE::TimerHold_Timer() {
  std::string step = "[6]";
  try {
    frmMsgBox.setVisible(false);
    step = "[7]";
    if (globTimerHoldCode == kHoldCodeFileOp) setEnabled(true);
    if (globTimerHoldCode != kHoldCodeBreakPoint) TimerHold.setTimerEnabled(false);
  } catch (...) {
    MsgCriticalCaught("timerHold_Timer[frmGE]", step, "END");
  }
}

}  // namespace kel
