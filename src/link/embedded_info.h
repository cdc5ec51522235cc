#pragma once
// The radio's embedded information (band variant, serial number, dates, codes, dealer
// data) as read from its information area. Shown by the information viewer; never saved
// and never written to the radio.
#include "config/fixed_text.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace platform {
class TextCodec;
}

namespace radiolink {

class RadioImage;

struct EmbeddedInfo {
    int16_t InfoBand = 0;  // the raw band byte: 0 band 1, 1 band 2
    config::FixedText<16> SerialNumber;
    config::FixedText<16> ProductionDate;
    config::FixedText<8> ManufactureCode;
    config::FixedText<4> UserCode;
    config::FixedText<16> MaintenanceDate;
    config::FixedText<16> DealerCode;
    config::FixedText<16> StockDate;
    config::FixedText<16> SellDate;
    config::FixedText<16> Seller;
    config::FixedText<96> MaintenanceDescription;
    QString FirmwareVersion;  // not in the radio's memory: keeps its default
    QString AreaCode;         // not in the radio's memory: keeps its default
    bool operator==(const EmbeddedInfo&) const = default;
};

// The values shown before any read: dates of `today`, `shortDate` being today's date in
// the system's short form (encoded with `text`).
void InitEmbeddedInfo(EmbeddedInfo& info, QDate today, const QString& shortDate,
                      const platform::TextCodec& text);

// Takes the band byte and the texts of the information area. A text ends before its first
// 0x00 byte (0xFF counts as a character) and loses trailing spaces.
void GetRadioInfoByCommData(EmbeddedInfo& info, const RadioImage& image);

}  // namespace radiolink
