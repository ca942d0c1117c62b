// The small test program in a real window.
#include "platform/program.h"

extern const rt::ProgramInfo kTestProgram;

int main() { return rt::RunInWindow(kTestProgram); }
