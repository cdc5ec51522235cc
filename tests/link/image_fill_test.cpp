// The default fill of the memory image and the link's block access.
#include "link/radio_image.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using radiolink::RadioImage;

// InitCommData must leave the first 16 bytes at the 0xAA prefill, set 0x0100–0x027F and
// 0x0380–0x039F to 0xFF, and zero everything else.
TEST(ImageFill, EveryByteFollowsTheFillTable) {
    auto image = std::make_unique<RadioImage>();
    // The 0xAA prefill lets a byte that InitCommData never writes be told apart from one it writes
    // as 0x00.
    image->fill(0, 0x7FFF, 0xAA);
    radiolink::InitCommData(*image);

    for (int a = 0; a < 0x8000; ++a) {
        uint8_t expected = 0x00;
        if (a < 0x0010)
            expected = 0xAA;  // never transferred, never touched
        else if ((a >= 0x0100 && a <= 0x027F) || (a >= 0x0380 && a <= 0x039F))
            expected = 0xFF;
        ASSERT_EQ(image->at(a), expected) << "address " << std::hex << a;
    }
}

TEST(ImageFill, BlocksAreCopiedInAndOutAtTheirAddress) {
    auto image = std::make_unique<RadioImage>();
    // These are 17 bytes, but a block is 16: at 0x7FF0 the seventeenth would land past the last
    // address 0x7FFF, and the checks expect only the first 16 to be stored.
    const QByteArray data = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f10");
    image->storeBlock(0x7FF0, data);
    EXPECT_EQ(image->block(0x7FF0), data.left(16));
    EXPECT_EQ(image->at(0x7FEF), 0x00);
    EXPECT_EQ(image->at(0x7FFF), 0x0F);

    // Only 16-aligned addresses from 0x0000 to 0x7FF0 count as block starts: 0x7FF8 is misaligned,
    // 0x8000 lies past the image and -16 is negative.
    EXPECT_TRUE(RadioImage::IsBlockAddress(0x0000));
    EXPECT_TRUE(RadioImage::IsBlockAddress(0x7FF0));
    EXPECT_FALSE(RadioImage::IsBlockAddress(0x7FF8));
    EXPECT_FALSE(RadioImage::IsBlockAddress(0x8000));
    EXPECT_FALSE(RadioImage::IsBlockAddress(-16));
}
