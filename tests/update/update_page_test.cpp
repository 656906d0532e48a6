// The update page with real Qt widgets on the offscreen platform: its
// template, its scan thread filling rows from a server on 127.0.0.1, its
// destruction in the middle of a fetch, the link control's clicks, colours
// and browser opening, and the setting as QSettings writes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QTextDocument>
#include <fstream>
#include <future>
#include <sys/stat.h>

#include "quorlex/dlg_update_page.h"
#include "quorlex/hyperlink.h"
#include "quorlex/messages.h"
#include "quorlex/prompter.h"
#include "quorlex/update_settings.h"
#include "quorlex/system_url_opener.h"
#include "quorlex/web_address.h"
#include "hostile_pages.h"
#include "update_fixtures.h"

namespace quorlex {
namespace {

using test::ScopedEnv;
using test::TempDir;
using test::TestHttpServer;

class RecordingPrompter : public IPrompter {
 public:
  int MessageBox(const QString& text, const QString& caption, unsigned type) override {
    boxes.push_back({text, caption, type});
    return IDOK;
  }
  struct Box {
    QString text, caption;
    unsigned type;
  };
  std::vector<Box> boxes;
};

class CountingBeeps : public IBeepSink {
 public:
  void Beep(unsigned type) override { beeps.push_back(type); }
  std::vector<unsigned> beeps;
};

class StubOpener : public IUrlOpener {
 public:
  void Open(const std::string& address, std::function<void(int)> done) override {
    opened.push_back(address);
    done(result);
  }
  int result = kOpenSucceeded;
  std::vector<std::string> opened;
};

int DluX(int dlu) { return (dlu * 7 + 2) / 4; }
int DluY(int dlu) { return (dlu * 15 + 4) / 8; }

QString Text(const CDlgUpdatePage& page, int id) {
  auto* label = qobject_cast<QLabel*>(page.GetDlgItem(id));
  return label ? label->text() : QString("<no control %1>").arg(id);
}

// The characters a tooltip shows: Qt reads it as rich text when it looks
// like markup, else as plain text.
QString ShownToolTip(const QWidget& widget) {
  const QString tip = widget.toolTip();
  if (!Qt::mightBeRichText(tip)) return tip;
  QTextDocument document;
  document.setHtml(tip);
  return document.toPlainText();
}

// ---------------------------------------------------------------- template

struct TemplateRow {
  int y;
  int nameId;
  const char* name;
  int versionId;
  int versionWidth;
  int linkId;
};

const TemplateRow kRows[] = {
    {17, IDC_STATIC_ZK37E_WRITER, "ZK37E Writer Software ", IDC_STATIC_ZK37E_WRITER_VER, 39, IDC_LINK_ZK37E_WRITER},
    {33, IDC_STATIC_ZK37E_IDE, "ZK37E IDE Software ", IDC_STATIC_ZK37E_IDE_VER, 55, IDC_LINK_ZK37E_IDE},
    {50, IDC_STATIC_ZK31_IDE, "ZK31 IDE Software ", IDC_STATIC_ZK31_IDE_VER, 39, IDC_LINK_ZK31_IDE},
    {67, IDC_STATIC_ZK32_IDE, "ZK32 IDE Software ", IDC_STATIC_ZK32_IDE_VER, 39, IDC_LINK_ZK32_IDE},
    {85, IDC_STATIC_ZK33_IDE, "ZK33 IDE Software ", IDC_STATIC_ZK33_IDE_VER, 39, IDC_LINK_ZK33_IDE},
    {102, IDC_STATIC_ZK34_IDE, "ZK34 IDE Software ", IDC_STATIC_ZK34_IDE_VER, 39, IDC_LINK_ZK34_IDE},
};

TEST(UpdatePageTemplate, EighteenControlsInTheirRows) {
  QWidget host;
  UpdatePageOptions options;
  options.startScan = false;
  CDlgUpdatePage page(&host, options);
  EXPECT_TRUE(page.isHidden());
  EXPECT_EQ(page.size(), QSize(DluX(316), DluY(143)));
  for (const TemplateRow& row : kRows) {
    SCOPED_TRACE(row.name);
    const QRect name(DluX(21), DluY(row.y), DluX(82), DluY(10));
    const QRect version(DluX(124), DluY(row.y), DluX(row.versionWidth), DluY(10));
    ASSERT_NE(page.GetDlgItem(row.nameId), nullptr);
    ASSERT_NE(page.GetDlgItem(row.versionId), nullptr);
    EXPECT_EQ(page.GetDlgItem(row.nameId)->geometry(), name);
    EXPECT_EQ(page.GetDlgItem(row.versionId)->geometry(), version);
    EXPECT_EQ(Text(page, row.nameId), row.name);
    EXPECT_EQ(Text(page, row.versionId), "Ver 1.0");
    EXPECT_EQ(page.GetLink(row.nameId), nullptr);

    // The taken-over link keeps its left and top edges and fits its caption.
    CHyperLink* link = page.GetLink(row.linkId);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), "Download");
    EXPECT_EQ(link->pos(), QPoint(DluX(189), DluY(row.y)));
    EXPECT_EQ(link->width(), QFontMetrics(link->font()).horizontalAdvance("Download"));
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->GetURL(), "Download");
    EXPECT_EQ(link->toolTip(), "Download");
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
  }
  EXPECT_EQ(page.findChildren<QLabel*>().size(), 18);
  for (const QLabel* label : page.findChildren<QLabel*>()) EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(page.GetDlgItem(IDD_UPDATE_PAGE), nullptr);
}

