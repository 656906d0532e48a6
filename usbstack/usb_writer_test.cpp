// The emulated USB writer on its own, without a guest: a test client plays
// the guest's side of usbredir (as QEMU does) against the real program over
// 127.0.0.1. It checks what the device presents and answers (descriptors,
// configuration, a boot loader packet through the interrupt endpoints, the
// stall of unknown requests, pulling out and plugging in), and that
// malformed messages leave it running and serving.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <usbredirparser.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "quorlex/isp.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct Reply {
  uint64_t id;
  uint8_t status;
  std::vector<uint8_t> data;
};

// The guest's side of one usbredir connection.
class Guest {
 public:
  explicit Guest(int port) {
    m_fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(uint16_t(port));
    m_bConnected = connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    m_parser = usbredirparser_create();
    m_parser->priv = this;
    m_parser->log_func = [](void*, int, const char*) {};
    m_parser->read_func = [](void* priv, uint8_t* data, int count) -> int {
      ssize_t n = recv(static_cast<Guest*>(priv)->m_fd, data, size_t(count), MSG_DONTWAIT);
      if (n > 0) return int(n);
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
      return -1;
    };
    m_parser->write_func = [](void* priv, uint8_t* data, int count) -> int {
      return int(send(static_cast<Guest*>(priv)->m_fd, data, size_t(count), MSG_NOSIGNAL));
    };
    m_parser->hello_func = [](void* priv, usb_redir_hello_header*) { static_cast<Guest*>(priv)->hello = true; };
    m_parser->device_connect_func = [](void* priv, usb_redir_device_connect_header* h) {
      Guest* g = static_cast<Guest*>(priv);
      g->connects++;
      g->vendor = h->vendor_id;
      g->product = h->product_id;
      g->speed = h->speed;
    };
    m_parser->device_disconnect_func = [](void* priv) {
      Guest* g = static_cast<Guest*>(priv);
      g->disconnects++;  // the parser acknowledges it by itself
    };
    m_parser->ep_info_func = [](void* priv, usb_redir_ep_info_header* h) {
      static_cast<Guest*>(priv)->outType = h->type[1];
      static_cast<Guest*>(priv)->inType = h->type[17];
    };
    m_parser->interface_info_func = [](void* priv, usb_redir_interface_info_header* h) {
      static_cast<Guest*>(priv)->interfaceClass = h->interface_class[0];
    };
    m_parser->control_packet_func = [](void* priv, uint64_t id, usb_redir_control_packet_header* h, uint8_t* data,
                                      int len) {
      Guest* g = static_cast<Guest*>(priv);
      g->control.push_back({id, h->status, std::vector<uint8_t>(data, data + (data ? len : 0))});
      if (data) usbredirparser_free_packet_data(g->m_parser, data);
    };
    m_parser->interrupt_packet_func = [](void* priv, uint64_t id, usb_redir_interrupt_packet_header* h,
                                        uint8_t* data, int len) {
      Guest* g = static_cast<Guest*>(priv);
      std::vector<uint8_t> bytes(data, data + (data ? len : 0));
      (h->endpoint & 0x80 ? g->in : g->outStatus).push_back({id, h->status, bytes});
      if (data) usbredirparser_free_packet_data(g->m_parser, data);
    };
    m_parser->bulk_packet_func = [](void* priv, uint64_t id, usb_redir_bulk_packet_header* h, uint8_t* data, int) {
      Guest* g = static_cast<Guest*>(priv);
      g->bulk.push_back({id, h->status, {}});
      if (data) usbredirparser_free_packet_data(g->m_parser, data);
    };
    m_parser->configuration_status_func = [](void* priv, uint64_t id, usb_redir_configuration_status_header* h) {
      static_cast<Guest*>(priv)->statuses.push_back({id, h->status, {}});
    };
    m_parser->interrupt_receiving_status_func = [](void* priv, uint64_t id,
                                                  usb_redir_interrupt_receiving_status_header* h) {
      static_cast<Guest*>(priv)->statuses.push_back({id, h->status, {}});
    };
    uint32_t caps[USB_REDIR_CAPS_SIZE] = {};
    for (int cap : {usb_redir_cap_connect_device_version, usb_redir_cap_ep_info_max_packet_size,
                    usb_redir_cap_64bits_ids, usb_redir_cap_32bits_bulk_length, usb_redir_cap_device_disconnect_ack})
      usbredirparser_caps_set_cap(caps, cap);
    usbredirparser_init(m_parser, "test guest", caps, USB_REDIR_CAPS_SIZE, 0);
    Flush();
  }
  ~Guest() {
    usbredirparser_destroy(m_parser);
    close(m_fd);
  }

