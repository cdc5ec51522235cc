/*
 * Builds and runs the settings tool's window. The constructor creates the named controls, wires
 * the combo boxes, the timer and the buttons, hands Read and Write to a SettingsExchange that
 * holds this window as its host, and then runs Form_Load. Form_Load resets the tool's state from
 * the settings file and the system facts, settles the saved serial port against the port list, and
 * fills the captions, the layout and the controls. The exchange calls ShowByData and GetDataByShow
 * to move the SettingsData record to and from the controls through the kBoxFields and kCheckFlags
 * tables, and it calls the protection methods, which run FrmProtectPassWord against the shared
 * ProtectState. Closing or destroying the window stops the port timer, the exchange and the port.
 */
#include "cfgtool/FrmMain.h"

#include "cfgtool/FrmProtectPassWord.h"
#include "cfgtool/frm_controls.h"
#include "cfgtool/protect_state.h"
#include "cfgtool/settings_tool.h"
#include "cfgtool/text_rules.h"
#include "cfgtool/tool_settings.h"
#include "cfgtool/tool_texts.h"
#include "config/code_text.h"
#include "platform/controls/combo_fill.h"
#include "platform/controls/combo_list.h"
#include "platform/controls/dialog_frame.h"
#include "platform/controls/input_filter.h"
#include "platform/controls/label_placement.h"
#include "platform/controls/port_list.h"
#include "platform/controls/window_fit.h"
#include "platform/port_catalogue.h"
#include "platform/prompts.h"
#include "platform/system_facts.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <span>

