// fendro.cpp - the Fendro deliverable: kinds of solids and regular polyhedra.
#include "framework/framework.h"
#include "lessons/fendro/fendro.h"
#include "platform/program.h"

extern const rt::ProgramInfo kFendroProgram = {
    "fendro", "Fendro", [] { StartProgram(ProgramKind::Fendro, "Fendro", fendro::RunFendroMainMenu); }};
