// backend.h - internal: what a backend (window or headless) provides to the
// runtime core in runtime.cpp. The core owns the pen, fonts, canvas and
// trace; a backend only shows the canvas and delivers keys.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace rt::detail {

class Backend {
 public:
  virtual ~Backend() = default;
  // After every drawing operation: a backend may repaint now and then and
  // notice a close (by throwing ProgramClosed).
  virtual void AfterDraw() {}
  // The waiting key or "", without waiting.
  virtual std::string PollKey() = 0;
  // The next key within `timeoutMs` (negative: no limit), or "".
  virtual std::string WaitKey(int timeoutMs) = 0;
  // Waits until the window is closed; returns then.
  virtual void WaitForClose() = 0;
  // The clock text "HH:MM:SS".
  virtual std::string TimeText();
  // An error screen was reached (the player reports it).
  virtual void NoteError(int line, int number, std::string_view text) {}
  // Trace sink: nullptr when no trace is kept.
  virtual void Trace(std::string_view line) {}
  virtual bool Tracing() const { return false; }
};

// The one active backend and the screen it shows.
Backend* ActiveBackend();
void SetActiveBackend(Backend* backend);
Canvas& ScreenCanvas();
// Puts the pen, fonts, polyline point and canvas back to their start.
void ResetRuntimeState();

}  // namespace rt::detail
