// The window port's calls and their trip to the UI thread.
#include "quorlex/qt_window_port.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "quorlex/prompter.h"
#include "quorlex/quorlex_dlg.h"
#include "quorlex/text_progress_ctrl.h"

namespace quorlex {

namespace {

// What the worker waits for: the posted call has run, or has been dropped
// without running. Either way the call's functor is destroyed, and that
// is what ends the wait.
struct PendingCall {
  std::mutex lock;
  std::condition_variable ended;
  bool done = false;

  void Finish() {
    {
      std::lock_guard<std::mutex> hold(lock);
      done = true;
    }
    ended.notify_all();
  }
  void Wait() {
    std::unique_lock<std::mutex> hold(lock);
    ended.wait(hold, [this] { return done; });
  }
};

class FinishOnDestruction {
 public:
  explicit FinishOnDestruction(std::shared_ptr<PendingCall> call) : m_call(std::move(call)) {}
  FinishOnDestruction(const FinishOnDestruction&) = delete;
  FinishOnDestruction& operator=(const FinishOnDestruction&) = delete;
  ~FinishOnDestruction() { m_call->Finish(); }

 private:
  std::shared_ptr<PendingCall> m_call;
};

}  // namespace

// The UI thread's end of the port: `receiver` while the dialog lives, null
// once it is going or the application is.
struct QtWindowPort::Gate {
  std::mutex lock;
  QObject* receiver = nullptr;

  void Close() {
    std::lock_guard<std::mutex> hold(lock);
    receiver = nullptr;
  }
};

namespace {

// Every gate still open, so that the application's end closes them all even
// where a dialog outlives it.
std::mutex g_gatesLock;
std::vector<std::weak_ptr<QtWindowPort::Gate>>& OpenGates() {
  static std::vector<std::weak_ptr<QtWindowPort::Gate>> gates;
  return gates;
}

void CloseAllGates() {
  std::lock_guard<std::mutex> hold(g_gatesLock);
  for (const auto& weak : OpenGates())
    if (auto gate = weak.lock()) gate->Close();
  OpenGates().clear();
}

// Lives on the UI thread as a child of the dialog; its end closes the gate
// before Qt drops the calls still posted to it.
class GateReceiver final : public QObject {
 public:
  GateReceiver(std::shared_ptr<QtWindowPort::Gate> gate, QObject* parent) : QObject(parent), m_gate(std::move(gate)) {
    std::lock_guard<std::mutex> hold(m_gate->lock);
    m_gate->receiver = this;
  }
  ~GateReceiver() override { m_gate->Close(); }

 private:
  std::shared_ptr<QtWindowPort::Gate> m_gate;
};

}  // namespace

QtWindowPort::QtWindowPort(CQuorlexDlg* dialog) : m_dialog(dialog), m_gate(std::make_shared<Gate>()) {
  if (dialog == nullptr || QCoreApplication::instance() == nullptr) return;
  new GateReceiver(m_gate, dialog);
  static std::once_flag routine;
  // Runs first thing in the application's destructor.
  std::call_once(routine, [] { qAddPostRoutine(CloseAllGates); });
  std::lock_guard<std::mutex> hold(g_gatesLock);
  auto& gates = OpenGates();
  gates.erase(std::remove_if(gates.begin(), gates.end(), [](const auto& g) { return g.expired(); }), gates.end());
  gates.push_back(m_gate);
}

template <typename Result, typename Call>
Result QtWindowPort::OnUiThread(Result absent, Call call) {
  Result result = absent;
  auto run = [this, &result, &call] {
    // Checked here, on the UI thread, where the dialog is destroyed.
    if (CQuorlexDlg* dialog = m_dialog.data()) result = call(*dialog);
  };
  std::shared_ptr<PendingCall> pending;
  {
    std::lock_guard<std::mutex> hold(m_gate->lock);
    QObject* receiver = m_gate->receiver;
    if (receiver == nullptr) return absent;
    if (QThread::currentThread() != receiver->thread()) {
      // Posting takes no time; the wait is made outside the lock.
      pending = std::make_shared<PendingCall>();
      auto finish = std::make_shared<FinishOnDestruction>(pending);
      QMetaObject::invokeMethod(receiver, [run, finish] { run(); }, Qt::QueuedConnection);
    }
  }
  if (pending == nullptr) {
    run();  // on the UI thread itself
  } else {
    pending->Wait();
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

namespace {

// A control that loses the focus by being disabled or hidden (Connect,
// disabled while it connects) takes it back when it is usable again, as long
// as the focus still waits where it went meanwhile; once the user moves it,
// it stays where the user put it.
struct ParkedFocus {
  QPointer<QWidget> lost;
  QPointer<QWidget> parked;
};

ParkedFocus& Parked(CQuorlexDlg& dialog) {
  static std::map<CQuorlexDlg*, ParkedFocus> parked;
  auto [at, added] = parked.try_emplace(&dialog);
  if (added) QObject::connect(&dialog, &QObject::destroyed, [d = &dialog] { parked.erase(d); });
  return at->second;
}

void ChangeUsability(CQuorlexDlg& dialog, QWidget* control, bool usable, const std::function<void()>& change) {
  const bool hadFocus = control->hasFocus();
  change();
  ParkedFocus& parked = Parked(dialog);
  if (!usable) {
    if (hadFocus) {
      parked.lost = control;
      parked.parked = QApplication::focusWidget();
    }
    return;
  }
  if (parked.lost == nullptr) return;
  if (QApplication::focusWidget() != parked.parked) {
    parked = {};
    return;
  }
  if (parked.lost == control && control->isVisibleTo(&dialog) && control->isEnabled()) {
    parked = {};
    control->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace

void QtWindowPort::EnableControl(int controlId, bool enable) {
  OnUiThread(0, [controlId, enable](CQuorlexDlg& dialog) {
    if (QWidget* control = dialog.GetDlgItem(controlId)) {
      ChangeUsability(dialog, control, enable, [control, enable] { control->setEnabled(enable); });
    }
    return 0;
  });
}

void QtWindowPort::ShowControl(int controlId, bool show) {
  OnUiThread(0, [controlId, show](CQuorlexDlg& dialog) {
    if (QWidget* control = dialog.GetDlgItem(controlId)) {
      ChangeUsability(dialog, control, show, [control, show] { control->setVisible(show); });
    }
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
