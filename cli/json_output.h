// The command line's machine-readable output: the JSON documents of list,
// info, transform and images, and the progress lines of --progress=json. JSON is
// written with invalid UTF-8 replaced, so text from a device never breaks
// a document.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "quorlex/window_port.h"

namespace quorlex {

// One writer as `list` shows it.
struct ListedWriter {
  std::string path;
  uint16_t vendorId = 0;
  uint16_t productId = 0;
  int openError = 0;  // 0: it opens; else the errno of the failed open
};

// The outcome of a transform of one writer.
struct TransformReport {
  std::string path;            // empty when no writer was reached
  std::string series;          // the combo entry, e.g. "ZK32A, ZK33A"
  std::string result;          // "success", "failed", "no writer", "error"
  int exitCode = 0;
  uint32_t imageSize = 0;      // 0 when no image was prepared
  int imageChecksum = -1;      // -1: not known
  int deviceChecksum = -1;     // -1: the writer reported none
  std::string imageSha256;     // the image's SHA-256; empty when none was prepared
  int progress = 0;            // the bar's last position
  double seconds = 0;
  std::string error;           // one line, empty on success
};

// Serialises without ever throwing on bad UTF-8. Keys keep the order in
// which they were written.
std::string DumpJson(const nlohmann::ordered_json& value);

nlohmann::ordered_json ListJson(const std::vector<ListedWriter>& writers);
nlohmann::ordered_json TransformJson(const TransformReport& report);
// Reads back what TransformJson wrote; false when a field is missing or of
// the wrong type.
bool TransformFromJson(const nlohmann::json& value, TransformReport* report);

// {"event":"progress","path":...,"percent":N,"image_sha256":...}
std::string ProgressLine(const std::string& path, int percent, const std::string& imageSha256);

// A window port that passes everything to an inner port and reports each
// visible progress step (the positions the bar shows, a fresh 0 at the
// start left out, each change once) to a sink.
class ProgressStepPort final : public IWindowPort {
 public:
  ProgressStepPort(std::shared_ptr<IWindowPort> inner, std::function<void(int percent)> sink);

  long SendProgressMessage(unsigned message, long wParam) override;
  void SetControlText(int id, const std::string& text) override { m_inner->SetControlText(id, text); }
  void EnableControl(int id, bool enable) override { m_inner->EnableControl(id, enable); }
  void ShowControl(int id, bool show) override { m_inner->ShowControl(id, show); }
  void InvalidateWindow() override { m_inner->InvalidateWindow(); }
  int MessageBox(const std::string& text, const std::string& caption, unsigned type) override {
    return m_inner->MessageBox(text, caption, type);
  }
  void Beep(unsigned type) override { m_inner->Beep(type); }
  void RefreshCursor() override { m_inner->RefreshCursor(); }
  int GetSeriesSelection() override { return m_inner->GetSeriesSelection(); }

 private:
  std::shared_ptr<IWindowPort> m_inner;
  std::function<void(int)> m_sink;
  int m_shown = -1;
};

}  // namespace quorlex
