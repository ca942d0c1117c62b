// emvar.cpp - the Emvar deliverable: moving figures, solids of revolution,
// nets and the central angle of a cone's net.
#include "framework/framework.h"
#include "lessons/emvar/emvar.h"
#include "platform/program.h"

extern const rt::ProgramInfo kEmvarProgram = {
    "emvar", "Emvar", [] { StartProgram(ProgramKind::Emvar, "Emvar", emvar::RunEmvarMainMenu); }};
