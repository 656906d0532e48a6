// A source of device events that the contract test of device_events.h
// (device_events_test.cpp) can drive, around one implementation of the
// interface: each system's form makes writers arrive and leave as that
// system reports them, and tells whether what an event loop waits on is
// set. Its forms: Windows' own (WM_DEVICECHANGE sent to the watcher's
// window, under Wine), the window tests' stand-in on Linux (a pipe), and
// libudev's monitor on a real USB stack in the test guest (the emulated
// writer pulled out and plugged in through its control folder).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quorlex/device_events.h"

namespace quorlex_test {

class DeviceEventsFeed {
 public:
  virtual ~DeviceEventsFeed() = default;
  // The implementation under test, watching since the feed was made.
  virtual quorlex::IDeviceEvents& Events() = 0;
  // Whether what Events().WaitHandle() names is set now, without waiting.
  virtual bool HandleIsSet(std::intptr_t handle) = 0;
  // A writer's interface arrives (another writer's at each call, two at
  // the most at a time); returns its path as the system names it.
  virtual std::string PlugWriter() = 0;
  // The interface at `path` goes.
  virtual void Unplug(const std::string& path) = 0;
  // Whether this source can make an interface that is not a writer's
  // arrive (OtherArrives() returns its path).
  virtual bool HasOtherInterfaces() const = 0;
  virtual std::string OtherArrives() = 0;
};

// The feed of this build (one per test program).
std::unique_ptr<DeviceEventsFeed> MakeDeviceEventsFeed();

}  // namespace quorlex_test
