// The text rules of the product-page scan, as a table of pages and what the
// scan must make of them.
#include <gtest/gtest.h>

#include "quorlex/page_scan.h"

namespace quorlex {
namespace {

constexpr const char* kBase = "http://www.quorlex.example/";

struct ScanCase {
  const char* name;
  std::string base;
  std::string prefix;
  std::string page;
  ScanFailure failure;
  std::string address;  // empty when no address is expected
  std::string version;
};

std::ostream& operator<<(std::ostream& os, const ScanCase& c) { return os << c.name; }

class PageScanText : public ::testing::TestWithParam<ScanCase> {};

TEST_P(PageScanText, FindsAddressAndVersion) {
  const ScanCase& c = GetParam();
  const ScanResult r = ScanPageText(c.page, c.base, c.prefix);
  EXPECT_EQ(r.failure, c.failure);
  EXPECT_EQ(r.addressFound, !c.address.empty());
  EXPECT_EQ(r.address, c.address);
  if (c.failure == ScanFailure::kNone) {
    EXPECT_EQ(r.version, c.version);
  }
}

const std::string kRow1 = "attachments/MSP/ZK37E_Writer";
const std::string kRow3 = "attachments/MSP/ZK31A IDE";
const std::string kRow6 = "attachments/MSP/ZK34A_IDE";

std::string Repeat(const std::string& piece, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// A row 1 link text that makes an address of `length` characters with kBase.
std::string AddressOfLength(size_t length) {
  const std::string head = kRow1 + "/";
  const std::string tail = "_V1.zip";
  return head + std::string(length - std::string(kBase).size() - head.size() - tail.size(), 'x') + tail;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PageScanText,
    ::testing::Values(
        ScanCase{"link_with_underscore_marker", kBase, kRow1,
                 "\r\n<a href=\"attachments/MSP/ZK37E_Writer/ZK37E_Writer_v1.3.zip\">Writer</a>",
                 ScanFailure::kNone, std::string(kBase) + "attachments/MSP/ZK37E_Writer/ZK37E_Writer_v1.3.zip",
                 "1.3"},
        ScanCase{"encoded_blanks_match_blank_prefix", kBase, kRow3,
                 "\r\n<a href=\"attachments/MSP/ZK31A%20IDE/ZK31A%20IDE%20V2.0.rar\">", ScanFailure::kNone,
                 std::string(kBase) + "attachments/MSP/ZK31A IDE/ZK31A IDE V2.0.rar", "2.0"},
        ScanCase{"lower_case_marker_and_extension", kBase, "attachments/MSP/AndeSight",
                 "\r\nhref=\"attachments/MSP/AndeSight/setup_v2.0b.zip\"", ScanFailure::kNone,
                 std::string(kBase) + "attachments/MSP/AndeSight/setup_v2.0b.zip", "2.0B"},
        ScanCase{"zip_wins_over_earlier_rar", kBase, kRow6,
                 "\r\n\"attachments/MSP/ZK34A_IDE/ZK34A_IDE_V1.rar/more.zip\"", ScanFailure::kNone,
                 std::string(kBase) + "attachments/MSP/ZK34A_IDE/ZK34A_IDE_V1.rar/more.zip", "1.RAR/MORE"},
        ScanCase{"rar_when_no_zip", kBase, kRow6, "\r\n\"attachments/MSP/ZK34A_IDE/ZK34A_IDE_V4.2.RAR\"",
                 ScanFailure::kNone, std::string(kBase) + "attachments/MSP/ZK34A_IDE/ZK34A_IDE_V4.2.RAR", "4.2"},
        ScanCase{"folder_marker_runs_to_extension", kBase, kRow6,
                 "\r\n\"attachments/MSP/ZK34A_IDE_V2/ZK34A_IDE_V2.5.zip\"", ScanFailure::kNone,
                 std::string(kBase) + "attachments/MSP/ZK34A_IDE_V2/ZK34A_IDE_V2.5.zip", "2/ZK34A_IDE_V2.5"},
        ScanCase{"underscore_marker_before_blank_marker", kBase, kRow3,
                 "\r\n\"attachments/MSP/ZK31A IDE V1/ZK31A_IDE_V2.zip\"", ScanFailure::kNone,
                 std::string(kBase) + "attachments/MSP/ZK31A IDE V1/ZK31A_IDE_V2.zip", "2"},
        ScanCase{"extension_right_after_marker", kBase, kRow1, "\r\n\"attachments/MSP/ZK37E_Writer_V.zip\"",
                 ScanFailure::kNone, std::string(kBase) + "attachments/MSP/ZK37E_Writer_V.zip", ""},
        // The first occurrence wins even outside a link; here its text runs
        // across a line break, whose "\r\n" refuses the address.
        ScanCase{"first_occurrence_outside_a_link", kBase, kRow3,
                 "\r\nGet attachments/MSP/ZK31A IDE manual here.\r\n<a href=\"attachments/MSP/ZK31A IDE V9.zip\">",
                 ScanFailure::kBadAddress, "", ""},
        ScanCase{"no_quote_gives_bare_base_address", kBase, kRow1, "\r\nsee attachments/MSP/ZK37E_Writer_V1.zip",
                 ScanFailure::kNoMarker, kBase, ""},
        ScanCase{"base_address_holding_a_v", "http://dev.quorlex.example/", "attachments/MSP/ZK37E Writer",
                 "\r\n\"attachments/MSP/ZK37E Writer/setup.zip\"", ScanFailure::kNone,
                 "http://dev.quorlex.example/attachments/MSP/ZK37E Writer/setup.zip",
                 ".QUORLEX.EXAMPLE/ATTACHMENTS/MSP/ZK37E WRITER/SETUP"},
        ScanCase{"marker_at_start_falls_to_next_kind", "", "_Vtool", "\r\n\"_Vtool/file V2.zip\"",
                 ScanFailure::kNone, "_Vtool/file V2.zip", "2"},
        ScanCase{"no_extension_after_marker", kBase, kRow1, "\r\n\"attachments/MSP/ZK37E_Writer_V1.7z\"",
                 ScanFailure::kNoExtension, std::string(kBase) + "attachments/MSP/ZK37E_Writer_V1.7z", ""},
        ScanCase{"empty_body", kBase, kRow1, "", ScanFailure::kEmptyText, "", ""},
        ScanCase{"error_status_page", kBase, kRow1, "\r\n<html><body>Not Found</body></html>",
                 ScanFailure::kNoPrefix, "", ""},
        ScanCase{"prefix_search_is_case_exact", kBase, kRow1, "\r\n\"ATTACHMENTS/MSP/ZK37E_WRITER_V1.zip\"",
                 ScanFailure::kNoPrefix, "", ""},
        ScanCase{"encoded_blank_does_not_match_underscore", kBase, "attachments/MSP/ZK31A_IDE",
                 "\r\n\"attachments/MSP/ZK31A%20IDE_V1.zip\"", ScanFailure::kNoPrefix, "", ""},
        // Bounds: 2,048 characters of address and 64 of version pass, one
        // more is refused; so is any control character in the address.
        ScanCase{"address_at_its_bound", kBase, kRow1, "\r\n\"" + AddressOfLength(2048) + "\"",
                 ScanFailure::kNone, kBase + AddressOfLength(2048), "1"},
        ScanCase{"address_one_past_its_bound", kBase, kRow1, "\r\n\"" + AddressOfLength(2049) + "\"",
                 ScanFailure::kBadAddress, "", ""},
        ScanCase{"encoded_blanks_count_once_decoded", kBase, kRow1,
                 "\r\n\"attachments/MSP/ZK37E_Writer_V" + Repeat("%20", 64) + ".zip\"", ScanFailure::kNone,
                 std::string(kBase) + "attachments/MSP/ZK37E_Writer_V" + std::string(64, ' ') + ".zip", std::string(64, ' ')},
        ScanCase{"version_one_past_its_bound", kBase, kRow1,
                 "\r\n\"attachments/MSP/ZK37E_Writer_V" + std::string(65, '9') + ".zip\"", ScanFailure::kBadVersion,
                 "", ""},
        ScanCase{"escape_sequence_in_address", kBase, kRow1,
                 "\r\n\"attachments/MSP/ZK37E_Writer_V1\x1b[2J\x1b]0;x\x07.zip\"", ScanFailure::kBadAddress, "", ""},
        ScanCase{"tab_in_address", kBase, kRow1, "\r\n\"attachments/MSP/ZK37E_Writer\t_V1.zip\"",
                 ScanFailure::kBadAddress, "", ""},
        ScanCase{"delete_in_address", kBase, kRow1, "\r\n\"attachments/MSP/ZK37E_Writer_V1\x7f.zip\"",
                 ScanFailure::kBadAddress, "", ""},
        ScanCase{"control_character_in_base", "http://a.example/\x1b[0m/", kRow1,
                 "\r\n\"attachments/MSP/ZK37E_Writer_V1.zip\"", ScanFailure::kBadAddress, "", ""},
        ScanCase{"markup_is_only_text", kBase, kRow1,
                 "\r\n\"attachments/MSP/ZK37E_Writer_V1.0<BR><FONT SIZE=7>2.0.zip\"", ScanFailure::kNone,
                 std::string(kBase) + "attachments/MSP/ZK37E_Writer_V1.0<BR><FONT SIZE=7>2.0.zip", "1.0<BR><FONT SIZE=7>2.0"}),
    [](const ::testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorlex
