// nets.h - the Emvar lessons on nets (topic 2) and on the central angle of a
// cone's net (topic 3).
//
// Like the framework, the routines work on the shared globals
// (framework/globals.h); the steps and figures take no parameters. The small
// point helpers of section 3 take the point numbers a figure's construction
// names, so that a construction reads like its table.
//
// Grid frames are set up with SetUpFigureFrame of framework/patterns.h.
//
// Index
//   1. Landings from the main menu      (nets_topic.cpp, cone_sector_angle.cpp)
//   2. Steps and figures                (prism_nets.cpp, cylinder_net.cpp,
//        shortest_string.cpp, pyramid_net.cpp, hexagonal_pyramid.cpp,
//        cone_net.cpp, cone_sector_angle.cpp, central_angle.cpp)
//   3. Point helpers and the scratch of these steps   (net_points.cpp)
#pragma once

#include <initializer_list>
#include <source_location>
#include <string_view>

#include "framework/globals.h"
#include "platform/platform.h"

namespace emvar {

// ---------------------------------------------------------------------------
// 1. Landings from the main menu
// ---------------------------------------------------------------------------
// The goal screen of topic 2, written over whatever the screen shows.
void ShowNetsGoal();
// Topic 2's bar loop; returns when its last item is chosen.
void RunNetsTopic();
// Topic 3's landing line: goal screen then its bar; returns on the last item.
void RunConeSectorTopic();

namespace nets {

// ---------------------------------------------------------------------------
// 2. Steps and figures
// ---------------------------------------------------------------------------
// Topic 2, "展開図".
void ShowTriangularPrismNetStep();   // ① 復習正三角柱
void ShowCylinderNetStep();          // ② 円柱
void ShowShortestStringStep();       // ③ P203Q
void ShowSquarePyramidNetStep();     // ④ P204Q, the net unfolded
void ShowHexagonalPyramidNetStep();  // ⑤ 正六角錐
void ShowConeNetStep();              // ⑥ 円錐

// The equilateral triangular prism (base edges 9 cells) on the caller's grid
// frame: its net points 1-12 and the folded prism's points at the frame's own
// place, the solid view 21-26 drawn 600 px to the left with its letter "A".
// Leaves T(1), F(1) = the pen after that "A", CCC1 = CCC2 = 0.
void DrawEquilateralTriangularPrism();

// The upright cylinder of 9 x 9 cells on the caller's grid frame: points
// 0 (middle of the axis), 1-2 and 3-4 (base and top diameters), 5 and 6
// (their centres), R1 = 4.5 SIZE; the back half of the base dotted.
void DrawUprightCylinderView();

// Topic 3, "おうぎ形の中心角".
void ShowSectorAngleGoal();
void RunSectorAngleTopic();           // returns on "④終了"
void ShowConeAndNetQuestionStep();    // ① P205Q
void ShowCentralAngleStep();          // ② 中心角
void ShowProblem2CentralAngleStep();  // ③ 問2
// The cone of base radius 3 and slant 4 cells with its two dimensions, on
// the caller's grid frame; leaves X(1..4), Y(1..4) in pixels, CCC1 = CCC2 = 3.
void DrawLabelledCone();
// The upright cone from the pixel points 1 (base left), 2 (base right),
// 3 (base centre), 4 (apex): base radius `rr`, the back half of the base
// dotted every `backHaba` degrees, dimensions along 1-4 and 1-3.
void DrawUprightConeWithDimensions(float rr, float backHaba, std::string_view slantLabel, std::string_view radiusLabel);

// ---------------------------------------------------------------------------
// 3. Point helpers and the scratch of these steps
// ---------------------------------------------------------------------------
// Scratch kept by these steps across framework calls (the framework never
// touches them): directions and turns of the unfolding nets, the cone's
// radii while a net reuses R1 and R2, sector bounds as turn fractions, the
// two parts of a division ratio.
extern float HHP1, HHP2, HHP3, DHH, KAKUDO1, KAKUDO2, KAKUDO3, IJ, HH0, R3, R4, H1, H2, C1, C2;

// A numbered point list over two arrays: X()/Y() or U()/V().
class Points {
 public:
  Points(rt::Array<float>& xs, rt::Array<float>& ys) : xs_(xs), ys_(ys) {}

  float& x(int i, std::source_location loc = std::source_location::current()) { return xs_(i, loc); }
  float& y(int i, std::source_location loc = std::source_location::current()) { return ys_(i, loc); }
  rt::Point operator[](int i) { return {xs_(i), ys_(i)}; }

  void Set(int i, rt::Point p);
  // Cell (cx, cy) of the current grid frame, in pixels.
  void Cell(int i, float cx, float cy);
  // The point `length` px from `p` at `radians` (counter-clockwise on screen).
  void Polar(int i, rt::Point p, float length, float radians);
  void Middle(int i, int a, int b);
  // The point dividing a-b with C1 : C2 from a.
  void Divide(int i, int a, int b);
  float Distance(int a, int b);
  // A closed filled polygon through the points (the first repeated at the end).
  void Fill(std::initializer_list<int> pts, int edge, int fill);
  void Line(int a, int b, int colour);
  void Hidden(int a, int b, float haba, int colour = 0);
  // A letter or label beside point i; the text cursor stays.
  void Label(int i, float dx, float dy, int colour, std::string_view text);

 private:
  rt::Array<float>& xs_;
  rt::Array<float>& ys_;
};
extern Points XY;
extern Points UV;

// Direction from a to b (ComputeDirectionAngle): HHP, returned.
float DirectionOf(rt::Point a, rt::Point b);
// Degrees to radians with PI as the grid frame leaves it.
float Radians(float degrees);
// A dimension arc (DrawDottedArc) over the chord a -> b with its label;
// dots and label in `colour`.
void MarkLength(rt::Point a, rt::Point b, float takasa, float haba, float houkou, std::string_view label,
                int colour = 3, float aaax = 0, float aaay = 0);
// The vertex (ZX0, ZY0) and the two rays' ends (ZX1, ZY1), (ZX2, ZY2) of an
// angle at point `vertex` of X()/Y(), for ComputeRayAngles or DrawAngleMark.
void SetRays(int vertex, int ray1, int ray2);
// DrawDottedArc over a -> b without a label.
void DottedArc(rt::Point a, rt::Point b, float takasa, float haba, float houkou, int colour);

}  // namespace nets
}  // namespace emvar
