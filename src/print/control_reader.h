#pragma once
// Reads a loaded window's controls by their object names ("Label1_2", "Combo1_0", "Check1"),
// as the sections print an editor's captions and shown values. A name the window does not
// hold reads as empty (0 for a value) and is remembered, so a test can show that every
// control a section reads exists.
#include "platform/controls/control_names.h"

#include <QHash>
#include <QString>
#include <QStringList>

class QWidget;

namespace print {

// The sections name the controls of an indexed set as the windows do.
using platform::controls::IndexedName;

class ControlReader {
public:
    // `unread` (optional) receives the missing names when the reader goes.
    explicit ControlReader(const QWidget& window, QStringList* unread = nullptr)
        : window_(window), unread_(unread) {}
    ~ControlReader();
    ControlReader(const ControlReader&) = delete;
    ControlReader& operator=(const ControlReader&) = delete;

    // The caption of a label, button, check box or frame.
    QString Caption(const QString& name);
    // What a box shows: a text box's text, a list's shown item, a label's caption.
    QString Text(const QString& name);
    // A check box's value: 0 clear, 1 ticked, 2 greyed.
    int Value(const QString& name);
    // The index of a list's shown item; -1 when it shows none.
    int ListIndex(const QString& name);
    // Item `index` of a list; the empty text outside the list.
    QString Item(const QString& name, int index);
    // The caption of tab `index` of a tab control; empty outside its tabs.
    QString TabCaption(const QString& name, int index);
    // The text of a grid cell; empty outside the grid.
    QString Cell(const QString& name, int row, int col);

    // The names asked for that the window does not hold, in the order asked.
    const QStringList& Missing() const { return missing_; }

private:
    template <class Control>
    const Control* Find(const QString& name);

    const QWidget& window_;
    QStringList* unread_;
    // Found controls by name: a section reads the same few controls for every record.
    QHash<QString, const QWidget*> found_;
    QStringList missing_;
};

}  // namespace print
