// The developer diagnostics page (editor/diagnostics_dump.h). A dump is a list of sections; a
// section is a header line "<caption> = <count>" and one row per record 1..count (freed records
// too), each row the record index followed by label-and-value items. The section tables below
// give the captions and labels exactly as they are written.
#include "editor/diagnostics_dump.h"

#include <charconv>
#include <concepts>
#include <string_view>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/file_names.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/frm_ge.h"
#include "files/project_state.h"
#include "signals/move_signal_press.h"
#include "simulation/bus_links.h"
#include "simulation/bus_resolution.h"
#include "simulation/evaluation_order.h"

namespace kel {
namespace {

// Writes the program's tables as plain text and shows the text in four windows over the canvas.
// Each table has a constant list of items, a label with a function that writes one field, and
// section turns such a list into a header and one row per record. The DumpText functions choose
// the sections, and the Command handlers show their text through showDump, with click counters
// that alternate between two windows. Two other commands bypass the windows: one captions the
// segments on the canvas, the other shows bus rows in message boxes.
constexpr std::string_view kCrLf = "\r\n";
constexpr char kTab = '\t';
constexpr std::string_view kClosing = "----- Kraj... ----- ";

// ---------------------------------------------------------------------------------------------
// Writing values in their plain text form.

void put(std::string& out, std::string_view text) { out += text; }
// Text goes out as stored, without quoting, so a field that holds a line break spreads its row
// over several lines.
void put(std::string& out, const std::string& text) { out += text; }
// Needed beside the two overloads above: a plain character pointer converts equally well to a
// string view and to a string, and the call would be ambiguous.
void put(std::string& out, const char* text) { out += text; }
// Being no template, this overload wins over the integral one for a char, so kTab is written as a
// tab and not as the number 9.
void put(std::string& out, char c) { out += c; }
// Takes integers of every width. The cast to long long gives them one conversion and makes the
// one-byte number types print as numbers too.
template <std::integral T>
void put(std::string& out, T value) {
  // The longest long long takes 20 characters with its sign, so the conversion cannot run out of
  // room and its error code is not tested.
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value));
  out.append(digits, result.ptr);
}
void put(std::string& out, double value) { out += systemNumberToText(value); }
// A truth field: in use (-1) or not.
struct Truth {
  // A type of its own lets overload resolution tell a flag from a number: Truth{-1} prints "True",
  // the bare field would print "-1". Any nonzero value counts as in use.
  std::int16_t value;
};
void put(std::string& out, Truth truth) { out += truth.value != 0 ? "True" : "False"; }

// The comma fold writes the parts from left to right with nothing between them, then ends the
// line: the parts "cur = " and 5 give "cur = 5". Spaces and tabs must be passed as parts.
template <class... Parts>
void line(std::string& out, const Parts&... parts) {
  (put(out, parts), ...);
  out += kCrLf;
}

// One item of a row: its label and the writer of its field.
template <class Rec>
struct Item {
  // Carries its own spacing and dashes, because section puts nothing between two items.
  const char* label;
  // A plain function pointer, which a lambda without captures converts to; this is what lets the
  // item tables be constexpr.
  void (*field)(std::string&, const Rec&);
};
// The expression has to call the record r, the name of the lambda's parameter. It may read global
// tables, but no local variable, since nothing is captured.
#define KEL_FIELD(Rec, expr) [](std::string& o, const Rec& r) { put(o, expr); }
// A comma in the expression must stand inside parentheses, as in the recordOr calls; braces alone
// would not keep the preprocessor from splitting it into another argument.
#define KEL_ITEM(Rec, label, expr) \
  Item<Rec> { label, KEL_FIELD(Rec, expr) }

// A section: the optional empty line, the header and one row per record 1..count, read through
// `row(index)`.
template <class Rec, std::size_t N, class RowOf>
void section(std::string& out, bool emptyLineFirst, std::string_view caption, std::int64_t count,
             const Item<Rec> (&items)[N], RowOf&& row) {
  // The first section of a text passes false here, so that the text does not open with an empty
  // line.
  if (emptyLineFirst) out += kCrLf;
  line(out, caption, count);
  // Indexes start at 1, and a count of 0 leaves the header alone. Freed records are not skipped;
  // where a table has a VE item, that item tells them apart.
  for (std::int64_t index = 1; index <= count; ++index) {
    // The reference is used only until this row is finished, so a row function may hand out the
    // same object each time, as the signal graph lists do.
    const Rec& record = row(index);
    put(out, index);
    for (const Item<Rec>& item : items) {
      out += item.label;
      item.field(out, record);
    }
    out += kCrLf;
  }
}

// The returned function keeps a reference to the table, not a copy, so the table has to outlive
// it. The const reference it returns avoids copying a record for each row.
template <class Table>
auto rowsOf(const Table& table) {
  return [&table](std::int64_t index) -> const auto& { return table[index]; };
}

// A record that a row names, or a blank one where the index lies outside its table (a row that a
// consistent design does not have).
template <class Table>
const typename Table::Record& recordOr(const Table& table, std::int64_t index) {
  // One blank record per table type, made on first use and kept, so the returned reference stays
  // valid after the call.
  static const typename Table::Record blank{};
  return Table::inRange(index) ? table[index] : blank;
}

// separator(3) gives "= = =", and n signs make a line of 2n - 1 characters: 81 for the 41 signs
// used below, 41 for the 21.
std::string separator(int signs) {
  std::string text;
  for (int sign = 0; sign < signs; ++sign) text += sign == 0 ? "=" : " =";
  return text;
}

// ---------------------------------------------------------------------------------------------
// "TEST Line": the segment, line, state-label, moving, selection and bus-tree tables.

