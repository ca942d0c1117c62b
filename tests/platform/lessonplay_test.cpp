// The player with the small test program only.
#include "platform/program.h"

extern const rt::ProgramInfo kTestProgram;

int main(int argc, char** argv) { return rt::RunPlayer(argc, argv, {kTestProgram}); }
