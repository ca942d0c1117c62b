// topics345.h - Corvel topics 3-5: the line perpendicular to a plane, the
// angle between two planes and the distance from a point to a plane.
//
// Each topic is a goal screen, shown once by the main menu's landing, and a
// sub-menu bar loop that runs the chosen steps and returns when its last
// item is chosen (back to the main menu, which redraws itself).
#pragma once

#include <initializer_list>
#include <string_view>

#include "figures/figures.h"
#include "platform/platform.h"

namespace corvel {

// Topic 3: 直線と平面の垂直.
void ShowLinePlanePerpendicularGoal();
void RunLinePlanePerpendicularTopic();

// Topic 4: 平面と平面のつくる角.
void ShowAngleBetweenPlanesGoal();
void RunAngleBetweenPlanesTopic();

// Topic 5: 点と平面の距離.
void ShowPointPlaneDistanceGoal();
void RunPointPlaneDistanceTopic();

// ---------------------------------------------------------------------------
// Shared among the topic files
// ---------------------------------------------------------------------------
// Topic 3 steps (line_plane_perpendicular.cpp, pencil_set_squares.cpp).
void ShowPerpendicularDefinition();   // ① 垂直定義
void StandPencilWithSetSquares();     // ② 三角定規
void ShowProblem4Answer();            // ③ 問4

// The set-square cut-outs: the set square shrunk to a third about its
// incentre. Compute only; the caller draws. See set_square_cutouts.cpp.
void ComputeSetSquareCutOut();        // 30-60 square: P = 31, Q = 9, R = U(1)
void ComputeSecondSetSquareCutOut();  // 45 square: P = 31, Q = 21, R = U(11)
void ComputeBookSetSquareCutOut();    // book square: corners 1, 11, 10

// The figure of problem 4 (rectangles ABFE, DCFE on plane P), drawn on the
// caller's frame; shared by topic 3 step ③ and topic 4 step ④.
void DrawProblem4Figure();
// Its points on the caller's frame: plane P 1-4, F 5, E 6 (cell height 5),
// A 7, B 8, D 9, C 10, and where AB and DC cross P's far edges (11, 12).
// Problem 6 stands the same rectangles under a second plane.
void SetRectanglesOnPlanePoints();
void SetUpProblem4Frame();            // the frame both steps draw it on

// Topic 4 steps (open_book.cpp, perpendicular_planes.cpp, ...).
void DrawOpenBook();
void ShowBookOpenedAt60And90();       // ① P198Q
void ShowPerpendicularPlanes();       // ② 垂直
void ShowProblem5Answer();            // ③ 問5
void ShowProblem4Example();           // ④ 例

// Topic 5 steps (point_plane_distance.cpp, heights_of_solids.cpp, ...).
void DrawPlaneP();
void ShowPointPlaneDistance();        // ① 距離
void ShowHeightsOfSolids();           // ② 高さ
void ShowProblem6Answer();            // ③ 問6

// ---------------------------------------------------------------------------
// Points and marks that the steps of topics 3-5 add to the point-list
// helpers of corvel.h (figure_points.cpp).
// ---------------------------------------------------------------------------
// q = p + length along a direction in radians (kept as HHP): PlacePointAlong
// of figures.h.
// The length of segment a-b.
float PointDistance(int a, int b);

// The oblique box of the current frame: the front corners 1 (cell (0, 3))
// and 5 above it (cell (0, topCellY)), the edges along R(1) = 5 degrees to
// 3 and 7 and along R(2) = -10 degrees to 2 and 6 (R1 = 10 cells and
// R2 = 6.4 cells long), and the back corners 4 and 8 at 23 degrees from 1
// and 5, as far as 2 is from 3. Angles kept in radians in R(1), R(2).
void BuildObliqueBox(float topCellY);

rt::Point XY(int i);  // (X(i), Y(i))
rt::Point UV(int i);  // (U(i), V(i))

// A filled polygon and an open polyline through points given in pixels.
void FillPoints(std::initializer_list<rt::Point> points, int edge, int fill);
void DrawPoints(std::initializer_list<rt::Point> points, int colour);
// A filled dot of `radius` in `colour` at point i (a point marker without its letter).
void DrawDot(int i, int colour, float radius = 6);
// DrawRightAngleMark at `vertex` between the rays to a and to b.
void MarkRightAngle(int vertex, int a, int b, int colour, float nagasa);
void MarkRightAngle(rt::Point vertex, rt::Point a, rt::Point b, int colour, float nagasa);
// One equal-length stroke across segment from-to (DrawEqualLengthMarks,
// colour 5, half-length 20, AIDA 8), moved ITI + AIDA from its middle.
void MarkEqualLength(int from, int to, float iti);
// DrawAngleMark at `vertex`, first ray to a, second to b; the label in `labelColour`.
void MarkAngle(int vertex, int a, int b, float honsu, float nagasa, int arcColour, int edgeColour,
               std::string_view label, int labelColour, float iti);

}  // namespace corvel
