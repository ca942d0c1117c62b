// The turning animations of topic 1, each turned through a whole turn and
// ended with "1": nothing is erased between frames, the angle goes down by
// 5 (the trapezoid: 3) degrees a key and wraps below 0, and the latches and
// the frames that draw nothing follow the angle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/emvar/emvar_play.h"

namespace emvar_test {
namespace {

bool Near(const std::vector<float>& v, std::initializer_list<float> want) {
  if (v.size() != want.size()) return false;
  size_t i = 0;
  for (float w : want) {
    if (std::fabs(v[i++] - w) > 0.01f) return false;
  }
  return true;
}

int CountNear(const Play& part, const char* op, std::initializer_list<float> want) {
  int n = 0;
  for (const std::vector<float>& v : part.Ops(op)) n += Near(v, want);
  return n;
}

// The frames of a step's animations: part i of Frames() is drawn before
// prompt i, so frame k (1-based) of the step is part k - 1.
std::vector<Play> AnimationFrames(const std::string& keys) {
  Play run = PlayEmvar(keys);
  EXPECT_EQ(run.CountStarting("error"), 0);
  return run.LastScreen().Frames(kPrompt);
}

TEST(EmvarTurning, RectangleAndTriangleTurnAWholeTurnAndPaintTheirAxisFromTheFront) {
  std::vector<Play> frames = AnimationFrames("1 Enter 4 Enter Space Space*72 1 Space*4 Space*72 1 Space*5");
  ASSERT_EQ(frames.size(), 147u);  // 73 + 73 prompts
  Play all = PlayEmvar("1 Enter 4 Enter Space Space*72 1 Space*4 Space*72 1 Space*5").LastScreen();
  // The inner part of l is black from 180 down to 0 and 355 down to 275,
  // and in the surface colour from 270 on: 54 frames and 19 frames.
  EXPECT_EQ(all.Count("line 580 296 580 520 0"), 54);
  EXPECT_EQ(all.Count("line 580 296 580 520 3"), 19);
  // The triangle starts again at 180 with the latch up.
  EXPECT_EQ(all.Count("line 900 296 900 520 0"), 54);
  EXPECT_EQ(all.Count("line 900 296 900 520 3"), 19);
  // B of the rectangle: in place at frame 1 and again after the whole turn
  // (frame 73), at its mirror image at frame 37 (0 degrees), 20 px behind
  // the middle of its circle at frame 19 (90) and in front at frame 55 (270).
  EXPECT_EQ(CountNear(frames[0], "line", {480, 520, 580, 520, 3}), 1);
  EXPECT_EQ(CountNear(frames[72], "line", {480, 520, 580, 520, 3}), 1);
  EXPECT_EQ(CountNear(frames[36], "line", {680, 520, 580, 520, 3}), 1);
  EXPECT_EQ(CountNear(frames[18], "line", {580, 500, 580, 520, 3}), 1);
  EXPECT_EQ(CountNear(frames[54], "line", {580, 540, 580, 520, 3}), 1);
  // The triangle's B likewise, on the chord 800-1000.
  EXPECT_EQ(CountNear(frames[73], "line", {800, 520, 900, 280, 3}), 1);
  EXPECT_EQ(CountNear(frames[73 + 36], "line", {1000, 520, 900, 280, 3}), 1);
  EXPECT_EQ(CountNear(frames[73 + 72], "line", {800, 520, 900, 280, 3}), 1);
  // Nothing is erased in the figure between frames.
  for (size_t k = 1; k < frames.size(); ++k) {
    for (const std::vector<float>& box : frames[k].Ops("fillbox")) EXPECT_GE(box[1], 657) << "frame " << k + 1;
  }
}

TEST(EmvarTurning, HalfDiscDrawsMeridiansOnlyOverTheFrontHalfOfTheTurn) {
  std::vector<Play> frames = AnimationFrames("1 Enter 6 Enter Space Space*72 1 Space*5");
  ASSERT_EQ(frames.size(), 74u);
  auto dots = [](const Play& frame) {
    int n = 0;
    for (const std::vector<float>& v : frame.Ops("fillellipse")) n += v.size() == 8 && v[2] == 0.5f && v[3] == 3;
    return n;
  };
  // Frames 1-37 (360 down to 180) each add a meridian; 38-73 (175 down to
  // 0) add nothing.
  for (int k = 1; k <= 37; ++k) EXPECT_GT(dots(frames[k - 1]), 0) << "frame " << k;
  for (int k = 38; k <= 73; ++k) EXPECT_EQ(dots(frames[k - 1]), 0) << "frame " << k;
  // At 270 and 265 the extra arcs close the gap at l: one of them lies on l
  // itself: a dot every 6 degrees, 29 of them between the poles.
  auto onAxis = [](const Play& frame) {
    int n = 0;
    for (const std::vector<float>& v : frame.Ops("fillellipse")) {
      n += v.size() == 8 && v[2] == 0.5f && std::fabs(v[0] - 840) < 0.01f && v[1] > 240.5f && v[1] < 559.5f;
    }
    return n;
  };
  EXPECT_EQ(onAxis(frames[17]), 0);  // 275
  EXPECT_EQ(onAxis(frames[18]), 29);  // 270
  EXPECT_EQ(onAxis(frames[19]), 29);  // 265
  EXPECT_EQ(onAxis(frames[20]), 0);  // 260
}

TEST(EmvarTurning, TrapezoidTurnsByThreeDegreesAndGreysItsAxisFromTheFront) {
  Play all = PlayEmvar("1 Enter 7 Enter Space Space*120 1 Space").LastScreen();
  EXPECT_EQ(all.Count(kPrompt), 121);
  // 180 down to 0, then 357 down to 273: 90 frames black; 270 on: 31 grey.
  EXPECT_EQ(all.Count("line 700 276 700 510 0"), 90);
  EXPECT_EQ(all.Count("line 700 276 700 510 8"), 31);
  std::vector<Play> frames = all.Frames(kPrompt);
  // A and B back in place after 120 keys, at their mirror images at 0.
  EXPECT_EQ(CountNear(frames[120], "line", {450, 510, 550, 260, 9}), 1);
  EXPECT_EQ(CountNear(frames[60], "line", {950, 510, 850, 260, 9}), 1);
  // The finished solid follows the last frame without a key.
  EXPECT_EQ(CountNear(frames[121], "line", {550, 260, 450, 510, 5}), 1);
}

TEST(EmvarTurning, CircleCentreGoesRoundTheEllipseAboutTheAxis) {
  Play all = PlayEmvar("1 Enter 9 Enter Space Space*72 1 Space").LastScreen();
  std::vector<Play> frames = all.Frames(kPrompt);
  ASSERT_EQ(frames.size(), 74u);
  EXPECT_EQ(all.CountStarting("ellipse "), 73);
  EXPECT_EQ(CountNear(frames[0], "ellipse", {520, 350, 40, 3, 1, 0, 0}), 1);
  EXPECT_EQ(CountNear(frames[18], "ellipse", {680, 290, 40, 3, 1, 0, 0}), 1);  // 90: behind
  EXPECT_EQ(CountNear(frames[36], "ellipse", {840, 350, 40, 3, 1, 0, 0}), 1);  // 0: mirror image
  EXPECT_EQ(CountNear(frames[54], "ellipse", {680, 410, 40, 3, 1, 0, 0}), 1);  // 270: in front
  EXPECT_EQ(CountNear(frames[72], "ellipse", {520, 350, 40, 3, 1, 0, 0}), 1);
  // Every frame draws l above the centre again over the circles.
  EXPECT_EQ(all.Count("line 680 190 680 350 0"), 73);
}

}  // namespace
}  // namespace emvar_test
