#pragma once
// A channel grid on a fresh application state: band variant 0, English texts from the
// built language files, a prompt double that lets OK boxes pass.
#include "config/app_state.h"
#include "config/band_limits.h"
#include "config/defaults.h"
#include "config/hyper_channels.h"
#include "platform/controls/grid_control.h"
#include "shell/ChannelGrid.h"
#include "shell/band_panel.h"
#include "support/scripted_prompts.h"

#include <memory>
#include <vector>

struct GridFixture {
    std::unique_ptr<config::AppState> state = std::make_unique<config::AppState>();
    testing_support::ScriptedPrompts prompts;
    std::unique_ptr<shell::ChannelGrid> grid;

    explicit GridFixture(int16_t langIndex = config::kLangEnglish) {
        config::SetRangeDescriptions(state->Ranges, 0);
        config::InitHyperRanges(state->Hyper);
        state->Language.ProgramDir = QStringLiteral(ZT_PROGRAM_DIR);
        config::SetLanguage(state->Language, langIndex);
        state->CurFileName = QStringLiteral("new.dat");
        prompts.acknowledgeOkBoxes();
        grid = std::make_unique<shell::ChannelGrid>(*state, prompts, platform::TextCodec());
        grid->resize(1200, 700);
    }

    platform::controls::GridControl& view() const { return grid->MSFlexGrid1(); }
    shell::BandPanel& panel() const { return grid->Frame1(); }
    QString cell(int row, int col) const { return view().TextMatrix(row, col); }

    // A channel in use with its receive frequency in MHz.
    static config::ChannelRecord Channel(int number, const char* rxMHz = "145.5") {
        return config::DefaultChannelRecord(number, QLatin1StringView(rxMHz));
    }

    // Appends normal channels in slot order.
    void addChannels(std::initializer_list<config::ChannelRecord> channels) {
        for (const config::ChannelRecord& c : channels)
            state->ChannelTable[static_cast<std::size_t>(state->CurConfig.ChannelCount++)] = c;
    }

    // The numbers of the normal channels in slot order.
    std::vector<int> numbers() const {
        std::vector<int> n;
        for (int s = 0; s < state->CurConfig.ChannelCount; ++s)
            n.push_back(state->ChannelTable[static_cast<std::size_t>(s)].Number);
        return n;
    }

    void showPage(int16_t set) {
        state->CurChannelSet = set;
        grid->ShowListByData();
    }
};