using LS = LineScrRecord;
// The four bare columns after Line are sc1, sc2, scl1 and scl2; only their order tells them apart,
// so reordering the items changes what a reader takes them for.
constexpr Item<LS> kLineScrItems[] = {KEL_ITEM(LS, "  --Line   ", r.Line),
                                      KEL_ITEM(LS, "  --  ", r.sc1),
                                      KEL_ITEM(LS, "  --  ", r.sc2),
                                      KEL_ITEM(LS, "  --  ", r.scl1),
                                      KEL_ITEM(LS, "  --  ", r.scl2),
                                      KEL_ITEM(LS, "  --x1   ", r.X1),
                                      KEL_ITEM(LS, "  --y1   ", r.Y1),
                                      KEL_ITEM(LS, "  --x2   ", r.X2),
                                      KEL_ITEM(LS, "  --y2   ", r.Y2),
                                      KEL_ITEM(LS, "  --LineConn   ", r.IdxLineConn),
                                      KEL_ITEM(LS, "  --LSNameX   ", r.LSNameX),
                                      KEL_ITEM(LS, "  --LSNameY   ", r.LSNameY),
                                      KEL_ITEM(LS, "  --LSNameTip   ", r.LSNameTip),
                                      KEL_ITEM(LS, "  --VE   ", Truth{r.VEntry})};

using LR = LineRecord;
// ConnBUS is joined to the signal by two underscores: signal 12 with ConnBUS 3 reads "12__3". The
// bare columns that follow start with the kind, object and position pairs of the two line ends,
// each pair in the order od, do.
constexpr Item<LR> kLineItems[] = {KEL_ITEM(LR, "  --Putanja   ", r.Putanja),
                                   KEL_ITEM(LR, "  --Sig   ", r.ID_T_Sig),
                                   KEL_ITEM(LR, "__", r.ConnBUS),
                                   KEL_ITEM(LR, "  --  ", r.Tip_od),
                                   KEL_ITEM(LR, "  --  ", r.Tip_do),
                                   KEL_ITEM(LR, "  --  ", r.OLV_od),
                                   KEL_ITEM(LR, "  --  ", r.OLV_do),
                                   KEL_ITEM(LR, "  --  ", r.OLVpoz_od),
                                   KEL_ITEM(LR, "  --  ", r.OLVpoz_do),
                                   KEL_ITEM(LR, "  --  ", r.ID_T_Scr),
                                   KEL_ITEM(LR, "  --  ", r.LabSigNameTip),
                                   KEL_ITEM(LR, "  --  ", r.LabSigNameX),
                                   KEL_ITEM(LR, "  --  ", r.LabSigNameY),
                                   KEL_ITEM(LR, "  --  ", r.LabSigNamePoz),
                                   KEL_ITEM(LR, "  --VE  ", Truth{r.VEntry})};

using LSS = LineSSRecord;
constexpr Item<LSS> kLineSSItems[] = {KEL_ITEM(LSS, "  --Line  ", r.ID_T_Line),
                                      KEL_ITEM(LSS, "  --IDXLabSigState  ", r.IDX_LabSigState),
                                      KEL_ITEM(LSS, "  --Tip  ", r.LabSigTip),
                                      KEL_ITEM(LSS, "  --X  ", r.LabSigStateX),
                                      KEL_ITEM(LSS, "  --Y  ", r.LabSigStateY),
                                      KEL_ITEM(LSS, "  --RbrLine  ", r.RbrLine),
                                      KEL_ITEM(LSS, "  --VE  ", Truth{r.VEntry})};

using MV = MoveSigLLRow;
// No in-use flag is printed for these rows; the counter in the header is what bounds them.
constexpr Item<MV> kMoveSigItems[] = {KEL_ITEM(MV, "  --IDXLabelSS  ", r.IDXLabelSS),
                                      KEL_ITEM(MV, "  --IDXLineConn  ", r.IDXLineConn),
                                      KEL_ITEM(MV, "  --IDXTp_LineScr  ", r.IDXTp_LineScr)};

using SL = SelLineScrRecord;
constexpr Item<SL> kSelLineItems[] = {KEL_ITEM(SL, "  --Putanja  ", r.Putanja),
                                      KEL_ITEM(SL, "  --X1  ", r.X1),
                                      KEL_ITEM(SL, "  --Y1  ", r.Y1),
                                      KEL_ITEM(SL, "  --X2  ", r.X2),
                                      KEL_ITEM(SL, "  --Y2  ", r.Y2),
                                      KEL_ITEM(SL, "  --LSS_Idx  ", r.LSS_Idx),
                                      KEL_ITEM(SL, "  --LSNameX  ", r.LSNameX),
                                      KEL_ITEM(SL, "  --LSNameY  ", r.LSNameY),
                                      KEL_ITEM(SL, "  --LSNameTip  ", r.LSNameTip),
                                      KEL_ITEM(SL, "  --Xsmer  ", r.Xsmer),
                                      KEL_ITEM(SL, "  --Ysmer  ", r.Ysmer),
                                      KEL_ITEM(SL, "  --Line  ", r.Line),
                                      KEL_ITEM(SL, "  --sc1  ", r.sc1),
                                      KEL_ITEM(SL, "  --sc2  ", r.sc2),
                                      KEL_ITEM(SL, "  --scl1  ", r.scl1),
                                      KEL_ITEM(SL, "  --scl2  ", r.scl2),
                                      KEL_ITEM(SL, "  --IdxLineConn  ", r.IdxLineConn)};

using SO = SelObjRecord;
constexpr Item<SO> kSelObjItems[] = {KEL_ITEM(SO, "  --ImgIDX  ", r.ImgIDX),
                                     KEL_ITEM(SO, "  --VE  ", Truth{r.VEntry})};

using BB = B2BRow;
constexpr Item<BB> kB2BItems[] = {KEL_ITEM(BB, "  --Nivo  ", r.Nivo),
                                  KEL_ITEM(BB, "  --SigIDX  ", r.SigIDX),
                                  KEL_ITEM(BB, "  --BrSSig  ", r.BrSSig)};

// ---------------------------------------------------------------------------------------------
// "FunDets": the library's functions, their compiled rows and the connectors.

using FN = FunctionRecord;
// No column is labelled here: function type, object type, first and last FunDetails row, in-use
// flag. The next table is bare as well, so both are read by position.
constexpr Item<FN> kFunctionItems[] = {
    KEL_ITEM(FN, "  --  ", r.ID_T_TypeFun), KEL_ITEM(FN, "  --  ", r.ID_T_TypeObj),
    KEL_ITEM(FN, "  --  ", r.ID_T_FunDetails_od), KEL_ITEM(FN, "  --  ", r.ID_T_FunDetails_do),
    KEL_ITEM(FN, "  --  ", Truth{r.VEntry})};

