// The text rules of the product-page scan, as a table of pages and what the
// scan must make of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_scan_reference.h"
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
  // The scan, and the reference the other tests hold it to, each by the
  // rules of this table.
  for (const ScanResult& r : {ScanPageText(c.page, c.base, c.prefix), reference::ScanPageText(c.page, c.base, c.prefix)}) {
    EXPECT_EQ(r.failure, c.failure);
    EXPECT_EQ(r.addressFound, !c.address.empty());
    EXPECT_EQ(r.address, c.address);
    if (c.failure == ScanFailure::kNone) {
      EXPECT_EQ(r.version, c.version);
    }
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


// The scan decodes "%20" only around the places it looks at; the first
// implementation decoded the whole page first. On pages made to tell the two
// apart, both must give the same result, field for field. `failure` and
// `link` are what the first implementation gives: they show that each case
// reaches the situation it is named after.
struct ReferenceCase {
  const char* name;
  std::string prefix;
  std::string page;
  ScanFailure failure;
  std::string link;  // the expected link text
};

std::ostream& operator<<(std::ostream& os, const ReferenceCase& c) { return os << c.name; }

void ExpectSameAsReference(std::string_view page, std::string_view base, std::string_view prefix) {
  const ScanResult want = reference::ScanPageText(page, base, prefix);
  const ScanResult got = ScanPageText(page, base, prefix);
  EXPECT_EQ(got.failure, want.failure);
  EXPECT_EQ(got.addressFound, want.addressFound);
  EXPECT_EQ(got.linkText, want.linkText);
  EXPECT_EQ(got.address, want.address);
  EXPECT_EQ(got.version, want.version);
}

class PageScanReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(PageScanReference, SameResultAsDecodingTheWholePage) {
  const ReferenceCase& c = GetParam();
  const ScanResult want = reference::ScanPageText(c.page, kBase, c.prefix);
  ASSERT_EQ(want.failure, c.failure);
  ASSERT_EQ(want.linkText, c.link);
  ExpectSameAsReference(c.page, kBase, c.prefix);
}

// Room left for the link text next to kBase.
const size_t kLinkRoom = kMaxAddressLength - std::string(kBase).size();
const std::string kRow3Raw = "attachments/MSP/ZK31A%20IDE";
// A row 3 link text, raw, that decodes to `length` characters, nearly all of
// them encoded blanks.
std::string EncodedLinkOfLength(size_t length) { return kRow3Raw + Repeat("%20", length - kRow3.size()); }

INSTANTIATE_TEST_SUITE_P(
    Tricky, PageScanReference,
    ::testing::Values(
        // "%" signs that are not, or only partly, an encoded blank.
        ReferenceCase{"percent_before_encoded_blank", kRow3, "\"attachments/MSP/ZK31A%%20IDE_V1.zip\"",
                      ScanFailure::kNoPrefix, ""},
        ReferenceCase{"percent_percent_20_in_link", kRow3, "\"attachments/MSP/ZK31A%20IDE/a%%20b_V1.zip\"",
                      ScanFailure::kNone, "attachments/MSP/ZK31A IDE/a% b_V1.zip"},
        ReferenceCase{"percent_2_before_encoded_blank", kRow3, "\"attachments/MSP/ZK31A%2%20IDE_V1.zip\"",
                      ScanFailure::kNoPrefix, ""},
        ReferenceCase{"percent_2_percent_20_in_link", kRow3, "\"attachments/MSP/ZK31A IDE/a%2%20b%2_V1.zip\"",
                      ScanFailure::kNone, "attachments/MSP/ZK31A IDE/a%2 b%2_V1.zip"},
        ReferenceCase{"encoded_blank_made_of_leftovers", kRow3, "\"attachments/MSP/ZK31A%2%200IDE_V1.zip\"",
                      ScanFailure::kNoPrefix, ""},
        // Encoded blanks around and inside the prefix.
        ReferenceCase{"encoded_blanks_right_before", kRow3, "%20%20attachments/MSP/ZK31A%20IDE_V1.zip\"",
                      ScanFailure::kNone, "attachments/MSP/ZK31A IDE_V1.zip"},
        ReferenceCase{"half_encoded_blank_right_before", kRow3, "%2attachments/MSP/ZK31A%20IDE_V1.zip\"",
                      ScanFailure::kNone, "attachments/MSP/ZK31A IDE_V1.zip"},
        ReferenceCase{"encoded_blank_inside_the_head", kRow1, "\"attachments/MSP%20ZK37E_Writer_V1.zip\"",
                      ScanFailure::kNoPrefix, ""},
        ReferenceCase{"encoded_blank_right_after", kRow3, "x attachments/MSP/ZK31A%20IDE%20V2.zip\"",
                      ScanFailure::kNone, "attachments/MSP/ZK31A IDE V2.zip"},
        ReferenceCase{"quote_right_after_the_prefix", kRow3, "attachments/MSP/ZK31A%20IDE\"%20_V1.zip\"",
                      ScanFailure::kNoMarker, "attachments/MSP/ZK31A IDE"},
        ReferenceCase{"prefix_ending_in_a_blank", "attachments/MSP/ZK31A ", "attachments/MSP/ZK31A%20\"",
                      ScanFailure::kNoMarker, "attachments/MSP/ZK31A "},
        ReferenceCase{"page_ends_inside_an_encoded_blank", kRow3, "\"attachments/MSP/ZK31A%2", ScanFailure::kNoPrefix,
                      ""},
        ReferenceCase{"page_ends_after_the_head", kRow3, "\"attachments/MSP/ZK31A", ScanFailure::kNoPrefix, ""},
        // The prefix's blanks matched by encoded and by real blanks.
        ReferenceCase{"real_blank", kRow3, "\"attachments/MSP/ZK31A IDE V1.zip\"", ScanFailure::kNone,
                      "attachments/MSP/ZK31A IDE V1.zip"},
        ReferenceCase{"encoded_and_real_blanks", "attachments/MSP/ZK31A IDE Tools ",
                      "\"attachments/MSP/ZK31A%20IDE Tools%20V3.zip\"", ScanFailure::kNone,
                      "attachments/MSP/ZK31A IDE Tools V3.zip"},
        ReferenceCase{"real_and_encoded_blanks", "attachments/MSP/ZK31A IDE Tools ",
                      "\"attachments/MSP/ZK31A IDE%20Tools V3.zip\"", ScanFailure::kNone,
                      "attachments/MSP/ZK31A IDE Tools V3.zip"},
        // Candidates that fail, overlapping or not, before one that matches.
        ReferenceCase{"partial_prefixes_overlapping", kRow3,
                      "attachments/MSP/ZK31Aattachments/MSP/ZK31A%20IDattachments/MSP/ZK31A%20IDE_V5.zip\"",
                      ScanFailure::kNone, "attachments/MSP/ZK31A IDE_V5.zip"},
        ReferenceCase{"failing_candidates_then_a_match", kRow3,
                      "attachments/MSP/ZK31A%20ID\" attachments/MSP/ZK31A%2 IDE\" attachments/MSP/ZK31A%%20IDE "
                      "attachments/MSP/ZK31A_IDE attachments/MSP/ZK31A%20IDE_V7.zip\"",
                      ScanFailure::kNone, "attachments/MSP/ZK31A IDE_V7.zip"},
        ReferenceCase{"first_of_two_matches", kRow3,
                      "attachments/MSP/ZK31A IDE_V1.zip\" attachments/MSP/ZK31A%20IDE_V2.zip\"", ScanFailure::kNone,
                      "attachments/MSP/ZK31A IDE_V1.zip"},
        // Prefixes whose head holds a "%": the raw head can decode to
        // something else.
        ReferenceCase{"head_ending_in_percent_completed_by_the_page", "attachments/a%",
                      "\"attachments/a%20_V1.zip\" attachments/a%_V2.zip\"", ScanFailure::kNone,
                      "attachments/a%_V2.zip"},
        ReferenceCase{"head_ending_in_percent_2", "attachments/a%2 b", "attachments/a%20 b\" attachments/a%2%20b_V3.zip\"",
                      ScanFailure::kNone, "attachments/a%2 b_V3.zip"},
        ReferenceCase{"head_with_percent_before_blank", "attachments/a% b", "attachments/a%%20b_V4.zip\"",
                      ScanFailure::kNone, "attachments/a% b_V4.zip"},
        ReferenceCase{"prefix_holding_an_encoded_blank", "attachments/a %20", "attachments/a %20\"",
                      ScanFailure::kNoPrefix, ""},
        // Prefixes that may start inside an encoded blank: the whole page is
        // decoded for them.
        ReferenceCase{"prefix_starting_with_2", "20a", "x%20a_V1.zip\"", ScanFailure::kNoPrefix, ""},
        ReferenceCase{"prefix_starting_with_0", "0a", "x%20a_V1.zip\" %200a_V2.zip\"", ScanFailure::kNone,
                      "0a_V2.zip"},
        ReferenceCase{"prefix_starting_with_percent", "%%", "x%%%20_V1.zip\"", ScanFailure::kNone, "%% _V1.zip"},
        ReferenceCase{"prefix_starting_with_a_blank", " IDE", "ZK31A%20IDE_V1.zip\"", ScanFailure::kNone,
                      " IDE_V1.zip"},
        ReferenceCase{"empty_prefix", "", "%20attachments_V1.zip\"", ScanFailure::kNone, " attachments_V1.zip"},
        // The link text: no quote, a far one, its length bound counted after
        // decoding, control characters.
        ReferenceCase{"no_quote", kRow3, "x attachments/MSP/ZK31A%20IDE_V1.zip", ScanFailure::kNoMarker, ""},
        ReferenceCase{"quote_only_before_the_prefix", kRow3, "\"x\" attachments/MSP/ZK31A%20IDE_V1.zip",
                      ScanFailure::kNoMarker, ""},
        ReferenceCase{"encoded_link_at_its_bound", kRow3, "\"" + EncodedLinkOfLength(kLinkRoom) + "\"",
                      ScanFailure::kNoMarker, kRow3 + std::string(kLinkRoom - kRow3.size(), ' ')},
        ReferenceCase{"encoded_link_one_past_its_bound", kRow3, "\"" + EncodedLinkOfLength(kLinkRoom + 1) + "\"",
                      ScanFailure::kBadAddress, ""},
        ReferenceCase{"quote_far_beyond_the_bound", kRow3,
                      "\"" + kRow3Raw + Repeat("%20", 100000) + "x_V1.zip\"", ScanFailure::kBadAddress, ""},
        ReferenceCase{"control_character_after_encoded_blank", kRow3, "\"" + kRow3Raw + "%20\r\n_V1.zip\"",
                      ScanFailure::kBadAddress, ""}),
    [](const ::testing::TestParamInfo<ReferenceCase>& info) { return std::string(info.param.name); });

// Pages where checking candidates one by one would cost more than the page
// is long: a raw form of the prefix repeated, each time followed by a
// mismatch, or the first two and the last characters of a form everywhere
// a form could stand. Part way through the page the scan gives up on the raw page
// and decodes all of it. Wherever that happens, and wherever the match is,
// the result must not change.
TEST(PageScanReferenceSweep, CandidatesEverywhere) {
  const std::vector<std::string> tails = {"xa b c_V1.zip\"", "xa%20b%20c_V2.zip\"", "xa b%2 c\"", "xa%20b d\"", ""};
  for (const std::string piece : {"xa b ", "xa%20b "}) {
    for (size_t repeats = 0; repeats < 300; repeats += 7) {
      for (const std::string& tail : tails) {
        const std::string page = Repeat(piece, repeats) + tail;
        SCOPED_TRACE(std::to_string(repeats) + " x " + piece + tail);
        ExpectSameAsReference(page, kBase, "xa b c");
      }
    }
  }
  const std::string firstAndLast = Repeat("at", 13) + std::string(26, 'E');
  for (size_t repeats = 0; repeats < 200; repeats += 9) {
    for (const std::string& tail : {kRow3 + "_V1.zip\"", kRow3Raw + "_V2.zip\"", std::string("attachments/MSP/ZK31A%2 IDE\"")}) {
      const std::string page = Repeat(firstAndLast, repeats) + tail;
      SCOPED_TRACE(std::to_string(repeats) + " x atat...E..., then " + tail);
      ExpectSameAsReference(page, kBase, kRow3);
    }
  }
}

}  // namespace
}  // namespace quorlex
