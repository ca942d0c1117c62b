// leaning_tower.cpp - topic 1 step ①: from where was each photograph of
// the leaning tower taken? A side view of the tower on its ground and a top
// view with a circle of viewpoints; a marker walks round the circle 15° a
// key and the tower leans as seen from the marker.
#include <cmath>

#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/corvel/corvel.h"
#include "platform/platform.h"

namespace corvel {
namespace {

float NO;       // frame of the turn, 0 at the start, then 1-24
float KAKUDO1;  // the marker's angle in degrees, 270 + 15 NO

// The viewpoint marker at KAKUDO1 on the circle about point 0.
void PlaceViewpointMarker() {
  U_A(1) = X_A(0) + R1 * std::cos(KAKUDO1 * PI / 180);
  V_A(1) = Y_A(0) - R1 * std::sin(KAKUDO1 * PI / 180);
}

void BuildTowerFigure() {
  SetUpFigureFrame(520, 175, 11, 8, 60);
  XYs.Cell(0, 2.1, 5.9);
  XYs.Cell(1, 5, 1);
  XYs.Cell(2, 11, 1);
  XYs.Cell(3, 9.5, 2.5);
  XYs.Cell(4, 6.5, 2.5);
  XYs.Crossing(5, 1, 3, 2, 4);  // the foot, where the ground's diagonals cross
  XYs.Set(6, X_A(5), Y_A(5) - 4 * SIZE);
  R1 = 2 * SIZE;
  R2 = 2.5 * SIZE;
  XYs.Along(7, 0, R2, 90);   // A
  XYs.Along(8, 0, R2, 180);  // B
  XYs.Set(9, X_A(0) + R2, Y_A(0));  // C
  KAKUDO1 = 270;
  PlaceViewpointMarker();
}

void DrawViewpoint(int i, const char* letter) { DrawPointMarker(X_A(i), Y_A(i), 0, letter); }

// One frame with the tower's top at (topX, topY). A and B lie outside the
// figure area, so the loop's frames redraw only C.
void DrawTowerFrame(float topX, float topY, bool allViewpoints) {
  XYs.Outline({1, 2, 3, 4, 1}, 0);
  rt::SetDrawWidth(35);
  rt::DrawLine(X_A(5), Y_A(5), topX, topY, 3);
  rt::SetDrawWidth(5);
  XYs.Segment(1, 3, 0);
  XYs.Segment(2, 4, 0);
  ZX0 = X_A(5);
  ZY0 = Y_A(5);
  ZX1 = X_A(2);
  ZY1 = Y_A(2);
  ZX2 = X_A(3);
  ZY2 = Y_A(3);
  CCC2 = 5;
  NAGASA = 25;
  ITI = -1;
  DrawRightAngleMark();
  rt::DrawEllipse(X_A(0), Y_A(0), R1, 0);
  rt::FillEllipse(X_A(0), Y_A(0), 15, 3, 3);
  rt::FillEllipse(U_A(1), V_A(1), 6, 5, 5);
  if (allViewpoints) {
    DrawViewpoint(7, "A");
    DrawViewpoint(8, "B");
  }
  DrawViewpoint(9, "C");
}

// The wrap at the end of a turn and the lean of the next frame: the top
// leans left while the marker walks to C, back and over to the right on
// the way past A to B, and back upright on the way home.
void WrapTurnAndChooseLean() {
  if (NO >= 24) {
    NO = 0;
    KAKUDO = 90;
  }
  if (NO < 6) {
    KAKU = 1;
  } else if (NO < 18) {
    KAKU = -1;
  } else {
    KAKU = 1;
  }
}

}  // namespace

void ShowLeaningTowerStep() {
  OpenStep(XI0, 40, 20);
  WriteAt(40, 20, 3, "「教科書P193 ピサの斜塔」どこから撮った写真？");
  BuildTowerFigure();
  DrawTowerFrame(X_A(6), Y_A(6), true);
  Pause();

  NO = 0;
  KAKUDO = 90;
  U_A(6) = X_A(6);
  V_A(6) = Y_A(6);
  RunStepPromptLoop([] { DrawTowerFrame(U_A(6), V_A(6), false); },
                    [] {
                      EraseFigureArea();
                      WrapTurnAndChooseLean();
                      NO = NO + 1;
                      KAKUDO = KAKUDO + KAKU;
                      U_A(6) = X_A(6) + R1 * std::cos(KAKUDO * PI / 180);
                      KAKUDO1 = 270 + NO * 15;
                      PlaceViewpointMarker();
                    });
  WrapTurnAndChooseLean();  // the pass that reads the key 1 wraps too

  WriteAtNoStore(X_A(7) + 14, Y_A(7) - 50, 5, "イ");
  WriteAtNoStore(X_A(8) - 18, Y_A(8) + 8, 5, "ウ");
  WriteAtNoStore(X_A(9) + 14, Y_A(9) - 50, 5, "ア");
  Pause();

  WriteLine(0, "空間図形を考える場合には、", 60);
  WriteLine(3, "どの部分をどこから見るかを");
  WriteLine(3, "きちんと決める。");
}

}  // namespace corvel
