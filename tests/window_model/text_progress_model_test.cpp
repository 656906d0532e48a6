// Tests of the shared progress model: the message script through the
// model alone (carrying out its self-sent positions as a window does), the
// saturation of far-away positions, the text and font rules, the colours
// and the split at the bar's edge, and copying a UTF-16 text without
// cutting a surrogate pair.
#include "quorlex/text_progress_model.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <string>

#include "progress_message_script.h"

namespace quorlex {
namespace {

struct Range {
  int iLow;
  int iHigh;
};
using Model = TextProgressModel<char, Range>;

// The model as a window drives it: a self-sent PBM_SETPOS answers for the
// message that asked for it.
long long Send(Model& model, unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  const ProgressAnswer answer = model.Message(msg, wParam, lParam, 300);
  if (answer.sendSetPos) {
    return Send(model, progress_message::kSetPos, static_cast<std::uintptr_t>(*answer.sendSetPos), 0);
  }
  return answer.handled ? answer.result : 0;
}

TEST(TextProgressModel, AnswersTheMessageScript) {
  Model model;
  progress_script::Run([&](unsigned msg, std::uintptr_t w, std::intptr_t l) { return Send(model, msg, w, l); }, false);
}

struct FarCase {
  const char* name;
  int low, high, pos;
  std::optional<int> percent;
  int extent300;  // filled extent of a 300-pixel bar
  int edge300;    // the split's edge in a 300-pixel bar
};
void PrintTo(const FarCase& c, std::ostream* os) { *os << c.name; }

class TextProgressModelFar : public ::testing::TestWithParam<FarCase> {};

// Far outside the range the bar saturates: full and above 100 over the
// top, empty and negative below, never an overflowed int.
TEST_P(TextProgressModelFar, SaturatesInsteadOfOverflowing) {
  const FarCase& c = GetParam();
  Model model;
  Send(model, progress_message::kSetRange32, static_cast<std::uintptr_t>(c.low), c.high);
  Send(model, progress_message::kSetPos, static_cast<std::uintptr_t>(static_cast<unsigned>(c.pos)), 0);
  EXPECT_EQ(model.Percent(), c.percent);
  EXPECT_EQ(model.FilledExtent(300), c.extent300);
  EXPECT_EQ(model.Split(300, 20, false).filled.right, c.edge300);
  EXPECT_EQ(model.Split(300, 20, false).empty.left, c.edge300);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextProgressModelFar,
    ::testing::Values(FarCase{"half", 0, 100, 50, 50, 150, 150},
                      FarCase{"just_over", 0, 100, 101, 101, 303, 300},
                      FarCase{"far_over", 0, 1, INT_MAX, INT_MAX, 1 << 24, 300},
                      FarCase{"far_under", 0, 1, INT_MIN, -INT_MAX, -(1 << 24), 0},
                      FarCase{"widest_range", INT_MIN, INT_MAX, INT_MAX, 100, 300, 300},
                      FarCase{"empty_range", 10, 10, 10, std::nullopt, Model::kNoBar, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextProgressModel, ShowsTheCustomTextElseThePercentageInItsSize) {
  Model model;
  Send(model, progress_message::kSetPos, 42, 0);
  EXPECT_EQ(model.DisplayText(), "42%");
  EXPECT_EQ(model.TextPixels(), kProgressTextPixels);
  for (const char* verdict : {"NG", "PASS"}) {
    Send(model, progress_message::kSetText, 0, progress_script::Text(verdict));
    EXPECT_EQ(model.DisplayText(), verdict);
    EXPECT_EQ(model.TextPixels(), kProgressVerdictPixels) << verdict;
  }
  for (const char* other : {"PASSED", "ng", "Verified"}) {
    Send(model, progress_message::kSetText, 0, progress_script::Text(other));
    EXPECT_EQ(model.TextPixels(), kProgressTextPixels) << other;
  }
  Send(model, progress_message::kSetText, 0, 0);
  EXPECT_EQ(model.DisplayText(), "42%");
  Send(model, progress_message::kSetRange32, 5, 5);
  EXPECT_EQ(model.DisplayText(), "");
}

TEST(TextProgressModel, PutsInTheSystemColoursForTheDefaults) {
  Model model;
  ProgressColours c = model.Colours(0x111111, 0x222222);
  EXPECT_EQ(c.bar, 0x111111u);
  EXPECT_EQ(c.empty, 0x222222u);
  EXPECT_EQ(c.textOverFilled, 0x222222u);  // the empty side's colour over the filled side
  EXPECT_EQ(c.textOverEmpty, 0x111111u);
  Send(model, progress_message::kSetBarColor, 0, 0x0000FF);
  Send(model, progress_message::kSetTextColor, 0, 0x00FF00);
  c = model.Colours(0x111111, 0x222222);
  EXPECT_EQ(c.bar, 0x0000FFu);
  EXPECT_EQ(c.empty, 0x222222u);
  EXPECT_EQ(c.textOverFilled, 0x00FF00u);
  EXPECT_EQ(c.textOverEmpty, 0x00FF00u);
}

TEST(TextProgressModel, VerticalBarFillsFromTheBottom) {
  Model model;
  Send(model, progress_message::kSetPos, 25, 0);
  const ProgressSplit s = model.Split(20, 200, true);
  EXPECT_EQ(s.filled, (ProgressRect{0, 150, 20, 200}));
  EXPECT_EQ(s.empty, (ProgressRect{0, 0, 20, 150}));
}

TEST(TextProgressModel, RepaintsOnlyWhenTheFilledExtentMoves) {
  Model model;
  EXPECT_TRUE(model.Message(progress_message::kSetPos, 0, 0, 50).repaintNow) << "the first position repaints";
  EXPECT_FALSE(model.Message(progress_message::kSetPos, 1, 0, 50).repaintNow) << "0.5 pixel: same extent";
  EXPECT_TRUE(model.Message(progress_message::kSetPos, 2, 0, 50).repaintNow);
  model.ForgetBarExtent();
  EXPECT_TRUE(model.Message(progress_message::kSetPos, 2, 0, 50).repaintNow) << "after a resize";
}

TEST(TextProgressModel, WideTextKeepsASurrogatePairWhole) {
  TextProgressModel<wchar_t, Range> model;
  const wchar_t text[] = {L'a', wchar_t(0xD83D), wchar_t(0xDE00), L'z', 0};
  model.Message(progress_message::kSetText, 0, reinterpret_cast<std::intptr_t>(text), 0);
  wchar_t buffer[8];
  // Three places hold two characters and the terminator: the pair would be
  // cut after its first half.
  EXPECT_EQ(model.Message(progress_message::kGetText, 3, reinterpret_cast<std::intptr_t>(buffer), 0).result, 1);
  EXPECT_EQ(std::wstring(buffer), L"a");
  EXPECT_EQ(model.Message(progress_message::kGetText, 4, reinterpret_cast<std::intptr_t>(buffer), 0).result, 3);
  EXPECT_EQ(std::wstring(buffer), std::wstring(text, 3));
}

}  // namespace
}  // namespace quorlex
