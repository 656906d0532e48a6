// The usbredir host side: the socket, the parser and its callbacks.
#include "redir_host.h"

#include <fcntl.h>
#include <poll.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include <usbredirparser.h>

#include <cerrno>
#include <cstdio>

#include "descriptors.h"
#include "quorlex/isp.h"

namespace quorlex::emulated {

// The parser's callbacks, each turning a guest request into a status or a
// call on the device. Most of the requests a usb-host may see have no
// meaning for this device and are stalled.
struct RedirHost::Callbacks {
  // Accept stores this object in parser_->priv, so the pointer the parser hands to a callback is a
  // RedirHost.
  static RedirHost* Self(void* priv) { return static_cast<RedirHost*>(priv); }

  // Completes a Plug that came before the guest was ready: Plug then only records plugged_, and
  // the device is presented from here once the guest's hello is in.
  static void Hello(void* priv, usb_redir_hello_header*) {
    RedirHost* self = Self(priv);
    self->helloSeen_ = true;
    if (self->plugged_) self->SendConnect();
  }

  // A bus reset puts the device back to unconfigured, so Interrupt stalls OUT reports until
  // configuration 1 is set again. The device stays connected, and the boot loader is not
  // restarted: only OnPresented does that.
  static void Reset(void* priv) {
    RedirHost* self = Self(priv);
    self->configuration_ = 0;
    self->receiving_ = false;
    self->device_.DropAnswers();
  }

  static void SetConfiguration(void* priv, uint64_t id, usb_redir_set_configuration_header* h) {
    RedirHost* self = Self(priv);
    usb_redir_configuration_status_header s{};
    // 1 is the value in the configuration descriptor and 0 is the unconfigured state.
    if (h->configuration <= 1) {
      self->configuration_ = h->configuration;
      s.status = usb_redir_success;
    } else {
      s.status = usb_redir_stall;
    }
    // Reports the configuration in force, not the one asked for: a request for 2 while 1 is active
    // answers a stall with 1.
    s.configuration = self->configuration_;
    usbredirparser_send_configuration_status(self->parser_, id, &s);
  }

  static void GetConfiguration(void* priv, uint64_t id) {
    RedirHost* self = Self(priv);
    usb_redir_configuration_status_header s{};
    s.status = usb_redir_success;
    s.configuration = self->configuration_;
    usbredirparser_send_configuration_status(self->parser_, id, &s);
  }

  static void SetAltSetting(void* priv, uint64_t id, usb_redir_set_alt_setting_header* h) {
    usb_redir_alt_setting_status_header s{};
    // The descriptors hold one interface with one setting, so selecting 0/0 changes nothing and
    // any other pair is stalled.
    s.status = (h->interface == 0 && h->alt == 0) ? usb_redir_success : usb_redir_stall;
    s.interface = h->interface;
    s.alt = 0;
    usbredirparser_send_alt_setting_status(Self(priv)->parser_, id, &s);
  }

  static void GetAltSetting(void* priv, uint64_t id, usb_redir_get_alt_setting_header* h) {
    usb_redir_alt_setting_status_header s{};
    s.status = h->interface == 0 ? usb_redir_success : usb_redir_stall;
    s.interface = h->interface;
    s.alt = h->interface == 0 ? 0 : 255;
    usbredirparser_send_alt_setting_status(Self(priv)->parser_, id, &s);
  }

  // The device has no isochronous endpoint. A status still goes back under the request's id, so
  // the guest is not left waiting for it.
  static void StartIso(void* priv, uint64_t id, usb_redir_start_iso_stream_header* h) {
    usb_redir_iso_stream_status_header s{};
    s.status = usb_redir_stall;
    s.endpoint = h->endpoint;
    usbredirparser_send_iso_stream_status(Self(priv)->parser_, id, &s);
  }

  static void StopIso(void* priv, uint64_t id, usb_redir_stop_iso_stream_header* h) {
    usb_redir_iso_stream_status_header s{};
    s.status = usb_redir_stall;
    s.endpoint = h->endpoint;
    usbredirparser_send_iso_stream_status(Self(priv)->parser_, id, &s);
  }