// ------------------------------------------------------------ scan thread

TEST(UpdatePageScan, FillsRowsFromTheTopUntilARowFails) {
  TestHttpServer server;
  test::ServeFullSite(server);
  server.SetPage("/page2-ZK32A.html", "<html>moved</html>");  // row 4 has no link yet
  QWidget host;  // never shown: the scan runs all the same
  UpdatePageOptions options;
  options.baseUrl = server.BaseUrl();
  CDlgUpdatePage page(&host, options);
  ASSERT_TRUE(page.HasScanThread());

  ASSERT_TRUE(QTest::qWaitFor([&] { return Text(page, IDC_STATIC_ZK31_IDE_VER) == "Ver 2.0"; }, 20000));
  // Let a few more passes fail at row 4.
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.Requests("/page2-ZK32A.html") >= 12; }, 20000));
  EXPECT_EQ(Text(page, IDC_STATIC_ZK37E_WRITER_VER), "Ver 1.3");
  EXPECT_EQ(Text(page, IDC_STATIC_ZK37E_IDE_VER), "Ver 5.1.1");
  const std::string row3 = server.BaseUrl() + "attachments/MSP/ZK31A IDE/ZK31A IDE V2.0.zip";
  EXPECT_EQ(page.GetLink(IDC_LINK_ZK31_IDE)->GetURL(), row3);
  EXPECT_EQ(page.GetLink(IDC_LINK_ZK31_IDE)->toolTip(), QString::fromStdString(row3));
  EXPECT_EQ(page.GetLink(IDC_LINK_ZK31_IDE)->text(), "Download");
  for (int id : {IDC_STATIC_ZK32_IDE_VER, IDC_STATIC_ZK33_IDE_VER, IDC_STATIC_ZK34_IDE_VER}) {
    EXPECT_EQ(Text(page, id), "Ver 1.0");
  }
  for (int id : {IDC_LINK_ZK32_IDE, IDC_LINK_ZK33_IDE, IDC_LINK_ZK34_IDE}) {
    EXPECT_EQ(page.GetLink(id)->GetURL(), "Download");
  }
  EXPECT_EQ(server.Requests("/page2-ZK33A.html"), 0u);
  EXPECT_EQ(page.ScanPending(), 1);

  // The page gains row 4's link: the next pass fills the rest and ends.
  server.SetPage("/page2-ZK32A.html", test::FullSite()[2].second);
  ASSERT_TRUE(QTest::qWaitFor([&] { return page.ScanPending() == 0; }, 20000));
  EXPECT_EQ(Text(page, IDC_STATIC_ZK32_IDE_VER), "Ver 3.0");
  EXPECT_EQ(Text(page, IDC_STATIC_ZK34_IDE_VER), "Ver 4.0");
}

