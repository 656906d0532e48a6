// Reading the simulated writer's bus trace in the command line's tests: a
// text's lines, and the image a writer received, put back together from
// the packets the trace shows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../portable_test.h"

namespace quorlex_test {

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The image the writer received, from a trace: the header's data, then
// each continuation packet's, up to the length the header announced.
inline std::vector<uint8_t> ImageFromTrace(const std::filesystem::path& trace) {
  std::vector<uint8_t> image;
  uint32_t length = 0;
  bool started = false;
  for (const std::string& line : Lines(Slurp(trace))) {
    if (line.rfind("OUT ", 0) != 0) continue;
    std::vector<uint8_t> r;
    for (size_t i = 4; i + 1 < line.size(); i += 2) r.push_back(uint8_t(std::stoi(line.substr(i, 2), nullptr, 16)));
    if (r.size() != 65) continue;
    const uint32_t command = r[1] | r[2] << 8 | r[3] << 16 | uint32_t(r[4]) << 24;
    if (command == 0xA0) {
      started = true;
      length = r[13] | r[14] << 8 | r[15] << 16 | uint32_t(r[16]) << 24;
      image.assign(r.begin() + 17, r.begin() + 17 + std::min<uint32_t>(length, 48));
    } else if (command == 0 && started) {
      const size_t n = std::min<size_t>(56, length - image.size());
      image.insert(image.end(), r.begin() + 9, r.begin() + 9 + long(n));
    }
  }
  return image;
}

}  // namespace quorlex_test
