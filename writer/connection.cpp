// The connection state, its one transition and the window's look of it.
#include "quorlex/connection.h"

#include "quorlex/messages.h"
#include "quorlex/tr.h"

namespace quorlex {

namespace {
// Lets a transition start from whichever state holds. The list has static storage, so the array
// behind it stays valid for each call that gets a copy of the list.
const std::initializer_list<ConnState> kAnyState = {ConnState::Disconnected, ConnState::Connecting,
                                                    ConnState::Connected, ConnState::Releasing};
}  // namespace

const char* ConnStateName(ConnState state) {
  switch (state) {
    case ConnState::Disconnected: return "disconnected";
    case ConnState::Connecting: return "connecting";
    case ConnState::Connected: return "connected";
    case ConnState::Releasing: return "releasing";
  }
  return "?";
}

Connection::Connection(WorkerWindow& window) : m_window(window) {}

ConnState Connection::State() const {
  std::lock_guard<std::mutex> lock(m_stateLock);
  return m_state;
}

// The serial grows with each accepted transition, even one that ends in the same state, so
// comparing serials shows changes that comparing states would miss.
uint64_t Connection::StateSerial() const {
  std::lock_guard<std::mutex> lock(m_stateLock);
  return m_nStateSerial;
}

// Checks and changes the state under one lock, and returns the new serial, or 0 when refused with
// nothing changed here. The callback runs with m_stateLock held and sees the old state; it must
// not call back into methods that take this lock, since std::mutex is not recursive.
uint64_t Connection::Transition(std::initializer_list<ConnState> from, ConnState to, uint64_t connectSerial,
                                const std::function<bool(ConnState)>& alongside) {
  std::lock_guard<std::mutex> lock(m_stateLock);
  bool allowed = false;
  for (ConnState s : from) allowed = allowed || s == m_state;
  if (!allowed) return 0;
  // A connect's end applies only to the connect still under way.
  if (connectSerial != 0 && m_state == ConnState::Connecting && m_nConnectSerial != connectSerial) return 0;
  if (alongside && !alongside(m_state)) return 0;
  m_state = to;
  m_bConnected.store(to == ConnState::Connected ? 1 : 0);
  return ++m_nStateSerial;
}

// The handOver callback runs only once the start is accepted, and its result becomes the serial
// that a later end of this connect must match.
uint64_t Connection::BeginConnect(std::initializer_list<ConnState> from, const std::function<uint64_t()>& handOver,
                                  bool onlyAfterArrival) {
  return Transition(from, ConnState::Connecting, 0, [&](ConnState) {
    if (onlyAfterArrival && (m_window.Stopped() || !m_bArrivalDuringConnect)) return false;
    m_bArrivalDuringConnect = false;
    m_nConnectSerial = handOver();
    return true;
  });
}

uint64_t Connection::BeginUnownedConnect() {
  return Transition(kAnyState, ConnState::Connecting, 0, [this](ConnState) {
    // No connect has serial 0, so an older one ending late, say with serial 7, no longer matches
    // and is refused by Transition.
    m_nConnectSerial = 0;
    return true;
  });
}

uint64_t Connection::DropOnWorker(bool* wasConnected) {
  return Transition(kAnyState, ConnState::Disconnected, 0, [&](ConnState old) {
    *wasConnected = old == ConnState::Connected;
    m_bArrivalDuringConnect = false;
    return true;
  });
}

uint64_t Connection::RequestRelease() {
  return Transition(kAnyState, ConnState::Releasing, 0, [this](ConnState old) {
    // Only ever set here, so a second request made while already releasing keeps the goodbye owed
    // from the first.
    if (old == ConnState::Connected) m_bReleaseSaysGoodbye = true;
    m_bArrivalDuringConnect = false;
    m_nReleaseRequested.fetch_add(1);
    return true;
  });
}

// Requests are counted: 3 requested against 1 done is served as one release. The goodbye flag is
// cleared on taking, and goodbye is left unwritten when nothing is pending.
bool Connection::TakeReleaseRequest(uint64_t* requested, bool* goodbye) {
  std::lock_guard<std::mutex> lock(m_stateLock);
  *requested = m_nReleaseRequested.load();
  if (*requested == m_nReleaseDone.load()) return false;
  *goodbye = m_bReleaseSaysGoodbye;
  m_bReleaseSaysGoodbye = false;
  return true;
}

void Connection::ReleaseServed(uint64_t requested) {
  // Stores the count that was taken, not the current one: if 2 was taken and a third request came
  // meanwhile, 3 against 2 still reads as pending.
  m_nReleaseDone.store(requested);
  // Starts from Releasing only, so a connect begun in the meantime keeps its state.
  Transition({ConnState::Releasing}, ConnState::Disconnected);
}

ConnState Connection::NoteArrival() {
  // An arrival while a connect runs is remembered: should that connect
  // fail (its search may have looked before the writer was there), it is
  // tried again.
  std::lock_guard<std::mutex> lock(m_stateLock);
  if (m_state == ConnState::Connecting) m_bArrivalDuringConnect = true;
  return m_state;
}

// Hands out a remembered arrival once, and only to the connect that still owns the state; the
// state itself stays Connecting.
bool Connection::TakeArrival(uint64_t serial) {
  std::lock_guard<std::mutex> lock(m_stateLock);
  if (m_window.Stopped() || !m_bArrivalDuringConnect) return false;
  if (m_state != ConnState::Connecting || m_nConnectSerial != serial) return false;
  m_bArrivalDuringConnect = false;
  return true;
}

void Connection::DisconnectedLook() {
  m_window.Port().EnableControl(IDC_BTN_TRANSFORM, false);
  m_window.Port().EnableControl(IDC_PROGRESS, false);
  m_window.Port().SetControlText(IDC_BTN_CONNECT, i18n::Tr("Window", "Connect"));
  m_window.Port().EnableControl(IDC_BTN_CONNECT, true);
  m_window.SetProgress(0);
  m_window.HideTransformControls(true);
  m_window.Port().InvalidateWindow();
  m_window.Port().SetControlText(IDC_STATIC_STATUS, i18n::Tr("Window", "Disconnected"));
}

void Connection::ConnectedLook() {
  m_window.Port().SetControlText(IDC_BTN_CONNECT, i18n::Tr("Window", "Disconnect"));
  m_window.Port().EnableControl(IDC_BTN_CONNECT, true);
  m_window.Port().EnableControl(IDC_BTN_TRANSFORM, true);
  m_window.Port().EnableControl(IDC_PROGRESS, true);
  m_window.Port().SetControlText(IDC_STATIC_STATUS, i18n::Tr("Window", "Connected"));
  m_window.HideTransformControls(false);
  m_window.Port().InvalidateWindow();
}

void Connection::ApplyLook(ConnState state) {
  switch (state) {
    case ConnState::Connected: ConnectedLook(); break;
    case ConnState::Connecting:
      // Nothing of an older connected look may stay: a connecting window is
      // the disconnected one with its button disabled.
      DisconnectedLook();
      // Must follow DisconnectedLook, which enables this button.
      m_window.Port().EnableControl(IDC_BTN_CONNECT, false);
      break;
    case ConnState::Disconnected:
    case ConnState::Releasing: DisconnectedLook(); break;
  }
}

// The serial passed in is the one whose look the window already has. With 5 given and 7 current,
// the look for 7 is applied and the loop checks again, returning once 7 still stands.
void Connection::SettleLook(uint64_t serial) {
  // Each round trip to the window may let the other side change the state;
  // the last look given is that of a state that held still through it.
  for (int round = 0; round < 64 && !m_window.Stopped(); ++round) {
    ConnState state;
    {
      // The lock is dropped before ApplyLook, so the state can change while the window is being
      // updated.
      std::lock_guard<std::mutex> lock(m_stateLock);
      if (m_nStateSerial == serial) return;
      serial = m_nStateSerial;
      state = m_state;
    }
    ApplyLook(state);
  }
}

}  // namespace quorlex
