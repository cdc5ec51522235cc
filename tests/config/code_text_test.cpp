#include "config/code_text.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace config;

namespace {
// Builds a text that may hold NULs ("AB\0  " cannot be written as a plain literal).
QString raw(const char* text, size_t size) { return QString::fromLatin1(text, qsizetype(size)); }
}  // namespace

TEST(CodeText, CutAtNul) {
    struct Case { QString field; QString expected; };
    const Case cases[] = {
        {raw("AB\0    ", 7), "AB"},
        {raw("AB \0   ", 7), "AB "},
        {"       ", ""},
        {"ABCDEFG", "ABCDEFG"},
        {"  AB   ", "  AB"},
        {raw("\0      ", 7), ""},
        {raw("A\0B\0  ", 7), "A"},
        {raw("AB\0xy  ", 7), "AB"},   // whatever follows the NUL is dropped
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CutAtNul(c.field), c.expected) << c.field.toStdString();
        EXPECT_EQ(CutAtNul(c.field.toLatin1()), c.expected.toLatin1()) << c.field.toStdString();
    }
    // Bytes above 0x7F are not spaces and survive unchanged.
    EXPECT_EQ(CutAtNul(QByteArray("\xC4\xE3\0   ", 6)), QByteArray("\xC4\xE3"));
}

TEST(CodeText, FileNameOfPath) {
    EXPECT_EQ(FileNameOfPath("C:\\data\\radio.dat"), "radio.dat");
    EXPECT_EQ(FileNameOfPath("/home/user/radio.dat"), "radio.dat");
    EXPECT_EQ(FileNameOfPath("radio.dat"), "radio.dat");
    EXPECT_EQ(FileNameOfPath("C:\\data\\"), "");
    EXPECT_EQ(FileNameOfPath("/home/user/"), "");
    EXPECT_EQ(FileNameOfPath("C:\\mixed/dir\\new.cb"), "new.cb");
    EXPECT_EQ(FileNameOfPath(""), "");
}

