// headless_bench - what headless runs of the lesson programs cost above
// their floors, measured side by side in one run (docs/performance.md,
// "Headless").
//
//   headless_bench [--rounds N] FONTS_FLOOR WALKS_DIR LESSONPLAY...
//
// 1. Bare start: `LESSONPLAY PROGRAM --keys ""` against `FONTS_FLOOR
//    PROGRAM` (bench/fonts_floor.cpp), for each of the six programs.
//    Goal: at most 1.1 times the floor.
// 2. Full walk: the six walks WALKS_DIR/PROGRAM.keys (lessonplay key scripts,
//    lines starting with # left out) run one after the other with neither
//    trace nor shots, against six bare starts of the same LESSONPLAY.
//    Goal: at most 1.3 times the six starts.
//
// Every round runs each command once, in turn (A B A B ...), so that load
// from elsewhere on the machine falls on all of them alike. Reported: the
// median over the rounds of the wall-clock time and of the CPU time (user +
// system of the child), in milliseconds, and the ratios of the medians.
// Give several LESSONPLAY builds (an old one and a new one) to measure them
// in the same rounds. Every run must exit with status 0.
//
// Limits: a shared machine's noise is only averaged out, never removed; run
// it twice and quote the figures that agree. Depends on POSIX only.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char* const kPrograms[] = {"aldova", "benrith", "corvel", "emvar", "dremmit", "fendro"};

using Command = std::vector<std::string>;
// Commands run one after the other and timed as one.
using Unit = std::vector<Command>;

struct Times {
  std::vector<double> wall, cpu;  // one per round, ms
};

double Ms(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

void RunOnce(const Command& command, double& wall, double& cpu) {
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "headless_bench: cannot start %s\n", argv[0]);
    std::exit(1);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  auto end = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "headless_bench: %s %s failed (status %d)\n", argv[0], command.size() > 1 ? argv[1] : "",
                 status);
    std::exit(1);
  }
  wall += std::chrono::duration<double, std::milli>(end - start).count();
  cpu += Ms(usage.ru_utime) + Ms(usage.ru_stime);
}

