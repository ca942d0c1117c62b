// The lesson screen patterns: menus, bars, goal screens, the text cursor,
// beats and animation loops, and the figure helpers.
#include <ostream>
#include <string>
#include <vector>

#include "framework/patterns.h"
#include "tests/framework_geometry/geometry_fixture.h"

// gtest looks for a parameter's printer beside its type, which for the
// program kind is the global namespace, not the unnamed one below.
void PrintTo(ProgramKind kind, std::ostream* os) {
  // Writes each program kind's name. The program-kind suites use it through PrintToString to name
  // their tests.
  switch (kind) {
    case ProgramKind::Aldova: *os << "Aldova"; return;
    case ProgramKind::Benrith: *os << "Benrith"; return;
    case ProgramKind::Corvel: *os << "Corvel"; return;
    case ProgramKind::Emvar: *os << "Emvar"; return;
    case ProgramKind::Dremmit: *os << "Dremmit"; return;
    case ProgramKind::Fendro: *os << "Fendro"; return;
    case ProgramKind::Test: *os << "Test"; return;
  }
}

namespace {

// The Enter key string that Typed appends after each entry.
const std::string kEnter = rt::kEnter;

// The keys that type `text` and press Enter.
std::vector<std::string> Typed(const std::string& text) {
  // Sends one key per element of rt::SplitChars(text), so an empty text sends only Enter.
  std::vector<std::string> keys;
  for (const std::string& c : rt::SplitChars(text)) keys.push_back(c);
  keys.push_back(kEnter);
  return keys;
}

class PatternTest : public GeometryTest {
 protected:
  // Queues each entry as its own line ending in Enter, so the entries answer successive prompts in
  // order.
  void Type(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) session->PushKeys(Typed(entry));
  }
  // Counts ops called name whose values equal v exactly, element by element.
  int Count(std::string_view name, const std::vector<float>& v) const {
    int n = 0;
    for (const TraceOp& op : Ops(name)) n += op.v == v;
    return n;
  }
  // A fillbox from (0, 0) to (1760, 1800) in 15, 15 wipes the whole screen, so counting these
  // tells how often it was cleared.
  int FullClears() const { return Count("fillbox", {0, 0, 1760, 1800, 15, 15}); }
};

// Fendro's menu: five items, 3 and 4 blank.
const std::vector<std::string> kMenu = {"1　いろいろな立体", "2　正多面体", "3　", "4　", "5　終了"};
// The title expected from TITLE_S "Fendro".
const std::string kTitle = "＜Fendro　メニュー＞";

class MainMenuTest : public PatternTest {
 protected:
  // KAIX, KAIY 1056, 648 place the answer area; the prompt lands at y 648.
  void SetUp() override {
    TITLE_S = "Fendro";
    KAIX = 1056;
    KAIY = 648;
  }
};

// Entry 2 returns 2. Before any text, three boxes are filled in order: the work area, the full
// clear and the panel.
TEST_F(MainMenuTest, DrawsPanelTitleItemsAndPromptThenClearsAndReturnsTheItem) {
  Type({"2"});
  EXPECT_EQ(RunMainMenuScreen(kMenu), 2);

  std::vector<TraceOp> ops = AllOps();
  // Work area, full clear, panel, in this order, before any text.
  std::vector<std::vector<float>> boxes;
  for (const TraceOp& op : ops) {
    if (op.name == "text") break;
    if (op.name == "fillbox") boxes.push_back(op.v);
  }
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], (std::vector<float>{0, 54, 1440, 900, 15, 15}));
  EXPECT_EQ(boxes[1], (std::vector<float>{0, 0, 1760, 1800, 15, 15}));
  EXPECT_EQ(boxes[2], (std::vector<float>{22, 10, 1342, 610, 15, 10}));

  // Title at (264, 30) in colour 15. Item k goes at (44, 120 + 60k) with colours alternating 13
  // and 15, so items 1, 3 and 5 are in 13. The prompt is plain text at (816, 648) in colour 0.
  std::vector<TraceOp> title = TextsOf(kTitle);
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0].v, (std::vector<float>{264, 30, 15}));
  for (size_t k = 0; k < kMenu.size(); ++k) {
    std::vector<TraceOp> item = TextsOf(kMenu[k]);
    ASSERT_EQ(item.size(), 1u) << kMenu[k];
    EXPECT_EQ(item[0].v, (std::vector<float>{44, 120 + 60.0f * k, k % 2 == 0 ? 13.0f : 15.0f}));
    EXPECT_EQ(item[0].kind, "formula");
  }
  std::vector<TraceOp> prompt = TextsOf("番号を入力して下さい。");
  ASSERT_EQ(prompt.size(), 1u);
  EXPECT_EQ(prompt[0].v, (std::vector<float>{816, 648, 0}));
  EXPECT_EQ(prompt[0].kind, "plain");

  // After the entry: the answer strip erased, then the full clear last.
  ASSERT_EQ(ops.back().name, "fillbox");
  EXPECT_EQ(ops.back().v, (std::vector<float>{0, 0, 1760, 1800, 15, 15}));
  // The answer strip (416, 640)-(1472, 690) is erased exactly once.
  EXPECT_EQ(Count("fillbox", {416, 640, 1472, 690, 15, 15}), 1);
}

