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
  // Every callback gets back, as priv, the pointer that Accept stored in the parser, so the cast
  // holds only while that is the RedirHost itself.
  static RedirHost* Self(void* priv) { return static_cast<RedirHost*>(priv); }

  static void Hello(void* priv, usb_redir_hello_header*) {
    RedirHost* self = Self(priv);
    self->m_bHelloSeen = true;
    // The guest's hello is what allows a device_connect. If the device is pulled out at this point
    // nothing is sent, and a later Plug presents it, since m_bHelloSeen is now set.
    if (self->m_bPlugged) self->SendConnect();
  }

  // A bus reset takes the device back to the unconfigured state, so OUT reports stall until the
  // guest selects configuration 1 again. Unlike SendConnect it does not call OnPresented, so the
  // device behind it only loses its queued answers.
  static void Reset(void* priv) {
    RedirHost* self = Self(priv);
    self->m_byConfiguration = 0;
    self->m_bReceiving = false;
    self->m_device.DropAnswers();
  }

  static void SetConfiguration(void* priv, uint64_t id, usb_redir_set_configuration_header* h) {
    RedirHost* self = Self(priv);
    usb_redir_configuration_status_header s{};
    // Configuration 0 (unconfigured) and 1 are accepted. Any other value stalls and leaves the
    // current one in force: with 1 active, a request for 2 is answered with a stall and
    // configuration 1.
    if (h->configuration <= 1) {
      self->m_byConfiguration = h->configuration;
      s.status = usb_redir_success;
    } else {
      s.status = usb_redir_stall;
    }
    s.configuration = self->m_byConfiguration;
    usbredirparser_send_configuration_status(self->m_parser, id, &s);
  }

  static void GetConfiguration(void* priv, uint64_t id) {
    RedirHost* self = Self(priv);
    usb_redir_configuration_status_header s{};
    s.status = usb_redir_success;
    s.configuration = self->m_byConfiguration;
    usbredirparser_send_configuration_status(self->m_parser, id, &s);
  }

  static void SetAltSetting(void* priv, uint64_t id, usb_redir_set_alt_setting_header* h) {
    usb_redir_alt_setting_status_header s{};
    // The device has a single interface, 0, with a single setting, 0, so selecting that pair
    // changes nothing and needs no stored state.
    s.status = (h->interface == 0 && h->alt == 0) ? usb_redir_success : usb_redir_stall;
    s.interface = h->interface;
    s.alt = 0;
    usbredirparser_send_alt_setting_status(Self(priv)->m_parser, id, &s);
  }

  static void GetAltSetting(void* priv, uint64_t id, usb_redir_get_alt_setting_header* h) {
    usb_redir_alt_setting_status_header s{};
    s.status = h->interface == 0 ? usb_redir_success : usb_redir_stall;
    s.interface = h->interface;
    // For an interface that does not exist the stall goes out with 255 in place of a setting
    // number, so it cannot be taken for setting 0.
    s.alt = h->interface == 0 ? 0 : 255;
    usbredirparser_send_alt_setting_status(Self(priv)->m_parser, id, &s);
  }

  static void StartIso(void* priv, uint64_t id, usb_redir_start_iso_stream_header* h) {
    usb_redir_iso_stream_status_header s{};
    // There is no isochronous endpoint. The request still gets a status under its own id, so the
    // guest is not left waiting for one.
    s.status = usb_redir_stall;
    s.endpoint = h->endpoint;
    usbredirparser_send_iso_stream_status(Self(priv)->m_parser, id, &s);
  }

  static void StopIso(void* priv, uint64_t id, usb_redir_stop_iso_stream_header* h) {
    usb_redir_iso_stream_status_header s{};
    s.status = usb_redir_stall;
    s.endpoint = h->endpoint;
    usbredirparser_send_iso_stream_status(Self(priv)->m_parser, id, &s);
  }

  // Starting and stopping the guest's polling of the IN endpoint.
  static void InterruptReceiving(void* priv, uint64_t id, uint8_t endpoint, bool start) {
    RedirHost* self = Self(priv);
    usb_redir_interrupt_receiving_status_header s{};
    s.endpoint = endpoint;
    if (endpoint == EP_IN) {
      // This flag is half of what CanSendIn checks: until the guest starts polling, answers stay
      // queued in the device instead of going out.
      self->m_bReceiving = start;
      s.status = usb_redir_success;
    } else {
      s.status = usb_redir_stall;
    }
    usbredirparser_send_interrupt_receiving_status(self->m_parser, id, &s);
  }
  static void StartInterrupt(void* priv, uint64_t id, usb_redir_start_interrupt_receiving_header* h) {
    InterruptReceiving(priv, id, h->endpoint, true);
  }
  static void StopInterrupt(void* priv, uint64_t id, usb_redir_stop_interrupt_receiving_header* h) {
    InterruptReceiving(priv, id, h->endpoint, false);
  }

  static void AllocStreams(void* priv, uint64_t id, usb_redir_alloc_bulk_streams_header* h) {
    usb_redir_bulk_streams_status_header s{};
    // The status repeats the endpoint mask asked about and grants no streams, as the device has no
    // bulk endpoints.
    s.endpoints = h->endpoints;
    s.no_streams = 0;
    s.status = usb_redir_stall;
    usbredirparser_send_bulk_streams_status(Self(priv)->m_parser, id, &s);
  }

  static void FreeStreams(void* priv, uint64_t id, usb_redir_free_bulk_streams_header* h) {
    usb_redir_bulk_streams_status_header s{};
    s.endpoints = h->endpoints;
    s.status = usb_redir_stall;
    usbredirparser_send_bulk_streams_status(Self(priv)->m_parser, id, &s);
  }

  static void Cancel(void* /*priv*/, uint64_t /*id*/) {
    // Every packet is answered as it arrives; nothing is left to cancel.
  }

  static void DisconnectAck(void* priv) {
    RedirHost* self = Self(priv);
    if (!self->m_bAwaitingAck) return;  // an acknowledgement nobody asked for
    self->m_bAwaitingAck = false;
    // m_bAwaitingAck has to be cleared before this call, because Plug returns early while it is
    // set.
    if (self->m_bPlugged) self->Plug();  // plugged in again while it was going
  }

  static void StartBulkReceiving(void* priv, uint64_t id, usb_redir_start_bulk_receiving_header* h) {
    usb_redir_bulk_receiving_status_header s{};
    s.stream_id = h->stream_id;
    s.endpoint = h->endpoint;
    s.status = usb_redir_stall;
    usbredirparser_send_bulk_receiving_status(Self(priv)->m_parser, id, &s);
  }

  static void StopBulkReceiving(void* priv, uint64_t id, usb_redir_stop_bulk_receiving_header* h) {
    usb_redir_bulk_receiving_status_header s{};
    s.stream_id = h->stream_id;
    s.endpoint = h->endpoint;
    s.status = usb_redir_stall;
    usbredirparser_send_bulk_receiving_status(Self(priv)->m_parser, id, &s);
  }

  static void Control(void* priv, uint64_t id, usb_redir_control_packet_header* h, uint8_t* data, int /*len*/) {
    RedirHost* self = Self(priv);
    // The parser hands ownership of the data to the callback. AnswerControl works from the setup
    // fields alone, so the data can be released before the answer is built.
    if (data != nullptr) usbredirparser_free_packet_data(self->m_parser, data);
    // The reply starts as a copy of the request header, so that endpoint and setup fields go back
    // unchanged; only status and length are replaced.
    usb_redir_control_packet_header r = *h;
    const std::optional<std::vector<uint8_t>> reply =
        AnswerControl({h->requesttype, h->request, h->value, h->index, h->length});
    if (!reply) {
      r.status = usb_redir_stall;
      r.length = 0;
      usbredirparser_send_control_packet(self->m_parser, id, &r, nullptr, 0);
      return;
    }
    r.status = usb_redir_success;
    // The length becomes what is really returned: a reply of 18 bytes to a request for 64 goes
    // back with length 18.
    r.length = uint16_t(reply->size());
    // The cast is there because the parser takes a non-const pointer. It copies the bytes into its
    // write queue, so reply may go out of scope afterwards.
    usbredirparser_send_control_packet(self->m_parser, id, &r,
                                       reply->empty() ? nullptr : const_cast<uint8_t*>(reply->data()),
                                       int(reply->size()));
  }

  static void Bulk(void* priv, uint64_t id, usb_redir_bulk_packet_header* h, uint8_t* data, int /*len*/) {
    RedirHost* self = Self(priv);
    if (data != nullptr) usbredirparser_free_packet_data(self->m_parser, data);
    usb_redir_bulk_packet_header r = *h;
    r.status = usb_redir_stall;
    r.length = 0;
    // A bulk length is split into two 16-bit halves, and both must be zero for a stall that
    // carries no data.
    r.length_high = 0;
    usbredirparser_send_bulk_packet(self->m_parser, id, &r, nullptr, 0);
  }

  static void Iso(void* priv, uint64_t id, usb_redir_iso_packet_header* h, uint8_t* data, int /*len*/) {
    RedirHost* self = Self(priv);
    if (data != nullptr) usbredirparser_free_packet_data(self->m_parser, data);
    usb_redir_iso_packet_header r = *h;
    r.status = usb_redir_stall;
    r.length = 0;
    usbredirparser_send_iso_packet(self->m_parser, id, &r, nullptr, 0);
  }

  static void Interrupt(void* priv, uint64_t id, usb_redir_interrupt_packet_header* h, uint8_t* data, int len) {
    RedirHost* self = Self(priv);
    usb_redir_interrupt_packet_header r = *h;
    // A report is taken only on the OUT endpoint of a connected, configured device. After an
    // unplug or a bus reset the guest gets a stall and the device never sees the report.
    const bool taken = h->endpoint == EP_OUT && self->m_bConnected && self->m_byConfiguration == 1;
    // The OUT transfer completes first (status, no data); a writer that
    // pulls itself out does so after it.
    r.status = taken ? usb_redir_success : usb_redir_stall;
    // The completion reports how many bytes were consumed, without sending them back: a 64-byte
    // report is answered with length 64 and no data.
    r.length = taken && data != nullptr && len > 0 ? uint16_t(len) : 0;
    usbredirparser_send_interrupt_packet(self->m_parser, id, &r, nullptr, 0);
    // The data must stay allocated until this call returns, so it is freed last. An empty transfer
    // is passed on as length 0, which the device has to handle.
    if (taken) self->m_device.OnOutReport(data, data != nullptr ? len : 0);
    // The device may have pulled itself out; the parser is still the same.
    if (data != nullptr) usbredirparser_free_packet_data(self->m_parser, data);
  }

  static void BufferedBulk(void* priv, uint64_t /*id*/, usb_redir_buffered_bulk_packet_header*, uint8_t* data,
                           int /*len*/) {
    // Only ever sent by a usb-host; a peer that sends it is not a guest.
    if (data != nullptr) usbredirparser_free_packet_data(Self(priv)->m_parser, data);
  }
};

