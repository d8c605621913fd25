// Line colours: "1" red, "0" blue, "Z" grey, "X" green (also for lines without a signal); a bus
// whose value is all zeros or all ones takes the "0" or "1" colour, any other bus value the mixed
// colour; a one-bit signal with a value outside 0, 1, X, Z is black. A bus's tap line shows the
// member it carries. The state labels are rebuilt from the value each time, so their "/bits"
// ending follows the option.
#include "render/line_colours.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/bits.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/textlines.h"
#include "editor/frm_ge.h"
#include "render/array_elements.h"
#include "render/render_values.h"

namespace kel {
namespace {

struct ValueColours {
  platform::Rgb one, zero, z, x, mixed;
};

ValueColours settingColours() {
  return {colourOfText(globColorValue1), colourOfText(globColorValue0),
          colourOfText(globColorValueZ), colourOfText(globColorValueX),
          colourOfText(globColorValueMixed)};
}

// The signal a line shows: the bus member a tap line carries, else the line's own signal.
std::int32_t shownSignal(const LineRecord& line) {
  return line.ConnBUS != 0 ? line.ConnBUS : line.ID_T_Sig;
}

// Whether `text` equals `upperText` (upper case) when `text` is read in upper case.
bool equalsInUpperCase(const std::string& text, const std::string& upperText) {
  if (text.size() != upperText.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != upperText[i]) return false;
  }
  return true;
}

// The value text of a bus of `bits` bits with every bit 1, one text per width.
const std::string& allOnesText(std::int16_t bits) {
  static std::vector<std::string> texts;
  const auto width = static_cast<std::size_t>(bits);
  if (texts.size() <= width) texts.resize(width + 1);
  std::string& text = texts[width];
  if (text.empty()) text = Fn_Bin2Hex(std::string(width, '1'));
  return text;
}

platform::Rgb colourOfSignal(std::int32_t signal, const ValueColours& colours) {
  if (signal <= 0 || !T_Signal.isLive(signal)) return colours.x;
  const SignalRecord& s = std::as_const(T_Signal)[signal];
  const std::string& value = s.Stanje;
  if (value.size() == 1) {
    const char c = value[0];
    if (c == 'Z' || c == 'z') return colours.z;
    if (c == 'X' || c == 'x') return colours.x;
  }
  if (s.Bitova <= 1) {
    if (value == "0") return colours.zero;
    if (value == "1") return colours.one;
    return platform::kBlack;
  }
  if (!value.empty() && value.find_first_not_of('0') == std::string::npos) return colours.zero;
  if (equalsInUpperCase(value, allOnesText(s.Bitova))) return colours.one;
  return colours.mixed;
}

// The caption of a state label in its form, written into `caption`: "0x" + value, or "0b" + the
// value's rightmost bits.
void stateCaption(const SignalRecord& s, std::uint8_t form, std::string& caption) {
  const std::string& value = s.Stanje;
  if (form != 1) {
    caption.assign(globStateHexPrefix).append(value);
    return;
  }
  const char last = value.empty() ? ' ' : upper(value.substr(value.size() - 1))[0];
  if (last == 'X' || last == 'Z') {
    caption.assign(globStateBinPrefix).push_back(last);
    return;
  }
  const std::string bits = Fn_Hex2Bin(value);
  const std::size_t width = s.Bitova > 0 ? static_cast<std::size_t>(s.Bitova) : 1;
  caption.assign(globStateBinPrefix)
      .append(bits.size() > width ? std::string_view(bits).substr(bits.size() - width) : bits);
}

// What the recolour last set on the elements of one control array, by element index. It is
// trusted while the array has loaded and unloaded nothing (its stamp) and none of its elements
// has changed a property (its change count) since the recolour ended: an element whose new
// colour or caption is the one kept then needs no visit, and a run's recolour after every pass
// touches only the controls whose signal changed. Anything else (a load, a highlight set on a
// line) makes the next recolour read every control again.
template <class V>
class LastSet {
 public:
  // Starts a recolour of `array`, whose element table holds `size` places. True when what was
  // kept from the last recolour still holds (nothing was forgotten).
  bool begin(const platform::ControlArrayBase& array, std::size_t size) {
    const bool kept = !open_ && array_ == &array && stamp_ == array.stamp() &&
                      changes_ == array.changes() && known_.size() == size;
    if (!kept) {
      array_ = &array;
      stamp_ = array.stamp();
      known_.assign(size, 0);
      values_.assign(size, V{});
    }
    open_ = true;  // a recolour cut short by a fault is not trusted
    return kept;
  }
  // Whether element `index` is known to hold `value` already; if not, it is taken to hold it from
  // now on (the caller sets it).
  bool holds(std::int32_t index, const V& value) {
    const auto i = static_cast<std::size_t>(index);
    if (known_[i] != 0 && values_[i] == value) return true;
    known_[i] = 1;
    values_[i] = value;
    return false;
  }
  // The recolour's own changes are over: what it set is what the elements hold.
  void end(const platform::ControlArrayBase& array) {
    changes_ = array.changes();
    open_ = false;
  }

