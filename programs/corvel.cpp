// corvel.cpp - the Corvel deliverable: lines and planes in space.
#include "framework/framework.h"
#include "lessons/corvel/corvel.h"
#include "platform/program.h"

extern const rt::ProgramInfo kCorvelProgram = {
    "corvel", "Corvel", [] { StartProgram(ProgramKind::Corvel, "Corvel", corvel::RunCorvelMainMenu); }};
