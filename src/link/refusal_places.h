/*
 * Each name is a BilingualText pair, English then Chinese. Record names such as the channel pages,
 * DTMF and 5-tone settings, the book, function and band settings and event records may carry "%1";
 * the field names after them are plain. Two arrays are looked up by position: OptionItems by
 * option item number and BandSettingItems by band settings element, so their order must follow
 * those layouts.
 */
#pragma once
// The names a refused write gives to the place of the value it cannot send: records as the
// user finds them in the windows ("%1" stands for their number) and the fields in them.
// Only fields that can hold a value the radio refuses are named.
#include "config/message_tables.h"
#include "config/radio_config.h"

#include <array>

namespace radiolink::place {

using config::BilingualText;

// ---- Channels -------------------------------------------------------------------------

inline constexpr BilingualText NormalChannel{u"Normal Channels, channel %1", u"普通信道，信道 %1"};
// A record name; its "%1" is filled with the channel number.
inline constexpr BilingualText LimitChannel{u"Limit Channels, channel %1", u"限制信道，信道 %1"};
// Hyper page 1 shows band 0, page 2 band 1.
inline constexpr std::array<BilingualText, config::kBands> HyperChannel{{
    {u"Hyper Channels 1, channel %1", u"超级信道1，信道 %1"},
    {u"Hyper Channels 2, channel %1", u"超级信道2，信道 %1"},
}};

// The names from here to ChannelName are fields of a channel record on any of the channel pages
// above.
inline constexpr BilingualText ChannelNumber{u"channel number", u"信道号"};
inline constexpr BilingualText InUse{u"in-use mark", u"使用标记"};
inline constexpr BilingualText ScanAdd{u"scan add", u"扫描添加"};
inline constexpr BilingualText RxFreq{u"receive frequency", u"接收频率"};
inline constexpr BilingualText TxOffset{u"transmit offset", u"发射频差"};
inline constexpr BilingualText Step{u"step", u"步进"};
inline constexpr BilingualText TxInhibit{u"transmit inhibit", u"禁止发射"};
inline constexpr BilingualText Reverse{u"reverse", u"反向"};
inline constexpr BilingualText Bandwidth{u"bandwidth", u"带宽"};
inline constexpr BilingualText TxDcsInvert{u"transmit DCS inverted", u"发射 DCS 反相"};
inline constexpr BilingualText RxDcsInvert{u"receive DCS inverted", u"接收 DCS 反相"};
inline constexpr BilingualText ShiftDir{u"offset direction", u"频差方向"};
inline constexpr BilingualText TxPower{u"transmit power", u"发射功率"};
// English and Chinese are the same where the term is kept untranslated, as for AM, DTMF ID and PTT
// ID.
inline constexpr BilingualText Am{u"AM", u"AM"};
inline constexpr BilingualText AmAuto{u"AM auto", u"AM 自动"};
inline constexpr BilingualText Compander{u"compander", u"压扩"};
inline constexpr BilingualText Talkaround{u"talkaround", u"脱网"};
inline constexpr BilingualText TxToneType{u"transmit CTCSS/DCS type", u"发射亚音频类型"};
inline constexpr BilingualText RxToneType{u"receive CTCSS/DCS type", u"接收亚音频类型"};
inline constexpr BilingualText DtmfId{u"DTMF ID", u"DTMF ID"};
inline constexpr BilingualText TxCtcss{u"transmit CTCSS", u"发射 CTCSS"};
inline constexpr BilingualText RxCtcss{u"receive CTCSS", u"接收 CTCSS"};
inline constexpr BilingualText TxDcs{u"transmit DCS", u"发射 DCS"};
inline constexpr BilingualText RxDcs{u"receive DCS", u"接收 DCS"};
inline constexpr BilingualText BusyLock{u"busy lock", u"遇忙禁发"};
inline constexpr BilingualText PttId{u"PTT ID", u"PTT ID"};
inline constexpr BilingualText Squelch{u"squelch", u"静噪"};
inline constexpr BilingualText OptSignal{u"optional signalling", u"可选信令"};
inline constexpr BilingualText TwoToneId{u"2-tone ID", u"两音 ID"};
inline constexpr BilingualText FiveToneId{u"5-tone ID", u"五音 ID"};
inline constexpr BilingualText Scrambler{u"scrambler", u"加扰"};
// Reads "name" in English like Name below, but has its own Chinese wording for channel records.
inline constexpr BilingualText ChannelName{u"name", u"信道名称"};

// ---- Codes and lists ------------------------------------------------------------------

inline constexpr BilingualText Name{u"name", u"名称"};
// Text, Code and CodeLength name parts of a code entry. The settings codec refuses a too-short
// packed DTMF code under Code and passes the stored length through ByteOf under CodeLength.
inline constexpr BilingualText Text{u"text", u"文字"};
inline constexpr BilingualText Code{u"code", u"编码"};
inline constexpr BilingualText CodeLength{u"length", u"长度"};
// Named when the DTMF own ID holds a character other than a digit.
inline constexpr BilingualText OwnId{u"own ID", u"本机 ID"};

// A record name without a number; the DTMF timing fields below and the own ID are reported under
// it.
inline constexpr BilingualText DtmfSettings{u"DTMF settings", u"DTMF 设置"};
// The "%1" is the memory number 1 to 16, one more than its index in the codec.
inline constexpr BilingualText DtmfCode{u"DTMF code M%1", u"DTMF 编码 M%1"};
inline constexpr BilingualText DtmfPttIdBegin{u"DTMF PTT ID (begin)", u"DTMF PTT ID（开始）"};
inline constexpr BilingualText DtmfPttIdEnd{u"DTMF PTT ID (end)", u"DTMF PTT ID（结束）"};
// The kill and stun codes are records of their own, each holding at most 14 digits.
inline constexpr BilingualText DtmfKill{u"DTMF kill code", u"DTMF 遥毙码"};
inline constexpr BilingualText DtmfStun{u"DTMF stun code", u"DTMF 遥晕码"};
// Decode response and first digit delay fall back to 0 above 2 and above 250 rather than being
// refused; they are named only for a negative value.
inline constexpr BilingualText DecodeResponse{u"decode response", u"解码响应"};
inline constexpr BilingualText FirstDigitDelay{u"first digit delay", u"首位延时"};
// Delay before sending and send time are stored in the function settings area, yet are named under
// DtmfSettings.
inline constexpr BilingualText PreSendDelay{u"delay before sending", u"发送前延时"};
inline constexpr BilingualText SendTime{u"send time", u"发送时间"};
inline constexpr BilingualText ResetTime{u"reset time", u"复位时间"};
// Sidetone, delay after sending and pause time go to one byte each through ByteOf.
inline constexpr BilingualText Sidetone{u"sidetone", u"侧音"};
inline constexpr BilingualText PostSendDelay{u"delay after sending", u"发送后延时"};
inline constexpr BilingualText PauseTime{u"pause time", u"暂停时间"};

inline constexpr BilingualText TwoToneEntry{u"2-tone entry %1", u"两音，第 %1 项"};

// The 5-tone record name; its PTT ID begin and end codes have their own names below.
inline constexpr BilingualText FiveToneSettings{u"5-tone settings", u"五音设置"};
inline constexpr BilingualText FiveTonePttIdBegin{u"5-tone PTT ID (begin)", u"五音 PTT ID（开始）"};
inline constexpr BilingualText FiveTonePttIdEnd{u"5-tone PTT ID (end)", u"五音 PTT ID（结束）"};
// Decode entries and code list entries are numbered separately, each with its own "%1".
inline constexpr BilingualText FiveToneDecodeEntry{u"5-tone decode entry %1", u"五音解码，第 %1 项"};
inline constexpr BilingualText FiveToneListEntry{u"5-tone code list entry %1", u"五音编码表，第 %1 项"};
// List values of the 5-tone window, named by their place in its record.
inline constexpr BilingualText FiveToneSetting15{u"setting 15", u"设置 15"};
inline constexpr BilingualText FiveToneSetting17{u"setting 17", u"设置 17"};
inline constexpr BilingualText FiveToneSetting19{u"setting 19", u"设置 19"};
inline constexpr BilingualText FiveToneSetting21{u"setting 21", u"设置 21"};
inline constexpr BilingualText FiveToneSetting23{u"setting 23", u"设置 23"};
inline constexpr BilingualText AniSeparator{u"ANI separator", u"ANI 分隔符"};

// The "%1" is the entry index plus one. An entry whose call ID stops the book from sorting is
// reported with CallId.
inline constexpr BilingualText BookEntry{u"Communication Book, entry %1", u"通信簿，第 %1 项"};
inline constexpr BilingualText CallId{u"call ID", u"呼叫 ID"};

// ---- Function settings ----------------------------------------------------------------

inline constexpr BilingualText FunctionSettings{u"Function settings", u"功能设定"};

// By OptionItem.
inline constexpr std::array<BilingualText, config::OptionItem::Count> OptionItems{{
    {u"display mode", u"显示模式"},
    {u"squelch (left)", u"静噪（左）"},
    {u"squelch (right)", u"静噪（右）"},
    {u"display style", u"显示风格"},
    {u"scan time", u"扫描时间"},
    {u"scan mode", u"扫描模式"},
    {u"backlight red", u"背光红色"},
    {u"backlight green", u"背光绿色"},
    {u"backlight blue", u"背光蓝色"},
    {u"tone burst", u"单音突发"},
    {u"time-out timer", u"发射限时"},
    {u"PTT key lock", u"PTT 键锁"},
    {u"auto power off", u"自动关机"},
    {u"key light level", u"按键灯亮度"},
    {u"long press time", u"长按时间"},
    {u"sub channel mute", u"副信道静音"},
    {u"sub display mode", u"副显示模式"},
    {u"key lock", u"键盘锁"},
    {u"clear memory lock", u"清除存储锁"},
    {u"microphone lock", u"手咪锁"},
    {u"setup lock", u"设置锁"},
    {u"transmit spread", u"发射扩展"},
    {u"ARTS alarm", u"ARTS 告警"},
    {u"clock shift", u"时钟偏移"},
    {u"AM mode", u"AM 模式"},
    {u"right band key", u"右频段键"},
    {u"beep", u"按键提示音"},
    {u"tail elimination without signalling", u"无信令尾音消除"},
    {u"SQL key function", u"SQL 键功能"},
    {u"tail elimination mode", u"尾音消除模式"},
    {u"PA key function", u"PA 键功能"},
    {u"PB key function", u"PB 键功能"},
    {u"PC key function", u"PC 键功能"},
    {u"PD key function", u"PD 键功能"},
    {u"power-on password on", u"开机密码开关"},
}};
// Beep volume and external speaker are flags stored in the option flag bytes alongside option
// items, so they need names outside OptionItems.
inline constexpr BilingualText BeepVolume{u"beep volume", u"提示音音量"};
inline constexpr BilingualText ExternalSpeaker{u"external speaker", u"外接喇叭"};
// Left and right RF squelch levels take one byte each.
inline constexpr BilingualText RfSquelchLeft{u"RF squelch (left)", u"射频静噪（左）"};
inline constexpr BilingualText RfSquelchRight{u"RF squelch (right)", u"射频静噪（右）"};
// Custom scrambler values are 16-bit words; a value outside 0 to 65535 is refused under these
// names.
inline constexpr BilingualText CustomScrambler1{u"custom scrambler 1", u"自定义加扰 1"};
inline constexpr BilingualText CustomScrambler2{u"custom scrambler 2", u"自定义加扰 2"};
// The power-on text is held in 14 bytes and the password in 7.
inline constexpr BilingualText PowerOnText{u"power-on text", u"开机文字"};
inline constexpr BilingualText PowerOnPassword{u"power-on password", u"开机密码"};

// ---- Band settings of the hyper pages -------------------------------------------------

inline constexpr BilingualText BandSettings{u"Hyper Channels %1 settings", u"超级信道%1 设置"};

// By element of BandSettings, in the words of the hyper pages' panel.
inline constexpr std::array<BilingualText, config::kBandSettingsCount> BandSettingItems{{
    {u"Display Mode", u"显示模式"},
    {u"Mode (left)", u"模式（左）"},
    {u"Mode (right)", u"模式（右）"},
    {u"Normal ID (left)", u"常规信道（左）"},
    {u"Normal ID (right)", u"常规信道（右）"},
    {u"Home Return (left)", u"归位（左）"},
    {u"Home Return (right)", u"归位（右）"},
    {u"VFO (left)", u"VFO（左）"},
    {u"VFO (right)", u"VFO（右）"},
    {u"Sub Display", u"副显示"},
    {u"VFO TRACK", u"VFO 跟踪"},
    {u"Hyper Auto Save", u"Hyper 自动保存"},
    {u"Auto Repeater Split", u"自动中继差频"},
    {u"AM Auto", u"AM 自动"},
    {u"Main", u"主频段"},
    {u"VFO Band Edge", u"VFO 频段边界"},
    {u"TV Background", u"电视背景"},
    {u"TV Priority", u"电视优先"},
    {u"TV Function", u"电视功能"},
    {u"TV Open", u"电视开启"},
    {u"Main (VFO/CH)", u"主频段（VFO/信道）"},
}};
// Names the per-band speaker byte of a hyper band block, reported within BandSettings.
inline constexpr BilingualText SpeakerRouting{u"Handset SPK / Main SPK", u"手咪喇叭 / 主喇叭"};

// The newest record index is written only into the band block chosen by the display style, inside
// this record.
inline constexpr BilingualText EventRecords{u"Event Records", u"事件记录"};
inline constexpr BilingualText NewestRecord{u"newest record", u"最新记录"};

}  // namespace radiolink::place
