// The emulated USB writer: the boot loader's device side presented as a
// full-speed USB HID device over the usbredir protocol, so that a QEMU
// guest's own USB stack (xHCI, usbhid, hidraw, udev) enumerates it and the
// programs built on this machine talk to it through hidapi unchanged.
//
// It plays usbredir's usb-host role on a TCP socket on 127.0.0.1 (QEMU's
// usb-redir device connects as the client). Every OUT report goes through
// the same BootLoader class as the in-process simulated writer; its answers
// go back as interrupt IN packets. On request it pulls itself out and plugs
// itself back in (usbredir device_disconnect / device_connect), so tests
// re-plug without touching QEMU:
//   - SIGUSR1 pulls out, SIGUSR2 plugs in;
//   - a command file in the control folder (--control DIR): the requester
//     writes DIR/cmd (atomically, by rename); the writer carries it out,
//     writes DIR/reply ("ok" or "error: ...") and removes DIR/cmd. Commands:
//       unplug | plug | reset [OPTIONS] | save NAME
//     "reset" starts a fresh boot loader with new options (the simulator's
//     option text, whose trace=NAME starts a new trace) and plugs in;
//     "save" writes the image received so far. --image FILE saves it at
//     exit.
//     The control folder is the guest's to write, so what it names stays
//     in it: NAME is a plain file name in the control folder (no path),
//     and files there are opened without following symbolic links, so a
//     guest cannot make the writer write anywhere else on this machine.
//
// The options are the simulated writer's; "absent" starts it pulled out,
// "denied" and "count" have no meaning here (access to the node is udev's
// matter in the guest, and it is one device).
//
// Anything it does not understand is refused the way a device refuses it
// (a stall), and a malformed message never ends the program.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <usbredirparser.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "quorlex/boot_loader.h"
#include "quorlex/isp.h"
#include "quorlex/report_trace.h"
#include "quorlex/simulated_writer.h"

namespace {

using Clock = std::chrono::steady_clock;
using quorlex::BootLoader;
using quorlex::FaultBudget;
using quorlex::SimOptions;

constexpr uint16_t VENDOR_ID = 0x0416;
constexpr uint16_t PRODUCT_ID = 0xA316;
constexpr uint8_t EP_IN = 0x81;
constexpr uint8_t EP_OUT = 0x01;
constexpr int MAX_PACKET = 64;

// A vendor-page report descriptor: one 64-byte input and one 64-byte output
// report, no report ids.
const uint8_t REPORT_DESCRIPTOR[] = {
    0x06, 0x00, 0xFF,  // usage page (vendor 0xFF00)
    0x09, 0x01,        // usage 1
    0xA1, 0x01,        // collection (application)
    0x09, 0x02,        //   usage 2
    0x15, 0x00,        //   logical minimum 0
    0x26, 0xFF, 0x00,  //   logical maximum 255
    0x75, 0x08,        //   report size 8
    0x95, 0x40,        //   report count 64
    0x81, 0x02,        //   input (data, variable, absolute)
    0x09, 0x03,        //   usage 3
    0x15, 0x00,        //   logical minimum 0
    0x26, 0xFF, 0x00,  //   logical maximum 255
    0x75, 0x08,        //   report size 8
    0x95, 0x40,        //   report count 64
    0x91, 0x02,        //   output (data, variable, absolute)
    0xC0,              // end collection
};

const uint8_t DEVICE_DESCRIPTOR[] = {
    18, 0x01, 0x00, 0x02,  // bcdUSB 2.00
    0x00, 0x00, 0x00,      // class per interface
    MAX_PACKET,            // endpoint 0
    VENDOR_ID & 0xFF, VENDOR_ID >> 8, PRODUCT_ID & 0xFF, PRODUCT_ID >> 8,
    0x00, 0x01,  // bcdDevice 1.00
    1, 2, 3,     // manufacturer, product, serial strings
    1,           // one configuration
};

const uint8_t CONFIG_DESCRIPTOR[] = {
    9, 0x02, 41, 0, 1, 1, 0, 0x80, 50,  // one interface, bus powered, 100 mA
    9, 0x04, 0, 0, 2, 0x03, 0, 0, 0,    // interface 0: HID, no boot protocol
    9, 0x21, 0x11, 0x01, 0, 1, 0x22, sizeof(REPORT_DESCRIPTOR), 0,  // HID 1.11
    7, 0x05, EP_IN, 0x03, MAX_PACKET, 0, 1,   // interrupt IN, every frame
    7, 0x05, EP_OUT, 0x03, MAX_PACKET, 0, 1,  // interrupt OUT, every frame
};

const char* const STRINGS[] = {nullptr, "Quorlex test bench", "ISP boot loader (emulated)", "QX-EMU-0001"};

std::vector<uint8_t> StringDescriptor(int index) {
  if (index == 0) return {4, 0x03, 0x09, 0x04};  // English (US)
  std::vector<uint8_t> d{0, 0x03};
  for (const char* p = STRINGS[index]; *p; ++p) {
    d.push_back(uint8_t(*p));
    d.push_back(0);
  }
  d[0] = uint8_t(d.size());
  return d;
}

// A file name of the control folder: no path, nothing hidden.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name.size() < 200 && name[0] != '.' && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

volatile sig_atomic_t g_unplugRequest = 0, g_plugRequest = 0, g_stop = 0;

void OnSignal(int signo) {
  if (signo == SIGUSR1) g_unplugRequest = 1;
  if (signo == SIGUSR2) g_plugRequest = 1;
  if (signo == SIGTERM || signo == SIGINT || signo == SIGHUP) g_stop = 1;
}

struct Answer {
  std::vector<uint8_t> bytes;  // as sent on the wire (report id stripped)
  Clock::time_point ready;
};

class UsbWriter {
 public:
  UsbWriter(SimOptions options, std::string imageFile, std::string controlDir)
      : options_(std::move(options)), imageFile_(std::move(imageFile)), controlDir_(std::move(controlDir)) {
    faults_ = FaultBudget::From(options_);
    plugged_ = !options_.absent;
  }
  ~UsbWriter() {
    CloseClient();
    if (controlFd_ >= 0) close(controlFd_);
  }

