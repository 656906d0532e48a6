// The window as the writer core calls it: the front end's port until the
// window is closed, then a port that does nothing, so that a worker still
// finishing its command neither waits for nor touches a window that is gone.
#pragma once

#include <atomic>
#include <memory>

#include "quorlex/window_port.h"

namespace quorlex {

class WorkerWindow {
 public:
  explicit WorkerWindow(std::shared_ptr<IWindowPort> window);
  WorkerWindow(const WorkerWindow&) = delete;
  WorkerWindow& operator=(const WorkerWindow&) = delete;

  // The window is asked for at every call: a close in between silences the
  // rest.
  IWindowPort& Port();
  // From now on every call goes nowhere.
  void Stop() { m_bStop.store(true); }
  bool Stopped() const { return m_bStop.load(); }

  void SetProgress(int position);
  int GetProgress();
  // The progress bar, the series box and label, Transform and Cancel.
  void HideTransformControls(bool hide);

 private:
  std::shared_ptr<IWindowPort> m_window;
  // A member, so that it lives as long as the worker holds the core,
  // whatever the process's exit-time destructors do meanwhile.
  std::unique_ptr<IWindowPort> m_silentWindow;
  std::atomic<bool> m_bStop{false};
};

}  // namespace quorlex
