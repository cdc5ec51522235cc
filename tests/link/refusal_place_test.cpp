// A refused write names where the value is: the channel with its page and field, the code,
// entry or setting. The message keeps the step's name as its first line, and nothing after
// the refused step is encoded.
#include "config/hyper_channels.h"
#include "config/ui_language.h"
#include "link/codec_support.h"
#include "link/image_codec.h"
#include "link/radio_image.h"
#include "support/image_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>

using config::ChannelRecord;
using testing_support::DefaultChannel;
using testing_support::ImageFixture;

namespace {

// refusedWrite expects this byte still to read 0x00 once the encode has been refused. Because it
// is written after every guarded step, any other value means encoding ran on past the refusal.
constexpr int kEventRecords = 0x0C80;  // encoded after every guarded step

struct Shown {
    QString firstLine;
    QString place;  // the line after the blank one
};

// Encodes the whole image and returns the one message shown.
Shown refusedWrite(ImageFixture& f) {
    // The fixture's prompts acknowledge OK boxes, so the refusal's message is recorded in
    // messageTexts and does not wait for a user.
    f.prompts.acknowledgeOkBoxes();
    // Resets the image before encoding. The check at kEventRecords then reads what initialisation
    // left, not bytes from an earlier encode.
    radiolink::InitCommData(f.image());
    // Set to -1 first, so the check for 0 below can only pass if SetCommDataByAll itself wrote the
    // result.
    f.comm().CommDataOK = -1;
    radiolink::SetCommDataByAll(f.ctx());
    EXPECT_EQ(f.comm().CommDataOK, 0);
    EXPECT_EQ(f.image().at(kEventRecords), 0x00) << "nothing after the refused step is encoded";
    // With no message or several, this returns an empty Shown. Every comparison the caller makes
    // then fails as well, and no missing message is indexed.
    if (f.prompts.messageTexts().size() != 1u) {
        ADD_FAILURE() << "expected one message, got " << f.prompts.messageTexts().size();
        return {};
    }
    // QStringList::value returns an empty string for an index past the end. A message with fewer
    // than four lines therefore fails the checks instead of reading out of range.
    const QStringList lines = f.prompts.messageTexts()[0].split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.value(1), QString());
    return {lines.value(0), lines.value(2)};
}

// 758 channels, one of them with a letter in its receive frequency.
void fillChannels(ImageFixture& f, int damaged) {
    // Channels 1 to config::kMaxChannels alternate between two frequencies: odd numbers take
    // "043000000" and even numbers "014652500". Only the channel numbered `damaged` gets a letter
    // in its receive frequency.
    for (int n = 1; n <= config::kMaxChannels; ++n) {
        ChannelRecord r = DefaultChannel(n, n % 2 ? "043000000" : "014652500");
        if (n == damaged)
            r.RxFreq.assign("04300A000");
        f.addChannel(r);
    }
}

}  // namespace

// The damaged channel sits in the middle of a full table. This shows the message names the channel
// actually refused, not the first or the last.
TEST(RefusalPlace, DamagedFrequencyNamesItsChannelAmongAllOthers) {
    ImageFixture f;
    fillChannels(f, 345);
    const Shown shown = refusedWrite(f);
    EXPECT_EQ(shown.firstLine, "SetCommDataByFrequencyError");
    EXPECT_EQ(shown.place,
              "Normal Channels, channel 345, receive frequency: not a valid frequency.");
    // nibbleAt counts channels from 0, so index 343 is channel 344 and index 345 is channel 346.
    // The channel before the refused one was written. The one after still reads 0x0F, so encoding
    // stopped at channel 345.
    EXPECT_NE(f.image().nibbleAt(0x0100, 343), 0x0F) << "channel 344 is encoded";
    EXPECT_EQ(f.image().nibbleAt(0x0100, 345), 0x0F) << "channel 346 is not";
}

