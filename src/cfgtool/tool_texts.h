#pragma once
// Every text of the dealer settings tool. The tool reads no language file: its captions,
// its questions and its protection dialog carry English and Chinese built in, shown by
// the tool's LangIndex (1 English, 2 Chinese); the exchange's messages are English in
// both languages.
#include "config/message_tables.h"

#include <QStringView>

namespace cfgtool {

using config::BilingualText;

// The title of the main window and of every message box, in both languages.
inline constexpr QStringView kToolTitle = u"ZT319KECfg";

// Captions of the main window.
inline constexpr BilingualText kOuterFrameCaption{u"Radio Setting", u"机器配置"};
inline constexpr BilingualText kDealerFrameCaption{u"Dealer Information", u"经销商信息"};
inline constexpr BilingualText kLabel1Captions[] = {
    {u"Radio Type", u"机型"},                  // 0 model
    {u"Frequency", u"频段"},                   // 1 band
    {u"Serial Number", u"序列号"},             // 2
    {u"Producted Date", u"出厂日期"},          // 3
    {u"Maintained Date", u"维修日期"},         // 4
    {u"Maintained Description", u"维修原因"},  // 5
    {u"Version", u"固件版本"},                 // 6
    {u"Manufacture Code", u"生产批号"},        // 7
    {u"User Code", u"客户代码"},               // 8
    {u"Dealer Code", u"经销商代码"},           // 9
    {u"Stock Date", u"入库时间"},              // 10
    {u"Sell Date", u"销售时间"},               // 11
    {u"Seller", u"经手人"},                    // 12
    {u"Program PassWord", u"编程密码"},        // 13
};
inline constexpr BilingualText kComPortCaption{u"Com Port:", u"串口选择:"};
inline constexpr BilingualText kKillCaption{u"Kill", u"遥毙"};
inline constexpr BilingualText kFaintCaption{u"Faint", u"遥晕"};
inline constexpr BilingualText kFreqSetCaption{u"Freq. Set", u"频段设置"};
inline constexpr BilingualText kReadCaption{u"&Read", u"读出(&R)"};
inline constexpr BilingualText kWriteCaption{u"&Write", u"写入(&W)"};
inline constexpr BilingualText kExitCaption{u"E&xit", u"退出(&X)"};
inline constexpr BilingualText kProtectButtonCaption{u"&Protect", u"密码保护(&P)"};
inline constexpr QStringView kBandItems[] = {u"Band 1", u"Band 2"};
// Captions of the controls the window keeps hidden: the area code and the feature flags
// the record passes through unchanged.
inline constexpr BilingualText kAreaCodeCaption{u"Area Code", u"销售区号"};
inline constexpr BilingualText kFiveToneCaption{u"5-Tone", u"五音"};
inline constexpr BilingualText kTwoToneCaption{u"2-Tone", u"两音"};
inline constexpr BilingualText kDtmfCaption{u"DTMF", u"DTMF"};
inline constexpr BilingualText kScramblerCaption{u"Scrambler", u"加密"};
inline constexpr BilingualText kFactoryModeCaption{u"Factory Mode", u"工厂模式"};

// Questions and messages that follow the language.
inline constexpr BilingualText BandQuestionText{u"Frequencys is different. Overwrite?",
                                                u"频段类型不同。是否覆盖？"};
inline constexpr BilingualText ProtectAnswerErrorText{u"Protect PassWord Answer Error!",
                                                      u"您没有正确回答密码保护问题！"};
// Followed by CR LF and the sixteen bytes 0x20 to 0x2F in hexadecimal.
inline constexpr BilingualText ModelTypeErrorText{u"Model Type Error!", u"机型错误!"};

// The password-protection dialog.
inline constexpr BilingualText ProtectCaptionText{u"Protect PassWord", u"密码保护"};
inline constexpr BilingualText QuestionLabelText{u"Question", u"问题"};
inline constexpr BilingualText AnswerLabelText{u"Answer", u"答案"};
inline constexpr BilingualText OkCaptionText{u"&OK", u"确定(&O)"};
inline constexpr BilingualText CancelCaptionText{u"&Cancel", u"取消(&C)"};
// An example question and answer; every line ends with CR LF.
inline constexpr BilingualText ProtectNoteText{
    u"For example,\r\nQuestion 4-bit my phone\r\nAnswer 3456\r\nNote:\r\n",
    u"例如:\r\n问题 我的电话4位尾数\r\n答案 3456\r\n注:\r\n"
    u"问题不多于16个英文字符或8个中文字符\r\n答案不多于8个英文字符或4个中文字符\r\n"};

// The exchange's messages, English in both languages.
inline constexpr QStringView kNoComPortText = u"No Com Port!";
inline constexpr QStringView kCannotOpenPortText = u"Cannot Open Communication Port.";
inline constexpr QStringView kReadCompleteText = u"Read Complete!";
inline constexpr QStringView kWriteCompleteText = u"Write Complete!";
inline constexpr QStringView kCommunicationErrorText = u"Communication Error!";

}  // namespace cfgtool
