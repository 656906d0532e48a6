// The default prompter (QMessageBox) and beep sink (QApplication::beep).
#include "quorlex/prompter.h"

#include <QApplication>
#include <QMessageBox>

#include "quorlex/messages.h"

namespace quorlex {
namespace {

// Implements both interfaces with Qt's own box and beep. The box runs its own modal event loop, so
// the caller resumes only once it is closed.
class MessageBoxPrompter : public IPrompter {
 public:
  int MessageBox(const QString& text, const QString& caption, unsigned type) override {
    QMessageBox box;
    box.setWindowTitle(caption.isEmpty() ? QCoreApplication::applicationName() : caption);
    box.setTextFormat(Qt::PlainText);  // a box may quote outside text
    box.setText(text);
    // Keeps the icon bits and drops the button bits: MB_ICONEXCLAMATION | MB_OK leaves 0x30, a
    // warning. Other icon values leave the box without an icon.
    const unsigned icon = type & 0xF0;
    if (icon == MB_ICONEXCLAMATION) {
      box.setIcon(QMessageBox::Warning);
    } else if (icon == MB_ICONHAND) {
      box.setIcon(QMessageBox::Critical);
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return IDOK;
  }
};

class ApplicationBeepSink : public IBeepSink {
 public:
  void Beep(unsigned) override { QApplication::beep(); }
};

}  // namespace

IPrompter& DefaultPrompter() {
  // Built on the first call and kept until the program exits, so callers may store its address.
  static MessageBoxPrompter prompter;
  return prompter;
}

IBeepSink& DefaultBeepSink() {
  static ApplicationBeepSink sink;
  return sink;
}

}  // namespace quorlex