namespace cfgtool {
namespace {

// Indexes into Text1. Index 4 is the multi-line description held in Text1Description, 5 is the
// version, 12 is the password, and 9 and 10 are the dates filled in on first focus.
constexpr int kDescriptionIndex = 4;
constexpr int kVersionIndex = 5;
constexpr int kPasswordIndex = 12;
constexpr int kStockDateIndex = 9;
constexpr int kSellDateIndex = 10;
constexpr int kLabelGapTwips = 50;
// On Windows 6.0 the port list is fixed at COM1 to COM256 rather than taken from the catalogue.
constexpr int kWindows60PortCount = 256;

// The boxes of Text1 and the record's texts they show.
struct BoxField {
    int box;
    TextField field;
};
// Used both ways: ShowByData writes each field into its box, and GetDataByShow reads it back cut
// to the field's width. Boxes 0 and 5 (area code and version) are handled apart.
constexpr BoxField kBoxFields[] = {
    {1, field::SerialNumber},    {2, field::ProductionDate}, {3, field::MaintenanceDate},
    {4, field::MaintenanceDescription}, {6, field::ManufactureCode}, {7, field::UserCode},
    {8, field::DealerCode},      {9, field::StockDate},      {10, field::SellDate},
    {11, field::Seller},         {12, field::ProgramPassword}};
// Only these boxes get the input filter and the focus handling; the other single-line boxes are
// disabled.
constexpr int kEditableBoxes[] = {8, 9, 10, 11, 12};

// The eight flags of the record by check box (Check1 to Check8).
constexpr int16_t SettingsData::*kCheckFlags[] = {
    &SettingsData::FiveTone,  &SettingsData::TwoTone, &SettingsData::Dtmf,
    &SettingsData::Kill,      &SettingsData::Scrambler, &SettingsData::Stun,
    &SettingsData::FactoryMode, &SettingsData::FreqSet};
// In the same order as kCheckFlags, so index i captions the check box that shows flag i.
constexpr const BilingualText* kCheckCaptions[] = {
    &kFiveToneCaption, &kTwoToneCaption, &kDtmfCaption, &kKillCaption,
    &kScramblerCaption, &kFaintCaption, &kFactoryModeCaption, &kFreqSetCaption};
// The other five check boxes are hidden but still carry their flags to and from the record.
constexpr int kShownChecks[] = {3, 5, 7};  // Kill, Faint, Freq. Set

}  // namespace

FrmMain::FrmMain(SettingsTool& tool, QWidget* parent)
    : QDialog(parent), tool_(tool) {
    setObjectName(QStringLiteral("FrmMain"));
    ApplyToolFont(this);
    Frame1 = named<QGroupBox>(this, QStringLiteral("Frame1"));
    Frame2 = named<QGroupBox>(Frame1, QStringLiteral("Frame2"));
    for (int i = 0; i < 8; ++i)
        Check[i] = named<QCheckBox>(Frame1, QStringLiteral("Check%1").arg(i + 1));
    // Labels 9 to 12 belong to the dealer frame, with the dealer boxes 8 to 11.
    for (int i = 0; i < kLabelCount; ++i)
        Label1[i] = named<QLabel>(i >= 9 && i <= 12 ? Frame2 : Frame1,
                                  QStringLiteral("Label1_%1").arg(i));
    Label2 = named<QLabel>(Frame1, QStringLiteral("Label2"));
    Label3 = named<QLabel>(Frame1, QStringLiteral("Label3"));
    for (int i = 0; i < kTextCount; ++i) {
        // Text1[4] stays null because the description is a QPlainTextEdit, so any loop over Text1
        // must skip index 4 or go through text1/setText1.
        if (i == kDescriptionIndex)
            continue;
        Text1[i] = named<QLineEdit>(i >= 8 && i <= 11 ? Frame2 : Frame1,
                                    QStringLiteral("Text1_%1").arg(i));
    }
    // A masked password shows "*" for each character, not the platform's bullet.
    Text1[kPasswordIndex]->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    // Given the name Text1_4 so the index-based naming holds for the description box too.
    Text1Description = named<QPlainTextEdit>(Frame1, QStringLiteral("Text1_4"));
    Text2 = named<QPlainTextEdit>(Frame1, QStringLiteral("Text2"));
    for (int i = 0; i < 2; ++i)
        Combo1[i] = named<QComboBox>(Frame1, QStringLiteral("Combo1_%1").arg(i));
    Combo2 = named<QComboBox>(Frame1, QStringLiteral("Combo2"));
    Command1 = named<QPushButton>(Frame1, QStringLiteral("Command1"));
    Command2 = named<QPushButton>(Frame1, QStringLiteral("Command2"));
    Command3 = named<QPushButton>(Frame1, QStringLiteral("Command3"));
    Command7 = named<QPushButton>(Frame1, QStringLiteral("Command7"));
    ReShowComPortTimer = named<QTimer>(this, QStringLiteral("ReShowComPortTimer"));
    // The port list is polled once a second, but only after Form_Load has started the timer.
    ReShowComPortTimer->setInterval(1000);

    // Display only: the area code, the feature flags and the codes never show; the
    // values the radio keeps are shown but cannot be typed over.
    for (int i : {0, 1, 2, 3, 5, 6, 7})
        Text1[i]->setEnabled(false);
    // Hidden rows take no vertical space in LayOutControls, so the area code leaves no gap.
    Text1[0]->hide();
    Label2->hide();
    Text1Description->setEnabled(false);
    Text2->setEnabled(false);
    // The four range lines show whole, one a line.
    Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < 8; ++i)
        Check[i]->setVisible(std::ranges::find(kShownChecks, i) != std::end(kShownChecks));
    Command7->hide();

    using namespace platform::controls;
    // The byte width comes from the box's kBoxFields entry. The filter maps a character the codec
    // cannot store to a null QChar and checks that the encoded text fits that width. It holds
    // tool_.Codec by reference, so the tool must outlive the window.
    for (int i : kEditableBoxes) {
        const int width = std::ranges::find(kBoxFields, i, &BoxField::box)->field.width;
        const platform::TextCodec& codec = tool_.Codec;
        InstallInputFilter(
            Text1[i],
            {.accept = [&codec](QChar c) { return IsStorableChar(codec, c) ? c : QChar(); },
             .fits = [&codec, width](const QString& text) { return FitsBytes(codec, text, width); },
             .clipboardKeys = true});
        // The window sees the box's focus events in eventFilter, which runs Text1_GotFocus.
        Text1[i]->installEventFilter(this);
    }