// Choosing the last item throws rt::ProgramEnded before any second clear.
TEST_F(MainMenuTest, LastItemEndsTheProgramWithoutAClear) {
  Type({"5"});
  EXPECT_THROW(RunMainMenuScreen(kMenu), rt::ProgramEnded);
  EXPECT_EQ(FullClears(), 1);  // the menu's own, none after the entry
}

struct RetryCase {
  const char* name;
  std::string entry;
};
void PrintTo(const RetryCase& c, std::ostream* os) { *os << c.name; }

class MenuRetryTest : public MainMenuTest, public ::testing::WithParamInterface<RetryCase> {};

// Anything but a whole number in range draws the whole menu again; the next
// entry then decides.
TEST_P(MenuRetryTest, AsksAgainWithTheWholeMenu) {
  Type({GetParam().entry, "1"});
  EXPECT_EQ(RunMainMenuScreen(kMenu), 1);
  EXPECT_EQ(TextsOf(kTitle).size(), 2u);
  EXPECT_EQ(TextsOf(kMenu[4]).size(), 2u);
  EXPECT_EQ(TextsOf("番号を入力して下さい。").size(), 2u);
}

// "2.5" and "3/2" are not whole. "13/2" has value 6.5 although its leading 1 is in range, so the
// value, not the digits, decides.
INSTANTIATE_TEST_SUITE_P(Entries, MenuRetryTest,
                         ::testing::Values(RetryCase{"Zero", "0"}, RetryCase{"OnePastTheLast", "6"},
                                           RetryCase{"Empty", ""}, RetryCase{"Negative", "-1"},
                                           RetryCase{"NotWhole", "2.5"}, RetryCase{"FractionNotWhole", "3/2"},
                                           RetryCase{"FractionPastTheLastButLeadingInRange", "13/2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two calls share the key queue: the first reads 8/4, the second 10/2.
TEST_F(MainMenuTest, FractionOpensTheItemOfItsValue) {
  Type({"8/4"});  // the value 2, not the leading 8
  EXPECT_EQ(RunMainMenuScreen(kMenu), 2);
  Type({"10/2"});  // the value 5: the last item
  EXPECT_THROW(RunMainMenuScreen(kMenu), rt::ProgramEnded);
}

// The blank item 3 is returned like any other and followed by a full clear, two clears in all.
TEST_F(MainMenuTest, BlankItemIsReturnedLikeAnyOther) {
  Type({"3"});
  EXPECT_EQ(RunMainMenuScreen(kMenu), 3);
  EXPECT_EQ(FullClears(), 2);
}

const std::string kBar = " ①P189Q　②多面体　③終了";

// The sub-menu fixture sets only the answer position; no title is involved.
class SubMenuTest : public PatternTest {
 protected:
  void SetUp() override {
    KAIX = 1056;
    KAIY = 648;
  }
};

// The choice lands in both the return value and SENTAKU, and AINP is left at 10. The bar goes at
// (16, 666) in colour 0, and only the strip (0, 657)-(992, 720) is erased, never the whole screen.
TEST_F(SubMenuTest, ChoiceLeavesSentakuAndAinpTenWithoutTouchingTheScreen) {
  Type({"2"});
  EXPECT_EQ(AskSubMenuChoice(kBar, 3), 2);
  EXPECT_EQ(SENTAKU, 2);
  EXPECT_EQ(AINP, 10);
  std::vector<TraceOp> bar = TextsOf(kBar);
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_EQ(bar[0].v, (std::vector<float>{16, 666, 0}));
  EXPECT_EQ(FullClears(), 0);
  EXPECT_EQ(Count("fillbox", {0, 657, 992, 720, 15, 15}), 1);
}

class SubMenuRetryTest : public SubMenuTest, public ::testing::WithParamInterface<RetryCase> {};

// A bad entry redraws only the bar, with no full clear, and then 3 is taken.
TEST_P(SubMenuRetryTest, AsksAgainWithOnlyTheBarText) {
  Type({GetParam().entry, "3"});
  EXPECT_EQ(AskSubMenuChoice(kBar, 3), 3);
  EXPECT_EQ(TextsOf(kBar).size(), 2u);
  EXPECT_EQ(FullClears(), 0);
  EXPECT_EQ(AINP, 10);
  EXPECT_EQ(SENTAKU, 3);
}

// With three items, 4 and 5/2 fail here; "6/3" below has value 2 and is accepted.
INSTANTIATE_TEST_SUITE_P(Entries, SubMenuRetryTest,
                         ::testing::Values(RetryCase{"Zero", "0"}, RetryCase{"OnePastTheLast", "4"},
                                           RetryCase{"Empty", ""}, RetryCase{"NotWhole", "1.5"},
                                           RetryCase{"FractionNotWhole", "5/2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SubMenuTest, FractionChoosesTheItemOfItsValue) {
  Type({"6/3"});
  EXPECT_EQ(AskSubMenuChoice(kBar, 3), 2);
}

class GoalScreenTest : public PatternTest, public ::testing::WithParamInterface<ProgramKind> {};

// Only Corvel clears the screen first. The heading goes at (44, 240) in colour 3 and the goal at
// (44, 305) in colour 0. XI1, YI1 then hold the goal's start, and XI2 its end, the same as X.
TEST_P(GoalScreenTest, WritesTheGoalBelowItsHeading) {
  CurrentProgram = GetParam();
  ShowGoalScreen("いろいろな立体について調べよう。");
  EXPECT_EQ(FullClears(), GetParam() == ProgramKind::Corvel ? 1 : 0);
  std::vector<TraceOp> heading = TextsOf("<めあて>");
  ASSERT_EQ(heading.size(), 1u);
  EXPECT_EQ(heading[0].v, (std::vector<float>{44, 240, 3}));
  std::vector<TraceOp> goal = TextsOf("いろいろな立体について調べよう。");
  ASSERT_EQ(goal.size(), 1u);
  EXPECT_EQ(goal[0].v, (std::vector<float>{44, 305, 0}));
  EXPECT_EQ(XI1, 44);
  EXPECT_EQ(YI1, 305);
  EXPECT_EQ(XI2, X);
  EXPECT_GT(XI2, 44);
  EXPECT_EQ(CCC1, 0);

  // The second line moves down by the given gap, 305 + 65 = 370, and YI1 follows.
  ShowGoalSecondLine("二行目", 65);
  std::vector<TraceOp> second = TextsOf("二行目");
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].v, (std::vector<float>{44, 370, 0}));
  EXPECT_EQ(YI1, 370);
}

INSTANTIATE_TEST_SUITE_P(Programs, GoalScreenTest,
                         ::testing::Values(ProgramKind::Corvel, ProgramKind::Fendro, ProgramKind::Emvar,
                                           ProgramKind::Benrith, ProgramKind::Aldova),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// OpenStep(30, 70, 15) clears once, sets XI0, XI1 and YI1 from its arguments, and sets the drawing
// width to 5.
TEST_F(PatternTest, StepOpeningClearsSetsTheCursorAndWidthFive) {
  OpenStep(30, 70, 15);
  EXPECT_EQ(FullClears(), 1);
  EXPECT_EQ(XI0, 30);
  EXPECT_EQ(XI1, 70);
  EXPECT_EQ(YI1, 15);
  EXPECT_EQ(rt::GetDrawWidth(), 5);
}

// Each write helper, after a first line at (40, 30): where its text goes,
// and the cursor it leaves.
TEST_F(PatternTest, TextCursorFollowsTheLessonRules) {
  OpenStep(30, 40, 30);
  WriteAt(40, 30, 3, "見出し");
  const float end1 = XI2;
  EXPECT_EQ(YI1, 30);
  EXPECT_GT(end1, 40);

  // WriteLine without a gap moves 50 px down, from 30 to 80, back at XI1 40.
  WriteLine(0, "次の行");
  EXPECT_EQ(TextsOf("次の行").at(0).v, (std::vector<float>{40, 80, 0}));
  EXPECT_EQ(YI1, 80);

  const float endLine = XI2;
  // WriteOn continues at XI2 on the same line. Its third argument adds a gap, so the next text
  // starts 20 past the previous end.
  WriteOn(5, "続き");
  EXPECT_EQ(TextsOf("続き").at(0).v, (std::vector<float>{endLine, 80, 5}));
  const float endContinued = XI2;
  EXPECT_GT(endContinued, endLine);
  WriteOn(5, "間", 20);
  EXPECT_EQ(TextsOf("間").at(0).v, (std::vector<float>{endContinued + 20, 80, 5}));

  // A gap of 70 moves the line from 80 to 150.
  WriteLine(0, "節", 70);
  EXPECT_EQ(TextsOf("節").at(0).v, (std::vector<float>{40, 150, 0}));

  WriteAtXI0(7, "2");
  EXPECT_EQ(TextsOf("2").at(0).v, (std::vector<float>{30, 200, 7}));
  WriteLine(0, "番号の行", 0);
  EXPECT_EQ(TextsOf("番号の行").at(0).v, (std::vector<float>{40, 200, 0}));

  const float beforeY = YI1, beforeX = XI2;
  // WriteAtNoStore moves neither YI1 nor XI2, so figure text does not disturb the line cursor.
  WriteAtNoStore(500, 500, 0, "図の文字");
  EXPECT_EQ(YI1, beforeY);
  EXPECT_EQ(XI2, beforeX);

  // WriteHangingLine indents 34 past the stored XI2 and moves 50 down to 250.
  WriteHangingLine(0, "二行目");
  EXPECT_EQ(TextsOf("二行目").at(0).v, (std::vector<float>{beforeX + 34, 250, 0}));
  EXPECT_EQ(YI1, 250);
}

class PromptLoopTest : public PatternTest, public ::testing::WithParamInterface<ProgramKind> {};

// The keys x and space each run a frame and then an advance. The key 1 runs the last frame and
// ends the loop with AINP 1, so the prompt is written three times. Corvel has its own wording.
TEST_P(PromptLoopTest, RunsFramesUntilTheKeyOne) {
  CurrentProgram = GetParam();
  session->PushKeys({"x", " ", "1"});
  int frames = 0, advances = 0;
  RunStepPromptLoop([&] { ++frames; }, [&] { ++advances; });
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(advances, 2);
  EXPECT_EQ(AINP, 1);
  const char* message =
      GetParam() == ProgramKind::Corvel ? "１で次のステップ。他のキーで動かす。" : "1で次へ、他のキーで動く";
  EXPECT_EQ(TextsOf(message).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Programs, PromptLoopTest,
                         ::testing::Values(ProgramKind::Corvel, ProgramKind::Emvar, ProgramKind::Dremmit),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// Runs like a FOR loop: the body sees 10, 20, 30, k ends one step past at 40, and each frame is
// followed by a pause.
TEST_F(PatternTest, KeyPacedFramesPauseAfterEveryFrame) {
  session->PushKeys({"a", "b", "c"});
  std::vector<float> seen;
  float k = 0;
  RunKeyPacedFrames(k, 10, 30, 10, [&] { seen.push_back(k); });
  EXPECT_EQ(seen, (std::vector<float>{10, 20, 30}));
  EXPECT_EQ(k, 40);
  int pauses = 0;
  for (const TraceOp& op : AllOps()) pauses += op.name == "pause";
  EXPECT_EQ(pauses, 3);
}

// A step of 0 raises rt::RuntimeError with kIllegalFunctionCall instead of looping.
TEST_F(PatternTest, KeyPacedFramesWithAZeroStepAreAnIllegalCall) {
  float k = 0;
  try {
    RunKeyPacedFrames(k, 1, 5, 0, [] {});
    ADD_FAILURE() << "no error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.number, rt::kIllegalFunctionCall);
  }
}

// With the corner at (120, 275) and 10 by 15 cells of 20 px, GX2 = 120 + 200 = 320 and GY2 = 275 +
// 300 = 575. GX0, GY0 take the lower-left corner (120, 575). PI and CCC2 are overwritten.
TEST_F(PatternTest, FigureFrameSetsTheCornersAndDrawsNothing) {
  PI = 0;
  CCC2 = 4;
  SetUpFigureFrame(120, 275, 10, 15, 20);
  EXPECT_TRUE(Ops("line").empty());
  EXPECT_EQ(CCC2, 15);
  EXPECT_EQ(GX1, 120);
  EXPECT_EQ(GY1, 275);
  EXPECT_EQ(GX2, 320);
  EXPECT_EQ(GY2, 575);
  EXPECT_EQ(GX0, 120);
  EXPECT_EQ(GY0, 575);
  EXPECT_FLOAT_EQ(PI, 3.14159f);
}

// The first erase covers just the frame; the second runs from GX1, GY1 to (1860, 1850).
TEST_F(PatternTest, FigureAreaErasesCoverTheFrame) {
  GX1 = 100;
  GY1 = 50;
  GX2 = 300;
  GY2 = 350;
  EraseFigureArea();
  EraseFromFrameCorner();
  std::vector<TraceOp> boxes = Ops("fillbox");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].v, (std::vector<float>{100, 50, 300, 350, 15, 15}));
  EXPECT_EQ(boxes[1].v, (std::vector<float>{100, 50, 1860, 1850, 15, 15}));
}

// 19 dots in colour 5 run along y 200 from 100 to 300, and the leftover AAA_S is not written.
TEST_F(PatternTest, HiddenEdgeIsAStraightDottedLineWithoutLabel) {
  AAA_S = "left over";
  DrawHiddenEdge(100, 200, 300, 200, 10, 5);
  std::vector<TraceOp> dots = Ops("fillellipse");
  ASSERT_EQ(dots.size(), 19u);
  for (const TraceOp& dot : dots) {
    EXPECT_NEAR(dot.v[1], 200, kPx);
    EXPECT_EQ(dot.v[3], 5);
  }
  EXPECT_NEAR(dots.front().v[0], 100, kPx);
  EXPECT_NEAR(dots.back().v[0], 300, kPx);
  EXPECT_TRUE(Ops("text").empty());
}

// A dot of radius 6 in colour 3 goes at the point. The letter goes 14 px left and 50 px up, at
// (186, 250).
TEST_F(PatternTest, PointMarkerDrawsTheDotAndItsLetter) {
  XI2 = 11;
  YI1 = 22;
  DrawPointMarker(200, 300, 3, "A");
  std::vector<TraceOp> dots = Ops("fillellipse");
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_EQ(dots[0].v, (std::vector<float>{200, 300, 6, 3, 3, 1, 0, 0}));
  EXPECT_EQ(TextsOf("A").at(0).v, (std::vector<float>{186, 250, 3}));
  EXPECT_EQ(XI2, 11);  // a label leaves the cursor alone
  EXPECT_EQ(YI1, 22);
}

// number is the item text, gap the space between the plates, and itemRight the item plate's
// expected right edge.
struct PlateCase {
  const char* name;
  const char* number;
  float gap, itemRight;
};
void PrintTo(const PlateCase& c, std::ostream* os) { *os << c.name; }

class CaptionPlateTest : public PatternTest, public ::testing::WithParamInterface<PlateCase> {};

// OpenStep's clear is dropped from the trace so only the two plates count. The title plate spans
// (40, 30)-(436, 80) in 3 with 13. The item plate starts gap past 436, and its right edge widens
// with the number: "1" ends 70 past its start, "3(1)" 150 past. XI2 is left at that edge.
TEST_P(CaptionPlateTest, DrawsTheTitleAndItemPlatesOnTheTopLine) {
  const PlateCase& c = GetParam();
  OpenStep(40, 121, 30);
  ClearTrace();
  DrawCaptionPlate("P217 基本の問題", c.number, c.gap);
  std::vector<TraceOp> boxes = Ops("fillbox");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].v, (std::vector<float>{40, 30, 436, 80, 3, 13}));
  EXPECT_EQ(boxes[1].v, (std::vector<float>{436 + c.gap, 30, c.itemRight, 80, 4, 3}));
  EXPECT_EQ(TextsOf("P217 基本の問題").at(0).v[2], 0);
  EXPECT_EQ(TextsOf(c.number).at(0).v[2], 13);
  EXPECT_EQ(XI2, c.itemRight);
  EXPECT_EQ(YI1, 30);
}

INSTANTIATE_TEST_SUITE_P(Plates, CaptionPlateTest,
                         ::testing::Values(PlateCase{"Narrow", "1", 30, 506}, PlateCase{"Wide", "3(1)", 30, 586},
                                           PlateCase{"CloserGap", "1", 20, 496}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
