// dremmit.cpp - the Dremmit deliverable: the Emvar lessons under their own
// title.
#include "framework/framework.h"
#include "lessons/emvar/emvar.h"
#include "platform/program.h"

extern const rt::ProgramInfo kDremmitProgram = {
    "dremmit", "Dremmit", [] { StartProgram(ProgramKind::Dremmit, "Dremmit", emvar::RunEmvarMainMenu); }};
