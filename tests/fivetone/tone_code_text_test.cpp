// 5-tone codes as the editor shows, collects and rewrites them, and the special calls the
// composer builds.
#include "config/code_text.h"
#include "fivetone/special_call.h"
#include "fivetone/tone_code_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace fivetone;

// Builds a list entry. A negative `length` takes the text's length; any other value is stored as
// given, so Entry("123", 5) records 5 over three characters. A nonzero `flag` marks the entry
// empty in the shown-entries cases.
config::ToneCode Entry(const char* code, int length = -1, int16_t flag = 0) {
    config::ToneCode entry;
    entry.Flag = flag;
    entry.Code.assign(code, config::TextFill::SpaceFilled);
    entry.Length = static_cast<uint8_t>(length < 0 ? qstrlen(code) : length);
    return entry;
}

// The entry's text up to the first NUL, used both for comparisons and for failure messages.
QString CodeOf(const config::ToneCode& entry) {
    return QString::fromLatin1(config::CutAtNul(entry.Code.raw()));
}

// The kind label of data calls and the label placed before their message text.
const SpecialCallTexts kTexts{QStringLiteral("Data Call"), QStringLiteral("Msg:")};

TEST(ToneCodeText, Mid5ToneNoEWritesRepeatTonesOut) {
    struct Case { const char* text; int start; int length; const char* expected; };
    // `start` counts from 1. The character before the window is still read to resolve an "E".
    // Trace "E1E2345E41" from 3 for 5: the window "E2345" follows "1", so the result is "12345".
    // With "E23" from 0, position 0 adds nothing and position 1 gives "E".
    const Case cases[] = {
        {"1E1E1", 1, 5, "11111"},
        {"2EE", 1, 3, "22E"},             // a second "E" in a row stays
        {"E1E2345E41", 3, 5, "12345"},
        {"123", 2, 5, "23"},              // past the end adds nothing
        {"E23", 1, 3, "E23"},             // nothing precedes the first "E"
        {"E23", 0, 2, "E"},               // nor is anything read before the text
        {"", 1, 5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mid5ToneNoE(c.text, c.start, c.length), c.expected) << c.text;
}

TEST(ToneCodeText, ShownEntries) {
    struct Case { config::ToneCode entry; const char* ownId; std::optional<QString> kind; QString code; };
    // Called ID, eight spaces, then label and message. The digits "4849" show as "HI", two hex
    // digits per character.
    const QString dataHi = QStringLiteral("12345") + QString(8, u' ') + "Msg:HI";
    // A flagged entry gives an empty kind string rather than no kind. A plain code keeps the
    // stored length, so "123" with length 5 shows "123EE". An ANI loses the own ID whether it is
    // written literally, in repeat-E form or as "SelfID". A PTT-ID shows no code.
    const Case cases[] = {
        {Entry("12345", 5, 1), "67890", QString(), ""},  // empty entry: both columns emptied
        {Entry("123", 5), "67890", std::nullopt, "123EE"},
        {Entry("123", 2), "67890", std::nullopt, "12"},
        {Entry("1", 1), "67890", std::nullopt, "1"},
        {Entry("E1E2345E4849"), "67890", QStringLiteral("Data Call"), dataHi},
        {Entry("12345A67890"), "67890", QStringLiteral("ANI"), "12345A"},
        {Entry("12345SelfID"), "67890", QStringLiteral("ANI"), "12345"},
        {Entry("12345ASelfID"), "67890", QStringLiteral("ANI"), "12345"},
        {Entry("123451E1E1"), "11111", QStringLiteral("ANI"), "12345"},
        {Entry("E6E7890"), "67890", QStringLiteral("PTTID"), ""},
        // A data call whose message digits end like the own ID stays a data call.
        {Entry("E1E2345E37"), "45537", QStringLiteral("Data Call"),
         QStringLiteral("12345") + QString(8, u' ') + "Msg:7"},
        // Message digits that are no character show "?".
        {Entry("E1E2345EG1"), "67890", QStringLiteral("Data Call"),
         QStringLiteral("12345") + QString(8, u' ') + "Msg:?"},
        {Entry("E1E2345E0A"), "67890", QStringLiteral("Data Call"),
         QStringLiteral("12345") + QString(8, u' ') + "Msg:?"},
    };
    for (const Case& c : cases) {
        const ShownCode shown = ShowListCode(c.entry, c.ownId, kTexts);
        EXPECT_EQ(shown.kind, c.kind) << CodeOf(c.entry).toStdString();
        EXPECT_EQ(shown.code, c.code) << CodeOf(c.entry).toStdString();
    }
}

// Collecting writes the own ID "67890" in place of "SelfID" and puts repeat tones into E form
// ("11111" becomes "1E1E1"). It updates `Length` to the stored text and leaves `Standard` as it
// was.
TEST(ToneCodeText, CollectedEntriesCarryTheOwnId) {
    struct Case { const char* code; const char* stored; };
    const Case cases[] = {
        {"11111", "1E1E1"},
        {"E6SelfID", "E6E7890"},
        {"12345SelfID", "1234567890"},
        {"12345ASelfID", "12345A67890"},
        {"E212345", "E267890"},
        {"E1E2345E4849", "E1E2345E4849"},
        {"", ""},
        {"12", "12"},
    };
    for (const Case& c : cases) {
        config::ToneCode entry = Entry(c.code);
        entry.Standard = 3;
        CollectListCode(entry, QStringLiteral("67890"));
        EXPECT_EQ(CodeOf(entry), c.stored) << c.code;
        EXPECT_EQ(entry.Length, qstrlen(c.stored)) << c.code;
        EXPECT_EQ(entry.Standard, 3);
    }
}

// Only a code ending in the old ID is rewritten. The code's repeat-E form is written out first, so
// "1E1E167890" becomes "1111154321". A data call and a code ending in another ID stay unchanged.
TEST(ToneCodeText, AnOwnIdChangeRewritesTheCodesThatCarryTheOldId) {
    struct Case { const char* code; const char* oldId; const char* newId; const char* rewritten; };
    const Case cases[] = {
        {"12345A67890", "67890", "54321", "12345A54321"},
        {"E267890", "67890", "54321", "E254321"},
        {"E6E7890", "67890", "54321", "E654321"},
        {"1234567890", "67890", "54321", "1234554321"},
        {"1E1E167890", "67890", "54321", "1111154321"},
        {"1234512345", "67890", "54321", "1234512345"},  // another ID: untouched
        {"E1E2345E37", "45537", "11111", "E1E2345E37"},  // a data call keeps its message
        {"1", "67890", "54321", "1"},
    };
    for (const Case& c : cases) {
        config::ToneCode entry = Entry(c.code);
        ReplaceSelfIDInCode(entry, c.oldId, c.newId);
        EXPECT_EQ(CodeOf(entry), c.rewritten) << c.code;
    }
}

TEST(SpecialCall, CodesForAListEntry) {
    struct Case { SpecialCallKind kind; const char* id; const char* separator; QString message;
                  const char* code; int length; QString gridText; };
    // A data code is an 8-character head plus two hex digits per message character: "AB" gives 8 +
    // 4 = 12. An ANI ends with the separator and "SelfID". A PTT-ID is "E6SelfID" with empty grid
    // text.
    const Case cases[] = {
        {SpecialCallKind::Data, "12345", "", "AB", "E1E2345E4142", 12, "12345 Msg:AB"},
        {SpecialCallKind::Data, "12345", "", "", "E1E2345E", 8, "12345 Msg:"},
        {SpecialCallKind::Data, "11111", "", "A", "E1E1E1EE41", 10, "11111 Msg:A"},
        {SpecialCallKind::Ani, "12345", "B", "", "12345BSelfID", 12, "12345B"},
        {SpecialCallKind::Ani, "12345", "", "", "12345SelfID", 11, "12345"},
        {SpecialCallKind::PttId, "12345", "", "", "E6SelfID", 8, ""},
    };
    for (const Case& c : cases) {
        const SpecialCall call = ComposeSpecialCall({.kind = c.kind, .target = SpecialCallTarget::ListEntry,
                                                     .calledId = c.id, .separator = c.separator,
                                                     .message = c.message, .ownId = "54321",
                                                     .messageLabel = "Msg:"});
        EXPECT_EQ(call.code, c.code) << c.code;
        EXPECT_EQ(call.length, c.length) << c.code;
        EXPECT_EQ(call.gridText, c.gridText) << c.code;
    }
    // Sixteen message characters fill the whole code.
    const SpecialCall full = ComposeSpecialCall({.kind = SpecialCallKind::Data, .calledId = "12345",
                                                 .message = "ABCDEFGHIJKLMNOP", .ownId = "54321"});
    EXPECT_EQ(full.length, 40);
    EXPECT_EQ(full.code.size(), 40);
}

// For the PTT-ID box, the own ID replaces "SelfID" and joins the repeat-E form. The 5 of "12345"
// followed by "54321" makes "12345E4321".
TEST(SpecialCall, CodesForAPttIdBoxCarryTheOwnIdAndFitItsRecord) {
    const auto compose = [](SpecialCallKind kind, const char* message = "") {
        return ComposeSpecialCall({.kind = kind, .target = SpecialCallTarget::PttIdBegin, .calledId = "12345",
                                   .message = message, .ownId = "54321"})
            .code;
    };
    EXPECT_EQ(compose(SpecialCallKind::Ani), "12345E4321");
    EXPECT_EQ(compose(SpecialCallKind::PttId), "E654321");
    // The radio's PTT-ID record holds 24 digits: 8 message characters after the head.
    EXPECT_EQ(compose(SpecialCallKind::Data, "ABCDEFGHIJ"), "E1E2345E4142434445464748");
}

TEST(SpecialCall, SeparatorValuesAndTexts) {
    // A hex digit letter gives its value, and "" or "None" gives 0. The reverse gives "" for 0 and
    // for 9.
    EXPECT_EQ(SeparatorValue("B"), 11);
    EXPECT_EQ(SeparatorValue(""), 0);
    EXPECT_EQ(SeparatorValue("None"), 0);
    EXPECT_EQ(SeparatorText(13), "D");
    EXPECT_EQ(SeparatorText(0), "");
    EXPECT_EQ(SeparatorText(9), "");
}

}  // namespace
