// benrith.h - the Benrith lessons on projection drawings: the main menu,
// topic 1 (front and top views, light and shadows, 問1-問5) and topic 2 (the
// exercises of page 208). Topics 3 and 4 are declared in volumes.h.
//
// Like the framework, the steps work on the shared globals
// (framework/globals.h) and take no parameters. The small figure helpers of
// section 4 take the point numbers a figure's construction names, so that a
// step reads like its list of points and strokes.
//
// Index
//   1. Main menu, goal screen and the bars of topics 1 and 2   (main_menu.cpp)
//   2. Topic 1 steps      (pyramid_shadows.cpp, cylinder_views.cpp,
//                          drawings_of_three_solids.cpp, square_prism_views.cpp,
//                          cut_box.cpp, pyramid_facing_light.cpp)
//   3. Topic 2 steps      (pentagonal_prism.cpp, turned_figure_and_cylinder_net.cpp,
//                          cone_net.cpp, solids_read_from_drawings.cpp)
//   4. Figure helpers     (figure_strokes.cpp)
#pragma once

#include <initializer_list>
#include <string_view>

#include "framework/globals.h"
#include "framework/patterns.h"

namespace benrith {

// ---------------------------------------------------------------------------
// 1. Main menu, goal screen and the bars of topics 1 and 2
// ---------------------------------------------------------------------------
// The program's main menu; ends the program on "6　終了", never returns.
void RunBenrithMainMenu();
// Topic 1's goal screen; leaves XI1 = 44 and the cursor after the goal.
void ShowProjectionDrawingGoal();
// The bars; each returns on its last item (back to the main menu).
void RunProjectionDrawingTopic();
void RunPage208ExercisesTopic();

// ---------------------------------------------------------------------------
// 2. Topic 1 steps
// ---------------------------------------------------------------------------
void ShowPyramidShadowsStep();      // ① P206Q
void ShowCylinderViewsStep();       // ② 説明
void ShowExercise1AnswersStep();    // ③ 問1
void ShowExercise2AnswersStep();    // ④ 問2 (with 問3)
void ShowExercise4AnswersStep();    // ⑤ 問4
void ShowExercise5AnswersStep();    // ⑥ 問5
// The points of step ①'s scene in pixels, on the frame just set up; draws
// nothing (see pyramid_shadows.cpp).
void BuildPyramidShadowScene();

// ---------------------------------------------------------------------------
// 3. Topic 2 steps
// ---------------------------------------------------------------------------
void ShowPentagonalPrismStep();        // ① problem 1
void ShowTurnedFigureAndNetStep();     // ② problems 2 and 3
void ShowConeNetStep();                // ③ problem 4
void ShowSolidsFromDrawingsStep();     // ④ problem 5
// The prism ABCDE-FGHIJ from X_A/Y_A(1..10) in pixels: the top face, the
// front edge BG, the hidden edges and the letters, over the silhouette the
// caller has filled. Leaves CCC1 = 0.
void DrawPentagonalPrism();

// ---------------------------------------------------------------------------
// 4. Figure helpers
// ---------------------------------------------------------------------------
// Figures go on the invisible grid frame of SetUpFigureFrame (patterns.h).

// Point i of a figure at cell (x, y).
struct CellPoint {
  int i;
  float x, y;
};

// A figure's numbered points: X()/Y() or the second list U()/V().
struct Points {
  rt::Array<float>& x;
  rt::Array<float>& y;

  // Point i at cell (cx, cy) of the frame just set up, in pixels.
  void Cell(int i, float cx, float cy) const;
  // Every listed point, each converted once.
  void Cells(std::initializer_list<CellPoint> pts) const;
  // Point i = point `from` + `length` px at `degrees`, counter-clockwise on
  // the screen: (x + L cos d, y - L sin d) with d in radians from PI.
  void Polar(int i, int from, float length, float degrees) const;
  void Mid(int i, int a, int b) const;
  float Apart(int a, int b) const;
  // A segment a-b in `colour`.
  void Segment(int a, int b, int colour) const;
  // A polyline through the listed points, open unless the list repeats its
  // first point at the end.
  void Outline(std::initializer_list<int> pts, int colour) const;
  // A filled polygon through the listed points, closed through the first.
  void Face(std::initializer_list<int> pts, int fill, int edge = 0) const;
  // The hidden edge a -> b (a dotted straight line).
  void Hidden(int a, int b, float haba, int colour = 0) const;
  // The square corner mark at `corner` between the rays to a and b, side
  // `nagasa` (ITI = -1, which leaves its shape alone).
  void RightAngle(int corner, int a, int b, float nagasa, int colour) const;
  // Ellipses and circles centred on point c.
  void Ellipse(int c, float r, int colour, float aspect = 1) const;
  void FilledEllipse(int c, float r, int edge, int fill, float aspect = 1, float start = 0, float end = 0) const;
};
Points XY();
Points UV();

// DrawDottedArc over the chord a -> b of X()/Y() with TAKASA, HOUKOU, HABA
// and CCC2 as given; `label` (AAA$) in `labelColour` (CCC1), moved by
// (aaax, aaay).
struct ArcStyle {
  float takasa;
  float houkou;
  float haba;
  int colour;
  std::string_view label = "";
  int labelColour = 0;
  float aaax = 0;
  float aaay = 0;
};
void DottedArcBetween(int a, int b, const ArcStyle& style);
void DottedArcBetween(float x0, float y0, float x1, float y1, const ArcStyle& style);

// The thick arrow from (x0, y0) to its head at (x1, y1): width 10, then 5.
void DrawThickArrow(float x0, float y0, float x1, float y1, int colour);

// The box construction's points in pixels on the frame just set up: vertex
// 1 at cell (0, base), 5 at (0, top); 3 and 7 R1 = 10 SIZE at 5 degrees;
// 2 (and 6 unless `cutCorner`) the depth's tenths of R1 at `front`; 4 and 8
// the length of 2-3 at `back` degrees. Leaves R1, R2, R_A(1), R_A(2).
struct BoxPlacement {
  float base;
  float top;
  float depth;
  float front;
  float back;
  bool cutCorner = false;
};
void PlaceBoxVertices(const BoxPlacement& box);

// The upright cylinder view from X()/Y()(1..6) and R1: the base ellipse
// (fill 13), the side 1-2-4-3, the top (fill 9), the generators and the
// dotted back half of the base. Leaves TAKASA = R1/3.
void DrawUprightCylinderView();

// The opening of every step of topic 2: the full clear, XI0 40, XI1 121,
// YI1 30, the heading plate "P208 基本の問題" and, unless `number` is empty,
// the item plate 30 px right of it; draw width 5.
void OpenPage208Step(std::string_view number);

}  // namespace benrith
