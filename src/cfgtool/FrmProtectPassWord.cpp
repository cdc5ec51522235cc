/*
 * Builds the question-and-answer dialog and ties it to one shared ProtectState. The constructor
 * creates two label, box and button pairs by object name and wires each button to Command1_Click
 * with its index. It also fixes the tab order and limits each box to its field's width in
 * code-page bytes, lays out the controls, then runs Form_Load. Form_Load sets the captions in the
 * chosen language and fills the boxes from the state. Command1_Click with index 0 writes both
 * boxes back into the state before accepting; index 1 only rejects.
 */
#include "cfgtool/FrmProtectPassWord.h"

#include "cfgtool/frm_controls.h"
#include "cfgtool/protect_state.h"
#include "cfgtool/settings_data.h"
#include "cfgtool/text_rules.h"
#include "cfgtool/tool_texts.h"
#include "config/code_text.h"
#include "platform/controls/dialog_frame.h"
#include "platform/controls/input_filter.h"
#include "platform/controls/label_placement.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace cfgtool {
namespace {

// Gap, in twips, that PlaceLabelBefore leaves between a label and its box.
constexpr int kLabelGapTwips = 100;

}  // namespace

FrmProtectPassWord::FrmProtectPassWord(ProtectState& protect, bool newMode, int16_t langIndex,
                                       const platform::TextCodec& codec, QWidget* parent)
    : QDialog(parent), protect_(protect), newMode_(newMode), langIndex_(langIndex) {
    setObjectName(QStringLiteral("FrmProtectPassWord"));
    ApplyToolFont(this);
    for (int i = 0; i < 2; ++i) {
        Label1[i] = named<QLabel>(this, QStringLiteral("Label1_%1").arg(i));
        Text1[i] = named<QLineEdit>(this, QStringLiteral("Text1_%1").arg(i));
        Command1[i] = named<QPushButton>(this, QStringLiteral("Command1_%1").arg(i));
        // The index is captured by value, so each button reports its own slot: 0 is OK and 1 is
        // Cancel, as Form_Load's captions and Command1_Click treat them.
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    // The question, its answer, then the buttons: a space typed for the answer never
    // lands on OK.
    setTabOrder(Text1[0], Text1[1]);
    setTabOrder(Text1[1], Command1[0]);
    setTabOrder(Command1[0], Command1[1]);
    Text2 = named<QPlainTextEdit>(this, QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    // Read-only and outside the tab chain; it only shows the note that Form_Load sets.
    Text2->setFocusPolicy(Qt::NoFocus);

    // Both boxes take what fits their field in code-page bytes; the question box
    // swallows "?", the answer box also the space.
    using namespace platform::controls;
    // Makes the filter for one box: `width` is the field's byte width and `refused` the characters
    // turned away. The inner lambdas hold `codec` by reference, so the codec must outlive both
    // boxes.
    const auto rules = [&codec](int width, QStringView refused) {
        return InputRules{
            .accept = [&codec, refused](QChar c) {
                // A refused character, such as "?" in either box or one the code page cannot
                // store, maps to a null QChar; any other passes as it is.
                return refused.contains(c) || !IsStorableChar(codec, c) ? QChar() : c;
            },
            .fits = [&codec, width](const QString& text) { return FitsBytes(codec, text, width); },
            .clipboardKeys = true};
    };
    // Question: 16 bytes with "?" refused; answer: 8 bytes with space and "?" refused.
    InstallInputFilter(Text1[0], rules(kQuestionWidth, u"?"));
    InstallInputFilter(Text1[1], rules(kAnswerWidth, u" ?"));

    // The labels get no geometry here; Form_Load places each one before its box once its text is
    // set.
    Text1[0]->setGeometry(100, 12, 190, 22);
    Text1[1]->setGeometry(100, 42, 190, 22);
    Text2->setGeometry(12, 74, 278, 130);
    Command1[0]->setGeometry(80, 214, 90, 26);
    Command1[1]->setGeometry(200, 214, 90, 26);
    resize(302, 252);

    MakeFixedDialog(*this);
    // Runs after the geometry above, because it places each label from its box's position and
    // height.
    Form_Load();
}

void FrmProtectPassWord::Form_Load() {
    const int16_t lang = langIndex_;
    setWindowTitle(ProtectCaptionText.text(lang));
    Label1[0]->setText(QuestionLabelText.text(lang));
    Label1[1]->setText(AnswerLabelText.text(lang));
    // CR LF pairs become single line breaks for the plain-text box.
    Text2->setPlainText(ProtectNoteText.text(lang).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    Command1[0]->setText(OkCaptionText.text(lang));
    Command1[1]->setText(CancelCaptionText.text(lang));
    for (int i = 0; i < 2; ++i) {
        // Centring example: a 22-pixel box at y 12 and a label 16 high put the label at y 12 + (22
        // - 16) / 2 = 15.
        platform::controls::PlaceLabelBefore(Label1[i], Text1[i], kLabelGapTwips);
        // Centred on its box's line.
        Label1[i]->move(Label1[i]->x(),
                        Text1[i]->y() + (Text1[i]->height() - Label1[i]->height()) / 2);
    }
    // In new mode the box starts from the dealer's last entered question, otherwise from the one
    // read from the radio. Cutting at the NUL keeps the padding after it out of the box.
    Text1[0]->setText(config::CutAtNul(newMode_ ? protect_.EnteredQuestion : protect_.RadioQuestion));
    // The answer box starts from the entered answer in both modes; this dialog never shows the
    // radio's answer.
    Text1[1]->setText(config::CutAtNul(protect_.EnteredAnswer));
}

void FrmProtectPassWord::Command1_Click(int index) {
    if (index == 1) {
        reject();
        return;
    }
    // The box's text is not trimmed first, so trailing spaces typed in the question stay in front
    // of the NUL.
    protect_.EnteredQuestion = FixedWidth(Text1[0]->text(), kQuestionWidth, true);
    // Example: "Pet" in the 8-wide answer becomes "Pet", a NUL, then four spaces.
    protect_.EnteredAnswer = FixedWidth(Text1[1]->text(), kAnswerWidth, true);
    // Both fields are in the state before accept() ends the dialog; the Cancel path above leaves
    // them as they were.
    accept();
}

}  // namespace cfgtool
