// PageTextBuilder: the page text built from a body as it arrives, the same
// for every system's fetch.
#include "quorlex/page_fetch.h"

namespace quorlex {

void PageTextBuilder::Feed(const char* data, std::size_t size) {
  const char* end = data + size;
  while (data < end) {
    if (atLineStart_) {
      text_.append("\r\n");
      atLineStart_ = false;
    }
    // Copy up to the next carriage return or line feed in one go.
    const char* stop = data;
    while (stop < end && *stop != '\n' && *stop != '\r') ++stop;
    text_.append(data, stop);
    data = stop;
    if (data == end) break;
    if (*data == '\n') atLineStart_ = true;
    ++data;  // the line feed or carriage return is not kept
  }
}

}  // namespace quorlex
