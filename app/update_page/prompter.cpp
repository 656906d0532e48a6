// The default prompter (QMessageBox) and beep sink (QApplication::beep).
#include "quorlex/prompter.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include "quorlex/messages.h"

namespace quorlex {

std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, const QString& caption, unsigned type) {
  auto box = std::make_unique<QMessageBox>();
  box->setWindowTitle(caption.isEmpty() ? QCoreApplication::applicationName() : caption);
  box->setTextFormat(Qt::PlainText);  // a box may quote outside text
  box->setText(text);
  const unsigned icon = type & 0xF0;
  if (icon == MB_ICONEXCLAMATION) {
    box->setIcon(QMessageBox::Warning);
  } else if (icon == MB_ICONHAND) {
    box->setIcon(QMessageBox::Critical);
  }
  // Qt names the button, in the language of Qt's translations.
  box->setStandardButtons(QMessageBox::Ok);
  // The text's lines as tall as its glyphs need: a fallback font's
  // (Chinese or Japanese beside the Latin face) may need taller lines than
  // the label reckons with.
  if (auto* label = box->findChild<QLabel*>("qt_msgbox_label"))
    label->setMinimumHeight(label->fontMetrics().boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::TextWordWrap, text).height());
  return box;
}

namespace {

class MessageBoxPrompter : public IPrompter {
 public:
  int MessageBox(const QString& text, const QString& caption, unsigned type) override {
    MakeMessageBox(text, caption, type)->exec();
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
