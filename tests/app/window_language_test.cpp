// The window in every language, with real widgets on an X server (Xvfb)
// against the simulated writer:
// - textsFit: in English, zh_CN, zh_TW, ja, de and the pseudo-language,
//   every text of every look (disconnected, connected after a transform,
//   the update page, the About box with the firmware images, the boxes)
//   fits its control at the window's fixed size by the metrics of the font
//   it is drawn in; ctest runs it at a scale of 1 (96 dpi) and 2 (192 dpi).
//   Each language's tightest text in each look is printed.
// - pseudoMarksEveryText: in the pseudo-language every text a person reads
//   (captions, tool tips, names and descriptions for assistive tools,
//   window titles, the window menu, the boxes with Qt's own button) is
//   marked, so none bypasses the catalog; data (series names, addresses,
//   the checksums, the program's name) is named and left out.
// - jobInChinese: the whole job in zh_CN: connect, choose a series in the
//   open list, Transform, the bar at 100, the writer's checksum equal to
//   the image's, the success box in Chinese; then the folder dialog with
//   Qt's own buttons in Chinese. With QUORLEX_LANGUAGE_SHOTS
//   set, pictures of the window in zh_CN and de, of the update page and of
//   a box in zh_CN are written into that folder.
// - startLanguage: `quorlex --help` in the language of --language, else of
//   the Language setting, else of the system's.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <memory>

#include "quorlex/about_dlg.h"
#include "quorlex/dlg_update_page.h"
#include "quorlex/hyperlink.h"
#include "quorlex/main_window_model.h"
#include "quorlex/messages.h"
#include "quorlex/prompter.h"
#include "quorlex/qt_language.h"
#include "quorlex/quorlex_dlg.h"
#include "quorlex/simulated_writer.h"
#include "quorlex/text_progress_ctrl.h"
#include "quorlex/tr.h"
#include "quorlex/update_ids.h"
#include "quorlex/update_settings.h"
#include "quorlex/url_opener.h"
#include "quorlex/window_images.h"
#include "quorlex/window_texts.h"
#include "quorlex/writer_core.h"
#include "text_room.h"
#include "window_test_fakes.h"

using namespace quorlex;
using test::ShownText;

namespace {

constexpr int kWaitMs = 20000;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Shows each box as the window would (the default prompter's box), lets
// the test look at it while it is on the screen, and answers it.
class ShowingPrompter : public IPrompter {
 public:
  int MessageBox(const QString& text, const QString& caption, unsigned type) override {
    std::unique_ptr<QMessageBox> box = MakeMessageBox(text, caption, type);
    box->show();
    if (!QTest::qWaitForWindowExposed(box.get())) qWarning("a box was not shown");
    texts << text;
    if (onShown) onShown(*box);
    return IDOK;
  }
  QStringList texts;
  std::function<void(QMessageBox&)> onShown;
};

class SilentBeeps : public IBeepSink {
 public:
  void Beep(unsigned) override {}
};

// Every link "opens" at once; a link whose address is no web address gets
// the refusal the window shows.
class FakeOpener : public IUrlOpener {
 public:
  void Open(const std::string&, std::function<void(int)> done) override { done(kOpenSucceeded); }
};

// The language of the programs and of Qt's own texts, for one test.
void UseLanguage(const std::string& code) {
  QVERIFY(i18n::SetLanguage(code));
  UseQtTranslations(code);
}

// One main window, shown, on its own simulated writer.
class Window {
 public:
  Window() {
    simulator = std::make_shared<SimulatedWriter>(SimOptions{});
    dialog = std::make_unique<CQuorlexDlg>(test::SimulatedWindowOptions(simulator, &prompter, &beeps, &opener));
    dialog->show();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowExposed(dialog.get())) qFatal("window not shown");
  }

  QWidget* Item(int id) const { return dialog->GetDlgItem(id); }
  bool Connected() const {
    const CWriterCore& core = dialog->Core();
    return core.m_bConnected.load() == 1 && !core.IsConnecting() && core.m_bBusy.load() == 0 &&
           Item(IDCANCEL)->isVisibleTo(dialog.get());
  }
  // Connects and waits until the connect command has ended too.
  bool Connect() {
    const uint64_t ended = dialog->Core().CommandsEnded();
    QTest::mouseClick(Item(IDC_BTN_CONNECT), Qt::LeftButton);
    return QTest::qWaitFor([&] { return Connected() && dialog->Core().CommandsEnded() > ended; }, kWaitMs);
  }
  // Opens the series list and clicks the entry, as a user does.
  void ChooseSeries(int index) {
    QComboBox* combo = dialog->SeriesCombo();
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    if (!QTest::qWaitForWindowExposed(list->window())) qWarning("the series list did not open");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(index, 0)).center());
  }
  bool Transform() {
    const uint64_t ended = dialog->Core().CommandsEnded();
    QTest::mouseClick(Item(IDC_BTN_TRANSFORM), Qt::LeftButton);
    return QTest::qWaitFor([&] { return dialog->Core().CommandsEnded() > ended; }, 60000);
  }
  void ShowPage() { QTest::mouseClick(Item(IDC_BTN_UPDATE), Qt::LeftButton); }

  ShowingPrompter prompter;
  SilentBeeps beeps;
  FakeOpener opener;
  std::shared_ptr<SimulatedWriter> simulator;
  std::unique_ptr<CQuorlexDlg> dialog;
};

