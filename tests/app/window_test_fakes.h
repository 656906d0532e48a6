// Stand-ins for the window's message boxes and beeps in tests that drive a
// whole window: each box's text is recorded in order and answered with OK at
// once (no modal loop), each beep counted.
#pragma once

#include <QString>
#include <QStringList>

#include "quorlex/messages.h"
#include "quorlex/prompter.h"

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

}  // namespace quorlex::test
