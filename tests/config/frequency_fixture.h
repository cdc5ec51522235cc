#pragma once
// Frequency checks on a chosen band variant, with a prompt double that records warnings.
#include "config/band_limits.h"
#include "config/frequency_text.h"
#include "config/hyper_channels.h"
#include "support/scripted_prompts.h"

#include <QString>

struct FrequencyFixture {
    config::RangeTables ranges;
    config::HyperRanges hyper;
    testing_support::ScriptedPrompts prompts;
    config::FrequencyChecks checks{ranges, hyper, prompts,
                                   [](int key) { return QStringLiteral("text %1").arg(key); }};

    explicit FrequencyFixture(int band = 0) {
        config::SetRangeDescriptions(ranges, band);
        config::InitHyperRanges(hyper);
        prompts.acknowledgeOkBoxes();
    }

    // Out-of-range warnings shown so far: language key 2001, exclamation icon, OK.
    int warnings() const {
        int n = 0;
        for (const auto& p : prompts.shown())
            if (p.text == QLatin1StringView("text 2001") && p.icon == platform::Icon::Exclamation &&
                p.buttons == platform::Buttons::Ok)
                ++n;
        return n;
    }
};
