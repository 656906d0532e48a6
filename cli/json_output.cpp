// JSON documents and progress lines of the command line.
#include "json_output.h"

#include <cstring>

#include "cli_language.h"
#include "quorlex/messages.h"

namespace quorlex {

using json = nlohmann::ordered_json;

std::string DumpJson(const json& value) {
  // The indent of -1 puts the whole value on one line, so one progress event is one line. Valid
  // non-ASCII text is left as it is, and only bad bytes are replaced.
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

json ListJson(const std::vector<ListedWriter>& writers) {
  json list = json::array();
  for (const ListedWriter& w : writers) {
    // Four hex digits and the terminator; a uint16_t never needs more, and 0x5 is padded to
    // "0005".
    char id[5];
    json item = {{"path", w.path}};
    std::snprintf(id, sizeof id, "%04x", w.vendorId);
    item["vendor_id"] = id;
    std::snprintf(id, sizeof id, "%04x", w.productId);
    item["product_id"] = id;
    item["can_open"] = w.openError == 0;
    if (w.openError != 0) item["open_error"] = std::strerror(w.openError);
    list.push_back(std::move(item));
  }
  return json{{"writers", std::move(list)}};
}

json TransformJson(const TransformReport& r) {
  json value = {
      {"path", r.path.empty() ? json(nullptr) : json(r.path)},
      {"series", r.series},
      {"result", r.result},
      {"exit_code", r.exitCode},
      {"image_size", r.imageSize},
      {"image_checksum", r.imageChecksum < 0 ? json(nullptr) : json(r.imageChecksum)},
      {"device_checksum", r.deviceChecksum < 0 ? json(nullptr) : json(r.deviceChecksum)},
      {"image_sha256", r.imageSha256.empty() ? json(nullptr) : json(r.imageSha256)},
      {"progress", r.progress},
      {"seconds", double(int64_t(r.seconds * 1000 + 0.5)) / 1000},
      // A message for people, kept in English in every language.
      {"error", r.error.empty() ? json(nullptr) : json(EnglishOf(r.error))},
  };
  return value;
}

bool TransformFromJson(const nlohmann::json& v, TransformReport* r) {
  if (!v.is_object()) return false;
  auto text = [&](const char* key, std::string* out) {
    auto it = v.find(key);
    if (it == v.end() || !(it->is_string() || it->is_null())) return false;
    *out = it->is_null() ? std::string() : it->get<std::string>();
    return true;
  };
  auto number = [&](const char* key, auto* out, bool nullable) {
    auto it = v.find(key);
    if (it == v.end()) return false;
    if (it->is_null() && nullable) {
      *out = -1;
      return true;
    }
    if (!it->is_number()) return false;
    *out = it->get<std::remove_pointer_t<decltype(out)>>();
    return true;
  };
  TransformReport out;
  if (!text("path", &out.path) || !text("series", &out.series) || !text("result", &out.result) ||
      !text("error", &out.error) || !text("image_sha256", &out.imageSha256) || !number("exit_code", &out.exitCode, false) ||
      !number("image_size", &out.imageSize, false) || !number("image_checksum", &out.imageChecksum, true) ||
      !number("device_checksum", &out.deviceChecksum, true) || !number("progress", &out.progress, false) ||
      !number("seconds", &out.seconds, false))
    return false;
  *r = std::move(out);
  return true;
}

std::string ProgressLine(const std::string& path, int percent, const std::string& imageSha256) {
  return DumpJson(json{{"event", "progress"},
                       {"path", path},
                       {"percent", percent},
                       {"image_sha256", imageSha256.empty() ? json(nullptr) : json(imageSha256)}});
}

ProgressStepPort::ProgressStepPort(std::shared_ptr<IWindowPort> inner, std::function<void(int)> sink)
    : m_inner(std::move(inner)), m_sink(std::move(sink)) {}

long ProgressStepPort::SendProgressMessage(unsigned message, long wParam) {
  // The message goes on before the sink runs, and its result is returned unchanged. Positions 0,
  // 0, 5, 5, 10 reach the sink as 5 and 10; a 0 after a shown step counts as a change and is
  // reported.
  const long result = m_inner->SendProgressMessage(message, wParam);
  if (message == PBM_SETPOS) {
    const int position = int(wParam);
    // The bar starts at 0 with every command; that is no step.
    if (position != m_shown && !(m_shown < 0 && position == 0)) {
      m_shown = position;
      m_sink(position);
    }
  }
  return result;
}

}  // namespace quorlex
