// The shape of the channel grid per page: rows, labels, column widths, the panel of the
// hyper pages, the ">>" column, colours, headers, and lists that keep their length.
#include "grid_fixture.h"

#include "platform/twips.h"
#include "shell/grid_layout.h"

#include <QComboBox>
#include <gtest/gtest.h>

using config::ChannelSet;

// Each page is shown on the same fixture, so each showPage call rebuilds a grid shaped by the page
// before it. Row counts include the header row: 758 normal channels plus the header give 759, five
// L/U pairs plus the header give 11, and the twelve hyper rows plus the header give 13.
TEST(GridLayout, PageShapes) {
    GridFixture f;
    struct Page {
        int16_t set;
        int rows;
        std::vector<std::pair<int, const char*>> labels;
        bool nameShown;
        bool panelShown;
    };
    const std::vector<Page> pages = {
        {ChannelSet::Normal, 759, {{1, "1"}, {2, "2"}, {758, "758"}}, true, false},
        {ChannelSet::Limit, 11, {{1, "L1"}, {2, "U1"}, {3, "L2"}, {9, "L5"}, {10, "U5"}}, true,
         false},
        {ChannelSet::Hyper1, 13, {{1, "L-108"}, {4, "L-400"}, {5, "R-136"}, {7, "HL-108"},
                                  {12, "HR-400"}}, false, true},
        {ChannelSet::Hyper2, 13, {{1, "L-108"}, {6, "R-400"}, {11, "HR-136"}}, false, true},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.set);
        f.showPage(p.set);
        EXPECT_EQ(f.view().Rows(), p.rows);
        for (const auto& [row, label] : p.labels)
            EXPECT_EQ(f.cell(row, 0), QLatin1StringView(label));
        // Column 3 has a width only on pages that show names; the hyper pages shrink it to zero
        // and show the band panel instead.
        EXPECT_EQ(f.view().ColWidthPixels(3) > 0, p.nameShown);
        EXPECT_EQ(!f.panel().isHidden(), p.panelShown);
        // Every data row carries ">>" in the details column; ASSERT stops at the first row without
        // it, and the streamed row number names that row.
        for (int r = 1; r < p.rows; ++r)
            ASSERT_EQ(f.cell(r, config::GridColumn::Details), QStringLiteral(">>")) << r;
        // Widths are stated in twips and compared after platform::TwipsToPixels, so the check
        // holds at any screen resolution. Column 6 is zero wide on every page, and column 3
        // follows the page's name setting.
        const std::vector<std::pair<int, int>> widths = {
            {0, 800}, {3, p.nameShown ? 1200 : 0}, {5, 1500}, {6, 0}, {7, 1200}, {8, 1400}, {9, 1400}};
        for (const auto& [col, twips] : widths)
            EXPECT_EQ(f.view().ColWidthPixels(col), platform::TwipsToPixels(twips)) << col;
    }
}

// Header texts read through TextMatrix keep "\r\n" line breaks. The model's header indices are one
// less than grid columns: model header 7 holds the text of grid column 8.
TEST(GridLayout, HeadersAndColours) {
    GridFixture f;
    f.showPage(ChannelSet::Normal);
    EXPECT_EQ(f.cell(0, 0), QStringLiteral("CH"));
    EXPECT_EQ(f.cell(0, 1), QStringLiteral("RX Freq"));
    EXPECT_EQ(f.cell(0, 8), QStringLiteral("CTCSS/DCS\r\nDecode"));
    EXPECT_EQ(f.cell(0, 9), QStringLiteral("CTCSS/DCS\r\nEncode"));
    // Column 12 has an empty header.
    EXPECT_EQ(f.cell(0, 12), QString());
    // The view shows the header on two lines.
    EXPECT_EQ(f.view().model()->headerData(7, Qt::Horizontal).toString(),
              QStringLiteral("CTCSS/DCS\nDecode"));

    // Row colours alternate: even grid rows get the light background across the row, as the first
    // and last checked columns show. Model row 0, which is grid row 1 and odd, keeps the view
    // palette's Base colour.
    const QAbstractItemModel& m = *f.view().model();
    EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
              QColor(0, 0, 155));
    EXPECT_EQ(m.headerData(4, Qt::Vertical, Qt::ForegroundRole).value<QColor>(),
              QColor(0, 0, 255));
    // Model row 1 is grid row 2, an even row.
    EXPECT_EQ(m.data(m.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(250, 250, 240));
    EXPECT_EQ(m.data(m.index(1, 11), Qt::BackgroundRole).value<QColor>(), QColor(250, 250, 240));
    EXPECT_EQ(m.data(m.index(0, 0), Qt::BackgroundRole).value<QColor>(),
              f.view().palette().color(QPalette::Base));
}

