// text_fixture.h - a headless screen with the framework's globals at their
// start values, and helpers to read back what the text routines drew.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "platform/platform.h"
#include "platform/session.h"

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Trace lines that begin with one of `kinds` ("symbol", "line", ...).
  std::vector<std::string> Lines(const std::vector<std::string>& kinds) const;
  // The drawing of the trace: symbols, lines, polylines, polygons, boxes
  // and ellipses, without pen, font, key and text lines.
  std::vector<std::string> Drawn() const;
  const std::vector<std::string>& Trace() const { return session_->Trace(); }
  void ClearTrace() { session_->ClearTrace(); }
  void PushKeys(const std::vector<std::string>& keys) { session_->PushKeys(keys); }
  rt::HeadlessSession& Session() { return *session_; }

  // Runs `text` through DrawFormulaText at (x, y) in colour 0.
  void Formula(const std::string& text, float x = 100, float y = 200);

  std::unique_ptr<rt::HeadlessSession> session_;
};

// One character's key text for the entry: digits and signs as typed.
std::vector<std::string> Keys(const std::string& typed);
