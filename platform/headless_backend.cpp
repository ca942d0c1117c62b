// headless_backend.cpp - the platform without a window, for the lessonplay
// player and the tests.
//
// Keys come from a script; when it runs out the program ends as if its
// window had been closed. Drawing is kept as operations and painted into a
// 1472 x 720 image only when a picture is asked for (a shot at each wait,
// a PNG, a pixel), so runs that only trace stay fast.
//
// A file that cannot be written does not stop the run: the first failure
// of each output is kept with the system's reason, for the player to
// report at the end.
//
// Depends on cairo (through the painter) and nothing else; no display.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>

#include "platform/backend.h"
#include "platform/session.h"

namespace rt {
namespace detail {
namespace {

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(SessionOptions options) : options_(std::move(options)) {
    keys_.assign(options_.keys.begin(), options_.keys.end());
    if (!options_.traceFile.empty()) {
      file_ = std::fopen(options_.traceFile.c_str(), "w");
      if (!file_) TraceFailed();
    }
  }
  ~HeadlessBackend() override {
    if (file_) std::fclose(file_);
  }
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  std::string PollKey() override { return Next(); }

  std::string WaitKey(int) override {
    if (!options_.shotsDir.empty()) Shot();
    if (keys_.empty()) throw ProgramClosed{};
    return Next();
  }

  void WaitForClose() override {
    if (!options_.shotsDir.empty()) Shot();
  }

  std::string TimeText() override { return options_.timeText.empty() ? Backend::TimeText() : options_.timeText; }

  void NoteError(int line, int number, std::string_view text) override {
    errorLine_ = line;
    errorNumber_ = number;
    errorText_ = std::string(text);
  }

  void Trace(std::string_view line) override {
    if (options_.keepTrace) trace_.emplace_back(line);
    // After a failed write the file has lost part of a line; what came
    // after it would only look like a trace.
    if (!file_ || !traceError_.empty()) return;
    errno = 0;
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fputc('\n', file_) == EOF) {
      TraceFailed();
    }
  }
  // Still true after a failed write: what the program does must not hang
  // on the disk.
  bool Tracing() const override { return options_.keepTrace || file_; }

  void CloseTraceFile() {
    if (!file_) return;
    errno = 0;
    if (std::fflush(file_) != 0) TraceFailed();
    errno = 0;
    if (std::fclose(file_) != 0) TraceFailed();
    file_ = nullptr;
  }

  std::vector<std::string> WriteFailures() const {
    std::vector<std::string> failures;
    if (!traceError_.empty()) failures.push_back("cannot write " + options_.traceFile + ": " + traceError_);
    if (!shotError_.empty()) {
      std::string more = failedShots_ > 1 ? " (and " + std::to_string(failedShots_ - 1) + " more shots)" : "";
      failures.push_back("cannot write " + shotPath_ + ": " + shotError_ + more);
    }
    return failures;
  }

  Painter& UpToDatePainter() {
    if (painter_.Width() == 0) painter_.Resize(kCanvasWidth, kCanvasHeight);
    painter_.Update(ScreenCanvas());
    return painter_;
  }

  void Shot() {
    char name[32];
    std::snprintf(name, sizeof name, "/%04d.png", ++shots_);
    std::string why;
    if (UpToDatePainter().WritePng(options_.shotsDir + name, &why)) return;
    if (failedShots_++ == 0) {
      shotPath_ = options_.shotsDir + name;
      shotError_ = why;
    }
  }

  void Push(const std::vector<std::string>& keys) { keys_.insert(keys_.end(), keys.begin(), keys.end()); }

  SessionOptions options_;
  std::deque<std::string> keys_;
  std::vector<std::string> trace_;
  std::FILE* file_ = nullptr;  // the trace file
  std::string traceError_;     // why the trace file failed first; "" not yet
  Painter painter_;
  int shots_ = 0;
  int failedShots_ = 0;
  std::string shotPath_, shotError_;  // the first shot that failed, and why
  int errorLine_ = -1, errorNumber_ = 0;
  std::string errorText_;