TEST(UpdatePageScan, DestroyInTheMiddleOfAFetchDoesNotWait) {
  TestHttpServer server;
  server.SetPage("/page2-ZK37E.html", TestHttpServer::Page{200, test::FullSite()[0].second, true, {}});
  std::promise<void> gate;
  std::shared_future<void> gateOpened = gate.get_future().share();
  auto exited = std::make_shared<std::promise<bool>>();
  std::future<bool> exitedAfterGate = exited->get_future();

  UpdatePageOptions options;
  options.baseUrl = server.BaseUrl();
  // The thread's last act waits for the gate, which opens only once the
  // page's destruction has returned: a destruction that waited for the
  // thread would keep the gate shut until this wait gave up.
  options.onScanThreadExit = [gateOpened, exited] {
    exited->set_value(gateOpened.wait_for(std::chrono::seconds(30)) == std::future_status::ready);
  };
  auto* page = new CDlgUpdatePage(nullptr, options);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return server.Requests("/page2-ZK37E.html") == 2 && server.HeldNow() == 1; }, 20000));

  delete page;
  gate.set_value();

  ASSERT_EQ(exitedAfterGate.wait_for(std::chrono::seconds(60)), std::future_status::ready);
  EXPECT_TRUE(exitedAfterGate.get());
  // The read was dropped by the client, the body never having been released.
  EXPECT_TRUE(server.WaitUntil([&] { return server.AbandonedHolds() == 2; }));
}

// ----------------------------------------------------------- hostile pages

class HostileRowOnThePage : public ::testing::TestWithParam<test::HostilePage> {};

// Row 1's page is hostile, the others are sound. A refused page leaves row 1
// as it was and the pass ends there; a page that passes fills row 1, and
// whatever it supplied shows as plain characters.
TEST_P(HostileRowOnThePage, RowShowsPlainTextOrNothingNew) {
  const test::HostilePage& c = GetParam();
  TestHttpServer server;
  test::ServeFullSite(server);
  c.serve(server);
  QWidget host;
  UpdatePageOptions options;
  options.baseUrl = server.BaseUrl();
  CDlgUpdatePage page(&host, options);
  auto* label = qobject_cast<QLabel*>(page.GetDlgItem(IDC_STATIC_ZK37E_WRITER_VER));
  CHyperLink* link = page.GetLink(IDC_LINK_ZK37E_WRITER);
  ASSERT_TRUE(label != nullptr && link != nullptr);

  // (QTRY_* would only return from the test on a time-out, which gtest
  // would count as a pass.)
  if (c.filled) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return label->text() != "Ver 1.0"; }, 20000));
    EXPECT_EQ(label->text().toStdString(), c.label);
    EXPECT_EQ(link->GetURL(), server.BaseUrl() + c.linkText);
    EXPECT_EQ(ShownToolTip(*link).toStdString(), server.BaseUrl() + c.linkText);
  } else {
    // Three passes (each: two steps, each a probe and a read when opened).
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Requests(test::kHostileRow1Page) >= 6; }, 20000));
    EXPECT_EQ(label->text(), "Ver 1.0");
    EXPECT_EQ(link->GetURL(), "Download");
    EXPECT_EQ(ShownToolTip(*link), "Download");
    EXPECT_EQ(Text(page, IDC_STATIC_ZK37E_IDE_VER), "Ver 1.0");  // the pass ended at row 1
    EXPECT_EQ(server.Requests("/page2-ZK31A.html"), 0u);
    EXPECT_EQ(page.ScanPending(), 1);
  }
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(link->textFormat(), Qt::PlainText);
  EXPECT_EQ(link->text(), "Download");
  // What the label paints is one line of the default font, whatever the page
  // held.
  EXPECT_LE(label->sizeHint().height(), QFontMetrics(label->font()).height() + 2);
}

