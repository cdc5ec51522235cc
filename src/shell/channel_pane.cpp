/*
 * A plain widget filling the channel pane, named MSFlexGrid1 and painted in the palette's base
 * colour.
 */
#include "shell/channel_pane.h"

#include <QPalette>

namespace shell {

PlaceholderChannelPane::PlaceholderChannelPane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MSFlexGrid1"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

}  // namespace shell
