// The embedded-information viewer: captions in both languages, the band item, how the
// fixed-length texts are shown, and that loading it hidden reads the values but never
// changes them.
#include "link/FrmEMG.h"

#include "config/ui_language.h"
#include "link/embedded_info.h"
#include "platform/text_codec.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using radiolink::EmbeddedInfo;
using radiolink::FrmEMG;

// Fields that a test does not set keep the values InitEmbeddedInfo gave them.
EmbeddedInfo SampleInfo() {
    EmbeddedInfo info;
    platform::TextCodec codec;
    radiolink::InitEmbeddedInfo(info, QDate(2026, 3, 9), QStringLiteral("2026-03-09"), codec);
    return info;
}

class EmgViewerTest : public ::testing::Test {
protected:
    // Only LangIndex is set. The viewer treats 1 as English and any other index as Chinese.
    static config::UiLanguage LanguageOf(int16_t langIndex) {
        config::UiLanguage language;
        language.LangIndex = langIndex;
        return language;
    }
    platform::TextCodec codec;
    const config::UiLanguage english = LanguageOf(1);
    const config::UiLanguage chinese = LanguageOf(2);
    EmbeddedInfo info = SampleInfo();
};

TEST_F(EmgViewerTest, CaptionsFollowTheLanguageIndex) {
    FrmEMG inEnglish(info, QStringLiteral("ZT319KE"), english, codec);
    EXPECT_EQ(inEnglish.windowTitle(), "Embedded Message");
    EXPECT_EQ(inEnglish.Label2Caption(), "Area Code");
    EXPECT_EQ(inEnglish.FrameCaption(), "Dealer Information");
    const QStringList englishLabels{"Manufacture Code", "Radio Type",  "Frequency",
                                    "Serial Number",    "Producted Date", "Maintained Date",
                                    "Maintained",       "Description", "Version",
                                    "User Code",        "Dealer Code", "Stock Date",
                                    "Sell Date",        "Seller"};
    // The kLabelCount captions are compared in order against the English list.
    for (int i = 0; i < FrmEMG::kLabelCount; ++i)
        EXPECT_EQ(inEnglish.Label1Caption(i), englishLabels[i]) << i;
    EXPECT_EQ(inEnglish.findChild<QPushButton*>("CommandClose")->text(), "&Close");
    FrmEMG inChinese(info, QStringLiteral("ZT319KE"), chinese, codec);
    EXPECT_EQ(inChinese.findChild<QPushButton*>("CommandClose")->text(), QString::fromUtf8("关闭(&C)"));

    // Any index other than 1 is Chinese; the second description label is then empty.
    for (int16_t lang : {2, 0, 7}) {
        const config::UiLanguage language = LanguageOf(lang);
        FrmEMG viewer(info, QStringLiteral("ZT319KE"), language, codec);
        EXPECT_EQ(viewer.windowTitle(), QString::fromUtf8("嵌入信息")) << lang;
        EXPECT_EQ(viewer.Label1Caption(0), QString::fromUtf8("生产批号"));
        EXPECT_EQ(viewer.Label1Caption(6), QString::fromUtf8("维修原因"));
        EXPECT_TRUE(viewer.Label1Caption(7).isEmpty());
        EXPECT_EQ(viewer.Label1Caption(13), QString::fromUtf8("经手人"));
        EXPECT_EQ(viewer.FrameCaption(), QString::fromUtf8("经销商信息"));
    }
}

TEST_F(EmgViewerTest, BandByteShowsItsItemAndAnyOtherValueTheFirst) {
    const struct {
        int16_t band;
        const char* shown;
    } cases[] = {{0, "Band 1"}, {1, "Band 2"}, {7, "Band 1"}, {-1, "Band 1"}};
    for (const auto& c : cases) {
        info.InfoBand = c.band;
        FrmEMG viewer(info, QStringLiteral("ZT319KE"), english, codec);
        EXPECT_EQ(viewer.Combo1Text(1), c.shown) << c.band;
        // Item 0 is the model name passed to the constructor.
        EXPECT_EQ(viewer.Combo1Text(0), "ZT319KE");
    }
}

TEST_F(EmgViewerTest, TextsAreCutAtTheirNulAndTheVersionIsShownAsStored) {
    info.SerialNumber.assign("ABCDEFGHIJKLMNOP");                        // full width, no NUL
    info.ProductionDate.assign(QByteArray("2026-01\0xx", 10));           // cut at the NUL
    info.Seller.assign("Lee   ", config::TextFill::SpaceFilled);         // trailing spaces go
    info.MaintenanceDescription.assign("Replaced the antenna connector.");
    info.UserCode.assign("\xFF\xFF\xFF\xFF");                           // erased area
    info.FirmwareVersion = QStringLiteral("V2.00  ");
    info.AreaCode = QStringLiteral("0001");
    FrmEMG viewer(info, QStringLiteral("ZT319KE"), english, codec);

    EXPECT_EQ(viewer.Text1Value(0), "0001");  // hidden, but filled for the printout
    EXPECT_EQ(viewer.Text1Value(1), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(viewer.Text1Value(2), "2026-01");
    // Indexes 3 and 6 show values built by InitEmbeddedInfo, not fields set in this test.
    EXPECT_EQ(viewer.Text1Value(3), "2026-03-09");
    EXPECT_EQ(viewer.Text1Value(4), "Replaced the antenna connector.");
    EXPECT_EQ(viewer.Text1Value(5), "V2.00  ");
    EXPECT_EQ(viewer.Text1Value(6), "03-1-E-1");
    // Erased bytes are not cut; they are shown as four U+00FF characters.
    EXPECT_EQ(viewer.Text1Value(7), QString(4, QChar(0xFF)));
    EXPECT_EQ(viewer.Text1Value(8), "");
    // Seller was space-filled and is shown without its trailing spaces, while the version keeps
    // its own.
    EXPECT_EQ(viewer.Text1Value(11), "Lee");
}

TEST_F(EmgViewerTest, LoadsHiddenAndLeavesTheInformationUnchanged) {
    // The copy is compared with operator== after the viewer is gone.
    const EmbeddedInfo before = info;
    {
        FrmEMG viewer(info, QStringLiteral("ZT319KE"), chinese, codec);
        EXPECT_FALSE(viewer.isVisible());
        // The viewer is not visible yet, but its texts are already filled from info.
        EXPECT_EQ(viewer.Text1Value(1), "2026030900000001");
        // Showing the dialog and clicking Close hides it and accepts it.
        viewer.show();
        QTest::mouseClick(viewer.findChild<QPushButton*>("CommandClose"), Qt::LeftButton);
        EXPECT_FALSE(viewer.isVisible());
        EXPECT_EQ(viewer.result(), QDialog::Accepted);
    }
    EXPECT_EQ(info, before);
}

TEST_F(EmgViewerTest, ShowByDataRefreshesALoadedWindow) {
    FrmEMG viewer(info, QStringLiteral("ZT319KE"), english, codec);
    // The viewer reads from info itself, not from a copy taken at construction, so ShowByData
    // picks up the new dealer code and band.
    info.DealerCode.assign("D-42");
    info.InfoBand = 1;
    viewer.ShowByData();
    EXPECT_EQ(viewer.Text1Value(8), "D-42");
    EXPECT_EQ(viewer.Combo1Text(1), "Band 2");
}

}  // namespace
