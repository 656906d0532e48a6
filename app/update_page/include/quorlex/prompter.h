// Message boxes and beeps of the Qt window, behind two small interfaces so
// that tests can record each box and answer it without a modal loop, and
// count beeps. The defaults show a QMessageBox and call QApplication::beep().
#pragma once

#include <QString>

#include <memory>

#include "quorlex/beep.h"

class QMessageBox;

namespace quorlex {

class IPrompter {
 public:
  virtual ~IPrompter() = default;
  // A modal box. `type` holds MB_* flags (buttons and icon); an empty caption
  // stands for the application's name. Returns the button pressed (IDOK...).
  virtual int MessageBox(const QString& text, const QString& caption, unsigned type) = 0;
};

// The box the default prompter shows (not yet shown): the text as plain
// text, the caption or the application's name, the icon of `type`'s
// MB_ICON* flag and an OK button.
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, const QString& caption, unsigned type);

IPrompter& DefaultPrompter();
IBeepSink& DefaultBeepSink();

}  // namespace quorlex
