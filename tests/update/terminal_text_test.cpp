// What the command line prints of outside text, and the window shows of it:
// control characters become escapes; the bytes from 0x80 up stay only for a
// reader that decodes UTF-8, and then never as a C1 or bidirectional
// control.
#include <gtest/gtest.h>

#include "quorlex/terminal_text.h"

namespace quorlex {
namespace {

struct EscapeCase {
  std::string in, utf8, other;
};

TEST(EscapeText, ByTheReadersCharset) {
  const EscapeCase cases[] = {
      {"http://a.example/x y_V1.zip", "http://a.example/x y_V1.zip", "http://a.example/x y_V1.zip"},
      {"a\tb\nc\rd", "a\\tb\\nc\\rd", "a\\tb\\nc\\rd"},
      {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07", "\\x1b[2J\\x1b]0;title\\x07"},
      {std::string("nul\0del\x7f", 8), "nul\\x00del\\x7f", "nul\\x00del\\x7f"},
      {"back\\slash", "back\\\\slash", "back\\\\slash"},
      // UTF-8 text is kept for a UTF-8 reader only.
      {"b\xC3\xBC" "cher \xE2\x82\xAC", "b\xC3\xBC" "cher \xE2\x82\xAC", "b\\xc3\\xbccher \\xe2\\x82\\xac"},
      // A valid character whose second byte is CSI (0x9B) on an 8-bit terminal.
      {"\xDB\x9B" "2J", "\xDB\x9B" "2J", "\\xdb\\x9b2J"},
      {"csi \xC2\x9B" "2J", "csi \\u009b2J", "csi \\xc2\\x9b2J"},  // a C1 control in UTF-8
      {"raw \x9B" "2J", "raw \\x9b2J", "raw \\x9b2J"},              // a byte that is not UTF-8
      {"cut \xE2\x82", "cut \\xe2\\x82", "cut \\xe2\\x82"},          // a sequence cut short
      {"overlong \xC0\xAF", "overlong \\xc0\\xaf", "overlong \\xc0\\xaf"},
      // The bidirectional controls, each end of each range.
      {"a\xE2\x80\xAE" "fdp.exe", "a\\u202efdp.exe", "a\\xe2\\x80\\xaefdp.exe"},
      {"\xE2\x80\xAA|\xE2\x81\xA6|\xE2\x81\xA9|\xE2\x80\x8E|\xE2\x80\x8F|\xD8\x9C",
       "\\u202a|\\u2066|\\u2069|\\u200e|\\u200f|\\u061c",
       "\\xe2\\x80\\xaa|\\xe2\\x81\\xa6|\\xe2\\x81\\xa9|\\xe2\\x80\\x8e|\\xe2\\x80\\x8f|\\xd8\\x9c"},
      // Their neighbours are ordinary characters.
      {"\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA\xE2\x80\x8D",
       "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA\xE2\x80\x8D",
       "\\xe2\\x80\\xa9\\xe2\\x80\\xaf\\xe2\\x81\\xa5\\xe2\\x81\\xaa\\xe2\\x80\\x8d"},
  };
  for (const EscapeCase& c : cases) {
    EXPECT_EQ(EscapeText(c.in, TextCharset::kUtf8), c.utf8) << c.utf8;
    EXPECT_EQ(EscapeText(c.in, TextCharset::kOther), c.other) << c.other;
  }
  // The window's text is UTF-8.
  EXPECT_EQ(EscapeForDisplay("v\xE2\x80\xAE" "1"), "v\\u202e1");
}

}  // namespace
}  // namespace quorlex
