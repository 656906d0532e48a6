// What the window's tests measure of a text on the screen: each visible
// control's text, the font it is drawn in, the size it needs by that
// font's metrics (every line of a multi-line text) and the room the
// control gives it. A text fits when it needs no more than its room, in
// width and in height.
#pragma once

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTextLayout>

#include <vector>

#include "quorlex/hyperlink.h"

namespace quorlex::test {

struct ShownText {
  QWidget* widget;
  QString text;
  QSize needed;
  QSize room;
  QFont font;
  bool Fits() const { return needed.width() <= room.width() && needed.height() <= room.height(); }
};

inline QSize Needed(const QFont& font, const QString& text) { return QFontMetrics(font).size(0, text); }

// The room a control gives its text, or an empty text for a control
// without one.
inline ShownText RoomOf(QWidget* widget) {
  if (auto* link = qobject_cast<CHyperLink*>(widget)) {
    // A link is fitted to its caption; its room is what its page leaves
    // right of it.
    const int room = link->parentWidget()->width() - link->x();
    return {widget, link->text(), Needed(link->font(), link->text()), QSize(room, link->height()), link->font()};
  }
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (!label->pixmap().isNull()) return {widget, {}, {}, {}};
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
      // Broken into lines at the label's width: only a word wider than it,
      // or more lines than its height holds, is cut off.
      const QRect lines = QFontMetrics(label->font()).boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                                  Qt::TextWordWrap, label->text());
      return {widget, label->text(), lines.size(), room.size(), label->font()};
    }
    return {widget, label->text(), Needed(label->font(), label->text()), room.size(), label->font()};
  }
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    // A push button keeps a frame and a margin on each side.
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) / 2 + 2;
    return {widget, button->text(), Needed(button->font(), button->text()),
            button->rect().adjusted(margin, 2, -margin, -2).size(), button->font()};
  }
  if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    return {widget, group->title(), Needed(group->font(), group->title()),
            QSize(group->width() - title.left(), title.height()), group->font()};
  }
  return {widget, {}, {}, {}};
}

inline bool ShownOnScreen(QWidget* widget) { return widget->isVisible() && !widget->visibleRegion().isEmpty(); }

// Every text a visible control under `top` (and `top` itself) shows, with
// its room; a series box's entries are measured against its edit field.
inline std::vector<ShownText> ShownTexts(QWidget* top) {
  std::vector<ShownText> shown;
  QList<QWidget*> widgets = top->findChildren<QWidget*>();
  widgets.prepend(top);
  for (QWidget* widget : widgets) {
    if (!ShownOnScreen(widget)) continue;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      QStyleOptionComboBox option;
      option.initFrom(combo);
      option.editable = combo->isEditable();
      const QRect field =
          combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
      for (int i = 0; i < combo->count(); ++i)
        shown.push_back({widget, combo->itemText(i), Needed(combo->font(), combo->itemText(i)), field.size(), combo->font()});
      continue;
    }
    ShownText text = RoomOf(widget);
    if (!text.text.isEmpty()) shown.push_back(text);
  }
  return shown;
}

// Whether `text` drawn in `font` shows a missing glyph (an empty box) for
// any character: neither the font nor the fallbacks the font mapper adds
// for the character's script have it.
inline bool ShowsMissingGlyphs(const QFont& font, QString text) {
  text.replace('\n', QChar::LineSeparator);
  QTextLayout layout(text, font);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(1 << 20);
  layout.endLayout();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    for (quint32 glyph : run.glyphIndexes())
      if (glyph == 0) return true;  // the font's "missing glyph"
  }
  return false;
}

inline QString Describe(const ShownText& t) {
  return QString("\"%1\" needs %2x%3, has %4x%5")
      .arg(t.text)
      .arg(t.needed.width())
      .arg(t.needed.height())
      .arg(t.room.width())
      .arg(t.room.height());
}

// The texts under `top` that do not fit: nothing may be cut off or elided.
inline QStringList CutTexts(QWidget* top) {
  QStringList cut;
  for (const ShownText& t : ShownTexts(top))
    if (!t.Fits()) cut << Describe(t);
  return cut;
}

// Visible controls side by side under `parent` (its direct children) that
// overlap: a control widened for a longer text must not cover its
// neighbour. A group box frames its neighbours and a child page covers
// the window: both are left out.
inline QStringList Overlaps(QWidget* parent) {
  QList<QWidget*> controls;
  for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!ShownOnScreen(child) || child->isWindow() || qobject_cast<QGroupBox*>(child) != nullptr) continue;
    if (child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size() > 2 && !qobject_cast<QComboBox*>(child))
      continue;  // a page of its own
    controls << child;
  }
  QStringList overlaps;
  for (int i = 0; i < controls.size(); ++i) {
    for (int j = i + 1; j < controls.size(); ++j) {
      if (controls[i]->geometry().intersects(controls[j]->geometry()))
        overlaps << QString("%1 \"%2\" and %3 \"%4\"")
                        .arg(controls[i]->metaObject()->className(), RoomOf(controls[i]).text,
                             controls[j]->metaObject()->className(), RoomOf(controls[j]).text);
    }
  }
  return overlaps;
}

}  // namespace quorlex::test
