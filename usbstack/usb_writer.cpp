// The emulated USB writer: the boot loader's device side presented as a
// full-speed USB HID device over the usbredir protocol, so that a QEMU
// guest's own USB stack (xHCI, usbhid, hidraw, udev) enumerates it and the
// programs built on this machine talk to it through hidapi unchanged.
//
// It plays usbredir's usb-host role on a TCP socket on 127.0.0.1 (QEMU's
// usb-redir device connects as the client). Every OUT report goes through
// the same BootLoader class as the in-process simulated writer; its answers
// go back as interrupt IN packets. On request it pulls itself out and plugs
// itself back in, so tests re-plug without touching QEMU:
//   - SIGUSR1 pulls out, SIGUSR2 plugs in;
//   - a command file in the control folder (--control DIR), see
//     control_folder.h and emulated_writer.h for the commands.
// --image FILE saves the image received at exit.
//
// The options are the simulated writer's; "absent" starts it pulled out,
// "denied" and "count" have no meaning here (access to the node is udev's
// matter in the guest, and it is one device).
//
// This file holds the program: its arguments, the listening socket and the
// loop that serves the guest, the control folder and the signals.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "control_folder.h"
#include "emulated_writer.h"

namespace {

using quorlex::SimOptions;
using quorlex::emulated::ControlFolder;
using quorlex::emulated::EmulatedWriter;
using quorlex::emulated::RedirHost;

volatile sig_atomic_t g_unplugRequest = 0, g_plugRequest = 0, g_stop = 0;

void OnSignal(int signo) {
  if (signo == SIGUSR1) g_unplugRequest = 1;
  if (signo == SIGUSR2) g_plugRequest = 1;
  if (signo == SIGTERM || signo == SIGINT || signo == SIGHUP) g_stop = 1;
}

// Serves until a stop signal: the signals, the control folder, the answers
// that are due, then a poll of the sockets no longer than the next of them.
int Run(EmulatedWriter& writer, ControlFolder& control, int listenFd) {
  RedirHost& host = writer.Host();
  while (!g_stop) {
    if (g_unplugRequest) {
      g_unplugRequest = 0;
      host.Unplug();
    }
    if (g_plugRequest) {
      g_plugRequest = 0;
      host.Plug();
    }
    std::string line;
    switch (control.TakeCommand(&line)) {
      case ControlFolder::Take::kNone:
        break;
      case ControlFolder::Take::kCommand:
        control.Answer(writer.RunCommand(line));
        break;
      case ControlFolder::Take::kRefused:
        control.Answer(line);
        break;
    }
    writer.SendDueAnswers();
    host.Flush();

    pollfd fds[2];
    nfds_t n = 0;
    fds[n++] = {listenFd, POLLIN, 0};
    if (host.Fd() >= 0) fds[n++] = {host.Fd(), host.PollEvents(), 0};
    int timeout = control.IsOpen() ? 50 : 200;
    const int answerWait = writer.MsUntilNextAnswer();
    if (answerWait >= 0 && answerWait < timeout) timeout = answerWait;
    if (poll(fds, n, timeout) < 0) {
      if (errno == EINTR) continue;
      std::perror("quorlex-usb-writer: poll");
      return 1;
    }
    // The current guest first: one that has just gone must be closed
    // before a new one is accepted.
    if (n > 1) host.Service(fds[1].revents);
    if (fds[0].revents & POLLIN) host.Accept(listenFd);
  }
  return 0;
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

  ControlFolder control;
  if (!controlDir.empty() && !control.Open(controlDir)) return 1;
  EmulatedWriter writer(options, control);
  if (!writer.OpenTrace()) return 1;
  int rc = Run(writer, control, listenFd);
  if (!imageFile.empty() && !writer.SaveImage(imageFile)) {
    std::fprintf(stderr, "quorlex-usb-writer: cannot write %s\n", imageFile.c_str());
    rc = 1;
  }
  close(listenFd);
  return rc;
}
