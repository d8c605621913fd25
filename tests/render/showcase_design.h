// A small design drawn the way a user would draw it, for the drawing tests, the screenshots and
// the benchmark: a 3-bit synchronous counter of T flip-flops with its carry gate, a D flip-flop
// delaying the top bit into an inverter, the counter's 3-bit word on a bus line with a state
// label, junction dots where lines branch, and free labels. Objects are placed through the
// object insertion; lines run orthogonally from connector point to connector point.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "commands/command_links.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "platform/rounding.h"
#include "tests/simulation/circuit_builder.h"

namespace kel::showcase {

struct Point {
  std::int32_t x, y;
};

// Moves object o's picture to (left, top) on the shown screen.
inline void moveTo(std::int32_t o, std::int32_t left, std::int32_t top) {
  for (std::int32_t p = 1; p <= Ti_ScrObj_cur; ++p) {
    if (Ti_ScrObj[p].VEntry == -1 && Ti_ScrObj[p].ID_T_Obj == o) {
      const std::int16_t type = T_Object[o].ID_T_TObj;
      Ti_ScrObj[p].Left = left;
      Ti_ScrObj[p].Top = top;
      Ti_ScrObj[p].Height = VelicineSlika[type][1];
      Ti_ScrObj[p].Width = VelicineSlika[type][2];
    }
  }
}

// The canvas point of connector k of object o.
inline Point pin(std::int32_t o, std::int16_t k) {
  for (std::int32_t p = 1; p <= Ti_ScrObj_cur; ++p) {
    const ScrObjRecord& s = Ti_ScrObj[p];
    if (s.VEntry != -1 || s.ID_T_Obj != o) continue;
    const ConnexionRecord& c =
        T_Connexion[T_TypeObj[T_Object[o].ID_T_TObj].ID_T_Connexion_od + k - 1];
    return {s.Left + roundHalfEven(c.X * 0.01 * s.Width),
            s.Top + roundHalfEven(c.Y * 0.01 * s.Height)};
  }
  return {0, 0};
}

inline std::string number(std::int32_t v) { return v == 0 ? "" : std::to_string(v); }

// A path through the given corner points.
inline std::string pathThrough(const std::vector<Point>& points) {
  std::string path = std::to_string(points[0].x) + "," + std::to_string(points[0].y) + ",";
  for (std::size_t i = 1; i < points.size(); ++i) {
    path +=
        number(points[i].x - points[i - 1].x) + "," + number(points[i].y - points[i - 1].y) + ",";
  }
  return path;
}

// A line of signal s through `points`, its name shown on segment `named` (0: none).
inline std::int32_t drawLine(std::int32_t s, const std::vector<Point>& points,
                             const std::string& from, const std::string& to, std::size_t named = 1,
                             std::int32_t fromObject = 0, std::int32_t fromPin = 0,
                             std::int32_t toObject = 0, std::int32_t toPin = 0) {
  std::string labels;
  for (std::size_t k = 1; k < points.size(); ++k) labels += k == named ? ",,1," : ",,6,";
  T_Line_Insert(from, to, fromObject, toObject, fromPin, toPin, s, 0, 0, 0, pathThrough(points),
                labels, 1, 0);
  return T_Line_LastIDX;
}

// From an output pin to an input pin: across, down or up at `midX`, across again.
inline std::int32_t wire(std::int32_t s, std::int32_t from, std::int16_t out, std::int32_t to,
                         std::int16_t in, std::int32_t midX, std::size_t named = 1) {
  const Point a = pin(from, out), b = pin(to, in);
  std::vector<Point> points{a};
  if (a.y != b.y) {
    points.push_back({midX, a.y});
    points.push_back({midX, b.y});
  }
  points.push_back(b);
  return drawLine(s, points, "O", "O", named, from, out, to, in);
}

// A branch of signal s from a point on one of its lines to an input pin.
inline std::int32_t branch(std::int32_t s, Point start, std::int32_t to, std::int16_t in,
                           std::size_t named = 0) {
  const Point b = pin(to, in);
  std::vector<Point> points{start};
  if (start.y != b.y) points.push_back({start.x, b.y});
  points.push_back(b);
  return drawLine(s, points, "L", "O", named, 0, 0, to, in);
}

struct Design {
  std::vector<std::int32_t> q;  // the counter bits, q[0] the lowest
  std::int32_t count = 0;       // the 3-bit word
  std::int32_t delayed = 0, inverted = 0;
  std::int32_t halfAdder = 0;  // the sub-module object
};

// Builds the design on the shown screen of a started project (circuit::startProject()); the
// next file dialog must answer tests/data/showcase_half_adder.tln.
inline Design build() {
  using circuit::connect;
  using circuit::drive;
  using circuit::place;
  Design d;
  std::vector<std::int32_t> ff;
  const std::int32_t flipFlopLeft[] = {1200, 3700, 6700};
  for (int i = 0; i < 3; ++i) {
    ff.push_back(place("TFF"));
    moveTo(ff[i], flipFlopLeft[i], 1700);
    d.q.push_back(drive(ff[i], 2, 0, "Q" + std::to_string(i)));
  }
  const std::int32_t carry = place("AND2/1");
  moveTo(carry, 5000, 3000);
  const std::int32_t c1 = drive(carry, 3, 0, "C1");
  connect(ff[1], 1, d.q[0]);
  connect(carry, 1, d.q[0]);
  connect(carry, 2, d.q[1]);
  connect(ff[2], 1, c1);
  const std::int32_t dff = place("DFF");
  moveTo(dff, 8400, 3500);
  connect(dff, 1, d.q[2]);
  d.delayed = drive(dff, 2, 0, "Q2d");
  const std::int32_t inv = place("NOT");
  connect(inv, 1, d.delayed);
  d.inverted = drive(inv, 2, 0, "Led");
  moveTo(inv, 9800, 0);
  moveTo(inv, 9800, pin(dff, 2).y - (pin(inv, 1).y));
  d.count = circuit::partCloneOf({d.q[2], d.q[1], d.q[0]}, "Count");

  // Q0 to flip-flop 1 and, by a branch, to the carry gate.
  const Point q0 = pin(ff[0], 2);
  wire(d.q[0], ff[0], 2, ff[1], 1, q0.x + 400);
  branch(d.q[0], {q0.x + 700, q0.y}, carry, 1);
  // Q1 to the carry gate, the carry to flip-flop 2.
  wire(d.q[1], ff[1], 2, carry, 2, pin(ff[1], 2).x + 250);
  const Point c = pin(carry, 3), t2 = pin(ff[2], 1);
  drawLine(c1, {c, {c.x + 400, c.y}, {c.x + 400, t2.y}, t2}, "O", "O", 1, carry, 3, ff[2], 1);
  // Q2 into the D flip-flop, then the inverter.
  wire(d.q[2], ff[2], 2, dff, 1, pin(ff[2], 2).x + 500);
  wire(d.delayed, dff, 2, inv, 1, 0);
  const Point led = pin(inv, 2);
  drawLine(d.inverted, {led, {led.x + 700, led.y}}, "O", "V", 1, inv, 2);
  // The counter's word on a bus line with its state label.
  const std::int32_t bus = drawLine(d.count, {{1200, 5000}, {5200, 5000}}, "V", "V", 1);
  T_LineSS_Insert(bus, 1, 0, 3600, 4750, 1);
  // The half adder of tests/data, added as a sub-module with ports through Add Module, whose
  // file dialog the caller answers.
  Taster_mnuFile_Project_AddModule("WithPorts", 0);
  for (std::int32_t p = 1; p <= Ti_ScrObj_cur; ++p) {
    ScrObjRecord& placement = Ti_ScrObj[p];
    if (placement.VEntry != -1 || placement.ID_T_Scr != 1) continue;
    if (T_Object[placement.ID_T_Obj].ID_T_TObj != kTypeSubModule) continue;
    d.halfAdder = placement.ID_T_Obj;
    placement.Left = 6400;
    placement.Top = 4300;
    placement.ImageIDX = 7;
  }
  T_LabelGP_Insert(1, 12, 1, 1200, 800, 1, "3-bit synchronous counter");
  T_LabelGP_Insert(1, 8.25, 100, 1200, 5300, 2, "Count = Q2 Q1 Q0");
  return d;
}

// A half adder whose main module has the ports A and B (in) and S and C (out): added as a
// module with ports, it stands on a screen as a sub-module symbol with four port labels.
inline void buildHalfAdder() {
  using circuit::connect;
  using circuit::drive;
  using circuit::place;
  auto port = [](std::int32_t s, std::uint8_t tip, const std::string& name) {
    T_Signal[s].PortTip = tip;
    T_Signal[s].PortNaziv = name;
  };
  const std::int32_t a = circuit::freeSignal("0", 1, false, "A");
  const std::int32_t b = circuit::freeSignal("0", 1, false, "B");
  port(a, 1, "A");
  port(b, 1, "B");
  const std::int32_t sum = place("ExOR2/1");
  moveTo(sum, 3000, 1500);
  const std::int32_t carry = place("AND2/1");
  moveTo(carry, 3000, 3000);
  for (const std::int32_t gate : {sum, carry}) {
    connect(gate, 1, a);
    connect(gate, 2, b);
  }
  const std::int32_t s = drive(sum, 3, 0, "S");
  const std::int32_t c = drive(carry, 3, 0, "C");
  port(s, 2, "S");
  port(c, 2, "C");
  const Point sa = pin(sum, 1), sb = pin(sum, 2);
  drawLine(a, {{1200, sa.y}, sa}, "V", "O", 1, 0, 0, sum, 1);
  drawLine(b, {{1200, sb.y + 600}, {2300, sb.y + 600}, {2300, sb.y}, sb}, "V", "O", 1, 0, 0, sum,
           2);
  branch(a, {1800, sa.y}, carry, 1);
  branch(b, {2300, sb.y + 600}, carry, 2);
  drawLine(s, {pin(sum, 3), {pin(sum, 3).x + 900, pin(sum, 3).y}}, "O", "V", 1, sum, 3);
  drawLine(c, {pin(carry, 3), {pin(carry, 3).x + 900, pin(carry, 3).y}}, "O", "V", 1, carry, 3);
  T_Module[1].Naziv = "Half Adder";
  T_Module[1].SymbolTitle = "Half Adder";
  T_Module[1].lblObjectInd = 2;  // the title in the middle of its symbol
}

}  // namespace kel::showcase
