// The window from the keyboard and for assistive tools, with real widgets
// against the simulated writer: the Tab order in each look with every
// control it reaches named, the focus mark of the painted controls, Enter
// and Space, Escape and Alt+F4, what assistive tools see of the progress
// bar and the links, and accessible presses in an order no mouse could
// make. (The announcements are heard on the accessibility bus: atspi_job.)
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "quorlex/about_dlg.h"
#include "quorlex/button_st.h"
#include "quorlex/hyperlink.h"
#include "quorlex/messages.h"
#include "quorlex/prompter.h"
#include "quorlex/quorlex_dlg.h"
#include "quorlex/simulated_writer.h"
#include "quorlex/text_progress_ctrl.h"
#include "quorlex/url_opener.h"
#include "quorlex/writer_core.h"
#include "text_room.h"
#include "window_test_fakes.h"

using namespace quorlex;
using test::CutTexts;

namespace {

constexpr int kWaitMs = 20000;

using test::CountingBeeps;
using test::RecordingPrompter;

class RecordingOpener : public IUrlOpener {
 public:
  void Open(const std::string& address, std::function<void(int)> done) override {
    opened.push_back(address);
    done(kOpenSucceeded);
  }
  std::vector<std::string> opened;
};

// The name assistive tools read for a widget.
QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  return iface == nullptr ? QString() : iface->text(QAccessible::Name);
}

// One main window on its own simulated writer; the update page's links
// get addresses of their own without a scan.
class Window {
 public:
  Window() {
    simulator = std::make_shared<SimulatedWriter>(SimOptions{});
    dialog = std::make_unique<CQuorlexDlg>(test::SimulatedWindowOptions(simulator, &prompter, &beeps, &opener));
    int row = 0;
    for (CHyperLink* link : dialog->UpdatePage()->LinksOnScreen())
      link->SetURL("http://127.0.0.1:1/row" + std::to_string(++row) + ".zip");
    dialog->show();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog.get())) qFatal("window not active");
  }

  QWidget* Item(int id) const { return dialog->GetDlgItem(id); }
  bool Connected() const {
    return dialog->Core().m_bConnected.load() == 1 && !dialog->Core().IsConnecting() &&
           dialog->Core().m_bBusy.load() == 0 && Item(IDCANCEL)->isVisibleTo(dialog.get());
  }
  bool Connect() {
    QTest::mouseClick(Item(IDC_BTN_CONNECT), Qt::LeftButton);
    return QTest::qWaitFor([this] { return Connected(); }, kWaitMs);
  }
  bool PageShown() const { return dialog->UpdatePage() != nullptr && dialog->UpdatePage()->isVisibleTo(dialog.get()); }
  void ShowPage() { QTest::mouseClick(Item(IDC_BTN_UPDATE), Qt::LeftButton); }
  CHyperLink* Link(int row) const { return dialog->UpdatePage()->LinksOnScreen().at(row); }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : dialog.get(), Qt::Key(key), modifiers);
  }
  // The names of the controls Tab visits from the focused one, `count` steps.
  QStringList Tabbing(int count, bool forward = true) {
    QStringList names;
    for (int i = 0; i < count; ++i) {
      Key(forward ? Qt::Key_Tab : Qt::Key_Backtab);
      QWidget* focus = QApplication::focusWidget();
      names << (focus == nullptr ? QString("(none)") : AccessibleName(focus));
    }
    return names;
  }

  RecordingPrompter prompter;
  CountingBeeps beeps;
  RecordingOpener opener;
  std::shared_ptr<SimulatedWriter> simulator;
  std::unique_ptr<CQuorlexDlg> dialog;
};

enum class Look { kDisconnected, kConnected, kUpdatePage };

bool Reach(Window& w, Look look) {
  if (look != Look::kDisconnected && !w.Connect()) return false;
  if (look == Look::kUpdatePage) w.ShowPage();
  return true;
}

}  // namespace

Q_DECLARE_METATYPE(Look)

class WindowKeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void tabOrder_data();
  void tabOrder();
  void focusMark_data();
  void focusMark();
  void enterAndSpace_data();
  void enterAndSpace();
  void leaving_data();
  void leaving();
  void linkForAssistiveTools();
  void progressForAssistiveTools();
  void pressesNoMouseCouldMake();
  void seriesChosenThroughItsEntries();
  void textsFitAtThisScale();
};

void WindowKeyboardTest::tabOrder_data() {
  QTest::addColumn<Look>("look");
  QTest::addColumn<QStringList>("order");
  QTest::newRow("disconnected") << Look::kDisconnected
                                << QStringList{"Software updates", "Minimize", "Close", "Connect"};
  QTest::newRow("connected") << Look::kConnected
                             << QStringList{"IC Serial:", "Transform", "Close", "Software updates", "Minimize",
                                            "Close", "Disconnect"};
  QTest::newRow("update page") << Look::kUpdatePage
                               << QStringList{"Minimize", "Close", "Download ZK37E Writer Software",
                                              "Download ZK37E IDE Software", "Download ZK31 IDE Software",
                                              "Download ZK32 IDE Software", "Download ZK33 IDE Software",
                                              "Download ZK34 IDE Software", "Software updates"};
}

// Tab visits the reachable controls in order and comes round again; Shift+Tab
// goes back the same way; every control reached has a name.
void WindowKeyboardTest::tabOrder() {
  QFETCH(Look, look);
  QFETCH(QStringList, order);
  Window w;
  QVERIFY(Reach(w, look));
  QWidget* start = look == Look::kUpdatePage ? w.Item(IDC_BTN_UPDATE) : w.Item(IDC_BTN_CONNECT);
  start->setFocus(Qt::OtherFocusReason);
  QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), start, kWaitMs);
  QCOMPARE(w.Tabbing(order.size()), order);
  QVERIFY(QApplication::focusWidget() == start);

  QStringList back = order;
  std::reverse(back.begin(), back.end());
  back.removeFirst();
  back << AccessibleName(start);
  QCOMPARE(w.Tabbing(order.size(), false), back);

  if (look == Look::kUpdatePage) {
    // The links come in the rows' order on the screen, top first.
    w.Link(0)->setFocus(Qt::OtherFocusReason);
    for (int row = 1; row < 6; ++row) {
      w.Key(Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Link(row)));
    }
  }
}

void WindowKeyboardTest::focusMark_data() {
  QTest::addColumn<int>("which");  // a control id, or -1 for the first link
  QTest::newRow("minimise icon") << int(IDC_BTN_MINIMIZE);
  QTest::newRow("close icon") << int(IDC_BTN_CLOSE);
  QTest::newRow("update-page toggle") << int(IDC_BTN_UPDATE);
  QTest::newRow("link") << -1;
}

// The painted controls look different with the focus on them.
void WindowKeyboardTest::focusMark() {
  QFETCH(int, which);
  Window w;
  QWidget* control = which == -1 ? w.Link(0) : w.Item(which);
  if (which == -1) w.ShowPage();
  w.Item(which == -1 ? IDC_BTN_UPDATE : IDC_BTN_CONNECT)->setFocus(Qt::OtherFocusReason);
  QTRY_VERIFY_WITH_TIMEOUT(!control->hasFocus(), kWaitMs);
  const QImage before = control->grab().toImage();
  control->setFocus(Qt::TabFocusReason);
  QTRY_VERIFY_WITH_TIMEOUT(control->hasFocus(), kWaitMs);
  const QImage focused = control->grab().toImage();
  QVERIFY2(before != focused, "no focus mark");
  // The mark is drawn in the window text colour.
  const QColor mark = control->palette().color(QPalette::WindowText);
  bool found = false;
  for (int x = 0; x < focused.width() && !found; ++x)
    for (int y = 0; y < focused.height() && !found; ++y)
      found = focused.pixelColor(x, y) == mark && before.pixelColor(x, y) != mark;
  QVERIFY2(found, "the mark is not in the window text colour");
}

