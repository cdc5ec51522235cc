// The DTMF block without a window: what loading shows and corrects, the own-ID and
// separator rewrites, the kill and stun uniqueness and the composer's codes.
#include "config/code_text.h"
#include "dtmf_record.h"
#include "settings/dtmf_codes.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using config::DtmfSettings;
using settings::DtmfShown;
using dtmf_testing::NewDtmf;

// Reads the own ID as stored but cut at its first NUL, so that an ID shorter than the field
// compares as plain text.
QString OwnIdOf(const DtmfSettings& d) {
    return QString::fromLatin1(config::CutAtNul(d.OwnId.raw()));
}

}  // namespace

// Each case stores one value into a new default block through a member pointer and runs the load.
// It then checks both what the record holds afterwards and which list item the load chose. Two
// behaviours appear. Some fields are rewritten to a listed value, as ANI 5 becomes 0. Others keep
// an unlisted value and only show item 0, as pre-send 7, reset 251, post-send 32767 and pause 80
// do.
TEST(DtmfLoad, ListValuesOutsideTheirListsAreCorrectedOrShowTheFirstItem) {
    struct Case {
        const char* name;
        int16_t DtmfSettings::*field;
        int16_t stored;
        int16_t kept;            // the value the record holds after loading
        int DtmfShown::*shown;
        int item;                // the list item shown
    };
    // The item is often not the stored value. Separator 14 shows item 4 and 15 shows item 5. Group
    // 12 shows item 3, with 9 as item 0. Pause 5 shows item 1 and 75 shows item 71. Post-send 20
    // shows item 19. A stored separator 3 is replaced by 14, and a group of 255 or -1 by 9.
    const Case cases[] = {
        {"ANI 5", &DtmfSettings::Ani, 5, 0, &DtmfShown::Ani, 0},
        {"ANI -1", &DtmfSettings::Ani, -1, 0, &DtmfShown::Ani, 0},
        {"ANI 1", &DtmfSettings::Ani, 1, 1, &DtmfShown::Ani, 1},
        {"send time 9", &DtmfSettings::SendTime, 9, 0, &DtmfShown::SendTime, 0},
        {"send time 6", &DtmfSettings::SendTime, 6, 6, &DtmfShown::SendTime, 6},
        {"PTT-ID mode 7", &DtmfSettings::PttIdMode, 7, 0, &DtmfShown::PttIdMode, 0},
        {"PTT-ID mode -2", &DtmfSettings::PttIdMode, -2, 0, &DtmfShown::PttIdMode, 0},
        {"separator 3", &DtmfSettings::Separator, 3, 14, &DtmfShown::Separator, 4},
        {"separator 15", &DtmfSettings::Separator, 15, 15, &DtmfShown::Separator, 5},
        {"group off", &DtmfSettings::GroupChar, 255, 9, &DtmfShown::GroupChar, 0},
        {"group C", &DtmfSettings::GroupChar, 12, 12, &DtmfShown::GroupChar, 3},
        {"group -1", &DtmfSettings::GroupChar, -1, 9, &DtmfShown::GroupChar, 0},
        {"decode response 3", &DtmfSettings::DecodeResponse, 3, 0, &DtmfShown::DecodeResponse, 0},
        {"decode response -1", &DtmfSettings::DecodeResponse, -1, 0, &DtmfShown::DecodeResponse, 0},
        {"first digit 251", &DtmfSettings::FirstDigitDelay, 251, 0, &DtmfShown::FirstDigitDelay, 0},
        {"first digit 250", &DtmfSettings::FirstDigitDelay, 250, 250, &DtmfShown::FirstDigitDelay, 250},
        {"first digit -5", &DtmfSettings::FirstDigitDelay, -5, 0, &DtmfShown::FirstDigitDelay, 0},
        {"pre-send 7", &DtmfSettings::PreSendDelay, 7, 7, &DtmfShown::PreSendDelay, 0},
        {"pre-send -1", &DtmfSettings::PreSendDelay, -1, -1, &DtmfShown::PreSendDelay, 0},
        {"pre-send 4", &DtmfSettings::PreSendDelay, 4, 4, &DtmfShown::PreSendDelay, 4},
        {"reset 25", &DtmfSettings::ResetTime, 25, 25, &DtmfShown::ResetTime, 25},
        {"reset 251", &DtmfSettings::ResetTime, 251, 251, &DtmfShown::ResetTime, 0},
        {"post-send 0", &DtmfSettings::PostSendDelay, 0, 0, &DtmfShown::PostSendDelay, 0},
        {"post-send 20", &DtmfSettings::PostSendDelay, 20, 20, &DtmfShown::PostSendDelay, 19},
        {"post-send 32767", &DtmfSettings::PostSendDelay, 32767, 32767, &DtmfShown::PostSendDelay, 0},
        {"pause 3", &DtmfSettings::PauseTime, 3, 0, &DtmfShown::PauseTime, 0},
        {"pause -3", &DtmfSettings::PauseTime, -3, 0, &DtmfShown::PauseTime, 0},
        {"pause 5", &DtmfSettings::PauseTime, 5, 5, &DtmfShown::PauseTime, 1},
        {"pause 75", &DtmfSettings::PauseTime, 75, 75, &DtmfShown::PauseTime, 71},
        {"pause 80", &DtmfSettings::PauseTime, 80, 80, &DtmfShown::PauseTime, 0},
    };
    // The member pointers let one loop read and write whichever field a case names. Each case
    // starts from a new block, so no earlier correction carries over.
    for (const Case& c : cases) {
        DtmfSettings d = NewDtmf();
        d.*c.field = c.stored;
        const DtmfShown shown = settings::CorrectAndShow(d);
        EXPECT_EQ(d.*c.field, c.kept) << c.name;
        EXPECT_EQ(shown.*c.shown, c.item) << c.name;
    }

    // The sidetone is a check box, not a list: stored 2 and -1 both show unticked, and both are
    // rewritten to 0 in the record.
    for (const int16_t stored : {2, -1}) {
        DtmfSettings d = NewDtmf();
        d.Sidetone = stored;
        EXPECT_FALSE(settings::CorrectAndShow(d).Sidetone) << stored;
        EXPECT_EQ(d.Sidetone, 0) << stored;
    }
}

