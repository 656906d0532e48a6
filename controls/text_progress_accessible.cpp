/*
 * Answers assistive tools' questions about the text progress bar. Qt passes an object to the
 * factory, which wraps it when it is the bar. The wrapper keeps no copy of position, range or
 * text, but asks the control at each query, so its answers follow the bar.
 */
#include "quorlex/text_progress_accessible.h"

#include <QAccessibleWidget>

#include <mutex>

#include "quorlex/text_progress_ctrl.h"
#include "quorlex/window_texts.h"

namespace quorlex {
namespace {

class TextProgressAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit TextProgressAccessible(CTextProgressCtrl* control)
      : QAccessibleWidget(control, QAccessible::ProgressBar) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The void pointer drops the type, so the cast must pick the value base first; a plain this
    // could point at the other base.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: {
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? QString::fromStdString(i18n::Tr(kTextProgress)) : name;
      }
      case QAccessible::Value:
        return Control()->DisplayText();
      default:
        return QAccessibleWidget::text(t);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
  }

  // The position as the bar keeps it, also outside the range.
  QVariant currentValue() const override { return static_cast<int>(Control()->SendMessage(PBM_GETPOS)); }
  void setCurrentValue(const QVariant&) override {}  // the bar is not a control a user moves
  QVariant maximumValue() const override { return Range().iHigh; }
  QVariant minimumValue() const override { return Range().iLow; }
  QVariant minimumStepSize() const override { return 0; }

 private:
  // Unchecked cast: the constructor accepts only this control type.
  CTextProgressCtrl* Control() const { return static_cast<CTextProgressCtrl*>(widget()); }
  PBRANGE Range() const {
    // The control writes through the pointer carried in lParam; zeroed first, so unwritten bounds
    // read 0.
    PBRANGE range{};
    Control()->SendMessage(PBM_GETRANGE, 0, reinterpret_cast<std::intptr_t>(&range));
    return range;
  }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  // Null for other objects lets Qt try its other factories.
  if (auto* control = qobject_cast<CTextProgressCtrl*>(object)) return new TextProgressAccessible(control);
  return nullptr;
}

}  // namespace

void InstallTextProgressAccessibility() {
  static std::once_flag once;
  // Each bar's constructor comes here; only the first call registers.
  std::call_once(once, [] { QAccessible::installFactory(&Factory); });
}

}  // namespace quorlex
