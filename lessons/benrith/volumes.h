// volumes.h - Benrith topics 3 and 4: the volumes of prisms and cylinders,
// and of pyramids and cones.
//
// Like the framework, every routine here works on the shared globals
// (framework/globals.h) and takes no parameters, except the small drawing
// helpers of section 4, which only spare the steps the repeated setting of
// the dotted-arc and mark globals.
//
// Index
//   1. Topic 3: prisms and cylinders   (staircase_volume.cpp, stacked_slabs.cpp,
//                                       prism_volume_answers.cpp)
//   2. Topic 4: pyramids and cones     (pyramid_from_net.cpp, corner_pyramid.cpp,
//                                       cone_pouring.cpp, pyramid_volume_answers.cpp)
//   3. Figures of topic 4              (corner_pyramid.cpp, cone_pouring.cpp)
//   4. Drawing helpers                 (volume_drawing.cpp; the frame, point and
//                                       arc helpers of benrith.h are shared)
#pragma once

#include <string_view>

#include "framework/globals.h"

namespace benrith {

// ---------------------------------------------------------------------------
// 1. Topic 3: the volume of prisms and cylinders
// ---------------------------------------------------------------------------
// The landing: the goal screen, then the bar " ①P209Q ... ⑤終了"; returns
// when ⑤終了 is chosen (back to the main menu).
void RunPrismVolumeTopic();
void ShowPrismVolumeGoal();
void StaircaseVolumeStep();      // ① the staircase solid cut into cuboids, then as a prism
void StackedPrismStep();         // ② a cuboid slab, and five stacked into a prism
void StackedCylinderStep();      // ③ a cylinder slab, and five stacked into a cylinder
void PrismVolumeAnswersStep();   // ④ answers of 問1, page 210 (two screens)

// ---------------------------------------------------------------------------
// 2. Topic 4: the volume of pyramids and cones
// ---------------------------------------------------------------------------
// The landing: the goal screen, then the bar " ①P211Q ... ⑥終了"; returns
// when ⑥終了 is chosen (back to the main menu).
void RunPyramidVolumeTopic();
void ShowPyramidVolumeGoal();
void PyramidFromNetStep();       // ① a net, its pyramid, three pyramids in a cube
void ConePouringStep();          // ② a cone vessel poured three times into a cylinder
void PyramidConeAnswersStep();   // ③ answers of 問2, page 212
void ConeFormulaStep();          // ④ answers of 問3: V = 1/3 πr²h
void CubeCornerPyramidStep();    // ⑤ answers of 問4, page 212

// ---------------------------------------------------------------------------
// 3. Figures of topic 4
// ---------------------------------------------------------------------------
// A square pyramid with its apex 7 above base corner 3, on the frame just set
// up (GX0, GY0, SIZE, PI). Leaves the box corners X_A/Y_A(1..8) in pixels,
// R1, R2 (length of 2-3), R_A(1) = 5 and R_A(2) = 23 degrees in radians,
// CCC2 = 5.
void DrawCornerPyramid();
// The cone vessel lying on its side above the cylinder, with the water left
// in it (wedge 22-24-25) and the stream 22-26-27; reads X_A/Y_A(21..27), R1.
void DrawTiltedConeVessel();
// An upright cone vessel, apex down, from U_A/V_A(13..16) and R1.
void DrawConeVessel();

// ---------------------------------------------------------------------------
// 4. Drawing helpers (beside those of benrith.h)
// ---------------------------------------------------------------------------
// A dimension arc on the chord from point `from` to point `to` of X_A/Y_A:
// dots and label in colour 3 (the dots in `extra.dots` where they differ),
// the label moved by (aaax, aaay).
struct ArcLabel {
  float aaax = 0;
  float aaay = 0;
  int dots = 3;
};
void DrawLabelledArc(int from, int to, std::string_view label, float houkou, float haba, float takasa,
                     ArcLabel extra = {});
// The right-angle mark at point `corner` between the rays to `a` and `b`.
void DrawRightAngleAt(int corner, int a, int b, float nagasa, int colour = 5);
// The box construction of the cube and the pyramids of topic 4: base corner
// 1 at cell height `base`, top corner 5 at `top`, depth 5.5 tenths at -10
// degrees, back edges at 23 degrees (PlaceBoxVertices).
void PlaceCubeCorners(float base, float top);

}  // namespace benrith
