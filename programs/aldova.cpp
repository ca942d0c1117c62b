// aldova.cpp - the Aldova deliverable: surface area, the sphere and the
// chapter's exercises.
#include "framework/framework.h"
#include "lessons/aldova/aldova.h"
#include "platform/program.h"

extern const rt::ProgramInfo kAldovaProgram = {
    "aldova", "Aldova", [] { StartProgram(ProgramKind::Aldova, "Aldova", aldova::RunAldovaMainMenu); }};
