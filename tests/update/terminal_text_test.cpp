// What the command line prints of outside text: control characters become
// escapes, everything else stays as it is.
#include <gtest/gtest.h>

#include "quorlex/terminal_text.h"

namespace quorlex {
namespace {

TEST(EscapeForTerminal, ControlCharactersBecomeEscapes) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"http://a.example/x y_V1.zip", "http://a.example/x y_V1.zip"},
      {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
      {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
      {std::string("nul\0del\x7f", 8), "nul\\x00del\\x7f"},
      {"back\\slash", "back\\\\slash"},
      {"b\xC3\xBC" "cher \xE2\x82\xAC", "b\xC3\xBC" "cher \xE2\x82\xAC"},  // UTF-8 text is kept
      {"csi \xC2\x9B" "2J", "csi \\u009b2J"},                             // C1 control in UTF-8
      {"raw \x9B" "2J", "raw \\x9b2J"},                                   // a byte that is not UTF-8
      {"cut \xE2\x82", "cut \\xe2\\x82"},                                 // a sequence cut short
      {"overlong \xC0\xAF", "overlong \\xc0\\xaf"},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeForTerminal(c.in), c.out) << c.out;
}

}  // namespace
}  // namespace quorlex