// Names of the window's controls for the failures: the English caption of
// the control with that id, or what it is.
class ControlNames {
 public:
  void Add(QWidget* widget, const QString& name) {
    if (widget != nullptr) m_names[widget] = name;
  }
  void AddDialog(const CQuorlexDlg& dialog) {
    for (const ControlCaptionEntry& entry : ControlCaptions(WindowDialog::kMain))
      Add(dialog.GetDlgItem(entry.id), QString("main window's \"%1\"").arg(entry.caption.source));
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
      Add(group, QString("main window's \"%1\" group").arg(kTextConnectionCheck.source));
    Add(dialog.SeriesCombo(), "the series box");
    Add(dialog.GetDlgItem(IDC_BTN_MINIMIZE), "main window's minimize icon");
    Add(dialog.GetDlgItem(IDC_BTN_CLOSE), "main window's close icon");
    Add(dialog.GetDlgItem(IDC_BTN_UPDATE), "main window's update-page toggle");
    Add(dialog.ProgressCtrl(), "main window's progress bar");
    if (CDlgUpdatePage* page = dialog.UpdatePage()) {
      for (const ControlCaptionEntry& entry : ControlCaptions(WindowDialog::kUpdatePage))
        Add(page->GetDlgItem(entry.id), QString("update page's \"%1\" (id %2)").arg(entry.caption.source).arg(entry.id));
    }
  }
  QString Of(QWidget* widget) const {
    const auto it = m_names.find(widget);
    if (it != m_names.end()) return it->second;
    return QString("%1 at %2,%3 in %4")
        .arg(widget->metaObject()->className())
        .arg(widget->x())
        .arg(widget->y())
        .arg(widget->window()->metaObject()->className());
  }

 private:
  std::map<QWidget*, QString> m_names;
};

// What one language's texts measured: the ones that do not fit (or show
// empty boxes for missing glyphs), and each look's tightest.
struct Fit {
  QStringList cut;
  // Per look, the text that takes the largest share of its control's width.
  std::map<QString, std::pair<double, QString>> tightest;

  void Measure(const QString& look, const ShownText& t, const ControlNames& names) {
    const QString what = QString("%1, %2: %3").arg(look, names.Of(t.widget), test::Describe(t));
    if (!t.Fits()) cut << what;
    if (test::ShowsMissingGlyphs(t.font.family().isEmpty() ? t.widget->font() : t.font, t.text))
      cut << look + ", " + names.Of(t.widget) + ": \"" + t.text + "\" shows empty boxes for missing glyphs";
    // A box is sized to its text, and a series name is the same in every
    // language: the window's own translated texts are the ones to compare.
    static const QStringList series = [] {
      QStringList names;
      for (const std::string& entry : SeriesComboEntries()) names << Q(entry);
      return names;
    }();
    if (look == "box" || series.contains(t.text) || t.room.width() <= 0) return;
    const double share = double(t.needed.width()) / t.room.width();
    auto [at, added] = tightest.try_emplace(look, share, what);
    if (!added && share > at->second.first) at->second = {share, what};
  }
  void MeasureAll(const QString& look, QWidget* top, const ControlNames& names) {
    for (const ShownText& t : test::ShownTexts(top)) Measure(look, t, names);
    for (const QString& o : test::Overlaps(top)) cut << look + ", overlapping: " + o;
  }
};

