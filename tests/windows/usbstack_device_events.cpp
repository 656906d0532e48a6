// A probe for the USB-stack scenario of the Windows programs: it opens the
// program's device events (a message-only window registered for the HID
// interface class) and prints each arrival and removal handed on, one a
// line, until a stop file appears or the time limit runs out.
//
//   usbstack_device_events.exe STOP_FILE SECONDS
//
// Output: "watching" once the window is registered, then "arrival PATH" or
// "removal PATH" per notification, each line flushed at once. Exit status:
// 0 when the stop file appeared, 3 when the time limit ran out first, 2 when
// the system's notifications could not be reached, 1 on bad arguments.
#include <windows.h>
#include <dbt.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "quorlex/device_events.h"
#include "quorlex/wide_text.h"

using namespace std::chrono_literals;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: usbstack_device_events STOP_FILE SECONDS\n");
    return 1;
  }
  const std::wstring stopFile = quorlex::WidePath(argv[1]);
  const long seconds = std::strtol(argv[2], nullptr, 10);
  if (stopFile.empty() || seconds <= 0) {
    std::fprintf(stderr, "usbstack_device_events: a stop file and a positive number of seconds, please\n");
    return 1;
  }
  std::unique_ptr<quorlex::IDeviceEvents> events = quorlex::OpenDeviceEvents();
  if (!events->IsWatching()) {
    std::printf("not watching\n");
    std::fflush(stdout);
    return 2;
  }
  std::printf("watching\n");
  std::fflush(stdout);

  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < end) {
    for (const quorlex::DeviceNotification& n : events->Wait(200ms)) {
      const char* what = n.event == DBT_DEVICEARRIVAL ? "arrival" : "removal";
      std::printf("%s %s\n", what, n.path.c_str());
      std::fflush(stdout);
    }
    if (GetFileAttributesW(stopFile.c_str()) != INVALID_FILE_ATTRIBUTES) return 0;
  }
  std::printf("time limit\n");
  std::fflush(stdout);
  return 3;
}
