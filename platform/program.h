// program.h - how a deliverable is started: in a window or in the headless
// player. The platform owns the process; a program is a name, a title and
// the function that runs it from start-up to its end.
#pragma once

#include <string_view>
#include <vector>

namespace rt {

struct ProgramInfo {
  std::string_view name;   // the player's name for it: "fendro"
  std::string_view title;  // the window title: "Fendro"
  void (*run)();           // start-up onwards; ends by rt::EndProgram or a close
};

// Opens the maximised window and runs the program. Returns the exit status:
// 0 when it ended, 1 when no window could be opened.
int RunInWindow(const ProgramInfo& program);

// The headless player, `lessonplay PROGRAM [options]` (docs/lessonplay.md).
// Returns 0 when the program ended (or help was asked for), 2 on a usage
// error, 3 on the error screen, 4 when a trace, PNG or shot could not be
// written (even on the error screen).
int RunPlayer(int argc, char** argv, const std::vector<ProgramInfo>& programs);

}  // namespace rt
