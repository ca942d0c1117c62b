// Start-up and the error screen, in-process: the seed, the start values, the
// array bounds per program, and where every runtime error ends.
#include <gtest/gtest.h>

#include "framework/framework.h"
#include "platform/platform.h"
#include "platform/session.h"

namespace {

// Runs start-up into a main menu that only runs `menu`.
void (*g_menu)() = nullptr;
// The lambda captures nothing and reaches the menu through g_menu. The run ends by one of the two
// exceptions, and both are swallowed so the test can go on to inspect the shared state.
void RunStartUp(ProgramKind kind, void (*menu)()) {
  g_menu = menu;
  try {
    StartProgram(kind, "Title", [] { g_menu(); });
  } catch (const rt::ProgramEnded&) {
  } catch (const rt::ProgramClosed&) {
  }
}

// The seed is hours plus minutes plus seconds. For example, 23+59+59 = 141, 12+34+56 = 102 and
// 9+5+1 = 15. After start-up, A holds the seed, and reseeding with it must repeat the first Rnd.
TEST(StartUp, SeedsWithHoursPlusMinutesPlusSeconds) {
  const struct {
    const char* clock;
    float seed;
  } cases[] = {{"00:00:00", 0}, {"23:59:59", 141}, {"12:34:56", 102}, {"09:05:01", 15}};
  for (const auto& c : cases) {
    rt::HeadlessSession s({.timeText = c.clock});
    RunStartUp(ProgramKind::Test, [] { rt::EndProgram(); });
    EXPECT_FLOAT_EQ(A, c.seed) << c.clock;
    float first = rt::Rnd();
    rt::Randomize(static_cast<long>(c.seed));
    EXPECT_FLOAT_EQ(rt::Rnd(), first) << "the generator was seeded with A";
  }
}

TEST(StartUp, GivesTheStartValuesBeforeTheMenu) {
  rt::HeadlessSession s;
  // These are set to other values first, so the checks inside the menu can only pass if start-up
  // overwrote them.
  CCC1 = 9;
  KAIX = 0;
  RunStartUp(ProgramKind::Fendro, [] {
    EXPECT_FLOAT_EQ(CCC1, 4);
    EXPECT_FLOAT_EQ(KAIX, 1056);
    EXPECT_FLOAT_EQ(KAIY, 648);
    EXPECT_EQ(TITLE_S, "Title");
    EXPECT_FLOAT_EQ(SAIGO, 23);
    EXPECT_EQ(rt::GetDrawWidth(), 3);
    rt::EndProgram();
  });
  EXPECT_EQ(CurrentProgram, ProgramKind::Fendro);
  // Start-up draws nothing: the menu's full clear is the first thing shown.
  for (const std::string& line : s.Trace()) {
    EXPECT_TRUE(line.starts_with("width") || line.starts_with("font")) << line;
  }
}

// Four programs get 50 points, 80 texts and 40 names. Emvar and Dremmit get 40, 40 and 20, with a
// Y_SA bound of -1. The bounds from G_A on are the same for every program.
TEST(StartUp, DimensionsTheSharedArraysPerProgram) {
  const struct {
    ProgramKind kind;
    int points, texts, names, yNames;
  } cases[] = {
      {ProgramKind::Aldova, 50, 80, 40, 40}, {ProgramKind::Benrith, 50, 80, 40, 40},
      {ProgramKind::Corvel, 50, 80, 40, 40}, {ProgramKind::Fendro, 50, 80, 40, 40},
      {ProgramKind::Emvar, 40, 40, 20, -1},  {ProgramKind::Dremmit, 40, 40, 20, -1},
  };
  for (const auto& c : cases) {
    rt::HeadlessSession s;
    RunStartUp(c.kind, [] { rt::EndProgram(); });
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(X_A.Bound(), c.points);
    EXPECT_EQ(Y_A.Bound(), c.points);
    EXPECT_EQ(T_A.Bound(), c.texts);
    EXPECT_EQ(T_SA.Bound(), c.texts);
    EXPECT_EQ(X_SA.Bound(), c.names);
    EXPECT_EQ(Y_SA.Bound(), c.yNames);
    EXPECT_EQ(G_A.Bound(1), 10);
    EXPECT_EQ(G_A.Bound(2), 2);
    EXPECT_EQ(U_A.Bound(), 40);
    EXPECT_EQ(U_SA.Bound(), 20);
    EXPECT_EQ(SFU_A.Bound(), 23);
    EXPECT_EQ(TKAI_SA.Bound(2), 2);
  }
}

// The first run writes the last valid element of each array (50 and 80). The second run must read
// them empty, so start-up clears the arrays rather than only sizing them.
TEST(StartUp, EveryElementStartsEmptyAgain) {
  rt::HeadlessSession s;
  RunStartUp(ProgramKind::Fendro, [] {
    X_A(50) = 7;
    T_SA(80) = "x";
    rt::EndProgram();
  });
  RunStartUp(ProgramKind::Fendro, [] {
    EXPECT_FLOAT_EQ(X_A(50), 0);
    EXPECT_EQ(T_SA(80), "");
    rt::EndProgram();
  });
}

TEST(ErrorScreen, NamesTheLineAndTheNumberWithTheirBlanks) {
  rt::HeadlessSession s;
  // 41 is one past Emvar's bound of 40, which gives error 9.
  RunStartUp(ProgramKind::Emvar, [] { X_A(41) = 1; });  // Emvar's points end at 40
  const auto& t = s.Trace();
  ASSERT_GE(t.size(), 3u);
  EXPECT_EQ(t[t.size() - 3], "cls");
  const std::string& shown = t[t.size() - 2];
  const std::string message = ", 9エラーが発生しました。マウスで×をクリックして下さい。";
  ASSERT_TRUE(shown.starts_with("symbol 288 432 1 1 13  ")) << shown;
  ASSERT_TRUE(shown.ends_with(message)) << shown;
  // The line number sits between the fixed prefix, which ends in two blanks, and the message. It
  // must parse as a positive number and match the final "error LINE,9" line.
  std::string line = shown.substr(std::string("symbol 288 432 1 1 13  ").size());
  line = line.substr(0, line.size() - message.size());
  EXPECT_GT(std::stoi(line), 0);
  EXPECT_EQ(t.back(), "error " + line + ",9");
  EXPECT_FLOAT_EQ(B, 9);
  // B_S carries a leading blank before the number.
  EXPECT_EQ(B_S, " 9");
}

// The division and the overflow are each followed by a runtime call, and the error must have
// arrived by then. The key "x" is supplied so that WaitKey has something to read.
TEST(ErrorScreen, EveryKindOfFaultArrivesWithItsNumber) {
  const struct {
    void (*menu)();
    int number;
  } cases[] = {
      {[] { X_A(51) = 1; }, 9},
      {[] {
         volatile float zero = 0;
         A = 1 / zero;
         rt::DrawLine(0, 0, 1, 1, 0);
       },
       11},
      {[] {
         volatile float big = 3e38f;
         A = big * big;
         rt::WaitKey(-1);
       },
       6},
      {[] { rt::Cint(40000); }, 6},
  };
  for (const auto& c : cases) {
    rt::HeadlessSession s({.keys = {"x"}});
    RunStartUp(ProgramKind::Fendro, c.menu);
    ASSERT_FALSE(s.Trace().empty());
    const std::string& last = s.Trace().back();
    EXPECT_TRUE(last.starts_with("error ") && last.ends_with("," + std::to_string(c.number))) << last;
  }
}

TEST(Keys, FlushKeysDiscardsEverythingWaiting) {
  rt::HeadlessSession s({.keys = {"1", "2", "\r"}});
  I_S = "z";
  FlushKeys();
  EXPECT_EQ(I_S, "");
  EXPECT_EQ(rt::Inkey(), "");
  // The first call emptied both I_S and the key queue, so this second call finds nothing waiting.
  FlushKeys();  // with nothing waiting it returns at once
  EXPECT_EQ(I_S, "");
}

TEST(Random, ReseedTakesTheClockAgain) {
  rt::HeadlessSession s({.timeText = "01:02:03"});
  ReseedRandom();
  // 1 + 2 + 3 = 6.
  EXPECT_FLOAT_EQ(A, 6);
}

}  // namespace
