// volumes_play.cpp - running Benrith under lessonplay and reading its trace.
#include "tests/benrith_volumes/volumes_play.h"

#include <sstream>

namespace benrith_volumes_test {

// Plays the "benrith" lesson under lessonplay with the given key script and hands back its trace,
// with the exit status and every trace line.
Play PlayBenrith(const std::string& keys) {
  Play run;
  static_cast<testing_support::LessonTrace&>(run) =
      testing_support::LessonTrace::Play(LESSONPLAY_PATH, "benrith", keys);
  return run;
}

// For example, StepKeys(4, 2, 22) gives "4 Enter 2 Enter Space*22".
std::string StepKeys(int topic, int step, int pauses) {
  return std::to_string(topic) + " Enter " + std::to_string(step) + " Enter Space*" + std::to_string(pauses);
}

Play Play::AfterLastEntry() const {
  Play part;
  part.status = status;
  for (const std::string& l : lines) {
    // Each "entry " line discards what was gathered so far, so only the lines after the last entry
    // remain; with no entry line the whole trace is kept.
    if (l.rfind("entry ", 0) == 0) {
      part.lines.clear();
      continue;
    }
    part.lines.push_back(l);
  }
  return part;
}

int Play::CountStarting(std::string_view prefix) const {
  int n = 0;
  for (const std::string& l : lines) n += l.rfind(prefix, 0) == 0;
  return n;
}

std::vector<Play::Op> Play::PacedOps(std::string_view name) const {
  std::vector<Op> ops;
  int pauses = 0;
  for (const std::string& line : lines) {
    // The pause count is taken before the line is parsed, so an op records how many "pause" lines
    // came before it.
    if (line == "pause") ++pauses;
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word != name) continue;
    Op op;
    op.pauses = pauses;
    float v;
    while (in >> v) op.numbers.push_back(v);
    ops.push_back(op);
  }
  return ops;
}

}  // namespace benrith_volumes_test
