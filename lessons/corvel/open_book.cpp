// open_book.cpp - topic 4, the angle between two planes: its goal screen,
// its sub-menu bar, the open book and step ① P198Q, where a set square is
// fitted between the pages of a book opened at 60 and at 90 degrees.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "lessons/corvel/topics345.h"

namespace corvel {

namespace {
float R3;  // the set square's leg on the upper page (2.5 cells)
float R4;  // its leg on the lower page (6 cells)
}  // namespace

void ShowAngleBetweenPlanesGoal() { ShowGoalScreen("空間内にある平面と平面のつくる角を考えよう。"); }

void RunAngleBetweenPlanesTopic() {
  for (;;) {
    switch (AskSubMenuChoice("①P198Q　②垂直　③問5　④例　⑤終了", 5)) {
      case 1:
        ShowBookOpenedAt60And90();
        break;
      case 2:
        ShowPerpendicularPlanes();
        break;
      case 3:
        ShowProblem5Answer();
        break;
      case 4:
        ShowProblem4Example();
        break;
      default:
        return;
    }
  }
}

namespace {
// Middles of the spine (7) and of each page (8 upper, 9 lower); the pages'
// lines through the spine's middle join them.
void SetPageMiddles() {
  XYs.Mid(7, 1, 4);
  XYs.Mid(31, 1, 5);
  XYs.Mid(32, 4, 6);
  XYs.Mid(8, 31, 32);
  XYs.Mid(31, 1, 2);
  XYs.Mid(32, 4, 3);
  XYs.Mid(9, 31, 32);
}

// The set square's corners on the front edges of the pages, for an upper
// page opened at `opening` degrees.
void SetSetSquareCorners(float opening) {
  R3 = 2.5f * SIZE;
  R4 = 6 * SIZE;
  XYs.Along(10, 1, R3, opening);
  XYs.Along(11, 1, R4, -30);
}

void DrawPages() {
  XYs.Plane({1, 2, 3, 4, 1}, 0, 11);
  XYs.Plane({1, 4, 6, 5, 1}, 0, 11);
}

void DrawPageLines() {
  XYs.Segment(8, 7, 0);
  XYs.Segment(7, 9, 0);
}

// The opening between the page lines, marked by one arc and its degrees.
void MarkOpening(std::string_view label) { MarkAngle(7, 9, 8, 1, 60, 7, 3, label, 7, 1); }
}  // namespace

void DrawOpenBook() {
  XYs.Along(5, 1, R1, 60);
  XYs.Along(6, 5, R1, 20);
  SetPageMiddles();
  SetSetSquareCorners(60);
  DrawPages();
  DrawPageLines();
  XYs.Crossing(12, 1, 4, 10, 11);
}

namespace {
void SetBookFrame() {
  SetUpFigureFrame(700, 70, 13, 14, 40);
  R1 = 7 * SIZE;
  R2 = 6.5f * SIZE;
  XYs.Cell(1, 1, 5);
  XYs.Along(2, 1, R1, -30);
  XYs.Along(4, 1, R1, 30);
  XYs.Along(3, 2, R1, 40);
}

// The set square 1-11-10 with its hole, its right angle and the piece of the
// spine behind it. The hole's corners are nudged so the page shows through.
void DrawBookSetSquare(rt::Point hole1, rt::Point hole2, rt::Point hole3, int rightAngleAt, int ray1, int ray2) {
  XYs.Plane({1, 11, 10, 1}, 0, 13);
  FillPoints({hole1, hole2, hole3, hole1}, 0, 11);
  MarkRightAngle(rightAngleAt, ray1, ray2, 0, 16);
  XYs.Hidden(12, 1, 10);
}

void DrawBookOpenedAt90() {
  XYs.Along(5, 1, R2, 90);
  XYs.Along(6, 5, R1, 15);
  SetPageMiddles();
  SetSetSquareCorners(90);
  ComputeBookSetSquareCutOut();
  DrawPages();
  MarkOpening("90%");
  DrawPageLines();
  XYs.Crossing(12, 1, 4, 10, 11);
}
}  // namespace

void ShowBookOpenedAt60And90() {
  OpenStep(30, 66, 20);
  WriteAt(XI0, YI1, 7, "P198Q ");
  WriteOn(0, "60%と90%にひらくとき、三角定規の合わせかたは?");
  SetBookFrame();
  DrawOpenBook();
  MarkOpening("60%");

  Pause();
  WriteAtXI0(7, "① ");
  WriteOn(3, "60%のとき");
  WriteLine(7, "本の縁が60%になるようにする。");

  Pause();
  WriteLine(0, "本の縁が60%の角になるように");
  WriteLine(0, "三角定規をあてる。");
  ComputeBookSetSquareCutOut();
  DrawBookSetSquare({U_A(1) - 5, V_A(1)}, {U_A(2) + 5, V_A(2)}, {U_A(3) + 10, V_A(3)}, 10, 1, 11);

  Pause();
  EraseFigureArea();
  WriteAtXI0(7, "② ");
  WriteOn(3, "90%のとき");
  DrawBookOpenedAt90();

  Pause();
  WriteLine(0, "本の縁が90%の角になるように");
  WriteLine(0, "三角定規をあてる。");
  DrawBookSetSquare(UV(1), {U_A(2) + 5, V_A(2) + 10}, UV(3), 1, 10, 11);

  Pause();
  EraseFigureArea();
  WriteLine(5, "<平面と平面のつくる角>", 90);
  WriteLine(3, "交線上の点にひいた垂線のつくる角");
  DrawOpenBook();
  MarkAngle(7, 9, 8, 0, 60, 13, 0, "つくる角", 5, 1);
  MarkRightAngle(7, 8, 1, 5, 25);
  MarkRightAngle(7, 1, 9, 5, 25);
}

}  // namespace corvel
