// What a write does with the radio's password, question and answer, by what the radio
// holds, the answer the dealer last gave and the password in the window; the dialogs are
// scripted outcomes here.
#include "exchange_fixture.h"

#include "config/code_text.h"

#include <gtest/gtest.h>

namespace {

using namespace cfgtool_tests;

// Simulated radio with a password at 0x6C, an old question and answer, and a known 8-byte pattern
// at 0xF8. The constructor also sets the answer the dealer last gave. It replaces the host's take
// step with one that writes the typed password into the tool and marks whether it differs.
struct ProtectFixture : ExchangeFixture {
    ProtectFixture(QByteArrayView password, QByteArrayView answer, const QString& entered,
                   const QString& typed) {
        area.put(0x6C, password);
        area.question("old question");
        area.answer(answer);
        // Tests read these bytes back after a write to show that the write leaves 0xF8-0xFF as
        // they were.
        area.put(0xF8, "\x01\x02\x03\x04\x05\x06\x07\x08");
        tool->Protect.EnteredAnswer = entered;
        // As the window's GetDataByShow: the typed password, and whether it changed.
        host.onTake = [this, typed] {
            tool->Data.ProgramPassword = typed;
            // Both sides are compared up to their first NUL, so padding does not count as a
            // change.
            tool->Protect.PasswordChanged =
                config::CutAtNul(typed) != config::CutAtNul(tool->Protect.RadioPassword);
        };
    }
    // Returns what the simulated radio's memory holds after the exchange, as length bytes from
    // address.
    QByteArray written(int address, int length) const {
        return QByteArray(reinterpret_cast<const char*>(radio.memory.data()) + address, length);
    }
};

// Pads text with NULs to width, for example field("3456", 8) is "3456" followed by four NULs. A
// longer text is not cut.
QByteArray field(QByteArrayView text, int width) {
    QByteArray bytes(text.data(), text.size());
    return bytes.leftJustified(width, '\0');
}

// First case: the typed password equals the radio's, so nothing changed. Second case: "9999"
// differs, but the scripted proof passes. In both, no new-question dialog opens and the typed
// password is written. The question at 0xE0 (16 bytes) and the answer at 0xF0 (8 bytes) stay as
// the radio had them.
TEST(ProtectWrite, UnchangedOrProvenPasswordAsksNothing) {
    struct Case {
        const char* typed;
        const char* password;
    };
    for (const Case& c : {Case{"1234", "1234"}, Case{"9999", "9999"}}) {
        ProtectFixture f("1234", "3456", "3456", c.typed);
        f.host.onProve = [] { return true; };  // the last answer given is the radio's
        f.write();
        EXPECT_EQ(f.messages(), std::vector<QString>{"Write Complete!"});
        EXPECT_EQ(f.host.newDialogs, 0);
        EXPECT_EQ(f.written(0x6C, 4), field(c.password, 4));
        EXPECT_EQ(f.written(0xE0, 16), field("old question", 16));
        EXPECT_EQ(f.written(0xF0, 8), field("3456", 8));
    }
}

TEST(ProtectWrite, NewPasswordAsksForAQuestion) {
    // A radio without a password: four NULs, or four 0xFF bytes. Both are expected to behave
    // alike.
    for (QByteArrayView none : {QByteArrayView("\0\0\0\0", 4), QByteArrayView("\xFF\xFF\xFF\xFF")}) {
        // ok is the scripted result of the new-question dialog: accepted with a question and
        // answer filled in, or cancelled.
        for (bool ok : {true, false}) {
            ProtectFixture f(none, ok ? "" : "9999", "", "5678");
            f.host.onNew = [&f, ok] {
                if (ok) {
                    f.tool->Protect.EnteredQuestion = "my phone";
                    f.tool->Protect.EnteredAnswer = "3456";
                }
                return ok;
            };
            f.write();
            EXPECT_EQ(f.host.newDialogs, 1);
            // With no password on the radio, no proof of the old answer is asked.
            EXPECT_EQ(f.host.proofs, 0);
            // The typed password is written even when the new-question dialog is cancelled.
            EXPECT_EQ(f.written(0x6C, 4), field("5678", 4));
            EXPECT_EQ(f.written(0xE0, 16), field(ok ? "my phone" : "old question", 16));
            // On cancel, the radio's old question and answer stay, so the answer field keeps
            // "9999".
            EXPECT_EQ(f.written(0xF0, 8), field(ok ? "3456" : "9999", 8));
            EXPECT_EQ(f.written(0xF8, 8), QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08"));
            EXPECT_EQ(f.messages(), std::vector<QString>{"Write Complete!"});
        }
    }
}

// The radio has password 1234 and answer 3456, but the dealer gave no answer, and the password is
// changed to 9999. The proof is asked exactly once. Passing writes 9999; failing keeps 1234. In
// both cases the answer at 0xF0 stays.
TEST(ProtectWrite, UnprovenAnswerIsProvenOrThePasswordKept) {
    for (bool proven : {true, false}) {
        ProtectFixture f("1234", "3456", "", "9999");
        f.host.onProve = [proven] { return proven; };
        f.write();
        EXPECT_EQ(f.host.proofs, 1);
        EXPECT_EQ(f.host.newDialogs, 0);
        EXPECT_EQ(f.written(0x6C, 4), field(proven ? "9999" : "1234", 4));
        EXPECT_EQ(f.written(0xF0, 8), field("3456", 8));
        EXPECT_EQ(f.messages(), std::vector<QString>{"Write Complete!"});
    }
}

TEST(ProtectWrite, PasswordWithoutAnswer) {
    {   // changed to another: a new question is asked
        // A different password on a radio with no answer opens the new-question dialog once; its
        // scripted outcome is the host's default.
        ProtectFixture f("1234", "", "", "9999");
        f.write();
        EXPECT_EQ(f.host.newDialogs, 1);
        EXPECT_EQ(f.written(0x6C, 4), field("9999", 4));
    }
    {   // cleared: nothing is asked, the field is cleared
        // An empty typed password asks nothing and writes four NUL bytes over 0x6C-0x6F.
        ProtectFixture f("1234", "", "", "");
        f.write();
        EXPECT_EQ(f.host.newDialogs, 0);
        EXPECT_EQ(f.written(0x6C, 4), QByteArray(4, '\0'));
    }
}

}  // namespace
