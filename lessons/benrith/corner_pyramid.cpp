// corner_pyramid.cpp - the square pyramid whose apex stands straight above
// one corner of its base: one of the three equal pyramids that fill a cube.
// It is placed by the same box construction as the cube it belongs to, so
// that the two match on any frame.
#include "figures/figures.h"
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/benrith/benrith.h"
#include "lessons/benrith/volumes.h"

namespace benrith {

void DrawCornerPyramid() {
  PlaceCubeCorners(2, 9);
  FillFace({7, 1, 2}, 0, 13);
  FillFace({7, 2, 3}, 0, 9);
  XY().Hidden(4, 7, 5);
  XY().Hidden(4, 3, 5);
  XY().Hidden(4, 1, 8);
  // The three edges at 3 meet at right angles.
  DrawRightAngleAt(3, 7, 4, 30);
  DrawRightAngleAt(3, 7, 2, 20);
}

}  // namespace benrith
