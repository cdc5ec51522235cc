#include "platform/controls/dialog_frame.h"

#include "platform/controls/enter_rule.h"
#include "platform/controls/window_rules.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <algorithm>

namespace platform::controls {
namespace {

// Room beside the title text: the window manager's icon, buttons and margins.
constexpr int kTitleBarExtras = 120;
constexpr const char* kKeeperName = "TitleWidthKeeper";

// A zero-height spacer in the dialog's layout whose width follows the title. In a column
// (or a grid row of its own) it is as wide as the title needs; beside the controls of a
// row it makes up only what the row lacks.
class TitleWidthKeeper : public QObject {
public:
    TitleWidthKeeper(QDialog& dialog, QLayout& layout)
        : QObject(&dialog), dialog_(dialog),
          strut_(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum)) {
        setObjectName(QLatin1String(kKeeperName));
        if (auto* grid = qobject_cast<QGridLayout*>(&layout))
            grid->addItem(strut_, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
        else
            layout.addItem(strut_);
        dialog.installEventFilter(this);
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &dialog_)
            return false;
        switch (event->type()) {
        case QEvent::WindowTitleChange:
        case QEvent::FontChange:
        case QEvent::LayoutRequest: update(); break;
        default: break;
        }
        return false;
    }

private:
    void update() {
        // The strut's layout is looked up each time: a window that does not fit its
        // screen moves its layout's items into a scroll area.
        QLayout* layout = nullptr;
        for (QLayout* candidate : dialog_.findChildren<QLayout*>())
            if (candidate->indexOf(strut_) >= 0)
                layout = candidate;
        if (!layout)
            return;
        const int title = dialog_.windowTitle().isEmpty() ? 0 : TitleBarWidth(dialog_, dialog_.windowTitle());
        int width = 0;
        auto* box = qobject_cast<QBoxLayout*>(layout);
        if (box && (box->direction() == QBoxLayout::LeftToRight ||
                    box->direction() == QBoxLayout::RightToLeft)) {
            const int others = layout->sizeHint().width() - strut_->sizeHint().width();
            width = std::max(0, title - others);
        } else {
            const QMargins margins = layout->contentsMargins();
            width = std::max(0, title - margins.left() - margins.right());
        }
        if (width == strut_->sizeHint().width())
            return;
        strut_->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        layout->invalidate();
    }

    QDialog& dialog_;
    QSpacerItem* strut_;  // owned by the layout that holds it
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
    const bool kept = dialog.findChild<QObject*>(QLatin1String(kKeeperName), Qt::FindDirectChildrenOnly);
    if (QLayout* layout = dialog.layout(); layout && !kept)
        new TitleWidthKeeper(dialog, *layout);
    ApplyWindowRules(dialog);
}

void MakeFixedDialog(QDialog& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    if (dialog.layout())
        dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
    InstallEnterRule(dialog);
    FitWidthToTitle(dialog);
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