TEST(CodeText, ValOrDefault) {
    struct Case { const char* text; int32_t expected; };
    const Case cases[] = {
        {"12abc", 7}, {"", 7}, {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"42", 42},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", 7}, {"-2147483649", 7}, {"99999999999999999999", 7},
        {"2147483647.5", 7},  // rounds (half to even) to 2^31, outside the range
        {" 5", 7}, {"1e3", 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValOrDefault(QString::fromLatin1(c.text), 7), c.expected) << c.text;
}

TEST(CodeText, HexAndOctalTexts) {
    EXPECT_EQ(ByteToHex2(0x00), "00");
    EXPECT_EQ(ByteToHex2(0x07), "07");
    EXPECT_EQ(ByteToHex2(0xAB), "AB");
    EXPECT_EQ(ByteToHex2(0xFF), "FF");

    EXPECT_EQ(OctPadded(19, 3), "023");
    EXPECT_EQ(OctPadded(511, 3), "777");
    EXPECT_EQ(OctPadded(0, 3), "000");
    EXPECT_EQ(OctPadded(512, 3), "1000");  // longer than the width: not cut
    EXPECT_EQ(OctPadded(7, 0), "7");
    EXPECT_EQ(OctPadded(-1, 3), "177777");
}

TEST(CodeText, DtmfDigits) {
    EXPECT_EQ(DtmfToStored("12*#"), "12EF");
    EXPECT_EQ(DtmfToDisplay("12EF"), "12*#");
    // Everything else passes through, lower-case letters included.
    EXPECT_EQ(DtmfToDisplay("ABCDef"), "ABCDef");
    EXPECT_EQ(DtmfToStored("ABCD*e"), "ABCDEe");
    for (const QString& shown : {QString("0123456789ABCD*#"), QString("*#*#"), QString()})
        EXPECT_EQ(DtmfToDisplay(DtmfToStored(shown)), shown);
}

TEST(CodeText, Encode5ToneRepeat) {
    struct Case { QString code; QString preceding; QString stored; };
    const Case cases[] = {
        {"11111", "X", "1E1E1"},
        {"1122", "X", "1E2E"},
        {"12345677", "X", "1234567E"},
        {"E12345677", "X", "E12345677"},   // after the eighth character nothing is encoded
        {"E1234566", "X", "E123456E"},     // up to the eighth it is
        {"5123", "5", "E123"},             // the tone before the code counts
        {"5123", "4", "5123"},
        {"", "X", ""},
        {"", "5", ""},
        {raw("122\0  ", 6), "X", "12E"},   // a stored field is cut at its NUL first
        {"1E1E1", "X", "1E1E1"},           // already stored: unchanged
    };
    for (const Case& c : cases)
        EXPECT_EQ(Encode5ToneRepeat(c.code, c.preceding), c.stored)
            << c.code.toStdString() << " after " << c.preceding.toStdString();
}

TEST(CodeText, OwnIdCodes) {
    struct Case { QString code; QString ownId; bool selfId; QString stored; };
    const Case cases[] = {
        // 10 characters: five characters and the own ID, as typed or repeat-encoded.
        {"1234512345", "12345", true, "1234512345"},
        {"1122311223", "11223", true, "1E2E31E2E3"},
        {"112231E2E3", "11223", true, "1E2E31E2E3"},
        {"1234554321", "12345", false, "12345E4321"},
        {"1234512345", "1234", false, "1234512345"},  // the own ID needs five characters
        // The own ID encoded after the tone before it: "5" then "55555" → "E5E5E".
        {"12345E5E5E", "55555", true, "12345E5E5E"},
        // 11 characters: the sixth must be A to F, and it and the seventh stay as typed.
        {"11223A12345", "12345", true, "1E2E3A12345"},
        {"11223a12345", "12345", true, "1E2E3a12345"},
        {"11223912345", "12345", false, "1E2E3912345"},
        {"11223AA2345", "A2345", true, "1E2E3AA2345"},  // the repeat would be "E"; it stays
        // 11 characters ending with the marker: always.
        {"11223SelfID", "", true, "1E2E3SelfID"},
        // 12 characters with the marker: the sixth must be A to F.
        {"11223ASelfID", "", true, "1E2E3ASelfID"},
        {"112239SelfID", "", false, "1E2E39SelfID"},
        {"1122SelfID", "", false, "1E2ESelfID"},       // marker at 10 characters: not own-ID
        {"123456789", "56789", false, "123456789"},     // shorter than 10
        // A data call is never an own-ID code, even when its message digits end like one:
        // E1E2345E37 (to 12345, message "7") keeps its message under own ID 45537.
        {"E1E2345E37", "45537", false, "E1E2345E37"},
        {"E1234SelfID", "", false, "E1234SelfID"},
        {"E2E2345E37", "45537", true, "E2E2345E37"},  // only "E1" marks a data call
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Is5ToneSelfIdCode(c.code, c.ownId), c.selfId) << c.code.toStdString();
        const QString stored = Format5ToneCode(c.code, c.ownId);
        EXPECT_EQ(stored, c.stored) << c.code.toStdString();
        EXPECT_EQ(Format5ToneCode(stored, c.ownId), stored) << "stable: " << c.code.toStdString();
    }
}

TEST(CodeText, InsertRepeatDigits) {
    EXPECT_EQ(InsertRepeatDigits("E1234566EE"), "E123456EEE");  // no "E1" exception
    EXPECT_EQ(InsertRepeatDigits("11111AA1111"), "1E1E1AA1E1E");
    EXPECT_EQ(InsertRepeatDigits("111111111111"), "1E1E1E1E1E1E");
    EXPECT_EQ(InsertRepeatDigits(""), "");
}

TEST(CodeText, RadioCharacterCodes) {
    for (int code = 0; code <= 35; ++code) {
        const QChar c = CodeToChar(code);
        EXPECT_EQ(CharToCode(c), code) << code;
    }
    EXPECT_EQ(CodeToChar(0), QChar(u'0'));
    EXPECT_EQ(CodeToChar(9), QChar(u'9'));
    EXPECT_EQ(CodeToChar(10), QChar(u'A'));
    EXPECT_EQ(CodeToChar(35), QChar(u'Z'));
    for (int code : {36, 37, 255, -1})
        EXPECT_EQ(CodeToChar(code), QChar(u'\0')) << code;
    for (QChar c : {u'a', u'z', u' ', u'-', u'\0', u'\x00C4'})
        EXPECT_EQ(CharToCode(c), 36) << int(c.unicode());
}
