#pragma once
// The record of the radio's information area as the tool shows it, and its codec with the
// byte copy: decoding after a read, encoding the writable fields before a write.
//
// Texts of the record hold characters, fixed to their field's width: a decoded text ends
// with a NUL when shorter and is padded with spaces; a text taken from the window carries
// no NUL. Readers take both through config::CutAtNul. In the image a field counts bytes of
// the system's code page and ends at its first 0x00 or 0xFF, or at its full width.
#include "cfgtool/settings_image.h"

#include <QString>
#include <cstdint>

namespace platform {
class TextCodec;
}

namespace cfgtool {

struct ProtectState;

struct SettingsData {
    int16_t FiveTone = 1;     // 0x2E bit 7
    int16_t TwoTone = 1;      // 0x2E bit 6
    int16_t Dtmf = 1;         // 0x2E bit 5
    int16_t Scrambler = 0;    // 0x2E bit 4
    int16_t Kill = 0;         // 0x2F bit 0
    int16_t Stun = 0;         // 0x2F bit 1, shown as "Faint"
    int16_t FactoryMode = 0;  // 0x2E bit 3
    int16_t FreqSet = 0;      // 0x2E bit 2: the radio's band may be set
    int16_t Band = 0;         // the raw band byte: 0 "Band 1", 1 "Band 2"
    QString ProgramPassword;
    QString SerialNumber;
    QString ProductionDate;
    QString ManufactureCode;
    QString UserCode;
    QString MaintenanceDate;
    QString DealerCode;
    QString StockDate;
    QString SellDate;
    QString Seller;
    QString MaintenanceDescription;
    QString VersionText;
    QString ModelName;
    QString AreaCode;          // kept for the window's hidden box; no exchange carries it
    int16_t LayoutVersion = 2;  // where the radio keeps its band: 1 at 0x29, 2 at 0x2D

    bool operator==(const SettingsData&) const = default;
};

// A text field: where it lies in the image, its width, and its place in the record.
struct TextField {
    int address;
    int width;
    QString SettingsData::*member;
};

namespace field {
inline constexpr TextField SerialNumber{0x40, 16, &SettingsData::SerialNumber};
inline constexpr TextField ProductionDate{0x50, 16, &SettingsData::ProductionDate};
inline constexpr TextField ManufactureCode{0x60, 8, &SettingsData::ManufactureCode};
inline constexpr TextField UserCode{0x68, 4, &SettingsData::UserCode};
inline constexpr TextField ProgramPassword{0x6C, 4, &SettingsData::ProgramPassword};
inline constexpr TextField MaintenanceDate{0x70, 16, &SettingsData::MaintenanceDate};
inline constexpr TextField DealerCode{0x80, 16, &SettingsData::DealerCode};
inline constexpr TextField StockDate{0x90, 16, &SettingsData::StockDate};
inline constexpr TextField SellDate{0xA0, 16, &SettingsData::SellDate};
inline constexpr TextField Seller{0xB0, 16, &SettingsData::Seller};
inline constexpr TextField MaintenanceDescription{0xC0, 32, &SettingsData::MaintenanceDescription};
}  // namespace field

// Every text a read decodes, in address order.
inline constexpr TextField kDecodedTexts[] = {
    field::SerialNumber, field::ProductionDate, field::ManufactureCode, field::UserCode,
    field::ProgramPassword, field::MaintenanceDate, field::DealerCode, field::StockDate,
    field::SellDate, field::Seller, field::MaintenanceDescription};

// The protection texts at the top of the area.
inline constexpr int kQuestionAddress = 0xE0;
inline constexpr int kQuestionWidth = 16;
inline constexpr int kAnswerAddress = 0xF0;
inline constexpr int kAnswerWidth = 8;

inline constexpr int kBandAddressLayout1 = 0x29;
inline constexpr int kBandAddressLayout2 = 0x2D;
inline constexpr int kFeatureAddress = 0x2E;
inline constexpr int kStatusAddress = 0x2F;

// `text` cut to `width` characters or filled up to it: with a NUL after a shorter text
// and spaces after that (`withNul`), or with spaces only.
QString FixedWidth(const QString& text, int width, bool withNul);

// `text` without the spaces at its end.
QString RightTrimmed(const QString& text);

// A box's text as the record keeps it: right-trimmed, then cut or space-filled to the
// width, without a NUL.
QString FieldFromBox(const QString& text, int width);

// Every field at its default: the 5-tone, 2-tone and DTMF flags set, the other flags and
// the band 0, empty texts, layout 2 with its version "V2.00", the model "ZT319KE".
void InitSettingsData(SettingsData& data);

// The text of the field at `address`: at most `width` bytes, up to the first 0x00 or 0xFF,
// decoded, cut at a NUL and right-trimmed, then fixed to the width with its NUL.
QString ReadImageText(const SettingsImage& image, const platform::TextCodec& codec, int address,
                      int width);

// The image's band address for the record's layout.
int BandAddress(const SettingsData& data);

// After a read: the band, the texts and the flags into the record, the question and answer
// into the protection state. Version, layout, model and area code stay.
void GetDataByImage(const SettingsImage& image, const platform::TextCodec& codec,
                    SettingsData& data, ProtectState& protect);

// Before a write: the band, the password, the dealer texts, the band-setting bit of 0x2E
// and the kill and stun bits of 0x2F (whose other bits become 0). No other byte changes.
void SetImageByData(SettingsImage& image, const platform::TextCodec& codec,
                    const SettingsData& data);

// Stores `text` into `width` bytes from `address`: the characters that fit whole, each in
// the code page (one without a code becomes "?"), then 0x00 up to the width.
void PutTextToImage(SettingsImage& image, const platform::TextCodec& codec, int address,
                    const QString& text, int width);

// The receive and transmit ranges of a band, four lines joined by CR LF; any band other
// than 1 gives band 0's.
QString GetBandRangeText(int band);

}  // namespace cfgtool