void Run(const Unit& unit, Times& times) {
  double wall = 0, cpu = 0;
  for (const Command& c : unit) RunOnce(c, wall, cpu);
  times.wall.push_back(wall);
  times.cpu.push_back(cpu);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string WalkKeys(const std::string& dir, const std::string& program) {
  std::ifstream in(dir + "/" + program + ".keys");
  if (!in) {
    std::fprintf(stderr, "headless_bench: no walk %s/%s.keys\n", dir.c_str(), program.c_str());
    std::exit(2);
  }
  std::string line, token, keys;
  while (std::getline(in, line)) {
    if (line.starts_with("#")) continue;
    std::istringstream tokens(line);
    while (tokens >> token) keys += (keys.empty() ? "" : " ") + token;
  }
  return keys;
}

// A bare start is the command as a pupil's first look would run it; a walk
// and the starts it is held against fix the clock as bench/walk.sh does (the
// walks were written for that seed).
Command BareStart(const std::string& lessonplay, const std::string& program) {
  return {lessonplay, program, "--keys", ""};
}
Command Walk(const std::string& lessonplay, const std::string& program, const std::string& keys) {
  return {lessonplay, program, "--keys", keys, "--time", "08:00:00"};
}

// One row: the floor's medians, then each build's medians and ratios to it.
void Row(const char* name, const Times& floor, const std::vector<Times>& builds) {
  double fw = Median(floor.wall), fc = Median(floor.cpu);
  std::printf("%-9s %8.1f %8.1f", name, fw, fc);
  for (const Times& b : builds) {
    double w = Median(b.wall), c = Median(b.cpu);
    std::printf("   %8.1f %8.1f %5.2fx %5.2fx", w, c, w / fw, c / fc);
  }
  std::printf("\n");
}

void Header(const char* floorName, const std::vector<std::string>& builds) {
  std::printf("%-9s %17s", "", floorName);
  for (size_t i = 0; i < builds.size(); ++i) std::printf("   %-33s", ("build " + std::to_string(i + 1)).c_str());
  std::printf("\n%-9s %8s %8s", "", "wall", "cpu");
  for (size_t i = 0; i < builds.size(); ++i) std::printf("   %8s %8s %6s %6s", "wall", "cpu", "wall", "cpu");
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 15;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 2 && args[0] == "--rounds") {
    rounds = std::max(1, std::atoi(args[1].c_str()));
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: headless_bench [--rounds N] FONTS_FLOOR WALKS_DIR LESSONPLAY...\n");
    return 2;
  }
  const std::string floorProgram = args[0], walks = args[1];
  const std::vector<std::string> builds(args.begin() + 2, args.end());
  for (size_t i = 0; i < builds.size(); ++i) std::printf("build %zu: %s\n", i + 1, builds[i].c_str());
  std::printf("%d rounds; medians in ms; ratios of the medians\n\n", rounds);

  // 1. Bare starts against the fonts floor, program by program.
  std::vector<Times> floorTimes(std::size(kPrograms));
  std::vector<std::vector<Times>> startTimes(std::size(kPrograms), std::vector<Times>(builds.size()));
  for (int r = 0; r < rounds; ++r) {
    for (size_t p = 0; p < std::size(kPrograms); ++p) {
      Run({{floorProgram, kPrograms[p]}}, floorTimes[p]);
      for (size_t b = 0; b < builds.size(); ++b) Run({BareStart(builds[b], kPrograms[p])}, startTimes[p][b]);
    }
  }
  std::printf("Bare start: lessonplay PROGRAM --keys \"\" against fonts_floor PROGRAM (goal <= 1.1x)\n");
  Header("fonts_floor", builds);
  Times floorSum;
  std::vector<Times> startSum(builds.size());
  for (size_t p = 0; p < std::size(kPrograms); ++p) {
    Row(kPrograms[p], floorTimes[p], startTimes[p]);
    floorSum.wall.push_back(Median(floorTimes[p].wall));
    floorSum.cpu.push_back(Median(floorTimes[p].cpu));
    for (size_t b = 0; b < builds.size(); ++b) {
      startSum[b].wall.push_back(Median(startTimes[p][b].wall));
      startSum[b].cpu.push_back(Median(startTimes[p][b].cpu));
    }
  }
  // The six medians summed: a median of one element is itself.
  auto summed = [](const Times& t) {
    Times s;
    s.wall.push_back(0);
    s.cpu.push_back(0);
    for (double w : t.wall) s.wall[0] += w;
    for (double c : t.cpu) s.cpu[0] += c;
    return s;
  };
  std::vector<Times> startTotals;
  for (const Times& t : startSum) startTotals.push_back(summed(t));
  Row("all six", summed(floorSum), startTotals);

  // 2. Six full walks against six bare starts, build by build.
  std::vector<Unit> walkUnits(builds.size()), emptyUnits(builds.size());
  for (size_t b = 0; b < builds.size(); ++b) {
    for (const char* p : kPrograms) {
      walkUnits[b].push_back(Walk(builds[b], p, WalkKeys(walks, p)));
      emptyUnits[b].push_back(Walk(builds[b], p, ""));
    }
  }
  std::vector<Times> walkTimes(builds.size()), emptyTimes(builds.size());
  for (int r = 0; r < rounds; ++r) {
    for (size_t b = 0; b < builds.size(); ++b) {
      Run(walkUnits[b], walkTimes[b]);
      Run(emptyUnits[b], emptyTimes[b]);
    }
  }
  std::printf("\nFull walk of the six programs (no trace, no shots) against six bare starts (goal <= 1.3x)\n");
  std::printf("%-9s %8s %8s   %8s %8s   %6s %6s\n", "", "walk", "", "starts", "", "ratio", "");
  std::printf("%-9s %8s %8s   %8s %8s   %6s %6s\n", "", "wall", "cpu", "wall", "cpu", "wall", "cpu");
  for (size_t b = 0; b < builds.size(); ++b) {
    double ww = Median(walkTimes[b].wall), wc = Median(walkTimes[b].cpu);
    double ew = Median(emptyTimes[b].wall), ec = Median(emptyTimes[b].cpu);
    std::printf("build %-3zu %8.1f %8.1f   %8.1f %8.1f   %5.2fx %5.2fx\n", b + 1, ww, wc, ew, ec, ww / ew, wc / ec);
  }
  return 0;
}
