/*
 * Maps the DTMF settings record to the values the editor shows and back, and supplies the text
 * rules for IDs and special codes. CorrectAndShow repairs some out-of-range fields in the record
 * itself and only maps others to a first item; StoreShown inverts each mapping, then makes the
 * kill and stun codes differ from the own ID and from each other. The Rewrite functions update a
 * code that embeds the own ID when the separator or own ID changes.
 */
#include "settings/dtmf_codes.h"

#include "config/code_text.h"

#include <algorithm>

namespace settings {
namespace {

bool IsDecimalDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool AllDecimalDigits(QStringView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), IsDecimalDigit);
}

// A list value: itself when it lies in 0..last, otherwise 0.
int16_t WithinOrZero(int16_t value, int last) {
    // WithinOrZero(3, 1) gives 0, as does any negative value; WithinOrZero(1, 1) gives 1.
    return value >= 0 && value <= last ? value : int16_t{0};
}

template <class Code>
QString ShownCode(const Code& code) {
    const int width = static_cast<int>(decltype(code.Text)::Width);
    // A length outside 0..Width shows the code as empty.
    const int length = code.Len >= 0 && code.Len <= width ? code.Len : 0;
    const QString digits = QString::fromLatin1(config::CutAtNul(code.Text.raw()));
    return config::DtmfToDisplay(digits).left(length);
}

template <class Code>
void StoreCode(const QString& shown, Code& code) {
    const QByteArray digits = config::DtmfToStored(shown).toLatin1();
    code.Text.assign(digits, config::TextFill::SpaceFilled);
    // The stored length counts at most the field's width, even when more digits were typed.
    code.Len = static_cast<int16_t>(std::min<qsizetype>(digits.size(), decltype(code.Text)::Width));
}

// Calls fn(box, code) for the twenty codes in the editor's box order.
template <class Settings, class Fn>
void ForEachBox(Settings& d, Fn fn) {
    // Boxes 0 to 15 are the numbered codes; the four named codes use their own box constants.
    for (int i = 0; i < 16; ++i)
        fn(i, d.Code[static_cast<std::size_t>(i)]);
    fn(kPttIdBeginBox, d.PttIdBegin);
    fn(kPttIdEndBox, d.PttIdEnd);
    fn(kKillBox, d.Kill);
    fn(kStunBox, d.Stun);
}

QString ShortText(const config::FixedText<kShortCodeWidth>& text) {
    return QString::fromLatin1(config::CutAtNul(text.raw()));
}

}  // namespace

int DtmfBoxWidth(int box) {
    return box == kKillBox || box == kStunBox ? kShortCodeWidth : kLongCodeWidth;
}

DtmfShown CorrectAndShow(config::DtmfSettings& d) {
    DtmfShown shown;
    d.Ani = WithinOrZero(d.Ani, 1);
    d.SendTime = WithinOrZero(d.SendTime, static_cast<int>(kSendTimesMs.size()) - 1);
    d.PttIdMode = WithinOrZero(d.PttIdMode, 3);
    shown.Ani = d.Ani;
    shown.SendTime = d.SendTime;
    shown.PttIdMode = d.PttIdMode;

    const QString ownId = QString::fromLatin1(config::CutAtNul(d.OwnId.raw()));
    // An own ID of "12" becomes "120"; one with any non-digit, or an empty one, becomes "000".
    shown.OwnId = AllDecimalDigits(ownId) ? CompleteId(ownId) : QStringLiteral("000");
    // Written back, so the record holds the padded ID from here on.
    d.OwnId.assign(shown.OwnId.toLatin1());

    const int lastLetter = kFirstLetterValue + 5;
    if (d.Separator < kFirstLetterValue || d.Separator > lastLetter)
        d.Separator = 14;
    // Separators become positions 0 to 5 counting from kFirstLetterValue; anything outside was
    // first reset to 14.
    shown.Separator = d.Separator - kFirstLetterValue;
    // Off (255) and anything else outside the letters show the off item; the record keeps
    // 9 until the editor stores 255 again.
    if (d.GroupChar < kFirstLetterValue || d.GroupChar > lastLetter)
        d.GroupChar = kFirstLetterValue - 1;
    // Position 0 is off; the six letters are positions 1 to 6.
    shown.GroupChar = d.GroupChar - (kFirstLetterValue - 1);

    ForEachBox(d, [&](int box, const auto& code) { shown.Codes[box] = ShownCode(code); });

    d.DecodeResponse = WithinOrZero(d.DecodeResponse, 2);
    d.FirstDigitDelay = WithinOrZero(d.FirstDigitDelay, kDelayStepsMax);
    shown.DecodeResponse = d.DecodeResponse;
    shown.FirstDigitDelay = d.FirstDigitDelay;

    // These show their first item for a value outside the list and keep it.
    shown.PreSendDelay = WithinOrZero(d.PreSendDelay, static_cast<int>(kPreSendDelaysMs.size()) - 1);
    shown.ResetTime = WithinOrZero(d.ResetTime, kDelayStepsMax);
    // PostSendDelay is stored one higher than its list position: 3 shows position 2, and 0 or a
    // value above kDelayStepsMax shows position 0.
    shown.PostSendDelay =
        d.PostSendDelay >= 1 && d.PostSendDelay <= kDelayStepsMax ? d.PostSendDelay - 1 : 0;
    // A value below kPauseMin is cleared to 0 in the record; one above kPauseMax stays but shows
    // position 0, the same as 0.
    if (d.PauseTime < kPauseMin)
        d.PauseTime = 0;
    shown.PauseTime = d.PauseTime >= kPauseMin && d.PauseTime <= kPauseMax
                          ? d.PauseTime - kPauseMin + 1
                          : 0;

    d.Sidetone = WithinOrZero(d.Sidetone, 1);
    shown.Sidetone = d.Sidetone == 1;
    return shown;
}