void WindowKeyboardTest::enterAndSpace_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("key");
  for (const auto& [name, key] : {std::pair{"Enter", int(Qt::Key_Return)}, std::pair{"Space", int(Qt::Key_Space)}}) {
    QTest::newRow(qPrintable(QString("update-page toggle, ") + name)) << "toggle" << key;
    QTest::newRow(qPrintable(QString("link, ") + name)) << "link" << key;
    QTest::newRow(qPrintable(QString("Connect, ") + name)) << "connect" << key;
    QTest::newRow(qPrintable(QString("Close button, ") + name)) << "close" << key;
    QTest::newRow(qPrintable(QString("close icon, ") + name)) << "close icon" << key;
  }
}

// Enter and Space press the focused button and follow the focused link;
// Enter on "Close" closes (it does not press "Transform").
void WindowKeyboardTest::enterAndSpace() {
  QFETCH(QString, control);
  QFETCH(int, key);
  Window w;
  QWidget* target = nullptr;
  std::function<bool()> done;
  if (control == "toggle") {
    target = w.Item(IDC_BTN_UPDATE);
    done = [&w] { return w.PageShown(); };
  } else if (control == "link") {
    w.ShowPage();
    target = w.Link(2);
    done = [&w] { return w.opener.opened == std::vector<std::string>{"http://127.0.0.1:1/row3.zip"}; };
  } else if (control == "connect") {
    target = w.Item(IDC_BTN_CONNECT);
    done = [&w] { return w.Connected(); };
  } else if (control == "close") {
    QVERIFY(w.Connect());
    target = w.Item(IDCANCEL);
    done = [&w] { return w.dialog->IsDestroyed() && w.prompter.boxes.isEmpty(); };
  } else {
    target = w.Item(IDC_BTN_CLOSE);
    done = [&w] { return w.dialog->IsDestroyed(); };
  }
  target->setFocus(Qt::TabFocusReason);
  QTRY_VERIFY_WITH_TIMEOUT(target->hasFocus(), kWaitMs);
  w.Key(key);
  QTRY_VERIFY_WITH_TIMEOUT(done(), kWaitMs);
  // Connect keeps the focus through the connection: the next key on it
  // disconnects.
  if (control == "connect") QVERIFY2(target->hasFocus(), qPrintable(AccessibleName(QApplication::focusWidget())));
}

void WindowKeyboardTest::leaving_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<bool>("onPage");
  QTest::addColumn<bool>("ends");
  QTest::newRow("Escape on the update page leaves the page") << "Escape" << true << false;
  QTest::newRow("Escape on the window closes it") << "Escape" << false << true;
  QTest::newRow("Alt+F4 closes") << "Alt+F4" << false << true;
  QTest::newRow("Alt+F4 on the update page closes") << "Alt+F4" << true << true;
  QTest::newRow("the close icon closes") << "icon" << false << true;
}

// Escape leaves the update page, and only then closes; Alt+F4 closes the
// way the close icon does: the dialog ends rejected and lets the worker go.
void WindowKeyboardTest::leaving() {
  QFETCH(QString, how);
  QFETCH(bool, onPage);
  QFETCH(bool, ends);
  Window w;
  if (onPage) {
    w.ShowPage();
    w.Link(0)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(w.Link(0)->hasFocus(), kWaitMs);
  }
  if (how == "Escape") {
    w.Key(Qt::Key_Escape);
  } else if (how == "Alt+F4") {
    w.Key(Qt::Key_F4, Qt::AltModifier);
  } else {
    QTest::mouseClick(w.Item(IDC_BTN_CLOSE), Qt::LeftButton);
  }
  if (ends) {
    QTRY_VERIFY_WITH_TIMEOUT(w.dialog->IsDestroyed(), kWaitMs);
    QVERIFY(!w.dialog->isVisible());
    QCOMPARE(w.dialog->result(), int(QDialog::Rejected));
  } else {
    QTRY_VERIFY_WITH_TIMEOUT(!w.PageShown(), kWaitMs);
    QVERIFY(!w.dialog->IsDestroyed() && w.dialog->isVisible());
    QVERIFY(w.Item(IDC_BTN_CONNECT)->isVisibleTo(w.dialog.get()));
    // The focus does not stay behind on the hidden page.
    QVERIFY(QApplication::focusWidget() != nullptr && QApplication::focusWidget()->isVisible());
  }
}

