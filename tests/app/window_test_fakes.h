// Stand-ins for the window's message boxes and beeps in tests that drive a
// whole window: each box's text is recorded in order and answered with OK at
// once (no modal loop), each beep counted. Also what such tests start
// with: a window's options on a simulated writer of its own, and a test
// program's main with its settings and data in a temporary folder.
#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <utility>

#include "quorlex/messages.h"
#include "quorlex/prompter.h"
#include "quorlex/quorlex_dlg.h"
#include "quorlex/simulated_writer.h"
#include "quorlex/url_opener.h"

namespace quorlex::test {

class RecordingPrompter : public IPrompter {
 public:
  int MessageBox(const QString& text, const QString&, unsigned) override {
    boxes.append(text);
    return IDOK;
  }
  QStringList boxes;
};

class CountingBeeps : public IBeepSink {
 public:
  void Beep(unsigned) override { ++count; }
  int count = 0;
};

// A window on `simulator` with no device notifications, its boxes, beeps
// and links going to the stand-ins given, and no update scan at start.
inline QuorlexDlgOptions SimulatedWindowOptions(std::shared_ptr<SimulatedWriter> simulator, IPrompter* prompter,
                                                IBeepSink* beeps, IUrlOpener* opener) {
  QuorlexDlgOptions options;
  options.simulator = std::move(simulator);
  options.watchDevices = false;
  options.prompter = prompter;
  options.beepSink = beeps;
  options.updatePage.startScan = false;
  options.updatePage.opener = opener;
  return options;
}

// A Qt test program's main: the settings and the data folder in a
// temporary folder of the run's own, then the test object's cases.
template <class TestObject>
int RunWindowTests(int argc, char** argv) {
  QTemporaryDir home;
  if (!home.isValid()) return 1;
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName("quorlex");
  TestObject test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace quorlex::test