INSTANTIATE_TEST_SUITE_P(Pages, HostileRowOnThePage, ::testing::ValuesIn(test::HostilePages()),
                         [](const auto& info) { return std::string(info.param.name); });

// A base address of another scheme is refused where the page reads it: the
// default stands in and the reason goes to the trace.
TEST(UpdatePageBase, OtherSchemesFallBackToTheDefault) {
  struct Case {
    const char* name;
    std::string option;
    std::optional<std::string> env;
    bool refused;
  } cases[] = {
      {"environment_file", "", "file:///etc/", true},
      {"option_ftp", "ftp://127.0.0.1/", std::nullopt, true},
      {"environment_http", "", "http://127.0.0.1:1/site/", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEnv env(kUpdateSiteBaseUrlEnv, c.env);
    std::vector<std::string> traces;
    UpdatePageOptions options;
    options.startScan = false;
    options.baseUrl = c.option;
    options.trace = [&traces](const std::string& text) { traces.push_back(text); };
    CDlgUpdatePage page(nullptr, options);
    if (c.refused) {
      EXPECT_EQ(page.BaseUrl(), kDefaultUpdateSiteBaseUrl);
      ASSERT_EQ(traces.size(), 1u);
      EXPECT_NE(traces[0].find("not an http or https address"), std::string::npos) << traces[0];
    } else {
      EXPECT_EQ(page.BaseUrl(), *c.env);
      EXPECT_TRUE(traces.empty());
    }
  }
}

// ------------------------------------------------------------------- link

class LinkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    UpdatePageOptions options;
    options.startScan = false;
    options.prompter = &prompter_;
    options.beepSink = &beeps_;
    options.opener = &opener_;
    page_ = new CDlgUpdatePage(&host_, options);
    page_->setVisible(true);
    host_.resize(600, 400);
    host_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
    link_ = page_->GetLink(IDC_LINK_ZK33_IDE);
  }
  void Click() { QTest::mouseClick(link_, Qt::LeftButton, {}, QPoint(5, link_->height() / 2)); }
  // How many pixels of the rendered link have exactly this colour.
  int PixelsOf(const QColor& colour) {
    const QImage image = link_->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) n += QColor(image.pixel(x, y)).rgb() == colour.rgb() ? 1 : 0;
    }
    return n;
  }

  QWidget host_;
  CDlgUpdatePage* page_ = nullptr;
  CHyperLink* link_ = nullptr;
  RecordingPrompter prompter_;
  CountingBeeps beeps_;
  StubOpener opener_;
};

TEST_F(LinkFixture, SuccessfulClickOpensTheWholeAddressAndMarksVisited) {
  link_->SetURL("http://www.quorlex.example/attachments/DMM/ZK33A IDE V1.1.zip");
  Click();
  ASSERT_EQ(opener_.opened.size(), 1u);
  EXPECT_EQ(opener_.opened[0], "http://www.quorlex.example/attachments/DMM/ZK33A IDE V1.1.zip");
  EXPECT_TRUE(link_->IsVisited());
  EXPECT_TRUE(prompter_.boxes.empty());
  EXPECT_TRUE(beeps_.beeps.empty());
}