  // Starting and stopping the guest's polling of the IN endpoint.
  static void InterruptReceiving(void* priv, uint64_t id, uint8_t endpoint, bool start) {
    RedirHost* self = Self(priv);
    usb_redir_interrupt_receiving_status_header s{};
    s.endpoint = endpoint;
    if (endpoint == EP_IN) {
      // Half of the gate in CanSendIn: answers queued before the guest starts polling stay in the
      // device's queue until it does, and stopping leaves them there.
      self->receiving_ = start;
      s.status = usb_redir_success;
    } else {
      s.status = usb_redir_stall;
    }
    usbredirparser_send_interrupt_receiving_status(self->parser_, id, &s);
  }
  static void StartInterrupt(void* priv, uint64_t id, usb_redir_start_interrupt_receiving_header* h) {
    InterruptReceiving(priv, id, h->endpoint, true);
  }
  static void StopInterrupt(void* priv, uint64_t id, usb_redir_stop_interrupt_receiving_header* h) {
    InterruptReceiving(priv, id, h->endpoint, false);
  }

  static void AllocStreams(void* priv, uint64_t id, usb_redir_alloc_bulk_streams_header* h) {
    usb_redir_bulk_streams_status_header s{};
    s.endpoints = h->endpoints;
    s.no_streams = 0;
    s.status = usb_redir_stall;
    usbredirparser_send_bulk_streams_status(Self(priv)->parser_, id, &s);
  }

  static void FreeStreams(void* priv, uint64_t id, usb_redir_free_bulk_streams_header* h) {
    usb_redir_bulk_streams_status_header s{};
    s.endpoints = h->endpoints;
    s.status = usb_redir_stall;
    usbredirparser_send_bulk_streams_status(Self(priv)->parser_, id, &s);
  }

  static void Cancel(void* /*priv*/, uint64_t /*id*/) {
    // Every packet is answered as it arrives; nothing is left to cancel.
  }

  static void DisconnectAck(void* priv) {
    RedirHost* self = Self(priv);
    if (!self->awaitingAck_) return;  // an acknowledgement nobody asked for
    // Cleared before Plug is called, because Plug returns without connecting while an
    // acknowledgement is awaited.
    self->awaitingAck_ = false;
    if (self->plugged_) self->Plug();  // plugged in again while it was going
  }

  static void StartBulkReceiving(void* priv, uint64_t id, usb_redir_start_bulk_receiving_header* h) {
    usb_redir_bulk_receiving_status_header s{};
    s.stream_id = h->stream_id;
    s.endpoint = h->endpoint;
    s.status = usb_redir_stall;
    usbredirparser_send_bulk_receiving_status(Self(priv)->parser_, id, &s);
  }

  static void StopBulkReceiving(void* priv, uint64_t id, usb_redir_stop_bulk_receiving_header* h) {
    usb_redir_bulk_receiving_status_header s{};
    s.stream_id = h->stream_id;
    s.endpoint = h->endpoint;
    s.status = usb_redir_stall;
    usbredirparser_send_bulk_receiving_status(Self(priv)->parser_, id, &s);
  }

  static void Control(void* priv, uint64_t id, usb_redir_control_packet_header* h, uint8_t* data, int /*len*/) {
    RedirHost* self = Self(priv);
    // The callback owns the packet data and must free it. It can go at once here: AnswerControl
    // decides from the setup fields alone.
    if (data != nullptr) usbredirparser_free_packet_data(self->parser_, data);
    // The reply starts as a copy of the request header, so the endpoint, request, value and index
    // go back unchanged and only status and length are set.
    usb_redir_control_packet_header r = *h;
    // Two kinds of "no data" differ here: no reply at all is a stall, while an empty reply is a
    // request accepted without a data stage.
    const std::optional<std::vector<uint8_t>> reply =
        AnswerControl({h->requesttype, h->request, h->value, h->index, h->length});
    if (!reply) {
      r.status = usb_redir_stall;
      r.length = 0;
      usbredirparser_send_control_packet(self->parser_, id, &r, nullptr, 0);
      return;
    }
    r.status = usb_redir_success;
    // The size fits 16 bits because AnswerControl cuts an IN reply to the length asked for: the
    // 18-byte device descriptor requested with length 8 comes back as 8 bytes.
    r.length = uint16_t(reply->size());
    usbredirparser_send_control_packet(self->parser_, id, &r,
                                       reply->empty() ? nullptr : const_cast<uint8_t*>(reply->data()),
                                       int(reply->size()));
  }

