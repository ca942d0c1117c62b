// player.cpp - `lessonplay PROGRAM [options]`: runs a program headless from
// a key script and records what it shows (docs/lessonplay.md).
#include <cctype>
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
// "HH:MM:SS" of a 24-hour clock. (A regular expression here cost more than
// the rest of a bare start.)
bool IsClockText(const std::string& t) {
  auto digits = [&t](size_t at, int most) {
    return std::isdigit(static_cast<unsigned char>(t[at])) && std::isdigit(static_cast<unsigned char>(t[at + 1])) &&
           (t[at] - '0') * 10 + (t[at + 1] - '0') <= most;
  };
  return t.size() == 8 && t[2] == ':' && t[5] == ':' && digits(0, 23) && digits(3, 59) && digits(6, 59);
}

int Usage(const std::vector<ProgramInfo>& programs, const std::string& why) {
  std::fprintf(stderr, "lessonplay: %s\n", why.c_str());
  std::fprintf(stderr,
               "usage: lessonplay PROGRAM [--keys \"TOKENS\"] [--trace FILE] [--png FILE] [--shots DIR] "
               "[--time HH:MM:SS]\nprograms:");
  for (const ProgramInfo& p : programs) std::fprintf(stderr, " %.*s", static_cast<int>(p.name.size()), p.name.data());
  std::fprintf(stderr, "\n");
  return 2;
}
}  // namespace

int RunPlayer(int argc, char** argv, const std::vector<ProgramInfo>& programs) {
  if (argc < 2) return Usage(programs, "no program named");
  const ProgramInfo* program = nullptr;
  for (const ProgramInfo& p : programs) {
    if (p.name == argv[1]) program = &p;
  }
  if (!program) return Usage(programs, std::string("unknown program \"") + argv[1] + "\"");

  SessionOptions options;
  options.keepTrace = false;
  std::string png;
  for (int i = 2; i < argc; ++i) {
    std::string opt = argv[i];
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
      std::error_code ec;
      std::filesystem::create_directories(value, ec);
      if (ec) return Usage(programs, "cannot make " + value + ": " + ec.message());
      options.shotsDir = value;
    } else if (opt == "--time") {
      if (!IsClockText(value)) return Usage(programs, "--time wants HH:MM:SS");
      options.timeText = value;
    } else {
      return Usage(programs, "unknown option " + opt);
    }
  }

  HeadlessSession session(options);
  std::string reason;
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
    TraceLine("end error");
    if (!png.empty()) session.SavePng(png);
    return 3;
  }
  int line = 0, number = 0;
  std::string text;
  bool error = detail::SessionError(line, number, text);
  if (error) {
    std::fprintf(stderr, "%s\n", text.c_str());
    reason = "error";
  }
  TraceLine("end " + reason);
  if (!png.empty() && !session.SavePng(png)) {
    std::fprintf(stderr, "lessonplay: cannot write %s\n", png.c_str());
  }
  return error ? 3 : 0;
}

}  // namespace rt
