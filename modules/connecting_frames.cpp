// The design of the connecting manager's frame frmNPortConn and of the Connecting SubModule frame
// frmConnSubModule: their controls' places, captions and list styles, and the connection of their
// handlers. Run once by the dialog window's constructor.
#include "dialog/frame_design.h"
#include "dialog/frm_dialog.h"
#include "modules/bus_connecting.h"

namespace kel {
namespace {

using platform::Twips;

// Row 0 of the connecting manager; row 1 lies kNPCRowStep lower.
constexpr Twips kNPCRowTop = 1440;
// Puts the lists of row 1 at 1440 + 1330 = 2770 twips.
constexpr Twips kNPCRowStep = 1330;
constexpr Twips kNPCComboHeight = 315;
// One column of lists, shared by both rows. The pointer to member names the control array without
// needing a window, so the table can be a constant and is applied to the window later through
// this.
struct ComboColumn {
  platform::ControlArray<platform::ComboBox> FrmDialog::*combo;
  Twips left;
  Twips width;
};
// Left edges and widths are the same as those of the captions above the lists; a column that is
// moved here must be moved in both caption tables too. The last one ends at 7800 + 2490 = 10290.
constexpr ComboColumn kNPCColumns[] = {
    {&FrmDialog::cmbNPCTypeSig, 240, 1455},
    {&FrmDialog::cmbNPCModules, 1800, 2880},
    {&FrmDialog::cmbNPCSubModules, 4800, 2880},
    {&FrmDialog::cmbNPCSignals, 7800, 2490},
};

// Row 0: lblNPCCaption; row 1: lblPom 84 and 86 to 89 (lblPom 85 holds row 1's module).
constexpr Placed kRow0Captions[] = {
    {0, "Module/SubModule:", 240, 960, 1500, 255}, {1, "Signal Type", 240, 1200, 1455, 255},
    {2, "Module", 1800, 1200, 2880, 255},          {3, "SubModule", 4800, 1200, 2880, 255},
    {4, "Signal", 7800, 1200, 2490, 255},
};
// Repeats row 0 lowered by kNPCRowStep, so "Module" lies at 1200 + 1330 = 2530, again 240 above
// its list.
constexpr Placed kRow1Captions[] = {
    {84, "Module/SubModule:", 240, 960 + kNPCRowStep, 1500, 255},
    {86, "Signal Type", 240, 1200 + kNPCRowStep, 1455, 255},
    {87, "Module", 1800, 1200 + kNPCRowStep, 2880, 255},
    {88, "SubModule", 4800, 1200 + kNPCRowStep, 2880, 255},
    {89, "Signal", 7800, 1200 + kNPCRowStep, 2490, 255},
};

constexpr char kBusQuestion[] = "Would you like to connect External BUS signal with:";
constexpr const char* kBusOptions[] = {
    "Internal BUS signal   (Internal BUS signal would be source signal for External BUS "
    "signal), or",
    "Internal NonBUS signal   (External BUS signal would be plain Input signal for Internal "
    "NonBUS signal)",
};

}  // namespace

// Lays out both frames first and connects the handlers afterwards, so nothing set during the
// layout can reach a click handler.
void FrmDialog::designConnectingFrames() {
  for (const ComboColumn& column : kNPCColumns) {
    platform::ControlArray<platform::ComboBox>& combo = this->*column.combo;
    for (const int row : {0, 1}) {
      combo[row].setSorted(true);
      combo[row].setStyle(2);
      combo[row].move(column.left, kNPCRowTop + row * kNPCRowStep, column.width, kNPCComboHeight);
      // Only row 0 is seen at first. The captions of row 1 and lblPom 85 are hidden below for the
      // same reason, so the whole row has to be shown together.
      combo[row].setVisible(row == 0);
    }
  }
  placeCaptioned(lblNPCCaption, kRow0Captions);
  placeCaptioned(lblPom, kRow1Captions);
  for (const Placed& caption : kRow1Captions) lblPom[caption.index].setVisible(false);
  // The labels under the lists start 390 below the top of their row, which leaves 390 - 315 = 75
  // twips under the list.
  placeControls({
      {lblPom[83], 1800, 960, 8490, 255},
      {lblPom[85], 1800, 960 + kNPCRowStep, 8490, 255},
      {lblPom[92], 7800, kNPCRowTop + 390, 2490, 255},
      {lblPom[94], 7800, kNPCRowTop + kNPCRowStep + 390, 2490, 255},
      {lblPom[95], 360, 480, 7800, 435},
      {lblPom[96], 1800, kNPCRowTop + 390, 5880, 255},
      {lblPom[97], 1800, kNPCRowTop + kNPCRowStep + 390, 5880, 255},
      {cmdNPCCancel, 8400, 360, 1890, 375},
      {frmConnSubModule, 120, 120, 8540, 1560},
      {lblConnSubModule, 240, 300, 8100, 255},
      {optConnSubModule[0], 240, 660, 8160, 315},
      {optConnSubModule[1], 240, 1080, 8160, 315},
  });
  lblPom[85].setVisible(false);
  for (const int notice : {95, 96, 97}) lblPom[notice].setVisible(false);
  cmdNPCCancel.setCaption("Cancel Connecting");

  cmbNPCModules.click.connect([this](int index) { cmbNPCModules_Click(index); });
  cmbNPCSubModules.click.connect([this](int index) { cmbNPCSubModules_Click(index); });
  cmbNPCSignals.click.connect([this](int index) { cmbNPCSignals_Click(index); });
  cmbNPCTypeSig.click.connect([this](int index) { cmbNPCTypeSig_Click(index); });
  cmdNPCCancel.click.connect([this] { cmdNPCCancel_Click(); });

  lblConnSubModule.setCaption(kBusQuestion);
  // The order of kBusOptions is fixed by optConnSubModule_Click: index 0 stands for the inner BUS,
  // 1 for the plain inner signal.
  for (const int option : {0, 1}) optConnSubModule[option].setCaption(kBusOptions[option]);
  optConnSubModule.click.connect(
      [](int index) { optConnSubModule_Click(static_cast<std::int16_t>(index)); });
}

}  // namespace kel
