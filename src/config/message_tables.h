#pragma once
// Messages and titles built into the program as English and Chinese pairs rather than
// read from the language files. Shown by `LangIndex` (1 English, 2 Chinese).
#include <QString>
#include <cstdint>

namespace config {

struct BilingualText {
    const char16_t* english;
    const char16_t* chinese;

    // Element 1 English, element 2 Chinese; any other index gives the empty text.
    QString text(int16_t langIndex) const {
        if (langIndex == 1)
            return QString::fromUtf16(english);
        if (langIndex == 2)
            return QString::fromUtf16(chinese);
        return QString();
    }
};

// Progress window title by operation mode (1 read, 2 write); empty for any other mode.
QString MsgTransferTitle(int mode, int16_t langIndex);

inline constexpr BilingualText MsgPercentLabel{u"Completion percentage:", u"完成进度:"};
inline constexpr BilingualText MsgReadConfirm{
    u"Read data from radio.\r\nDo you wish continue?", u"从对讲机读取数据。\r\n是否继续？"};
inline constexpr BilingualText MsgWriteConfirm{
    u"Write data to radio.\r\nDo you wish continue?", u"向对讲机写入数据。\r\n是否继续？"};
inline constexpr BilingualText MsgModelWrong{u"Model type is wrong. Overwrite?", u"机型类型错误。"};
inline constexpr BilingualText MsgRadioKilled{u"Radio is killed,can't be written!",
                                              u"对讲机被遥毙，不能写入！"};
inline constexpr BilingualText MsgRadioStunned{u"Radio is fainted,can't be written!",
                                               u"对讲机被遥晕，不能写入！"};
inline constexpr BilingualText MsgBandWrong{u"Frequencys is wrong!", u"频段类型错误！"};
inline constexpr BilingualText MsgClearAll{u"All data will be cleared.", u"所有数据将被清空。"};
inline constexpr BilingualText MsgFileError{u"file error.", u"文件错误。"};
inline constexpr BilingualText MsgOverwrite{u"file will be Overwrite,Continue?",
                                            u"文件将被覆盖，是否继续？"};
inline constexpr BilingualText MsgSaveModified{u"File has been modify,save it now?",
                                               u"当前文件已被修改，是否现在保存？"};
inline constexpr BilingualText MsgDataFile{u"Data File", u"数据文件"};
inline constexpr BilingualText MsgFreqCleared{u"Frequency data will be cleared.",
                                              u"频率数据将被清除。"};
inline constexpr BilingualText MsgWarning{u"Warning", u"警告"};

}  // namespace config
