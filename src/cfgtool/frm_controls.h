#pragma once
// The tool's windows create their controls by the object names of the window description.
#include <QString>
#include <QWidget>

namespace cfgtool {

template <typename Widget>
Widget* named(QWidget* parent, const QString& name) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    return widget;
}

}  // namespace cfgtool
