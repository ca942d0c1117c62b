// volume_drawing.cpp - the dimension arcs, right-angle marks and box corners
// that the volume steps set up over and over.
#include "framework/framework.h"
#include "lessons/benrith/benrith.h"
#include "lessons/benrith/volumes.h"

namespace benrith {

void DrawLabelledArc(int from, int to, std::string_view label, float houkou, float haba, float takasa,
                     ArcLabel extra) {
  DottedArcBetween(from, to, {takasa, houkou, haba, extra.dots, label, 3, extra.aaax, extra.aaay});
}

void DrawRightAngleAt(int corner, int a, int b, float nagasa, int colour) {
  ZX0 = X_A(corner);
  ZY0 = Y_A(corner);
  ZX1 = X_A(a);
  ZY1 = Y_A(a);
  ZX2 = X_A(b);
  ZY2 = Y_A(b);
  NAGASA = nagasa;
  CCC2 = static_cast<float>(colour);
  DrawRightAngleMark();
}

void PlaceCubeCorners(float base, float top) { PlaceBoxVertices({base, top, 5.5f, -10, 23}); }

}  // namespace benrith
