// The worker: the one thread that runs every exchange with the writer, and
// the owner of the link, the connection, the transform and the image store.
// The core's own: front ends and tests reach it only through CWriterCore
// (writer_core.h).
//
// Threads. Handlers named On... run on the caller's (UI) thread; every
// exchange with the writer runs on the worker thread. The device handle, the
// two report buffers and the packet counter belong to the worker alone: a
// disconnect asked for on the UI thread changes the window at once and hands
// the device side (the farewell packet, closing the handle) to the worker,
// which aborts an exchange in progress at its next wait slice. The UI thread
// never waits for the worker.
//
// Commands. The UI thread stores the command and raises the busy flag
// (release); the worker polls the flag (acquire), runs the command, and ends
// it with the success or the failure end and the queue step.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "quorlex/clock.h"
#include "quorlex/command_context.h"
#include "quorlex/connection.h"
#include "quorlex/hid_backend.h"
#include "quorlex/image_store.h"
#include "quorlex/isp_link.h"
#include "quorlex/outcome.h"
#include "quorlex/resources.h"
#include "quorlex/transform.h"
#include "quorlex/window_port.h"
#include "quorlex/worker_window.h"
#include "quorlex/writer_options.h"

namespace quorlex {

class Worker final : public ICommandContext, public std::enable_shared_from_this<Worker> {
 public:
  explicit Worker(WriterOptions options);
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Starts the thread; it co-owns the worker, so that letting it go at the
  // end never leaves it with a freed object.
  void Start();
  // Ends the thread at once: it stops at its next poll, between packets or
  // in its current wait slice, and is not waited for. From then on it sends
  // nothing more and calls the window no more.
  void Stop();

  // --- UI-thread handlers -------------------------------------------------
  void OnBnClickedConnect();
  Outcome OnBnClickedTransform();
  void OnCbnSelchangeSeries();
  int OnDeviceChange(unsigned event, unsigned deviceType, const std::string& path);
  int StartCommand(int command);
  void Disconnect();

  // --- Procedures run on the worker (or by hand in tests) -----------------
  int FindWriterDevice();
  int ConnectHandshake();
  int DownloadImage() { return m_transform.Download(m_byFwVersion.load()); }

  // --- Read-outs ----------------------------------------------------------
  int CommandCount() const;
  int QueuedCommand(int position) const;
  uint64_t CommandsEnded() const;
  int LastCommandResult() const;
  CommandEnd LastCommandEnd() const;
  bool WaitForCommandsEnded(uint64_t count, int timeoutMs);

  // ICommandContext
  bool Stopped() const override { return m_window.Stopped(); }
  bool Aborted() const override { return Stopped() || m_connection.ReleasePending(); }
  void SetProgress(int position) override { m_window.SetProgress(position); }
  int GetProgress() override { return m_window.GetProgress(); }
  int ShowBox(const std::string& text, const std::string& caption, unsigned type) override;
  int ShowSaidBox(const SaidText& text, const std::string& caption, unsigned type) override;

  IspLink& Link() { return m_link; }
  const IspLink& Link() const { return m_link; }
  Connection& Conn() { return m_connection; }
  Transform& Transformer() { return m_transform; }
  ImageStore& Images() { return m_images; }

  // Raised when a command is handed over, lowered when it ends (or, for a
  // connect, once the writer is found).
  std::atomic<int> m_bBusy{0};
  // What the handshake read from the writer.
  std::atomic<uint8_t> m_byFwVersion{0};
  std::atomic<uint32_t> m_dwDeviceId{0};
  std::atomic<uint32_t> m_dwConfig0{0};
  std::atomic<uint32_t> m_dwConfig1{0};

 private:
  void ThreadProc();
  void RunConnectCommand(uint64_t serial);
  // After a connect that failed: if the writer arrived meanwhile, a new
  // connect is handed over as its arrival would have done.
  void ConnectAgainIfArrived();
  // The command of `serial` still owns the window's progress bar: no newer
  // hand-over, and the connection it ran on is still there.
  bool OwnsProgress(uint64_t serial) const;
  void EndCommand(uint64_t serial, int result);
  void QueueStep(uint64_t serial);
  void ClearBusyIfCurrent(uint64_t serial);
  // The code, then the flag; the worker sets g_nPacketNo to 1 when it takes
  // the command, so the counter is only ever touched by the worker. Returns
  // the hand-over's serial.
  uint64_t HandOver(int command);
  // The common end of taking the connection down for the state of serial
  // `serial`: shows the disconnected look, empties the command queue and
  // settles the look.
  void EndDisconnect(uint64_t serial);
  // Device side of a disconnect, on the worker.
  void ProcessPendingRelease();
  bool OnWorkerThread() const;
  // Counts a command as ended with `result` and `outcome`.
  void RecordEnd(int result, Outcome outcome);

  WriterOptions m_options;
  IClock& m_clock;
  WorkerWindow m_window;
  IspLink m_link;
  Connection m_connection;
  Transform m_transform;
  ImageStore m_images;

  // The last box of the worker's command (worker thread only).
  std::string m_commandBox;
  std::string m_commandBoxEnglish;
  uint64_t m_nRunning = 0;  // hand-over serial of the worker's command
  // Hand-over serial: raised with every command handed to the worker, so
  // that the end of an older command never clears the flag of a newer one.
  std::atomic<uint64_t> m_nHandOver{0};

  mutable std::mutex m_queueLock;
  int m_nCmdCount = 0;
  int m_nCmdQueue[11] = {};  // positions 1 to 10

  mutable std::mutex m_endLock;
  std::condition_variable m_endSignal;
  uint64_t m_nCommandsEnded = 0;
  int m_nLastResult = 0;
  CommandEnd m_lastEnd;

  std::thread::id m_workerId;
  bool m_bWorkerStarted = false;
};

}  // namespace quorlex