RedirHost::~RedirHost() {
  // The device may be going too: nothing is asked of it here.
  if (m_parser != nullptr) usbredirparser_destroy(m_parser);
  if (m_fd >= 0) close(m_fd);
}

// Follows the parser's convention for reads: a positive count is data, 0 means nothing for now,
// and -1 means the connection is finished. recv returns 0 when the peer closes, so that case must
// become -1 and not be passed through.
int RedirHost::ReadFunc(void* priv, uint8_t* data, int count) {
  RedirHost* self = static_cast<RedirHost*>(priv);
  ssize_t n = recv(self->m_fd, data, size_t(count), 0);
  if (n > 0) return int(n);
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
  return -1;  // closed by the peer, or a socket error
}

int RedirHost::WriteFunc(void* priv, uint8_t* data, int count) {
  RedirHost* self = static_cast<RedirHost*>(priv);
  // The socket is non-blocking, so a short count is normal and the parser keeps the rest.
  // MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE.
  ssize_t n = send(self->m_fd, data, size_t(count), MSG_NOSIGNAL);
  if (n >= 0) return int(n);
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return 0;
  return -1;
}

void RedirHost::LogFunc(void* /*priv*/, int level, const char* msg) {
  // Lower levels are more severe, so errors and warnings are printed, while info and debug
  // messages are dropped.
  if (level <= usbredirparser_warning) std::fprintf(stderr, "quorlex-usb-writer: usbredir: %s\n", msg);
}

