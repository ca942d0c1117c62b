// The headless player from the outside: key scripts, the trace, pictures,
// exit statuses and the time option, run on the small test program.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/session.h"
#include "tests/support/process.h"

namespace {

using testing_support::ReadLines;
using testing_support::RunProcess;

struct PlayRun {
  int status;
  std::vector<std::string> trace;
  std::string err;
};

PlayRun Play(const std::string& keys, std::vector<std::string> extra = {}) {
  std::string dir = testing_support::MakeTempDir("player");
  std::string trace = dir + "/trace.txt";
  std::vector<std::string> argv = {LESSONPLAY_TEST, "testprog", "--keys", keys, "--trace", trace};
  argv.insert(argv.end(), extra.begin(), extra.end());
  auto r = RunProcess(argv);
  return {r.status, ReadLines(trace), r.err};
}

TEST(KeyScript, TokensNamedKeysAndRepeats) {
  const struct {
    const char* script;
    std::vector<std::string> keys;
  } cases[] = {
      {"1 Enter", {"1", "\r"}},
      {"Space*3", {" ", " ", " "}},
      {"  a  b ", {"a", "b"}},
      {"x*0 y", {"y"}},
      {"* /", {"*", "/"}},
      {"Backspace Delete Escape", {"\b", "\f", "\x1b"}},
      {"あ ｱ", {"あ", "ｱ"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> keys;
    std::string error;
    EXPECT_TRUE(rt::ParseKeyScript(c.script, keys, error)) << c.script << ": " << error;
    EXPECT_EQ(keys, c.keys) << c.script;
  }
}

TEST(KeyScript, MalformedScriptsAreRefused) {
  for (const char* bad : {"Foo", "ab", "a*x", "a*-1", "Enter*9999999"}) {
    std::vector<std::string> keys;
    std::string error;
    EXPECT_FALSE(rt::ParseKeyScript(bad, keys, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

TEST(Player, UsageErrorsExitWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {LESSONPLAY_TEST},
      {LESSONPLAY_TEST, "nosuch"},
      {LESSONPLAY_TEST, "testprog", "--keys", "Foo"},
      {LESSONPLAY_TEST, "testprog", "--time", "25:00:00"},
      {LESSONPLAY_TEST, "testprog", "--time", "24:00:00"},
      {LESSONPLAY_TEST, "testprog", "--time", "08:60:00"},
      {LESSONPLAY_TEST, "testprog", "--time", "08:00:5x"},
      {LESSONPLAY_TEST, "testprog", "--time", "8:00:00"},
      {LESSONPLAY_TEST, "testprog", "--time", "08-00-00"},
      {LESSONPLAY_TEST, "testprog", "--time", "08:00:000"},
      {LESSONPLAY_TEST, "testprog", "--bogus", "1"},
      {LESSONPLAY_TEST, "testprog", "--keys"},
  };
  for (const auto& argv : cases) {
    auto r = RunProcess(argv);
    EXPECT_EQ(r.status, 2) << argv.back();
    EXPECT_FALSE(r.err.empty());
  }
}

TEST(Player, EndsWithZeroWhenTheProgramEndsOrTheKeysRunOut) {
  PlayRun ended = Play("a q b");
  EXPECT_EQ(ended.status, 0);
  const std::vector<std::string> expected = {"width 3", "key a", "key q", "end menu"};
  EXPECT_EQ(ended.trace, expected);

  PlayRun ranOut = Play("a");
  EXPECT_EQ(ranOut.status, 0);
  ASSERT_FALSE(ranOut.trace.empty());
  EXPECT_EQ(ranOut.trace.back(), "end keys");
}

TEST(Player, ErrorScreenExitsWithThreeAndSaysWhy) {
  const struct {
    const char* keys;
    int number;
  } cases[] = {{"d", 11}, {"o", 6}, {"s", 9}};
  for (const auto& c : cases) {
    PlayRun r = Play(c.keys);
    EXPECT_EQ(r.status, 3) << c.keys;
    EXPECT_NE(r.err.find("エラーが発生しました。"), std::string::npos) << r.err;
    ASSERT_GE(r.trace.size(), 2u);
    EXPECT_EQ(r.trace.back(), "end error");
    const std::string& error = r.trace[r.trace.size() - 2];
    EXPECT_TRUE(error.starts_with("error ") && error.ends_with("," + std::to_string(c.number))) << error;
  }
}

TEST(Player, TakesAShotAtEachWaitAndTheLastScreen) {
  std::string dir = testing_support::MakeTempDir("shots");
  PlayRun r = Play("t x q", {"--shots", dir + "/shots", "--png", dir + "/last.png"});
  EXPECT_EQ(r.status, 0);
  for (const char* name : {"0001.png", "0002.png", "0003.png"}) {
    EXPECT_TRUE(std::filesystem::exists(dir + "/shots/" + name)) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir + "/shots/0004.png"));
  EXPECT_GT(std::filesystem::file_size(dir + "/last.png"), 1000u);
}

}  // namespace
