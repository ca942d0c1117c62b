// exercises.h - the Aldova exercise-answer topics: the worked answers to the
// standard problems of page 217 (topic 3) and to the chapter problems A and B
// of pages 218 and 219 (topics 4 and 5).
//
// Each topic is a sub-menu bar loop over its items; it returns when the bar's
// last item is chosen, and the main menu draws itself again. The problems
// themselves are never shown: every item opens with two caption plates that
// name the page and the exercise, then draws its figures and worked answer.
//
// Index
//   1. The three topics (landing lines of main-menu items 3-5)
//   2. Shared by the item files: the opening with its plates, a mark
// The figure templates and point helpers the items draw with are those of
// aldova.h.
//   3. The items                     (basic_*.cpp, chapter_a_*.cpp, chapter_b_*.cpp)
#pragma once

#include <initializer_list>
#include <string_view>

namespace aldova {

// ---------------------------------------------------------------------------
// 1. The three topics                                   (exercise_topics.cpp)
// ---------------------------------------------------------------------------
// Main-menu item 3: "P217 基本の問題 ①～⑤解答　　　⑥終了".
void RunBasicProblemsTopic();
// Main-menu item 4: "P218 章の問題A ①～⑤解答　　　　⑥終了".
void RunChapterProblemsATopic();
// Main-menu item 5: "P219 章の問題B ①～③解答　　　④終了".
void RunChapterProblemsBTopic();

// ---------------------------------------------------------------------------
// 2. Shared by the item files                           (exercise_topics.cpp)
// ---------------------------------------------------------------------------
inline constexpr std::string_view kBasicProblemsTitle = "P217 基本の問題";
inline constexpr std::string_view kChapterProblemsATitle = "P218 章の問題A";
inline constexpr std::string_view kChapterProblemsBTitle = "P219 章の問題B";

// An item's opening: full clear, XI0 = 40, XI1 = xi1, YI1 = 30, draw width
// 5, then the title plate at (XI0, YI1) and the item plate `gap` px right of
// it. Leaves XI2 at the item plate's right edge and YI1 = 30.
void OpenExerciseItem(std::string_view title, std::string_view item, float xi1, float gap = 30);

// A right-angle mark at point v between the rays to points a and b
// (DrawRightAngleMark, NAGASA = nagasa, CCC2 = colour).
void MarkRightAngle(int v, int a, int b, float nagasa, int colour = 5);
// Point q = the middle of points a and b.
void SetMidpoint(int q, int a, int b);
// A dotted half-ellipse over the chord from point a to point b, without a
// label: CCC2 = colour, TAKASA, HOUKOU, HABA (the halves of a base ellipse,
// a string wound round a cone).
void DrawDottedHalf(int a, int b, float takasa, float houkou, float haba, int colour = 0);

// ---------------------------------------------------------------------------
// 3. The items
// ---------------------------------------------------------------------------
// Topic 3 (basic_volumes.cpp, basic_nets.cpp, basic_sphere.cpp).
void ShowPrismCylinderVolumes();      // ① 三角柱と円柱の体積
void ShowPyramidConeVolumes();        // ② 正四角錐と円錐の体積
void ShowPrismCylinderNets();         // ③ 三角柱と円柱の表面積
void ShowConeSurfaceArea();           // ④ 円錐の表面積
void ShowSphereRadius4();             // ⑤ 球の体積と表面積

// Topic 4 (chapter_a_prism.cpp, chapter_a_solids.cpp, chapter_a_three_solids.cpp,
// chapter_a_swept_cone.cpp, chapter_a_cube_angles.cpp).
void ShowPrismEdgesAndFaces();        // ① 三角柱の辺と面
void ShowFourSolidsSorted();          // ② 立体の分類
void ShowThreeSolidsVolumeSurface();  // ③ 円柱・正四角錐・球
void ShowSweptCone();                 // ④ 直角三角形を回転させた円錐
void ShowCubeAngles();                // ⑤ 立方体の角

// Topic 5 (chapter_b_string.cpp, chapter_b_octahedron.cpp, chapter_b_rolled_cone.cpp).
void ShowShortestString();            // ① 円錐に巻いたひも
void ShowOctahedronVolume();          // ② 正八面体の体積
void ShowRolledCone();                // ③ 頂点を中心に転がした円錐

}  // namespace aldova