using FD = FunDetailsRecord;
constexpr Item<FD> kFunDetailsItems[] = {
    KEL_ITEM(FD, "  --  ", r.ID_T_Function), KEL_ITEM(FD, "  --  ", r.Oper),
    KEL_ITEM(FD, "  --  ", r.Operand1),      KEL_ITEM(FD, "  --  ", r.Operand2),
    KEL_ITEM(FD, "  --  ", r.Rezultat),      KEL_ITEM(FD, "  --  ", Truth{r.VEntry})};

using CX = ConnexionRecord;
constexpr Item<CX> kConnexionItems[] = {
    KEL_ITEM(CX, "  --TObj   ", r.TObj),     KEL_ITEM(CX, "  --Rbr   ", r.Rbr),
    KEL_ITEM(CX, "  --SirSig   ", r.SirSig), KEL_ITEM(CX, "  --X   ", r.X),
    KEL_ITEM(CX, "  --Y   ", r.Y),           KEL_ITEM(CX, "  --Tip   ", r.Tip),
    KEL_ITEM(CX, "  --Naziv   ", r.Naziv),   KEL_ITEM(CX, "  --VE   ", Truth{r.VEntry})};

// ---------------------------------------------------------------------------------------------
// "TEST Obj": the design tables, the simulation lists and the shown screen's tables.

using OB = ObjectRecord;
// The two TiObjSig items give only where the input and output links start. The last output link
// follows from the type's nOut: start 20 with two outputs ends at 21.
constexpr Item<OB> kObjectItems[] = {KEL_ITEM(OB, "  --Mod   ", r.ID_T_Module),
                                     KEL_ITEM(OB, "  --TObj   ", r.ID_T_TObj),
                                     KEL_ITEM(OB, "  --Stanje   ", r.Stanje_Out),
                                     KEL_ITEM(OB, "  --Stanje_ps   ", r.Stanje_Out_ps),
                                     KEL_ITEM(OB, "  --StanjeIN   ", r.Stanje_In),
                                     KEL_ITEM(OB, "  --Grp   ", r.Grupa),
                                     KEL_ITEM(OB, "  --Nivo   ", r.Nivo),
                                     KEL_ITEM(OB, "  --TiObjSigULod   ", r.ID_Ti_ObjSig_UL_od),
                                     KEL_ITEM(OB, "  --TiObjSigIZLod   ", r.ID_Ti_ObjSig_IZL_od),
                                     KEL_ITEM(OB, "  --Naziv   ", r.Naziv),
                                     KEL_ITEM(OB, "  --Aux1   ", r.Aux1),
                                     KEL_ITEM(OB, "  --NotSign   ", r.ObjNotSign),
                                     KEL_ITEM(OB, "  --Desc   ", r.Desc),
                                     KEL_ITEM(OB, "  --VE   ", Truth{r.VEntry})};

using SCO = ScrObjRecord;
constexpr Item<SCO> kScrObjItems[] = {KEL_ITEM(SCO, "  --ImageIDX  ", r.ImageIDX),
                                      KEL_ITEM(SCO, "  --Object  ", r.ID_T_Obj),
                                      KEL_ITEM(SCO, "  --Screen  ", r.ID_T_Scr),
                                      KEL_ITEM(SCO, "  --L  ", r.Left),
                                      KEL_ITEM(SCO, "  --T  ", r.Top),
                                      KEL_ITEM(SCO, "  --W  ", r.Width),
                                      KEL_ITEM(SCO, "  --H  ", r.Height),
                                      KEL_ITEM(SCO, "  --VEntry  ", Truth{r.VEntry})};

using IM = ImageRecord;
// The shortest rows of the dump, without spaces: picture 3 in use for placement 12 reads
// "3--12--True".
constexpr Item<IM> kImageItems[] = {KEL_ITEM(IM, "--", r.ScrObj),
                                    KEL_ITEM(IM, "--", Truth{r.VEntry})};

using SG = SignalRecord;
constexpr Item<SG> kSignalItems[] = {KEL_ITEM(SG, "  --Grp   ", r.Grupa),
                                     KEL_ITEM(SG, "  --Nivo   ", r.Nivo),
                                     KEL_ITEM(SG, "  --Obj   ", r.ID_T_Obj_od),
                                     KEL_ITEM(SG, "  --Conn   ", r.ID_T_Conn_od),
                                     KEL_ITEM(SG, "  --TipSig   ", r.TipSignala),
                                     KEL_ITEM(SG, "  --Bitova   ", r.Bitova),
                                     KEL_ITEM(SG, "  --PortT   ", r.PortTip),
                                     KEL_ITEM(SG, "  --PortN   ", r.PortNaziv),
                                     KEL_ITEM(SG, "  --Stanje   ", r.Stanje),
                                     KEL_ITEM(SG, "  --ClnID   ", r.locCloneSig),
                                     KEL_ITEM(SG, "  --ClnLOd   ", r.ClnLOd),
                                     KEL_ITEM(SG, "  --ClnLDo   ", r.ClnLDo),
                                     KEL_ITEM(SG, "  --PartClnIDs   ", r.PartCloneIDs_T_Sig),
                                     KEL_ITEM(SG, "  --PartClnLines   ", r.PartCloneLines),
                                     KEL_ITEM(SG, "  --Aux1   ", r.Aux1),
                                     KEL_ITEM(SG, "  --Aux5   ", r.Aux5),
                                     KEL_ITEM(SG, "  --ImpCln   ", r.ImplicitClone),
                                     KEL_ITEM(SG, "  --NPMSpot  ", r.NPMConnSpotID),
                                     KEL_ITEM(SG, "  --LnkLine  ", r.LinkLineIDX),
                                     KEL_ITEM(SG, "  --OrigSpotID  ", r.OrigSpotID),
                                     KEL_ITEM(SG, "  --SNaz   ", r.SNaziv),
                                     KEL_ITEM(SG, "  --OrigSNaz   ", r.OrigSNaziv),
                                     KEL_ITEM(SG, "  --VE   ", Truth{r.VEntry})};

