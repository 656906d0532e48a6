// TextProgressModel: what the text progress bar is, without a toolkit. It
// keeps the bar's position, range, step, colours, custom text and
// show-text flag, answers the progress messages from them, and tells the
// window what each answer asks of it (invalidate, repaint at once, send
// itself a new position, let its default processing answer, announce a
// change to assistive tools). For painting it gives the text shown, the
// size of its font, the four colours and the split of the client area at
// the bar's edge. Both windows hold one and keep only the drawing and the
// delivery of messages; the Qt window stores its text as UTF-8 (char), the
// Win32 window as UTF-16 (wchar_t), and each passes its own range
// structure (two ints, iLow and iHigh) for PBM_GETRANGE.
//
// Arithmetic never overflows: positions wrap as the 32-bit control's do,
// and a fraction far outside the range saturates, so a bar far above its
// maximum is full and reads a percentage above 100, and one far below is
// empty and reads a negative one.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace quorlex {

// The message codes the bar answers, named apart from the system headers'
// macros so this header can sit beside them; each window checks at compile
// time that they agree with the codes it receives.
namespace progress_message {
constexpr unsigned kSetText = 0x000C;
constexpr unsigned kGetText = 0x000D;
constexpr unsigned kSetRange = 0x0401;
constexpr unsigned kSetPos = 0x0402;
constexpr unsigned kDeltaPos = 0x0403;
constexpr unsigned kSetStep = 0x0404;
constexpr unsigned kStepIt = 0x0405;
constexpr unsigned kSetRange32 = 0x0406;
constexpr unsigned kGetRange = 0x0407;
constexpr unsigned kGetPos = 0x0408;
constexpr unsigned kSetBarColor = 0x0409;
constexpr unsigned kSetBkColor = 0x2001;
constexpr unsigned kSetTextColor = 0x0400 + 100;
constexpr unsigned kShowText = 0x0400 + 101;
}  // namespace progress_message

// A colour as 0x00BBGGRR; kProgressDefaultColour selects the system colour.
constexpr std::uint32_t kProgressDefaultColour = 0xFF000000u;

// The font sizes of the text, in pixels at 96 dots per inch: the verdicts
// stand out, everything else is small.
constexpr int kProgressVerdictPixels = 27;
constexpr int kProgressTextPixels = 14;

// A rectangle by its edges, right and bottom exclusive.
struct ProgressRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool operator==(const ProgressRect&) const = default;
};

// The client area split at the bar's edge; an edge beyond either end gives
// the same split as one at that end.
struct ProgressSplit {
  ProgressRect filled;
  ProgressRect empty;
};

// The colours of one paint, system colours already put in for the defaults.
struct ProgressColours {
  std::uint32_t bar;
  std::uint32_t empty;
  std::uint32_t textOverFilled;
  std::uint32_t textOverEmpty;
};

// What one message asks of the window beside its result.
struct ProgressAnswer {
  std::int64_t result = 0;
  // False: the bar does not know the message; the window's default
  // processing answers.
  bool handled = true;
  // The window's default processing runs first and its result is the
  // answer (`result` is what the plain control answers).
  bool defaultFirst = false;
  // PBM_DELTAPOS and PBM_STEPIT: the window sends itself PBM_SETPOS with
  // this position and answers its result.
  std::optional<int> sendSetPos;
  bool invalidate = false;  // the whole control, with erasure
  bool repaintNow = false;  // the whole control, synchronously
  bool positionChanged = false;
  bool rangeChanged = false;
  bool textChanged = false;
  bool percentChanged = false;
};

namespace progress_detail {

// Widget extents are far below this; a fraction far outside the range
// saturates here instead of overflowing the int conversion.
constexpr double kExtentLimit = 1 << 24;

inline int TruncSaturated(double value, double limit) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(value, -limit, limit));
}
// Message parameters carry signed ints in their low 32 bits.
inline int IntParam(std::uintptr_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }
inline int WrapAdd(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int64_t PackRange(int low, int high) {
  return static_cast<std::int64_t>((static_cast<std::uint32_t>(low) & 0xFFFFu) |
                                   ((static_cast<std::uint32_t>(high) & 0xFFFFu) << 16));
}
// Whether `c` continues a character begun before it: a UTF-8 continuation
// byte, or the second half of a UTF-16 surrogate pair.
template <class Char>
bool ContinuesCharacter(Char c) {
  if constexpr (sizeof(Char) == 1) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
  } else {
    return (static_cast<std::uint32_t>(c) & 0xFC00u) == 0xDC00u;
  }
}
template <class Char>
std::basic_string<Char> Widen(const std::string& ascii) {
  return std::basic_string<Char>(ascii.begin(), ascii.end());
}

}  // namespace progress_detail

