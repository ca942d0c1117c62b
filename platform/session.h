// session.h - a headless run of the platform, in-process.
//
// The lessonplay player runs each program in one; tests make one to call
// framework routines and read back what they drew. While a session lives it
// is the platform's backend: drawing goes to its canvas (rendered only when
// a picture is asked for), keys come from its script, and every event is
// recorded as a trace line (docs/lessonplay.md, "Trace format"). One session at a time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct SessionOptions {
  std::vector<std::string> keys;  // key texts as rt::Inkey gives them
  std::string shotsDir;           // a numbered PNG at each wait for a key; "" none (the folder must exist)
  std::string timeText;           // the clock start-up reads; "" the real one
  bool keepTrace = true;          // keep the trace lines in memory
  std::string traceFile;          // also write them to this file; "" none
};

class HeadlessSession {
 public:
  explicit HeadlessSession(SessionOptions options = {});
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  const std::vector<std::string>& Trace() const;
  void ClearTrace();
  // Adds keys to the end of the script.
  void PushKeys(const std::vector<std::string>& keys);
  // Renders the screen as it stands into a PNG; false if it could not be
  // written, and then `why` (when given) has the system's reason.
  bool SavePng(const std::string& path, std::string* why = nullptr) const;
  // Writes the rest of the trace file, if one was asked for, and closes it;
  // later trace lines are only kept in memory.
  void CloseTraceFile();
  // What the session could not write so far, one line per output ("cannot
  // write PATH: REASON"): the trace file, and the shots taken at the waits.
  // The run goes on after a failure; a caller that needs the outputs asks
  // here at the end.
  std::vector<std::string> WriteFailures() const;
  // The palette index at a pixel of the screen as it stands (-1 off screen
  // or for a colour outside the palette, as at anti-aliased edges).
  int ColourAt(int x, int y) const;
};

// Parses the player's key script: tokens separated by blanks; a token of one
// character is that key; Enter, Backspace, Space, Escape and Delete are
// named keys; TOKEN*N repeats a token N times. On a malformed script returns
// false and says why in `error`.
bool ParseKeyScript(std::string_view script, std::vector<std::string>& keys, std::string& error);

}  // namespace rt