// A link is a link for assistive tools: its caption as the name, its
// address as the description, and a Press action that follows it; once
// followed it reads as visited.
void WindowKeyboardTest::linkForAssistiveTools() {
  Window w;
  w.ShowPage();
  QAccessibleInterface* link = QAccessible::queryAccessibleInterface(w.Link(1));
  QVERIFY(link != nullptr);
  QCOMPARE(link->role(), QAccessible::Link);
  QCOMPARE(link->text(QAccessible::Name), QString("Download ZK37E IDE Software"));
  QCOMPARE(link->text(QAccessible::Description), QString("http://127.0.0.1:1/row2.zip"));
  QVERIFY(link->state().focusable && !link->state().traversed);
  QVERIFY(link->actionInterface() != nullptr);
  link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(w.opener.opened, std::vector<std::string>{"http://127.0.0.1:1/row2.zip"});
  QVERIFY(link->state().traversed);
  // A new address from the scan is the new description.
  w.Link(1)->SetURL("http://127.0.0.1:1/newer.zip");
  QCOMPARE(link->text(QAccessible::Description), QString("http://127.0.0.1:1/newer.zip"));
}

// The painted bar is a progress bar with its range, its position and the
// text it draws.
void WindowKeyboardTest::progressForAssistiveTools() {
  struct Case {
    const char* what;
    int low, high, pos;
    const char* customText;
    QString valueText;
  };
  const Case cases[] = {
      {"fresh", 0, 100, 0, "", "0%"},
      {"half", 0, 100, 50, "", "50%"},
      {"other range", 10, 20, 15, "", "50%"},
      {"beyond the end", 0, 100, 101, "", "101%"},
      {"verdict", 0, 100, 100, "PASS", "PASS"},
      {"empty range", 10, 10, 5, "", ""},
  };
  for (const Case& c : cases) {
    CTextProgressCtrl bar;
    bar.resize(300, 20);
    bar.SendMessage(PBM_SETRANGE32, c.low, c.high);
    bar.SendMessage(PBM_SETPOS, c.pos);
    if (*c.customText) bar.SendMessage(WM_SETTEXT, 0, reinterpret_cast<std::intptr_t>(c.customText));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&bar);
    QVERIFY2(iface != nullptr, c.what);
    QCOMPARE(iface->role(), QAccessible::ProgressBar);
    QCOMPARE(iface->text(QAccessible::Name), QString("Progress"));
    QCOMPARE(iface->text(QAccessible::Value), c.valueText);
    QAccessibleValueInterface* value = iface->valueInterface();
    QVERIFY2(value != nullptr, c.what);
    QCOMPARE(value->currentValue().toInt(), c.pos);
    QCOMPARE(value->minimumValue().toInt(), c.low);
    QCOMPARE(value->maximumValue().toInt(), c.high);
  }
}