  void Flush() {
    while (usbredirparser_has_data_to_write(m_parser)) usbredirparser_do_write(m_parser);
  }
  // Reads until `done` holds or the time is up; false when the writer
  // closed the connection.
  bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 3000ms) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
      pollfd p{m_fd, POLLIN, 0};
      if (poll(&p, 1, 20) > 0 && usbredirparser_do_read(m_parser) == usbredirparser_read_io_error) return false;
      Flush();
    }
    return done();
  }
  void Raw(const std::vector<uint8_t>& bytes) { send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  void Control(uint64_t id, uint8_t requestType, uint8_t request, uint16_t value, uint16_t index, uint16_t length) {
    usb_redir_control_packet_header h{};
    h.endpoint = requestType & 0x80;
    h.requesttype = requestType;
    h.request = request;
    h.value = value;
    h.index = index;
    h.length = length;
    usbredirparser_send_control_packet(m_parser, id, &h, nullptr, 0);
    Flush();
  }
  const Reply* ControlReply(uint64_t id) {
    const Reply* found = nullptr;
    PumpUntil([&] {
      for (const Reply& r : control)
        if (r.id == id) found = &r;
      return found != nullptr;
    });
    return found;
  }
  void Interrupt(uint64_t id, uint8_t endpoint, std::vector<uint8_t> data) {
    usb_redir_interrupt_packet_header h{};
    h.endpoint = endpoint;
    h.length = uint16_t(data.size());
    usbredirparser_send_interrupt_packet(m_parser, id, &h, data.data(), int(data.size()));
    Flush();
  }
  // Configures the device and starts polling its IN endpoint.
  bool Configure() {
    usb_redir_set_configuration_header c{1};
    usbredirparser_send_set_configuration(m_parser, 900, &c);
    usb_redir_start_interrupt_receiving_header s{0x81};
    usbredirparser_send_start_interrupt_receiving(m_parser, 901, &s);
    Flush();
    return PumpUntil([&] { return statuses.size() >= 2; }) && statuses[0].status == usb_redir_success &&
           statuses[1].status == usb_redir_success;
  }

  bool m_bConnected = false;
  bool hello = false;
  int connects = 0, disconnects = 0;
  uint16_t vendor = 0, product = 0;
  uint8_t speed = 0, outType = 0, inType = 0, interfaceClass = 0;
  std::vector<Reply> control, in, outStatus, statuses, bulk;

 private:
  int m_fd = -1;
  usbredirparser* m_parser = nullptr;
};

// A packet as the tool fills it; a sync carries its own number as its
// parameter, as the boot loader demands.
std::vector<uint8_t> Packet(uint32_t command, uint32_t number) {
  std::vector<uint8_t> p(quorlex::PACKET_SIZE, 0);
  quorlex::WriteLe32(p.data(), command);
  quorlex::WriteLe32(p.data() + 4, number);
  if (command == uint32_t(quorlex::CMD_SYNC_PACKNO)) quorlex::WriteLe32(p.data() + 8, number);
  return p;
}

// A raw usbredir message: header (type, length, 64-bit id) and body.
std::vector<uint8_t> Message(uint32_t type, uint32_t length, uint64_t id, std::vector<uint8_t> body) {
  std::vector<uint8_t> m(16);
  std::memcpy(m.data(), &type, 4);
  std::memcpy(m.data() + 4, &length, 4);
  std::memcpy(m.data() + 8, &id, 8);
  for (uint8_t b : body) m.push_back(b);
  return m;
}

class UsbWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("quorlex-usb-writer-test-" + std::to_string(getpid()));
    fs::create_directories(m_dir / "ctl");
    const std::string portFile = (m_dir / "port").string();
    const std::string controlDir = (m_dir / "ctl").string();
    m_nPid = fork();
    if (m_nPid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlive a crashed test
      execl(QUORLEX_USB_WRITER, QUORLEX_USB_WRITER, "--port-file", portFile.c_str(), "--control", controlDir.c_str(),
            "--options", Options(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < 200 && m_nPort == 0; ++i) {
      std::ifstream in(portFile);
      if (!(in >> m_nPort)) m_nPort = 0;
      if (m_nPort == 0) std::this_thread::sleep_for(10ms);
    }
    ASSERT_NE(m_nPort, 0) << "the writer did not start";
  }
  void TearDown() override {
    if (m_nPid > 0) {
      kill(m_nPid, SIGTERM);
      int status = 0;
      waitpid(m_nPid, &status, 0);
      EXPECT_TRUE(WIFEXITED(status)) << "the writer ended by signal " << WTERMSIG(status);
    }
    fs::remove_all(m_dir);
  }
  bool Running() const { return waitpid(m_nPid, nullptr, WNOHANG) == 0; }
  // One command through the control folder, as the guest sends it; the
  // writer's reply.
  std::string Command(const std::string& line) {
    const fs::path ctl = m_dir / "ctl";
    std::ofstream(ctl / "cmd.part") << line << "\n";
    fs::rename(ctl / "cmd.part", ctl / "cmd");
    for (int i = 0; i < 300 && fs::exists(ctl / "cmd"); ++i) std::this_thread::sleep_for(10ms);
    return ReadFile(ctl / "reply");
  }
  static std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  virtual const char* Options() const { return "version=0x41"; }

  fs::path m_dir;
  pid_t m_nPid = -1;
  int m_nPort = 0;
};

TEST_F(UsbWriterTest, PresentsTheWriterAndAnswersItsPackets) {
  Guest g(m_nPort);
  ASSERT_TRUE(g.m_bConnected);
  ASSERT_TRUE(g.PumpUntil([&] { return g.connects == 1; }));
  EXPECT_EQ(g.vendor, 0x0416);
  EXPECT_EQ(g.product, 0xA316);
  EXPECT_EQ(g.speed, usb_redir_speed_full);
  EXPECT_EQ(g.interfaceClass, 3);
  EXPECT_EQ(g.outType, usb_redir_type_interrupt);
  EXPECT_EQ(g.inType, usb_redir_type_interrupt);

  // Descriptors: device (with the ids), configuration, report (no report id).
  g.Control(1, 0x80, 0x06, 0x0100, 0, 64);
  const Reply* device = g.ControlReply(1);
  ASSERT_NE(device, nullptr);
  ASSERT_EQ(device->data.size(), 18u);
  EXPECT_EQ(device->data[8] | device->data[9] << 8, 0x0416);
  EXPECT_EQ(device->data[10] | device->data[11] << 8, 0xA316);
  g.Control(2, 0x80, 0x06, 0x0200, 0, 9);  // first the configuration's head
  const Reply* config = g.ControlReply(2);
  ASSERT_NE(config, nullptr);
  ASSERT_EQ(config->data.size(), 9u);
  EXPECT_EQ(config->data[2], 41);
  g.Control(3, 0x81, 0x06, 0x2200, 0, 255);
  const Reply* report = g.ControlReply(3);
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->status, usb_redir_success);
  for (size_t i = 0; i < report->data.size(); ++i) EXPECT_NE(report->data[i], 0x85) << "a report id item at " << i;

  // Requests it does not know are stalled.
  for (auto [type, request, value] : {std::tuple{0x40, 0x01, 0}, {0xC0, 0x33, 0}, {0x80, 0x06, 0x0600},
                                      {0x80, 0x06, 0x0304}, {0xA1, 0x01, 0x0100}}) {
    const uint64_t id = 100 + request + value;
    g.Control(id, uint8_t(type), uint8_t(request), uint16_t(value), 0, type & 0x80 ? 64 : 0);
    const Reply* r = g.ControlReply(id);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->status, usb_redir_stall) << std::hex << type << " " << request << " " << value;
  }

  // A boot loader packet: OUT completes with no data, the answer comes on
  // IN without a report id.
  ASSERT_TRUE(g.Configure());
  g.Interrupt(10, 0x01, Packet(quorlex::CMD_SYNC_PACKNO, 1));
  g.Interrupt(11, 0x01, Packet(quorlex::CMD_GET_FWVER, 3));
  ASSERT_TRUE(g.PumpUntil([&] { return g.in.size() == 2 && g.outStatus.size() == 2; }));
  EXPECT_EQ(g.outStatus[1].status, usb_redir_success);
  EXPECT_TRUE(g.outStatus[1].data.empty());
  ASSERT_EQ(g.in[1].data.size(), quorlex::PACKET_SIZE);
  EXPECT_EQ(quorlex::ReadLe32(g.in[1].data.data() + 4), 4u);
  EXPECT_EQ(g.in[1].data[8], 0x41);
}