template <class Char, class Range>
class TextProgressModel {
 public:
  using String = std::basic_string<Char>;

  // One message. Pointers travel in lParam: PBM_GETRANGE a Range* (may be
  // null), WM_SETTEXT a const Char* (may be null), WM_GETTEXT a Char*
  // buffer of wParam characters. `extent` is the client extent along the
  // direction the bar fills, for the repaint rule of PBM_SETPOS.
  ProgressAnswer Message(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam, int extent) {
    namespace m = progress_message;
    using namespace progress_detail;
    ProgressAnswer answer;
    switch (msg) {
      case m::kSetText:
        return SetText(reinterpret_cast<const Char*>(lParam));
      case m::kGetText:
        answer.result = GetText(static_cast<std::size_t>(wParam), reinterpret_cast<Char*>(lParam));
        return answer;
      case m::kDeltaPos:
        answer.sendSetPos = WrapAdd(m_nPos, IntParam(wParam));
        return answer;
      case m::kGetPos:
        answer.result = m_nPos;
        return answer;
      case m::kGetRange:
        if (lParam != 0) {
          auto* range = reinterpret_cast<Range*>(lParam);
          range->iLow = m_nRangeMin;
          range->iHigh = m_nRangeMax;
        }
        answer.result = wParam != 0 ? m_nRangeMin : m_nRangeMax;
        return answer;
      case m::kSetBarColor:
        return SetColour(m_crBar, lParam);
      case m::kSetBkColor:
        return SetColour(m_crBarBk, lParam);
      case m::kSetTextColor:
        return SetColour(m_crText, lParam);
      case m::kSetPos:
        return SetPos(IntParam(wParam), extent);
      case m::kSetRange:
        return SetRange(static_cast<int>(lParam & 0xFFFF), static_cast<int>((lParam >> 16) & 0xFFFF));
      case m::kSetRange32:
        return SetRange(IntParam(wParam), IntParam(static_cast<std::uintptr_t>(lParam)));
      case m::kSetStep:
        answer.result = m_nStep;
        m_nStep = IntParam(wParam);
        return answer;
      case m::kStepIt:
        answer.sendSetPos = WrapAdd(m_nPos, m_nStep);
        return answer;
      case m::kShowText:
        answer.defaultFirst = true;  // the plain control ignores it: 0
        answer.invalidate = wParam != m_bShowText;
        m_bShowText = wParam;
        return answer;
      default:
        answer.handled = false;
        return answer;
    }
  }

  // The client area changed size, or the bar now fills the other way: the
  // next position repaints.
  void ForgetBarExtent() { m_nLastBarWidth = -1; }

  int Position() const { return m_nPos; }
  int RangeMin() const { return m_nRangeMin; }
  int RangeMax() const { return m_nRangeMax; }
  bool HasBar() const { return m_nRangeMin < m_nRangeMax; }
  bool ShowsText() const { return m_bShowText != 0; }
  const String& CustomText() const { return m_strCustomText; }

  // The percentage shown, f × 100 truncated; none while the range is empty.
  std::optional<int> Percent() const {
    if (!HasBar()) return std::nullopt;
    return progress_detail::TruncSaturated(Fraction() * 100.0, std::numeric_limits<int>::max());
  }

  // The text drawn across the bar: the custom text, else the percentage;
  // empty while the range is empty.
  String DisplayText() const {
    if (!m_strCustomText.empty()) return m_strCustomText;
    const std::optional<int> percent = Percent();
    if (!percent) return String();
    return progress_detail::Widen<Char>(std::to_string(*percent) + "%");
  }

  // The pixel size of the text's font: large only for exactly "NG" or
  // "PASS".
  int TextPixels() const {
    const String shown = DisplayText();
    return shown == progress_detail::Widen<Char>("NG") || shown == progress_detail::Widen<Char>("PASS")
               ? kProgressVerdictPixels
               : kProgressTextPixels;
  }

