// The headless player from the outside: key scripts, the trace, pictures,
// exit statuses, the time option, usage and help, and outputs that cannot
// be written, run on the small test program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/session.h"
#include "tests/support/process.h"

namespace {

using testing_support::ReadLines;
using testing_support::RunProcess;

// One headless run: its exit status, the trace read back from the file, and stderr.
struct PlayRun {
  int status;
  std::vector<std::string> trace;
  std::string err;
};

// Each call makes its own temporary folder, so runs never share a trace. Extra options go after
// --trace, which lets a test add --png or --shots. The trace file is read only after the process
// has ended.
PlayRun Play(const std::string& keys, std::vector<std::string> extra = {}) {
  std::string dir = testing_support::MakeTempDir("player");
  std::string trace = dir + "/trace.txt";
  std::vector<std::string> argv = {LESSONPLAY_TEST, "testprog", "--keys", keys, "--trace", trace};
  argv.insert(argv.end(), extra.begin(), extra.end());
  auto r = RunProcess(argv);
  return {r.status, ReadLines(trace), r.err};
}

// Tokens are split on runs of blanks. Named keys become control characters. "K*n" repeats K n
// times, and n = 0 drops it. A lone "*" is a key of its own. A multibyte character is one key, and
// an empty script gives no keys.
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
  // In turn: an unknown name, two characters that are not a named key, a count that is not a
  // number, a negative count, and a count too large. Each must also leave an error text.
  for (const char* bad : {"Foo", "ab", "a*x", "a*-1", "Enter*9999999"}) {
    std::vector<std::string> keys;
    std::string error;
    EXPECT_FALSE(rt::ParseKeyScript(bad, keys, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

TEST(Player, UsageErrorsExitWithTwo) {
  // A usage error is found before anything is made: the shots folder of
  // the last case stays unmade.
  std::string dir = testing_support::MakeTempDir("usage");
  // Every case expects status 2, its own message, the usage line on stderr and nothing on stdout.
  // The --time cases fix the form: two digits each, colons only, hours 0 to 23, minutes 0 to 59.
  const struct {
    std::vector<std::string> argv;
    const char* said;
  } cases[] = {
      {{LESSONPLAY_TEST}, "usage: lessonplay PROGRAM"},
      {{LESSONPLAY_TEST, "nosuch"}, "unknown program \"nosuch\""},
      {{LESSONPLAY_TEST, "testprog", "--keys", "Foo"}, "unknown key \"Foo\""},
      {{LESSONPLAY_TEST, "testprog", "--time", "25:00:00"}, "--time wants HH:MM:SS"},
      {{LESSONPLAY_TEST, "testprog", "--time", "24:00:00"}, "--time wants HH:MM:SS"},
      {{LESSONPLAY_TEST, "testprog", "--time", "08:60:00"}, "--time wants HH:MM:SS"},
      {{LESSONPLAY_TEST, "testprog", "--time", "08:00:5x"}, "--time wants HH:MM:SS"},
      {{LESSONPLAY_TEST, "testprog", "--time", "8:00:00"}, "--time wants HH:MM:SS"},
      {{LESSONPLAY_TEST, "testprog", "--time", "08-00-00"}, "--time wants HH:MM:SS"},
      {{LESSONPLAY_TEST, "testprog", "--time", "08:00:000"}, "--time wants HH:MM:SS"},
      {{LESSONPLAY_TEST, "testprog", "--bogus", "1"}, "unknown option --bogus"},
      {{LESSONPLAY_TEST, "testprog", "--keys"}, "--keys needs a value"},
      {{LESSONPLAY_TEST, "testprog", "--bogus"}, "unknown option --bogus"},
      {{LESSONPLAY_TEST, "testprog", "--keys", "a", "--bogus"}, "unknown option --bogus"},
      {{LESSONPLAY_TEST, "testprog", "--keys", "a", "-x", "1"}, "unknown option -x"},
      {{LESSONPLAY_TEST, "--bogus", "testprog"}, "unknown option --bogus"},
      {{LESSONPLAY_TEST, "--keys", "a", "testprog"}, "the program comes first"},
      {{LESSONPLAY_TEST, "testprog", "extra"}, "unexpected argument \"extra\""},
      {{LESSONPLAY_TEST, "testprog", "--shots", dir + "/shots", "--time", "8:00"}, "--time wants HH:MM:SS"},
  };
  for (const auto& c : cases) {
    auto r = RunProcess(c.argv);
    EXPECT_EQ(r.status, 2) << c.said;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: lessonplay PROGRAM"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << c.said;
  }
  // The last case gave a valid --shots before the bad --time. The missing folder shows that all
  // options are checked before any output is made.
  EXPECT_FALSE(std::filesystem::exists(dir + "/shots"));
}

// Help wins over every other problem, even an unknown program or option: status 0, empty stderr,
// and a text naming each option and the test program.
TEST(Player, HelpGoesToStdoutAndExitsWithZero) {
  // Asked for anywhere, even beside what would be a usage error.
  const std::vector<std::vector<std::string>> cases = {
      {LESSONPLAY_TEST, "--help"},
      {LESSONPLAY_TEST, "-h"},
      {LESSONPLAY_TEST, "testprog", "--keys", "a", "-h"},
      {LESSONPLAY_TEST, "nosuch", "--help"},
      {LESSONPLAY_TEST, "testprog", "--bogus", "--help"},
  };
  for (const auto& argv : cases) {
    auto r = RunProcess(argv);
    EXPECT_EQ(r.status, 0) << argv.back();
    EXPECT_EQ(r.err, "") << argv.back();
    for (const char* part :
         {"usage: lessonplay PROGRAM", "--keys", "--trace", "--png", "--shots", "--time", "testprog"}) {
      EXPECT_NE(r.out.find(part), std::string::npos) << part << " in\n" << r.out;
    }
  }
}

// With "a q b", q ends the program, so b is never read and the trace ends "end menu". With "a"
// alone the keys run out, which still exits 0 but ends "end keys".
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
  // Following testprog's key list, d, o and s raise errors 11, 6 and 9. The line before "end
  // error" in the trace must be "error LINE,NUMBER".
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
  // t draws, x does nothing and q ends. That is three waits for a key, so exactly three shots,
  // 0001 to 0003, and no fourth.
  PlayRun r = Play("t x q", {"--shots", dir + "/shots", "--png", dir + "/last.png"});
  EXPECT_EQ(r.status, 0);
  for (const char* name : {"0001.png", "0002.png", "0003.png"}) {
    EXPECT_TRUE(std::filesystem::exists(dir + "/shots/" + name)) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir + "/shots/0004.png"));
  // More than 1000 bytes shows that a real picture was written, not an empty file.
  EXPECT_GT(std::filesystem::file_size(dir + "/last.png"), 1000u);
}

// Every way an output can fail: the ones seen before the run stop it
// before it starts and leave nothing behind; the ones that can only show
// while it runs let it go on to its end. Either way the run exits with 4
// and one line names the path and the system's reason.
TEST(Player, AnOutputThatCannotBeWrittenExitsWithFour) {
  // Writing to /dev/full fails with ENOSPC. The cases that can only fail during the run depend on
  // it.
  ASSERT_TRUE(std::filesystem::exists("/dev/full"));
  const struct {
    const char* what;
    std::vector<std::string> options;  // "@" stands for the case's folder
    std::string said;                  // before ": REASON"
    int error;                         // whose strerror is the reason
    bool beforeTheRun;
  } cases[] = {
      {"trace in a missing folder", {"--trace", "@/missing/t.txt"}, "cannot write @/missing/t.txt", ENOENT, true},
      {"trace to a full device", {"--trace", "/dev/full"}, "cannot write /dev/full", ENOSPC, false},
      {"png in a missing folder", {"--png", "@/missing/last.png"}, "cannot write @/missing/last.png", ENOENT, true},
      {"png to a full device", {"--png", "/dev/full"}, "cannot write /dev/full", ENOSPC, false},
      {"shots folder under a file", {"--shots", "@/file/shots"}, "cannot make @/file/shots", ENOTDIR, true},
      {"shot over a folder", {"--shots", "@/shots"}, "cannot write @/shots/0001.png", EISDIR, false},
      // What the check made for the outputs that could be written goes again.
      {"shots folder under a file, trace and png fine",
       {"--trace", "@/t.txt", "--png", "@/last.png", "--shots", "@/file/shots"},
       "cannot make @/file/shots",
       ENOTDIR,
       true},
      {"trace in a missing folder, shots folder made",
       {"--shots", "@/new/shots", "--trace", "@/missing/t.txt"},
       "cannot write @/missing/t.txt",
       ENOENT,
       true},
  };
  // The listing is sorted, so the before and after listings compare equal whatever order the
  // directory walk uses.
  auto listing = [](const std::string& dir) {
    std::vector<std::string> paths;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) paths.push_back(e.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
  };
  for (const auto& c : cases) {
    std::string dir = testing_support::MakeTempDir("unwritable");
    // Every case folder holds a plain file, so @/file/shots fails with ENOTDIR. It also holds a
    // folder named shots/0001.png, so writing the first shot there fails with EISDIR.
    std::ofstream(dir + "/file") << "not a folder\n";
    std::filesystem::create_directories(dir + "/shots/0001.png");
    // Only the first '@' is replaced by the case's folder.
    auto here = [&dir](std::string s) {
      size_t at = s.find('@');
      return at == std::string::npos ? s : s.replace(at, 1, dir);
    };
    std::vector<std::string> argv = {LESSONPLAY_TEST, "testprog", "--keys", "a q"};
    for (const std::string& o : c.options) argv.push_back(here(o));
    const std::vector<std::string> before = listing(dir);

    auto r = RunProcess(argv);
    EXPECT_EQ(r.status, 4) << c.what;
    // Exactly one line: the path with the case's folder filled in, then the text of the expected
    // errno.
    EXPECT_EQ(r.err, "lessonplay: " + here(c.said) + ": " + std::strerror(c.error) + "\n") << c.what;
    // Before-the-run failures: no key was read, so nothing was echoed, and the listing must match.
    // Anything the check made, such as @/new/shots, has to be gone again.
    if (c.beforeTheRun) {
      // testprog echoes each key it reads.
      EXPECT_EQ(r.out, "") << c.what;
      EXPECT_EQ(listing(dir), before) << c.what;
    } else {
      // During-run failures: both keys were still read and echoed before the exit with 4.
      EXPECT_EQ(r.out, "key a\nkey q\n") << c.what;
    }
  }
}

// The d key alone would end with status 3. The unwritable png raises that to 4, and the error
// screen's message must come before the failure line on stderr.
TEST(Player, AMissingOutputOutranksTheErrorScreen) {
  PlayRun r = Play("d", {"--png", "/dev/full"});
  EXPECT_EQ(r.status, 4);
  // The error is still told, in the trace and on stderr, before the failure.
  ASSERT_FALSE(r.trace.empty());
  EXPECT_EQ(r.trace.back(), "end error");
  size_t error = r.err.find("エラーが発生しました。");
  size_t failure = r.err.find("lessonplay: cannot write /dev/full: ");
  EXPECT_NE(error, std::string::npos) << r.err;
  EXPECT_NE(failure, std::string::npos) << r.err;
  EXPECT_LT(error, failure) << r.err;
}

}  // namespace