// Only http and https addresses reach a program; anything else (the caption
// of a row not yet filled among them) fails like a missing file.
TEST_F(LinkFixture, OnlyWebAddressesAreOpened) {
  for (const char* address : {"Download", "file:///etc/passwd", "javascript:alert(1)", "ftp://a.example/x.zip",
                              "-a http://a.example/"}) {
    SCOPED_TRACE(address);
    link_->SetURL(address);
    prompter_.boxes.clear();
    Click();
    EXPECT_TRUE(opener_.opened.empty());
    EXPECT_FALSE(link_->IsVisited());
    ASSERT_EQ(prompter_.boxes.size(), 1u);
    EXPECT_EQ(prompter_.boxes[0].text, "Unable to open hyperlink:\n\nThe specified file was not found.");
  }
  link_->SetURL("HTTPS://www.quorlex.example/x.zip");
  Click();
  EXPECT_EQ(opener_.opened, std::vector<std::string>{"HTTPS://www.quorlex.example/x.zip"});
}

struct FailureCase {
  int result;
  const char* reason;
};

class LinkFailure : public LinkFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LinkFailure, BeepsShowsTheReasonAndClearsVisited) {
  link_->SetURL("http://www.quorlex.example/x.zip");
  Click();  // a first, successful open
  ASSERT_TRUE(link_->IsVisited());
  opener_.result = GetParam().result;
  Click();
  EXPECT_FALSE(link_->IsVisited());
  EXPECT_EQ(beeps_.beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
  ASSERT_EQ(prompter_.boxes.size(), 1u);
  EXPECT_EQ(prompter_.boxes[0].text, QString("Unable to open hyperlink:\n\n") + GetParam().reason);
  EXPECT_EQ(prompter_.boxes[0].type, MB_ICONEXCLAMATION | MB_OK);
  EXPECT_TRUE(prompter_.boxes[0].caption.isEmpty());  // the application's name
}

INSTANTIATE_TEST_SUITE_P(
    Results, LinkFailure,
    ::testing::Values(FailureCase{0, "The operating system is out\nof memory or resources."},
                      FailureCase{2, "The specified file was not found."},
                      FailureCase{5, "The operating system denied\naccess to the specified file."},
                      FailureCase{26, "A sharing violation occurred. "},
                      FailureCase{31, "There is no application associated\nwith the given filename extension."},
                      FailureCase{32, "The specified dynamic-link library was not found."},
                      FailureCase{4, "Unknown Error (4) occurred."},
                      FailureCase{1, "Unknown Error (1) occurred."}),
    [](const auto& info) { return std::to_string(info.param.result); });

TEST_F(LinkFixture, ColourFollowsVisitedAndHover) {
  link_->SetURL("http://www.quorlex.example/x.zip");
  EXPECT_GT(PixelsOf(CHyperLink::kLinkColour), 0);
  Click();
  EXPECT_EQ(PixelsOf(CHyperLink::kLinkColour), 0);
  EXPECT_GT(PixelsOf(CHyperLink::kVisitedColour), 0);

  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(link_, &enter);
  const QColor highlight = link_->palette().color(QPalette::Highlight);
  EXPECT_TRUE(link_->IsHovered());
  EXPECT_GT(PixelsOf(highlight), 0);
  EXPECT_EQ(PixelsOf(CHyperLink::kVisitedColour), 0);

  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(link_, &leave);
  EXPECT_FALSE(link_->IsHovered());
  EXPECT_GT(PixelsOf(CHyperLink::kVisitedColour), 0);
}

// ------------------------------------------------------ opening a browser

struct OpenerCase {
  const char* name;
  int xdgOpenExit;  // -1: no xdg-open; -2: xdg-open without execute permission
  bool xWwwBrowser;  // an x-www-browser stub is there
  std::optional<std::string> browser;
  int expected;
  const char* calledProgram;  // whose recorded arguments to check; null: none
  std::vector<std::string> extraArgs;  // arguments before the address
};

std::ostream& operator<<(std::ostream& os, const OpenerCase& c) { return os << c.name; }

class SystemOpener : public ::testing::TestWithParam<OpenerCase> {
 protected:
  // A script that records its arguments, one a line after their count.
  void WriteScript(const std::string& name, int exitCode, mode_t mode = 0755) {
    const auto path = bin_.path() / name;
    std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << (bin_.path() / (name + ".args")).string()
                        << "'\nexit " << exitCode << "\n";
    chmod(path.c_str(), mode);
  }
  std::vector<std::string> RecordedArgs(const std::string& name) {
    std::ifstream in(bin_.path() / (name + ".args"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  TempDir bin_;
};

TEST_P(SystemOpener, AddressTravelsAsOneArgument) {
  const OpenerCase& c = GetParam();
  if (c.xdgOpenExit >= 0) WriteScript("xdg-open", c.xdgOpenExit);
  if (c.xdgOpenExit == -2) WriteScript("xdg-open", 0, 0644);
  WriteScript("mybrowser", 0);
  WriteScript("notexec", 0, 0644);  // there, but cannot be started
  if (c.xWwwBrowser) WriteScript("x-www-browser", 0);
  ScopedEnv path("PATH", bin_.path().string());
  ScopedEnv browser("BROWSER", c.browser);
  const std::string address = "http://www.quorlex.example/a b;touch x;$(touch y)'\"`touch z`";

  SystemUrlOpener opener;
  std::optional<int> result;
  opener.Open(address, [&](int r) { result = r; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
  EXPECT_EQ(*result, c.expected);
  if (c.calledProgram != nullptr) {
    std::vector<std::string> expected = c.extraArgs;
    expected.push_back(address);
    expected.insert(expected.begin(), std::to_string(expected.size()));
    // A fallback browser counts as opened once started: wait for its record.
    ASSERT_TRUE(QTest::qWaitFor([&] { return RecordedArgs(c.calledProgram).size() == expected.size(); }, 20000));
    EXPECT_EQ(RecordedArgs(c.calledProgram), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Openers, SystemOpener,
    ::testing::Values(
        OpenerCase{"xdg_open_succeeds", 0, false, std::nullopt, kOpenSucceeded, "xdg-open", {}},
        OpenerCase{"no_application", 3, false, std::nullopt, 31, "xdg-open", {}},
        OpenerCase{"file_not_found", 2, false, std::nullopt, 2, "xdg-open", {}},
        OpenerCase{"action_failed", 4, false, std::nullopt, 4, "xdg-open", {}},
        OpenerCase{"exit_with_a_code_of_the_table", 5, false, std::nullopt, 1, "xdg-open", {}},
        OpenerCase{"no_opener_installed", -1, false, std::nullopt, 2, nullptr, {}},
        OpenerCase{"opener_not_executable", -2, false, std::nullopt, 5, nullptr, {}},
        OpenerCase{"browser_variable_fallback", 3, false, "absent-browser:mybrowser --new-tab %s", kOpenSucceeded,
                   "mybrowser", {"--new-tab"}},
        OpenerCase{"fallback_when_no_opener", -1, false, "mybrowser", kOpenSucceeded, "mybrowser", {}},
        // A candidate that cannot be started passes on to the next one.
        OpenerCase{"unstartable_browser_then_x_www_browser", 3, true, "notexec", kOpenSucceeded, "x-www-browser", {}},
        OpenerCase{"unstartable_opener_then_browser", -2, false, "notexec:mybrowser", kOpenSucceeded, "mybrowser",
                   {}},
        // None starts: the last reason is reported.
        OpenerCase{"nothing_starts", 3, false, "notexec", 5, nullptr, {}},
        OpenerCase{"x_www_browser_is_the_default_fallback", 3, true, std::nullopt, kOpenSucceeded, "x-www-browser",
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ----------------------------------------------------------------- setting

struct SettingCase {
  const char* name;
  std::string value;
};

std::ostream& operator<<(std::ostream& os, const SettingCase& c) { return os << c.name; }

class SettingWrittenByQSettings : public ::testing::TestWithParam<SettingCase> {};

TEST_P(SettingWrittenByQSettings, ReadsBackTheSameAddress) {
  ScopedEnv env(kUpdateSiteBaseUrlEnv, std::nullopt);
  {
    QSettings settings("Quorlex", "Quorlex");  // INI text in Quorlex.conf on Linux
    ASSERT_EQ(settings.fileName().toStdString(), UpdateSettingsPath());
    settings.setValue(kUpdateSiteBaseUrlKey, QString::fromUtf8(GetParam().value));
    settings.setValue("Other/UpdateSiteBaseUrl", "http://wrong.example/");
  }
  EXPECT_EQ(ReadIniString(UpdateSettingsPath(), kUpdateSiteBaseUrlKey), GetParam().value);
  // A value read back whole but not a web address is then refused.
  EXPECT_EQ(UpdateSiteBaseUrl(), IsWebAddress(GetParam().value) ? GetParam().value : kDefaultUpdateSiteBaseUrl);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SettingWrittenByQSettings,
    ::testing::Values(SettingCase{"plain", "http://plain.example/"},
                      SettingCase{"separators_quoted", "http://q.example/a;b,c=d/"},
                      SettingCase{"leading_at", "@http://at.example/"},
                      SettingCase{"escaped_characters", "http://tab\t.example/\"q\"\\/"},
                      SettingCase{"utf8", "http://b\xC3\xBC" "cher.example/"}),
    [](const auto& info) { return std::string(info.param.name); });

// The firmware folder written without Qt reads back through QSettings, and
// every key QSettings wrote before is still there as QSettings wrote it.
TEST_P(SettingWrittenByQSettings, FirmwareFolderWrittenBesideItReadsBackInQSettings) {
  const QString folder = QString::fromUtf8(GetParam().value);  // any text will do for a folder
  {
    QSettings settings("Quorlex", "Quorlex");
    settings.clear();
    settings.setValue(kUpdateSiteBaseUrlKey, QString::fromUtf8(GetParam().value));
    settings.setValue("Window/geometry", QByteArray("\x01\x02;=,"));
    settings.setValue("Window/FirmwareFolder", "not the setting");
    settings.setValue("list", QStringList{"a", "b"});
  }
  std::string error;
  ASSERT_TRUE(WriteFirmwareFolderSetting(folder.toStdString(), &error)) << error;
  EXPECT_EQ(ReadFirmwareFolderSetting(), folder.toStdString());
  {
    QSettings settings("Quorlex", "Quorlex");
    EXPECT_EQ(settings.status(), QSettings::NoError);
    EXPECT_EQ(settings.value(kFirmwareFolderKey).toString(), folder);
    EXPECT_EQ(settings.value(kUpdateSiteBaseUrlKey).toString(), QString::fromUtf8(GetParam().value));
    EXPECT_EQ(settings.value("Window/geometry").toByteArray(), QByteArray("\x01\x02;=,"));
    EXPECT_EQ(settings.value("Window/FirmwareFolder").toString(), "not the setting");
    EXPECT_EQ(settings.value("list").toStringList(), (QStringList{"a", "b"}));
    // And what QSettings writes for it reads back here.
    settings.setValue(kFirmwareFolderKey, folder + "/other");
  }
  EXPECT_EQ(ReadFirmwareFolderSetting(), (folder + "/other").toStdString());
  ASSERT_TRUE(WriteFirmwareFolderSetting("", &error)) << error;
  QSettings settings("Quorlex", "Quorlex");
  EXPECT_FALSE(settings.contains(kFirmwareFolderKey));
  EXPECT_EQ(settings.value("Window/FirmwareFolder").toString(), "not the setting");
}

}  // namespace
}  // namespace quorlex

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QSettings fixes its folders on first use: point them at a scratch folder
  // before anything else runs.
  quorlex::test::TempDir config;
  setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