TEST_F(UsbWriterTest, PullsOutAndPlugsBackOnSignals) {
  Guest g(m_nPort);
  ASSERT_TRUE(g.PumpUntil([&] { return g.connects == 1; }));
  kill(m_nPid, SIGUSR1);
  ASSERT_TRUE(g.PumpUntil([&] { return g.disconnects == 1; }));
  kill(m_nPid, SIGUSR2);
  ASSERT_TRUE(g.PumpUntil([&] { return g.connects == 2; }));
  EXPECT_EQ(g.vendor, 0x0416);
}

class AbsentUsbWriterTest : public UsbWriterTest {
 protected:
  const char* Options() const override { return "absent"; }
};

TEST_F(AbsentUsbWriterTest, StartsPulledOutUntilPluggedIn) {
  Guest g(m_nPort);
  ASSERT_TRUE(g.PumpUntil([&] { return g.hello; }));
  EXPECT_FALSE(g.PumpUntil([&] { return g.connects > 0; }, 300ms));
  kill(m_nPid, SIGUSR2);
  ASSERT_TRUE(g.PumpUntil([&] { return g.connects == 1; }));
}

TEST_F(UsbWriterTest, SurvivesMalformedMessages) {
  {
    Guest g(m_nPort);
    ASSERT_TRUE(g.PumpUntil([&] { return g.connects == 1; }));
    ASSERT_TRUE(g.Configure());
    // An unknown message type; a control packet shorter than its header;
    // a control packet whose data length disagrees with its header; an
    // interrupt packet for an endpoint that does not exist; an OUT report
    // of the wrong size; a bulk packet.
    g.Raw(Message(9999, 8, 1, std::vector<uint8_t>(8, 0xAA)));
    g.Raw(Message(usb_redir_control_packet, 2, 2, {0x80, 0x06}));
    g.Raw(Message(usb_redir_control_packet, 10 + 4, 3, {0x00, 0x09, 0x00, 0, 1, 0, 0, 0, 64, 0, 1, 2, 3, 4}));
    g.Interrupt(4, 0x02, std::vector<uint8_t>(8, 1));
    g.Interrupt(5, 0x01, std::vector<uint8_t>(10, 1));
    g.Raw(Message(usb_redir_bulk_packet, 10 + 4, 6, {0x02, 0, 4, 0, 0, 0, 0, 0, 0, 0, 9, 9, 9, 9}));
    ASSERT_TRUE(g.PumpUntil([&] { return g.outStatus.size() >= 2 && g.bulk.size() == 1; }))
        << g.outStatus.size() << " interrupt, " << g.bulk.size() << " bulk replies";
    EXPECT_EQ(g.outStatus[0].status, usb_redir_stall);  // endpoint 0x02
    EXPECT_EQ(g.outStatus[1].status, usb_redir_success);
    EXPECT_EQ(g.bulk[0].status, usb_redir_stall);
    // Still parsing and answering on the same connection; the wrong-size
    // report got no answer.
    g.Control(7, 0x80, 0x06, 0x0100, 0, 18);
    ASSERT_NE(g.ControlReply(7), nullptr);
    EXPECT_TRUE(g.in.empty());
    // Plain garbage, and a header announcing a huge message.
    std::vector<uint8_t> junk(4096);
    for (size_t i = 0; i < junk.size(); ++i) junk[i] = uint8_t(i * 37 + 11);
    g.Raw(junk);
    g.Raw(Message(usb_redir_interrupt_packet, 0xFFFFFFF0u, 8, {}));
    g.PumpUntil([] { return false; }, 300ms);
  }
  ASSERT_TRUE(Running());
  // A new guest is served from the start.
  Guest again(m_nPort);
  ASSERT_TRUE(again.PumpUntil([&] { return again.connects == 1; }));
  again.Control(1, 0x80, 0x06, 0x0100, 0, 18);
  const Reply* device = again.ControlReply(1);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->data.size(), 18u);
  EXPECT_TRUE(Running());
}

