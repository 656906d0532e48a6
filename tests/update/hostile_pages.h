// Product pages written to harm the update page, served in place of row 1's
// page ("page2-ZK37E.html", prefix "attachments/MSP/ZK37E_Writer"), with
// what the row must show afterwards. Shared by the scan tests (what a scan
// step hands to the row) and the window tests (what the row's controls
// show, and how).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "http_test_server.h"

namespace quorlex::test {

struct HostilePage {
  const char* name;
  // Serves the case's pages on `server` (row 1's page and any it leads to).
  void (*serve)(TestHttpServer& server);
  // True when the row takes the version; false when it must keep what it
  // showed (no change at all).
  bool filled;
  std::string label;     // the version label's text when filled
  std::string linkText;  // the address after the base address, when filled
};

inline std::ostream& operator<<(std::ostream& os, const HostilePage& c) { return os << c.name; }

inline const char* kHostileRow1Page = "/page2-ZK37E.html";

inline std::string Row1Link(const std::string& tail) {
  return "<a href=\"attachments/MSP/ZK37E_Writer" + tail + "\">Writer</a>";
}

inline const std::vector<HostilePage>& HostilePages() {
  static const std::vector<HostilePage> pages = {
      // Markup in a version is text, not formatting.
      {"bold_markup", [](TestHttpServer& s) { s.SetPage(kHostileRow1Page, Row1Link("/ZK37E_Writer_V<B>9</B>.zip")); },
       true, "Ver <B>9</B>", "attachments/MSP/ZK37E_Writer/ZK37E_Writer_V<B>9</B>.zip"},
      {"font_and_line_break",
       [](TestHttpServer& s) { s.SetPage(kHostileRow1Page, Row1Link("_V1.0<BR><FONT SIZE=7>2.0.zip")); }, true,
       "Ver 1.0<BR><FONT SIZE=7>2.0", "attachments/MSP/ZK37E_Writer_V1.0<BR><FONT SIZE=7>2.0.zip"},
      {"entity", [](TestHttpServer& s) { s.SetPage(kHostileRow1Page, Row1Link("_V1&lt;2&#65;.zip")); }, true,
       "Ver 1&LT;2&#65;", "attachments/MSP/ZK37E_Writer_V1&lt;2&#65;.zip"},
      // The address runs over many lines up to a far-away quote: every line
      // adds "\r\n" to it.
      {"line_feeds_before_the_quote",
       [](TestHttpServer& s) {
         s.SetPage(kHostileRow1Page, "x attachments/MSP/ZK37E_Writer" + std::string(200000, '\n') + "_V1.zip\"");
       },
       false, "", ""},
      {"one_line_break_in_the_address",
       [](TestHttpServer& s) { s.SetPage(kHostileRow1Page, Row1Link("_V1\n.zip")); }, false, "", ""},
      {"address_too_long",
       [](TestHttpServer& s) { s.SetPage(kHostileRow1Page, Row1Link("/" + std::string(2100, 'a') + "_V1.zip")); },
       false, "", ""},
      {"version_too_long",
       [](TestHttpServer& s) { s.SetPage(kHostileRow1Page, Row1Link("_V" + std::string(65, '9') + ".zip")); },
       false, "", ""},
      {"terminal_escape_sequences",
       [](TestHttpServer& s) { s.SetPage(kHostileRow1Page, Row1Link("_V1\x1b]2;owned\x07\x1b[2J.zip")); }, false, "",
       ""},
      {"nul_byte",
       [](TestHttpServer& s) { s.SetPage(kHostileRow1Page, Row1Link(std::string("_V1\0.zip", 8))); }, false, "", ""},
      // Redirects: to another scheme, in a loop, and (allowed) to a page on
      // the same site.
      {"redirect_to_a_local_file", [](TestHttpServer& s) { s.SetRedirect(kHostileRow1Page, "file:///etc/passwd"); },
       false, "", ""},
      {"redirect_loop", [](TestHttpServer& s) { s.SetRedirect(kHostileRow1Page, kHostileRow1Page); }, false, "", ""},
      {"redirect_within_the_site",
       [](TestHttpServer& s) {
         s.SetRedirect(kHostileRow1Page, "/moved.html");
         s.SetPage("/moved.html", Row1Link("_V2.5.zip"));
       },
       true, "Ver 2.5", "attachments/MSP/ZK37E_Writer_V2.5.zip"},
  };
  return pages;
}

}  // namespace quorlex::test
