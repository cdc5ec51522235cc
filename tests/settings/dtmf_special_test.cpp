// The special-code composer as the DTMF editor's Special button opens it: which box it
// writes, the two kinds of code, Cancel, and the boxes it is not offered for.
#include "config/form_language.h"
#include "dtmf_window_fixture.h"
#include "settings/FrmDTMFSpecial.h"

#include <QGroupBox>
#include <QLabel>

namespace {

using namespace dtmf_testing;

// Only the data is prepared: own ID 456 and separator A (value 10). Every composed code below ends
// with these.
class DtmfSpecialTest : public DtmfWindowTest {
protected:
    void SetUp() override {
        dtmf.OwnId.assign("456");
        dtmf.Separator = 10;  // A
    }

    // Scripts the next composer: kind 0 ANI or 1 PTTID, the other party's ID typed when
    // given, then OK or Cancel.
    void scriptComposer(int kind, const QString& party, const char* button) {
        // Each scripted composer checks that it opens fresh: the kind list at ANI and the party
        // box at "000", whatever the previous composer chose.
        prompts.runWindow([=](QDialog& special) {
            EXPECT_EQ(special.objectName(), "FrmDTMFSpecial");
            EXPECT_EQ(special.windowTitle(), "DTMF Special Call");
            testing_support::ShowActive(special);
            auto* kinds = Find<QComboBox>(special, "Combo1_0");
            EXPECT_EQ(kinds->currentText(), "ANI") << "a new composer starts at ANI";
            EXPECT_EQ(Find(special, "Text1")->text(), "000");
            Choose(special, "Combo1_0", kind);
            // The party frame is hidden for the PTT-ID kind, because that code carries no other
            // party's ID.
            EXPECT_EQ(Find<QGroupBox>(special, "Frame1")->isHidden(), kind == 1);
            if (!party.isEmpty())
                TypeInto(special, "Text1", party);
            Click(special, button);
            return special.result();
        });
    }

    // processEvents lets the focus-in be delivered. That is what makes the editor record this box
    // as the one the composer writes into.
    void focusBox(settings::FrmDTMF& window, int index) {
        testing_support::ShowActive(window);  // again, after a composer has closed
        Find(window, QStringLiteral("Text2_%1").arg(index))->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
};

}  // namespace

// The composer replaces the whole text of the last focused box rather than appending to it:
// "120A456" becomes "A456". Each Special click uses one scripted composer.
TEST_F(DtmfSpecialTest, ComposesIntoTheCodeBoxLastInFocus) {
    auto window = open();
    focusBox(*window, 2);
    EXPECT_EQ(window->CurDTMFEditID(), 2);
    scriptComposer(0, "12", "CommandOK");
    Click(*window, "CommandSpecial");
    EXPECT_EQ(window->Text2Text(2), "120A456");

    scriptComposer(1, "", "CommandOK");
    Click(*window, "CommandSpecial");
    EXPECT_EQ(window->Text2Text(2), "A456");

    focusBox(*window, 16);
    scriptComposer(0, "", "CommandOK");
    Click(*window, "CommandSpecial");
    EXPECT_EQ(window->Text2Text(16), "000A456");

    scriptComposer(1, "", "CommandCancel");
    Click(*window, "CommandSpecial");
    EXPECT_EQ(window->Text2Text(16), "000A456") << "Cancel leaves the box";
    EXPECT_TRUE(prompts.exhausted());
}

// The last-focused index starts at 0, so before any box has had the focus, Special writes code M1.
TEST_F(DtmfSpecialTest, BeforeAnyCodeBoxHadTheFocusItWritesM1) {
    auto window = open();
    scriptComposer(1, "", "CommandOK");
    Click(*window, "CommandSpecial");
    EXPECT_EQ(window->Text2Text(0), "A456");
}

// Boxes 18 and 19 still record their indexes on focus, but Special opens no composer for them, so
// no prompt is ever shown.
TEST_F(DtmfSpecialTest, NotOfferedForTheKillAndStunCodes) {
    auto window = open();
    for (int box : {18, 19}) {
        focusBox(*window, box);
        EXPECT_EQ(window->CurDTMFEditID(), box);
        Click(*window, "CommandSpecial");
    }
    EXPECT_TRUE(prompts.shown().empty());
}

// Both dialogs are built without being shown, the composer over the editor. Captions come from the
// OPTION section and key 101, and the font family from key 20.
TEST_F(DtmfSpecialTest, CaptionsAndFontInEitherLanguage) {
    for (const int16_t lang : {config::kLangEnglish, config::kLangChinese}) {
        language = ShippedLanguage(lang);
        settings::FrmDTMF editor(dtmf, language, prompts);
        settings::FrmDTMFSpecial special(editor, language);
        EXPECT_EQ(Find<QLabel>(special, "Label1")->text(),
                  config::LangSection(language, "OPTION", "60064"));
        EXPECT_EQ(Find<QLabel>(special, "Label2")->text(),
                  config::LangSection(language, "OPTION", "60076"));
        EXPECT_EQ(Find<QPushButton>(special, "CommandOK")->text(), config::Lang(language, 101));
        const QString family = config::Lang(language, 20);
        for (QWidget* control : special.findChildren<QWidget*>())
            EXPECT_EQ(control->font().family(), family) << control->objectName().toStdString();
    }
}