// The About box's image cells whose texts are words (the source of a
// built-in image, the state), measured whole: the window elides only the
// data (a path).
void MeasureAboutCells(Fit& fit, CAboutDlg& about, const ControlNames& names) {
  const std::vector<QLabel*>& cells = about.ImageCells();
  const QString builtIn = Q(i18n::Tr("WindowImages", "built in"));
  for (size_t i = 0; i < cells.size(); ++i) {
    const int column = int(i % 4);
    const QString full = cells[i]->accessibleName();
    if (column == 3 || (column == 1 && full == builtIn)) {
      fit.Measure("About box",
                  {cells[i], full, test::Needed(cells[i]->font(), full), cells[i]->contentsRect().size(), cells[i]->font()},
                  names);
    }
  }
}

const char* const kLanguages[] = {"en", "zh_CN", "zh_TW", "ja", "de", "qps"};

// Whether a text for people went through the pseudo-language's catalog:
// marked, and each of its lines too (a line filled in from outside a
// marked pattern stays inside the marks).
bool Marked(const QString& text) {
  if (!text.contains(QChar(0x27E6))) return false;
  for (const QString& line : text.split('\n')) {
    if (!line.isEmpty() && !line.contains(QChar(0x27E6)) && !line.contains(QChar(0x27E7))) return false;
  }
  return true;
}

// Any Chinese or Japanese character.
bool HasCjk(const QString& text) {
  for (QChar c : text)
    if ((c.unicode() >= 0x3040 && c.unicode() <= 0x30FF) || (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)) return true;
  return false;
}

// Keeps a picture in the folder named by QUORLEX_LANGUAGE_SHOTS.
void Keep(const QPixmap& picture, const QString& name) {
  const QString folder = qEnvironmentVariable("QUORLEX_LANGUAGE_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  QVERIFY2(picture.save(folder + "/" + name + ".png"), qPrintable(folder + "/" + name + ".png"));
}

// A box drawn over the middle of the window, as the user sees it.
QPixmap BoxOverWindow(QWidget& window, QMessageBox& box) {
  const QPixmap picture = box.grab();
  QPixmap shot = window.grab();
  QPainter painter(&shot);
  const QSize boxSize = picture.deviceIndependentSize().toSize();
  const QSize shotSize = shot.deviceIndependentSize().toSize();
  const QPoint at((shotSize.width() - boxSize.width()) / 2, (shotSize.height() - boxSize.height()) / 2);
  painter.drawPixmap(at, picture);
  painter.setPen(QColor(80, 80, 80));
  painter.drawRect(QRect(at, boxSize).adjusted(-1, -1, 0, 0));
  return shot;
}

}  // namespace

class WindowLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { UseLanguage("en"); }
  void cleanup() { UseLanguage("en"); }
  void textsFit_data();
  void textsFit();
  void pseudoMarksEveryText();
  void jobInChinese();
  void startLanguage_data();
  void startLanguage();
  void simulatorErrorsAreMarked_data();
  void simulatorErrorsAreMarked();
};

void WindowLanguageTest::textsFit_data() {
  QTest::addColumn<QString>("language");
  for (const char* code : kLanguages) QTest::newRow(code) << QString(code);
}

