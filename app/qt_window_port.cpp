// The window port's calls and their trip to the UI thread.
#include "quorlex/qt_window_port.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QThread>

#include "quorlex/prompter.h"
#include "quorlex/quorlex_dlg.h"
#include "quorlex/text_progress_ctrl.h"

namespace quorlex {

QtWindowPort::QtWindowPort(CQuorlexDlg* dialog) : m_dialog(dialog) {}

template <typename Result, typename Call>
Result QtWindowPort::OnUiThread(Result absent, Call call) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return absent;
  Result result = absent;
  auto run = [this, &result, &call] {
    // Checked here, on the UI thread, where the dialog is destroyed.
    if (CQuorlexDlg* dialog = m_dialog.data()) result = call(*dialog);
  };
  if (QThread::currentThread() == app->thread()) {
    run();
  } else {
    // The application object lives as long as the UI thread's loop; a call
    // still queued when it goes is dropped, which releases this wait.
    QMetaObject::invokeMethod(app, run, Qt::BlockingQueuedConnection);
  }
  return result;
}

long QtWindowPort::SendProgressMessage(unsigned message, long wParam) {
  return OnUiThread(0L, [message, wParam](CQuorlexDlg& dialog) {
    return dialog.m_ctrlProgress->SendMessage(message, static_cast<std::uintptr_t>(wParam), 0);
  });
}

void QtWindowPort::SetControlText(int controlId, const std::string& text) {
  OnUiThread(0, [controlId, &text](CQuorlexDlg& dialog) {
    QWidget* control = dialog.GetDlgItem(controlId);
    const QString value = QString::fromStdString(text);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      button->setText(value);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
      label->setText(value);
    } else if (auto* progress = qobject_cast<CTextProgressCtrl*>(control)) {
      progress->SendMessage(WM_SETTEXT, 0, reinterpret_cast<std::intptr_t>(text.c_str()));
    } else if (control != nullptr) {
      control->setWindowTitle(value);
    }
    return 0;
  });
}

void QtWindowPort::EnableControl(int controlId, bool enable) {
  OnUiThread(0, [controlId, enable](CQuorlexDlg& dialog) {
    if (QWidget* control = dialog.GetDlgItem(controlId)) control->setEnabled(enable);
    return 0;
  });
}

void QtWindowPort::ShowControl(int controlId, bool show) {
  OnUiThread(0, [controlId, show](CQuorlexDlg& dialog) {
    if (QWidget* control = dialog.GetDlgItem(controlId)) control->setVisible(show);
    return 0;
  });
}

void QtWindowPort::InvalidateWindow() {
  OnUiThread(0, [](CQuorlexDlg& dialog) {
    dialog.update();
    return 0;
  });
}

int QtWindowPort::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
  return OnUiThread(IDOK, [&text, &caption, type](CQuorlexDlg& dialog) {
    // An empty caption is the application's name: the executable's base
    // name unless the program sets another.
    const QString title =
        caption.empty() ? QCoreApplication::applicationName() : QString::fromStdString(caption);
    return dialog.Prompter().MessageBox(QString::fromStdString(text), title, type);
  });
}

void QtWindowPort::Beep(unsigned type) {
  OnUiThread(0, [type](CQuorlexDlg& dialog) {
    dialog.BeepSink().Beep(type);
    return 0;
  });
}

void QtWindowPort::RefreshCursor() {
  OnUiThread(0, [](CQuorlexDlg& dialog) {
    // The pointer over the window goes back to the window's own cursor.
    dialog.unsetCursor();
    return 0;
  });
}

int QtWindowPort::GetSeriesSelection() {
  return OnUiThread(CB_ERR, [](CQuorlexDlg& dialog) {
    const int index = dialog.m_cbSeries->currentIndex();
    return index < 0 ? CB_ERR : index;
  });
}

}  // namespace quorlex
