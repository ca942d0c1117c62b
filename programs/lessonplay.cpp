// lessonplay - runs a lesson program headless from a key script
// (docs/lessonplay.md).
#include <vector>

#include "platform/program.h"

const std::vector<rt::ProgramInfo>& AllPrograms();

int main(int argc, char** argv) { return rt::RunPlayer(argc, argv, AllPrograms()); }
