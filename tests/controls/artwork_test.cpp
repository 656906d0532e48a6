// Tests of the artwork library: every picture the window looks up is
// reachable under ":/artwork/" once registered, at the size the window's
// layout expects, and the icons have their transparent parts.
#include "quorlex/artwork.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quorlex {
namespace {

struct PictureCase {
  const char* path;
  int width;
  int height;
};
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.path; }

class ArtworkPicture : public ::testing::TestWithParam<PictureCase> {
 protected:
  static void SetUpTestSuite() { InitArtworkResources(); }
};

TEST_P(ArtworkPicture, LoadsAtItsLayoutSize) {
  const PictureCase& c = GetParam();
  const QImage image(QString::fromLatin1(c.path));
  ASSERT_FALSE(image.isNull()) << c.path << " is not in the resources";
  EXPECT_EQ(image.width(), c.width);
  EXPECT_EQ(image.height(), c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ArtworkPicture,
    ::testing::Values(PictureCase{":/artwork/banner.png", 533, 79},
                      PictureCase{":/artwork/connect_hint.png", 531, 189},
                      PictureCase{":/artwork/quorlex.png", 128, 128},
                      PictureCase{":/artwork/close_16.png", 16, 16},
                      PictureCase{":/artwork/close_32.png", 32, 32},
                      PictureCase{":/artwork/minimize_16.png", 16, 16},
                      PictureCase{":/artwork/minimize_32.png", 32, 32},
                      PictureCase{":/artwork/page_show_16.png", 16, 16},
                      PictureCase{":/artwork/page_show_32.png", 32, 32},
                      PictureCase{":/artwork/page_hide_16.png", 16, 16},
                      PictureCase{":/artwork/page_hide_32.png", 32, 32}));

struct AlphaCase {
  const char* path;
  int x;  // in a 16-unit grid, scaled to the icon's size
  int y;
  bool transparent;
};
void PrintTo(const AlphaCase& c, std::ostream* os) {
  *os << c.path << " at " << c.x << "," << c.y;
}

class ArtworkIcon : public ::testing::TestWithParam<AlphaCase> {
 protected:
  static void SetUpTestSuite() { InitArtworkResources(); }
};

// The icon buttons draw over the banner: their cut-outs and grounds must
// let it show through, and the solid parts must not.
TEST_P(ArtworkIcon, HasItsTransparentParts) {
  const AlphaCase& c = GetParam();
  for (const int size : {16, 32}) {
    const QImage image(QString::fromLatin1(c.path).arg(size));
    ASSERT_FALSE(image.isNull());
    const int scale = size / 16;
    const int alpha = qAlpha(image.pixel(c.x * scale, c.y * scale));
    if (c.transparent) {
      EXPECT_EQ(alpha, 0) << size << " px";
    } else {
      EXPECT_EQ(alpha, 255) << size << " px";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Icons, ArtworkIcon,
    ::testing::Values(AlphaCase{":/artwork/close_%1.png", 8, 8, true},     // the cross
                      AlphaCase{":/artwork/close_%1.png", 2, 8, false},    // the square
                      AlphaCase{":/artwork/close_%1.png", 0, 0, true},     // outside it
                      AlphaCase{":/artwork/minimize_%1.png", 8, 7, true},  // the bar
                      AlphaCase{":/artwork/minimize_%1.png", 8, 3, false},
                      AlphaCase{":/artwork/page_show_%1.png", 4, 8, true},  // inside the outline
                      AlphaCase{":/artwork/page_show_%1.png", 0, 0, true},
                      AlphaCase{":/artwork/page_hide_%1.png", 12, 8, true},
                      AlphaCase{":/artwork/page_hide_%1.png", 15, 15, true}));

}  // namespace
}  // namespace quorlex
