// Byte-sum checksum of packets and images.
#include "quorlex/isp.h"

namespace quorlex {

uint16_t ComputeChecksum(const uint8_t* data, int length) {
  uint32_t sum = 0;
  for (int i = 0; i < length; ++i) sum += data[i];
  return uint16_t(sum & 0xFFFF);
}

}  // namespace quorlex