// The guest writes the control folder: the files a command names stay in
// it, and links there are replaced, never followed out of it.
TEST_F(UsbWriterTest, ControlCommandsWriteOnlyInTheControlFolder) {
  const fs::path ctl = m_dir / "ctl", outside = m_dir / "outside.bin";
  std::ofstream(outside) << "host file";
  for (const char* link : {"reply", "link.bin", "link.trace"}) fs::create_symlink(outside, ctl / link);
  const std::vector<std::pair<std::string, bool>> cases = {
      {"save ../outside.bin", false},          {"save " + outside.string(), false},
      {"save .hidden", false},                 {"save", false},
      {"reset trace=../outside.bin", false},   {"reset trace=" + outside.string(), false},
      {"reset trace=link.trace", false},       {"save link.bin", true},
      {"save image.bin", true},                {"reset trace=new.trace", true},
  };
  for (const auto& [command, ok] : cases) {
    const std::string reply = Command(command);
    EXPECT_EQ(reply.rfind("ok\n", 0) == 0, ok) << command << " -> " << reply;
    EXPECT_EQ(ReadFile(outside), "host file") << "after " << command;
  }
  EXPECT_FALSE(fs::exists(m_dir / "new.trace"));
  for (const char* name : {"reply", "link.bin", "image.bin", "new.trace"})
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(ctl / name))) << name;
  EXPECT_TRUE(fs::is_symlink(ctl / "link.trace"));
  EXPECT_TRUE(Running());
}

// What the guest can put in the control folder under a name the writer
// opens: nodes that are not regular files. Each is made by Make (false
// when this machine does not allow it, a device node without root, say).
struct OddNode {
  const char* kind;
  std::function<bool(const fs::path&)> make;
};

// A device node of this machine's memory devices (1, 5 is the zero
// device): reading it gives bytes, writing it swallows them.
bool MakeDeviceNode(const fs::path& at) { return mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0; }
bool MakeFifo(const fs::path& at) { return mkfifo(at.c_str(), 0666) == 0; }
bool MakeSocket(const fs::path& at) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (at.string().size() >= sizeof addr.sun_path) return false;
  std::strcpy(addr.sun_path, at.c_str());
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  if (fd >= 0) close(fd);  // the node stays
  return bound;
}