// The language index passed to the fixture picks the language file. The check on the last CTCSS
// item shows that the grid's lists are translated as well as its headers.
TEST(GridLayout, ChineseHeaders) {
    GridFixture f(config::kLangChinese);
    f.showPage(ChannelSet::Normal);
    EXPECT_EQ(f.cell(0, 1), QStringLiteral("接收频率"));
    EXPECT_EQ(f.grid->Vocabulary().Ctcss.last(), QStringLiteral("自定义"));
}

// Channel 20 shows on row 20. InitShowListContent alone rebuilds the 759 rows with only their
// labels, so the cell stays empty. The stored channel comes back only when ReShowListByData fills
// the cells from the records.
TEST(GridLayout, LeavingTheNormalPageDropsRowsAndComingBackAddsThemEmpty) {
    GridFixture f;
    f.addChannels({GridFixture::Channel(20)});
    f.showPage(ChannelSet::Normal);
    ASSERT_EQ(f.cell(20, 1), QStringLiteral("145.50000"));
    f.showPage(ChannelSet::Limit);
    EXPECT_EQ(f.view().Rows(), 11);
    f.state->CurChannelSet = ChannelSet::Normal;
    f.grid->InitShowListContent();
    EXPECT_EQ(f.view().Rows(), 759);
    EXPECT_EQ(f.cell(20, 1), QString());
    EXPECT_EQ(f.cell(20, 0), QStringLiteral("20"));
    f.grid->ReShowListByData();
    EXPECT_EQ(f.cell(20, 1), QStringLiteral("145.50000"));
}

// Three rounds switch between the normal and Hyper1 pages. Each round's lengths must equal the
// first round's, so a rebuild that appends its items again would fail here.
TEST(GridLayout, RebuildsKeepEveryListLength) {
    GridFixture f;
    f.addChannels({GridFixture::Channel(1), GridFixture::Channel(2)});
    std::vector<qsizetype> first;
    for (int round = 0; round < 3; ++round) {
        f.showPage(round % 2 ? ChannelSet::Hyper1 : ChannelSet::Normal);
        const config::GridVocabulary& w = f.grid->Vocabulary();
        std::vector<qsizetype> lengths = {w.Steps.size(),     w.Bandwidths.size(),
                                          w.Powers.size(),    w.ToneTypes.size(),
                                          w.Ctcss.size(),     w.Dcs.size(),
                                          w.DcsEditor.size(), w.OptSignals.size()};
        for (int i = 0; i < shell::kBandCombos; ++i)
            lengths.push_back(f.panel().Combo2(i)->count());
        if (round == 0)
            first = lengths;
        EXPECT_EQ(lengths, first) << round;
    }
    // The first eight lengths are the vocabulary lists in the order pushed above. The rest are the
    // panel's combo counts in index order.
    EXPECT_EQ(first, (std::vector<qsizetype>{10, 3, 4, 3, 52, 512, 1024, 4, 3, 3, 2, 2, 2, 2, 4,
                                             2, 3, 3, 2, 2, 3, 3}));
}