// An ID of digits only is padded on the right with '0' to three characters, so "7" gives "700" and
// "12" gives "120". An empty ID, and any ID holding a letter, dot, sign or blank, becomes "000".
// The result lands both in the shown text and in the record.
TEST(DtmfLoad, OwnIdOfDigitsIsCompletedAnyOtherBecomesZeros) {
    const std::pair<const char*, const char*> cases[] = {
        {"7", "700"}, {"12", "120"}, {"456", "456"}, {"", "000"},
        {"A1", "000"}, {"1.5", "000"}, {"-1", "000"}, {"1D2", "000"}, {" 12", "000"},
    };
    for (const auto& [stored, shown] : cases) {
        DtmfSettings d = NewDtmf();
        d.OwnId.assign(stored);
        EXPECT_EQ(settings::CorrectAndShow(d).OwnId, shown) << stored;
        EXPECT_EQ(OwnIdOf(d), shown) << stored;
    }
}

// Each box shows the stored text up to its length field, with E shown as * and F as #. A length
// past the digits, such as "12" with length 6, does not show the blank padding. A negative length,
// or one past the field's width (25 for the end code, 15 for the stun code), shows an empty box.
TEST(DtmfLoad, BoxesShowTheStoredLengthWithoutPadding) {
    DtmfSettings d = NewDtmf();
    d.Code[0].Text.assign("12EF", config::TextFill::SpaceFilled);
    d.Code[0].Len = 4;
    d.Code[1].Text.assign("12EF", config::TextFill::SpaceFilled);
    d.Code[1].Len = 3;
    d.Code[2].Text.assign("12", config::TextFill::SpaceFilled);
    d.Code[2].Len = 6;  // longer than the digits: the padding does not show
    d.Code[3].Text.assign("1234", config::TextFill::SpaceFilled);
    d.Code[3].Len = -1;
    d.PttIdEnd.Text.assign("1234", config::TextFill::SpaceFilled);
    d.PttIdEnd.Len = 25;
    // The kill text is NUL-terminated rather than space-filled, yet a length of 14 still shows
    // only "9": the shown text ends where the stored digits end.
    d.Kill.Text.assign("9", config::TextFill::NulTerminated);
    d.Kill.Len = 14;
    d.Stun.Text.assign("ABCD1234ABCD12", config::TextFill::SpaceFilled);
    d.Stun.Len = 15;
    const DtmfSettings before = d;

    const DtmfShown shown = settings::CorrectAndShow(d);
    EXPECT_EQ(shown.Codes[0], "12*#");
    EXPECT_EQ(shown.Codes[1], "12*");
    EXPECT_EQ(shown.Codes[2], "12");
    EXPECT_EQ(shown.Codes[3], "");
    EXPECT_EQ(shown.Codes[settings::kPttIdEndBox], "");
    EXPECT_EQ(shown.Codes[settings::kKillBox], "9");
    EXPECT_EQ(shown.Codes[settings::kStunBox], "");
    // Unlike list values, code lines are not corrected on load: the whole Code array compares
    // equal to the copy taken before loading.
    EXPECT_EQ(d.Code, before.Code) << "loading leaves the codes as stored";
}

