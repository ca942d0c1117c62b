// testprog.cpp - a small program for testing the platform and start-up
// end to end: it answers single keys, so a test can make it draw, fault or
// end, in the player or in a real window.
//
//   t  draws the test sheet (faces, scales, shapes, the 16 colours)
//   d  divides by zero      o  overflows      s  reads X(51), out of range
//   q  ends the program     any other key: nothing
// Every key read is echoed on stdout ("key K"), so the window test can see
// that the window answers.
#include <cstdio>
#include <string>

#include "framework/framework.h"
#include "platform/platform.h"
#include "platform/program.h"
#include "tests/platform/test_sheet.h"

namespace {

void TestMenu() {
  for (;;) {
    std::string k = rt::WaitKey(-1);
    std::printf("key %s\n", k.c_str());
    std::fflush(stdout);
    volatile float zero = 0;
    volatile float big = 3e38f;
    if (k == "q") rt::EndProgram();
    if (k == "t") DrawTestSheet();
    if (k == "d") A = 1 / zero;
    if (k == "o") A = big * 10;
    if (k == "s") A = X_A(51);
  }
}

}  // namespace

extern const rt::ProgramInfo kTestProgram = {"testprog", "TestProgram",
                                              [] { StartProgram(ProgramKind::Test, "TestProgram", TestMenu); }};
