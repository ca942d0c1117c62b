// corvel.h - the Corvel lessons on lines and planes in space: the main menu,
// topic 1 (what determines a plane) and topic 2 (positional relations).
// Topics 3-5 are declared in topics345.h.
//
// Like the framework, the routines work on the shared globals
// (framework/globals.h); the steps and figures take no parameters. The
// small point helpers of section 4 take the point numbers a figure's
// construction names, so that a construction reads like its table.
//
// Index
//   1. Main menu, goal screens and the bar of topic 1   (main_menu.cpp)
//   2. Topic 1 steps                  (leaning_tower.cpp, endless_line_and_plane.cpp,
//                                       planes_determined.cpp)
//   3. Topic 1 figures: line l and the planes through it  (line_l_planes.cpp)
//   4. Point lists and figure drawing helpers            (point_lists.cpp)
//   5. Topic 2: the bar, the building-and-shadow scene and step ①
//                                                       (school_shadow_scene.cpp)
//   6. The crossing plane pair and the other steps of topic 2
//        (crossing_planes.cpp, plane_and_line.cpp, two_lines.cpp,
//         skew_edges.cpp, lines_between_planes.cpp)
#pragma once

#include <initializer_list>
#include <string_view>

#include "framework/globals.h"
#include "framework/patterns.h"

namespace corvel {

// ---------------------------------------------------------------------------
// 1. Main menu, goal screens and the bar of topic 1
// ---------------------------------------------------------------------------
// The program's main menu; ends the program on "7　終了", never returns.
void RunCorvelMainMenu();
// The goal screens of topics 1 and 2.
void ShowPlaneDeterminationGoal();
void ShowPositionalRelationsGoal();
// Topic 1's bar; returns on "④終了" (back to the main menu).
void RunPlaneDeterminationTopic();

// ---------------------------------------------------------------------------
// 2. Topic 1 steps
// ---------------------------------------------------------------------------
void ShowLeaningTowerStep();      // ① ピサの斜塔
void ShowEndlessLineAndPlaneStep();  // ② 平面説明
void ShowPlaneConditionsStep();   // ③ 平面決定

// ---------------------------------------------------------------------------
// 3. Topic 1 figures: line l and the planes through it
// ---------------------------------------------------------------------------
// Computes the scene's points 1-15 and 31-37 in pixels on the grid frame just
// set up (GX0, GY0, SIZE, PI) and R1 = 6 SIZE; draws nothing.
void BuildPlanesThroughLineScene();
// Line l (31-32) and its script-l label; M = 31, N = 32, CCC1 = 3.
void DrawLineLFigure();
// The vertical plane 5-6-7-8 with line l.
void DrawVerticalPlaneFigure();
// The tilted plane behind the vertical plane, with line l.
void DrawTwoPlanesFigure();
// The horizontal plane over the other two; the caller draws line l next.
void DrawHorizontalPlaneFigure();

// ---------------------------------------------------------------------------
// 4. Point lists and figure drawing helpers
// ---------------------------------------------------------------------------
// A figure's numbered points: X()/Y(), or the second list U()/V().
struct PointList {
  rt::Array<float>& x;
  rt::Array<float>& y;

  // Point i at cell (cx, cy) of the grid frame just set up:
  // (GX0 + SIZE cx, GY0 - SIZE cy).
  void Cell(int i, float cx, float cy);
  void Set(int i, float px, float py);
  // Point i = point `from` + `length` at `degrees` (counter-clockwise, up
  // positive): (x + L cos t, y - L sin t) with t = degrees PI / 180.
  void Along(int i, int from, float length, float degrees);
  // Point i = point `from` moved `dx` px to the right (left when negative).
  void Right(int i, int from, float dx);
  void Mid(int i, int a, int b);
  // Point i = (w1 P(a) + w2 P(b)) / (w1 + w2), coordinate by coordinate.
  void Divide(int i, int a, float wa, int b, float wb);
  // Point i = where the line a-b crosses the line c-d (IntersectLines).
  void Crossing(int i, int a, int b, int c, int d);

  void Segment(int a, int b, int colour);
  // An open polyline through the points in order.
  void Outline(std::initializer_list<int> points, int colour);
  // A filled polygon through the points (the caller repeats the first to
  // close it), edges in `edges`, inside in `fill`.
  void Plane(std::initializer_list<int> points, int edges, int fill = 13);
  // A hidden edge: the dotted straight line from a to b.
  void Hidden(int a, int b, float haba, int colour = 0);
  // A label at point i + (dx, dy); the text cursor is left alone.
  void Label(int i, float dx, float dy, int colour, std::string_view text);
};
extern PointList XYs;  // X(), Y()
extern PointList UVs;  // U(), V()

// Figures go on the invisible grid frame of SetUpFigureFrame (patterns.h).

// ---------------------------------------------------------------------------
// 5. Topic 2: the bar, the building-and-shadow scene and step ①
// ---------------------------------------------------------------------------
// Topic 2's bar; returns on "⑦終了" (back to the main menu).
void RunPositionalRelationsTopic();
// The school building, its shadow and the plane of light on the grid frame
// just set up (12 x 10 cells of 40 px); X(1..12), Y(1..12), R1 = 4 SIZE.
void DrawSchoolShadowScene();
void ShowShadowSceneStep();       // ① P195Q
// The scene on the frame at (640, 200) and a numbered question about it
// above, at (460, 30); steps ② and ③ ask theirs this way.
void AskShadowSceneQuestion(std::string_view number, std::string_view question);

// ---------------------------------------------------------------------------
// 6. The crossing plane pair and the other steps of topic 2
// ---------------------------------------------------------------------------
// From the template points 1, 2 and 31 (given by the caller on one cell row
// of its frame): R1 = 6 SIZE and the points 32, 3-8, 9 and 10 of the level
// plane 1-2-3-4 and the slanting plane 5-6-7-8 crossing it along 31-32.
void BuildCrossingPlanePair();
// Both planes with their visible outlines and hidden edges; not line 31-32.
void DrawCrossingPlanePair();

// The plane P of steps ③ and ④ on the frame just set up: front corners 1
// and 2 on cell row `row`, 5 the middle of the front edge, 6 = 5 + R1 at 30
// degrees the middle of the back edge, 3 and 4 the back corners; R1 = 6 SIZE.
void BuildPlaneParallelogram(float row);
// The plane 1-2-3-4 filled 13 with all four edges in colour 0.
void DrawPlaneWithEdges();

void ShowTwoPlanesStep();         // ② 平面位置関係
void ShowPlaneAndLineStep();      // ③ 平面と直線関係
void ShowTwoLinesStep();          // ④ 直線関係
void ShowSkewEdgesStep();         // ⑤ 問2
void ShowLinesBetweenPlanesStep();  // ⑥ 問3

}  // namespace corvel