// A command named cmd that is not a regular file is refused unread and
// removed, whatever it is; the writer stays as it was and goes on serving.
TEST_F(UsbWriterTest, RefusesACommandThatIsNotARegularFile) {
  const fs::path ctl = m_dir / "ctl", outside = m_dir / "outside-cmd";
  std::ofstream(outside) << "unplug\n";
  Guest g(m_nPort);
  ASSERT_TRUE(g.PumpUntil([&] { return g.connects == 1; }));
  int fifoFd = -1;  // the FIFO's other end, holding a command
  const std::vector<OddNode> nodes = {
      {"FIFO holding a command",
       [&](const fs::path& at) {
         if (!MakeFifo(at)) return false;
         fifoFd = open(at.c_str(), O_RDWR | O_NONBLOCK);
         return fifoFd >= 0 && write(fifoFd, "unplug\n", 7) == 7;
       }},
      {"device node", MakeDeviceNode},
      {"socket", MakeSocket},
      {"link to a command outside", [&](const fs::path& at) { return symlink(outside.c_str(), at.c_str()) == 0; }},
  };
  for (const OddNode& node : nodes) {
    SCOPED_TRACE(node.kind);
    fs::remove(ctl / "reply");
    fs::remove(ctl / "cmd");
    if (!node.make(ctl / "cmd")) {
      std::printf("(no %s here: %s)\n", node.kind, std::strerror(errno));
      continue;
    }
    auto answered = [&] { return fs::exists(ctl / "reply") && !fs::exists(fs::symlink_status(ctl / "cmd")); };
    for (int i = 0; i < 300 && !answered(); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(ReadFile(ctl / "reply"), "error: cmd is not a regular file\n");
    EXPECT_FALSE(fs::exists(fs::symlink_status(ctl / "cmd"))) << "the node is still there";
  }
  ASSERT_GE(fifoFd, 0);
  char left[16] = {};
  EXPECT_EQ(read(fifoFd, left, sizeof left), 7) << "the writer read from the FIFO";
  close(fifoFd);
  EXPECT_EQ(ReadFile(outside), "unplug\n");
  // Nothing was carried out: still plugged in, and commands still work.
  EXPECT_FALSE(g.PumpUntil([&] { return g.disconnects > 0; }, 200ms));
  EXPECT_EQ(Command("unplug"), "ok\n");
  EXPECT_TRUE(g.PumpUntil([&] { return g.disconnects == 1; }));
}

// A trace named after a node that is not a regular file is refused, and
// the node is left as it was, never opened (a FIFO's reader sees no writer
// come and go).
TEST_F(UsbWriterTest, RefusesATraceThatIsNotARegularFile) {
  const fs::path ctl = m_dir / "ctl";
  int readerFd = -1;  // the FIFO's reading end: a writer could open it
  const std::vector<OddNode> nodes = {
      {"FIFO with a reader",
       [&](const fs::path& at) {
         if (!MakeFifo(at)) return false;
         readerFd = open(at.c_str(), O_RDONLY | O_NONBLOCK);
         return readerFd >= 0;
       }},
      {"device node", MakeDeviceNode},
      {"socket", MakeSocket},
  };
  for (const OddNode& node : nodes) {
    SCOPED_TRACE(node.kind);
    const fs::path at = ctl / "odd.trace";
    fs::remove(at);
    if (!node.make(at)) {
      std::printf("(no %s here: %s)\n", node.kind, std::strerror(errno));
      continue;
    }
    const fs::file_type before = fs::symlink_status(at).type();
    EXPECT_EQ(Command("reset trace=odd.trace"), "error: cannot write odd.trace\n");
    EXPECT_EQ(fs::symlink_status(at).type(), before);
  }
  ASSERT_GE(readerFd, 0);
  // A FIFO's reader is told of a hang-up only once a writer has opened it.
  pollfd p{readerFd, POLLIN, 0};
  EXPECT_EQ(poll(&p, 1, 0), 0) << "the writer opened the FIFO (events " << p.revents << ")";
  close(readerFd);
  // A regular file of that name is taken.
  fs::remove(ctl / "odd.trace");
  std::ofstream(ctl / "odd.trace") << "old trace";
  EXPECT_EQ(Command("reset trace=odd.trace"), "ok\n");
  EXPECT_EQ(ReadFile(ctl / "odd.trace").find("old trace"), std::string::npos);
  EXPECT_TRUE(Running());
}

}  // namespace