 private:
  const platform::ControlArrayBase* array_ = nullptr;
  std::uint64_t stamp_ = 0, changes_ = 0;
  bool open_ = false;
  std::vector<std::uint8_t> known_;
  std::vector<V> values_;
};

// What a recolour's result is made of besides the signals' values and the tables' fields: the
// tables' counts, the shown screen and the settings. A change of any of them within a span of
// values only (an alert that changes an option, say) still makes the next recolour a full one.
struct ColouringKey {
  std::int32_t lines = 0, freeLines = 0, segments = 0, freeSegments = 0, labels = 0, freeLabels = 0,
               signals = 0, freeSignals = 0;
  std::int16_t screen = 0;
  platform::Rgb one, zero, z, x, mixed;
  bool withBits = false;
  std::string hexPrefix, binPrefix;
  friend bool operator==(const ColouringKey&, const ColouringKey&) = default;
};

ColouringKey colouringKey(const ValueColours& colours, bool withBits) {
  ColouringKey k;
  k.lines = T_Line.cur;
  k.freeLines = T_Line.FreeCnt;
  k.segments = Tp_LineScr.cur;
  k.freeSegments = Tp_LineScr.FreeCnt;
  k.labels = T_LineSS.cur;
  k.freeLabels = T_LineSS.FreeCnt;
  k.signals = T_Signal.cur;
  k.freeSignals = T_Signal.FreeCnt;
  k.screen = Screen_ID_show;
  k.one = colours.one;
  k.zero = colours.zero;
  k.z = colours.z;
  k.x = colours.x;
  k.mixed = colours.mixed;
  k.withBits = withBits;
  k.hexPrefix = globStateHexPrefix;
  k.binPrefix = globStateBinPrefix;
  return k;
}

// The span of values only that is open (0 for none), and the number of the last one opened.
std::uint64_t openSpan = 0, lastSpan = 0;

// What the last full recolour found on the shown screen, grouped by the signal shown: for each
// signal the value and width it was coloured with, and the controls whose colour or caption it
// decides (a control shared by several segments or labels goes with the last of them, whose
// colour the full recolour leaves on it).
struct ColouringPlan {
  struct Shown {
    std::int32_t signal = 0;
    std::int16_t bits = 0;
    std::string value;
    std::uint32_t linesFrom = 0, dotsFrom = 0, labelsFrom = 0;  // into the tables below
  };
  struct StateLabel {
    std::int16_t control;
    std::uint8_t form;
  };
  bool valid = false;
  std::uint64_t span = 0;  // the span of values only it was made in
  ColouringKey key;
  std::vector<Shown> shown;  // by signal number, each once; ends with a closing entry
  std::vector<std::int16_t> lines, dots;
  std::vector<StateLabel> labels;
};

ColouringPlan& colouringPlan() {
  static ColouringPlan plan;
  return plan;
}

// The caption of a state label showing `signal` (0 or below: none) in `form`.
void labelCaption(std::int32_t signal, std::uint8_t form, bool withBits, std::string& caption) {
  if (signal > 0) {
    const SignalRecord& s = std::as_const(T_Signal)[signal];
    stateCaption(s, form, caption);
    // The state with its width, as fn_LSS_Caption writes it for "Create".
    if (withBits) caption.append("/").append(std::to_string(s.Bitova));
  } else {
    caption.assign(globStateHexPrefix);
  }
}

// A recolour of a screen whose plan holds: only the signals whose value or width has changed
// since the last recolour are coloured again, with their controls.
void recolourChanged(ColouringPlan& plan, const ValueColours& colours, bool withBits,
                     const std::vector<platform::Line*>& lines,
                     const std::vector<platform::Shape*>& dots,
                     const std::vector<platform::Label*>& stateLabels,
                     LastSet<platform::Rgb>& lineColours, LastSet<platform::Rgb>& dotColours,
                     LastSet<std::string>& stateCaptions) {
  std::string caption;
  constexpr std::size_t kAhead = 8;
  const std::size_t count = plan.shown.size() - 1;
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kAhead < count)
      if (const SignalRecord* ahead = T_Signal.run(plan.shown[i + kAhead].signal, 1))
        __builtin_prefetch(&ahead->Stanje);
    ColouringPlan::Shown& entry = plan.shown[i];
    if (entry.signal <= 0) continue;  // a line without a signal keeps its colour
    const SignalRecord& s = std::as_const(T_Signal)[entry.signal];
    if (s.Bitova == entry.bits && s.Stanje == entry.value) continue;
    entry.bits = s.Bitova;
    entry.value = s.Stanje;
    const ColouringPlan::Shown& next = plan.shown[i + 1];
    const platform::Rgb colour = colourOfSignal(entry.signal, colours);
    for (std::uint32_t k = entry.linesFrom; k < next.linesFrom; ++k) {
      const std::int16_t control = plan.lines[k];
      if (platform::Line* line = elementAt(lines, control))
        if (!lineColours.holds(control, colour) && line->borderColor() != colour)
          line->setBorderColor(colour);
    }
    for (std::uint32_t k = entry.dotsFrom; k < next.dotsFrom; ++k) {
      const std::int16_t control = plan.dots[k];
      if (platform::Shape* shape = elementAt(dots, control))
        if (!dotColours.holds(control, colour) && shape->fillColor() != colour)
          shape->setFillColor(colour);
    }
    for (std::uint32_t k = entry.labelsFrom; k < next.labelsFrom; ++k) {
      const ColouringPlan::StateLabel& label = plan.labels[k];
      platform::Label* shown = elementAt(stateLabels, label.control);
      if (shown == nullptr) continue;
      labelCaption(entry.signal, label.form, withBits, caption);
      if (!stateCaptions.holds(label.control, caption) && shown->caption() != caption)
        shown->setCaption(caption);
    }
  }
}

