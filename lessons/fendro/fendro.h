// fendro.h - the Fendro lessons: kinds of solids and the regular polyhedra.
//
// Like the framework, every routine here works on the shared globals
// (framework/globals.h) and takes no parameters. The lesson-level globals
// below are used only by Fendro's own graph and term library.
//
// Index
//   1. Main menu and goal screens        (main_menu.cpp)
//   2. Topic-1 figures                   (solid_figures.cpp)
//   3. Topic 1: kinds of solids          (kinds_of_solids.cpp, bases_and_vertices.cpp,
//                                          regular_prisms_and_round_solids.cpp)
//   4. Regular polyhedron figures        (regular_polyhedra_figures.cpp)
//   5. Topic 2: regular polyhedra        (regular_polyhedra.cpp, polyhedra_table.cpp)
//   6. Graph and term library            (library.cpp)
#pragma once

#include <string>

#include "figures/figures.h"
#include "framework/globals.h"
#include "framework/patterns.h"

namespace fendro {

// ---------------------------------------------------------------------------
// 1. Main menu and goal screens
// ---------------------------------------------------------------------------
// The program's main menu; ends the program on "5　終了", never returns.
void RunFendroMainMenu();
// The goal screens of the two topics: "<めあて>" and the goal sentence.
void ShowKindsOfSolidsGoal();
void ShowRegularPolyhedraGoal();

// ---------------------------------------------------------------------------
// 2. Topic-1 figures
// ---------------------------------------------------------------------------
// Each draws on the invisible grid frame just set up (GX0, GY0, SIZE, PI),
// at the current draw width, and writes no label. See solid_figures.cpp for
// the vertices each leaves in X_A/Y_A.
void DrawTriangularPrismFigure();
void DrawTriangularPyramidFigure();
void DrawRegularTriangularPrismFigure();
void DrawRegularTriangularPyramidFigure();
void DrawRegularQuadPyramidFigure();
void DrawUprightCylinderFigure();

// Helpers the figures and steps share (solid_figures.cpp).
// Figures go on the invisible grid frame of the lesson pattern (patterns.h).
using ::SetUpFigureFrame;
// Points placed along a direction and hidden edges between points come from
// figures.h (PlacePointAlong, DrawHiddenEdgeBetween).
// A template point: cell (x, y) of the current frame, converted to pixels.
void PlaceTemplatePoint(int i, float x, float y);
// The square base 1-2-3-4 of the box construction (depth 5.5) from its left
// corner at cell height `base`, the construction points 5 (cell height
// `top`) and 7, and the apex 6 between them. Leaves R1, R2 (edge 2-3),
// R_A(1) = 5 and R_A(2) = 23 degrees in radians.
void BuildSquareBaseWithApex(float base, float top);

// ---------------------------------------------------------------------------
// 3. Topic 1: kinds of solids
// ---------------------------------------------------------------------------
// The topic's bar; returns on "⑧終了" (back to the main menu).
void RunKindsOfSolidsTopic();
void SortSolidsStep();             // ① P189Q
void PolyhedronStep();             // ② 多面体
void BasesFacesVerticesStep();     // ③ 底面、側面、頂点
void RegularPrismPyramidStep();    // ④ 正三角柱
void PrismPyramidExerciseStep();   // ⑤ 問２
void CylinderConeExerciseStep();   // ⑥ 問3
void SphereExerciseStep();         // ⑦ 問４

// ---------------------------------------------------------------------------
// 4. Regular polyhedron figures
// ---------------------------------------------------------------------------
// Same contract as the topic-1 figures. The dodecahedron and icosahedron
// leave the draw width at 5.
void DrawRegularTetrahedronFigure();
void DrawRegularOctahedronFigure();
void DrawRegularDodecahedronFigure();
void DrawRegularIcosahedronFigure();

// ---------------------------------------------------------------------------
// 5. Topic 2: regular polyhedra
// ---------------------------------------------------------------------------
// The topic's bar; returns on "⑥終了".
void RunRegularPolyhedraTopic();
void CompareRegularPolyhedraStep();  // ① P191Q
void DefineRegularPolyhedronStep();  // ② 正多面体
void BipyramidExerciseStep();        // ③ 問５
void PolyhedraTableStep();           // ④ 問６
void EulerCheckTableStep();          // ⑤ 問７

// ---------------------------------------------------------------------------
// 6. Graph and term library (no lesson calls these)
// ---------------------------------------------------------------------------
// Lesson-level globals of the library.
extern float AA, BB, CC;              // the graph's coefficients
extern float BAIX, BAIY;              // axis units per cell
extern float NASI;                    // -1: no integer tick labels
extern float IROIRO;                  // kind of graph, 1-4
extern float XG, YG;                  // point to plot, axis units
extern float GX, GY;                  // the plotted point, pixels
extern float KASANARIX, KASANARIY;    // label offset, pixels
extern float P1, P2;                  // whole part and tenth of a tick value
extern float SOSU, Q;                 // number to factor; primes found
extern float P, KOSUU;                // divisor pairs and half their count
extern float XI3;                     // the second row's left edge
extern std::string ENZAN_S;           // the written calculation's operator

void DrawCoordinateAxes();
void LabelAxisValues();
void PlotGraphPoint();
void DrawFunctionGraph();
void PlotFunctionCurve();
void DrawVerticalGraphLine();
void FlipTextSign();
void DropLeadingPlus();
void DropLeadingSign();
void WrapNegativeInParentheses();
void StripParenthesesAndPlus();
void DrawBrace();
void DrawTwoRowCalculation();
void FactorIntoPrimes();
void ListDivisorPairs();

}  // namespace fendro
