/*
 * Fills a grid with 29 varied channels in English and Chinese, then saves a picture of each of its
 * four pages to PNG files named by language and page; nothing is checked.
 */
#include "grid_fixture.h"
#include <QApplication>
#include <QPixmap>
#include <gtest/gtest.h>
TEST(Shot, Pages) {
    for (int16_t lang : {config::kLangEnglish, config::kLangChinese}) {
        GridFixture f(lang);
        for (int n = 1; n <= 30; ++n) {
            auto c = GridFixture::Channel(n, n % 2 ? "014550000" : "043512500");
            c.Name.assign(n % 3 ? "REPEAT" : "");
            c.ShiftDir = n % 3; c.TxOffset.assign("000060000");
            c.RxToneType = n % 3; c.RxCtcss = n; c.RxDcs = n * 3; c.TxPower = n % 4; c.OptSignal = n % 4;
            // Channel 4 is left out, which leaves a gap between 3 and 5; for n = 6 the channel has
            // an empty name, shift direction 0 and power 2.
            if (n != 4) f.addChannels({c});
        }
        f.state->CurConfig.LimitChannel[0] = GridFixture::Channel(1);
        f.state->CurConfig.BandRec[0].Hyper[0] = GridFixture::Channel(1, "014550000");
        f.state->CurConfig.BandRec[0].Hyper[4] = GridFixture::Channel(5, "014500000");
        f.grid->resize(1250, 620);
        f.grid->show();
        for (int16_t set = 0; set < 4; ++set) {
            f.showPage(set);
            for (int i = 0; i < 5; ++i) QApplication::processEvents();
            f.grid->grab().save(QStringLiteral("/tmp/shot_%1_%2.png").arg(lang).arg(set));
        }
    }
}