// Groups what a full recolour visited by signal into `plan`: `segments` holds each shown
// segment's signal, line control and dots, `labels` each shown label's signal, control and form,
// in the order of their tables.
struct VisitedSegment {
  std::int32_t signal;
  std::int16_t control, sc1, sc2;
};
struct VisitedLabel {
  std::int32_t signal;
  std::int16_t control;
  std::uint8_t form;
};
void groupBySignal(ColouringPlan& plan, const std::vector<VisitedSegment>& segments,
                   const std::vector<VisitedLabel>& labels) {
  // The signal a control goes with: 0 for none (its colour or caption never changes), and so for
  // a number outside the signal table, which is never read.
  const auto group = [](std::int32_t s) { return T_Signal.inRange(s) ? s : 0; };
  // The last visit of each control decides it.
  std::vector<std::int32_t> lineOwner, dotOwner;
  const auto own = [&](std::vector<std::int32_t>& owner, std::int16_t control, std::int32_t s) {
    if (control < 0) return;
    const auto at = static_cast<std::size_t>(control);
    if (at >= owner.size()) owner.resize(at + 1, -1);
    owner[at] = group(s);
  };
  for (const VisitedSegment& seg : segments) {
    own(lineOwner, seg.control, seg.signal);
    for (const std::int16_t dot : {seg.sc1, seg.sc2})
      if (dot > 0) own(dotOwner, dot, seg.signal);
  }
  std::vector<std::uint8_t> labelTaken;
  std::vector<VisitedLabel> lastLabels;  // the last visit of each label control
  for (auto it = labels.rbegin(); it != labels.rend(); ++it) {
    if (it->control < 0) continue;
    const auto at = static_cast<std::size_t>(it->control);
    if (at >= labelTaken.size()) labelTaken.resize(at + 1, 0);
    if (labelTaken[at] != 0) continue;
    labelTaken[at] = 1;
    lastLabels.push_back({group(it->signal), it->control, it->form});
  }
  // Signals in ascending order, each with its controls.
  std::vector<std::int32_t> slotOf;  // by signal: its entry in plan.shown, -1 for none
  std::vector<std::int32_t> order;
  const auto note = [&](std::int32_t s) {
    const auto at = static_cast<std::size_t>(s);
    if (at >= slotOf.size()) slotOf.resize(at + 1, -1);
    if (slotOf[at] == -1) {
      slotOf[at] = 0;
      order.push_back(s);
    }
  };
  for (const std::vector<std::int32_t>* owner : {&lineOwner, &dotOwner})
    for (const std::int32_t s : *owner)
      if (s >= 0) note(s);
  for (const VisitedLabel& label : lastLabels) note(label.signal);
  std::sort(order.begin(), order.end());
  for (std::size_t i = 0; i < order.size(); ++i)
    slotOf[static_cast<std::size_t>(order[i])] = static_cast<std::int32_t>(i);
  const auto slot = [&](std::int32_t s) {
    return static_cast<std::size_t>(slotOf[static_cast<std::size_t>(s)]);
  };
  std::vector<std::vector<std::int16_t>> lineGroups(order.size()), dotGroups(order.size());
  std::vector<std::vector<ColouringPlan::StateLabel>> labelGroups(order.size());
  for (std::size_t c = 0; c < lineOwner.size(); ++c)
    if (lineOwner[c] >= 0) lineGroups[slot(lineOwner[c])].push_back(static_cast<std::int16_t>(c));
  for (std::size_t c = 0; c < dotOwner.size(); ++c)
    if (dotOwner[c] >= 0) dotGroups[slot(dotOwner[c])].push_back(static_cast<std::int16_t>(c));
  for (const VisitedLabel& label : lastLabels)
    labelGroups[slot(label.signal)].push_back({label.control, label.form});
  plan.shown.clear();
  plan.lines.clear();
  plan.dots.clear();
  plan.labels.clear();
  for (std::size_t i = 0; i < order.size(); ++i) {
    ColouringPlan::Shown entry;
    entry.signal = order[i];
    if (entry.signal > 0) {
      const SignalRecord& s = std::as_const(T_Signal)[entry.signal];
      entry.bits = s.Bitova;
      entry.value = s.Stanje;
    }
    entry.linesFrom = static_cast<std::uint32_t>(plan.lines.size());
    entry.dotsFrom = static_cast<std::uint32_t>(plan.dots.size());
    entry.labelsFrom = static_cast<std::uint32_t>(plan.labels.size());
    plan.shown.push_back(std::move(entry));
    plan.lines.insert(plan.lines.end(), lineGroups[i].begin(), lineGroups[i].end());
    plan.dots.insert(plan.dots.end(), dotGroups[i].begin(), dotGroups[i].end());
    plan.labels.insert(plan.labels.end(), labelGroups[i].begin(), labelGroups[i].end());
  }
  ColouringPlan::Shown closing;
  closing.linesFrom = static_cast<std::uint32_t>(plan.lines.size());
  closing.dotsFrom = static_cast<std::uint32_t>(plan.dots.size());
  closing.labelsFrom = static_cast<std::uint32_t>(plan.labels.size());
  plan.shown.push_back(std::move(closing));
}

}  // namespace