 private:
  std::string Next() {
    if (keys_.empty()) return "";
    std::string k = keys_.front();
    keys_.pop_front();
    return k;
  }

  // Keeps the reason of the first failure only: the close after a failed
  // write fails again, for the same reason or a vaguer one.
  void TraceFailed() {
    if (traceError_.empty()) traceError_ = std::strerror(errno ? errno : EIO);
  }
};

HeadlessBackend* g_session = nullptr;

}  // namespace

// For the player: the error reached, if any.
bool SessionError(int& line, int& number, std::string& text) {
  if (!g_session || g_session->errorLine_ < 0) return false;
  line = g_session->errorLine_;
  number = g_session->errorNumber_;
  text = g_session->errorText_;
  return true;
}

}  // namespace detail

HeadlessSession::HeadlessSession(SessionOptions options) {
  if (detail::g_session) {
    std::fprintf(stderr, "internal error: one headless session at a time\n");
    std::abort();
  }
  detail::g_session = new detail::HeadlessBackend(std::move(options));
  detail::ResetRuntimeState();
  detail::SetActiveBackend(detail::g_session);
  ClearArithmetic();
}

HeadlessSession::~HeadlessSession() {
  detail::SetActiveBackend(nullptr);
  delete detail::g_session;
  detail::g_session = nullptr;
}

const std::vector<std::string>& HeadlessSession::Trace() const { return detail::g_session->trace_; }
void HeadlessSession::ClearTrace() { detail::g_session->trace_.clear(); }
void HeadlessSession::PushKeys(const std::vector<std::string>& keys) { detail::g_session->Push(keys); }

bool HeadlessSession::SavePng(const std::string& path, std::string* why) const {
  return detail::g_session->UpToDatePainter().WritePng(path, why);
}

void HeadlessSession::CloseTraceFile() { detail::g_session->CloseTraceFile(); }
std::vector<std::string> HeadlessSession::WriteFailures() const { return detail::g_session->WriteFailures(); }

int HeadlessSession::ColourAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= kCanvasWidth || y >= kCanvasHeight) return -1;
  cairo_surface_t* s = detail::g_session->UpToDatePainter().Surface();
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  uint32_t px = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF;
  for (int i = 0; i < 16; ++i) {
    if (detail::kPalette[i] == px) return i;
  }
  return -1;
}

bool ParseKeyScript(std::string_view script, std::vector<std::string>& keys, std::string& error) {
  static const std::pair<std::string_view, std::string_view> named[] = {
      {"Enter", "\r"}, {"Backspace", "\b"}, {"Space", " "}, {"Escape", "\x1b"}, {"Delete", "\f"}};
  size_t i = 0;
  while (i < script.size()) {
    if (script[i] == ' ') {
      ++i;
      continue;
    }
    size_t j = script.find(' ', i);
    if (j == std::string_view::npos) j = script.size();
    std::string_view token = script.substr(i, j - i);
    i = j;
    long repeat = 1;
    // "*N" repeats; a lone "*" (or one not followed by digits) is the key itself.
    size_t star = token.rfind('*');
    if (star != std::string_view::npos && star > 0 && star + 1 < token.size()) {
      std::string_view count = token.substr(star + 1);
      bool digits = count.find_first_not_of("0123456789") == std::string_view::npos;
      if (!digits || count.size() > 6) {
        error = "bad repeat count in \"" + std::string(token) + "\"";
        return false;
      }
      repeat = std::stol(std::string(count));
      token = token.substr(0, star);
    }
    std::string key;
    for (const auto& [name, value] : named) {
      if (token == name) key = value;
    }
    if (key.empty()) {
      if (KLen(token) != 1) {
        error = "unknown key \"" + std::string(token) + "\"";
        return false;
      }
      key = std::string(token);
    }
    for (long k = 0; k < repeat; ++k) keys.push_back(key);
  }
  return true;
}

}  // namespace rt
