/*
 * Gives combo boxes an accessibility tree in which the list's entries are direct children of the
 * box and can be chosen without opening the list. Once the factory is installed, Qt asks it for
 * the interface of a combo box; that interface creates entry interfaces on demand and keeps their
 * ids until it is destroyed. Pressing an entry ends in Choose, which changes the box and emits the
 * signals of a user's choice. Pressing the box itself opens or closes its list.
 */
#include "quorlex/series_combo_accessible.h"

#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <mutex>
#include <vector>

namespace quorlex {
namespace {

// Chooses entry `index` as a click in the open list does. A box the user
// cannot reach (hidden or disabled) is left alone, as it is for the mouse.
void Choose(QComboBox* combo, int index) {
  if (combo == nullptr || !combo->isVisible() || !combo->isEnabled()) return;
  // The entry may outlive its row: index 4 is refused once the list has shrunk to 3.
  if (index < 0 || index >= combo->count()) return;
  combo->hidePopup();
  combo->setCurrentIndex(index);
  // setCurrentIndex does not emit the activated signals, which Qt keeps for user choices, so
  // handlers connected to them would miss this one without these two lines.
  emit combo->activated(index);
  emit combo->textActivated(combo->itemText(index));
}

class ComboEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ComboEntryAccessible(QComboBox* combo, int index) : m_combo(combo), m_index(index) {}

  bool isValid() const override { return m_combo && m_index < m_combo->count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return m_combo ? m_combo->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_combo.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && isValid()) return m_combo->itemText(m_index);
    return QString();
  }
  void setText(QAccessible::Text, const QString&) override {}

  // Covers the whole box, so all entries of one box report the same rectangle.
  QRect rect() const override {
    if (!m_combo) return QRect();
    return QRect(m_combo->mapToGlobal(QPoint(0, 0)), m_combo->size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!m_combo) {
      s.invalid = true;
      return s;
    }
    s.selectable = true;
    s.selected = m_combo->currentIndex() == m_index;
    // Follows the box, not the popup: entries of a closed list still count as visible.
    s.invisible = !m_combo->isVisible();
    s.disabled = !m_combo->isEnabled();
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters: the action base lies at another address than the first base, and a void
    // pointer cannot be adjusted later.
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction()) Choose(m_combo.data(), m_index);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QComboBox> m_combo;
  int m_index;
};

class ComboAccessible : public QAccessibleWidget {
 public:
  explicit ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}
  ~ComboAccessible() override {
    // Entries have no QObject whose destruction would make Qt drop them, so they are removed here
    // by id.
    for (QAccessible::Id id : m_entryIds) QAccessible::deleteAccessibleInterface(id);
  }

  // The entries, then the edit field of a box one can type into.
  int childCount() const override { return Combo()->count() + (Combo()->lineEdit() ? 1 : 0); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0) return nullptr;
    if (index < Combo()->count()) return Entry(index);
    // With 3 entries, children 0 to 2 are the entries and child 3 is the edit field, if there is
    // one.
    if (index == Combo()->count() && Combo()->lineEdit()) return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (size_t i = 0; i < m_entryIds.size(); ++i) {
      // Comparing pointers works because Entry returns the same registered interface for an index
      // each time.
      if (QAccessible::accessibleInterface(m_entryIds[i]) == child) return static_cast<int>(i);
    }
    if (Combo()->lineEdit() && child && child->object() == Combo()->lineEdit()) return Combo()->count();
    return -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Combo()->currentText();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = Combo()->view() && Combo()->view()->isVisible();
    s.editable = Combo()->isEditable();
    return s;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    // Both actions toggle the list; other names go to the base class.
    if (name == showMenuAction() || name == pressAction()) {
      QComboBox* combo = Combo();
      if (!combo->isVisible() || !combo->isEnabled()) return;
      if (combo->view() && combo->view()->isVisible()) {
        combo->hidePopup();
      } else {
        combo->showPopup();
      }
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }

  QAccessibleInterface* Entry(int index) const {
    // Fills every gap up to the index, so that position and entry index agree: asking for 2 first
    // creates 0, 1 and 2.
    while (static_cast<int>(m_entryIds.size()) <= index) {
      auto* entry = new ComboEntryAccessible(Combo(), static_cast<int>(m_entryIds.size()));
      m_entryIds.push_back(QAccessible::registerAccessibleInterface(entry));
    }
    return QAccessible::accessibleInterface(m_entryIds[index]);
  }

  // Mutable because const queries such as child() create entries.
  mutable std::vector<QAccessible::Id> m_entryIds;
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  // Qt also tries the names of base classes, so subclasses of QComboBox arrive here too; null
  // passes the object on.
  if (className != QLatin1String("QComboBox")) return nullptr;
  if (auto* combo = qobject_cast<QComboBox*>(object)) return new ComboAccessible(combo);
  return nullptr;
}

}  // namespace

// Must run before a box is first queried, since Qt caches the interface made for an object.
void InstallSeriesComboAccessibility() {
  static std::once_flag once;
  std::call_once(once, [] { QAccessible::installFactory(&Factory); });
}

}  // namespace quorlex
