// The embedded-information section: the viewer's captions and values in the printed order.
#include "print_fixture.h"

#include "link/FrmEMG.h"
#include "link/embedded_info.h"

namespace {

using print_testing::PrintFixture;
using testing_support::PrintedOp;

class EmbeddedInfoSectionTest : public PrintFixture {
protected:
    // Label and value of row i (1..14).
    std::pair<QString, QString> row(int i) {
        // Row 1 is at 3190 and row 14 at 3190 + 220 × 13 = 6050.
        const double y = 3190 + 220 * (i - 1);
        QString label, value;
        for (const PrintedOp& op : printer.prints()) {
            if (op.y != y)
                continue;
            // Prints at any other x are ignored; a missing label or value stays empty.
            if (op.x == 1150)
                label = op.text;
            else if (op.x == 4025)
                value = op.text;
        }
        return {label, value};
    }
};

TEST_F(EmbeddedInfoSectionTest, FourteenRowsInThePrintedOrder) {
    // The section prints from this info. Each field gets a distinct text, so a row showing the
    // wrong field would fail.
    radiolink::EmbeddedInfo& info = app->Comm->Info;
    info.AreaCode = "A1";
    info.ManufactureCode.assign("MC");
    info.UserCode.assign("U123");
    info.InfoBand = 1;
    info.SerialNumber.assign("SN0001");
    info.ProductionDate.assign("P");
    info.MaintenanceDate.assign("M");
    info.FirmwareVersion = "V9";
    info.MaintenanceDescription.assign("fixed");
    info.DealerCode.assign("D");
    info.StockDate.assign("S");
    info.SellDate.assign("SD");
    info.Seller.assign("SL");
    run({8});
    // The title starts at x 575.
    EXPECT_EQ(printer.find("Embedded Message\r\n\r\n").x, 575);
    // The test never sets Radio Type, and it is expected as a fixed text; InfoBand 1 prints as
    // Band 2.
    const std::pair<QString, QString> expected[] = {
        {"Area Code", "A1"},
        {"Manufacture Code", "MC"},
        {"User Code", "U123"},
        {"Radio Type", "ZT319KE"},
        {"Frequency", "Band 2"},
        {"Serial Number", "SN0001"},
        {"Producted Date", "P"},
        {"Maintained Date", "M"},
        {"Version", "V9"},
        {"Maintained Description", "fixed"},
        {"Dealer Code", "D"},
        {"Stock Date", "S"},
        {"Sell Date", "SD"},
        {"Seller", "SL"},
    };
    for (int i = 1; i <= 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(row(i).first, expected[i - 1].first);
        EXPECT_EQ(row(i).second, expected[i - 1].second);
    }
    EXPECT_EQ(printer.pagesPrinted(), 1);
    // No viewer window is left alive after the run.
    EXPECT_EQ(alive<radiolink::FrmEMG>(), 0);
}

TEST_F(EmbeddedInfoSectionTest, ChineseMaintenanceLabelEndsInABlank) {
    useChinese();
    run({8});
    // The trailing blank is part of the expected caption, so trimming it would fail this check.
    EXPECT_EQ(row(10).first, QStringLiteral("维修原因 "));
}

}  // namespace
