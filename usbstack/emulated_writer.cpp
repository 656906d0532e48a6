// The emulated writer's device model: OUT reports through the boot loader,
// answers queued for the IN endpoint, and the control commands.
#include "emulated_writer.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "quorlex/isp.h"

namespace quorlex::emulated {

EmulatedWriter::EmulatedWriter(SimOptions options, ControlFolder& control)
    : m_options(std::move(options)), m_faults(FaultBudget::From(m_options)), m_control(control) {
  if (m_options.absent) m_host.Unplug();
}

bool EmulatedWriter::OpenTrace() {
  m_trace = std::make_unique<ReportTrace>();
  if (m_trace->Open(m_options.traceFile)) return true;
  std::fprintf(stderr, "quorlex-usb-writer: %s\n", m_trace->Error().c_str());
  return false;
}

bool EmulatedWriter::SaveImage(const std::string& file) const {
  const std::vector<uint8_t>& image = m_bootLoader.Image();
  std::string tmp = file + ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
    if (!out) return false;
  }
  return std::rename(tmp.c_str(), file.c_str()) == 0;
}

void EmulatedWriter::OnPresented() {
  m_bootLoader.ResetBootLoader();
  m_pending.clear();
}

void EmulatedWriter::OnOutReport(const uint8_t* data, int length) {
  if (length != int(PACKET_SIZE)) {
    // usbhid always sends the full output report; anything else is not a
    // boot loader packet.
    m_trace->Note("OUT of " + std::to_string(length) + " bytes ignored");
    return;
  }
  uint8_t report[REPORT_SIZE];
  report[0] = 0;  // the report id hidapi adds and the kernel strips
  std::memcpy(report + 1, data, PACKET_SIZE);
  m_trace->Write("OUT ", report, sizeof report);
  BootLoader::Result result = m_bootLoader.HandleReport(report, m_options, m_faults);
  if (!result.violation.empty()) {
    // Refused as a real boot loader would: no answer, nothing changed.
    // Said on standard error too, where the host driver looks for it
    // whether or not a trace was asked for.
    m_trace->Note("VIOLATION " + result.violation);
    std::fprintf(stderr, "quorlex-usb-writer: VIOLATION %s\n", result.violation.c_str());
    return;
  }
  if (result.pullOut) {
    m_trace->Note("PULLED OUT");
    m_host.Unplug();
    return;
  }
  const Clock::time_point ready = Clock::now() + std::chrono::milliseconds(m_options.delayMs);
  for (const AnswerBytes& bytes : result.answers) {
    // On the bus an answer carries no report id: a full answer (65 bytes
    // with the id) is the 64-byte packet; a short one (64 bytes, no id) is
    // one byte short of it, its first 63 bytes.
    std::vector<uint8_t> wire;
    if (bytes.size() == REPORT_SIZE) {
      wire.assign(bytes.begin() + 1, bytes.end());
    } else if (!bytes.empty()) {
      wire.assign(bytes.begin(), bytes.end() - 1);
    }
    if (!wire.empty()) m_pending.push_back({std::move(wire), ready});
  }
}

void EmulatedWriter::SendDueAnswers() {
  if (!m_host.CanSendIn()) return;
  const Clock::time_point now = Clock::now();
  while (!m_pending.empty() && m_pending.front().ready <= now) {
    const Answer& a = m_pending.front();
    std::vector<uint8_t> traced(1, 0);
    traced.insert(traced.end(), a.bytes.begin(), a.bytes.end());
    m_trace->Write("IN ", traced.data(), traced.size());
    m_host.SendIn(a.bytes);
    m_pending.pop_front();
  }
}

int EmulatedWriter::MsUntilNextAnswer() const {
  if (m_pending.empty() || !m_host.CanSendIn()) return -1;
  auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(m_pending.front().ready - Clock::now()).count();
  return wait < 0 ? 0 : int(wait) + 1;
}

std::string EmulatedWriter::RunCommand(const std::string& line) {
  const std::string verb = line.substr(0, line.find(' '));
  const std::string rest = line.size() > verb.size() ? line.substr(verb.size() + 1) : std::string();
  if (verb == "unplug") {
    m_host.Unplug();
    return "ok";
  }
  if (verb == "plug") {
    m_host.Plug();
    return "ok";
  }
  if (verb == "save") {
    if (!ControlFolder::IsPlainName(rest))
      return "error: save needs a file name in the control folder, not \"" + rest + "\"";
    const std::vector<uint8_t>& image = m_bootLoader.Image();
    return m_control.WriteFile(rest, std::string(image.begin(), image.end())) ? "ok" : "error: cannot write " + rest;
  }
  if (verb == "reset") return Reset(rest);
  return "error: unknown command \"" + verb + "\"";
}

std::string EmulatedWriter::Reset(const std::string& optionText) {
  SimOptions options;
  std::string error;
  if (!optionText.empty() && !ParseSimOptions(optionText, &options, &error)) return "error: " + error;
  // The trace goes to a file of the control folder, opened there and handed
  // to the trace by descriptor.
  int traceFd = -1;
  const std::string traceName = options.traceFile;
  if (!traceName.empty()) {
    if (!ControlFolder::IsPlainName(traceName))
      return "error: trace needs a file name in the control folder, not \"" + traceName + "\"";
    traceFd = m_control.OpenForWriting(traceName, &error);
    if (traceFd < 0) return "error: " + error;
    options.traceFile = "/proc/self/fd/" + std::to_string(traceFd);
  }
  m_options = options;
  m_faults = FaultBudget::From(m_options);
  m_bootLoader = BootLoader();
  m_trace = std::make_unique<ReportTrace>();
  const bool traced = m_trace->Open(m_options.traceFile);
  if (traceFd >= 0) close(traceFd);
  m_options.traceFile = traceName;
  if (!traced) return "error: cannot write " + traceName;
  m_pending.clear();
  if (m_options.absent) {
    m_host.Unplug();
  } else {
    m_host.Plug();
  }
  return "ok";
}

}  // namespace quorlex::emulated
