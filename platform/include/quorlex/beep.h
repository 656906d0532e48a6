// The system's short warning sound, behind an interface that tests replace
// to count beeps.
#pragma once

namespace quorlex {

class IBeepSink {
 public:
  virtual ~IBeepSink() = default;
  // `type` is the MB_ICON* kind of beep.
  virtual void Beep(unsigned type) = 0;
};

}  // namespace quorlex
