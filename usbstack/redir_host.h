// The usbredir host side of the emulated writer: it plays usbredir's
// usb-host role on one TCP connection (QEMU's usb-redir device connects as
// the client), presents the device (device_connect and its interface and
// endpoint information), answers the guest's control, configuration and
// interrupt requests, and pulls the device out and plugs it back in
// (device_disconnect / device_connect) on request.
//
// What the device does with its reports is the Device's matter: the host
// hands it every OUT report the guest sends on the interrupt endpoint and
// sends back on the IN endpoint what it is given. Anything else the guest
// asks for is refused the way a device refuses it (a stall); a malformed
// message never ends the program, only a broken connection closes it.
#pragma once

#include <cstdint>
#include <vector>

struct usbredirparser;

namespace quorlex::emulated {

class RedirHost {
 public:
  // The device behind the host side.
  class Device {
   public:
    virtual ~Device() = default;
    // Presented afresh on the bus (device_connect): the device starts from
    // its power-on state.
    virtual void OnPresented() = 0;
    // Answers not yet sent will never be read: the guest reset the device,
    // stopped polling it, or it went from the bus.
    virtual void DropAnswers() = 0;
    // One OUT transfer on the interrupt endpoint, taken (its completion is
    // already on its way to the guest).
    virtual void OnOutReport(const uint8_t* data, int length) = 0;
  };

  explicit RedirHost(Device& device) : m_device(device) {}
  ~RedirHost();
  RedirHost(const RedirHost&) = delete;
  RedirHost& operator=(const RedirHost&) = delete;

  // Takes a waiting connection from the listening socket; one guest at a
  // time (a second one is closed at once).
  void Accept(int listenFd);
  // The guest's socket (-1 when there is none) and the poll events it waits
  // for; Service handles what poll reported.
  int Fd() const { return m_fd; }
  short PollEvents() const;
  void Service(short revents);
  // Sends what is queued, as far as the socket takes it.
  void Flush();

  // The wanted state: present on the bus or pulled out. Plug presents the
  // device as soon as the guest can see it (after the hello, and after the
  // acknowledgement of the last disconnect).
  void Plug();
  void Unplug();

  // True when an answer sent now reaches the guest: the device is
  // presented and the guest polls its IN endpoint.
  bool CanSendIn() const;
  // One IN packet on the interrupt endpoint (no report id).
  void SendIn(const std::vector<uint8_t>& bytes);

 private:
  void Close();
  void SendConnect();
  usbredirparser* Parser() const { return m_parser; }

  // usbredir callbacks (usb-host role); `priv` is the RedirHost.
  static int ReadFunc(void* priv, uint8_t* data, int count);
  static int WriteFunc(void* priv, uint8_t* data, int count);
  static void LogFunc(void* priv, int level, const char* msg);
  struct Callbacks;

  Device& m_device;
  int m_fd = -1;
  usbredirparser* m_parser = nullptr;
  bool m_bHelloSeen = false;
  bool m_bPlugged = true;       // wanted state: present on the bus
  bool m_bConnected = false;    // device_connect sent, no disconnect since
  bool m_bAwaitingAck = false;  // disconnect sent, its acknowledgement not yet seen
  bool m_bReceiving = false;    // the guest polls the IN endpoint
  uint8_t m_byConfiguration = 0;
  uint64_t m_nInId = 0;
};

}  // namespace quorlex::emulated
