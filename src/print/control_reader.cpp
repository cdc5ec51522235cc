/*
 * Looks up a window's child controls by object name and caches each result, including failed
 * lookups, so each name is searched at most once. Readers then cast the control to the types they
 * handle and return its text or value, or an empty result. Names that were not found collect in
 * missing_ in the order asked, and the destructor appends them to the optional unread list.
 */
#include "print/control_reader.h"

#include "platform/controls/grid_control.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace print {

ControlReader::~ControlReader() {
    // Appends rather than replaces, so the readers of one run gather their missing names in one
    // list, and a name missed by two readers appears twice.
    if (unread_)
        *unread_ << missing_;
}

template <class Control>
const Control* ControlReader::Find(const QString& name) {
    // A null result is cached too, so a missing name is searched once and added to missing_ once.
    auto at = found_.constFind(name);
    if (at == found_.cend())
        at = found_.insert(name, window_.findChild<const QWidget*>(name));
    if (!*at && !missing_.contains(name))
        missing_ << name;
    // A control that exists but is of another type returns null here without being counted as
    // missing.
    return qobject_cast<const Control*>(*at);
}

QString ControlReader::Caption(const QString& name) {
    // It tries label, then button (which covers check boxes), then group box; any other type gives
    // empty text.
    const QWidget* control = Find<QWidget>(name);
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    return {};
}

QString ControlReader::Text(const QString& name) {
    const QWidget* control = Find<QWidget>(name);
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(control))
        return box->toPlainText();
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return list->currentText();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return {};
}

int ControlReader::Value(const QString& name) {
    // A missing control, or one that is not a check box, reads as 0.
    const auto* box = Find<QCheckBox>(name);
    if (!box)
        return 0;
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

int ControlReader::ListIndex(const QString& name) {
    const auto* list = Find<QComboBox>(name);
    // A missing control, or one that is not a list, also gives -1.
    return list ? list->currentIndex() : -1;
}

QString ControlReader::Item(const QString& name, int index) {
    const auto* list = Find<QComboBox>(name);
    return list && index >= 0 && index < list->count() ? list->itemText(index) : QString();
}

QString ControlReader::TabCaption(const QString& name, int index) {
    const auto* tabs = Find<QTabWidget>(name);
    return tabs && index >= 0 && index < tabs->count() ? tabs->tabText(index) : QString();
}

QString ControlReader::Cell(const QString& name, int row, int col) {
    const auto* grid = Find<platform::controls::GridControl>(name);
    // A missing grid, or a row or column outside it, gives empty text.
    if (!grid || row < 0 || row >= grid->Rows() || col < 0 || col >= grid->Cols())
        return {};
    return grid->TextMatrix(row, col);
}

}  // namespace print