  static void Bulk(void* priv, uint64_t id, usb_redir_bulk_packet_header* h, uint8_t* data, int /*len*/) {
    RedirHost* self = Self(priv);
    if (data != nullptr) usbredirparser_free_packet_data(self->parser_, data);
    usb_redir_bulk_packet_header r = *h;
    r.status = usb_redir_stall;
    r.length = 0;
    // With the 32-bit bulk length capability declared in Accept, the length is split over two
    // fields, so both are zeroed.
    r.length_high = 0;
    usbredirparser_send_bulk_packet(self->parser_, id, &r, nullptr, 0);
  }

  static void Iso(void* priv, uint64_t id, usb_redir_iso_packet_header* h, uint8_t* data, int /*len*/) {
    RedirHost* self = Self(priv);
    if (data != nullptr) usbredirparser_free_packet_data(self->parser_, data);
    usb_redir_iso_packet_header r = *h;
    r.status = usb_redir_stall;
    r.length = 0;
    usbredirparser_send_iso_packet(self->parser_, id, &r, nullptr, 0);
  }

  static void Interrupt(void* priv, uint64_t id, usb_redir_interrupt_packet_header* h, uint8_t* data, int len) {
    RedirHost* self = Self(priv);
    usb_redir_interrupt_packet_header r = *h;
    // connected_ turns away packets the guest sent before it learned of an unplug; the
    // configuration check follows the USB rule that an endpoint works only once the device is
    // configured.
    const bool taken = h->endpoint == EP_OUT && self->connected_ && self->configuration_ == 1;
    // The OUT transfer completes first (status, no data); a writer that
    // pulls itself out does so after it.
    r.status = taken ? usb_redir_success : usb_redir_stall;
    // For an OUT transfer the length says how many bytes were taken, 64 for a full report, though
    // no data goes back with it.
    r.length = taken && data != nullptr && len > 0 ? uint16_t(len) : 0;
    usbredirparser_send_interrupt_packet(self->parser_, id, &r, nullptr, 0);
    // The device reads the bytes in place, so they are freed only after this call. A packet
    // without data is passed as length 0, which the device notes and ignores.
    if (taken) self->device_.OnOutReport(data, data != nullptr ? len : 0);
    // The device may have pulled itself out; the parser is still the same.
    if (data != nullptr) usbredirparser_free_packet_data(self->parser_, data);
  }

