#include "platform/controls/text_menu.h"

#include <QVariant>
#include <QWidget>

namespace platform::controls {
namespace {
// The policy a box had before it was hooked.
constexpr const char* kSavedPolicy = "savedContextMenuPolicy";
}  // namespace

void HookTextMenu(QWidget* textBox) {
    if (!textBox->property(kSavedPolicy).isValid())
        textBox->setProperty(kSavedPolicy, static_cast<int>(textBox->contextMenuPolicy()));
    // Unlike NoContextMenu, this keeps the parent from showing a menu of its own instead.
    textBox->setContextMenuPolicy(Qt::PreventContextMenu);
}

void UnhookTextMenu(QWidget* textBox) {
    const QVariant saved = textBox->property(kSavedPolicy);
    if (!saved.isValid())
        return;
    textBox->setContextMenuPolicy(static_cast<Qt::ContextMenuPolicy>(saved.toInt()));
    textBox->setProperty(kSavedPolicy, QVariant());
}

}  // namespace platform::controls
