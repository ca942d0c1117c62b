// player.cpp - `lessonplay PROGRAM [options]`: runs a program headless from
// a key script and records what it shows (docs/lessonplay.md).
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/platform.h"
#include "platform/program.h"
#include "platform/session.h"

namespace rt {
namespace detail {
bool SessionError(int& line, int& number, std::string& text);
}

namespace {
// The exit statuses besides 0 (docs/lessonplay.md).
constexpr int kUsageError = 2;
constexpr int kErrorScreen = 3;
constexpr int kNotWritten = 4;

struct OptionInfo {
  std::string_view name, value, meaning;
};
constexpr OptionInfo kOptions[] = {
    {"--keys", "\"TOKENS\"", "the key script, keys separated by blanks: \"1 Enter Space*3\""},
    {"--trace", "FILE", "write every event to FILE"},
    {"--png", "FILE", "save the last screen as a PNG"},
    {"--shots", "DIR", "save DIR/0001.png, ... at each wait for a key (DIR is made)"},
    {"--time", "HH:MM:SS", "the clock start-up reads, which fixes the random seed"},
};

bool IsOption(const std::string& arg) {
  for (const OptionInfo& o : kOptions) {
    if (o.name == arg) return true;
  }
  return false;
}

// "HH:MM:SS" of a 24-hour clock. (A regular expression here cost more than
// the rest of a bare start.)
bool IsClockText(const std::string& t) {
  auto digits = [&t](size_t at, int most) {
    return std::isdigit(static_cast<unsigned char>(t[at])) && std::isdigit(static_cast<unsigned char>(t[at + 1])) &&
           (t[at] - '0') * 10 + (t[at + 1] - '0') <= most;
  };
  return t.size() == 8 && t[2] == ':' && t[5] == ':' && digits(0, 23) && digits(3, 59) && digits(6, 59);
}

void PrintPrograms(std::FILE* to, const std::vector<ProgramInfo>& programs) {
  std::fprintf(to, "programs:");
  for (const ProgramInfo& p : programs) std::fprintf(to, " %.*s", static_cast<int>(p.name.size()), p.name.data());
  std::fprintf(to, "\n");
}

// The synopsis and the programs, on stderr: what a wrong start needs.
int Usage(const std::vector<ProgramInfo>& programs, const std::string& why = "") {
  if (!why.empty()) std::fprintf(stderr, "lessonplay: %s\n", why.c_str());
  std::fprintf(stderr, "usage: lessonplay PROGRAM");
  for (const OptionInfo& o : kOptions) {
    std::fprintf(stderr, " [%.*s %.*s]", static_cast<int>(o.name.size()), o.name.data(),
                 static_cast<int>(o.value.size()), o.value.data());
  }
  std::fprintf(stderr, "\n");
  PrintPrograms(stderr, programs);
  std::fprintf(stderr, "lessonplay --help explains the options\n");
  return kUsageError;
}

void Help(const std::vector<ProgramInfo>& programs) {
  std::printf("usage: lessonplay PROGRAM [options]\nRuns a lesson program without a window, from a key script.\n\n");
  for (const OptionInfo& o : kOptions) {
    std::string both = std::string(o.name) + " " + std::string(o.value);
    std::printf("  %-18s %.*s\n", both.c_str(), static_cast<int>(o.meaning.size()), o.meaning.data());
  }
  std::printf("  %-18s %s\n\n", "-h, --help", "print this and end");
  PrintPrograms(stdout, programs);
  std::printf(
      "exit status: 0 the program ended, 2 a usage error, 3 the error screen,\n"
      "             4 a trace, PNG or shot could not be written\n"
      "more: docs/lessonplay.md\n");
}

// The outputs are tried before the run, so that a path that cannot be
// written costs no walk. Trying must not harm: nothing is truncated, and
// what was made for the try goes again if the run does not start.
class OutputCheck {
 public:
  // A folder that the run writes files into; made if missing.
  void Folder(const std::string& dir) {
    namespace fs = std::filesystem;
    std::vector<fs::path> missing;  // deepest first
    std::error_code ec;
    for (fs::path p = dir; !p.empty() && !fs::exists(p, ec) && !ec; p = p.parent_path()) {
      if (!missing.empty() && missing.back() == p) break;
      missing.push_back(p);
    }
    fs::create_directories(dir, ec);
    for (auto p = missing.rbegin(); p != missing.rend(); ++p) {
      if (fs::is_directory(*p)) made_.push_back({p->string(), true});
    }
    if (ec) {
      failures_.push_back("cannot make " + dir + ": " + ec.message());
    } else if (access(dir.c_str(), W_OK | X_OK) != 0) {
      failures_.push_back("cannot write into " + dir + ": " + std::strerror(errno));
    }
  }

