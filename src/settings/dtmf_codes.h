#pragma once
// The DTMF block as its editor shows and stores it, without a window: the corrections a
// stored block gets when it is shown, the rewrites that keep the codes in step with the
// own ID and the separator, the kill and stun codes kept apart from the own ID and from
// each other, and the codes the special-code composer makes.
//
// Code texts come in two forms (config/code_text.h): the shown form with "*" and "#" that
// the boxes hold, and the stored form with "E" and "F" that the record holds.
#include "config/radio_config.h"

#include <QString>
#include <QStringView>
#include <array>

namespace settings {

// The editor's code boxes by index: M1 to M16, then these four.
inline constexpr int kDtmfBoxCount = 20;
inline constexpr int kPttIdBeginBox = 16;
inline constexpr int kPttIdEndBox = 17;
inline constexpr int kKillBox = 18;
inline constexpr int kStunBox = 19;
// The rewrites and the composer work on the boxes up to this one; the kill and stun
// codes are left alone.
inline constexpr int kLastComposedBox = kPttIdEndBox;

// Characters a code box takes: M1 to M16 and the PTT-ID codes 24, kill and stun 14.
inline constexpr int kLongCodeWidth = 24;
inline constexpr int kShortCodeWidth = 14;
int DtmfBoxWidth(int box);

// Digit values 10 to 15 shown as the separator and group-character items.
inline constexpr char16_t kDtmfLetters[] = u"ABCD*#";
inline constexpr int kFirstLetterValue = 10;
// The group character off, as the record keeps it.
inline constexpr int16_t kGroupCharOff = 255;

// The value lists of the editor, in list order (the position is the stored value unless
// said otherwise).
inline constexpr std::array<int, 7> kSendTimesMs = {30, 50, 80, 100, 150, 200, 250};
inline constexpr std::array<int, 5> kPreSendDelaysMs = {100, 300, 500, 800, 1000};
// First-digit delay and reset time: 0 to 250 (shown as tens of ms and tenths of a second);
// post-send delay 1 to 250, item v - 1.
inline constexpr int kDelayStepsMax = 250;
// Pause time: item 0 is off (0), then kPauseMin to kPauseMax.
inline constexpr int kPauseMin = 5;
inline constexpr int kPauseMax = 75;

// What the editor's controls hold: the selected item of each list, the own ID, the code
// boxes in the shown form, the side-tone box.
struct DtmfShown {
    int Ani = 0;
    int SendTime = 0;
    int PttIdMode = 0;
    int Separator = 0;  // item 0 "A" to 5 "#"
    int GroupChar = 0;  // item 0 off, then "A" to "#"
    int DecodeResponse = 0;
    int FirstDigitDelay = 0;
    int PreSendDelay = 0;
    int ResetTime = 0;
    int PostSendDelay = 0;
    int PauseTime = 0;  // item 0 off, then kPauseMin upwards
    QString OwnId;
    std::array<QString, kDtmfBoxCount> Codes;
    bool Sidetone = false;
};

// What the editor shows for `stored`. Values outside their lists are corrected in
// `stored` itself, as the editor has always done on loading: the list values out of range
// become 0 (the separator 14 "*", the group character 9 so that off shows and stays off),
// an own ID that is not digits becomes "000" and a shorter one is completed with "0".
// The pre-send delay, reset time, post-send delay and a pause time above its list show
// their first item and keep their stored value. A code length outside its field shows
// an empty box.
DtmfShown CorrectAndShow(config::DtmfSettings& stored);

// Writes what the controls hold into `stored`: the list values, the completed own ID,
// every code with its length, and the kill and stun codes made unique
// (MakeKillStunUnique). The group character off is stored as 255.
void StoreShown(const DtmfShown& shown, config::DtmfSettings& stored);

// True for exactly three decimal digits. Numbers in any other form ("1.5", "-1", "1D2")
// are no ID: the radio holds three digits and nothing else.
bool IsIdDigits(QStringView piece);

// Appends "0" until the ID has three characters ("7" → "700", "" → "000").
QString CompleteId(QString id);

// Own-ID rewrite, for a new own ID: "ddd" `separator` "ddd" and `separator` "ddd" take
// `ownId` as their last three characters, whatever ID they held; any other code stays.
QString RewriteOwnId(const QString& code, const QString& separator, const QString& ownId);

// Separator rewrite, for a new separator: "ddd" x `ownId` and x `ownId`, where x is no
// digit, take `separator` in place of x; codes that end with another ID stay.
QString RewriteSeparator(const QString& code, const QString& separator, const QString& ownId);

// When `a` and `b` are equal and not empty, the last character of `b` is raised by one
// hexadecimal digit, F wrapping to 0 (9 → A, D → E, F → 0); a character that is no
// hexadecimal digit counts as 0. Otherwise `b` stays.
void BumpLastHexDigit(const QString& a, QString& b);

// Keeps the stored kill and stun codes apart from the own ID and from each other: all
// three are cut at their NUL first, then one pass raises the kill code when it equals
// the own ID, the stun code when it equals the own ID, and the stun code when it equals
// the (raised) kill code. The own ID never changes. Texts in the stored form.
void MakeKillStunUnique(const QString& ownId, QString& kill, QString& stun);

// The composer's two kinds of code, in the shown form: an ANI code, the other party's
// ID (completed with "0"), the separator and the own ID; a PTT-ID code, the separator and
// the own ID.
enum class SpecialKind { Ani = 0, PttId = 1 };
QString ComposeSpecialCode(SpecialKind kind, const QString& partyId, const QString& separator,
                           const QString& ownId);

}  // namespace settings
