// grid.cpp - the grid frame every figure is laid out on, and the closed
// polygon with its vertex names.
//
// A figure gives its points in cells, y up, from the frame's bottom-left
// corner: a point (x, y) lies at (GX0 + SIZE*x, GY0 - SIZE*y).
//
// Scratch overwritten here: II, DR, TII, KJ1, KJ2, KJ3, and what the labels
// overwrite (PlaceVertexLabel).
#include "framework/framework.h"
#include "platform/platform.h"

namespace {

// Sets the rays of vertex TII's label: to the next vertex and to the one
// after it, counted round the polygon. With ITI = -1 the label goes outside
// a convex polygon listed counter-clockwise on the screen.
void AimLabelAtVertex() {
  KJ1 = TII + 1;
  if (KJ1 > KAKU) KJ1 = KJ1 - KAKU;
  KJ2 = TII + 2;
  if (KJ2 > KAKU) KJ2 = KJ2 - KAKU;
  ZX0 = G_A(TII, 1);
  ZY0 = G_A(TII, 2);
  ZX1 = G_A(KJ1, 1);
  ZY1 = G_A(KJ1, 2);
  ZX2 = G_A(KJ2, 1);
  ZY2 = G_A(KJ2, 2);
  ITI = -1;
  NAGASA = NAGASA1;
}

}  // namespace

void DrawGridFrame() {
  int keptWidth = rt::GetDrawWidth();
  DR = static_cast<float>(keptWidth);
  PI = 3.14159f;
  GX1 = GGX;
  GY1 = GGY;
  GX2 = GX1 + SIZE * YOKO;
  GY2 = GY1 + SIZE * TATE;
  GX0 = GX1;
  GY0 = GY2;
  if (CCC2 == 15) {  // an invisible frame: only its corners are wanted
    rt::SetDrawWidth(keptWidth);
    return;
  }
  CCC3 = 14;
  // Every fifth line, counted from the origin, is thick and coloured, so
  // the left and bottom borders always are.
  for (II = 0; II <= YOKO; II = II + 1) {
    bool fifth = rt::Mod(II, 5) == 0;
    rt::SetDrawWidth(fifth ? 3 : 1);
    float x = GX1 + SIZE * II;
    rt::DrawLine(x, GY1, x, GY2, rt::Cint(fifth ? CCC3 : CCC2));
  }
  for (II = 0; II <= TATE; II = II + 1) {
    bool fifth = rt::Mod(II, 5) == 0;
    rt::SetDrawWidth(fifth ? 3 : 1);
    float y = GY2 - SIZE * II;
    rt::DrawLine(GX1, y, GX2, y, rt::Cint(fifth ? CCC3 : CCC2));
  }
  rt::SetDrawWidth(keptWidth);
}

void DrawPolygonOutline() {
  // The width is kept in a local of our own: a label with a fraction saves
  // and restores the width through DR as well.
  int keptWidth = rt::GetDrawWidth();
  DR = static_cast<float>(keptWidth);
  for (II = 1; II <= KAKU; II = II + 1) {
    float next = II + 1 > KAKU ? 1 : II + 1;
    rt::SetDrawWidth(rt::Cint(SIZE1));
    rt::DrawLine(G_A(II, 1), G_A(II, 2), G_A(next, 1), G_A(next, 2), rt::Cint(CCC2));
  }
  NAGASA1 = NAGASA;
  if (AAA_S == "1") {
    LabelVerticesByName();
  } else if (!AAA_S.empty()) {
    LabelVerticesByLetter();
  }
  AAA_S.clear();
  rt::SetDrawWidth(keptWidth);
}

void LabelVerticesByName() {
  for (TII = 1; TII <= KAKU; TII = TII + 1) {
    AimLabelAtVertex();
    AAA_S = X_SA(TII);
    PlaceVertexLabel();
  }
}

void LabelVerticesByLetter() {
  KJ3 = static_cast<float>(rt::Asc(AAA_S));
  for (TII = 1; TII <= KAKU; TII = TII + 1) {
    AimLabelAtVertex();
    AAA_S = rt::Chr(static_cast<int>(KJ3 + TII - 1));
    PlaceVertexLabel();
  }
}
