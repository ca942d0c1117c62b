// process.h - running a program of ours from a test and collecting what it
// printed and how it ended.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct ProcessResult {
  int status = -1;  // exit status; -1 if it was killed or did not end in time
  std::string out;
  std::string err;
};

// Runs argv[0] with its arguments (no shell), waits at most `timeoutSeconds`.
ProcessResult RunProcess(const std::vector<std::string>& argv, double timeoutSeconds = 60);

// The lines of a text file; empty if it cannot be read.
std::vector<std::string> ReadLines(const std::string& path);

// A fresh empty directory under the system's temporary directory.
std::string MakeTempDir(const std::string& prefix);

}  // namespace testing_support
