#include "platform/controls/dialog_frame.h"

#include "platform/controls/enter_rule.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <algorithm>

namespace platform::controls {
namespace {

// Room beside the title text: the window manager's icon, buttons and margins.
constexpr int kTitleBarExtras = 120;

// A zero-height spacer in the dialog's box layout whose width follows the title.
class TitleWidthKeeper : public QObject {
public:
    TitleWidthKeeper(QDialog& dialog, QBoxLayout& layout)
        : QObject(&dialog), dialog_(dialog), layout_(layout),
          strut_(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum)) {
        layout_.addSpacerItem(strut_);
        dialog.installEventFilter(this);
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ &&
            (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::FontChange))
            update();
        return false;
    }

private:
    void update() {
        const int width = dialog_.windowTitle().isEmpty() ? 0 : TitleBarWidth(dialog_, dialog_.windowTitle());
        const QMargins margins = layout_.contentsMargins();
        strut_->changeSize(std::max(0, width - margins.left() - margins.right()), 0,
                           QSizePolicy::Fixed, QSizePolicy::Minimum);
        layout_.invalidate();
    }

    QDialog& dialog_;
    QBoxLayout& layout_;
    QSpacerItem* strut_;  // owned by the layout
};

}  // namespace

int TitleBarWidth(const QWidget& window, const QString& title) {
    // The window manager draws the title in a font of its own: the wider of the window's
    // and the application's, in bold and with some slack, stands in for it.
    int text = 0;
    for (QFont font : {window.font(), QApplication::font()}) {
        font.setBold(true);
        text = std::max(text, QFontMetrics(font).horizontalAdvance(title));
    }
    return text * 5 / 4 + kTitleBarExtras;
}

void FitWidthToTitle(QDialog& dialog) {
    if (auto* layout = qobject_cast<QBoxLayout*>(dialog.layout()))
        new TitleWidthKeeper(dialog, *layout);
}

void MakeFixedDialog(QDialog& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    if (dialog.layout())
        dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
    InstallEnterRule(dialog);
}

void KeepDisabledTextReadable(QWidget& window) {
    QPalette palette = window.palette();
    for (auto role : {QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    window.setPalette(palette);
}

void PlaceOkCancelRow(QBoxLayout& layout, OkCancelButtons buttons) {
    buttons.ok->setObjectName(QStringLiteral("CommandOK"));
    buttons.cancel->setObjectName(QStringLiteral("CommandCancel"));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    layout.addLayout(row);
}

OkCancelButtons AddOkCancelRow(QDialog& dialog, QBoxLayout& layout) {
    const OkCancelButtons buttons{new QPushButton(&dialog), new QPushButton(&dialog)};
    QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    PlaceOkCancelRow(layout, buttons);
    return buttons;
}

void LayOutFieldDialog(QDialog& dialog, QLabel* label, QWidget* field, OkCancelButtons buttons,
                       QLabel* note) {
    auto* layout = new QVBoxLayout(&dialog);
    auto* fieldRow = new QHBoxLayout;
    fieldRow->addWidget(label);
    fieldRow->addWidget(field, 1);
    layout->addLayout(fieldRow);
    if (note)
        layout->addWidget(note);
    PlaceOkCancelRow(*layout, buttons);
    FitWidthToTitle(dialog);
    InstallEnterRule(dialog);
}

}  // namespace platform::controls
