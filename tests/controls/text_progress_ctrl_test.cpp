// Tests of CTextProgressCtrl: the answers to its messages, the pixels it
// paints (bar edge, two-colour text, text sizes, empty range, vertical
// style) and when it repaints.
#include "quorlex/text_progress_ctrl.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include "progress_message_script.h"

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace quorlex {
namespace {

// Drives the control through SendMessage and checks three things: the returned values, the colours
// in a grabbed image and the growth of its paint counter. Small helpers pack text pointers, signed
// numbers and 16-bit ranges into message parameters. The message tests use a control that is never
// shown. The painting and repaint tests share a fixture that owns one control, and they call
// Show() before they grab or count, so that paints caused by showing are over by then; one test
// builds its own window and bar instead. Expected columns and rows follow from the bar's size and
// range.
std::intptr_t Text(const char* text) { return reinterpret_cast<std::intptr_t>(text); }
// Goes through the signed pointer-sized type so that a negative number is sign-extended: -5 sets
// all the high bits and reads as -5 again when narrowed to int.
std::uintptr_t Int(int value) { return static_cast<std::uintptr_t>(static_cast<std::intptr_t>(value)); }
// Packs the lower limit into bits 0 to 15 and the upper into bits 16 to 31, so (10, 200) gives
// 0x00C8000A. The masks keep an oversized limit from spilling into the other half.
std::intptr_t MakeRange(unsigned low, unsigned high) {
  return static_cast<std::intptr_t>((low & 0xFFFF) | ((high & 0xFFFF) << 16));
}

// ---------------------------------------------------------------------------
// Message contract

// The message script every entry point of the bar answers alike.
TEST(TextProgressMessages, AnswersEachMessageFromItsOwnState) {
  CTextProgressCtrl ctrl;
  progress_script::Run([&](unsigned msg, std::uintptr_t w, std::intptr_t l) { return ctrl.SendMessage(msg, w, l); },
                       false);
}

// Far outside the range the text saturates instead of overflowing.
TEST(TextProgressMessages, FarPositionsSaturateThePercentage) {
  CTextProgressCtrl ctrl;
  ctrl.SendMessage(PBM_SETRANGE32, 0, 1);
  ctrl.SendMessage(PBM_SETPOS, Int(0x7FFFFFFF));
  EXPECT_EQ(ctrl.DisplayText(), QString::number(0x7FFFFFFF) + "%");
  ctrl.SendMessage(PBM_SETPOS, Int(-0x7FFFFFFF - 1));
  EXPECT_EQ(ctrl.DisplayText(), QString::number(-0x7FFFFFFF) + "%");
}

// With a pointer in lParam both limits are written to the structure, while wParam still picks the
// returned one: 0 the upper, 1 the lower.
TEST(TextProgressMessages, GetRangeFillsTheStructure) {
  CTextProgressCtrl ctrl;
  ctrl.SendMessage(PBM_SETRANGE32, Int(-7), 1234);
  PBRANGE range{0, 0};
  EXPECT_EQ(ctrl.SendMessage(PBM_GETRANGE, 0, reinterpret_cast<std::intptr_t>(&range)), 1234);
  EXPECT_EQ(range.iLow, -7);
  EXPECT_EQ(range.iHigh, 1234);
  // Cleared so that the second call has to write the structure itself; otherwise the values of the
  // first call would satisfy the check.
  range = {0, 0};
  EXPECT_EQ(ctrl.SendMessage(PBM_GETRANGE, 1, reinterpret_cast<std::intptr_t>(&range)), -7);
  EXPECT_EQ(range.iLow, -7);
}

struct GetTextCase {
  const char* name;
  const char* text;       // custom text set first (null: none)
  std::size_t bufferSize;
  bool nullBuffer;
  // Counts bytes without the terminator, so a two-byte character adds 2.
  long expected;
  std::string copied;     // contents up to the terminator
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const GetTextCase& c, std::ostream* os) { *os << c.name; }

class TextProgressGetText : public ::testing::TestWithParam<GetTextCase> {};

// Each case sets the text, reads it back and checks the count, the copied bytes and the first byte
// after the terminator.
TEST_P(TextProgressGetText, CopiesTheCustomTextUnderTheBufferContract) {
  const GetTextCase& c = GetParam();
  CTextProgressCtrl ctrl;
  ctrl.SendMessage(PBM_SETPOS, 42);  // the percentage is not the text
  // A null text becomes lParam 0, which clears the custom text; the answer must then be 0
  // characters and not "42%".
  ctrl.SendMessage(WM_SETTEXT, 0, Text(c.text));
  char buffer[16];
  // The filler shows which bytes were written, since no case's text contains '#'.
  std::memset(buffer, '#', sizeof buffer);
  const long n = ctrl.SendMessage(WM_GETTEXT, c.bufferSize,
                                  c.nullBuffer ? 0 : reinterpret_cast<std::intptr_t>(buffer));
  EXPECT_EQ(n, c.expected);
  if (c.nullBuffer) {
    return;
  }
  if (c.bufferSize == 0) {
    EXPECT_EQ(buffer[0], '#') << "nothing may be written into a zero-sized buffer";
    return;
  }
  EXPECT_EQ(std::string(buffer), c.copied);
  // For "PASS" the terminator is at index 4, so index 5 must be untouched. In the split-character
  // case the text ends at index 1, so index 2 must still be '#': half a character may not be left
  // behind the terminator either.
  EXPECT_EQ(buffer[c.copied.size() + 1], '#') << "wrote past the terminator";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextProgressGetText,
    ::testing::Values(
        GetTextCase{"fits", "PASS", 16, false, 4, "PASS"},
        GetTextCase{"exactly_fits", "PASS", 5, false, 4, "PASS"},
        GetTextCase{"small_buffer_truncates", "Verified", 4, false, 3, "Ver"},
        GetTextCase{"room_for_terminator_only", "PASS", 1, false, 0, ""},
        GetTextCase{"zero_size", "PASS", 0, false, 0, ""},
        GetTextCase{"null_buffer", "PASS", 16, true, 0, ""},
        GetTextCase{"no_custom_text", nullptr, 16, false, 0, ""},
        // "a", then a two-byte character: a 3-byte buffer holds two bytes,
        // which would cut the character in half.
        GetTextCase{"keeps_multibyte_character_whole", "a\xC3\xA9z", 3, false, 1, "a"},
        GetTextCase{"multibyte_character_that_fits", "a\xC3\xA9z", 4, false, 3, "a\xC3\xA9"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Painting

// A shown control with helpers to read its pixels.
class TextProgressPaint : public ::testing::Test {
 protected:
  void Show(int width, int height) {
    ctrl.resize(width, height);
    ctrl.show();
    // Painting and counting need a window that is really on screen; the events run next take the
    // remaining show and paint work off the queue.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ctrl));
    QCoreApplication::processEvents();
  }
  // RGB32 makes every pixel opaque, so it compares equal to values from qRgb() and QColor::rgb().
  // grab() renders the widget itself, which is why the tests that count paints do not call it.
  QImage Grab() { return ctrl.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QRgb Highlight() const { return ctrl.palette().color(QPalette::Active, QPalette::Highlight).rgb(); }
  // Reads the palette's Base role, the ground of the empty part, and not its Window role.
  QRgb Window() const { return ctrl.palette().color(QPalette::Active, QPalette::Base).rgb(); }

  // Whether a pixel of exactly `color` lies in columns [x0, x1).
  static bool HasColor(const QImage& image, int x0, int x1, QRgb color) {
    for (int y = 0; y < image.height(); ++y) {
      for (int x = x0; x < x1; ++x) {
        // The match is exact, so blended pixels on antialiased glyph edges do not count; a solid
        // part of a glyph has to lie in the columns.
        if (image.pixel(x, y) == color) return true;
      }
    }
    return false;
  }
  // Bounding box of the pixels that differ from `background`.
  static QRect BoxOfOthers(const QImage& image, QRgb background) {
    // Starts as a null rectangle, which a union ignores. If no pixel differs it is returned as it
    // is, and isValid() is false.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
      }
    }
    return box;
  }
  // Whether every pixel is one of the two colours (so no text is drawn).
  static bool OnlyColors(const QImage& image, QRgb a, QRgb b) {
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        if (p != a && p != b) return false;
      }
    }
    return true;
  }

  CTextProgressCtrl ctrl;
};

struct EdgeCase {
  int pos;
  int edge;  // first empty column
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << "position " << c.pos; }

class TextProgressEdge : public TextProgressPaint, public ::testing::WithParamInterface<EdgeCase> {};

// The default range 0 to 100 on 300 pixels gives 3 columns per unit: position 33 fills columns 0
// to 98 and column 99 is the first empty one. Positions outside the range, such as 101 and -5,
// draw a full or an empty bar.
TEST_P(TextProgressEdge, FillsExactlyToTheBarEdge) {
  const EdgeCase& c = GetParam();
  Show(300, 28);
  ctrl.SendMessage(PBM_SETPOS, Int(c.pos));
  const QImage image = Grab();
  const int row = 1;  // above the text
  // An empty bar has no last filled column; edge - 1 would be -1.
  if (c.edge > 0) {
    EXPECT_EQ(image.pixel(0, row), Highlight());
    EXPECT_EQ(image.pixel(c.edge - 1, row), Highlight()) << "last filled column " << c.edge - 1;
  }
  // A full bar has its edge at 300, one past the last column of the image.
  if (c.edge < 300) {
    EXPECT_EQ(image.pixel(c.edge, row), Window()) << "first empty column " << c.edge;
    EXPECT_EQ(image.pixel(299, row), Window());
  }
}

INSTANTIATE_TEST_SUITE_P(Positions, TextProgressEdge,
                         ::testing::Values(EdgeCase{50, 150}, EdgeCase{0, 0}, EdgeCase{33, 99},
                                           EdgeCase{100, 300}, EdgeCase{101, 300},
                                           EdgeCase{-5, 0}));

TEST_F(TextProgressPaint, FillsWithinACustomRange) {
  Show(300, 28);
  ctrl.SendMessage(PBM_SETRANGE32, Int(-100), 200);
  // -25 lies 75 above the lower limit in a span of 300, so 75 of the 300 columns are filled, 0 to
  // 74.
  ctrl.SendMessage(PBM_SETPOS, Int(-25));  // a quarter of the way
  const QImage image = Grab();
  EXPECT_EQ(image.pixel(74, 1), Highlight());
  EXPECT_EQ(image.pixel(75, 1), Window());
}

struct SplitCase {
  const char* name;
  COLORREF textColor;  // CLR_DEFAULT: two colours
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class TextProgressSplit : public TextProgressPaint, public ::testing::WithParamInterface<SplitCase> {};

// At 50 of 0..100 on 300 pixels, "50%" is centred across the edge at x 150.
TEST_P(TextProgressSplit, DrawsTheTextInTheColourContrastingWithEachSide) {
  const SplitCase& c = GetParam();
  Show(300, 28);
  ctrl.SendMessage(WM_TPC_SETTEXTCOLOR, 0, static_cast<std::intptr_t>(c.textColor));
  ctrl.SendMessage(PBM_SETPOS, 50);
  const QImage image = Grab();
  const bool twoColour = c.textColor == CLR_DEFAULT;
  // Colours in messages keep red in the low byte, so 0x000000FF is pure red, which is qRgb(0xFF,
  // 0, 0) in the image. A fixed colour has to show on both sides of the edge.
  const QRgb overFilled = twoColour ? Window() : qRgb(0xFF, 0, 0);
  const QRgb overEmpty = twoColour ? Highlight() : qRgb(0xFF, 0, 0);
  // The text straddles the edge. Over the filled part only text can have
  // the window colour, over the empty part only text the highlight colour;
  // a single-colour text or a missing clip loses one of them.
  EXPECT_TRUE(HasColor(image, 120, 150, overFilled)) << "text over the filled part";
  EXPECT_TRUE(HasColor(image, 150, 180, overEmpty)) << "text over the empty part";
}

INSTANTIATE_TEST_SUITE_P(Colours, TextProgressSplit,
                         ::testing::Values(SplitCase{"default_two_colours", CLR_DEFAULT},
                                           SplitCase{"fixed_text_colour", 0x000000FF}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TextSizeCase {
  const char* name;
  const char* text;  // null: the percentage
  bool large;
};
void PrintTo(const TextSizeCase& c, std::ostream* os) { *os << c.name; }

class TextProgressTextSize : public TextProgressPaint,
                             public ::testing::WithParamInterface<TextSizeCase> {};

// The bar is empty, so every pixel off the window colour belongs to the text.
TEST_P(TextProgressTextSize, DrawsOnlyTheVerdictsInTheLargeFont) {
  const TextSizeCase& c = GetParam();
  Show(300, 40);
  ctrl.SendMessage(WM_SETTEXT, 0, Text(c.text));
  const QRect box = BoxOfOthers(Grab(), Window());
  ASSERT_TRUE(box.isValid()) << "no text drawn";
  // Capitals are about 0.7 of the pixel size: ~19 px at 27, ~10 px at 14.
  if (c.large) {
    // The limits 17 and 13 lie between the two expected heights, which leaves room for differences
    // between fonts.
    EXPECT_GE(box.height(), 17) << box.height();
  } else {
    EXPECT_LE(box.height(), 13) << box.height();
  }
  // Centred both ways.
  EXPECT_LE(std::abs(box.center().x() - 150), 2);
  // The middle of the 40-pixel height is 20; two pixels of slack allow for glyphs that do not fill
  // their cell evenly.
  EXPECT_LE(std::abs(box.center().y() - 20), 2);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextProgressTextSize,
                         ::testing::Values(TextSizeCase{"pass", "PASS", true},
                                           TextSizeCase{"ng", "NG", true},
                                           TextSizeCase{"percentage", nullptr, false},
                                           TextSizeCase{"empty_text_gives_percentage", "", false},
                                           TextSizeCase{"other_case", "Pass", false},
                                           TextSizeCase{"longer_than_verdict", "NGX", false},
                                           TextSizeCase{"other_text", "BUSY", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Red for the bar and green for the ground make either one easy to find if it is drawn while the
// range is empty.
TEST_F(TextProgressPaint, EmptyRangeDrawsNothingUntilTheRangeIsValidAgain) {
  Show(300, 28);
  const QRgb red = qRgb(0xFF, 0, 0);
  const QRgb green = qRgb(0, 0xFF, 0);
  ctrl.SendMessage(PBM_SETBARCOLOR, 0, 0x0000FF);
  ctrl.SendMessage(PBM_SETBKCOLOR, 0, 0x00FF00);
  ctrl.SendMessage(PBM_SETPOS, 50);
  ctrl.SendMessage(PBM_SETRANGE, 0, MakeRange(10, 10));
  ctrl.SendMessage(PBM_SETPOS, 70);
  EXPECT_EQ(ctrl.SendMessage(PBM_GETPOS), 70) << "positions are still kept";
  QImage image = Grab();
  EXPECT_FALSE(HasColor(image, 0, image.width(), red));
  EXPECT_FALSE(HasColor(image, 0, image.width(), green));

  ctrl.SendMessage(PBM_SETRANGE32, 20, 10);  // reversed is empty too
  image = Grab();
  EXPECT_FALSE(HasColor(image, 0, image.width(), red));

  ctrl.SendMessage(PBM_SETRANGE, 0, MakeRange(0, 100));
  image = Grab();
  // Position 70, sent while the range was empty, counts now: 70 of 100 on 300 columns is 210, so
  // 209 is the last red column. The earlier 50 would end at 149.
  EXPECT_EQ(image.pixel(209, 1), red);
  EXPECT_EQ(image.pixel(210, 1), green);
}

TEST_F(TextProgressPaint, VerticalFillsFromTheBottomWithoutText) {
  ctrl.setVertical(true);
  Show(40, 200);
  ctrl.SendMessage(WM_SETTEXT, 0, Text("PASS"));
  ctrl.SendMessage(PBM_SETPOS, 25);
  const QImage image = Grab();
  // A quarter of 200 rows is 50. Row 0 is at the top, so the filled rows are 150 to 199.
  EXPECT_EQ(image.pixel(20, 149), Window());
  EXPECT_EQ(image.pixel(20, 150), Highlight());
  EXPECT_EQ(image.pixel(20, 199), Highlight());
  EXPECT_TRUE(OnlyColors(image, Window(), Highlight())) << "text drawn on a vertical bar";
}

TEST_F(TextProgressPaint, HiddenTextLeavesTheBar) {
  Show(300, 28);
  ctrl.SendMessage(PBM_SETPOS, 50);
  ctrl.SendMessage(WM_TPC_SHOWTEXT, 0);
  QImage image = Grab();
  EXPECT_TRUE(OnlyColors(image, Window(), Highlight()));
  // Row 14 is the middle of the bar, where the text would otherwise cover the edge.
  EXPECT_EQ(image.pixel(149, 14), Highlight());
  EXPECT_EQ(image.pixel(150, 14), Window());
  ctrl.SendMessage(WM_TPC_SHOWTEXT, 1);
  EXPECT_FALSE(OnlyColors(Grab(), Window(), Highlight()));
}

// ---------------------------------------------------------------------------
// Repainting

struct PosStep {
  int pos;
  int paints;  // paints caused right away by this PBM_SETPOS
};

struct RepaintCase {
  const char* name;
  bool vertical;
  int width;
  int height;
  std::vector<PosStep> steps;
};
void PrintTo(const RepaintCase& c, std::ostream* os) { *os << c.name; }

class TextProgressRepaint : public TextProgressPaint,
                            public ::testing::WithParamInterface<RepaintCase> {};

// The counter is read straight after each message, before events run, so a paint that was only
// queued would not be counted in the step.
TEST_P(TextProgressRepaint, RepaintsAtOnceOnlyWhenTheFilledExtentChanges) {
  const RepaintCase& c = GetParam();
  ctrl.setVertical(c.vertical);
  Show(c.width, c.height);
  for (const PosStep& step : c.steps) {
    const int before = ctrl.PaintCount();
    ctrl.SendMessage(PBM_SETPOS, Int(step.pos));
    EXPECT_EQ(ctrl.PaintCount() - before, step.paints) << "position " << step.pos;
  }
  // Nothing more is left queued.
  const int settled = ctrl.PaintCount();
  // A paint that shows up here would mean that a position was also queued for painting after it
  // had been painted at once.
  QCoreApplication::processEvents();
  EXPECT_EQ(ctrl.PaintCount(), settled);
}

// In the narrow bar, position 1 is half a pixel and still counts as 0, while 2 gives 1, so
// fractions are cut off. In the vertical bar, 3 and 4 fill 6 and 8 rows; measured on the 20-pixel
// width both would be 0 and no paint would follow. In the wide bar, 101 is painted although 100
// has already filled it.
INSTANTIATE_TEST_SUITE_P(
    Sequences, TextProgressRepaint,
    ::testing::Values(
        // The first position always paints; 3 px per percent afterwards.
        RepaintCase{"wide_bar", false, 300, 28, {{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}, {100, 1}, {101, 1}}},
        // Half a pixel per percent: every second position shows.
        RepaintCase{"narrow_bar", false, 50, 20, {{0, 1}, {1, 0}, {2, 1}, {3, 0}, {4, 1}, {2, 1}}},
        // A tall narrow bar moves its filled height, not its width.
        RepaintCase{"vertical_bar", true, 20, 200, {{0, 1}, {3, 1}, {4, 1}, {4, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextProgressPaint, ResizingMakesTheNextPositionRepaint) {
  Show(300, 28);
  ctrl.SendMessage(PBM_SETPOS, 50);
  // A resize must make the control forget the extent it last painted, or the same position would
  // be skipped as unchanged.
  ctrl.resize(300, 30);  // same width: the filled width stays 150
  QCoreApplication::processEvents();
  const int before = ctrl.PaintCount();
  ctrl.SendMessage(PBM_SETPOS, 50);
  EXPECT_EQ(ctrl.PaintCount() - before, 1);
}

TEST_F(TextProgressPaint, ShowingABarLaidOutWhileHiddenDoesNotRepaintItsPositionAgain) {
  // The window lays the bar out hidden and sets it to 0 while connecting;
  // it shows the bar when connected, and the transform sets 0 again.
  QWidget window;
  window.resize(400, 100);
  window.show();
  // Declared after its parent, so it is destroyed first and removes itself from the window before
  // the window deletes its children.
  CTextProgressCtrl bar(&window);
  bar.hide();
  bar.setGeometry(0, 0, 300, 28);
  bar.SendMessage(PBM_SETPOS, 0);
  // Qt holds back the resize event of a hidden widget until it is shown, so the event arrives
  // after position 0 was set. Unlike the resize of a visible bar, it must not make the next 0
  // paint again.
  bar.show();
  QCoreApplication::processEvents();
  const int shown = bar.PaintCount();
  bar.SendMessage(PBM_SETPOS, 0);
  EXPECT_EQ(bar.PaintCount(), shown);
  // Shows that the bar still paints at once when its extent does change.
  bar.SendMessage(PBM_SETPOS, 50);
  EXPECT_EQ(bar.PaintCount(), shown + 1);
}

struct InvalidateCase {
  const char* name;
  unsigned msg;
  std::uintptr_t wParam;
  // The text cases keep a pointer here, which stays valid because string literals live as long as
  // the program.
  std::intptr_t lParam;
  int paints;  // once pending events have run
};
void PrintTo(const InvalidateCase& c, std::ostream* os) { *os << c.name; }

class TextProgressInvalidate : public TextProgressPaint,
                               public ::testing::WithParamInterface<InvalidateCase> {};

// The control starts with the custom text "Done" and the text shown.
TEST_P(TextProgressInvalidate, RepaintsOnlyForAVisibleChange) {
  const InvalidateCase& c = GetParam();
  Show(300, 28);
  ctrl.SendMessage(WM_SETTEXT, 0, Text("Done"));
  // Lets the paint for "Done" happen before the count is taken, or it would be added to the
  // message under test.
  QCoreApplication::processEvents();
  const int before = ctrl.PaintCount();
  ctrl.SendMessage(c.msg, c.wParam, c.lParam);
  QCoreApplication::processEvents();
  EXPECT_EQ(ctrl.PaintCount() - before, c.paints);
}

// The position is still 0, so the bar is empty under the range 0 to 50 as well, and a new step
// changes nothing on screen. A new bar colour is expected to repaint even with the bar empty.
INSTANTIATE_TEST_SUITE_P(
    Messages, TextProgressInvalidate,
    ::testing::Values(InvalidateCase{"same_text_again", WM_SETTEXT, 0, Text("Done"), 0},
                      InvalidateCase{"other_text", WM_SETTEXT, 0, Text("PASS"), 1},
                      InvalidateCase{"null_text_clears", WM_SETTEXT, 0, 0, 1},
                      InvalidateCase{"empty_text_clears", WM_SETTEXT, 0, Text(""), 1},
                      InvalidateCase{"show_text_unchanged", WM_TPC_SHOWTEXT, 1, 0, 0},
                      InvalidateCase{"hide_text", WM_TPC_SHOWTEXT, 0, 0, 1},
                      InvalidateCase{"bar_colour", PBM_SETBARCOLOR, 0, 0x0000FF, 1},
                      InvalidateCase{"background_colour", PBM_SETBKCOLOR, 0, 0x0000FF, 1},
                      InvalidateCase{"text_colour", WM_TPC_SETTEXTCOLOR, 0, 0x0000FF, 1},
                      InvalidateCase{"range", PBM_SETRANGE, 0, MakeRange(0, 50), 0},
                      InvalidateCase{"range32", PBM_SETRANGE32, 0, 50, 0},
                      InvalidateCase{"step", PBM_SETSTEP, 5, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Null and "" both mean no text, so neither is a change on a fresh control.
TEST_F(TextProgressPaint, ClearingAnAbsentTextDoesNotRepaint) {
  Show(300, 28);
  const int before = ctrl.PaintCount();
  ctrl.SendMessage(WM_SETTEXT, 0, 0);
  ctrl.SendMessage(WM_SETTEXT, 0, Text(""));
  QCoreApplication::processEvents();
  EXPECT_EQ(ctrl.PaintCount(), before);
}

}  // namespace
}  // namespace quorlex