    connect(Combo1[0], &QComboBox::activated, this, [this] { Combo1_Click(0); });
    connect(Combo1[1], &QComboBox::activated, this, [this] { Combo1_Click(1); });
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(ReShowComPortTimer, &QTimer::timeout, this, [this] { ReShowComPortTimer_Timer(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // Must be created before the Read and Write connections below call through link_.
    link_ = std::make_unique<SettingsExchange>(tool_, *this);
    connect(Command1, &QPushButton::clicked, this, [this] { link_->Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { link_->Command2_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });

    KeepDisabledTextReadable(*this);
    MakeFixedDialog(*this);
    // Runs last, after every control exists, because it fills and lays out all of them.
    Form_Load();
}

FrmMain::~FrmMain() {
    Form_Unload();
}

void FrmMain::Form_Load() {
    SettingsTool& t = tool_;
    // The tool starts at settings mode 0, the value the exchange returns to when it is done; the
    // pty benchmark waits for that value.
    t.Link.SettingsMode = 0;
    InitSettingsData(t.Data);
    CheckWindowsVersion();
    t.PortNumber = ParsePortNumber(ReadToolSetting(t.ProgramDir, QString::fromUtf16(kComPortKey)));
    // The saved question and answer are padded to fixed widths, and the radio's copies start equal
    // to them.
    t.Protect.EnteredQuestion = FixedWidth(
        ReadToolSetting(t.ProgramDir, QString::fromUtf16(kQuestionKey)), kQuestionWidth, true);
    t.Protect.RadioQuestion = t.Protect.EnteredQuestion;
    t.Protect.EnteredAnswer = FixedWidth(
        ReadToolSetting(t.ProgramDir, QString::fromUtf16(kAnswerKey)), kAnswerWidth, true);
    t.Protect.RadioAnswer = t.Protect.EnteredAnswer;
    // LoadPortList may change PortNumber. A settled nonzero port is then selected and written
    // back. For example, a saved 9 with only COM3 and COM5 present falls back to the first port
    // the list returns, and that port is stored.
    LoadPortList();
    if (t.PortNumber != 0) {
        // When the text is missing, findText gives -1, which leaves no selection.
        Combo2->setCurrentIndex(Combo2->findText(platform::ComPortName(t.PortNumber)));
        savePortNumber();
    }
    platform::controls::FillCombo(
        Combo1[1], {kBandItems[0].toString(), kBandItems[1].toString()});
    // Band 0 is selected until ShowByData selects the record's band.
    platform::controls::SelectComboIndex(Combo1[1], 0);
    Combo1[0]->setEnabled(false);
    InitLanguageCaptions();
    ShowByData();
    // Windows 6.0 has the fixed list, so there is nothing to poll.
    if (t.IsWindows60 != 1)
        ReShowComPortTimer->start();
}

void FrmMain::CheckWindowsVersion() {
    tool_.IsWindows60 = tool_.Services.facts.osVersion().isWindows6_0() ? 1 : 0;
}

void FrmMain::LoadPortList() {
    SettingsTool& t = tool_;
    if (t.IsWindows60 == 1) {
        QStringList items;
        for (int n = 1; n <= kWindows60PortCount; ++n)
            items << platform::ComPortName(n);
        platform::controls::FillCombo(Combo2, items);
        // A saved port the list cannot show counts as none.
        if (t.PortNumber < 1 || t.PortNumber > kWindows60PortCount)
            t.PortNumber = 0;
        return;
    }
    const int16_t first = platform::controls::LoadComPortList(*Combo2, t.Services.ports);
    // first below 1 means the catalogue offered no port. A saved port missing from a non-empty
    // list falls back to the first one.
    if (first < 1)
        t.PortNumber = 0;
    else if (!InComPorts(t.PortNumber) || t.PortNumber < 1)
        t.PortNumber = first;
}

bool FrmMain::InComPorts(int portNumber) const {
    // An exact text match; for example, 7 looks for the item "COM7".
    const QString item = QStringLiteral("COM") + QString::number(portNumber);
    for (int i = 0; i < Combo2->count(); ++i)
        if (Combo2->itemText(i) == item)
            return true;
    return false;
}

void FrmMain::InitLanguageCaptions() {
    SettingsTool& t = tool_;
    // Index 2 when the system's default locale is Simplified Chinese, otherwise 1; each caption's
    // text(lang) picks by it.
    t.LangIndex = t.Services.facts.systemDefaultLcid() == platform::lcid::ChineseSimplified ? 2 : 1;
    const int16_t lang = t.LangIndex;
    setWindowTitle(kToolTitle.toString());
    Frame1->setTitle(kOuterFrameCaption.text(lang));
    Frame2->setTitle(kDealerFrameCaption.text(lang));
    for (int i = 0; i < kLabelCount; ++i)
        Label1[i]->setText(kLabel1Captions[i].text(lang));
    Label2->setText(kAreaCodeCaption.text(lang));
    Label3->setText(kComPortCaption.text(lang));
    for (int i = 0; i < 8; ++i)
        Check[i]->setText(kCheckCaptions[i]->text(lang));
    Command1->setText(kReadCaption.text(lang));
    Command2->setText(kWriteCaption.text(lang));
    Command3->setText(kExitCaption.text(lang));
    Command7->setText(kProtectButtonCaption.text(lang));

    // The version box's background takes the window colour in every palette group, so it reads as
    // plain text.
    QPalette palette = Text1[kVersionIndex]->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, this->palette().color(QPalette::Window));
    Text1[kVersionIndex]->setPalette(palette);

    // Comes after the captions because the label and button widths depend on them.
    LayOutControls();
}

void FrmMain::LayOutControls() {
    const QFontMetrics metrics(font());
    const int gap = platform::TwipsToPixels(kLabelGapTwips);
    const int rowHeight = Text1[1]->sizeHint().height();
    const int spacing = 6;
    const int pad = 12;
    const int dealerInset = 8;
    const int top = metrics.height() + 10;  // below the outer frame's title
    // Multi-line boxes: their lines, the document's margins and the frame.
    const auto linesHigh = [&metrics](int lines) { return metrics.lineSpacing() * lines + 14; };
    // The boxes are wide enough for the widest range line of either band, with a minimum of 200. A
    // widest line of 230 gives a width of 246.
    int rangeWidth = 0;
    for (int band : {0, 1})
        for (const QString& line : GetBandRangeText(band).split(QStringLiteral("\r\n")))
            rangeWidth = std::max(rangeWidth, metrics.horizontalAdvance(line));
    const int boxWidth = std::max(200, rangeWidth + 16);

    int labelWidth = 0;
    // Dealer labels count 8 pixels more, so that the dealer boxes, which are set in from their
    // frame, still line up.
    for (int i = 0; i < kLabelCount; ++i)
        labelWidth = std::max(labelWidth, Label1[i]->sizeHint().width() +
                                              (i >= 9 && i <= 12 ? dealerInset : 0));
    const int boxLeft = pad + labelWidth + gap;

    // Top row: the three flags the dealer sets; the hidden ones lie under them.
    int x = boxLeft;
    // Hidden check boxes are moved to the current x without advancing it, so they sit under the
    // next visible one.
    for (int i = 0; i < 8; ++i) {
        Check[i]->adjustSize();
        Check[i]->move(x, top);
        if (!Check[i]->isHidden())
            x += Check[i]->width() + 16;
    }

    struct Row {
        QLabel* label;
        QWidget* box;
        int height;
    };
    // Places each box at left and y with the shared width, then puts its label just before it. A
    // hidden box does not advance y. The return value is the y below the last visible box plus one
    // spacing.
    const auto placeRows = [&](std::span<const Row> rows, int left, int y) {
        for (const Row& row : rows) {
            row.box->setGeometry(left, y, boxWidth, row.height);
            if (row.label) {
                row.label->setGeometry(0, y, 0, rowHeight);
                platform::controls::PlaceLabelBefore(row.label, row.box, kLabelGapTwips);
            }
            if (!row.box->isHidden())
                y += row.height + spacing;
        }
        return y;
    };
    const Row mainRows[] = {
        {Label2, Text1[0], rowHeight},
        {Label1[7], Text1[6], rowHeight},
        {Label1[8], Text1[7], rowHeight},
        {Label1[0], Combo1[0], rowHeight},
        {Label1[1], Combo1[1], rowHeight},
        {nullptr, Text2, linesHigh(4)},
        {Label1[13], Text1[kPasswordIndex], rowHeight},
        {Label1[2], Text1[1], rowHeight},
        {Label1[3], Text1[2], rowHeight},
        {Label1[4], Text1[3], rowHeight},
        {Label1[6], Text1[kVersionIndex], rowHeight},
        {Label1[5], Text1Description, linesHigh(3)},
    };
    // The main rows start below the row of check boxes.
    const int mainBottom = placeRows(mainRows, boxLeft, top + Check[3]->height() + spacing + 4);

    const int frameLeft = pad / 2;
    const Row dealerRows[] = {
        {Label1[9], Text1[8], rowHeight},
        {Label1[10], Text1[9], rowHeight},
        {Label1[11], Text1[10], rowHeight},
        {Label1[12], Text1[11], rowHeight},
    };
    // The dealer rows are children of Frame2, which sits at frameLeft. Subtracting frameLeft puts
    // their boxes on the same left edge as the main boxes.
    const int dealerBottom = placeRows(dealerRows, boxLeft - frameLeft, top);
    // dealerBottom carries one trailing spacing, which is swapped for the pad.
    Frame2->setGeometry(frameLeft, mainBottom + 2, boxLeft + boxWidth + pad / 2 - frameLeft,
                        dealerBottom - spacing + pad);

    // Right column: the port, Read, Write and Exit, and lower down Protect.
    const int right = boxLeft + boxWidth + 2 * pad;
    int columnWidth = std::max({100, Label3->sizeHint().width(), Combo2->sizeHint().width()});
    for (QPushButton* button : {Command1, Command2, Command3, Command7})
        columnWidth = std::max(columnWidth, button->sizeHint().width());
    Label3->setGeometry(right, top, columnWidth, rowHeight);
    Combo2->setGeometry(right, top + rowHeight, columnWidth, Combo2->sizeHint().height());
    int y = top + 2 * rowHeight + 3 * spacing;
    for (QPushButton* button : {Command1, Command2, Command3}) {
        button->setGeometry(right, y, columnWidth, button->sizeHint().height());
        y += button->height() + 2 * spacing;
    }
    // The Protect button lines up with the password box.
    Command7->setGeometry(right, Text1[kPasswordIndex]->y(), columnWidth,
                          Command7->sizeHint().height());

    // The outer frame reaches down to the dealer frame's bottom, and the window is fixed around
    // it.
    Frame1->setGeometry(pad / 2, pad / 2, right + columnWidth + pad,
                        Frame2->geometry().bottom() + pad);
    setFixedSize(Frame1->width() + pad, Frame1->height() + pad);
    platform::controls::SetWindowPlace(*this, platform::controls::WindowPlace::CentredOnScreen);
}

void FrmMain::ShowByData() {
    const SettingsData& data = tool_.Data;
    for (int i = 0; i < 8; ++i)
        Check[i]->setChecked(data.*kCheckFlags[i] != 0);
    platform::controls::FillCombo(Combo1[0], {data.ModelName});
    Combo1[0]->setCurrentIndex(0);
    // A band the list has no item for shows no selection, and band 0's ranges.
    platform::controls::SelectComboIndex(Combo1[1], data.Band);
    showBandRanges();
    Text1[0]->setText(data.AreaCode);
    for (const BoxField& box : kBoxFields)
        setText1(box.box, config::CutAtNul(data.*box.field.member));
    // The version is not in kBoxFields, so it is set here on its own.
    Text1[kVersionIndex]->setText(data.VersionText);

    showPasswordMasking();
}

void FrmMain::showPasswordMasking() {
    // While the answer is unproven, the password shows masked and Protect is offered.
    const bool unproven = IsAnswerUnproven(tool_.Protect);
    Text1[kPasswordIndex]->setEchoMode(unproven ? QLineEdit::Password : QLineEdit::Normal);
    Command7->setVisible(unproven);
}

int16_t FrmMain::RefillComPortList() {
    return platform::controls::LoadComPortList(*Combo2, tool_.Services.ports);
}

bool FrmMain::runProtectDialog(bool newMode) {
    FrmProtectPassWord dialog(tool_.Protect, newMode, tool_.LangIndex, tool_.Codec, this);
    // The dialog runs through the prompts service rather than directly.
    return tool_.Services.prompts.runModal(dialog) == QDialog::Accepted;
}

bool FrmMain::NewProtectPassword() {
    if (!runProtectDialog(true))
        return false;
    // Only a non-empty answer is written to the settings file.
    if (!config::CutAtNul(tool_.Protect.EnteredAnswer).isEmpty())
        SaveEnteredAnswer(tool_.ProgramDir, tool_.Protect);
    return true;
}

bool FrmMain::SetProtectPassword() {
    ProtectState& protect = tool_.Protect;
    // A wrong answer opens the dialog again at once, until it is right or given up.
    while (IsAnswerUnproven(protect)) {
        if (!runProtectDialog(false)) {
            tool_.Services.prompts.messageBox(ProtectAnswerErrorText.text(tool_.LangIndex),
                                              kToolTitle.toString(), platform::Buttons::Ok,
                                              platform::Icon::None);
            return false;
        }
    }
    // The answer is saved only when the radio holds one.
    if (!config::CutAtNul(protect.RadioAnswer).isEmpty())
        SaveEnteredAnswer(tool_.ProgramDir, protect);
    return true;
}

void FrmMain::Command7_Click() {
    // The dialog's result is not used: the masking follows the protection state, and the answer is
    // saved only once it is proven.
    runProtectDialog(false);
    showPasswordMasking();
    if (!IsAnswerUnproven(tool_.Protect))
        SaveEnteredAnswer(tool_.ProgramDir, tool_.Protect);
}

void FrmMain::GetDataByShow() {
    SettingsTool& t = tool_;
    SettingsData& data = t.Data;
    // Hidden check boxes are written back too, keeping the values ShowByData gave them.
    for (int i = 0; i < 8; ++i)
        data.*kCheckFlags[i] = Check[i]->isChecked() ? 1 : 0;
    // With no band selected (a band byte the list cannot show) the radio's goes back.
    const int band = Combo1[1]->currentIndex();
    // For example, with the radio's band 0 and item 1 selected, the dealer is asked. Cancel puts
    // the selection and the ranges back to band 0. An index of -1 leaves data.Band unchanged.
    if (band >= 0 && band != data.Band) {
        const platform::Answer answer = t.Services.prompts.messageBox(
            BandQuestionText.text(t.LangIndex), kToolTitle.toString(), platform::Buttons::OkCancel,
            platform::Icon::Exclamation);
        if (answer == platform::Answer::Ok) {
            data.Band = static_cast<int16_t>(band);
        } else {
            platform::controls::SelectComboIndex(Combo1[1], data.Band);
            showBandRanges();
        }
    }
    // Restores the version display. The version is never read back into the record.
    Text1[kVersionIndex]->setText(data.VersionText);
    data.AreaCode = RightTrimmed(Text1[0]->text());
    for (const BoxField& box : kBoxFields)
        data.*box.field.member = FieldFromBox(text1(box.box), box.field.width);
    // The comparison stops at the first NUL on both sides, so padding after it does not count as a
    // change.
    t.Protect.PasswordChanged =
        config::CutAtNul(data.ProgramPassword) != config::CutAtNul(t.Protect.RadioPassword);
}

void FrmMain::showBandRanges() {
    // The box breaks lines at LF.
    Text2->setPlainText(GetBandRangeText(Combo1[1]->currentIndex()).replace(QLatin1String("\r\n"),
                                                                          QLatin1String("\n")));
}

void FrmMain::Combo1_Click(int index) {
    // Only the band combo reacts; the model combo is display only.
    if (index == 1)
        showBandRanges();
}

void FrmMain::Combo2_Click() {
    const QString item = Combo2->currentText();
    // Needs a selected item longer than "COM" before a number is parsed from it.
    if (Combo2->currentIndex() >= 0 && item.size() > 3)
        setPortNumber(PortNumberOfItem(item));
}

void FrmMain::setPortNumber(int16_t number) {
    // An unchanged port is not written to the settings file again.
    if (number == tool_.PortNumber)
        return;
    tool_.PortNumber = number;
    savePortNumber();
}

void FrmMain::savePortNumber() {
    // Stored as decimal text, which Form_Load parses with ParsePortNumber.
    WriteToolSetting(tool_.ProgramDir, QString::fromUtf16(kComPortKey),
                     QString::number(tool_.PortNumber));
}

bool FrmMain::portListDiffers() const {
    const std::vector<platform::SerialPortInfo> ports = tool_.Services.ports.ports();
    // Differs when the count changes, or when any item's name or tooltip device path differs from
    // the catalogue entry at the same position.
    if (static_cast<int>(ports.size()) != Combo2->count())
        return true;
    for (int i = 0; i < Combo2->count(); ++i)
        if (Combo2->itemText(i) != platform::ComPortName(ports[i].number) ||
            Combo2->itemData(i, Qt::ToolTipRole).toString() != ports[i].devicePath)
            return true;
    return false;
}

void FrmMain::ReShowComPortTimer_Timer() {
    // Rebuilt only when the ports changed, so an open drop-down stays as it is.
    if (!portListDiffers())
        return;
    // An emptied list clears the port number.
    if (platform::controls::LoadComPortList(*Combo2, tool_.Services.ports) < 1) {
        tool_.PortNumber = 0;
        return;
    }
    // Runs Combo2_Click, which takes the selected port.
    platform::controls::SelectComboText(Combo2, platform::ComPortName(tool_.PortNumber));
}

void FrmMain::Text1_GotFocus(int index) {
    QLineEdit* box = Text1[index];
    // An empty date box gets today's short date on focus. Select-all then makes typing replace the
    // whole text.
    if ((index == kStockDateIndex || index == kSellDateIndex) && box->text().isEmpty())
        box->setText(tool_.Services.facts.shortDate());
    box->selectAll();
}

void FrmMain::Command3_Click() {
    close();
}

void FrmMain::Form_Unload() {
    ReShowComPortTimer->stop();
    if (link_)
        link_->Stop();
    // The port is closed after the timer and the exchange are stopped.
    CloseSettingsPort(tool_.Services.MSComm1);
}

void FrmMain::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();  // the tool's window does not close on Escape
        return;
    }
    QDialog::keyPressEvent(event);
}

void FrmMain::closeEvent(QCloseEvent* event) {
    Form_Unload();
    QDialog::closeEvent(event);
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Focus that comes from reactivating the window or closing a popup is ignored, so
        // switching back does not refill the date or reselect the text.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The position of the watched object in Text1 gives the box index.
        const auto box = std::ranges::find(Text1, watched);
        if (box != Text1.end() && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason)
            Text1_GotFocus(static_cast<int>(box - Text1.begin()));
    }
    return QDialog::eventFilter(watched, event);
}

QString FrmMain::text1(int index) const {
    // Index 4 goes to the multi-line description box instead of Text1.
    return index == kDescriptionIndex ? Text1Description->toPlainText() : Text1[index]->text();
}

void FrmMain::setText1(int index, const QString& text) {
    if (index == kDescriptionIndex)
        Text1Description->setPlainText(text);
    else
        Text1[index]->setText(text);
}

}  // namespace cfgtool
