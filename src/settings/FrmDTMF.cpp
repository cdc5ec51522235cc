/*
 * Builds the DTMF dialog, lays it out from twips sizes converted to pixels, connects its events,
 * then loads the stored block. The kListFields table links each list index to a DtmfShown field,
 * so one table drives both showing the values (ShowDtmfData) and reading them back (shownValues).
 * OK first checks that the kill and stun codes differ, then arms OKTimer; only its timeout stores
 * the block and accepts, and reject() disarms it. A focus filter on the code boxes tracks
 * curDTMFEditID_, which Special uses, and the accessors expose what the controls show to the
 * printout and the composer.
 */
#include "settings/FrmDTMF.h"

#include "config/app_title.h"
#include "config/code_text.h"
#include "config/form_language.h"
#include "config/ui_language.h"
#include "platform/controls/combo_fill.h"
#include "platform/controls/control_names.h"
#include "platform/controls/dialog_frame.h"
#include "platform/controls/focus_moves.h"
#include "platform/controls/input_filter.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "settings/FrmDTMFSpecial.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <string_view>

namespace settings {
namespace {

using platform::TwipsToPixels;
namespace controls = platform::controls;

// Index of the separator list; Combo1_Click acts only for this list and rewrites the composed
// codes.
constexpr int kSeparatorList = 5;

// Caption keys of the Label3 labels by index; 0 for an index without a label.
// language keys OTHER: 1604-1611, 1620-1622, 3002
constexpr std::array<int, FrmDTMF::kSettingCount> kLabel3Keys = {
    0, 1620, 1621, 1622, 3002, 1604, 1605, 1606, 1607, 1608, 1609, 1610, 1611};

// True for list indexes 1 to 12 except 4, which is the own-ID box: HasCombo(4), HasCombo(0) and
// HasCombo(13) are false, HasCombo(12) is true.
bool HasCombo(int index) {
    return index >= 1 && index < FrmDTMF::kSettingCount && index != 4;
}

// Which list shows which value, in the order the load selects them.
struct ListField {
    // Combo1 index of the list.
    int combo;
    // Member of DtmfShown that holds the list's selected index.
    int DtmfShown::*field;
};
// A list added here is both selected on load and read back for the store. Combo 4 has no entry
// because the own ID is text.
constexpr ListField kListFields[] = {
    {1, &DtmfShown::Ani},           {2, &DtmfShown::SendTime},
    {3, &DtmfShown::PttIdMode},     {5, &DtmfShown::Separator},
    {6, &DtmfShown::GroupChar},     {7, &DtmfShown::DecodeResponse},
    {8, &DtmfShown::FirstDigitDelay}, {9, &DtmfShown::PreSendDelay},
    {10, &DtmfShown::ResetTime},    {11, &DtmfShown::PostSendDelay},
    {12, &DtmfShown::PauseTime},
};

// Rows of the settings column from the top: a list, or the own-ID box (index 4).
constexpr int kSettingRows[] = {2, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// Widths of the design, in twips.
constexpr int kSettingWidth = 1815;
// The decode-response list (Combo1 7) is wider than the other settings.
constexpr int kDecodeResponseWidth = 2775;
constexpr int kCodeBoxWidth = 3135;
constexpr int kLabelGap = 100;

// One single-character item per character of kDtmfLetters, in order. The group list puts "off" in
// front, so its indexes are one higher than the separator list's for the same letter.
QStringList Letters() {
    QStringList letters;
    for (const char16_t c : std::u16string_view(kDtmfLetters))
        letters << QString(QChar(c));
    return letters;
}

// Creates a named control, runs `setup` on it and returns it, so each control is built and
// configured in one expression.
template <class T, class Setup>
T* Make(QWidget* parent, const QString& name, Setup setup) {
    T* control = platform::controls::MakeNamed<T>(parent, name);
    setup(control);
    return control;
}

}  // namespace

// Controls must exist before layOut and connectEvents index the arrays, and Form_Load comes last,
// once the lists and filters are in place.
FrmDTMF::FrmDTMF(config::DtmfSettings& dtmf, const config::UiLanguage& language,
                 platform::Prompts& prompts, QWidget* parent)
    : QDialog(parent), dtmf_(dtmf), language_(language), prompts_(prompts) {
    setObjectName(QStringLiteral("FrmDTMF"));
    buildControls();
    layOut();
    connectEvents();
    controls::MakeFixedDialog(*this);
    Form_Load();
}

void FrmDTMF::buildControls() {
    using platform::controls::IndexedName;
    // Index 0 gets no label or list, so Label3[0] and Combo1[0] stay null.
    for (int i = 1; i < kSettingCount; ++i) {
        Label3[i] = Make<QLabel>(this, IndexedName("Label3", i), [&](QLabel* label) {
            label->setProperty(config::kTagProperty, kLabel3Keys[i]);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        });
        if (!HasCombo(i))
            continue;
        Combo1[i] = Make<QComboBox>(this, IndexedName("Combo1", i), [&](QComboBox* list) {
            list->setMinimumWidth(TwipsToPixels(i == 7 ? kDecodeResponseWidth : kSettingWidth));
            Label3[i]->setBuddy(list);
        });
    }
    Text3 = Make<QLineEdit>(this, QStringLiteral("Text3"), [](QLineEdit* box) {
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(TwipsToPixels(kSettingWidth));
    });
    // Index 4 has no list, so its label points to the own-ID box.
    Label3[4]->setBuddy(Text3);
    Check1 = Make<QCheckBox>(this, QStringLiteral("Check1"), [](QCheckBox* box) {
        box->setProperty("tag", 1612);
    });
    Frame1 = Make<QGroupBox>(this, QStringLiteral("Frame1"), [](QGroupBox* frame) {
        frame->setProperty("tag", 1602);
    });
    for (int i = 0; i < kDtmfBoxCount; ++i) {
        // The first 16 boxes (M1 to M16) go in Frame1; the rest sit in the dialog's left column.
        QWidget* parent = i < 16 ? static_cast<QWidget*>(Frame1) : this;
        Label1[i] = Make<QLabel>(parent, IndexedName("Label1", i), [](QLabel*) {});
        Text2[i] = Make<QLineEdit>(parent, IndexedName("Text2", i), [](QLineEdit* box) {
            box->setAlignment(Qt::AlignCenter);
            box->setFixedWidth(TwipsToPixels(kCodeBoxWidth));
        });
        Label1[i]->setBuddy(Text2[i]);
    }
    Label2 = Make<QLabel>(Frame1, QStringLiteral("Label2"), [](QLabel* label) {
        label->setProperty("tag", 1603);
        label->setWordWrap(true);
    });
    CommandSpecial = Make<QPushButton>(Frame1, QStringLiteral("CommandSpecial"),
                                       [](QPushButton* button) { button->setProperty("tag", 3003); });
    // Delay between OK and the store; single-shot, so one OK stores once.
    OKTimer = Make<QTimer>(this, QStringLiteral("OKTimer"), [](QTimer* timer) {
        timer->setInterval(50);
        timer->setSingleShot(true);
    });
    // The ANI list is never shown; the PTT-ID mode list is hidden when the window loads.
    Label3[1]->hide();
    // The hidden ANI list is still filled, selected and read back, so its value passes through
    // unchanged.
    Combo1[1]->hide();
}

void FrmDTMF::layOut() {
    // Only the indexes in kSettingRows are placed; 1 and 3 stay out of the grid. The sidetone box
    // goes in the row after the last one.
    auto* settings = new QGridLayout;
    settings->setHorizontalSpacing(TwipsToPixels(kLabelGap));
    int row = 0;
    for (const int i : kSettingRows) {
        settings->addWidget(Label3[i], row, 0);
        settings->addWidget(i == 4 ? static_cast<QWidget*>(Text3) : Combo1[i], row++, 1, Qt::AlignLeft);
    }
    settings->addWidget(Check1, row, 1);

    // The PTT-ID codes and then the kill and stun codes, each box under its caption.
    auto* shortCodes = new QVBoxLayout;
    shortCodes->setContentsMargins(TwipsToPixels(720), 0, 0, 0);
    // The extra spacing before the kill box separates the PTT-ID codes from the kill and stun
    // codes.
    for (int i = kPttIdBeginBox; i <= kStunBox; ++i) {
        if (i == kKillBox)
            shortCodes->addSpacing(TwipsToPixels(120));
        shortCodes->addWidget(Label1[i]);
        shortCodes->addWidget(Text2[i]);
        shortCodes->addSpacing(TwipsToPixels(120));
    }

    auto* left = new QVBoxLayout;
    left->addLayout(settings);
    left->addSpacing(TwipsToPixels(360));
    left->addLayout(shortCodes);
    left->addStretch(1);

    auto* codes = new QGridLayout(Frame1);
    codes->setHorizontalSpacing(TwipsToPixels(kLabelGap));
    for (int i = 0; i < 16; ++i) {
        codes->addWidget(Label1[i], i, 0);
        codes->addWidget(Text2[i], i, 1);
    }
    // Row 16 stays empty as a gap; Special and the note below it span both columns.
    codes->setRowMinimumHeight(16, TwipsToPixels(120));
    codes->addWidget(CommandSpecial, 17, 0, 1, 2, Qt::AlignLeft);
    codes->addWidget(Label2, 18, 0, 1, 2);

    auto* right = new QVBoxLayout;
    right->addWidget(Frame1);
    right->addStretch(1);
    const controls::OkCancelButtons buttons = controls::AddOkCancelRow(*this, *right);
    CommandOK = buttons.ok;
    CommandCancel = buttons.cancel;

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addSpacing(TwipsToPixels(360));
    layout->addLayout(right);
}

void FrmDTMF::connectEvents() {
    for (int i = 1; i < kSettingCount; ++i) {
        if (!Combo1[i])
            continue;
        // `i` is captured so one handler serves every list.
        connect(Combo1[i], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
    }
    for (int i = 0; i < kDtmfBoxCount; ++i) {
        // Each box takes DTMF characters up to its own width. The event filter lets eventFilter
        // see the box gaining focus.
        controls::InstallInputFilter(Text2[i], {.accept = controls::DtmfChar, .maxLength = DtmfBoxWidth(i)});
        Text2[i]->installEventFilter(this);
    }
    // The own ID is at most three digits.
    controls::InstallInputFilter(Text3, {.accept = controls::DigitChar, .maxLength = 3});
    controls::OnLostFocus(Text3, [this] { Text3_LostFocus(); });
    connect(CommandSpecial, &QPushButton::clicked, this, &FrmDTMF::CommandSpecial_Click);
    connect(CommandOK, &QPushButton::clicked, this, &FrmDTMF::CommandOK_Click);
    connect(OKTimer, &QTimer::timeout, this, &FrmDTMF::OKTimer_Timer);

    // Tab order, which Enter follows as well.
    QList<QWidget*> order = {Combo1[2], Text3};
    for (int i = 5; i < kSettingCount; ++i)
        order << Combo1[i];
    for (int i = kPttIdBeginBox; i <= kStunBox; ++i)
        order << Text2[i];
    for (int i = 0; i < 16; ++i)
        order << Text2[i];
    order << CommandSpecial << CommandOK << CommandCancel << Check1;
    // Links each widget to the next: Combo1[2], Text3, Combo1[5] to [12], the PTT-ID to stun
    // boxes, M1 to M16, Special, OK, Cancel, then Check1.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void FrmDTMF::Form_Load() {
    // A reload forgets the last code box and stops a pending store, so an earlier OK cannot store
    // over the reloaded values.
    curDTMFEditID_ = 0;
    OKTimer->stop();
    Label3[3]->hide();
    Combo1[3]->hide();
    InitCaptionsAndLists();
    ShowDtmfData();
}

void FrmDTMF::InitCaptionsAndLists() {
    config::ApplyFormLanguage(this, language_);
    setWindowTitle(QStringLiteral("DTMF"));
    Label1[kKillBox]->setText(config::LangSection(language_, "OPTION", "60069"));
    Label1[kStunBox]->setText(config::LangSection(language_, "OPTION", "60093"));
    Label1[kPttIdBeginBox]->setText(config::LangSection(language_, "OPTION", "60302"));
    Label1[kPttIdEndBox]->setText(config::LangSection(language_, "OPTION", "60303"));
    for (int i = 0; i < 16; ++i)
        Label1[i]->setText(QStringLiteral("M%1").arg(i + 1));

    // "Off" heads lists 1, 3, 6 and 12, where index 0 means off.
    const QString off = config::Lang(language_, 1755);
    controls::FillCombo(Combo1[1], {off, config::Lang(language_, 1756)});
    QStringList sendTimes;
    for (const int ms : kSendTimesMs)
        sendTimes << QString::number(ms) + config::Lang(language_, 1780);
    controls::FillCombo(Combo1[2], sendTimes);
    controls::FillCombo(Combo1[3], {off, config::Lang(language_, 4080), config::Lang(language_, 4081),
                                    config::Lang(language_, 4082)});
    controls::FillCombo(Combo1[kSeparatorList], Letters());
    controls::FillCombo(Combo1[6], QStringList{off} + Letters());
    controls::FillCombo(Combo1[7], {config::Lang(language_, 1650), config::Lang(language_, 1651),
                                    config::Lang(language_, 1653)});
    QStringList tens;
    QStringList tenths;
    // k = 3 gives "30" in tens and "0.3" in tenths.
    for (int k = 0; k <= kDelayStepsMax; ++k) {
        tens << QString::number(k * 10);
        tenths << platform::FormatNumber(k / 10.0, u"0.0");
    }
    controls::FillCombo(Combo1[8], tens);
    controls::FillCombo(Combo1[10], tenths);
    QStringList preSend;
    for (const int ms : kPreSendDelaysMs)
        preSend << QString::number(ms);
    controls::FillCombo(Combo1[9], preSend);
    // Drops "0", so index 0 of this list shows 10 and index k shows (k+1)*10.
    controls::FillCombo(Combo1[11], tens.mid(1));
    QStringList pause{off};
    // Index 1 is kPauseMin, because "off" holds index 0.
    for (int v = kPauseMin; v <= kPauseMax; ++v)
        pause << QString::number(v);
    controls::FillCombo(Combo1[12], pause);
    config::SetOkCancelCaptions(this, language_);
}

void FrmDTMF::ShowDtmfData() {
    const DtmfShown shown = CorrectAndShow(dtmf_);
    Text3->setText(shown.OwnId);
    // Selecting the separator runs its rewrite, which finds no codes in the boxes yet.
    for (const ListField& list : kListFields)
        controls::SelectComboIndex(Combo1[list.combo], shown.*list.field);
    for (int i = 0; i < kDtmfBoxCount; ++i)
        Text2[i]->setText(shown.Codes[i]);
    Check1->setChecked(shown.Sidetone);
}

DtmfShown FrmDTMF::shownValues() const {
    DtmfShown shown;
    // currentIndex() is -1 while a list has no selection; that case is stored as 0.
    for (const ListField& list : kListFields)
        shown.*list.field = std::max(0, Combo1[list.combo]->currentIndex());
    shown.OwnId = Text3->text();
    for (int i = 0; i < kDtmfBoxCount; ++i)
        shown.Codes[i] = Text2[i]->text();
    shown.Sidetone = Check1->isChecked();
    return shown;
}

void FrmDTMF::Text3_LostFocus() {
    // The ID is completed first, so the rewrite puts the completed ID into the composed boxes 0 to
    // kLastComposedBox, using the separator shown at that moment.
    Text3->setText(CompleteId(Text3->text()));
    const QString separator = Combo1[kSeparatorList]->currentText();
    for (int i = 0; i <= kLastComposedBox; ++i)
        Text2[i]->setText(RewriteOwnId(Text2[i]->text(), separator, Text3->text()));
}

void FrmDTMF::Combo1_Click(int index) {
    if (index != kSeparatorList)
        return;
    // The rewrite uses the separator's text, not its index.
    const QString separator = Combo1[kSeparatorList]->currentText();
    for (int i = 0; i <= kLastComposedBox; ++i)
        Text2[i]->setText(RewriteSeparator(Text2[i]->text(), separator, Text3->text()));
}

void FrmDTMF::CommandSpecial_Click() {
    // Only the composed boxes open the composer; it gets this window and writes its result through
    // SetText2Text.
    if (curDTMFEditID_ > kLastComposedBox)
        return;
    FrmDTMFSpecial special(*this, language_, this);
    prompts_.runModal(special);
}

void FrmDTMF::CommandOK_Click() {
    // The store reads the boxes after the own-ID box's leaving step, also when OK is
    // pressed without taking the focus from that box.
    if (focusWidget() == Text3)
        Text3_LostFocus();
    // The codes are compared up to any NUL. An empty kill code never clashes, even when the stun
    // code is empty too.
    const QString kill = config::CutAtNul(Text2[kKillBox]->text());
    const QString stun = config::CutAtNul(Text2[kStunBox]->text());
    if (!kill.isEmpty() && stun == kill) {
        // The focus goes to the kill box so the user can correct it after the message.
        Text2[kKillBox]->setFocus();
        prompts_.messageBox(config::Lang(language_, 3001), config::kAppTitle.toString(),
                            platform::Buttons::Ok, platform::Icon::None);
        return;
    }
    // The store waits for the timer; a Cancel or Escape in the meantime stops it through reject().
    OKTimer->start();
}

void FrmDTMF::OKTimer_Timer() {
    // With a single-shot timer, stopping here is harmless and keeps Form_Load's stop meaningful.
    OKTimer->stop();
    StoreShown(shownValues(), dtmf_);
    accept();
}

void FrmDTMF::reject() {
    OKTimer->stop();
    QDialog::reject();
}

bool FrmDTMF::eventFilter(QObject* watched, QEvent* event) {
    // Records which code box gained focus. The event is still passed to the base class, so the box
    // receives it as usual.
    if (event->type() == QEvent::FocusIn)
        for (int i = 0; i < kDtmfBoxCount; ++i)
            if (watched == Text2[i])
                curDTMFEditID_ = i;
    return QDialog::eventFilter(watched, event);
}

QString FrmDTMF::Label3Caption(int index) const {
    // The null check covers index 0, which has no label.
    return index >= 0 && index < kSettingCount && Label3[index] ? Label3[index]->text() : QString();
}

QString FrmDTMF::Label1Caption(int index) const {
    return index >= 0 && index < kDtmfBoxCount ? Label1[index]->text() : QString();
}

QString FrmDTMF::Check1Caption() const {
    return Check1->text();
}

bool FrmDTMF::Check1Value() const {
    return Check1->isChecked();
}

QString FrmDTMF::Combo1Text(int index) const {
    // Indexes 0 and 4 have no list and give the empty text.
    return HasCombo(index) ? Combo1[index]->currentText() : QString();
}

QString FrmDTMF::Text3Text() const {
    return Text3->text();
}

QString FrmDTMF::Text2Text(int index) const {
    return index >= 0 && index < kDtmfBoxCount ? Text2[index]->text() : QString();
}

void FrmDTMF::SetText2Text(int index, const QString& text) {
    // An index outside the boxes is ignored.
    if (index >= 0 && index < kDtmfBoxCount)
        Text2[index]->setText(text);
}

}  // namespace settings
