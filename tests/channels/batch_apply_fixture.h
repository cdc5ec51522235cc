#pragma once
// A document with a channel table, the batch editor's values as its window leaves them
// after loading, and the core's Apply run over them with a scripted random source.
#include "channels/batch_apply.h"
#include "config/channel_ops.h"
#include "config/channel_vocabulary.h"
#include "config/frequency_text.h"
#include "config/ui_language.h"
#include "support/document_fixture.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

class BatchApplyFixture : public testing_support::DocumentFixture {
public:
    BatchApplyFixture() {
        items.fill(0);
        values.RxStart = QStringLiteral("108.00000");
        values.RxStep = values.TxStep = values.TxStart = QStringLiteral("0");
        values.TxOffset = QStringLiteral("0.00000");
        values.TxStart = QStringLiteral("136.00000");
        values.Decode.Interval = values.Encode.Interval = QStringLiteral("0");
        values.IdStart = values.IdStep = QStringLiteral("0");
        values.CustomCtcss = QStringLiteral("151.1");
        values.ToneItems = toneItems();
    }

    // The entries of the tone lists: no tone, the CTCSS tones, the custom tone, the DCS codes.
    QStringList toneItems() const {
        return QStringList{lang()(4070)} + config::CtcssToneTexts() + QStringList{lang()(4030)} +
               config::DcsEditorTexts();
    }

    config::LangLookup lang() const {
        return config::LangLookupOf(state->Language);
    }

    void select(std::initializer_list<int> selected) {
        for (int item : selected)
            items[static_cast<size_t>(item)] = 1;
    }

    void range(int first, int last) {
        values.AllChannels = false;
        values.First = QString::number(first);
        values.Last = QString::number(last);
    }

    void apply() {
        const config::FrequencyChecks checks(state->Ranges, state->Hyper, prompts, lang());
        channels::ApplyBatch(*state, items, values, checks, random, hooks);
    }

    // Normal channel `number`; fails the test when there is none.
    const config::ChannelRecord& channel(int number) const {
        const config::ChannelRecord* r = config::PageChannel(*state, config::ChannelSet::Normal, number);
        EXPECT_NE(r, nullptr) << "channel " << number;
        static const config::ChannelRecord none;
        return r ? *r : none;
    }

    bool exists(int number) const {
        return config::PageChannel(*state, config::ChannelSet::Normal, number) != nullptr;
    }

    channels::BatchItemFlags items{};
    channels::BatchValues values;
    testing_support::ScriptedRandomNumbers random;
};
