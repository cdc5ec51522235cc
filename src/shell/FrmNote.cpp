/*
 * Builds the event-record dialog. Form_Load fills the list from EventRingLines, each item showing
 * the decoded text and keeping the raw record bytes. Delete removes the selected line from the
 * list only; nothing reaches the ring before OK, which collects the remaining raw records in list
 * order and repacks the ring with PackEventRing.
 */
#include "shell/FrmNote.h"

#include "config/form_language.h"
#include "platform/controls/dialog_frame.h"
#include "platform/text_codec.h"
#include "shell/event_ring.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>

namespace shell {

namespace {
// Each line keeps the record's bytes, so OK stores exactly what was read.
constexpr int kRawRole = Qt::UserRole;
}  // namespace

FrmNote::FrmNote(config::EventRecordRing& ring, const config::UiLanguage& language,
                 const platform::TextCodec& codec, QWidget* parent)
    : QDialog(parent), ring_(ring), language_(language), codec_(codec) {
    setObjectName(QStringLiteral("FrmNote"));
    setProperty(config::kTagProperty, 3300);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumSize(220, 260);
    auto* CommandDel = new QPushButton(this);
    CommandDel->setObjectName(QStringLiteral("CommandDel"));
    // Caption key 1015 for the delete button.
    CommandDel->setProperty(config::kTagProperty, 1015);

    auto* side = new QVBoxLayout;
    side->addWidget(CommandDel);
    side->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(List1, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    const auto buttons = platform::controls::AddOkCancelRow(*this, *layout);
    platform::controls::MakeFixedDialog(*this);

    connect(CommandDel, &QPushButton::clicked, this, &FrmNote::CommandDel_Click);
    connect(buttons.ok, &QPushButton::clicked, this, &FrmNote::CommandOK_Click);
    Form_Load();
}

void FrmNote::Form_Load() {
    config::ApplyFormLanguage(this, language_);
    config::SetOkCancelCaptions(this, language_);

    // Cleared first, so a repeated Form_Load does not append a second copy.
    List1->clear();
    for (const QByteArray& record : EventRingLines(ring_)) {
        auto* item = new QListWidgetItem(codec_.decode(record), List1);
        // The raw bytes ride along so OK never has to encode the shown text back.
        item->setData(kRawRole, record);
    }
}

void FrmNote::CommandDel_Click() {
    const int row = List1->currentRow();
    // A current row without a selection does nothing, as after a previous delete cleared the
    // selection.
    if (row < 0 || !List1->item(row)->isSelected())
        return;
    delete List1->takeItem(row);
    // Clearing current row and selection means a second Delete does nothing until the user picks a
    // line.
    List1->setCurrentRow(-1);
    List1->clearSelection();
}

void FrmNote::CommandOK_Click() {
    QList<QByteArray> lines;
    for (int row = 0; row < List1->count(); ++row)
        lines.append(List1->item(row)->data(kRawRole).toByteArray());
    PackEventRing(ring_, lines);
    accept();
}

}  // namespace shell