using OS = ObjSigRecord;
constexpr Item<OS> kObjSigItems[] = {
    KEL_ITEM(OS, "  --Obj   ", r.ID_T_Obj), KEL_ITEM(OS, "  --Conn   ", r.ID_T_Conn),
    KEL_ITEM(OS, "  --Sig   ", r.ID_T_Signal), KEL_ITEM(OS, "  --VE   ", Truth{r.VEntry})};

using NS = NspEntry;
constexpr Item<NS> kNspItems[] = {
    KEL_ITEM(NS, "  --Nivo   ", r.Nivo), KEL_ITEM(NS, "  --Pod   ", r.Pod),
    KEL_ITEM(NS, "  --PdoIC   ", r.PdoIC), KEL_ITEM(NS, "  --Pdo   ", r.Pdo),
    KEL_ITEM(NS, "  --BUSClonePClone   ", r.BUSClonePClone)};

using NT = NtvEntry;
constexpr Item<NT> kNtvItems[] = {KEL_ITEM(NT, "  --Nivo   ", r.Nivo),
                                  KEL_ITEM(NT, "  --Od   ", r.Od), KEL_ITEM(NT, "  --Do   ", r.Do),
                                  KEL_ITEM(NT, "  --RupaOd   ", r.RupaOd),
                                  KEL_ITEM(NT, "  --RupaDo   ", r.RupaDo)};

using MD = ModuleRecord;
// Some labels differ from the field they print: NadModule shows ID_T_Module, LabObjInd shows
// lblObjectInd and STitle shows SymbolTitle.
constexpr Item<MD> kModuleItems[] = {KEL_ITEM(MD, "  --Clock   ", r.ID_T_Clock),
                                     KEL_ITEM(MD, "  --NadModule   ", r.ID_T_Module),
                                     KEL_ITEM(MD, "  --Naziv   ", r.Naziv),
                                     KEL_ITEM(MD, "  --TreeHW   ", r.TreeHW),
                                     KEL_ITEM(MD, "  --LabObjInd   ", r.lblObjectInd),
                                     KEL_ITEM(MD, "  --SWidth   ", r.ScaleWidth),
                                     KEL_ITEM(MD, "  --OMode   ", r.OpenMode),
                                     KEL_ITEM(MD, "  --STitle   ", r.SymbolTitle),
                                     KEL_ITEM(MD, "  --NonPortConn   ", r.NonPortConn),
                                     KEL_ITEM(MD, "  --Aux1   ", r.Aux1),
                                     KEL_ITEM(MD, "  --Aux2   ", r.Aux2),
                                     KEL_ITEM(MD, "  --Aux5   ", r.Aux5),
                                     KEL_ITEM(MD, "  --Aux6   ", r.Aux6),
                                     KEL_ITEM(MD, "  --Aux7   ", r.Aux7),
                                     KEL_ITEM(MD, "  --Aux9   ", r.Aux9),
                                     KEL_ITEM(MD, "  --VE   ", Truth{r.VEntry})};

using SC = ScreenRecord;
// Mod is the screen's module, while NadScr prints ID_T_Scr, a screen index held in the screen's
// own record.
constexpr Item<SC> kScreenItems[] = {
    KEL_ITEM(SC, "  --Mod   ", r.ID_T_Module),   KEL_ITEM(SC, "  --NadScr   ", r.ID_T_Scr),
    KEL_ITEM(SC, "  --Naz   ", r.Naziv),         KEL_ITEM(SC, "  --Nivo   ", r.Nivo),
    KEL_ITEM(SC, "  --ObjBr   ", r.Object_broj), KEL_ITEM(SC, "  --LineBr   ", r.Line_broj),
    KEL_ITEM(SC, "  --VE   ", Truth{r.VEntry})};

using SK = SysClockRecord;
constexpr Item<SK> kSysClockItems[] = {KEL_ITEM(SK, "  --SysClock   ", r.SysClock),
                                       KEL_ITEM(SK, "  --VE   ", Truth{r.VEntry})};

using CK = ClockRecord;
constexpr Item<CK> kClockItems[] = {
    KEL_ITEM(CK, "  --ID_T_SysClock   ", r.ID_T_SysClock), KEL_ITEM(CK, "  --Clock   ", r.Clock),
    KEL_ITEM(CK, "  --Ts_Rise_edge   ", r.Ts_Rise_edge), KEL_ITEM(CK, "  --Naziv   ", r.Naziv),
    KEL_ITEM(CK, "  --VE   ", Truth{r.VEntry})};

using SM = SpSMRecord;
// The starred items are not fields of this record. They are looked up in Ti_ScrObj through the
// placement index when the row is written, so they show the placement as it is at that moment.
constexpr Item<SM> kSpSMItems[] = {
    KEL_ITEM(SM, "  --ScrObj   ", r.ID_Ti_ScrObj),
    KEL_ITEM(SM, "  --*Scr   ", recordOr(Ti_ScrObj, r.ID_Ti_ScrObj).ID_T_Scr),
    KEL_ITEM(SM, "  --*Obj   ", recordOr(Ti_ScrObj, r.ID_Ti_ScrObj).ID_T_Obj),
    KEL_ITEM(SM, "  --BrIn   ", r.BrInConn),
    KEL_ITEM(SM, "  --BrOut   ", r.BrOutConn),
    KEL_ITEM(SM, "  --TNaziv   ", r.NazivTip),
    KEL_ITEM(SM, "  --PNaziv   ", r.PortNaziv),
    KEL_ITEM(SM, "  --PSignal   ", r.PortSignal),
    KEL_ITEM(SM, "  --PZauzet   ", r.PortZauzet),
    KEL_ITEM(SM, "  --VE   ", Truth{r.VEntry})};