void RedirHost::Accept(int listenFd) {
  int fd = accept(listenFd, nullptr, nullptr);
  if (fd < 0) return;
  // The extra connection is accepted and then closed, because leaving it in the backlog would keep
  // the listening socket readable and make the caller's poll return at once each time.
  if (m_fd >= 0) {  // one guest at a time
    close(fd);
    return;
  }
  // Reads and writes run from the single service loop, so a blocking socket would stall signals,
  // control commands and due answers as well.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  int one = 1;
  // Reports and their completions are small messages; without this, Nagle's algorithm could hold
  // them back.
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  // Stored before the parser is created, so that Close can release the socket if creation fails.
  m_fd = fd;

  m_parser = usbredirparser_create();
  if (m_parser == nullptr) {
    Close();
    return;
  }
  // The private pointer and the callbacks must be in place before usbredirparser_init, which
  // already queues the hello and may log.
  m_parser->priv = this;
  m_parser->log_func = LogFunc;
  m_parser->read_func = ReadFunc;
  m_parser->write_func = WriteFunc;
  m_parser->hello_func = Callbacks::Hello;
  m_parser->reset_func = Callbacks::Reset;
  m_parser->set_configuration_func = Callbacks::SetConfiguration;
  m_parser->get_configuration_func = Callbacks::GetConfiguration;
  m_parser->set_alt_setting_func = Callbacks::SetAltSetting;
  m_parser->get_alt_setting_func = Callbacks::GetAltSetting;
  m_parser->start_iso_stream_func = Callbacks::StartIso;
  m_parser->stop_iso_stream_func = Callbacks::StopIso;
  m_parser->start_interrupt_receiving_func = Callbacks::StartInterrupt;
  m_parser->stop_interrupt_receiving_func = Callbacks::StopInterrupt;
  m_parser->alloc_bulk_streams_func = Callbacks::AllocStreams;
  m_parser->free_bulk_streams_func = Callbacks::FreeStreams;
  m_parser->cancel_data_packet_func = Callbacks::Cancel;
  m_parser->control_packet_func = Callbacks::Control;
  m_parser->bulk_packet_func = Callbacks::Bulk;
  m_parser->iso_packet_func = Callbacks::Iso;
  m_parser->interrupt_packet_func = Callbacks::Interrupt;
  m_parser->device_disconnect_ack_func = Callbacks::DisconnectAck;
  m_parser->start_bulk_receiving_func = Callbacks::StartBulkReceiving;
  m_parser->stop_bulk_receiving_func = Callbacks::StopBulkReceiving;
  m_parser->buffered_bulk_packet_func = Callbacks::BufferedBulk;

  // The capabilities decide which fields and messages both sides use. The device version and
  // packet sizes filled in by SendConnect, and the acknowledgement that DisconnectAck waits for,
  // depend on the ones set here.
  uint32_t caps[USB_REDIR_CAPS_SIZE] = {};
  usbredirparser_caps_set_cap(caps, usb_redir_cap_connect_device_version);
  usbredirparser_caps_set_cap(caps, usb_redir_cap_ep_info_max_packet_size);
  usbredirparser_caps_set_cap(caps, usb_redir_cap_64bits_ids);
  usbredirparser_caps_set_cap(caps, usb_redir_cap_32bits_bulk_length);
  usbredirparser_caps_set_cap(caps, usb_redir_cap_device_disconnect_ack);
  usbredirparser_init(m_parser, "quorlex-usb-writer", caps, USB_REDIR_CAPS_SIZE, usbredirparser_fl_usb_host);
  // Protocol state starts anew with each connection. m_bPlugged is left alone, since it is the
  // wanted state and must outlive a guest, so a device pulled out earlier stays out for the next
  // one.
  m_bHelloSeen = m_bConnected = m_bAwaitingAck = m_bReceiving = false;
  m_byConfiguration = 0;
  m_device.DropAnswers();
  Flush();
}

