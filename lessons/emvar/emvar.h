// emvar.h - the Emvar lessons (also built as Dremmit): the main menu and
// topic 1, figures traced by moving points, lines and faces and the solids
// of revolution. Topics 2 and 3 are declared in nets.h.
//
// Like the framework, the routines work on the shared globals
// (framework/globals.h); the steps and figures take no parameters. The
// point helpers of section 4 take the point numbers that a figure's
// construction names, so that a construction reads like its table.
//
// Index
//   1. Main menu, goal screen and the bar of topic 1   (main_menu.cpp)
//   2. Topic 1, translated figures                     (translated_figures.cpp)
//   3. Topic 1, figures turned about a line l          (turned_figures.cpp,
//        revolution_cross_sections.cpp, sphere_of_revolution.cpp,
//        page202_problems.cpp, doughnut.cpp)
//   4. Point and drawing helpers                       (lesson_points.cpp)
#pragma once

#include <initializer_list>

#include "figures/figures.h"
#include "framework/globals.h"
#include "framework/patterns.h"

namespace emvar {

// ---------------------------------------------------------------------------
// 1. Main menu, goal screen and the bar of topic 1
// ---------------------------------------------------------------------------
// The program's main menu; ends the program on "5　終了", never returns.
void RunEmvarMainMenu();
// Topic 1's goal screen, written over whatever the screen shows. Leaves
// XI1 = 44, YI1 = 305, XI2 after the goal sentence and CCC1 = 0.
void ShowFaceMotionGoal();
// Topic 1's bar; returns on "⑩終了" (back to the main menu).
void RunFaceMotionTopic();

// ---------------------------------------------------------------------------
// 2. Topic 1, translated figures
// ---------------------------------------------------------------------------
void ShowPointLineFaceStep();     // ① 点,線,面
void ShowPrismCylinderStep();     // ② P200Q
void ShowZigzagPrismStep();       // ③ 問1
// The face with a zigzag front on its own invisible 14 x 12 frame of 30 px
// at (490, 250), drawn at its start. Leaves X_A/Y_A(1..8, 31, 32) in pixels
// and the frame globals.
void DrawZigzagFace();

// ---------------------------------------------------------------------------
// 3. Topic 1, figures turned about a line l
// ---------------------------------------------------------------------------
void ShowTurnedRectangleTriangleStep();  // ④ P201Q
void ShowRevolvedCrossSectionsStep();    // ⑤ 問2
void ShowSphereOfRevolutionStep();       // ⑥ 回転体
void ShowTurnedTrapezoidStep();          // ⑦ 問４
void ShowFigureThatWasTurnedStep();      // ⑧ 問５
void ShowDoughnutStep();                 // ⑨ ドーナツ
// The cylinder (points 1-8) and the cone (points 11-16) of revolution side
// by side, each with its axis l, in colour 0 and unfilled. Reads the points
// in pixels; leaves DrawDottedArc's side effects behind.
void DrawRevolvedCylinderAndCone();

// ---------------------------------------------------------------------------
// 4. Point and drawing helpers
// ---------------------------------------------------------------------------
// The radius of a cross-section that steps ⑤ and ⑥ compute.
extern float R3;

// Figures go on the invisible grid frame of SetUpFigureFrame (patterns.h).
// Point i at cell (cx, cy); ConvertPoints turns the listed cells into
// pixels of the frame just set up, in place.
void SetCell(int i, float cx, float cy);
void ConvertPoints(std::initializer_list<int> points);
// U(i) = X(i + offset), V(i) = Y(i + offset) for i = first..last.
void CopyPointsToUV(int first, int last, int offset = 0);

// Segment between points a and b of U()/V(); those of X()/Y(), the
// polyline through listed points and the closed filled face come from
// figures.h (DrawSegment, DrawOutline, FillFace).
void DrawTurnedSegment(int a, int b, int colour);
// A filled dot of `radius` in `colour`.
void DrawDot(float x, float y, float radius, int colour);
// The arrow from point `tail` to point `head` in colour 0, one head of 16.
void DrawArrowBetween(int tail, int head);
// DrawDottedArc over the chord a -> b of X()/Y(), no label.
void DrawDottedChord(int a, int b, float takasa, float houkou, float haba, int colour);
// The right-angle mark at point v between the rays to a and b, colour 5,
// NAGASA 20.
void MarkRightAngle(int v, int a, int b);
// The script letter l of an axis in colour 0, beside its upper end `top`.
void LabelAxis(int top);
// A letter in colour 0 at (x, y), the cursor unchanged.
void WriteLabel(float x, float y, const char* letter);

// U(slot), V(slot) = the point at KAKUDO on the circle of turning over the
// chord from point p to its mirror image q (ComputeArcPoint, TAKASA given).
void TurnPoint(int slot, int p, int q, float takasa);
// KAKUDO down by `step` degrees, 360 added below 0.
void StepTurnAngle(float step);

}  // namespace emvar