// Every look's texts fit in the language; each look's tightest is printed.
void WindowLanguageTest::textsFit() {
  QFETCH(QString, language);
  UseLanguage(language.toStdString());
  Fit fit;
  Window w;
  ControlNames names;
  names.AddDialog(*w.dialog);
  fit.MeasureAll("disconnected", w.dialog.get(), names);

  // Connected, the longest series chosen, the bar full (the whole job's
  // boxes are the pseudo-language's and zh_CN's tests').
  w.prompter.onShown = [&](QMessageBox& box) { fit.MeasureAll("box", &box, names); };
  QVERIFY(w.Connect());
  w.ChooseSeries(1);  // the longest entry
  QCOMPARE(w.dialog->SeriesCombo()->currentIndex(), 1);
  w.dialog->ProgressCtrl()->SendMessage(PBM_SETPOS, 100);
  fit.MeasureAll("connected", w.dialog.get(), names);
  Keep(w.dialog->grab(), "fit-" + language + "-connected");

  // The update page, with the longest version texts the product pages give.
  w.ShowPage();
  for (int id : {IDC_STATIC_ZK37E_WRITER_VER, IDC_STATIC_ZK37E_IDE_VER, IDC_STATIC_ZK31_IDE_VER,
                 IDC_STATIC_ZK32_IDE_VER, IDC_STATIC_ZK33_IDE_VER, IDC_STATIC_ZK34_IDE_VER}) {
    qobject_cast<QLabel*>(w.dialog->UpdatePage()->GetDlgItem(id))->setText(id == IDC_STATIC_ZK37E_IDE_VER ? "Ver 5.1.1" : "Ver 1.3");
  }
  fit.MeasureAll("update page", w.dialog.get(), names);
  for (const QString& o : test::Overlaps(w.dialog->UpdatePage())) fit.cut << "update page, overlapping: " + o;
  Keep(w.dialog->grab(), "fit-" + language + "-updates");
  // A link that cannot be opened: the refusal's box.
  w.dialog->UpdatePage()->LinksOnScreen().front()->OnClicked();

  for (bool withImages : {false, true}) {
    CAboutDlg about(w.dialog.get(), withImages ? AboutImageRows(w.dialog->FirmwareImages().Images())
                                               : std::vector<AboutImageRow>{});
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    fit.MeasureAll("About box", &about, names);
    MeasureAboutCells(fit, about, names);
    Keep(about.grab(), "fit-" + language + (withImages ? "-about-images" : "-about"));
  }
  QVERIFY2(w.prompter.texts.size() == 1, qPrintable(w.prompter.texts.join(" | ")));

  for (const auto& [look, text] : fit.tightest)
    qInfo("%s, tightest in the %s look: %s", qPrintable(language), qPrintable(look), qPrintable(text.second));
  QVERIFY2(fit.cut.isEmpty(), qPrintable(language + ": " + fit.cut.join("\n" + language + ": ")));
}

namespace {

// Every text for people a visible widget under `top` carries, with where
// it is; `data` says which are data (shown as they are in every language).
struct PersonText {
  QString where;
  QString text;
};

QList<PersonText> TextsForPeople(QWidget* top, const ControlNames& names, const std::function<bool(QWidget*, const QString&)>& data) {
  QList<PersonText> texts;
  QList<QWidget*> widgets = top->findChildren<QWidget*>();
  widgets.prepend(top);
  auto add = [&](QWidget* widget, const QString& kind, const QString& text) {
    if (!text.isEmpty() && !data(widget, text)) texts.append({names.Of(widget) + " " + kind, text});
  };
  for (QWidget* widget : widgets) {
    if (!test::ShownOnScreen(widget)) continue;
    if (widget->isWindow()) add(widget, "title", widget->windowTitle());
    add(widget, "tool tip", widget->toolTip());
    add(widget, "name", widget->accessibleName());
    add(widget, "description", widget->accessibleDescription());
    if (qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr) continue;  // the series box's own parts
    const ShownText shown = test::RoomOf(widget);
    add(widget, "text", shown.text);
  }
  return texts;
}

QStringList Unmarked(const QList<PersonText>& texts) {
  QStringList unmarked;
  for (const PersonText& t : texts)
    if (!Marked(t.text)) unmarked << QString("%1: \"%2\"").arg(t.where, t.text);
  return unmarked;
}

}  // namespace

