// Records reports on their way through to the real backend.
#include "tracing_backend.h"

namespace quorlex {
namespace {

// Wraps each device that the inner backend opens, so that its reports pass through Record of the
// one shared TracingBackend on their way. The devices keep a plain pointer to that backend, which
// must therefore outlive them.
class TracingDevice final : public IHidDevice {
 public:
  TracingDevice(std::unique_ptr<IHidDevice> inner, TracingBackend* trace)
      : m_inner(std::move(inner)), m_trace(trace) {}
  int Write(const uint8_t* data, size_t length, int timeoutMs) override {
    // Recorded before the call, so the trace shows the report even when the write then fails.
    m_trace->Record("OUT ", data, length);
    return m_inner->Write(data, length, timeoutMs);
  }
  int Read(uint8_t* buffer, size_t capacity, int timeoutMs) override {
    int n = m_inner->Read(buffer, capacity, timeoutMs);
    // A zero or negative result leaves no line, and only the n bytes received are recorded, not
    // the full capacity.
    if (n > 0) m_trace->Record("IN ", buffer, size_t(n));
    return n;
  }

 private:
  std::unique_ptr<IHidDevice> m_inner;
  TracingBackend* m_trace;
};

}  // namespace

TracingBackend::TracingBackend(std::shared_ptr<IHidBackend> inner, std::unique_ptr<OutputStream> trace)
    : m_inner(std::move(inner)), m_trace(std::move(trace)) {}

std::unique_ptr<IHidDevice> TracingBackend::Open(const std::string& path, int* errorCode) {
  std::unique_ptr<IHidDevice> device = m_inner->Open(path, errorCode);
  if (!device) return nullptr;
  return std::make_unique<TracingDevice>(std::move(device), this);
}

void TracingBackend::Record(const char* direction, const uint8_t* data, size_t length) {
  static const char digits[] = "0123456789abcdef";
  std::string line = direction;
  line.reserve(line.size() + 2 * length + 1);
  for (size_t i = 0; i < length; ++i) {
    line += digits[data[i] >> 4];
    line += digits[data[i] & 15];
  }
  line += '\n';
  std::lock_guard<std::mutex> lock(m_lock);
  m_trace->Write(line);
}

std::string TracingBackend::Error() {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_trace->Error();
}

}  // namespace quorlex
