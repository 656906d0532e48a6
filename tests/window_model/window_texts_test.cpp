// Tests of the texts both windows show: every control of the main dialog
// and the update page that shows a caption has one in the shared tables, no
// id stands twice in one dialog, the update page's rows name the same texts,
// and the link failure texts read as the windows have always shown them.
#include "quorlex/window_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "quorlex/messages.h"
#include "quorlex/update_ids.h"
#include "quorlex/update_page_model.h"

namespace quorlex {
namespace {

struct ExpectedCaption {
  int id;
  const char* english;  // nullptr: the control shows no caption
};

// The main dialog's controls, from the shared id list, with what each shows.
constexpr ExpectedCaption kMainDialog[] = {
    {IDC_COMBO_SERIES, nullptr},     {IDC_BTN_TRANSFORM, "Transform"},   {IDC_PROGRESS, nullptr},
    {IDC_BTN_CONNECT, "Connect"},    {IDC_STATIC_STATUS, "Disconnected"}, {IDC_BTN_MINIMIZE, nullptr},
    {IDC_BTN_CLOSE, nullptr},        {IDC_STATIC_SERIES, "IC Serial:"},  {IDC_BTN_UPDATE, nullptr},
    {IDCANCEL, "Close"},             {kConnectionGroupId, "Connection Check"},
};

// The update page's eighteen labels and links.
constexpr ExpectedCaption kUpdatePage[] = {
    {IDC_STATIC_ZK37E_WRITER, "ZK37E Writer Software "}, {IDC_STATIC_ZK37E_WRITER_VER, "Ver 1.0"},
    {IDC_LINK_ZK37E_WRITER, "Download"},                 {IDC_STATIC_ZK37E_IDE, "ZK37E IDE Software "},
    {IDC_STATIC_ZK37E_IDE_VER, "Ver 1.0"},               {IDC_LINK_ZK37E_IDE, "Download"},
    {IDC_STATIC_ZK31_IDE, "ZK31 IDE Software "},         {IDC_STATIC_ZK31_IDE_VER, "Ver 1.0"},
    {IDC_LINK_ZK31_IDE, "Download"},                     {IDC_STATIC_ZK32_IDE, "ZK32 IDE Software "},
    {IDC_STATIC_ZK32_IDE_VER, "Ver 1.0"},                {IDC_LINK_ZK32_IDE, "Download"},
    {IDC_STATIC_ZK33_IDE, "ZK33 IDE Software "},         {IDC_STATIC_ZK33_IDE_VER, "Ver 1.0"},
    {IDC_LINK_ZK33_IDE, "Download"},                     {IDC_STATIC_ZK34_IDE, "ZK34 IDE Software "},
    {IDC_STATIC_ZK34_IDE_VER, "Ver 1.0"},                {IDC_LINK_ZK34_IDE, "Download"},
};

void ExpectCaptions(WindowDialog dialog, std::span<const ExpectedCaption> controls) {
  std::set<int> ids;
  for (const ExpectedCaption& control : controls) {
    SCOPED_TRACE(control.id);
    EXPECT_TRUE(ids.insert(control.id).second) << "two controls share this id";
    const i18n::Text caption = ControlCaption(dialog, control.id);
    if (control.english == nullptr) {
      EXPECT_EQ(caption.source, nullptr);
      EXPECT_EQ(ControlCaptionText(dialog, control.id), "");
    } else {
      ASSERT_NE(caption.source, nullptr);
      EXPECT_STREQ(caption.source, control.english);
      EXPECT_STREQ(caption.context, "Window");
      EXPECT_EQ(ControlCaptionText(dialog, control.id), control.english);
    }
  }
  // The table holds no caption for a control the dialog does not have, and
  // names each control once.
  std::set<int> tabled;
  for (const ControlCaptionEntry& entry : ControlCaptions(dialog)) {
    EXPECT_TRUE(tabled.insert(entry.id).second) << entry.id << " stands twice";
    EXPECT_TRUE(ids.count(entry.id)) << entry.id << " is no control of this dialog";
  }
}

TEST(WindowTexts, EveryCaptionedControlOfEachDialogHasItsCaption) {
  i18n::SetLanguage("en");
  {
    SCOPED_TRACE("main dialog");
    ExpectCaptions(WindowDialog::kMain, kMainDialog);
  }
  {
    SCOPED_TRACE("update page");
    ExpectCaptions(WindowDialog::kUpdatePage, kUpdatePage);
  }
  EXPECT_STREQ(ControlCaption(WindowDialog::kAbout, IDOK).source, "OK");
  EXPECT_STREQ(ControlCaption(WindowDialog::kAbout, kAboutHeadingFirstId + 2).source, "SHA-256");
}

TEST(WindowTexts, UpdatePageRowsNameTheirCaptions) {
  for (const UpdatePageRow& row : UpdatePageRows()) {
    SCOPED_TRACE(row.name);
    EXPECT_STREQ(ControlCaption(WindowDialog::kUpdatePage, row.nameId).source, row.name);
    EXPECT_STREQ(ControlCaption(WindowDialog::kUpdatePage, row.versionId).source, "Ver 1.0");
    EXPECT_STREQ(ControlCaption(WindowDialog::kUpdatePage, row.linkId).source, "Download");
  }
}

TEST(WindowTexts, DownloadLinkNamesTheRowWithoutItsBlanks) {
  i18n::SetLanguage("en");
  EXPECT_EQ(DownloadLinkName("ZK37E Writer Software "), "Download ZK37E Writer Software");
  EXPECT_EQ(DownloadLinkName("  "), "Download");
}

TEST(WindowTexts, HyperlinkFailureTextsAsTheWindowsShowThem) {
  i18n::SetLanguage("en");
  const struct {
    int result;
    const char* reason;
  } cases[] = {
      {0, "The operating system is out\nof memory or resources."},
      {2, "The specified file was not found."},
      {26, "A sharing violation occurred. "},
      {30, "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
      {32, "The specified dynamic-link library was not found."},
      {1, "Unknown Error (1) occurred."},
      {-5, "Unknown Error (-5) occurred."},
      {33, "Unknown Error (33) occurred."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    EXPECT_EQ(HyperlinkFailureReason(c.result), c.reason);
    EXPECT_EQ(HyperlinkFailureText(c.result), std::string("Unable to open hyperlink:\n\n") + c.reason);
  }
}

}  // namespace
}  // namespace quorlex