// Drops the connection but keeps the object ready for another Accept. The pointer and descriptor
// are reset because a null parser and a descriptor of -1 are how the other methods tell that there
// is no guest.
void RedirHost::Close() {
  if (m_parser != nullptr) usbredirparser_destroy(m_parser);
  m_parser = nullptr;
  if (m_fd >= 0) close(m_fd);
  m_fd = -1;
  m_bHelloSeen = m_bConnected = m_bAwaitingAck = m_bReceiving = false;
  m_device.DropAnswers();
}

short RedirHost::PollEvents() const {
  short events = POLLIN;
  // POLLOUT is asked for only while output is queued; an idle socket is nearly always writable,
  // and poll would then return without waiting.
  if (m_parser != nullptr && usbredirparser_has_data_to_write(m_parser)) events |= POLLOUT;
  return events;
}

void RedirHost::Service(short revents) {
  if (m_fd < 0) return;
  if (revents & (POLLIN | POLLHUP | POLLERR)) {
    // The parser reads until the socket has nothing more; a parse error
    // skips the bad message, only a broken connection ends it.
    if (usbredirparser_do_read(m_parser) == usbredirparser_read_io_error) Close();
  }
  // Sends the replies that the callbacks queued during the read. If the read ended in Close, the
  // parser is null and this does nothing.
  Flush();
}