  // A file that the run opens for writing.
  void File(const std::string& path) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      made_.push_back({path, false});
    } else if (errno == EEXIST) {
      fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    }
    if (fd < 0) {
      failures_.push_back("cannot write " + path + ": " + std::strerror(errno));
      return;
    }
    close(fd);
  }

  const std::vector<std::string>& Failures() const { return failures_; }

  // Removes what the try made, newest first (a file may lie in a folder
  // made for the shots). Only empty folders go.
  void Undo() {
    for (auto m = made_.rbegin(); m != made_.rend(); ++m) {
      if (m->folder) {
        rmdir(m->path.c_str());
      } else {
        unlink(m->path.c_str());
      }
    }
    made_.clear();
  }

 private:
  struct Made {
    std::string path;
    bool folder;
  };
  std::vector<Made> made_;
  std::vector<std::string> failures_;
};
}  // namespace

int RunPlayer(int argc, char** argv, const std::vector<ProgramInfo>& programs) {
  // Help wins over everything else wrong on the line: it is what one asks
  // for when lost. (A file named -h can still be written as ./-h.)
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      Help(programs);
      return 0;
    }
  }
  if (argc < 2) return Usage(programs);
  std::string first = argv[1];
  if (first.starts_with("-")) {
    return Usage(programs, IsOption(first) ? "the program comes first, before " + first : "unknown option " + first);
  }
  const ProgramInfo* program = nullptr;
  for (const ProgramInfo& p : programs) {
    if (p.name == first) program = &p;
  }
  if (!program) return Usage(programs, "unknown program \"" + first + "\"");

  SessionOptions options;
  options.keepTrace = false;
  std::string png;
  for (int i = 2; i < argc; ++i) {
    std::string opt = argv[i];
    if (!IsOption(opt)) {
      return Usage(programs, opt.starts_with("-") ? "unknown option " + opt : "unexpected argument \"" + opt + "\"");
    }
    if (i + 1 >= argc) return Usage(programs, opt + " needs a value");
    std::string value = argv[++i];
    if (opt == "--keys") {
      std::string error;
      if (!ParseKeyScript(value, options.keys, error)) return Usage(programs, error);
    } else if (opt == "--trace") {
      options.traceFile = value;
    } else if (opt == "--png") {
      png = value;
    } else if (opt == "--shots") {
      options.shotsDir = value;
    } else if (opt == "--time") {
      if (!IsClockText(value)) return Usage(programs, "--time wants HH:MM:SS");
      options.timeText = value;
    }
  }

  // The folder first: the trace or the PNG may go into it.
  OutputCheck check;
  if (!options.shotsDir.empty()) check.Folder(options.shotsDir);
  if (!options.traceFile.empty()) check.File(options.traceFile);
  if (!png.empty()) check.File(png);
  if (!check.Failures().empty()) {
    for (const std::string& f : check.Failures()) std::fprintf(stderr, "lessonplay: %s\n", f.c_str());
    check.Undo();
    return kNotWritten;
  }

  HeadlessSession session(options);
  std::string reason;
  bool errorScreen = false;
  try {
    program->run();
    reason = "returned";
  } catch (const ProgramEnded&) {
    reason = "menu";
  } catch (const ProgramClosed&) {
    reason = "keys";
  } catch (const RuntimeError& e) {
    // Only a fault before start-up armed the error screen comes here.
    TraceLine("error " + std::to_string(e.line) + "," + std::to_string(e.number));
    std::fprintf(stderr, "error %d,%d before the error screen was armed\n", e.line, e.number);
    reason = "error";
    errorScreen = true;
  }
  int line = 0, number = 0;
  std::string text;
  if (!errorScreen && detail::SessionError(line, number, text)) {
    std::fprintf(stderr, "%s\n", text.c_str());
    reason = "error";
    errorScreen = true;
  }
  TraceLine("end " + reason);
  std::string why;
  bool pngWritten = png.empty() || session.SavePng(png, &why);
  session.CloseTraceFile();
  std::vector<std::string> failures = session.WriteFailures();
  if (!pngWritten) failures.push_back("cannot write " + png + ": " + why);
  for (const std::string& f : failures) std::fprintf(stderr, "lessonplay: %s\n", f.c_str());
  // Missing outputs outrank the error screen: whoever asked for them would
  // otherwise read on from a status that looks like a complete record.
  if (!failures.empty()) return kNotWritten;
  return errorScreen ? kErrorScreen : 0;
}

}  // namespace rt