// StoreShown reverses the load's mapping. Group item 0 becomes 255 again. Pause item 0 becomes 0,
// not the 80 that was loaded. Post-send item 0 becomes 1. The short own ID "45" is completed to
// "450".
TEST(DtmfStore, ShownValuesGoBackAsTheRecordHoldsThem) {
    DtmfSettings d = NewDtmf();
    d.GroupChar = 255;
    d.PauseTime = 80;
    d.PostSendDelay = 0;
    d.Code[5].Text.assign("1A", config::TextFill::SpaceFilled);
    d.Code[5].Len = 2;
    DtmfShown shown = settings::CorrectAndShow(d);
    shown.OwnId = "45";
    shown.Codes[0] = "12*#";
    settings::StoreShown(shown, d);

    EXPECT_EQ(d.GroupChar, 255);
    EXPECT_EQ(d.PauseTime, 0);
    EXPECT_EQ(d.PostSendDelay, 1);
    EXPECT_EQ(OwnIdOf(d), "450");
    // A shown "12*#" is stored as "12EF", padded with blanks to the field's 24 bytes, with its
    // length set to 4. Code 5 was never edited, but it is rewritten from what loading showed and
    // keeps its padding.
    EXPECT_EQ(d.Code[0].Text.raw(), QByteArray("12EF") + QByteArray(20, ' '));
    EXPECT_EQ(d.Code[0].Len, 4);
    EXPECT_EQ(d.Code[5].Text.raw(), QByteArray("1A") + QByteArray(22, ' '));

    // In the second pass, group item 3 gives 12, pause item 71 gives 75 (the item plus 4), and
    // post-send item 249 gives 250 (the item plus 1).
    shown.GroupChar = 3;
    shown.PauseTime = 71;
    shown.PostSendDelay = 249;
    settings::StoreShown(shown, d);
    EXPECT_EQ(d.GroupChar, 12);
    EXPECT_EQ(d.PauseTime, 75);
    EXPECT_EQ(d.PostSendDelay, 250);
}

// A new own ID replaces the three characters after the separator only in two forms: separator plus
// three characters, and three characters, separator, three characters. A different separator, a
// six-character code, a short tail or a code holding D stays unchanged, and so does the empty
// code.
TEST(DtmfRewrites, NewOwnIdReachesCodesWithTheCurrentSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"123A456", "123A700"}, {"A456", "A700"},
        {"12A456", "12A456"},   {"123B456", "123B456"},
        {"1D2A456", "1D2A456"}, {"A4D6", "A4D6"},
        {"123A45", "123A45"},   {"", ""},
    };
    for (const auto& [code, rewritten] : cases)
        EXPECT_EQ(settings::RewriteOwnId(code, "A", "700"), rewritten) << code;
}

