// The connection to the writer: one state, changed only by Transition(),
// and the window's look that follows it.
//
// The UI thread changes the state for a click, an arrival and a removal;
// the worker for the end of a handshake and when it has closed the device
// after a disconnect. Each side then gives the window the look of that
// state, and looks again if the other side changed the state while it was
// at it (SettleLook), so the window never shows "Connected" for a state
// without a device.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>

#include "quorlex/conn_state.h"
#include "quorlex/worker_window.h"

namespace quorlex {

class Connection {
 public:
  explicit Connection(WorkerWindow& window);
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  ConnState State() const;
  uint64_t StateSerial() const;

  // The one place the state changes: when the state is one of `from`
  // (and, for a worker-side end of a connect, the connect is still the one
  // handed over as `connectSerial`), it becomes `to`, m_bConnected follows
  // and the state's serial rises. Returns the new serial, or 0 when the
  // transition does not apply.
  // `alongside`, when given, runs under the state's lock with the old
  // state just before the change (for what must change with it, such as a
  // hand-over); returning false refuses the transition.
  uint64_t Transition(std::initializer_list<ConnState> from, ConnState to, uint64_t connectSerial = 0,
                      const std::function<bool(ConnState)>& alongside = {});

  // A connect from one of `from`: `handOver` hands the connect command to
  // the worker and returns its hand-over serial, which the connect keeps.
  // With `onlyAfterArrival` it applies only when the writer arrived during
  // the connect before.
  uint64_t BeginConnect(std::initializer_list<ConnState> from, const std::function<uint64_t()>& handOver,
                        bool onlyAfterArrival);
  // A handshake run by hand (tests): a connect no hand-over belongs to.
  uint64_t BeginUnownedConnect();
  // Taken down on the worker's side, which closes the device itself;
  // `wasConnected` tells whether the farewell is due.
  uint64_t DropOnWorker(bool* wasConnected);
  // Taken down from the UI thread: the worker is asked to close the
  // device (with the farewell if it was connected).
  uint64_t RequestRelease();
  // The worker's side of a release asked for: true with the request's
  // number and whether to say goodbye when one is waiting.
  bool TakeReleaseRequest(uint64_t* requested, bool* goodbye);
  // The release `requested` is done: unless a new connect was asked for
  // meanwhile, the state becomes Disconnected.
  void ReleaseServed(uint64_t requested);
  bool ReleasePending() const { return m_nReleaseRequested.load() != m_nReleaseDone.load(); }

  // The writer arrived: returns the state, and remembers the arrival when
  // a connect is under way.
  ConnState NoteArrival();
  // True (and forgotten) when the writer arrived while the connect of
  // `serial` was still under way: its search may look again.
  bool TakeArrival(uint64_t serial);

  // After a side's window calls for the state of serial `serial`: if the
  // state changed meanwhile, the window is given the look of the current
  // state (again, until it holds still).
  void SettleLook(uint64_t serial);
  void ApplyLook(ConnState state);
  void DisconnectedLook();
  void ConnectedLook();

  std::atomic<int> m_bConnected{0};

 private:
  WorkerWindow& m_window;
  mutable std::mutex m_stateLock;
  ConnState m_state = ConnState::Disconnected;
  uint64_t m_nStateSerial = 1;
  uint64_t m_nConnectSerial = 0;         // hand-over serial of the connect in progress
  bool m_bArrivalDuringConnect = false;  // the writer arrived while connecting
  // Disconnect requests from the UI thread, served by the worker.
  std::atomic<uint64_t> m_nReleaseRequested{0};
  std::atomic<uint64_t> m_nReleaseDone{0};
  bool m_bReleaseSaysGoodbye = false;  // under m_stateLock
};

}  // namespace quorlex
