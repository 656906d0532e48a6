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
    : options_(std::move(options)), faults_(FaultBudget::From(options_)), control_(control) {
  if (options_.absent) host_.Unplug();
}

bool EmulatedWriter::OpenTrace() {
  trace_ = std::make_unique<ReportTrace>();
  if (trace_->Open(options_.traceFile)) return true;
  std::fprintf(stderr, "quorlex-usb-writer: %s\n", trace_->Error().c_str());
  return false;
}

bool EmulatedWriter::SaveImage(const std::string& file) const {
  const std::vector<uint8_t>& image = bootLoader_.Image();
  std::string tmp = file + ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
    if (!out) return false;
  }
  return std::rename(tmp.c_str(), file.c_str()) == 0;
}

void EmulatedWriter::OnPresented() {
  bootLoader_.ResetBootLoader();
  pending_.clear();
}

void EmulatedWriter::OnOutReport(const uint8_t* data, int length) {
  if (length != int(PACKET_SIZE)) {
    // usbhid always sends the full output report; anything else is not a
    // boot loader packet.
    trace_->Note("OUT of " + std::to_string(length) + " bytes ignored");
    return;
  }
  uint8_t report[REPORT_SIZE];
  report[0] = 0;  // the report id hidapi adds and the kernel strips
  std::memcpy(report + 1, data, PACKET_SIZE);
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
    host_.Unplug();
    return;
  }
  const Clock::time_point ready = Clock::now() + std::chrono::milliseconds(options_.delayMs);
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
    if (!wire.empty()) pending_.push_back({std::move(wire), ready});
  }
}

void EmulatedWriter::SendDueAnswers() {
  if (!host_.CanSendIn()) return;
  const Clock::time_point now = Clock::now();
  while (!pending_.empty() && pending_.front().ready <= now) {
    const Answer& a = pending_.front();
    std::vector<uint8_t> traced(1, 0);
    traced.insert(traced.end(), a.bytes.begin(), a.bytes.end());
    trace_->Write("IN ", traced.data(), traced.size());
    host_.SendIn(a.bytes);
    pending_.pop_front();
  }
}

int EmulatedWriter::MsUntilNextAnswer() const {
  if (pending_.empty() || !host_.CanSendIn()) return -1;
  auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(pending_.front().ready - Clock::now()).count();
  return wait < 0 ? 0 : int(wait) + 1;
}

std::string EmulatedWriter::RunCommand(const std::string& line) {
  const std::string verb = line.substr(0, line.find(' '));
  const std::string rest = line.size() > verb.size() ? line.substr(verb.size() + 1) : std::string();
  if (verb == "unplug") {
    host_.Unplug();
    return "ok";
  }
  if (verb == "plug") {
    host_.Plug();
    return "ok";
  }
  if (verb == "save") {
    if (!ControlFolder::IsPlainName(rest))
      return "error: save needs a file name in the control folder, not \"" + rest + "\"";
    const std::vector<uint8_t>& image = bootLoader_.Image();
    return control_.WriteFile(rest, std::string(image.begin(), image.end())) ? "ok" : "error: cannot write " + rest;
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
    traceFd = control_.OpenForWriting(traceName, &error);
    if (traceFd < 0) return "error: " + error;
    options.traceFile = "/proc/self/fd/" + std::to_string(traceFd);
  }
  options_ = options;
  faults_ = FaultBudget::From(options_);
  bootLoader_ = BootLoader();
  trace_ = std::make_unique<ReportTrace>();
  const bool traced = trace_->Open(options_.traceFile);
  if (traceFd >= 0) close(traceFd);
  options_.traceFile = traceName;
  if (!traced) return "error: cannot write " + traceName;
  pending_.clear();
  if (options_.absent) {
    host_.Unplug();
  } else {
    host_.Plug();
  }
  return "ok";
}

}  // namespace quorlex::emulated