void StoreShown(const DtmfShown& shown, config::DtmfSettings& d) {
    d.Ani = static_cast<int16_t>(shown.Ani);
    d.SendTime = static_cast<int16_t>(shown.SendTime);
    d.PttIdMode = static_cast<int16_t>(shown.PttIdMode);
    d.OwnId.assign(CompleteId(shown.OwnId).toLatin1());
    d.Separator = static_cast<int16_t>(shown.Separator + kFirstLetterValue);
    // Inverts the display mapping: position 0 stores kGroupCharOff and position n stores the nth
    // letter value.
    d.GroupChar = shown.GroupChar == 0 ? kGroupCharOff
                                       : static_cast<int16_t>(shown.GroupChar + kFirstLetterValue - 1);
    d.DecodeResponse = static_cast<int16_t>(shown.DecodeResponse);
    d.FirstDigitDelay = static_cast<int16_t>(shown.FirstDigitDelay);
    d.PreSendDelay = static_cast<int16_t>(shown.PreSendDelay);
    d.ResetTime = static_cast<int16_t>(shown.ResetTime);
    // Undoes the minus one of CorrectAndShow, so position 0 stores 1.
    d.PostSendDelay = static_cast<int16_t>(shown.PostSendDelay + 1);
    d.PauseTime = shown.PauseTime == 0 ? int16_t{0}
                                       : static_cast<int16_t>(shown.PauseTime + kPauseMin - 1);
    d.Sidetone = shown.Sidetone ? 1 : 0;

    ForEachBox(d, [&](int box, auto& code) { StoreCode(shown.Codes[box], code); });
    QString kill = ShortText(d.Kill.Text);
    QString stun = ShortText(d.Stun.Text);
    // Runs after the codes are stored, so it compares the typed kill and stun digits with the
    // stored own ID.
    MakeKillStunUnique(QString::fromLatin1(config::CutAtNul(d.OwnId.raw())), kill, stun);
    // The lengths stay as the boxes gave them: raising a digit keeps a code's length.
    d.Kill.Text.assign(kill.toLatin1(), config::TextFill::SpaceFilled);
    d.Stun.Text.assign(stun.toLatin1(), config::TextFill::SpaceFilled);
}

bool IsIdDigits(QStringView piece) {
    return piece.size() == 3 && AllDecimalDigits(piece);
}

QString CompleteId(QString id) {
    // Pads on the right: "5" becomes "500"; a longer ID stays as it is.
    while (id.size() < 3)
        id += QLatin1Char('0');
    return id;
}

QString RewriteOwnId(const QString& code, const QString& separator, const QString& ownId) {
    // The seven-character form is ID, separator, ID: with separator "A" and own ID "789",
    // "123A456" becomes "123A789".
    if (code.size() == 7 && IsIdDigits(QStringView(code).left(3)) &&
        IsIdDigits(QStringView(code).mid(4)) && QStringView(code).mid(3, 1) == separator)
        return code.left(4) + ownId;
    // The four-character form is separator then ID: "A456" becomes "A789".
    if (code.size() == 4 && IsIdDigits(QStringView(code).mid(1)) &&
        QStringView(code).left(1) == separator)
        return code.left(1) + ownId;
    return code;
}

QString RewriteSeparator(const QString& code, const QString& separator, const QString& ownId) {
    // Here the trailing ID must already equal the own ID and the middle character must not be a
    // digit: with new separator "A" and own ID "789", "123B789" becomes "123A789".
    if (code.size() == 7 && IsIdDigits(QStringView(code).left(3)) &&
        IsIdDigits(QStringView(code).mid(4)) && QStringView(code).mid(4) == ownId &&
        !IsDecimalDigit(code.at(3)))
        return code.left(3) + separator + code.mid(4);
    if (code.size() == 4 && IsIdDigits(QStringView(code).mid(1)) &&
        QStringView(code).mid(1) == ownId && !IsDecimalDigit(code.at(0)))
        return separator + code.mid(1);
    return code;
}

void BumpLastHexDigit(const QString& a, QString& b) {
    // Nothing changes unless b equals a non-empty a.
    if (a.isEmpty() || a != b)
        return;
    bool isHex = false;
    const int digit = QString(b.back()).toInt(&isHex, 16);
    // The last character moves one hex step and wraps: "129" becomes "12A", "12F" becomes "120",
    // and a non-hex last character counts as 0, so "12G" becomes "121".
    b.back() = QString::number(((isHex ? digit : 0) + 1) % 16, 16).toUpper().at(0);
}

void MakeKillStunUnique(const QString& ownId, QString& kill, QString& stun) {
    const QString own = config::CutAtNul(ownId);
    kill = config::CutAtNul(kill);
    stun = config::CutAtNul(stun);
    BumpLastHexDigit(own, kill);
    BumpLastHexDigit(own, stun);
    // Checked last, so stun is compared with kill as already bumped.
    BumpLastHexDigit(kill, stun);
}

QString ComposeSpecialCode(SpecialKind kind, const QString& partyId, const QString& separator,
                           const QString& ownId) {
    const QString tail = separator + ownId;
    // ANI pads the party ID: party "5", separator "A" and own ID "123" give "500A123"; PTT-ID
    // gives "A123".
    return kind == SpecialKind::Ani ? CompleteId(partyId) + tail : tail;
}

}  // namespace settings
