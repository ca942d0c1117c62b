// set_square_cutouts.cpp - the hole of a set square: the set square shrunk
// to a third about its incentre. These routines compute the hole's corners
// and draw nothing; the caller draws the set square and then the hole.
#include <cmath>

#include "framework/framework.h"
#include "lessons/corvel/topics345.h"

namespace corvel {

namespace {
// The bisector line at a vertex: a point RR along the bisector of the turn
// from ray 1 to ray 2. Either orientation of the turn gives the same line,
// which is all the incentre needs.
void BisectorPoint(rt::Point vertex, rt::Point ray1, rt::Point ray2, int slot) {
  ZX0 = vertex.x;
  ZY0 = vertex.y;
  ZX1 = ray1.x;
  ZY1 = ray1.y;
  ZX2 = ray2.x;
  ZY2 = ray2.y;
  ITI = 1;
  ComputeRayAngles();
  RR = 3 * SIZE;
  T_A(slot) = vertex.x + RR * std::cos(HH5);
  F_A(slot) = vertex.y - RR * std::sin(HH5);
}

// The set square P, Q, R: ray orders at P and at Q as each square's caller
// gives them; incentre to U(incentre), hole corners to U(first..first+2)
// in the order P', Q', R'.
void ComputeCutOut(rt::Point p, rt::Point q, rt::Point r, bool pRaysToQFirst, bool qRaysToRFirst, int first,
                   int incentre) {
  if (pRaysToQFirst) {
    BisectorPoint(p, q, r, 1);
  } else {
    BisectorPoint(p, r, q, 1);
  }
  if (qRaysToRFirst) {
    BisectorPoint(q, r, p, 2);
  } else {
    BisectorPoint(q, p, r, 2);
  }
  AX = p.x;
  AY = p.y;
  BX = T_A(1);
  BY = F_A(1);
  CX = q.x;
  CY = q.y;
  DX = T_A(2);
  DY = F_A(2);
  IntersectLines();
  U_A(incentre) = AX2;
  V_A(incentre) = AY2;
  const rt::Point corners[3] = {p, q, r};
  for (int k = 0; k < 3; ++k) {
    U_A(first + k) = (corners[k].x + 2 * U_A(incentre)) / 3;
    V_A(first + k) = (corners[k].y + 2 * V_A(incentre)) / 3;
  }
}
}  // namespace

void ComputeSetSquareCutOut() { ComputeCutOut(XY(31), XY(9), UV(1), true, true, 2, 5); }

void ComputeSecondSetSquareCutOut() { ComputeCutOut(XY(31), XY(21), UV(11), false, false, 12, 15); }

void ComputeBookSetSquareCutOut() { ComputeCutOut(XY(1), XY(11), XY(10), true, true, 1, 5); }

}  // namespace corvel
