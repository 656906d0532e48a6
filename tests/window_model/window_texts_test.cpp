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

// Restores English after a test that changes the language.
class WindowTextsLanguage : public ::testing::Test {
 protected:
  void TearDown() override { i18n::SetLanguage("en"); }
};

// Every caption of the three dialogs and every link failure text goes
// through the catalog: in the pseudo-language each one is marked.
TEST_F(WindowTextsLanguage, EveryCaptionAndFailureTextComesFromTheCatalog) {
  ASSERT_TRUE(i18n::SetLanguage("qps"));
  const auto marked = [](const std::string& text) { return text.rfind("\u27e6", 0) == 0; };
  for (WindowDialog dialog : {WindowDialog::kMain, WindowDialog::kUpdatePage, WindowDialog::kAbout}) {
    for (const ControlCaptionEntry& entry : ControlCaptions(dialog)) {
      SCOPED_TRACE(entry.caption.source);
      EXPECT_TRUE(marked(ControlCaptionText(dialog, entry.id))) << ControlCaptionText(dialog, entry.id);
    }
  }
  for (int result : {0, 2, 3, 5, 8, 11, 26, 27, 28, 29, 30, 31, 32, 77}) {
    SCOPED_TRACE(result);
    EXPECT_TRUE(marked(HyperlinkFailureReason(result))) << HyperlinkFailureReason(result);
    EXPECT_TRUE(marked(HyperlinkFailureText(result))) << HyperlinkFailureText(result);
  }
  EXPECT_TRUE(marked(DownloadLinkName("ZK31 IDE Software ")));
}

// The translations as a person reads them, placeholders filled after the
// lookup so that a language may put them where its sentence needs them.
TEST_F(WindowTextsLanguage, CaptionsAndPatternsInEachLanguage) {
  const struct {
    const char* language;
    const char* transform;
    const char* rowName;
    const char* linkName;  // for the row name as that language shows it
    const char* unknownError;
  } cases[] = {
      {"zh_CN", "转换", "ZK37E 烧录器软件 ", "下载 ZK37E 烧录器软件", "无法打开超链接：\n\n发生未知错误（77）。"},
      {"zh_TW", "轉換", "ZK37E 燒錄器軟體 ", "下載 ZK37E 燒錄器軟體", "無法開啟超連結：\n\n發生不明錯誤（77）。"},
      {"ja", "変換", "ZK37E ライターソフト ", "ZK37E ライターソフト をダウンロード",
       "ハイパーリンクを開けません：\n\n不明なエラー（77）が発生しました。"},
      {"de", "Umwandeln", "ZK37E-Writer-Software ", "ZK37E-Writer-Software herunterladen",
       "Hyperlink kann nicht geöffnet werden:\n\nEin unbekannter Fehler (77) ist aufgetreten."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    ASSERT_TRUE(i18n::SetLanguage(c.language));
    EXPECT_EQ(ControlCaptionText(WindowDialog::kMain, IDC_BTN_TRANSFORM), c.transform);
    const std::string rowName = ControlCaptionText(WindowDialog::kUpdatePage, IDC_STATIC_ZK37E_WRITER);
    EXPECT_EQ(rowName, c.rowName);
    EXPECT_EQ(DownloadLinkName(rowName), c.linkName);
    EXPECT_EQ(HyperlinkFailureText(77), c.unknownError);
    // The ids and the English stay as they are.
    EXPECT_STREQ(ControlCaption(WindowDialog::kMain, IDC_BTN_TRANSFORM).source, "Transform");
  }
}

}  // namespace
}  // namespace quorlex