// A new separator replaces the character just before a tail equal to the own ID, but only when
// that character is a separator such as A or *. A code stays unchanged when that character is a
// digit ("1234456", "0456"), when its tail is another ID, or when it holds D.
TEST(DtmfRewrites, NewSeparatorReachesCodesThatEndWithTheOwnId) {
    const std::pair<const char*, const char*> cases[] = {
        {"123A456", "123B456"}, {"A456", "B456"},
        {"123A789", "123A789"}, {"A789", "A789"},
        {"1234456", "1234456"}, {"0456", "0456"},
        {"1D2A456", "1D2A456"}, {"*456", "B456"},
    };
    for (const auto& [code, rewritten] : cases)
        EXPECT_EQ(settings::RewriteSeparator(code, "B", "456"), rewritten) << code;
}

// An empty code stays empty in every case. A kill or stun code equal to the own ID is raised one
// step. The stun code is then raised again if it equals the raised kill code. For example, own ID
// 123 with kill 123 and stun 124 gives kill 124, then stun 125.
TEST(DtmfKillStun, KillAndStunAreKeptApartFromTheOwnIdAndEachOther) {
    struct Case {
        const char* own;
        const char* kill;
        const char* stun;
        const char* storedKill;
        const char* storedStun;
    };
    const Case cases[] = {
        {"123", "", "123", "", "124"},
        {"123", "123", "124", "124", "125"},
        {"129", "129", "", "12A", ""},
        {"123", "555", "666", "555", "666"},
        {"123", "123", "", "124", ""},
        {"000", "", "", "", ""},
    };
    for (const Case& c : cases) {
        QString kill = c.kill;
        QString stun = c.stun;
        settings::MakeKillStunUnique(c.own, kill, stun);
        EXPECT_EQ(kill, c.storedKill) << c.own << " " << c.kill << " " << c.stun;
        EXPECT_EQ(stun, c.storedStun) << c.own << " " << c.kill << " " << c.stun;
    }
}

// The second argument is raised only when it equals the first. Its last character steps through
// hexadecimal, 9 to A and F wrapping to 0, without carrying into the character before it.
TEST(DtmfKillStun, LastDigitIsRaisedOneHexadecimalStep) {
    const std::pair<const char*, const char*> cases[] = {
        {"129", "12A"}, {"12D", "12E"}, {"12E", "12F"}, {"12F", "120"}, {"3", "4"},
    };
    for (const auto& [code, raised] : cases) {
        QString b = code;
        settings::BumpLastHexDigit(code, b);
        EXPECT_EQ(b, raised) << code;
    }
    QString different = "124";
    settings::BumpLastHexDigit("123", different);
    EXPECT_EQ(different, "124");
    QString empty;
    settings::BumpLastHexDigit("", empty);
    EXPECT_EQ(empty, "");
}

// StoreShown applies the same raising. The stored length is that of the raised code, and the kill
// and stun fields are 14 bytes padded with blanks.
TEST(DtmfKillStun, StoringKeepsTheLengthsOfTheRaisedCodes) {
    DtmfSettings d = NewDtmf();
    DtmfShown shown = settings::CorrectAndShow(d);
    shown.OwnId = "123";
    shown.Codes[settings::kKillBox] = "123";
    shown.Codes[settings::kStunBox] = "124";
    settings::StoreShown(shown, d);
    EXPECT_EQ(d.Kill.Text.raw(), QByteArray("124") + QByteArray(11, ' '));
    EXPECT_EQ(d.Stun.Text.raw(), QByteArray("125") + QByteArray(11, ' '));
    EXPECT_EQ(d.Kill.Len, 3);
    EXPECT_EQ(d.Stun.Len, 3);
}

// An ANI code is the other party's ID completed to three digits (empty gives "000"), then the
// separator, then the own ID. A PTT-ID code is only the separator and the own ID.
TEST(DtmfSpecialCode, AniAndPttIdCodes) {
    using settings::SpecialKind;
    EXPECT_EQ(settings::ComposeSpecialCode(SpecialKind::Ani, "12", "A", "456"), "120A456");
    EXPECT_EQ(settings::ComposeSpecialCode(SpecialKind::Ani, "", "*", "456"), "000*456");
    EXPECT_EQ(settings::ComposeSpecialCode(SpecialKind::PttId, "12", "A", "456"), "A456");
}