namespace {

void Press(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(iface != nullptr && iface->actionInterface() != nullptr);
  iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

QAccessibleInterface* ComboEntry(Window& w, const QString& name) {
  QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(w.dialog->SeriesCombo());
  for (int i = 0; i < combo->childCount(); ++i) {
    QAccessibleInterface* entry = combo->child(i);
    if (entry != nullptr && entry->role() == QAccessible::ListItem && entry->text(QAccessible::Name) == name)
      return entry;
  }
  return nullptr;
}

}  // namespace

// An assistive tool may press hidden controls, and press faster than a
// person: the window keeps its rules and its look tells the truth.
void WindowKeyboardTest::pressesNoMouseCouldMake() {
  Window w;
  // "Transform" and the series entries are hidden while disconnected.
  Press(w.Item(IDC_BTN_TRANSFORM));
  QAccessibleInterface* entry = ComboEntry(w, "ZK37E");
  QVERIFY(entry != nullptr);
  entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTest::qWait(300);  // a button's press lands after its short animation
  QCOMPARE(w.prompter.boxes, QStringList());
  QCOMPARE(w.dialog->SeriesCombo()->currentIndex(), -1);

  // Connect pressed twice at once: one connection, shown as such.
  Press(w.Item(IDC_BTN_CONNECT));
  Press(w.Item(IDC_BTN_CONNECT));
  QTRY_VERIFY_WITH_TIMEOUT(w.Connected(), kWaitMs);
  QTest::qWait(300);
  QTRY_VERIFY_WITH_TIMEOUT(w.Connected(), kWaitMs);
  QCOMPARE(qobject_cast<QLabel*>(w.Item(IDC_STATIC_STATUS))->text(), QString("Connected"));
  QCOMPARE(w.prompter.boxes, QStringList());
}

// Choosing an entry through its Press action is the user's choice: the
// series' image is taken and the transform ends in "Download success!".
void WindowKeyboardTest::seriesChosenThroughItsEntries() {
  Window w;
  QVERIFY(w.Connect());
  QAccessibleInterface* entry = ComboEntry(w, "ZK37E");
  QVERIFY(entry != nullptr);
  QVERIFY(!entry->state().selected);
  entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(w.dialog->SeriesCombo()->currentIndex(), 4);
  QVERIFY(entry->state().selected);
  QCOMPARE(QAccessible::queryAccessibleInterface(w.dialog->SeriesCombo())->text(QAccessible::Value),
           QString("ZK37E"));
  QTest::mouseClick(w.Item(IDC_BTN_TRANSFORM), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(w.prompter.boxes.contains("Download success!"), kWaitMs);
  QTRY_COMPARE_WITH_TIMEOUT(w.dialog->ProgressCtrl()->SendMessage(PBM_GETPOS), 100L, kWaitMs);
}

namespace {

// Keeps a picture of a look in the folder named by QUORLEX_A11Y_SHOTS.
void Keep(QWidget* widget, const QString& name) {
  const QString folder = qEnvironmentVariable("QUORLEX_A11Y_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  QVERIFY(widget->grab().save(folder + "/" + name + ".png"));
}

}  // namespace

// Every look's texts fit at the scale the test runs at (the desktop's text
// at 150%, or a scale factor of 2, set by the test's environment), and a
// picture of each look is kept.
void WindowKeyboardTest::textsFitAtThisScale() {
  Window w;
  QCOMPARE(CutTexts(w.dialog.get()), QStringList());
  Keep(w.dialog.get(), "disconnected");

  QVERIFY(w.Connect());
  w.dialog->SeriesCombo()->setCurrentIndex(1);  // the longest entry
  w.dialog->ProgressCtrl()->SendMessage(PBM_SETPOS, 100);
  QCOMPARE(CutTexts(w.dialog.get()), QStringList());
  Keep(w.dialog.get(), "connected");

  // The longest version texts the product pages give.
  for (int id : {IDC_STATIC_ZK37E_WRITER_VER, IDC_STATIC_ZK37E_IDE_VER, IDC_STATIC_ZK31_IDE_VER,
                 IDC_STATIC_ZK32_IDE_VER, IDC_STATIC_ZK33_IDE_VER, IDC_STATIC_ZK34_IDE_VER}) {
    qobject_cast<QLabel*>(w.dialog->UpdatePage()->GetDlgItem(id))->setText(id == IDC_STATIC_ZK37E_IDE_VER ? "Ver 5.1.1" : "Ver 1.3");
  }
  w.ShowPage();
  QCOMPARE(CutTexts(w.dialog.get()), QStringList());
  Keep(w.dialog.get(), "update_page");

  CAboutDlg about(w.dialog.get());
  about.show();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  QCOMPARE(CutTexts(&about), QStringList());
  Keep(&about, "about");
}

QTEST_MAIN(WindowKeyboardTest)
#include "window_keyboard_test.moc"
