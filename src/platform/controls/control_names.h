#pragma once
// Every control carries the object name of its control and index in the window
// description ("Combo1_5", "Label2"): windows create their controls by it, and tests and
// the printout find them by it.
#include <QLabel>
#include <QString>
#include <QWidget>

namespace platform::controls {

// The object name of element `index` of a control array: IndexedName("Label1", 2) is
// "Label1_2".
inline QString IndexedName(const char* control, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1StringView(control)).arg(index);
}

// A new control of type T under `parent`, carrying `name`.
template <class T>
T* MakeNamed(QWidget* parent, const QString& name) {
    auto* control = new T(parent);
    control->setObjectName(name);
    return control;
}

// A caption label that ends at its control, as the windows' labels before boxes do.
inline QLabel* MakeRightLabel(QWidget* parent, const QString& name) {
    auto* label = MakeNamed<QLabel>(parent, name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace platform::controls