// Only the place line follows LangIndex. The first line stays the step's name, the same as in
// English.
TEST(RefusalPlace, NamesThePlaceInTheUsersLanguage) {
    ImageFixture f;
    f.state().Language.LangIndex = config::kLangChinese;
    fillChannels(f, 12);
    const Shown shown = refusedWrite(f);
    EXPECT_EQ(shown.firstLine, "SetCommDataByFrequencyError");
    EXPECT_EQ(shown.place, u"普通信道，信道 12，接收频率：不是有效的频率。");
}

namespace {

// spoil breaks exactly one value on a fresh fixture. firstLine names the step expected to refuse
// it. place is UTF-16 so that cases in other scripts can share the table.
struct PlaceCase {
    const char* firstLine;
    std::function<void(ImageFixture&)> spoil;
    const char16_t* place;
};

}  // namespace

TEST(RefusalPlace, EveryStepNamesTheRecordAndField) {
    const PlaceCase cases[] = {
        {"SetCommDataByFrequencyError",
         [](ImageFixture& f) {
             // Adding channel 9 twice gives two records with the same number. The step refuses the
             // number itself, not a frequency.
             f.addChannel(DefaultChannel(9, "012000000"));
             f.addChannel(DefaultChannel(9, "012000000"));
         },
         u"Normal Channels, channel 9, channel number: two channels have this number."},
        {"SetCommDataByFrequencyError",
         [](ImageFixture& f) {
             f.addChannel(DefaultChannel(20));
             // ChannelTable[0] is the only channel added, so the message names it by its number,
             // 20, not by its slot.
             f.state().ChannelTable[0].RxDcs = 512;
         },
         u"Normal Channels, channel 20, receive DCS: outside the range the radio accepts."},
        {"SetCommDataByFrequencyError",
         [](ImageFixture& f) {
             // The message counts limit channels from 1, so slot 2 is reported as channel 3.
             f.config().LimitChannel[2] = DefaultChannel(3);
             f.config().LimitChannel[2].Step = 300;
         },
         u"Limit Channels, channel 3, step: outside the range the radio accepts."},
        {"SetCommDataByFrequencyError",
         [](ImageFixture& f) {
             ChannelRecord r = DefaultChannel(8);
             r.TxOffset.assign("00060000X");
             // The hyper-channel set is given as 1 and named "Hyper Channels 2", so the set index
             // is counted from 0 while channel 8 keeps its number.
             config::SetHyperChannelRecord(f.config(), 8, 1, r);
         },
         u"Hyper Channels 2, channel 8, transmit offset: not a valid frequency."},
        {"SetCommDataByOptionError",
         [](ImageFixture& f) {
             // 26 is refused as out of range for this option item. The message names the page
             // "Function settings" and the field "long press time".
             f.config().Signal.Option.Item[config::OptionItem::LongPressTime] = 26;
         },
         u"Function settings, long press time: outside the range the radio accepts."},
        // Kept among the options, edited with the DTMF settings.
        {"SetCommDataByOptionError",
         [](ImageFixture& f) { f.config().Signal.Dtmf.SendTime = 300; },
         u"DTMF settings, send time: outside the range the radio accepts."},
        {"SetCommDataByBandError", [](ImageFixture& f) { f.config().PerBand[1] = 300; },
         u"Hyper Channels 2 settings, Handset SPK / Main SPK: "
         u"outside the range the radio accepts."},
        {"SetCommDataByBandError",
         [](ImageFixture& f) { f.config().BandRec[0].BandSettings[13] = 2; },
         u"Hyper Channels 1 settings, AM Auto: outside the range the radio accepts."},
        {"SetCommDataBy5ToneError",
         [](ImageFixture& f) {
             // The stored Length of 5 matches the five characters. The refusal therefore comes
             // from the X, not from the length, and entry 12 is slot 11 plus one.
             f.config().Signal.FiveTone.List[11].Code.assign("12X45");
             f.config().Signal.FiveTone.List[11].Length = 5;
         },
         u"5-tone code list entry 12, code: holds a character that is not a valid digit."},
        {"SetCommDataBy5ToneError",
         [](ImageFixture& f) { f.config().Signal.FiveTone.Info[2].Length = 13; },
         u"5-tone decode entry 3, code: longer than the radio can store."},
        {"SetCommDataBy5ToneError",
         [](ImageFixture& f) { f.config().Signal.FiveTone.PttIdEnd.Length = 25; },
         u"5-tone PTT ID (end), code: longer than the radio can store."},
        {"SetCommDataBy2ToneError",
         [](ImageFixture& f) { f.config().Signal.TwoTone.Entry[6].Flag = 5; },
         u"2-tone entry 7, in-use mark: outside the range the radio accepts."},
        {"SetCommDataByDTMFError",
         [](ImageFixture& f) {
             // Len of 4 matches "12G4", so the G is what is refused. Code slot 4 is named M5.
             f.config().Signal.Dtmf.Code[4].Text.assign("12G4");
             f.config().Signal.Dtmf.Code[4].Len = 4;
         },
         u"DTMF code M5, code: holds a character that is not a valid digit."},
        {"SetCommDataByDTMFError", [](ImageFixture& f) { f.config().Signal.Dtmf.ResetTime = -1; },
         u"DTMF settings, reset time: outside the range the radio accepts."},
        {"SetCommDataByDTMFCommuBookError",
         [](ImageFixture& f) { f.config().CommBook[3].CallId.assign("X1"); },
         u"Communication Book, entry 4, call ID: not a valid number."},
    };
    // Each case gets its own ImageFixture, so spoiled values never combine. The trace names the
    // failing case by its expected place.
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.place).toStdString());
        ImageFixture f;
        c.spoil(f);
        const Shown shown = refusedWrite(f);
        // The step names are ASCII, so fromLatin1 yields the same text as the message's first
        // line.
        EXPECT_EQ(shown.firstLine, QString::fromLatin1(c.firstLine));
        EXPECT_EQ(shown.place, QString::fromUtf16(c.place));
    }
}