using PC = SpSMCRecord;
// The starred items again come from the placement, here named by ScrObj.
constexpr Item<PC> kSpSMCItems[] = {
    KEL_ITEM(PC, "  --ScrObj   ", r.ScrObj),
    KEL_ITEM(PC, "  --*Scr   ", recordOr(Ti_ScrObj, r.ScrObj).ID_T_Scr),
    KEL_ITEM(PC, "  --*Obj   ", recordOr(Ti_ScrObj, r.ScrObj).ID_T_Obj),
    KEL_ITEM(PC, "  --Sig   ", r.Sig),
    KEL_ITEM(PC, "  --SpSM   ", r.SpSM),
    KEL_ITEM(PC, "  --Tip   ", r.Tip),
    KEL_ITEM(PC, "  --Naziv   ", r.Naziv),
    KEL_ITEM(PC, "  --Top   ", r.Top),
    KEL_ITEM(PC, "  --Left   ", r.Left),
    KEL_ITEM(PC, "  --X   ", r.X),
    KEL_ITEM(PC, "  --Y   ", r.Y),
    KEL_ITEM(PC, "  --PZauzet   ", r.PZauzet),
    KEL_ITEM(PC, "  --VE   ", Truth{r.VEntry})};

using MM = SpMemoryRecord;
constexpr Item<MM> kSpMemoryItems[] = {KEL_ITEM(MM, "  --ADRline   ", r.ADRlines),
                                       KEL_ITEM(MM, "  --DATAline   ", r.DATAlines),
                                       KEL_ITEM(MM, "  --ID_T_Obj   ", r.slogID_T_Obj),
                                       KEL_ITEM(MM, "  --SimClkProp   ", r.SimulClockPropagation),
                                       KEL_ITEM(MM, "  --VE   ", Truth{r.VEntry})};

using ON = OncRecord;
constexpr Item<ON> kOncItems[] = {
    KEL_ITEM(ON, "  --Obj   ", r.Obj), KEL_ITEM(ON, "  --ONCIDX   ", r.ONCIDX),
    KEL_ITEM(ON, "  --Left   ", r.Left), KEL_ITEM(ON, "  --Top   ", r.Top),
    KEL_ITEM(ON, "  --VE   ", Truth{r.VEntry})};

using GP = LabelGPRecord;
constexpr Item<GP> kLabelGPItems[] = {
    KEL_ITEM(GP, "  --T_Scr   ", r.ID_T_Scr),     KEL_ITEM(GP, "  --FontSize   ", r.LabFontSize),
    KEL_ITEM(GP, "  --FontIUB   ", r.LabFontIUB), KEL_ITEM(GP, "  --Left   ", r.LabGPLeft),
    KEL_ITEM(GP, "  --Top   ", r.LabGPTop),       KEL_ITEM(GP, "  --IdxLabGP   ", r.IDXlblGP),
    KEL_ITEM(GP, "  --Caption   ", r.Caption),    KEL_ITEM(GP, "  --VE   ", Truth{r.VEntry})};

using TG = TriggRecord;
constexpr Item<TG> kTriggItems[] = {
    KEL_ITEM(TG, "  --SigIDX   ", r.ID_T_Sig), KEL_ITEM(TG, "  --EventID   ", r.EventID),
    KEL_ITEM(TG, "  --PrevState   ", r.PrevState), KEL_ITEM(TG, "  --EventValue   ", r.EventValue),
    KEL_ITEM(TG, "  --VE   ", Truth{r.VEntry})};

using TC = TriggClkRecord;
constexpr Item<TC> kTriggClkItems[] = {KEL_ITEM(TC, "  --ClkIDX   ", r.ID_T_Clock),
                                       KEL_ITEM(TC, "  --VE   ", Truth{r.VEntry})};

// A list entry of the signal graph, as a one-item row.
struct Entry {
  // The graph lists hold bare numbers, while section works on records with named fields; this
  // wrapper joins the two.
  std::int32_t value;
};
constexpr Item<Entry> kGraphSignalItems[] = {KEL_ITEM(Entry, "  --SigIDX   ", r.value)};
constexpr Item<Entry> kGraphClockItems[] = {KEL_ITEM(Entry, "  --ClkIDX   ", r.value)};

// The check boxes of "TEST Obj", by element. "ScrObj" and "ObjSig" are two pixels wider than
// their first design, so that their captions show whole also in the stand-in font.
enum Choice : int {
  // The values index kChoiceBoxes, the chkPrint elements and DumpChoices alike, so a new choice
  // needs its box row at the same position.
  kChooseObject = 0,
  kChooseScrObj,
  kChooseImage,
  kChooseSignal,
  kChooseObjSig,
  kChooseLevels,
  kChooseModule,
  kChooseScreen,
  kChooseClocks,
  kChooseSpSM,
  kChooseSpMemory,
  kChooseRest,
  kChooseSubModules,
  kChooseBuses
};

struct ChoiceBox {
  const char* caption;
  platform::Twips left, top, width, height;
};
// Rows stand in the order of Choice, not in that of their places on the window: row 5, captioned
// "Ts", belongs to kChooseLevels and lies to the left of row 0.
constexpr ChoiceBox kChoiceBoxes[kDumpChoices] = {
    {"Obj", 3600, 240, 615, 375},      {"ScrObj", 4200, 240, 645, 375},
    {"TpImg", 4800, 240, 855, 375},    {"Sig", 5640, 240, 615, 375},
    {"ObjSig", 6240, 240, 645, 375},   {"Ts", 2760, 600, 615, 255},
    {"Mod", 3360, 600, 615, 255},      {"Scr", 4200, 600, 615, 255},
    {"Clk", 4800, 600, 615, 255},      {"SpSM", 5640, 600, 735, 255},
    {"SpMem", 3600, 840, 975, 255},    {"Rest...", 4800, 840, 855, 255},
    {"Obj.Mod", 5640, 840, 1095, 255}, {"Sig.Tip>0", 5640, 1080, 975, 255}};

