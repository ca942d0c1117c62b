// doughnut.cpp - topic 1 step ⑨ ドーナツ: a circle turned key by key about a
// line l that does not meet it; its copies pile up into the ring.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/emvar/emvar.h"
#include "platform/platform.h"

namespace emvar {

namespace {

// The circle's centre on the ellipse of turning over the chord 1-2, 60 px
// deep.
void TurnCircleCentre() { TurnPoint(1, 1, 2, 60); }

// The circle where it is now; l above the centre's level over it again.
void DrawTurnedCircleFrame() {
  rt::DrawEllipse(U_A(1), V_A(1), R1, 3);
  DrawSegment(4, 3, 0);
}

}  // namespace

void ShowDoughnutStep() {
  OpenStep(XI0, 40, 30);
  WriteAt(XI1, YI1, 3, "「教科書P187 やってみよう」");
  WriteOn(0, "円を回転させると？");

  SetUpFigureFrame(440, YI1 + 80, 15, 10, 40);
  SetCell(1, 2, 4);
  SetCell(2, 10, 4);
  const float axis = (X_A(1) + X_A(2)) / 2;
  SetCell(3, axis, 4);
  SetCell(4, axis, 8);
  SetCell(5, axis, 0);
  ConvertPoints({1, 2, 3, 4, 5});
  DrawSegment(4, 5, 0);
  LabelAxis(4);
  R1 = SIZE;
  rt::FillEllipse(X_A(1), Y_A(1), R1, 0, 14);
  Pause();

  CopyPointsToUV(1, 5);
  KAKUDO = 180;
  RunStepPromptLoop(DrawTurnedCircleFrame, [] {
    StepTurnAngle(5);
    TurnCircleCentre();
  });
  TurnCircleCentre();  // placed after the closing "1" as after any key
  Pause();
  WriteLine(5, "ドーナツのような形をした立体");
}

}  // namespace emvar