void RedirHost::Flush() {
  if (m_parser == nullptr) return;
  while (usbredirparser_has_data_to_write(m_parser)) {
    // The write callback returns 0 for a full socket, which is not an error here, so a nonzero
    // result means the connection is lost.
    if (usbredirparser_do_write(m_parser) != 0) {
      Close();
      return;
    }
    // A full socket: the rest goes when poll says it can.
    if (usbredirparser_has_data_to_write(m_parser)) return;
  }
}

// Callers make sure that a parser exists, the hello has been seen and no earlier connect or
// disconnect is still open. The messages are only queued here; Flush sends them.
void RedirHost::SendConnect() {
  // Puts the device in its power-on state before the guest can learn of it, so no answer from an
  // earlier presentation reaches the new one.
  m_device.OnPresented();
  m_byConfiguration = 0;
  m_bReceiving = false;

  usb_redir_interface_info_header interfaces{};
  interfaces.interface_count = 1;
  interfaces.interface[0] = 0;
  // Class 3 is HID, which is what makes the guest's HID driver bind to the interface.
  interfaces.interface_class[0] = 0x03;
  usbredirparser_send_interface_info(m_parser, &interfaces);

  // Endpoint index: OUT n is n, IN n is 16 + n.
  usb_redir_ep_info_header eps{};
  // The table has 32 slots, 16 for each direction, and unused ones must be marked invalid because
  // a zeroed type would read as control.
  for (int i = 0; i < 32; ++i) eps.type[i] = usb_redir_type_invalid;
  eps.type[0] = eps.type[16] = usb_redir_type_control;
  eps.max_packet_size[0] = eps.max_packet_size[16] = MAX_PACKET;
  // With EP_OUT 0x01 and EP_IN 0x81 this gives slots 1 and 17: the low four bits of 0x81 are 1,
  // and 16 is added for the IN half.
  const int out = EP_OUT, in = 16 + (EP_IN & 0x0F);
  eps.type[out] = eps.type[in] = usb_redir_type_interrupt;
  // At full speed an interval of 1 means polling once per 1 ms frame.
  eps.interval[out] = eps.interval[in] = 1;
  eps.max_packet_size[out] = eps.max_packet_size[in] = MAX_PACKET;
  usbredirparser_send_ep_info(m_parser, &eps);

  usb_redir_device_connect_header device{};
  device.speed = usb_redir_speed_full;
  device.vendor_id = WRITER_VID;
  device.product_id = WRITER_PID;
  device.device_version_bcd = 0x0100;
  // This goes last, because the protocol wants the interface and endpoint information to be known
  // before the device is announced.
  usbredirparser_send_device_connect(m_parser, &device);
  m_bConnected = true;
}

void RedirHost::Plug() {
  m_bPlugged = true;
  // A new device_connect may only follow the acknowledgement of the last
  // disconnect; the acknowledgement's callback plugs in then.
  if (m_parser == nullptr || !m_bHelloSeen || m_bConnected || m_bAwaitingAck) return;
  SendConnect();
}

void RedirHost::Unplug() {
  m_bPlugged = false;
  m_bReceiving = false;
  m_device.DropAnswers();
  // Without a presented device there is nothing to disconnect, and a repeated Unplug sends no
  // second message. For unplug, plug, unplug before the acknowledgement, one disconnect goes out
  // and DisconnectAck then finds m_bPlugged false and leaves the device out.
  if (m_parser == nullptr || !m_bConnected) return;
  usbredirparser_send_device_disconnect(m_parser);
  m_bConnected = false;
  m_bAwaitingAck = true;
}

// SendIn uses the parser without checking it, so callers must test this first.
bool RedirHost::CanSendIn() const { return m_parser != nullptr && m_bConnected && m_bReceiving; }

void RedirHost::SendIn(const std::vector<uint8_t>& bytes) {
  usb_redir_interrupt_packet_header h{};
  h.endpoint = EP_IN;
  h.status = usb_redir_success;
  h.length = uint16_t(bytes.size());
  // IN packets are not replies to a guest request, so they get ids from a counter of their own.
  // The bytes are copied into the parser's queue, and the caller may discard them on return.
  usbredirparser_send_interrupt_packet(m_parser, m_nInId++, &h, const_cast<uint8_t*>(bytes.data()), int(bytes.size()));
}

}  // namespace quorlex::emulated