  bool OpenTrace() {
    std::string error = ReopenTrace();
    if (error.empty()) return true;
    std::fprintf(stderr, "quorlex-usb-writer: %s\n", error.c_str());
    return false;
  }

  int Run(int listenFd);
  bool SaveImage(const std::string& file);
  const std::string& ImageFile() const { return imageFile_; }
  bool OpenControl();

 private:
  // Connection.
  void Accept(int listenFd);
  void CloseClient();
  void Flush();
  static int ReadFunc(void* priv, uint8_t* data, int count);
  static int WriteFunc(void* priv, uint8_t* data, int count);
  static void LogFunc(void* priv, int level, const char* msg);

  // Device state.
  void SendConnect();
  void Connect();
  void Disconnect();
  void SendDueAnswers();
  int MsUntilNextAnswer() const;
  void HandleOutReport(const uint8_t* data, int length);
  void PollControl();
  std::string RunCommand(const std::string& line);
  bool WriteInControl(const std::string& name, const std::string& bytes);

  // usbredir callbacks (usb-host role).
  static UsbWriter* Self(void* priv) { return static_cast<UsbWriter*>(priv); }
  static void OnHello(void* priv, usb_redir_hello_header*);
  static void OnReset(void* priv);
  static void OnSetConfiguration(void* priv, uint64_t id, usb_redir_set_configuration_header* h);
  static void OnGetConfiguration(void* priv, uint64_t id);
  static void OnSetAltSetting(void* priv, uint64_t id, usb_redir_set_alt_setting_header* h);
  static void OnGetAltSetting(void* priv, uint64_t id, usb_redir_get_alt_setting_header* h);
  static void OnStartIso(void* priv, uint64_t id, usb_redir_start_iso_stream_header* h);
  static void OnStopIso(void* priv, uint64_t id, usb_redir_stop_iso_stream_header* h);
  static void OnStartInterrupt(void* priv, uint64_t id, usb_redir_start_interrupt_receiving_header* h);
  static void OnStopInterrupt(void* priv, uint64_t id, usb_redir_stop_interrupt_receiving_header* h);
  static void OnAllocStreams(void* priv, uint64_t id, usb_redir_alloc_bulk_streams_header* h);
  static void OnFreeStreams(void* priv, uint64_t id, usb_redir_free_bulk_streams_header* h);
  static void OnCancel(void* priv, uint64_t id);
  static void OnDisconnectAck(void* priv);
  static void OnStartBulkReceiving(void* priv, uint64_t id, usb_redir_start_bulk_receiving_header* h);
  static void OnStopBulkReceiving(void* priv, uint64_t id, usb_redir_stop_bulk_receiving_header* h);
  static void OnControl(void* priv, uint64_t id, usb_redir_control_packet_header* h, uint8_t* data, int len);
  static void OnBulk(void* priv, uint64_t id, usb_redir_bulk_packet_header* h, uint8_t* data, int len);
  static void OnIso(void* priv, uint64_t id, usb_redir_iso_packet_header* h, uint8_t* data, int len);
  static void OnInterrupt(void* priv, uint64_t id, usb_redir_interrupt_packet_header* h, uint8_t* data, int len);
  static void OnBufferedBulk(void* priv, uint64_t id, usb_redir_buffered_bulk_packet_header* h, uint8_t* data,
                             int len);

