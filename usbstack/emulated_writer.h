// The emulated writer's device model: the boot loader (the same BootLoader
// class as the in-process simulated writer, with its options and fault
// budget), the answers waiting to go out on the IN endpoint (each after the
// writer's answer delay), the traffic trace, and the commands of the
// control folder:
//   unplug | plug | reset [OPTIONS] | save NAME
// "reset" starts a fresh boot loader with new options (the simulator's
// option text, whose trace=NAME starts a new trace in the control folder)
// and plugs in; "save" writes the image received so far into the control
// folder.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "control_folder.h"
#include "quorlex/boot_loader.h"
#include "quorlex/report_trace.h"
#include "quorlex/simulated_writer.h"
#include "redir_host.h"

namespace quorlex::emulated {

class EmulatedWriter : public RedirHost::Device {
 public:
  using Clock = std::chrono::steady_clock;

  EmulatedWriter(SimOptions options, ControlFolder& control);

  RedirHost& Host() { return m_host; }

  // Opens the trace the start options name (a path of this machine, given
  // by whoever started the writer); false with the reason on standard error.
  bool OpenTrace();
  // Carries out one control command; the reply ("ok" or "error: ...").
  std::string RunCommand(const std::string& line);
  // Writes the image received so far to FILE (a path of this machine).
  bool SaveImage(const std::string& file) const;

  // Sends the answers that are due, when the guest can read them.
  void SendDueAnswers();
  // Milliseconds until the next answer is due, -1 when none waits.
  int MsUntilNextAnswer() const;

  // RedirHost::Device
  void OnPresented() override;
  void DropAnswers() override { m_pending.clear(); }
  void OnOutReport(const uint8_t* data, int length) override;

 private:
  struct Answer {
    std::vector<uint8_t> bytes;  // as sent on the wire (report id stripped)
    Clock::time_point ready;
  };
  std::string Reset(const std::string& optionText);

  SimOptions m_options;
  FaultBudget m_faults;
  BootLoader m_bootLoader;
  // A trace file is opened once; a new trace is a new object.
  std::unique_ptr<ReportTrace> m_trace = std::make_unique<ReportTrace>();
  std::deque<Answer> m_pending;
  ControlFolder& m_control;
  RedirHost m_host{*this};
};

}  // namespace quorlex::emulated
