#pragma once
// The tool's windows create their controls by the object names of the window description,
// and all carry the tool's one font.
#include <QFont>
#include <QString>
#include <QWidget>

namespace cfgtool {

template <typename Widget>
Widget* named(QWidget* parent, const QString& name) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    return widget;
}

// The tool reads no language file, so its windows take this fixed font where the main
// program's windows take the language font; set on the window, every control inherits it.
inline void ApplyToolFont(QWidget* window) {
    window->setFont(QFont(QStringLiteral("Arial"), 9));
}

}  // namespace cfgtool