TEST(RefusalPlace, TwoByteCharacterInANameNamesTheEntry) {
    // The fixture is built with the GBK code page. The two bytes given to the name of book slot 41
    // form one two-byte character, which is reported as entry 42.
    ImageFixture f(platform::CodePage::Gbk);
    f.config().CommBook[41].Name.assign("\xC4\xE3");
    const Shown shown = refusedWrite(f);
    EXPECT_EQ(shown.firstLine, "SetCommDataByDTMFCommuBookError");
    EXPECT_EQ(shown.place,
              "Communication Book, entry 42, name: holds a character the radio cannot store.");
}

// In the first call, InRecord(inner) inside InRecord(outer, 4) names only "Inner": the innermost
// record replaces the outer name rather than joining it. In the second, InField appends ", field"
// to "Outer 4", where 4 fills %1. With neither, the place is "A value".
TEST(RefusalPlace, InnermostNameWinsAndAnUnnamedRefusalStillSaysWhatIsWrong) {
    constexpr config::BilingualText outer{u"Outer %1", u"外 %1"};
    constexpr config::BilingualText inner{u"Inner", u"内"};
    constexpr config::BilingualText field{u"field", u"字段"};
    // Returns the English refusal text of the EncodeError thrown by `work`, or an empty string if
    // nothing was thrown.
    const auto caught = [](const std::function<void()>& work) {
        try {
            work();
        } catch (const radiolink::EncodeError& error) {
            return radiolink::RefusalText(error, config::kLangEnglish);
        }
        return QString();
    };
    using radiolink::EncodeFault;
    EXPECT_EQ(caught([&] {
                  radiolink::InRecord(outer, 4, [&] {
                      radiolink::InRecord(inner, [] { radiolink::ByteOf(-1); });
                  });
              }),
              "Inner: outside the range the radio accepts.");
    EXPECT_EQ(caught([&] {
                  radiolink::InRecord(outer, 4, [&] {
                      radiolink::InField(field, [] { radiolink::Refuse(EncodeFault::TooLong); });
                  });
              }),
              "Outer 4, field: longer than the radio can store.");
    EXPECT_EQ(caught([] { radiolink::Refuse(EncodeFault::NotADigit); }),
              "A value: holds a character that is not a valid digit.");
}