// The sub-module listing: replaces the text built so far.
void subModuleListing(std::string& out) {
  out.clear();
  line(out, shownFileName(globProjectFileName));
  out += kCrLf;
  line(out, "T_Object_cur = ", T_Object.cur, kTab, kTab, "/ObjIDX  Grupa(Module)  TObj.VEntry/");
  out += kCrLf;
  const auto& objects = std::as_const(T_Object);
  for (std::int32_t l = 1; l <= T_Object.cur; ++l) {
    const ObjectRecord& object = objects[l];
    // Type 1 is the sub-module. Freed objects of this type are listed too: object 4 with module 2
    // gives 4, 2 and "1.True" or "1.False".
    if (object.ID_T_TObj != 1) continue;
    line(out, "  ", l, kTab, object.Grupa, kTab, object.ID_T_TObj, ".", Truth{object.VEntry});
  }
  out += kCrLf;
  line(out, "T_Line_cur = ", T_Line.cur, kTab, kTab,
       "/LineIDX  Tip_od  Tip_DO  OLV_od..Mod_od  OLV_DO..Mod_do  OLVpoz_od  OLVpoz_DO  VEntry  "
       "Sig_connBUS/");
  out += kCrLf;
  // The module a line end leads into when it ends on a sub-module symbol, else 0.
  auto subModuleAt = [&objects](const std::string& kind, std::int32_t object) -> std::int32_t {
    // The number of a line end is taken as an object index only for kind "O" and only within the
    // table; every other end gives 0.
    if (kind != "O" || !T_Object.inRange(object)) return 0;
    const ObjectRecord& record = objects[object];
    return record.ID_T_TObj == 1 ? record.Grupa : 0;
  };
  const auto& lines = std::as_const(T_Line);
  for (std::int32_t k = 1; k <= T_Line.cur; ++k) {
    const LineRecord& l = lines[k];
    // The range test stands before the table access, so an end that names no existing object
    // counts as not being on a sub-module.
    const bool fromSub =
        l.Tip_od == "O" && T_Object.inRange(l.OLV_od) && objects[l.OLV_od].ID_T_TObj == 1;
    const bool toSub =
        l.Tip_do == "O" && T_Object.inRange(l.OLV_do) && objects[l.OLV_do].ID_T_TObj == 1;
    // One end on a sub-module is enough to list the line; the other may end anywhere.
    if (!fromSub && !toSub) continue;
    // The star marks a sub-module end whose position is 0. It follows the number directly, so such
    // an end reads "0*"; a 0 at an end that is no sub-module stays unmarked.
    const char* fromMark = fromSub && l.OLVpoz_od == 0 ? "*" : "";
    const char* toMark = toSub && l.OLVpoz_do == 0 ? "*" : "";
    // Each end is written as its number and the module behind it. A line from object 4, a
    // sub-module with module 2, to gate object 9 shows "4..2" and "9..0".
    line(out, "  ", k, kTab, l.Tip_od, "  ", l.Tip_do, kTab, l.OLV_od, "..",
         subModuleAt(l.Tip_od, l.OLV_od), kTab, l.OLV_do, "..", subModuleAt(l.Tip_do, l.OLV_do),
         kTab, l.OLVpoz_od, fromMark, kTab, l.OLVpoz_do, toMark, "     ", Truth{l.VEntry}, "  ",
         l.ID_T_Sig, "..", l.ConnBUS);
  }
  out += kCrLf;
  line(out, "T_Module_cur = ", T_Module.cur, kTab, kTab, "/ModIDX  VEntry NonPortConn/");
  out += kCrLf;
  const auto& modules = std::as_const(T_Module);
  for (std::int32_t a = 1; a <= T_Module.cur; ++a) {
    line(out, "  ", a, kTab, Truth{modules[a].VEntry}, kTab, modules[a].NonPortConn);
  }
  out += kCrLf;
  line(out, kClosing, shownFileName(globProjectFileName));
}

// The bus listing: appended to the text built so far.
void busListing(std::string& out) {
  line(out, shownFileName(globProjectFileName));
  out += kCrLf;
  line(out, "T_Signal_cur = ", T_Signal.cur, kTab,
       "/SigIDX  ImplCln..ClnIDX  TipSig  LinkLineIDX  VEntry..SNaziv/");
  out += kCrLf;
  const auto& signals = std::as_const(T_Signal);
  for (std::int32_t v = 1; v <= T_Signal.cur; ++v) {
    const SignalRecord& s = signals[v];
    // Type -1 is kept along with the types above 0; type 0 and those below -1 are left out.
    if (s.TipSignala != -1 && s.TipSignala <= 0) continue;
    line(out, "  ", v, kTab, s.ImplicitClone, "..", s.locCloneSig, kTab, s.TipSignala, kTab,
         s.LinkLineIDX, kTab, Truth{s.VEntry}, "..", s.SNaziv);
  }
  out += kCrLf;
  line(out, kClosing, shownFileName(globProjectFileName));
}

// The window of a dump: its place over the canvas, the whole text, shown.
void showDump(FrmGE& ge, int element, std::string text) {
  struct Place {
    platform::Twips left, top;
  };
  // By element: 0 lower left, 1 lower right, 2 upper right, 3 upper left. The left windows end at
  // 100 + 5950 = 6050, which leaves 50 twips before the right ones.
  constexpr Place kPlaces[] = {{100, 3820}, {6100, 3820}, {6100, 100}, {100, 100}};
  platform::TextBox& window = ge.Text1[element];
  window.move(kPlaces[element].left, kPlaces[element].top, 5950, 3725);
  // Replaces whatever the window showed; dumps do not add up in it.
  window.setText(std::move(text));
  window.setVisible(true);
}

// One more click; the counter runs on past its highest value without a fault, still alternating.
void countClick(std::int16_t& counter) {
  // 32767 becomes 32768 as an unsigned value and -32768 after the cast back. An odd count is thus
  // followed by an even one, and the alternation goes on.
  counter = static_cast<std::int16_t>(static_cast<std::uint16_t>(counter) + 1u);
}
// Testing the lowest bit also works for the negative counts after the wrap, where a remainder by 2
// would be -1 and a comparison with 1 would fail.
bool isOdd(std::int16_t counter) { return (counter & 1) != 0; }

void unloadSegmentLabels(FrmGE& ge) {
  for (const int index : ge.Label4.indexes()) {
    // Element 0 and the elements of the design stay; only those loaded while running are removed.
    if (index > 0 && !ge.Label4.isDesignElement(index)) ge.Label4.unload(index);
  }
}

}  // namespace