  // The colours, with `systemBar` and `systemEmpty` (the highlight and the
  // window colour) for the defaults. With the default text colour the text
  // takes the colour of the other side.
  ProgressColours Colours(std::uint32_t systemBar, std::uint32_t systemEmpty) const {
    ProgressColours c;
    c.bar = m_crBar == kProgressDefaultColour ? systemBar : m_crBar;
    c.empty = m_crBarBk == kProgressDefaultColour ? systemEmpty : m_crBarBk;
    c.textOverFilled = m_crText == kProgressDefaultColour ? c.empty : m_crText;
    c.textOverEmpty = m_crText == kProgressDefaultColour ? c.bar : m_crText;
    return c;
  }

  // The client area of `width` × `height` split at the bar's edge; a
  // vertical bar fills from the bottom.
  ProgressSplit Split(int width, int height, bool vertical) const {
    ProgressSplit s;
    if (vertical) {
      const int top = height - std::clamp(FilledExtent(height), 0, height);
      s.filled = {0, top, width, height};
      s.empty = {0, 0, width, top};
    } else {
      const int edge = std::clamp(FilledExtent(width), 0, width);
      s.filled = {0, 0, edge, height};
      s.empty = {edge, 0, width, height};
    }
    return s;
  }

  // Filled length for a client extent of `total` pixels, truncated and
  // saturated; kNoBar while the range is empty.
  int FilledExtent(int total) const {
    if (!HasBar()) return kNoBar;
    return progress_detail::TruncSaturated(total * Fraction(), progress_detail::kExtentLimit);
  }

  // Differs from every extent a valid range yields, so the first position
  // after the range becomes valid again repaints.
  static constexpr int kNoBar = std::numeric_limits<int>::min();

 private:
  double Fraction() const {
    return (static_cast<double>(m_nPos) - m_nRangeMin) / (static_cast<double>(m_nRangeMax) - m_nRangeMin);
  }

  ProgressAnswer SetPos(int pos, int extent) {
    ProgressAnswer answer;
    const std::optional<int> oldPercent = Percent();
    answer.result = m_nPos;
    answer.positionChanged = pos != m_nPos;
    m_nPos = pos;
    answer.percentChanged = Percent() != oldPercent;
    const int filled = FilledExtent(extent);
    if (filled != m_nLastBarWidth) {
      m_nLastBarWidth = filled;
      answer.repaintNow = true;
    }
    return answer;
  }

  ProgressAnswer SetRange(int low, int high) {
    ProgressAnswer answer;
    const std::optional<int> oldPercent = Percent();
    answer.result = progress_detail::PackRange(m_nRangeMin, m_nRangeMax);
    answer.rangeChanged = low != m_nRangeMin || high != m_nRangeMax;
    m_nRangeMin = low;
    m_nRangeMax = high;
    answer.percentChanged = Percent() != oldPercent;
    return answer;
  }

  ProgressAnswer SetText(const Char* text) {
    ProgressAnswer answer;
    answer.result = 1;  // what storing the window text answers
    answer.defaultFirst = true;
    answer.textChanged = text != nullptr ? m_strCustomText != text : !m_strCustomText.empty();
    if (answer.textChanged) {
      m_strCustomText = text != nullptr ? text : String();
      answer.invalidate = true;
    }
    return answer;
  }

  // Copies the custom text under the standard WM_GETTEXT contract and never
  // cuts a character in two.
  std::int64_t GetText(std::size_t bufferSize, Char* buffer) const {
    if (buffer == nullptr || bufferSize == 0) return 0;
    std::size_t count = std::min(m_strCustomText.size(), bufferSize - 1);
    while (count > 0 && count < m_strCustomText.size() &&
           progress_detail::ContinuesCharacter(m_strCustomText[count])) {
      --count;
    }
    std::memcpy(buffer, m_strCustomText.data(), count * sizeof(Char));
    buffer[count] = Char(0);
    return static_cast<std::int64_t>(count);
  }

  ProgressAnswer SetColour(std::uint32_t& colour, std::intptr_t lParam) {
    ProgressAnswer answer;
    answer.invalidate = true;
    answer.result = colour;
    colour = static_cast<std::uint32_t>(lParam);
    return answer;
  }

  std::uint32_t m_crText = kProgressDefaultColour;
  int m_nPos = 0;
  int m_nStep = 1;
  int m_nRangeMax = 100;
  int m_nRangeMin = 0;
  String m_strCustomText;
  std::uintptr_t m_bShowText = 1;
  int m_nLastBarWidth = -1;
  std::uint32_t m_crBar = kProgressDefaultColour;
  std::uint32_t m_crBarBk = kProgressDefaultColour;
};

}  // namespace quorlex
