// benrith.cpp - the Benrith deliverable: projection drawings and the
// volumes of prisms, cylinders, pyramids and cones.
#include "framework/framework.h"
#include "lessons/benrith/benrith.h"
#include "platform/program.h"

extern const rt::ProgramInfo kBenrithProgram = {
    "benrith", "Benrith", [] { StartProgram(ProgramKind::Benrith, "Benrith", benrith::RunBenrithMainMenu); }};