// In the pseudo-language every text a person reads is marked.
void WindowLanguageTest::pseudoMarksEveryText() {
  UseLanguage("qps");
  Window w;
  ControlNames names;
  names.AddDialog(*w.dialog);
  // Data, the same in every language.
  const QString program = QCoreApplication::applicationName();
  auto data = [&](QWidget* widget, const QString& text) {
    if (widget == w.dialog.get() && text == "Quorlex") return true;  // the product's name as the title
    if (qobject_cast<QMessageBox*>(widget) != nullptr && text == program) return true;  // a box's title
    if (qobject_cast<CHyperLink*>(widget) != nullptr && text.startsWith("http")) return true;  // its address
    return false;
  };
  QStringList unmarked;
  auto look = [&](const QString& name, QWidget* top) {
    for (const QString& u : Unmarked(TextsForPeople(top, names, data))) unmarked << name + ", " + u;
  };
  auto boxTexts = [&](QMessageBox& box) {
    look("box", &box);
    for (QAbstractButton* button : box.buttons()) {
      if (!Marked(button->text())) unmarked << "box button: \"" + button->text() + "\"";
    }
  };
  w.prompter.onShown = boxTexts;
  look("disconnected", w.dialog.get());

  QVERIFY(w.Connect());
  w.ChooseSeries(4);
  QCOMPARE(w.dialog->SeriesCombo()->currentIndex(), 4);
  QVERIFY(w.Transform());
  look("connected", w.dialog.get());
  QVERIFY2(!w.prompter.texts.isEmpty(), OutcomeName(w.dialog->Core().LastCommandEnd().outcome));

  int row = 0;
  for (CHyperLink* link : w.dialog->UpdatePage()->LinksOnScreen())
    link->SetURL("http://127.0.0.1:1/row" + std::to_string(++row) + ".zip");
  w.ShowPage();
  look("update page", w.dialog.get());
  // A link refused: its box.
  w.dialog->UpdatePage()->LinksOnScreen().front()->SetURL("file:///etc/passwd");
  w.dialog->UpdatePage()->LinksOnScreen().front()->OnClicked();

  // The window menu and its Language submenu; each language keeps its own
  // name there.
  std::unique_ptr<QMenu> menu(w.dialog->CreateWindowMenu());
  QStringList languageNames;
  for (const i18n::Language& language : i18n::Languages()) languageNames << Q(language.nativeName);
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator() && !Marked(action->text())) unmarked << "window menu: \"" + action->text() + "\"";
    if (action->menu() == nullptr) continue;
    for (QAction* choice : action->menu()->actions()) {
      if (!languageNames.contains(choice->text()) && !Marked(choice->text()))
        unmarked << "Language submenu: \"" + choice->text() + "\"";
    }
  }
  // A language chosen: its box.
  menu->actions()[3]->menu()->actions()[5]->trigger();

  // The About box with the built-in images: the series, the SHA-256 digits
  // and the state's words; the series and the digits are data.
  CAboutDlg about(w.dialog.get(), AboutImageRows(w.dialog->FirmwareImages().Images()));
  about.show();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  std::set<QWidget*> dataCells;
  for (size_t i = 0; i < about.ImageCells().size(); ++i) {
    if (i % 4 == 0 || i % 4 == 2) dataCells.insert(about.ImageCells()[i]);
  }
  for (const PersonText& t : TextsForPeople(&about, names, [&](QWidget* widget, const QString&) {
         return dataCells.count(widget) != 0;
       })) {
    if (!Marked(t.text)) unmarked << "About box, " + t.where + ": \"" + t.text + "\"";
  }
  QVERIFY2(w.prompter.texts.size() >= 3, qPrintable(w.prompter.texts.join(" | ")));
  for (const QString& u : unmarked) qWarning("not marked: %s", qPrintable(u));
  QVERIFY2(unmarked.isEmpty(), qPrintable(QString("%1 texts not marked").arg(unmarked.size())));
}

