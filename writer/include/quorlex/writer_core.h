// The writer core: the state and procedures behind the main window's
// "Connect" and "Transform" buttons, as the window, the command line and
// the tests call them. It finds and opens the writer's boot loader, runs
// the connection handshake, follows the writer's arrival and removal, runs
// every exchange on one worker thread, keeps the chosen firmware image and
// downloads it.
//
// This class is the core's one public face: the work is done by the
// classes it reaches through its worker, which is the core's own
// (writer/worker.h, not for front ends): IspLink (the device and its
// packets), Connection (the state and the window's look of it), Transform
// (the download) and ImageStore (the chosen image). See worker.h for who
// runs on which thread. What the front ends and the tests read of it is
// read-only: the state below, and the link through Link().
//
// Lifetime. Create the core with std::make_shared; the worker thread co-owns
// the worker, so OnDestroy can let the thread go (detached) without it
// touching a freed object. After OnDestroy the worker sends nothing more
// and calls the window no more.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "quorlex/clock.h"
#include "quorlex/conn_state.h"
#include "quorlex/hid_backend.h"
#include "quorlex/image_file.h"
#include "quorlex/image_store.h"
#include "quorlex/isp.h"
#include "quorlex/isp_link.h"
#include "quorlex/outcome.h"
#include "quorlex/packet.h"
#include "quorlex/resources.h"
#include "quorlex/trace.h"
#include "quorlex/window_port.h"
#include "quorlex/writer_options.h"

namespace quorlex {

class Worker;

class CWriterCore : public std::enable_shared_from_this<CWriterCore> {
  // First, so that the read-outs below can refer to what it owns.
  std::shared_ptr<Worker> m_worker;

 public:
  using Options = WriterOptions;

  explicit CWriterCore(Options options);
  ~CWriterCore();
  CWriterCore(const CWriterCore&) = delete;
  CWriterCore& operator=(const CWriterCore&) = delete;

  // Starts the worker thread (the window's initialisation does this).
  void StartWorker();

  // --- UI-thread handlers -------------------------------------------------
  void OnBnClickedConnect();
  // Outcome::Running when the download was handed to the worker; otherwise
  // why it was refused (NoSeries, NotConnected, Busy).
  Outcome OnBnClickedTransform();
  void OnCbnSelchangeSeries();
  // event: DBT_DEVICEARRIVAL or DBT_DEVICEREMOVECOMPLETE; deviceType 5 for
  // a device interface; path: the interface's path. Always returns 1.
  int OnDeviceChange(unsigned event, unsigned deviceType, const std::string& path);
  // Ends the worker at once: it stops at its next poll, between packets or
  // in its current wait slice, and is not waited for.
  void OnDestroy();
  // Hands a command to the worker; 1 when handed over, 0 when refused.
  int StartCommand(int command);
  // Leaves the boot loader if connected, closes the device and returns the
  // window to the disconnected look.
  void Disconnect();

  // --- Link and protocol (worker thread; public for tests) ----------------
  // The command the link's packets belong to, as the worker sets it when
  // it takes a command: for procedures run by hand.
  void SetCurrentCommand(int command);
  int FindWriterDevice();
  int SendPacket();
  int ReceiveReply();
  int SendSimpleCommand(int command);
  int ConnectHandshake();
  int DownloadImage();
  int QueryChecksum(uint32_t length, uint16_t* checksum);
  int ExtractFirmwareResource(const IResourceTable& module, int resourceId, const std::string& path);
  // Why the last series selection loaded no image, in one line (in the
  // current language; and in English); empty after one that loaded its
  // image.
  std::string ImageError() const;
  std::string ImageErrorEnglish() const;
  // Clears the output report, writes the command code, the packet number
  // and the first parameter, advances the counter; returns the number
  // written.
  int FillPacket(int command, uint32_t param1 = 0);

  // --- State (read by front ends and tests) -------------------------------
  const std::atomic<int>& m_bConnected;
  const std::atomic<int>& m_bBusy;
  const std::atomic<uint8_t>& m_byFwVersion;
  const std::atomic<uint32_t>& m_dwDeviceId;
  const std::atomic<uint32_t>& m_dwConfig0;
  const std::atomic<uint32_t>& m_dwConfig1;
  // The link as it stands, for reading (its reports, the checksum its next
  // answer must echo, the command it runs for).
  const IspLink& Link() const;

  std::string DevicePath() const;
  void SetDevicePathForTest(const std::string& path);
  // The worker may outlive this facade on its own thread, still using the
  // options' backend, clock and window until it has stopped. This expires
  // once the worker has let go of everything (its thread has ended), so a
  // caller knows when those may be destroyed.
  std::weak_ptr<const void> WorkerLifetime() const;
  bool IsDeviceOpen() const;
  bool IsConnecting() const;
  ConnState State() const;
  int CommandCount() const;
  int QueuedCommand(int position) const;
  // errno of the last failed open of a writer during a search (EACCES when
  // a writer is present but may not be opened), 0 otherwise.
  int LastOpenError() const;
  // The path of the writer whose open failed with LastOpenError().
  std::string LastOpenFailurePath() const;
  // The worker's last progress position.
  int LastProgress() const;
  // The checksums of the last download, the image's own and the one the
  // writer reported; -1 while not known (no download yet, or it ended
  // before the writer reported one).
  int LastImageChecksum() const;
  int LastDeviceChecksum() const;
  // Loads bytes a parent process prepared and checked (ImageStore::
  // LoadPrepared): false, with ImageError() saying why, when their SHA-256
  // is not info.sha256.
  bool LoadPreparedImage(std::vector<uint8_t> bytes, ImageInfo info);
  // What is known of the loaded image (ImageStore::LoadedImage()).
  ImageInfo LoadedImageInfo() const;
  // The SHA-256 of the image of the last download; empty when none.
  std::string LastImageSha256() const;

  // Front ends that wait (the command line, tests) use these: the number of
  // commands ended so far, the result of the last one (1 success, 0
  // failure), and a wait for the next end.
  uint64_t CommandsEnded() const;
  int LastCommandResult() const;
  // How the last command ended and the text of its last box.
  CommandEnd LastCommandEnd() const;
  bool WaitForCommandsEnded(uint64_t count, int timeoutMs);
};

}  // namespace quorlex