std::string DumpText_TestLine() {
  std::string out;
  // Tp_LineScr takes two indexes, so rowsOf does not fit it. The count and the rows must both use
  // the current TpLSaIDX, or the header would count one set of segments and the rows show another.
  section(out, false, "Tp_LineScr_cur(TpLSaIDX) = ", Tp_LineScr_cur(TpLSaIDX), kLineScrItems,
          [](std::int64_t i) -> const LineScrRecord& {
            return std::as_const(Tp_LineScr)(TpLSaIDX, i);
          });
  section(out, true, "T_Line_cur = ", T_Line.cur, kLineItems, rowsOf(std::as_const(T_Line)));
  section(out, true, "T_LineSS_cur = ", T_LineSS.cur, kLineSSItems,
          rowsOf(std::as_const(T_LineSS)));
  section(out, true, "Tp_MoveSigLL_cur = ", Tp_MoveSigLL_cur, kMoveSigItems,
          rowsOf(std::as_const(Tp_MoveSigLL)));
  section(out, true, "Tp_SelLineScr_cur = ", Tp_SelLineScr_cur, kSelLineItems,
          rowsOf(std::as_const(Tp_SelLineScr)));
  section(out, true, "Tp_SelObj_cur = ", Tp_SelObj.cur, kSelObjItems,
          rowsOf(std::as_const(Tp_SelObj)));
  section(out, true, "Tp_B2B_cur = ", Tp_B2B_cur, kB2BItems, rowsOf(std::as_const(Tp_B2B)));
  return out;
}

std::string DumpText_FunDets() {
  std::string out;
  // Only the count of this table is written; it has no rows in the dump.
  line(out, "T_TypeFunction_cur = ", T_TypeFunction_cur);
  section(out, false, "T_Function_cur = ", T_Function.cur, kFunctionItems,
          rowsOf(std::as_const(T_Function)));
  section(out, true, "T_FunDetails_cur = ", T_FunDetails.cur, kFunDetailsItems,
          rowsOf(std::as_const(T_FunDetails)));
  section(out, true, "T_Connexion_cur = ", T_Connexion.cur, kConnexionItems,
          rowsOf(std::as_const(T_Connexion)));
  return out;
}

// Each section depends on its own flag, but both separator lines are written in any case: with no
// choice set, the text is just the two separators, each after an empty line.
std::string DumpText_TestObj(const DumpChoices& chosen) {
  std::string out;
  if (chosen[kChooseObject])
    section(out, false, "T_Object_cur = ", T_Object.cur, kObjectItems,
            rowsOf(std::as_const(T_Object)));
  if (chosen[kChooseScrObj]) {
    section(out, false, "Ti_ScrObj_cur = ", Ti_ScrObj.cur, kScrObjItems,
            rowsOf(std::as_const(Ti_ScrObj)));
  }
  if (chosen[kChooseImage])
    section(out, false, "Tp_Image_cur = ", Tp_Image.cur, kImageItems,
            rowsOf(std::as_const(Tp_Image)));
  if (chosen[kChooseSignal])
    section(out, true, "T_Signal_cur = ", T_Signal.cur, kSignalItems,
            rowsOf(std::as_const(T_Signal)));
  if (chosen[kChooseObjSig]) {
    section(out, true, "Ti_ObjSig_cur = ", Ti_ObjSig.cur, kObjSigItems,
            rowsOf(std::as_const(Ti_ObjSig)));
  }
  // One box stands for both level tables.
  if (chosen[kChooseLevels]) {
    section(out, true, "Ts_NSP_cur = ", Ts_NSP_cur, kNspItems, rowsOf(std::as_const(Ts_NSP)));
    section(out, true, "Ts_NTV_cur = ", Ts_NTV_cur, kNtvItems, rowsOf(std::as_const(Ts_NTV)));
  }
  out += kCrLf;
  line(out, separator(41));
  if (chosen[kChooseModule]) {
    out += kCrLf;
    // The index of the shown module goes ahead of its table, since no row marks which module is on
    // the canvas; the screen table below is introduced the same way.
    line(out, "T_Module_ID_show = ", Module_ID_show);
    section(out, false, "T_Module_cur = ", T_Module.cur, kModuleItems,
            rowsOf(std::as_const(T_Module)));
  }
  if (chosen[kChooseScreen]) {
    out += kCrLf;
    line(out, "T_Screen_ID_show = ", Screen_ID_show);
    section(out, false, "T_Screen_cur = ", T_Screen.cur, kScreenItems,
            rowsOf(std::as_const(T_Screen)));
  }
  if (chosen[kChooseClocks]) {
    section(out, true, "T_SysClock = ", T_SysClock.cur, kSysClockItems,
            rowsOf(std::as_const(T_SysClock)));
    section(out, true, "T_Clock = ", T_Clock.cur, kClockItems, rowsOf(std::as_const(T_Clock)));
  }
  out += kCrLf;
  line(out, separator(21));
  if (chosen[kChooseSpSM]) {
    section(out, true, "T_SpSM_cur = ", T_SpSM.cur, kSpSMItems, rowsOf(std::as_const(T_SpSM)));
    section(out, true, "Tp_SpSMC_cur = ", Tp_SpSMC.cur, kSpSMCItems,
            rowsOf(std::as_const(Tp_SpSMC)));
  }
  if (chosen[kChooseSpMemory]) {
    section(out, true, "T_SpMemory_cur = ", T_SpMemory.cur, kSpMemoryItems,
            rowsOf(std::as_const(T_SpMemory)));
  }
  if (chosen[kChooseRest]) {
    section(out, true, "Tp_ONC_cur = ", Tp_ONC.cur, kOncItems, rowsOf(std::as_const(Tp_ONC)));
    section(out, true, "T_LabelGP_cur = ", T_LabelGP.cur, kLabelGPItems,
            rowsOf(std::as_const(T_LabelGP)));
    section(out, true, "T_Trigg_cur = ", T_Trigg.cur, kTriggItems, rowsOf(std::as_const(T_Trigg)));
    section(out, true, "T_TriggClk_cur = ", T_TriggClk.cur, kTriggClkItems,
            rowsOf(std::as_const(T_TriggClk)));
    // One object serves both lists. The row function overwrites it before each row, which works
    // because section finishes a row before it asks for the next.
    Entry entry{};
    section(out, true, "T_SigGraph_Sig_cur = ", T_SigGraph_Sig_cur, kGraphSignalItems,
            [&entry](std::int64_t i) -> const Entry& {
              entry.value = std::as_const(T_SigGraph_SigIDX)[i];
              return entry;
            });
    section(out, true, "T_SigGraph_Clk_cur = ", T_SigGraph_Clock_cur, kGraphClockItems,
            [&entry](std::int64_t i) -> const Entry& {
              entry.value = std::as_const(T_SigGraph_ClockIDX)[i];
              return entry;
            });
  }
  // This listing clears the text first, so with its box ticked the sections chosen above do not
  // appear. It must therefore stay ahead of the bus listing, which would be lost as well if it
  // came earlier.
  if (chosen[kChooseSubModules]) subModuleListing(out);
  if (chosen[kChooseBuses]) busListing(out);
  return out;
}

