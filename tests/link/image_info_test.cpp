// The radio's embedded information: defaults by date and the decoding of the information
// area.
#include "link/embedded_info.h"
#include "link/radio_image.h"
#include "platform/text_codec.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using radiolink::EmbeddedInfo;
using radiolink::RadioImage;

TEST(EmbeddedInfo, DefaultsComeFromTheDateOfTheCall) {
    EmbeddedInfo info;
    info.InfoBand = 1;
    info.DealerCode.assign("OLD");
    radiolink::InitEmbeddedInfo(info, QDate(2026, 3, 7), QStringLiteral("07/03/2026"),
                                platform::TextCodec());

    EXPECT_EQ(info.InfoBand, 0);
    EXPECT_EQ(info.SerialNumber.raw(), QByteArray("2026030700000001"));
    EXPECT_EQ(info.ManufactureCode.raw(), QByteArray("03-1-E-1"));
    EXPECT_EQ(info.UserCode.raw(), QByteArray("001A"));
    for (const QByteArray& date : {info.ProductionDate.raw(), info.MaintenanceDate.raw(),
                                   info.StockDate.raw(), info.SellDate.raw()})
        EXPECT_EQ(date, QByteArray("07/03/2026", 10) + '\0' + "     ");
    EXPECT_EQ(info.DealerCode.raw().at(0), '\0');
    EXPECT_EQ(info.Seller.raw().at(0), '\0');
    EXPECT_EQ(info.MaintenanceDescription.raw().at(0), '\0');
    EXPECT_EQ(info.FirmwareVersion, QStringLiteral("V2.00"));
    EXPECT_EQ(info.AreaCode.size(), 4);
}

TEST(EmbeddedInfo, TextsEndAtZeroByteButNotAtFF) {
    auto image = std::make_unique<RadioImage>();
    image->set(0x002D, 7);
    for (int a = 0x0040; a < 0x0050; ++a)
        image->set(a, static_cast<uint8_t>('0' + (a % 10)));  // 16 characters, no end
    const QByteArray date = "2026-01-02  ";  // trailing spaces are dropped
    for (int i = 0; i < date.size(); ++i)
        image->set(0x0050 + i, static_cast<uint8_t>(date[i]));
    image->fill(0x0060, 0x006B, 0xFF);  // erased manufacture and user codes
    image->fill(0x00C0, 0x00DF, 0xFF);  // erased description
    image->set(0x0080, 'D');
    image->set(0x0081, 0x00);
    image->set(0x0082, 'X');  // after the end: not part of the text
    EmbeddedInfo info;
    info.Seller.assign("BEFORE");
    radiolink::GetRadioInfoByCommData(info, *image);

    EXPECT_EQ(info.InfoBand, 7);
    EXPECT_EQ(info.SerialNumber.raw(), QByteArray("4567890123456789"));
    EXPECT_EQ(info.ProductionDate.raw().left(11), QByteArray("2026-01-02", 10) + '\0');
    EXPECT_EQ(info.ManufactureCode.raw(), QByteArray(8, '\xFF'));
    EXPECT_EQ(info.UserCode.raw(), QByteArray(4, '\xFF'));
    EXPECT_EQ(info.MaintenanceDescription.raw().left(33), QByteArray(32, '\xFF') + '\0');
    EXPECT_EQ(info.DealerCode.raw().left(2), QByteArray("D", 1) + '\0');
    EXPECT_EQ(info.Seller.raw().at(0), '\0');  // an area of 0x00 is an empty text
    EXPECT_EQ(info.FirmwareVersion, QString());  // never taken from the radio
}
