#include "config/modified.h"

#include "config/app_state.h"
#include "config/code_text.h"

namespace config {
namespace {

// The comparison works on normalised copies: everything that does not count is set to
// one fixed value on both sides, so plain equality of the copies decides.

template <std::size_t N>
void CutText(FixedText<N>& text) {
    text.assign(CutAtNul(text.raw()));
}

// Keeps the first `length` bytes when length lies in 1..maxLength, nothing otherwise.
template <std::size_t N>
void KeepLeading(FixedText<N>& text, int length, int maxLength) {
    const QByteArray kept = length >= 1 && length <= maxLength ? text.raw().left(length) : QByteArray();
    text.bytes.fill('\0');
    std::copy(kept.begin(), kept.end(), text.bytes.begin());
}

ChannelRecord Normalised(ChannelRecord r, bool keepNumber) {
    if (!keepNumber)
        r.Number = 0;
    r.TxDcsHigh = r.RxDcsHigh = 0;  // rewritten by the radio image encoder
    CutText(r.Name);
    return r;
}

void Normalise(DtmfSettings& d) {
    for (DtmfCode& code : d.Code)
        KeepLeading(code.Text, code.Len, 24);
    KeepLeading(d.PttIdBegin.Text, d.PttIdBegin.Len, 24);
    KeepLeading(d.PttIdEnd.Text, d.PttIdEnd.Len, 24);
    KeepLeading(d.Kill.Text, d.Kill.Len, 14);
    KeepLeading(d.Stun.Text, d.Stun.Len, 14);
}

void Normalise(ToneCode& code, int maxLength) {
    KeepLeading(code.Code, code.Length, maxLength);
    CutText(code.Name);
}

void Normalise(FiveToneSettings& f) {
    KeepLeading(f.OwnId, f.OwnIdLength, 5);
    // The PTT-ID boxes take 24 digits; every length the record can hold counts, as for
    // list codes.
    Normalise(f.PttIdBegin, 40);
    Normalise(f.PttIdEnd, 40);
    for (InfoCode& info : f.Info) {
        KeepLeading(info.Code, info.Length, 12);
        CutText(info.Text);
    }
    for (ToneCode& code : f.List)
        Normalise(code, 40);
}

RadioConfig Normalised(RadioConfig c) {
    c.Version = {};
    c.Band = 0;
    Normalise(c.Signal.Dtmf);
    for (TwoToneEntry& entry : c.Signal.TwoTone.Entry)
        CutText(entry.Name);
    Normalise(c.Signal.FiveTone);
    CutText(c.Signal.Option.PowerOnText);
    CutText(c.Signal.Option.PowerOnPassword);
    for (CommBookEntry& entry : c.CommBook) {
        entry.Number = 0;
        CutText(entry.CallId);
        CutText(entry.Name);
    }
    for (ChannelRecord& limit : c.LimitChannel)
        limit = Normalised(limit, true);
    for (BandRecord& band : c.BandRec)
        for (ChannelRecord& hyper : band.Hyper)
            hyper = Normalised(hyper, true);
    for (FreqListEntry& entry : c.FreqList)
        CutText(entry.Freq);
    for (FixedText<8>& record : c.EventRing.Record)
        CutText(record);
    return c;
}

// Every saved channel must have a current channel of the same number with the same
// content; where they stand in the table does not matter.
bool SameChannels(const AppState& state) {
    const int count = ValidSlotCount(state.SavedConfig.ChannelCount);
    for (int i = 0; i < count; ++i) {
        const ChannelRecord& saved = state.SavedChannelTable[static_cast<std::size_t>(i)];
        int slot = i;
        if (state.ChannelTable[static_cast<std::size_t>(i)].Number != saved.Number)
            slot = FindChannelIndexByNumber(state.ChannelTable, count, saved.Number);
        if (slot < 0 || Normalised(state.ChannelTable[static_cast<std::size_t>(slot)], false) !=
                            Normalised(saved, false))
            return false;
    }
    return true;
}

}  // namespace

bool IsModified(const AppState& state) {
    if (state.CurConfig.ChannelCount != state.SavedConfig.ChannelCount)
        return true;
    if (!SameChannels(state))
        return true;
    return Normalised(state.CurConfig) != Normalised(state.SavedConfig);
}

}  // namespace config