void designDumpChoices(FrmGE& ge) {
  for (int box = 0; box < kDumpChoices; ++box) {
    const ChoiceBox& design = kChoiceBoxes[box];
    platform::CheckBox& check = ge.chkPrint[box];
    check.setCaption(design.caption);
    check.move(design.left, design.top, design.width, design.height);
    // Only the bus listing starts ticked, so with the boxes untouched the dump holds the
    // separators and the buses.
    check.setValue(box == kChooseBuses ? 1 : 0);
  }
}

void Command4_Click(FrmGE& ge) {
  guarded("Command4_Click[frmGE]", [&] {
    // Counted before the window is chosen: from 0, the first click gives 1 and element 0 at the
    // lower left, the second gives 2 and element 1 beside it. Two successive dumps thus stand next
    // to each other.
    countClick(globTestLineClicks);
    showDump(ge, isOdd(globTestLineClicks) ? 0 : 1, DumpText_TestLine());
  });
}

void Command6_Click(FrmGE& ge) {
  guarded("Command6_Click[frmGE]", [&] {
    DumpChoices chosen{};
    // The boxes are read at the moment of the click, and only the value 1 counts as ticked.
    for (int box = 0; box < kDumpChoices; ++box) chosen[box] = ge.chkPrint[box].value() == 1;
    countClick(globTestObjClicks);
    // Uses the upper pair of windows: the first click fills element 3 on the left, the second
    // element 2 on the right.
    showDump(ge, isOdd(globTestObjClicks) ? 3 : 2, DumpText_TestObj(chosen));
  });
}

void Command9_Click(FrmGE& ge) {
  guarded("Command9_Click[frmGE]", [&] {
    // Here the counter is read before it advances, so the first click goes to element 1 and the
    // second to element 0. These are also the windows of the line dump, and each command
    // overwrites the other's text there.
    showDump(ge, isOdd(globFunDetsClicks) ? 0 : 1, DumpText_FunDets());
    countClick(globFunDetsClicks);
  });
}

void Command7_Click(FrmGE& ge) {
  guarded("Command7_Click[frmGE]", [&] {
    // Labels of an earlier click go first, so that none stays at a segment since moved or freed
    // and the load below finds its index free.
    unloadSegmentLabels(ge);
    const auto& segments = std::as_const(Tp_LineScr);
    for (std::int32_t row = 1; row <= Tp_LineScr_cur(TpLSaIDX); ++row) {
      const LineScrRecord& segment = segments(TpLSaIDX, row);
      if (segment.VEntry != -1) continue;
      // The label gets the index of its segment's row; rows of freed segments have no label.
      platform::Label& label = ge.Label4.load(row);
      // Midpoint of the segment. The cast makes the sum and the division floating point, so ends
      // at 10 and 15 give 12.5 and not 12.
      label.move((static_cast<double>(segment.X1) + segment.X2) / 2,
                 (static_cast<double>(segment.Y1) + segment.Y2) / 2);
      std::string caption;
      put(caption, segment.IdxLineConn);
      caption += '.';
      put(caption, segment.Line);
      caption += '.';
      // The signal is not held in the segment but in its line; recordOr covers a segment whose
      // line index lies outside T_Line.
      put(caption, recordOr(std::as_const(T_Line), segment.Line).ID_T_Sig);
      label.setCaption(caption);
      label.setVisible(true);
      label.zOrder(0);
      label.setFontBold(true);
    }
  });
}

// Takes away the captions that Command7_Click put on the segments.
void Command10_Click(FrmGE& ge) { unloadSegmentLabels(ge); }

void Command8_Click() {
  guarded("Command8_Click[frmGE]", [&] {
    // Has to run first, because the loop below takes both its rows and their number from
    // Tp_OutBus4Bus.
    Taster_OutBus4Bus_PunjenjeStrukture_IzracunavanjeStanja();
    for (std::int32_t r = 1; r <= Tp_OutBus4Bus_cur; ++r) {
      const OutBus4BusRow& row = std::as_const(Tp_OutBus4Bus)[r];
      // Looked up so that the level and state held in the signal table can be read beside the
      // values of the bus row in the same message.
      const SignalRecord& signal = recordOr(std::as_const(T_Signal), row.Idx);
      std::string text;
      put(text, "Idx=");
      put(text, row.Idx);
      put(text, "   Stanje=");
      put(text, row.Stanje);
      put(text, "   MatBUS=");
      put(text, row.MatBUS);
      put(text, "   MastBUS=");
      put(text, row.MastBUS);
      put(text, "   MaxNivo=");
      put(text, row.MaxNivo);
      put(text, "   BUSbezTriState=");
      put(text, row.BUSbezTriState);
      put(text, "   SignalNIVO=");
      put(text, signal.Nivo);
      put(text, "   SignalSTANJE=");
      put(text, signal.Stanje);
      put(text, "   Tip=");
      put(text, row.Tip);
      // One message for each bus row, shown in turn; with no rows, the click shows nothing.
      GMsgBoxText(text, "", 64, "Edit", -1, "");
    }
  });
}

void ControlCmdBott_Click() {
  // The button has no action.
}

// Closes a dump window and empties it. The click counters are left alone, so the next dump goes to
// the window that was due anyway.
void Text1_DblClick(FrmGE& ge, int index) {
  platform::TextBox& window = ge.Text1[index];
  window.setVisible(false);
  window.setText("");
}

// After this, the first line dump goes to window 0, the first object dump to window 3 and the
// first function dump to window 1.
void resetDiagnosticsValues() {
  globTestLineClicks = 0;
  globTestObjClicks = 0;
  globFunDetsClicks = 0;
}

}  // namespace kel