// The whole job in Simplified Chinese; pictures for the documentation.
void WindowLanguageTest::jobInChinese() {
  UseLanguage("zh_CN");
  Window w;
  QPixmap boxPicture;
  w.prompter.onShown = [&](QMessageBox& box) {
    if (boxPicture.isNull()) boxPicture = BoxOverWindow(*w.dialog, box);
  };
  QVERIFY(HasCjk(qobject_cast<QPushButton*>(w.Item(IDC_BTN_CONNECT))->text()));
  QVERIFY(w.Connect());
  const QString status = qobject_cast<QLabel*>(w.Item(IDC_STATIC_STATUS))->text();
  QCOMPARE(status, Q(i18n::Tr(kTextConnected)));
  QVERIFY2(HasCjk(status), qPrintable(status));
  w.ChooseSeries(4);  // ZK37E
  QCOMPARE(w.dialog->SeriesCombo()->currentText(), QString("ZK37E"));
  QVERIFY(w.Transform());
  QCOMPARE(w.dialog->Core().LastCommandResult(), 1);
  QTRY_COMPARE_WITH_TIMEOUT(w.dialog->ProgressCtrl()->SendMessage(PBM_GETPOS), 100L, kWaitMs);
  QVERIFY(w.dialog->Core().LastDeviceChecksum() >= 0);
  QCOMPARE(w.dialog->Core().LastDeviceChecksum(), w.dialog->Core().LastImageChecksum());
  QCOMPARE(w.prompter.texts.size(), 1);
  QVERIFY2(HasCjk(w.prompter.texts[0]), qPrintable(w.prompter.texts[0]));
  Keep(w.dialog->grab(), "window-zh_CN");
  Keep(boxPicture, "window-box-zh_CN");
  w.ShowPage();
  Keep(w.dialog->grab(), "window-updates-zh_CN");
  QCOMPARE(test::CutTexts(w.dialog.get()), QStringList());

  // The folder dialog of "Firmware folder...": Qt's own, its title ours,
  // its buttons and labels from Qt's translations.
  QString title;
  QStringList buttons;
  QTimer::singleShot(0, [&] {
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr, kWaitMs);
    auto* folders = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QTest::qWait(200);  // its list filled
    title = folders->windowTitle();
    for (QAbstractButton* button : folders->findChildren<QPushButton*>())
      if (button->isVisible()) buttons << button->text();
    Keep(folders->grab(), "window-folder-zh_CN");
    folders->reject();
  });
  w.dialog->OnSysCommand(IDM_FIRMWARE_FOLDER, 0);
  QCOMPARE(title, Q(i18n::Tr(kTextFirmwareFolderTitle)));
  QVERIFY2(!buttons.isEmpty() && std::all_of(buttons.begin(), buttons.end(), HasCjk), qPrintable(buttons.join(", ")));

  // The German window, after the same job, for the documentation.
  w.dialog.reset();
  UseLanguage("de");
  Window german;
  QVERIFY(german.Connect());
  german.ChooseSeries(4);
  QVERIFY(german.Transform());
  Keep(german.dialog->grab(), "window-de");
}

void WindowLanguageTest::startLanguage_data() {
  QTest::addColumn<QString>("lang");     // LANG of the child
  QTest::addColumn<QString>("setting");  // the Language setting
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("firstLine");  // what --help begins with
  const QString en = "Usage: quorlex", zh = "用法：quorlex", ja = "使い方: quorlex", de = "Aufruf: quorlex";
  QTest::newRow("C: English") << "C.UTF-8" << "" << QStringList() << en;
  QTest::newRow("the system's language") << "zh_CN.UTF-8" << "" << QStringList() << zh;
  QTest::newRow("the system's Traditional Chinese") << "zh_TW.UTF-8" << "" << QStringList() << "用法：quorlex";
  QTest::newRow("a system language Quorlex lacks") << "fr_FR.UTF-8" << "" << QStringList() << en;
  QTest::newRow("the setting before the system") << "zh_CN.UTF-8" << "ja" << QStringList() << ja;
  QTest::newRow("--language before the setting") << "zh_CN.UTF-8" << "ja" << QStringList({"--language", "de"}) << de;
  QTest::newRow("--language=") << "C.UTF-8" << "" << QStringList({"--language=ja"}) << ja;
  QTest::newRow("English chosen over the system") << "de_DE.UTF-8" << "en" << QStringList() << en;
}

