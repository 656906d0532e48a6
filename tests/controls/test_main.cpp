// Entry point of the controls tests: a QApplication on the offscreen
// platform (whatever the environment says, so the tests never need a
// display), then every GoogleTest case.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
