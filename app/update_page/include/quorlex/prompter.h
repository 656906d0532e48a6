// Message boxes and beeps of the Qt window, behind two small interfaces so
// that tests can record each box and answer it without a modal loop, and
// count beeps. The defaults show a QMessageBox and call QApplication::beep().
#pragma once

#include <QString>

#include "quorlex/beep.h"

namespace quorlex {

class IPrompter {
 public:
  virtual ~IPrompter() = default;
  // A modal box. `type` holds MB_* flags (buttons and icon); an empty caption
  // stands for the application's name. Returns the button pressed (IDOK...).
  virtual int MessageBox(const QString& text, const QString& caption, unsigned type) = 0;
};

IPrompter& DefaultPrompter();
IBeepSink& DefaultBeepSink();

}  // namespace quorlex