  SimOptions options_;
  FaultBudget faults_;
  BootLoader bootLoader_;
  // A trace file is opened once; a new trace is a new object.
  std::unique_ptr<quorlex::ReportTrace> trace_ = std::make_unique<quorlex::ReportTrace>();
  std::string ReopenTrace() {
    trace_ = std::make_unique<quorlex::ReportTrace>();
    return trace_->Open(options_.traceFile) ? std::string() : trace_->Error();
  }
  std::string imageFile_;
  std::string controlDir_;
  int controlFd_ = -1;  // the control folder, opened once
  unsigned tempCounter_ = 0;

  int fd_ = -1;
  usbredirparser* parser_ = nullptr;
  bool helloSeen_ = false;
  bool plugged_ = true;         // wanted state: present on the bus
  bool connected_ = false;      // device_connect sent, no disconnect since
  bool awaitingAck_ = false;    // disconnect sent, its acknowledgement not yet seen
  bool receiving_ = false;      // the guest polls the IN endpoint
  uint8_t configuration_ = 0;
  uint64_t inId_ = 0;
  std::deque<Answer> pending_;
  Clock::time_point nextControlPoll_{};
};

// ---- connection -------------------------------------------------------

int UsbWriter::ReadFunc(void* priv, uint8_t* data, int count) {
  UsbWriter* self = Self(priv);
  ssize_t n = recv(self->fd_, data, size_t(count), 0);
  if (n > 0) return int(n);
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
  return -1;  // closed by the peer, or a socket error
}

int UsbWriter::WriteFunc(void* priv, uint8_t* data, int count) {
  UsbWriter* self = Self(priv);
  ssize_t n = send(self->fd_, data, size_t(count), MSG_NOSIGNAL);
  if (n >= 0) return int(n);
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return 0;
  return -1;
}

void UsbWriter::LogFunc(void* /*priv*/, int level, const char* msg) {
  if (level <= usbredirparser_warning) std::fprintf(stderr, "quorlex-usb-writer: usbredir: %s\n", msg);
}

void UsbWriter::Accept(int listenFd) {
  int fd = accept(listenFd, nullptr, nullptr);
  if (fd < 0) return;
  if (fd_ >= 0) {  // one guest at a time
    close(fd);
    return;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  fd_ = fd;

  parser_ = usbredirparser_create();
  if (parser_ == nullptr) {
    CloseClient();
    return;
  }
  parser_->priv = this;
  parser_->log_func = LogFunc;
  parser_->read_func = ReadFunc;
  parser_->write_func = WriteFunc;
  parser_->hello_func = OnHello;
  parser_->reset_func = OnReset;
  parser_->set_configuration_func = OnSetConfiguration;
  parser_->get_configuration_func = OnGetConfiguration;
  parser_->set_alt_setting_func = OnSetAltSetting;
  parser_->get_alt_setting_func = OnGetAltSetting;
  parser_->start_iso_stream_func = OnStartIso;
  parser_->stop_iso_stream_func = OnStopIso;
  parser_->start_interrupt_receiving_func = OnStartInterrupt;
  parser_->stop_interrupt_receiving_func = OnStopInterrupt;
  parser_->alloc_bulk_streams_func = OnAllocStreams;
  parser_->free_bulk_streams_func = OnFreeStreams;
  parser_->cancel_data_packet_func = OnCancel;
  parser_->control_packet_func = OnControl;
  parser_->bulk_packet_func = OnBulk;
  parser_->iso_packet_func = OnIso;
  parser_->interrupt_packet_func = OnInterrupt;
  parser_->device_disconnect_ack_func = OnDisconnectAck;
  parser_->start_bulk_receiving_func = OnStartBulkReceiving;
  parser_->stop_bulk_receiving_func = OnStopBulkReceiving;
  parser_->buffered_bulk_packet_func = OnBufferedBulk;

  uint32_t caps[USB_REDIR_CAPS_SIZE] = {};
  usbredirparser_caps_set_cap(caps, usb_redir_cap_connect_device_version);
  usbredirparser_caps_set_cap(caps, usb_redir_cap_ep_info_max_packet_size);
  usbredirparser_caps_set_cap(caps, usb_redir_cap_64bits_ids);
  usbredirparser_caps_set_cap(caps, usb_redir_cap_32bits_bulk_length);
  usbredirparser_caps_set_cap(caps, usb_redir_cap_device_disconnect_ack);
  usbredirparser_init(parser_, "quorlex-usb-writer", caps, USB_REDIR_CAPS_SIZE, usbredirparser_fl_usb_host);
  helloSeen_ = connected_ = awaitingAck_ = receiving_ = false;
  configuration_ = 0;
  pending_.clear();
  Flush();
}

void UsbWriter::CloseClient() {
  if (parser_ != nullptr) usbredirparser_destroy(parser_);
  parser_ = nullptr;
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  helloSeen_ = connected_ = awaitingAck_ = receiving_ = false;
  pending_.clear();
}

void UsbWriter::Flush() {
  if (parser_ == nullptr) return;
  while (usbredirparser_has_data_to_write(parser_)) {
    if (usbredirparser_do_write(parser_) != 0) {
      CloseClient();
      return;
    }
    // A full socket: the rest goes when poll says it can.
    if (usbredirparser_has_data_to_write(parser_)) return;
  }
}

// ---- device state -----------------------------------------------------

void UsbWriter::SendConnect() {
  usb_redir_interface_info_header interfaces{};
  interfaces.interface_count = 1;
  interfaces.interface[0] = 0;
  interfaces.interface_class[0] = 0x03;
  usbredirparser_send_interface_info(parser_, &interfaces);

  // Endpoint index: OUT n is n, IN n is 16 + n.
  usb_redir_ep_info_header eps{};
  for (int i = 0; i < 32; ++i) eps.type[i] = usb_redir_type_invalid;
  eps.type[0] = eps.type[16] = usb_redir_type_control;
  eps.max_packet_size[0] = eps.max_packet_size[16] = MAX_PACKET;
  eps.type[EP_OUT] = eps.type[16 + (EP_IN & 0x0F)] = usb_redir_type_interrupt;
  eps.interval[EP_OUT] = eps.interval[16 + (EP_IN & 0x0F)] = 1;
  eps.max_packet_size[EP_OUT] = eps.max_packet_size[16 + (EP_IN & 0x0F)] = MAX_PACKET;
  usbredirparser_send_ep_info(parser_, &eps);

  usb_redir_device_connect_header device{};
  device.speed = usb_redir_speed_full;
  device.vendor_id = VENDOR_ID;
  device.product_id = PRODUCT_ID;
  device.device_version_bcd = 0x0100;
  usbredirparser_send_device_connect(parser_, &device);
  connected_ = true;
}

void UsbWriter::Connect() {
  plugged_ = true;
  // A new device_connect may only follow the acknowledgement of the last
  // disconnect; OnDisconnectAck sends it then.
  if (parser_ == nullptr || !helloSeen_ || connected_ || awaitingAck_) return;
  bootLoader_.ResetBootLoader();
  configuration_ = 0;
  receiving_ = false;
  pending_.clear();
  SendConnect();
}

void UsbWriter::Disconnect() {
  plugged_ = false;
  pending_.clear();
  receiving_ = false;
  if (parser_ == nullptr || !connected_) return;
  usbredirparser_send_device_disconnect(parser_);
  connected_ = false;
  awaitingAck_ = true;
}

bool UsbWriter::SaveImage(const std::string& file) {
  const std::vector<uint8_t>& image = bootLoader_.Image();
  std::string tmp = file + ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
    if (!out) return false;
  }
  return std::rename(tmp.c_str(), file.c_str()) == 0;
}

void UsbWriter::HandleOutReport(const uint8_t* data, int length) {
  if (length != MAX_PACKET) {
    // usbhid always sends the full output report; anything else is not a
    // boot loader packet.
    trace_->Note("OUT of " + std::to_string(length) + " bytes ignored");
    return;
  }
  uint8_t report[quorlex::REPORT_SIZE];
  report[0] = 0;  // the report id hidapi adds and the kernel strips
  std::memcpy(report + 1, data, MAX_PACKET);
  trace_->Write("OUT ", report, sizeof report);
  BootLoader::Result result = bootLoader_.HandleReport(report, options_, faults_);
  if (!result.violation.empty()) {
    // Refused as a real boot loader would: no answer, nothing changed.
    // Said on standard error too, where the host driver looks for it
    // whether or not a trace was asked for.
    trace_->Note("VIOLATION " + result.violation);
    std::fprintf(stderr, "quorlex-usb-writer: VIOLATION %s\n", result.violation.c_str());
    return;
  }
  if (result.pullOut) {
    trace_->Note("PULLED OUT");
    Disconnect();
    return;
  }
  const Clock::time_point ready = Clock::now() + std::chrono::milliseconds(options_.delayMs);
  for (std::vector<uint8_t>& bytes : result.answers) {
    // On the bus an answer carries no report id: a full answer (65 bytes
    // with the id) is the 64-byte packet; a short one (64 bytes, no id) is
    // one byte short of it, its first 63 bytes.
    std::vector<uint8_t> wire;
    if (bytes.size() == quorlex::REPORT_SIZE) {
      wire.assign(bytes.begin() + 1, bytes.end());
    } else if (!bytes.empty()) {
      wire.assign(bytes.begin(), bytes.end() - 1);
    }
    if (!wire.empty()) pending_.push_back({std::move(wire), ready});
  }
}

void UsbWriter::SendDueAnswers() {
  if (parser_ == nullptr || !connected_ || !receiving_) return;
  const Clock::time_point now = Clock::now();
  while (!pending_.empty() && pending_.front().ready <= now) {
    Answer& a = pending_.front();
    std::vector<uint8_t> traced(1, 0);
    traced.insert(traced.end(), a.bytes.begin(), a.bytes.end());
    trace_->Write("IN ", traced.data(), traced.size());
    usb_redir_interrupt_packet_header h{};
    h.endpoint = EP_IN;
    h.status = usb_redir_success;
    h.length = uint16_t(a.bytes.size());
    usbredirparser_send_interrupt_packet(parser_, inId_++, &h, a.bytes.data(), int(a.bytes.size()));
    pending_.pop_front();
  }
}

int UsbWriter::MsUntilNextAnswer() const {
  if (pending_.empty() || !receiving_ || !connected_) return -1;
  auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(pending_.front().ready - Clock::now()).count();
  return wait < 0 ? 0 : int(wait) + 1;
}

std::string UsbWriter::RunCommand(const std::string& line) {
  std::string verb = line.substr(0, line.find(' '));
  std::string rest = line.size() > verb.size() ? line.substr(verb.size() + 1) : std::string();
  if (verb == "unplug") {
    Disconnect();
    return "ok";
  }
  if (verb == "plug") {
    Connect();
    return "ok";
  }
  if (verb == "save") {
    if (!IsPlainName(rest)) return "error: save needs a file name in the control folder, not \"" + rest + "\"";
    const std::vector<uint8_t>& image = bootLoader_.Image();
    return WriteInControl(rest, std::string(image.begin(), image.end())) ? "ok" : "error: cannot write " + rest;
  }
  if (verb == "reset") {
    SimOptions options;
    std::string error;
    if (!rest.empty() && !quorlex::ParseSimOptions(rest, &options, &error)) return "error: " + error;
    // The trace goes to a file in the control folder, opened here without
    // following links and handed to the trace by descriptor.
    int traceFd = -1;
    const std::string traceName = options.traceFile;
    if (!traceName.empty()) {
      if (!IsPlainName(traceName))
        return "error: trace needs a file name in the control folder, not \"" + traceName + "\"";
      traceFd = openat(controlFd_, traceName.c_str(),
                       O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
      struct stat st {};
      if (traceFd < 0 || fstat(traceFd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (traceFd >= 0) close(traceFd);
        return "error: cannot write " + traceName;
      }
      options.traceFile = "/proc/self/fd/" + std::to_string(traceFd);
    }
    options_ = options;
    faults_ = FaultBudget::From(options_);
    bootLoader_ = BootLoader();
    std::string traceError = ReopenTrace();
    if (traceFd >= 0) close(traceFd);
    options_.traceFile = traceName;
    if (!traceError.empty()) return "error: cannot write " + traceName;
    pending_.clear();
    if (options_.absent) {
      Disconnect();
    } else {
      Connect();
    }
    return "ok";
  }
  return "error: unknown command \"" + verb + "\"";
}

bool UsbWriter::OpenControl() {
  if (controlDir_.empty()) return true;
  controlFd_ = open(controlDir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (controlFd_ >= 0) return true;
  std::fprintf(stderr, "quorlex-usb-writer: cannot open the control folder %s: %s\n", controlDir_.c_str(),
               std::strerror(errno));
  return false;
}

// Writes a file of the control folder whole: a fresh temporary file (never
// an existing one, never through a link), renamed over NAME (which replaces
// a link there rather than following it).
bool UsbWriter::WriteInControl(const std::string& name, const std::string& bytes) {
  const std::string tmp = ".writer-" + std::to_string(getpid()) + "-" + std::to_string(++tempCounter_);
  int fd = openat(controlFd_, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += size_t(n);
  }
  const bool written = close(fd) == 0 && done == bytes.size();
  if (written && renameat(controlFd_, tmp.c_str(), controlFd_, name.c_str()) == 0) return true;
  unlinkat(controlFd_, tmp.c_str(), 0);
  return false;
}

void UsbWriter::PollControl() {
  if (controlFd_ < 0) return;
  const Clock::time_point now = Clock::now();
  if (now < nextControlPoll_) return;
  nextControlPoll_ = now + std::chrono::milliseconds(50);
  int fd = openat(controlFd_, "cmd", O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  char buffer[1024];
  ssize_t n = read(fd, buffer, sizeof buffer);
  close(fd);
  std::string line(buffer, size_t(n > 0 ? n : 0));
  line = line.substr(0, line.find('\n'));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  WriteInControl("reply", RunCommand(line) + "\n");
  unlinkat(controlFd_, "cmd", 0);
}

int UsbWriter::Run(int listenFd) {
  while (!g_stop) {
    if (g_unplugRequest) {
      g_unplugRequest = 0;
      Disconnect();
    }
    if (g_plugRequest) {
      g_plugRequest = 0;
      Connect();
    }
    PollControl();
    SendDueAnswers();
    Flush();

    pollfd fds[2];
    int n = 0;
    fds[n++] = {listenFd, POLLIN, 0};
    if (fd_ >= 0) {
      short events = POLLIN;
      if (parser_ != nullptr && usbredirparser_has_data_to_write(parser_)) events |= POLLOUT;
      fds[n++] = {fd_, events, 0};
    }
    int timeout = controlDir_.empty() ? 200 : 50;
    int answerWait = MsUntilNextAnswer();
    if (answerWait >= 0 && answerWait < timeout) timeout = answerWait;
    int ready = poll(fds, nfds_t(n), timeout);
    if (ready < 0) {
      if (errno == EINTR) continue;
      std::perror("quorlex-usb-writer: poll");
      return 1;
    }
    // The current guest first: one that has just gone must be closed
    // before a new one is accepted.
    if (n > 1 && fd_ >= 0) {
      if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
        // The parser reads until the socket has nothing more; a parse error
        // skips the bad message, only a broken connection ends it.
        if (usbredirparser_do_read(parser_) == usbredirparser_read_io_error) CloseClient();
      }
      Flush();
    }
    if (fds[0].revents & POLLIN) Accept(listenFd);
  }
  return 0;
}

// ---- usbredir callbacks -------------------------------------------------

void UsbWriter::OnHello(void* priv, usb_redir_hello_header*) {
  UsbWriter* self = Self(priv);
  self->helloSeen_ = true;
  if (self->plugged_) {
    self->bootLoader_.ResetBootLoader();
    self->SendConnect();
  }
}

void UsbWriter::OnReset(void* priv) {
  UsbWriter* self = Self(priv);
  self->configuration_ = 0;
  self->receiving_ = false;
  self->pending_.clear();
}

void UsbWriter::OnSetConfiguration(void* priv, uint64_t id, usb_redir_set_configuration_header* h) {
  UsbWriter* self = Self(priv);
  usb_redir_configuration_status_header s{};
  if (h->configuration <= 1) {
    self->configuration_ = h->configuration;
    s.status = usb_redir_success;
  } else {
    s.status = usb_redir_stall;
  }
  s.configuration = self->configuration_;
  usbredirparser_send_configuration_status(self->parser_, id, &s);
}

void UsbWriter::OnGetConfiguration(void* priv, uint64_t id) {
  UsbWriter* self = Self(priv);
  usb_redir_configuration_status_header s{};
  s.status = usb_redir_success;
  s.configuration = self->configuration_;
  usbredirparser_send_configuration_status(self->parser_, id, &s);
}

void UsbWriter::OnSetAltSetting(void* priv, uint64_t id, usb_redir_set_alt_setting_header* h) {
  usb_redir_alt_setting_status_header s{};
  s.status = (h->interface == 0 && h->alt == 0) ? usb_redir_success : usb_redir_stall;
  s.interface = h->interface;
  s.alt = 0;
  usbredirparser_send_alt_setting_status(Self(priv)->parser_, id, &s);
}

void UsbWriter::OnGetAltSetting(void* priv, uint64_t id, usb_redir_get_alt_setting_header* h) {
  usb_redir_alt_setting_status_header s{};
  s.status = h->interface == 0 ? usb_redir_success : usb_redir_stall;
  s.interface = h->interface;
  s.alt = h->interface == 0 ? 0 : 255;
  usbredirparser_send_alt_setting_status(Self(priv)->parser_, id, &s);
}

void UsbWriter::OnStartIso(void* priv, uint64_t id, usb_redir_start_iso_stream_header* h) {
  usb_redir_iso_stream_status_header s{};
  s.status = usb_redir_stall;
  s.endpoint = h->endpoint;
  usbredirparser_send_iso_stream_status(Self(priv)->parser_, id, &s);
}

void UsbWriter::OnStopIso(void* priv, uint64_t id, usb_redir_stop_iso_stream_header* h) {
  usb_redir_iso_stream_status_header s{};
  s.status = usb_redir_stall;
  s.endpoint = h->endpoint;
  usbredirparser_send_iso_stream_status(Self(priv)->parser_, id, &s);
}

void UsbWriter::OnStartInterrupt(void* priv, uint64_t id, usb_redir_start_interrupt_receiving_header* h) {
  UsbWriter* self = Self(priv);
  usb_redir_interrupt_receiving_status_header s{};
  s.endpoint = h->endpoint;
  if (h->endpoint == EP_IN) {
    self->receiving_ = true;
    s.status = usb_redir_success;
  } else {
    s.status = usb_redir_stall;
  }
  usbredirparser_send_interrupt_receiving_status(self->parser_, id, &s);
}

void UsbWriter::OnStopInterrupt(void* priv, uint64_t id, usb_redir_stop_interrupt_receiving_header* h) {
  UsbWriter* self = Self(priv);
  usb_redir_interrupt_receiving_status_header s{};
  s.endpoint = h->endpoint;
  if (h->endpoint == EP_IN) {
    self->receiving_ = false;
    s.status = usb_redir_success;
  } else {
    s.status = usb_redir_stall;
  }
  usbredirparser_send_interrupt_receiving_status(self->parser_, id, &s);
}

void UsbWriter::OnAllocStreams(void* priv, uint64_t id, usb_redir_alloc_bulk_streams_header* h) {
  usb_redir_bulk_streams_status_header s{};
  s.endpoints = h->endpoints;
  s.no_streams = 0;
  s.status = usb_redir_stall;
  usbredirparser_send_bulk_streams_status(Self(priv)->parser_, id, &s);
}

void UsbWriter::OnFreeStreams(void* priv, uint64_t id, usb_redir_free_bulk_streams_header* h) {
  usb_redir_bulk_streams_status_header s{};
  s.endpoints = h->endpoints;
  s.status = usb_redir_stall;
  usbredirparser_send_bulk_streams_status(Self(priv)->parser_, id, &s);
}

void UsbWriter::OnCancel(void* /*priv*/, uint64_t /*id*/) {
  // Every packet is answered as it arrives; nothing is left to cancel.
}

void UsbWriter::OnDisconnectAck(void* priv) {
  UsbWriter* self = Self(priv);
  if (!self->awaitingAck_) return;  // an acknowledgement nobody asked for
  self->awaitingAck_ = false;
  if (self->plugged_) {
    self->plugged_ = false;
    self->Connect();
  }
}

void UsbWriter::OnStartBulkReceiving(void* priv, uint64_t id, usb_redir_start_bulk_receiving_header* h) {
  usb_redir_bulk_receiving_status_header s{};
  s.stream_id = h->stream_id;
  s.endpoint = h->endpoint;
  s.status = usb_redir_stall;
  usbredirparser_send_bulk_receiving_status(Self(priv)->parser_, id, &s);
}

void UsbWriter::OnStopBulkReceiving(void* priv, uint64_t id, usb_redir_stop_bulk_receiving_header* h) {
  usb_redir_bulk_receiving_status_header s{};
  s.stream_id = h->stream_id;
  s.endpoint = h->endpoint;
  s.status = usb_redir_stall;
  usbredirparser_send_bulk_receiving_status(Self(priv)->parser_, id, &s);
}

void UsbWriter::OnControl(void* priv, uint64_t id, usb_redir_control_packet_header* h, uint8_t* data, int len) {
  UsbWriter* self = Self(priv);
  if (data != nullptr) usbredirparser_free_packet_data(self->parser_, data);
  usb_redir_control_packet_header r = *h;
  std::vector<uint8_t> reply;
  bool ok = false;
  const bool in = (h->requesttype & 0x80) != 0;
  const uint8_t type = h->requesttype & 0x60, recipient = h->requesttype & 0x1F;
  const uint8_t descType = uint8_t(h->value >> 8), descIndex = uint8_t(h->value & 0xFF);

  if (type == 0x00 && h->request == 0x06 && in) {  // GET_DESCRIPTOR
    if (recipient == 0 && descType == 0x01) {
      reply.assign(DEVICE_DESCRIPTOR, DEVICE_DESCRIPTOR + sizeof DEVICE_DESCRIPTOR);
      ok = true;
    } else if (recipient == 0 && descType == 0x02 && descIndex == 0) {
      reply.assign(CONFIG_DESCRIPTOR, CONFIG_DESCRIPTOR + sizeof CONFIG_DESCRIPTOR);
      ok = true;
    } else if (recipient == 0 && descType == 0x03 && descIndex <= 3) {
      reply = StringDescriptor(descIndex);
      ok = true;
    } else if (recipient == 1 && h->index == 0 && descType == 0x22) {
      reply.assign(REPORT_DESCRIPTOR, REPORT_DESCRIPTOR + sizeof REPORT_DESCRIPTOR);
      ok = true;
    } else if (recipient == 1 && h->index == 0 && descType == 0x21) {
      reply.assign(CONFIG_DESCRIPTOR + 18, CONFIG_DESCRIPTOR + 27);
      ok = true;
    }
  } else if (type == 0x00 && h->request == 0x00 && in) {  // GET_STATUS
    reply = {0, 0};
    ok = true;
  } else if (type == 0x20 && recipient == 1 && h->index == 0 && !in &&
             (h->request == 0x0A || h->request == 0x0B)) {  // SET_IDLE, SET_PROTOCOL
    ok = true;
  }

  if (!ok) {
    r.status = usb_redir_stall;
    r.length = 0;
    usbredirparser_send_control_packet(self->parser_, id, &r, nullptr, 0);
    return;
  }
  (void)len;
  if (in && reply.size() > h->length) reply.resize(h->length);
  r.status = usb_redir_success;
  r.length = in ? uint16_t(reply.size()) : 0;
  usbredirparser_send_control_packet(self->parser_, id, &r, in && !reply.empty() ? reply.data() : nullptr,
                                     in ? int(reply.size()) : 0);
}

void UsbWriter::OnBulk(void* priv, uint64_t id, usb_redir_bulk_packet_header* h, uint8_t* data, int /*len*/) {
  UsbWriter* self = Self(priv);
  if (data != nullptr) usbredirparser_free_packet_data(self->parser_, data);
  usb_redir_bulk_packet_header r = *h;
  r.status = usb_redir_stall;
  r.length = 0;
  r.length_high = 0;
  usbredirparser_send_bulk_packet(self->parser_, id, &r, nullptr, 0);
}

void UsbWriter::OnIso(void* priv, uint64_t id, usb_redir_iso_packet_header* h, uint8_t* data, int /*len*/) {
  UsbWriter* self = Self(priv);
  if (data != nullptr) usbredirparser_free_packet_data(self->parser_, data);
  usb_redir_iso_packet_header r = *h;
  r.status = usb_redir_stall;
  r.length = 0;
  usbredirparser_send_iso_packet(self->parser_, id, &r, nullptr, 0);
}

void UsbWriter::OnInterrupt(void* priv, uint64_t id, usb_redir_interrupt_packet_header* h, uint8_t* data,
                            int len) {
  UsbWriter* self = Self(priv);
  usb_redir_interrupt_packet_header r = *h;
  const bool taken = h->endpoint == EP_OUT && self->connected_ && self->configuration_ == 1;
  // The OUT transfer completes first (status, no data); a writer that pulls
  // itself out does so after it.
  r.status = taken ? usb_redir_success : usb_redir_stall;
  r.length = taken && data != nullptr && len > 0 ? uint16_t(len) : 0;
  usbredirparser_send_interrupt_packet(self->parser_, id, &r, nullptr, 0);
  if (taken) self->HandleOutReport(data, data != nullptr ? len : 0);
  if (data != nullptr) usbredirparser_free_packet_data(self->parser_, data);
}

void UsbWriter::OnBufferedBulk(void* priv, uint64_t /*id*/, usb_redir_buffered_bulk_packet_header*, uint8_t* data,
                               int /*len*/) {
  // Only ever sent by a usb-host; a peer that sends it is not a guest.
  if (data != nullptr) usbredirparser_free_packet_data(Self(priv)->parser_, data);
}

int Usage() {
  std::fprintf(stderr,
               "usage: quorlex-usb-writer [--options TEXT] [--image FILE] [--control DIR] [--port-file FILE] "
               "[--port N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string optionText, imageFile, controlDir, portFile;
  int port = 0;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    std::string text;
    if (arg == "--options") {
      if (!value(&optionText)) return Usage();
    } else if (arg == "--image") {
      if (!value(&imageFile)) return Usage();
    } else if (arg == "--control") {
      if (!value(&controlDir)) return Usage();
    } else if (arg == "--port-file") {
      if (!value(&portFile)) return Usage();
    } else if (arg == "--port") {
      if (!value(&text)) return Usage();
      char* end = nullptr;
      long p = std::strtol(text.c_str(), &end, 10);
      if (end == text.c_str() || *end != '\0' || p < 0 || p > 65535) return Usage();
      port = int(p);
    } else {
      return Usage();
    }
  }
  SimOptions options;
  std::string error;
  if (!optionText.empty() && !quorlex::ParseSimOptions(optionText, &options, &error)) {
    std::fprintf(stderr, "quorlex-usb-writer: %s\n", error.c_str());
    return 2;
  }

  struct sigaction sa{};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  for (int s : {SIGUSR1, SIGUSR2, SIGTERM, SIGINT, SIGHUP}) sigaction(s, &sa, nullptr);
  signal(SIGPIPE, SIG_IGN);

  int listenFd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  int one = 1;
  setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // loopback only
  addr.sin_port = htons(uint16_t(port));
  if (listenFd < 0 || bind(listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      listen(listenFd, 1) != 0) {
    std::perror("quorlex-usb-writer: listen on 127.0.0.1");
    return 1;
  }
  socklen_t len = sizeof addr;
  getsockname(listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
  if (!portFile.empty()) {
    std::string tmp = portFile + ".part";
    std::ofstream(tmp) << ntohs(addr.sin_port) << '\n';
    std::rename(tmp.c_str(), portFile.c_str());
  } else {
    std::printf("%d\n", ntohs(addr.sin_port));
    std::fflush(stdout);
  }

  UsbWriter writer(options, imageFile, controlDir);
  if (!writer.OpenControl() || !writer.OpenTrace()) return 1;
  int rc = writer.Run(listenFd);
  if (!writer.ImageFile().empty() && !writer.SaveImage(writer.ImageFile())) {
    std::fprintf(stderr, "quorlex-usb-writer: cannot write %s\n", writer.ImageFile().c_str());
    rc = 1;
  }
  close(listenFd);
  return rc;
}