// The window program starts in the language the rules choose.
void WindowLanguageTest::startLanguage() {
  QFETCH(QString, lang);
  QFETCH(QString, setting);
  QFETCH(QStringList, args);
  QFETCH(QString, firstLine);
  QTemporaryDir config;
  QVERIFY(config.isValid());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", config.path());
  env.insert("LANG", lang);
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(name);
  if (!setting.isEmpty()) {
    // The setting as the window stores it, in the child's settings file.
    const QByteArray home = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    std::string error;
    const bool written = WriteLanguageSetting(setting.toStdString(), &error);
    qputenv("XDG_CONFIG_HOME", home);
    QVERIFY2(written, error.c_str());
  }
  QProcess child;
  child.setProcessEnvironment(env);
  child.start(QUORLEX_PROGRAM, args << "--help");
  QVERIFY(child.waitForFinished(kWaitMs));
  QCOMPARE(child.exitCode(), 0);
  const QString out = QString::fromUtf8(child.readAllStandardOutput());
  QVERIFY2(out.startsWith(firstLine), qPrintable(out.left(80)));
  // The help and the refusal below name the languages the program has, as
  // i18n::Languages() offers them, in every language.
  QString codes;
  for (const i18n::Language& language : i18n::Languages())
    if (language.offered) codes += (codes.isEmpty() ? "" : ", ") + Q(language.code);
  QVERIFY2(out.contains(codes) && !out.contains("%1"), qPrintable(out));

  // An unknown language is refused, in the language otherwise chosen.
  child.start(QUORLEX_PROGRAM, {"--language", "xx"});
  QVERIFY(child.waitForFinished(kWaitMs));
  QCOMPARE(child.exitCode(), 2);
  const QString refusal = QString::fromUtf8(child.readAllStandardError());
  QVERIFY2(refusal.contains("xx") && refusal.contains(codes), qPrintable(refusal));
}

void WindowLanguageTest::simulatorErrorsAreMarked_data() {
  QTest::addColumn<QString>("option");
  QTest::addColumn<QString>("reason");  // the innermost text of ours, as it begins
  QTest::newRow("unknown option") << "--simulate=colour=blue" << "unknown simulator option \"colour\"";
  QTest::newRow("bad value") << "--simulate=version=0x100" << "bad value \"0x100\" for simulator option \"version\"";
  QTest::newRow("a fault that never fires") << "--simulate=short=2" << "simulator option \"short=2\" can never fire";
  QTest::newRow("no such writer") << "--simulate=count=2,writer=3" << "simulator option \"writer=3\" names no writer";
  QTest::newRow("a trace into a folder") << "--simulate=trace=FOLDER" << "it is a folder";
}

// The window program's errors about its simulated writer, in the
// pseudo-language: every line marked, the reason inside it too. (A trace
// that cannot be written is said before the window opens, which then runs
// without it.)
void WindowLanguageTest::simulatorErrorsAreMarked() {
  QFETCH(QString, option);
  QFETCH(QString, reason);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  option.replace("FOLDER", folder.path());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  QProcess child;
  child.setProcessEnvironment(env);
  child.setReadChannel(QProcess::StandardError);  // what waitForReadyRead waits for
  child.start(QUORLEX_PROGRAM, {"--language", "qps", option});
  QVERIFY(child.waitForStarted(kWaitMs));
  const QString marked = QString::fromUtf8("\u27E6") + reason;
  QString err;
  if (option.contains("trace=")) {
    // The window opens after the error: read up to it, then close it.
    while (!err.contains(marked) && child.waitForReadyRead(kWaitMs))
      err += QString::fromUtf8(child.readAllStandardError());
    child.kill();
    QVERIFY(child.waitForFinished(kWaitMs));
  } else {
    QVERIFY(child.waitForFinished(kWaitMs));
    QCOMPARE(child.exitCode(), 2);
  }
  err += QString::fromUtf8(child.readAllStandardError());
  QVERIFY2(err.contains(marked), qPrintable("the reason is not through the catalog:\n" + err));
  for (const QString& line : err.split('\n', Qt::SkipEmptyParts)) {
    if (line.startsWith("QStandardPaths:")) continue;  // Qt's own
    QVERIFY2(line.contains(QChar(0x27E6)), qPrintable("not through the catalog: " + line));
  }
}

int main(int argc, char** argv) { return quorlex::test::RunWindowTests<WindowLanguageTest>(argc, argv); }

#include "window_language_test.moc"
