// What the function settings dialog stores reaches the radio's memory image: the
// scrambler frequency and the long-press time land where the radio reads them, and a
// block with damaged one-bit fields passes the encoder once the dialog has stored it.
#include "settings/FrmOption.h"

#include "config/defaults.h"
#include "dtmf_window_fixture.h"
#include "link/image_codec.h"
#include "link/radio_image.h"
#include "platform/controls/combo_fill.h"
#include "support/image_fixture.h"

namespace {

using dtmf_testing::Find;
using testing_support::Hex;
namespace Item = config::OptionItem;

class OptionImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        config::SetConfigDefaults(f.config());
        f.state().Language = dtmf_testing::ShippedLanguage();
    }
    std::unique_ptr<settings::FrmOption> open() {
        config::RadioConfig& c = f.config();
        return std::make_unique<settings::FrmOption>(c.Signal.Option, c.BeepVolume,
                                                     c.ExternalSpeaker, f.state().Language, codec);
    }
    static void ok(QWidget& window) { Find<QPushButton>(window, "CommandOK")->click(); }
    void encode() {
        f.comm().CommDataOK = -1;
        radiolink::SetCommDataByAll(f.ctx());
    }

    testing_support::ImageFixture f;
    platform::TextCodec codec;
};

TEST_F(OptionImageTest, ScramblerAndLongPressTimeReachTheImage) {
    auto window = open();
    Find(*window, "Text4_0")->setText("1000");
    platform::controls::SelectComboIndex(Find<QComboBox>(*window, "Combo1_10"), 1);
    ok(*window);
    encode();
    EXPECT_TRUE(f.prompts.shown().empty());
    EXPECT_EQ(f.comm().CommDataOK, -1);
    EXPECT_EQ(f.bytesAt(0x029C, 2), Hex("AB 0A"));
    EXPECT_EQ(f.bytesAt(0x028E, 1), Hex("96"));
}

// The encoder refuses a one-bit field holding anything but 0 or 1; the dialog stores what
// its controls show, hidden ones included, so the user can always repair such a block.
TEST_F(OptionImageTest, DamagedOneBitFieldsAreRepairedByAnUntouchedOk) {
    f.prompts.acknowledgeOkBoxes();
    for (int field : {Item::MicLock, Item::ArtsAlarm, Item::KeyLock, Item::SqlKeyFunction}) {
        SCOPED_TRACE(field);
        config::SetConfigDefaults(f.config());
        f.config().Signal.Option.Item[static_cast<std::size_t>(field)] = 2;
        encode();
        ASSERT_EQ(f.comm().CommDataOK, 0) << "the damaged block is refused";
        f.prompts.clear();

        auto window = open();
        ok(*window);
        encode();
        EXPECT_TRUE(f.prompts.shown().empty());
        EXPECT_EQ(f.comm().CommDataOK, -1);
    }
}

}  // namespace
