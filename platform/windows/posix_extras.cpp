// memmem by Knuth-Morris-Pratt: each byte of the haystack is looked at a
// bounded number of times, whatever the two texts hold.
#include "posix_extras.h"

#include <cstdint>
#include <vector>

extern "C" void* memmem(const void* haystack, size_t haystackLength, const void* needle, size_t needleLength) {
  const auto* text = static_cast<const unsigned char*>(haystack);
  const auto* word = static_cast<const unsigned char*>(needle);
  if (needleLength == 0) return const_cast<void*>(haystack);
  if (needleLength > haystackLength) return nullptr;
  // border[i]: length of the longest proper border of word[0..i].
  std::vector<size_t> border(needleLength, 0);
  for (size_t i = 1, k = 0; i < needleLength; ++i) {
    while (k > 0 && word[i] != word[k]) k = border[k - 1];
    if (word[i] == word[k]) ++k;
    border[i] = k;
  }
  for (size_t i = 0, k = 0; i < haystackLength; ++i) {
    while (k > 0 && text[i] != word[k]) k = border[k - 1];
    if (text[i] == word[k]) ++k;
    if (k == needleLength) return const_cast<unsigned char*>(text + i + 1 - needleLength);
  }
  return nullptr;
}
