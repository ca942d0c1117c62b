// The ball of the sphere drill, with its equator and labelled radius.
#include "figures/figures.h"
#include "platform/platform.h"

void DrawLabelledSphere() {
  GGX = 760;
  GGY = 30;
  YOKO = 4;
  TATE = 4;
  SIZE = 90;
  CCC2 = 15;
  DrawGridFrame();

  R = 2;
  X_A(1) = R;  // centre
  Y_A(1) = R;
  X_A(2) = X_A(1) - R;  // ends of the equator
  Y_A(2) = R;
  X_A(3) = X_A(1) + R;
  Y_A(3) = R;
  for (II = 1; II <= 3; II++) ConvertPointToPixels(static_cast<int>(II));
  R1 = SIZE * R;

  rt::FillEllipse(X_A(1), Y_A(1), R1, 0, 11, 1);

  // Far half of the equator as white dots.
  SetChord(2, 3);
  CCC2 = 15;
  HOUKOU = -1;
  TAKASA = R1 / 3;
  HABA = 2;
  AAA_S = "";
  DrawDottedArc();

  // Near half as a broad band, flatter than the far half.
  rt::SetDrawWidth(20);
  SetChord(2, 3);
  CCC2 = 15;
  HOUKOU = 1;
  TAKASA = R1 / 4;
  HABA = 2;
  AAA_S = "";
  DrawDottedArc();
  rt::SetDrawWidth(5);

  // The band crosses the outline near the equator's ends: draw it again.
  rt::DrawEllipse(X_A(1), Y_A(1), R1, 0, 1);

  SetChord(2, 1);
  TAKASA = 0;
  CCC1 = 3;
  CCC2 = 3;
  HOUKOU = -1;
  HABA = 3;
  AAA_S = T_SA(1) + "cm";
  AAAX = 10;
  DrawDottedArc();
}
