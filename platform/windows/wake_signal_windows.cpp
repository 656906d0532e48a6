// The wake-up of an event loop on Windows: a manual-reset event, set while
// raised.
#include "quorlex/wake_signal.h"

#include <windows.h>

namespace quorlex {

WakeSignal::WakeSignal() {
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (event != nullptr) m_read = m_write = reinterpret_cast<std::intptr_t>(event);
}

WakeSignal::~WakeSignal() {
  if (m_read != -1) CloseHandle(reinterpret_cast<HANDLE>(m_read));
}

bool WakeSignal::Ok() const { return m_read != -1; }

void WakeSignal::Raise() {
  if (m_write != -1) SetEvent(reinterpret_cast<HANDLE>(m_write));
}

void WakeSignal::Clear() {
  if (m_read != -1) ResetEvent(reinterpret_cast<HANDLE>(m_read));
}

std::intptr_t WakeSignal::WaitHandle() const { return m_read; }

}  // namespace quorlex
