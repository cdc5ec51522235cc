// The check of the kill, stun and waken info codes, and the function rules.
#include "fivetone/info_codes.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using namespace fivetone;

// One info code to place. `number` counts from 1 and picks `Info[number - 1]`. `function` is
// narrowed to `uint8_t`. `code` is stored space-filled, and its length is taken from its text.
struct Info {
    int number;  // 1..16
    int function;
    const char* code;
};

// Builds settings with own ID "11111". By default, slot 16 first gets a waken code "99999", and
// the given infos are applied after it, so an info numbered 16 would replace that waken. Pass
// `waken` false to leave slot 16 unset.
config::FiveToneSettings WithOwnId11111(std::initializer_list<Info> infos, bool waken = true) {
    config::FiveToneSettings f;
    f.OwnId.assign("11111", config::TextFill::SpaceFilled);
    const auto set = [&f](const Info& info) {
        config::InfoCode& code = f.Info[info.number - 1];
        code.Function = static_cast<uint8_t>(info.function);
        code.Code.assign(info.code, config::TextFill::SpaceFilled);
        // The length follows the text, so an empty code gives length 0, as in the kill without
        // code.
        code.Length = static_cast<uint8_t>(qstrlen(info.code));
    };
    if (waken)
        set({16, FunctionWaken, "99999"});
    for (const Info& info : infos)
        set(info);
    return f;
}

TEST(InfoCodes, KillStunAndWakenCodesMustFitTogether) {
    struct Case {
        const char* what;
        config::FiveToneSettings settings;
        QStringList problems;
    };
    // Each case lists the exact problems expected, in order. Two kills sharing a code raise none,
    // while a kill and a stun sharing one raise "60301". A kill or waken equal to the own ID
    // raises "60350".
    const Case cases[] = {
        {"defaults", config::FiveToneSettings{}, {}},
        {"kill with a code", WithOwnId11111({{1, FunctionKill, "12345"}}), {}},
        {"two kills on one code", WithOwnId11111({{1, FunctionKill, "12345"}, {2, FunctionKill, "12345"}}), {}},
        {"kill and stun on one code",
         WithOwnId11111({{1, FunctionKill, "12345"}, {2, FunctionStun, "12345"}}), {"60301"}},
        {"kill without code or waken", WithOwnId11111({{1, FunctionKill, ""}}, false), {"60300", "60301"}},
        {"kill equal to the own ID, no waken",
         WithOwnId11111({{1, FunctionStun, "12345"}, {3, FunctionKill, "11111"}}, false), {"60350"}},
        {"waken equal to the own ID", WithOwnId11111({{2, FunctionWaken, "11111"}}), {"60350"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KillStunWakenProblems(c.settings), c.problems) << c.what;
}

TEST(InfoCodes, FunctionRules) {
    struct Case {
        int function;
        int items;
        int response;
        bool responseEnabled;
        bool nameEnabled;
    };
    // One case per function 0..7. Only 0 and 1 enable the response. Only 0 and 6 disable the name.
    // Only 0 has response -1.
    for (const Case& c : {Case{0, 3, -1, true, false}, Case{1, 2, 0, true, true}, Case{2, 3, 0, false, true},
                          Case{3, 3, 2, false, true}, Case{4, 3, 2, false, true}, Case{5, 3, 2, false, true},
                          Case{6, 3, 0, false, false}, Case{7, 3, 0, false, true}}) {
        const FunctionRule rule = RuleOf(c.function);
        EXPECT_EQ(rule.responseItems, c.items) << c.function;
        EXPECT_EQ(rule.response, c.response) << c.function;
        EXPECT_EQ(rule.responseEnabled, c.responseEnabled) << c.function;
        EXPECT_EQ(rule.nameEnabled, c.nameEnabled) << c.function;
    }
}

}  // namespace