  static void BufferedBulk(void* priv, uint64_t /*id*/, usb_redir_buffered_bulk_packet_header*, uint8_t* data,
                           int /*len*/) {
    // Only ever sent by a usb-host; a peer that sends it is not a guest.
    if (data != nullptr) usbredirparser_free_packet_data(Self(priv)->parser_, data);
  }
};

RedirHost::~RedirHost() {
  // The device may be going too: nothing is asked of it here.
  if (parser_ != nullptr) usbredirparser_destroy(parser_);
  if (fd_ >= 0) close(fd_);
}

// The parser expects a byte count, 0 for "nothing now" or -1 for a broken connection. A recv
// result of 0 means the peer closed, so it must become -1: passed on as 0 it would look like an
// idle socket.
int RedirHost::ReadFunc(void* priv, uint8_t* data, int count) {
  RedirHost* self = static_cast<RedirHost*>(priv);
  ssize_t n = recv(self->fd_, data, size_t(count), 0);
  if (n > 0) return int(n);
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
  return -1;  // closed by the peer, or a socket error
}

int RedirHost::WriteFunc(void* priv, uint8_t* data, int count) {
  RedirHost* self = static_cast<RedirHost*>(priv);
  // Without MSG_NOSIGNAL, writing to a connection the guest has closed would raise SIGPIPE, which
  // by default ends the process. A short count is fine: the parser keeps the rest.
  ssize_t n = send(self->fd_, data, size_t(count), MSG_NOSIGNAL);
  if (n >= 0) return int(n);
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return 0;
  return -1;
}

void RedirHost::LogFunc(void* /*priv*/, int level, const char* msg) {
  // Lower levels are more severe, so this lets through errors and warnings and drops the
  // informational and debug messages.
  if (level <= usbredirparser_warning) std::fprintf(stderr, "quorlex-usb-writer: usbredir: %s\n", msg);
}

void RedirHost::Accept(int listenFd) {
  int fd = accept(listenFd, nullptr, nullptr);
  if (fd < 0) return;
  // A further connection is accepted and closed at once rather than left in the backlog, where it
  // would keep the listening socket readable.
  if (fd_ >= 0) {  // one guest at a time
    close(fd);
    return;
  }
  // Reading goes on until the socket has nothing more, so a blocking socket would hang the writer
  // in recv.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  int one = 1;
  // The packets are small and the guest waits for each status; without this, Nagle's algorithm
  // could hold them back.
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  fd_ = fd;

  parser_ = usbredirparser_create();
  if (parser_ == nullptr) {
    Close();
    return;
  }
  // The private pointer and all callbacks are set before usbredirparser_init, which starts the
  // protocol by queueing this side's hello.
  parser_->priv = this;
  parser_->log_func = LogFunc;
  parser_->read_func = ReadFunc;
  parser_->write_func = WriteFunc;
  parser_->hello_func = Callbacks::Hello;
  parser_->reset_func = Callbacks::Reset;
  parser_->set_configuration_func = Callbacks::SetConfiguration;
  parser_->get_configuration_func = Callbacks::GetConfiguration;
  parser_->set_alt_setting_func = Callbacks::SetAltSetting;
  parser_->get_alt_setting_func = Callbacks::GetAltSetting;
  parser_->start_iso_stream_func = Callbacks::StartIso;
  parser_->stop_iso_stream_func = Callbacks::StopIso;
  parser_->start_interrupt_receiving_func = Callbacks::StartInterrupt;
  parser_->stop_interrupt_receiving_func = Callbacks::StopInterrupt;
  parser_->alloc_bulk_streams_func = Callbacks::AllocStreams;
  parser_->free_bulk_streams_func = Callbacks::FreeStreams;
  parser_->cancel_data_packet_func = Callbacks::Cancel;
  parser_->control_packet_func = Callbacks::Control;
  parser_->bulk_packet_func = Callbacks::Bulk;
  parser_->iso_packet_func = Callbacks::Iso;
  parser_->interrupt_packet_func = Callbacks::Interrupt;
  parser_->device_disconnect_ack_func = Callbacks::DisconnectAck;
  parser_->start_bulk_receiving_func = Callbacks::StartBulkReceiving;
  parser_->stop_bulk_receiving_func = Callbacks::StopBulkReceiving;
  parser_->buffered_bulk_packet_func = Callbacks::BufferedBulk;

  uint32_t caps[USB_REDIR_CAPS_SIZE] = {};
  usbredirparser_caps_set_cap(caps, usb_redir_cap_connect_device_version);
  usbredirparser_caps_set_cap(caps, usb_redir_cap_ep_info_max_packet_size);
  usbredirparser_caps_set_cap(caps, usb_redir_cap_64bits_ids);
  usbredirparser_caps_set_cap(caps, usb_redir_cap_32bits_bulk_length);
  // The acknowledgement this capability provides is what DisconnectAck receives and awaitingAck_
  // waits for.
  usbredirparser_caps_set_cap(caps, usb_redir_cap_device_disconnect_ack);
  usbredirparser_init(parser_, "quorlex-usb-writer", caps, USB_REDIR_CAPS_SIZE, usbredirparser_fl_usb_host);
  // State of one connection starts afresh. plugged_ is left alone on purpose: it outlives
  // connections, and Hello uses it to present the device to the new guest.
  helloSeen_ = connected_ = awaitingAck_ = receiving_ = false;
  configuration_ = 0;
  device_.DropAnswers();
  Flush();
}

// Tolerates a missing parser or socket, and keeps plugged_ for the next guest. It destroys the
// parser, so it must not be reached from a parser callback: usbredirparser_do_read would return
// into freed memory. The callbacks only queue messages and leave writing to Flush.
void RedirHost::Close() {
  if (parser_ != nullptr) usbredirparser_destroy(parser_);
  parser_ = nullptr;
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  helloSeen_ = connected_ = awaitingAck_ = receiving_ = false;
  device_.DropAnswers();
}

short RedirHost::PollEvents() const {
  short events = POLLIN;
  // Asked for only while output waits; a socket is writable most of the time, and poll would
  // otherwise return at once over and over.
  if (parser_ != nullptr && usbredirparser_has_data_to_write(parser_)) events |= POLLOUT;
  return events;
}

void RedirHost::Service(short revents) {
  if (fd_ < 0) return;
  // Hang-ups and errors take the read path too, where recv reports them and the connection is
  // closed.
  if (revents & (POLLIN | POLLHUP | POLLERR)) {
    // The parser reads until the socket has nothing more; a parse error
    // skips the bad message, only a broken connection ends it.
    if (usbredirparser_do_read(parser_) == usbredirparser_read_io_error) Close();
  }
  // Sends what the callbacks queued during the read in the same pass. After a Close there is no
  // parser and Flush returns at once.
  Flush();
}

void RedirHost::Flush() {
  if (parser_ == nullptr) return;
  while (usbredirparser_has_data_to_write(parser_)) {
    // Close clears parser_, so the loop must be left before its condition uses the pointer again.
    if (usbredirparser_do_write(parser_) != 0) {
      Close();
      return;
    }
    // A full socket: the rest goes when poll says it can.
    if (usbredirparser_has_data_to_write(parser_)) return;
  }
}

// Callers make sure that the parser exists and the guest's hello has arrived. The interface and
// endpoint tables go before device_connect, as the protocol requires, since the guest sets the
// device up from them. The messages are only queued here; Flush writes them.
void RedirHost::SendConnect() {
  // Restarts the boot loader, so an image received before an unplug does not survive the next
  // plug.
  device_.OnPresented();
  configuration_ = 0;
  receiving_ = false;

  usb_redir_interface_info_header interfaces{};
  interfaces.interface_count = 1;
  interfaces.interface[0] = 0;
  // The HID class, the same as in the interface descriptor; the two must agree.
  interfaces.interface_class[0] = 0x03;
  usbredirparser_send_interface_info(parser_, &interfaces);

  // Endpoint index: OUT n is n, IN n is 16 + n.
  usb_redir_ep_info_header eps{};
  // Zero is the control type in usbredir, so unused slots need the invalid mark; left zeroed they
  // would be announced as control endpoints.
  for (int i = 0; i < 32; ++i) eps.type[i] = usb_redir_type_invalid;
  eps.type[0] = eps.type[16] = usb_redir_type_control;
  eps.max_packet_size[0] = eps.max_packet_size[16] = MAX_PACKET;
  // EP_OUT 0x01 gives slot 1; EP_IN 0x81 keeps its low four bits, 1, and lands in slot 17.
  const int out = EP_OUT, in = 16 + (EP_IN & 0x0F);
  eps.type[out] = eps.type[in] = usb_redir_type_interrupt;
  eps.interval[out] = eps.interval[in] = 1;
  eps.max_packet_size[out] = eps.max_packet_size[in] = MAX_PACKET;
  usbredirparser_send_ep_info(parser_, &eps);

  usb_redir_device_connect_header device{};
  device.speed = usb_redir_speed_full;
  device.vendor_id = WRITER_VID;
  device.product_id = WRITER_PID;
  // Version 1.00 in BCD, matching bcdDevice in the device descriptor.
  device.device_version_bcd = 0x0100;
  usbredirparser_send_device_connect(parser_, &device);
  connected_ = true;
}

void RedirHost::Plug() {
  // Recorded even when nothing can be sent yet, so that Hello or DisconnectAck can finish the job
  // later.
  plugged_ = true;
  // A new device_connect may only follow the acknowledgement of the last
  // disconnect; the acknowledgement's callback plugs in then.
  if (parser_ == nullptr || !helloSeen_ || connected_ || awaitingAck_) return;
  SendConnect();
}

void RedirHost::Unplug() {
  plugged_ = false;
  receiving_ = false;
  device_.DropAnswers();
  // A guest that was never shown the device gets no disconnect, and no acknowledgement is awaited;
  // waiting for one here would block every later Plug.
  if (parser_ == nullptr || !connected_) return;
  usbredirparser_send_device_disconnect(parser_);
  connected_ = false;
  awaitingAck_ = true;
}

bool RedirHost::CanSendIn() const { return parser_ != nullptr && connected_ && receiving_; }

// Call only while CanSendIn holds: the parser is used unchecked. These packets answer no request
// of the guest, so they take ids from a counter of their own.
void RedirHost::SendIn(const std::vector<uint8_t>& bytes) {
  usb_redir_interrupt_packet_header h{};
  h.endpoint = EP_IN;
  h.status = usb_redir_success;
  h.length = uint16_t(bytes.size());
  usbredirparser_send_interrupt_packet(parser_, inId_++, &h, const_cast<uint8_t*>(bytes.data()), int(bytes.size()));
}

}  // namespace quorlex::emulated