ValuesOnlySpan::ValuesOnlySpan() : outer_(openSpan) { openSpan = ++lastSpan; }

ValuesOnlySpan::~ValuesOnlySpan() { openSpan = outer_; }

// Reads the records only (the engine keeps its run tables while nothing writes to them), and
// touches a control only where its colour or caption changes. Within a span of values only, a
// recolour after the first visits only the signals whose value or width changed since the one
// before.
void Farbanje_linija() {
  guarded("Farbanje_linija", [&] {
    FrmGE& ge = *frmGE;
    const ValueColours colours = settingColours();
    const bool withBits = mnu_Project_LSSwithNbits.checked();
    const std::vector<platform::Line*>& lines = elementsByIndexKept(ge.LineConn);
    const std::vector<platform::Shape*>& dots = elementsByIndexKept(ge.shpConn);
    const std::vector<platform::Label*>& stateLabels = elementsByIndexKept(ge.lblSigState);
    static LastSet<platform::Rgb> lineColours, dotColours;
    static LastSet<std::string> stateCaptions;
    ColouringPlan& plan = colouringPlan();
    bool kept = lineColours.begin(ge.LineConn, lines.size());
    kept = dotColours.begin(ge.shpConn, dots.size()) && kept;
    kept = stateCaptions.begin(ge.lblSigState, stateLabels.size()) && kept;
    ColouringKey key = colouringKey(colours, withBits);
    if (kept && plan.valid && openSpan != 0 && plan.span == openSpan && plan.key == key) {
      plan.valid = false;  // (until it ends)
      recolourChanged(plan, colours, withBits, lines, dots, stateLabels, lineColours, dotColours,
                      stateCaptions);
      lineColours.end(ge.LineConn);
      dotColours.end(ge.shpConn);
      stateCaptions.end(ge.lblSigState);
      plan.valid = true;
      return;
    }
    plan.valid = false;
    // Within a span of values only the walk is kept, grouped by signal, for the recolours after it.
    const bool planning = openSpan != 0;
    // First each segment's and dot's colour from the records, then the controls compared and
    // set in a loop of their own: that loop's reads of thousands of controls do not wait on one
    // another. A control already holding its colour (see LastSet) is not read at all.
    struct Coloured {
      platform::Control* control;
      platform::Rgb colour;
    };
    std::vector<Coloured> segments, junctions;
    segments.reserve(static_cast<std::size_t>(std::max(0, Tp_LineScr.cur)));
    // One colour per signal per recolour: many segments share a signal, not always in a row.
    static std::vector<std::uint32_t> colouredIn;  // by signal: the recolour that took its colour
    static std::vector<platform::Rgb> colourOf;    // by signal: that colour
    static std::uint32_t recolour = 0;
    if (++recolour == 0) {
      colouredIn.assign(colouredIn.size(), 0);
      recolour = 1;
    }
    // The shown segments first, in the order of the screen table; then their signals; then their
    // colours. The second and third steps read records scattered over memory, and each asks for
    // the record it will need a few segments on before it needs it, so that those reads overlap.
    struct ShownSegment {
      std::int32_t line;
      std::int32_t signal;
      std::int16_t control, sc1, sc2;
    };
    static std::vector<ShownSegment> shown;
    shown.clear();
    for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
      const LineScrRecord& seg = std::as_const(Tp_LineScr)[row];
      if (seg.VEntry == -1) shown.push_back({seg.Line, 0, seg.IdxLineConn, seg.sc1, seg.sc2});
    }
    constexpr std::size_t kAhead = 8;
    constexpr std::int32_t kLabelsAhead = 8;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (i + kAhead < shown.size()) {
        if (const LineRecord* ahead = T_Line.run(shown[i + kAhead].line, 1)) {
          __builtin_prefetch(&ahead->ConnBUS);
          __builtin_prefetch(&ahead->ID_T_Sig);
        }
      }
      // A tap line of a bus shows its member's value: a tri-state driver that is off is "Z".
      shown[i].signal = shownSignal(std::as_const(T_Line)[shown[i].line]);
    }
    std::vector<VisitedSegment> visitedSegments;
    if (planning) visitedSegments.reserve(shown.size());
    std::int32_t lastSignal = 0;
    platform::Rgb lastColour = colours.x;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (i + kAhead < shown.size() && shown[i + kAhead].signal > 0) {
        if (const SignalRecord* ahead = T_Signal.run(shown[i + kAhead].signal, 1)) {
          __builtin_prefetch(&ahead->VEntry);
          __builtin_prefetch(&ahead->Stanje);
        }
      }
      const ShownSegment& seg = shown[i];
      if (seg.signal != lastSignal || i == 0) {
        lastSignal = seg.signal;
        const auto at = static_cast<std::size_t>(std::max(0, seg.signal));
        if (at >= colouredIn.size()) {
          colouredIn.resize(at + 1, 0);
          colourOf.resize(at + 1);
        }
        if (colouredIn[at] != recolour) {
          colourOf[at] = colourOfSignal(seg.signal, colours);
          colouredIn[at] = recolour;
        }
        lastColour = colourOf[at];
      }
      VisitedSegment visit{seg.signal, -1, 0, 0};
      if (platform::Line* line = elementAt(lines, seg.control)) {
        visit.control = seg.control;
        if (!lineColours.holds(seg.control, lastColour)) segments.push_back({line, lastColour});
      }
      for (auto [dot, visited] : {std::pair{seg.sc1, &visit.sc1}, std::pair{seg.sc2, &visit.sc2}}) {
        if (dot <= 0) continue;
        if (platform::Shape* shape = elementAt(dots, dot)) {
          *visited = dot;
          if (!dotColours.holds(dot, lastColour)) junctions.push_back({shape, lastColour});
        }
      }
      if (planning) visitedSegments.push_back(visit);
    }
    for (const Coloured& s : segments) {
      auto& line = static_cast<platform::Line&>(*s.control);
      if (line.borderColor() != s.colour) line.setBorderColor(s.colour);
    }
    for (const Coloured& j : junctions) {
      auto& shape = static_cast<platform::Shape&>(*j.control);
      if (shape.fillColor() != j.colour) shape.setFillColor(j.colour);
    }
    lineColours.end(ge.LineConn);
    dotColours.end(ge.shpConn);
    // One text for all labels: a caption is handed over only where it changes.
    std::string caption;
    std::vector<VisitedLabel> visitedLabels;
    // As for the segments, the records a few labels on are asked for before they are needed: a
    // line's record some way ahead, and the signal record and label control of a nearer one
    // (whose line record has come by then).
    const auto askAhead = [&](std::int32_t row) {
      if (row + 2 * kLabelsAhead <= T_LineSS.cur) {
        const LineSSRecord* far = T_LineSS.run(row + 2 * kLabelsAhead, 1);
        if (far != nullptr && far->VEntry == -1)
          if (const LineRecord* line = T_Line.run(far->ID_T_Line, 1))
            __builtin_prefetch(&line->ID_T_Scr);
      }
      if (row + kLabelsAhead > T_LineSS.cur) return;
      const LineSSRecord* near = T_LineSS.run(row + kLabelsAhead, 1);
      if (near == nullptr || near->VEntry != -1) return;
      if (const LineRecord* line = T_Line.run(near->ID_T_Line, 1)) {
        const std::int32_t signal = shownSignal(*line);
        if (const SignalRecord* s = signal > 0 ? T_Signal.run(signal, 1) : nullptr)
          __builtin_prefetch(&s->Stanje);
      }
      if (platform::Label* shown = elementAt(stateLabels, near->IDX_LabSigState))
        __builtin_prefetch(&shown->caption());
    };
    for (std::int32_t row = 1; row <= T_LineSS.cur; ++row) {
      askAhead(row);
      const LineSSRecord& label = std::as_const(T_LineSS)[row];
      if (label.VEntry != -1) continue;
      const LineRecord& line = std::as_const(T_Line)[label.ID_T_Line];
      if (line.ID_T_Scr != Screen_ID_show) continue;
      platform::Label* shown = elementAt(stateLabels, label.IDX_LabSigState);
      if (shown == nullptr) continue;
      const std::int32_t signal = shownSignal(line);
      if (planning) visitedLabels.push_back({signal, label.IDX_LabSigState, label.LabSigTip});
      labelCaption(signal, label.LabSigTip, withBits, caption);
      if (!stateCaptions.holds(label.IDX_LabSigState, caption) && shown->caption() != caption)
        shown->setCaption(caption);
    }
    stateCaptions.end(ge.lblSigState);
    if (!planning) return;
    groupBySignal(plan, visitedSegments, visitedLabels);
    plan.key = std::move(key);
    plan.span = openSpan;
    plan.valid = true;
  });
}

std::string fn_LSS_Caption(const std::string& text, std::int32_t signal, const std::string& word) {
  return guarded("fn_LSS_Caption", [&]() -> std::string {
    if (upper(word) == "CREATE" && mnu_Project_LSSwithNbits.checked() && signal > 0) {
      return text + "/" + std::to_string(std::as_const(T_Signal)[signal].Bitova);
    }
    return text;
  });
}

}  // namespace kel
