/*
 * Fills an EmbeddedInfo in two ways. InitEmbeddedInfo sets display defaults derived from today's
 * date. GetRadioInfoByCommData overwrites the band byte and each text field from fixed addresses
 * of a read memory image, and leaves FirmwareVersion and AreaCode as they were.
 */
#include "link/embedded_info.h"

#include "config/code_text.h"
#include "link/memory_map.h"
#include "link/radio_image.h"
#include "platform/text_codec.h"

namespace radiolink {
namespace {

// Any fixed four-digit code; the radio does not carry one.
const QString kDefaultAreaCode = QStringLiteral("0001");

// Copies up to `length` bytes from `address`, stopping at the first 0x00; e.g. length 4 over
// '0','0','1',0x00 collects "001". The collected bytes then pass through CutAtNul before they are
// assigned.
template <std::size_t N>
void readInfoText(config::FixedText<N>& field, const RadioImage& image, int address, int length) {
    QByteArray bytes;
    for (int i = 0; i < length && image.at(address + i) != 0x00; ++i)
        bytes.append(static_cast<char>(image.at(address + i)));
    field.assign(config::CutAtNul(bytes));
}

}  // namespace

void InitEmbeddedInfo(EmbeddedInfo& info, QDate today, const QString& shortDate,
                      const platform::TextCodec& text) {
    // The short date is encoded once, and the same bytes go to all four date fields.
    const QByteArray date = text.encode(shortDate).bytes;
    const QByteArray month = QByteArray::number(today.month()).rightJustified(2, '0');
    info.InfoBand = 0;
    // Year padded to four digits, month and day to two, then "00000001"; e.g. year 987, month 3,
    // day 9 give "0987"+"03"+"09"+"00000001", sixteen characters, the serial field's size.
    info.SerialNumber.assign(QByteArray::number(today.year()).rightJustified(4, '0') + month +
                             QByteArray::number(today.day()).rightJustified(2, '0') + "00000001");
    info.ProductionDate.assign(date);
    // Reuses the padded month: month 3 gives "03-1-E-1", eight characters, filling the field
    // exactly.
    info.ManufactureCode.assign(month + "-1-E-1");
    info.UserCode.assign("001A");
    info.MaintenanceDate.assign(date);
    info.StockDate.assign(date);
    info.SellDate.assign(date);
    info.DealerCode.assign("");
    info.Seller.assign("");
    info.MaintenanceDescription.assign("");
    info.FirmwareVersion = QStringLiteral("V2.00");
    info.AreaCode = kDefaultAreaCode;
}

void GetRadioInfoByCommData(EmbeddedInfo& info, const RadioImage& image) {
    // The band byte is taken raw, with no range check.
    info.InfoBand = image.at(map::kInfoBand);
    readInfoText(info.SerialNumber, image, map::kSerialNumber, 16);
    readInfoText(info.ProductionDate, image, map::kProductionDate, 16);
    readInfoText(info.ManufactureCode, image, map::kManufactureCode, 8);
    readInfoText(info.UserCode, image, map::kUserCode, 4);
    readInfoText(info.MaintenanceDate, image, map::kMaintenanceDate, 16);
    readInfoText(info.DealerCode, image, map::kDealerCode, 16);
    readInfoText(info.StockDate, image, map::kStockDate, 16);
    readInfoText(info.SellDate, image, map::kSellDate, 16);
    readInfoText(info.Seller, image, map::kSeller, 16);
    readInfoText(info.MaintenanceDescription, image, map::kMaintenanceDescription, 32);
}

}  // namespace radiolink
