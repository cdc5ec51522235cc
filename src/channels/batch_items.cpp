/*
 * Describes each item the batch editor offers as one table entry: a check box number, a flag byte,
 * a language key and the names of the controls tied to the item. The table holds nineteen entries,
 * using flag bytes 0 to 18 and check boxes 0 to 17 and 20. BatchItems hands out the whole table,
 * and BatchItemOfBox finds the entry behind a clicked box.
 */
#include "channels/batch_items.h"

namespace channels {
namespace {

// The controls tied to each item, by name; each list is handed to its item's entry in the table
// below.
constexpr const char* kRxFreq[] = {"Label3_0", "Label4_0",  "Label4_1", "Text2_0",
                                   "Text2_1",  "Option2_0", "Option2_1"};
constexpr const char* kTxFreq[] = {"Label3_1",  "Option3_0", "Option3_1", "Option3_2",
                                   "Label4_2",  "Text2_2",   "Text2_3",   "Text2_4",
                                   "Option4_0", "Option4_1", "Option5_0", "Option5_1"};
constexpr const char* kDecodeTone[] = {"Label3_2", "Label4_3", "Label4_4",  "Combo1_0",
                                       "Text2_5",  "Check3_0", "Option9_0", "Option9_1"};
constexpr const char* kEncodeTone[] = {"Label3_3", "Label4_5", "Label4_6",   "Combo1_1",   "Text2_6",
                                       "Check3_1", "Check3_2", "Option10_0", "Option10_1"};
constexpr const char* kName[] = {"Label3_4", "Option6_0", "Option6_1", "Label4_7", "Text2_7",
                                 "Text2_8",  "Text2_9",   "Option7_0", "Option7_1"};
constexpr const char* kStep[] = {"Label3_6", "Combo1_2"};
constexpr const char* kSpacing[] = {"Label3_7", "Combo1_3"};
constexpr const char* kPower[] = {"Label3_8", "Combo1_4"};
constexpr const char* kOptSignal[] = {"Label3_9", "Combo1_5", "Combo1_11", "Combo1_12",
                                      "Combo1_13"};
constexpr const char* kSquelch[] = {"Label3_10", "Combo1_6"};
constexpr const char* kPttId[] = {"Label3_11", "Combo1_7"};
constexpr const char* kScrambler[] = {"Label3_13", "Combo1_9"};
constexpr const char* kBusyLock[] = {"Label3_14", "Combo1_10"};
constexpr const char* kAm[] = {"Label3_12", "Combo1_8"};
constexpr const char* kCustomTone[] = {"Label5", "Text3"};
constexpr const char* kTxInhibit[] = {"Check1_0"};
constexpr const char* kCompander[] = {"Check1_1"};
constexpr const char* kScanSkip[] = {"Label3_15", "Combo1_14"};
constexpr const char* kReverse[] = {"Check1_3"};

// The boxes are not in byte order: Check2(11) to (13) show bytes 13, 11 and 12, and
// Check2(20) shows byte 14.
// language keys OTHER: 4010-4014, 4016-4028, 4030
constexpr std::array<BatchItem, kOfferedBatchItems> kItems = {{
    {0, 0, 4010, kRxFreq},
    {1, 1, 4011, kTxFreq},
    {2, 2, 4012, kDecodeTone},
    {3, 3, 4013, kEncodeTone},
    {4, 4, 4014, kName},
    {5, 5, 4016, kStep},
    {6, 6, 4017, kSpacing},
    {7, 7, 4018, kPower},
    {8, 8, 4019, kOptSignal},
    {9, 9, 4020, kSquelch},
    {10, 10, 4021, kPttId},
    {12, 11, 4023, kScrambler},
    {13, 12, 4024, kBusyLock},
    {11, 13, 4022, kAm},
    {20, 14, 4030, kCustomTone},
    {14, 15, 4025, kTxInhibit},
    {15, 16, 4026, kCompander},
    {16, 17, 4027, kScanSkip},
    {17, 18, 4028, kReverse},
}};

}  // namespace

// Returns the static table itself, valid for the program's whole run.
const std::array<BatchItem, kOfferedBatchItems>& BatchItems() { return kItems; }

// Linear search by box number; boxes 18 and 19, or any box no entry uses, give nullptr.
const BatchItem* BatchItemOfBox(int box) {
    for (const BatchItem& item : kItems)
        if (item.box == box)
            return &item;
    return nullptr;
}

}  // namespace channels
