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

// The cause line of a file error: a sentence about one file of the document, whose name
// (MsgDataFileKind or MsgChannelFileKind) takes the place of %1.
inline constexpr BilingualText MsgDataFileKind{u"The data file (.dat)", u"数据文件（.dat）"};
inline constexpr BilingualText MsgChannelFileKind{u"The channel file (.fre)", u"信道文件（.fre）"};
inline constexpr BilingualText MsgFileMissing{u"%1 does not exist.", u"%1不存在。"};
inline constexpr BilingualText MsgFileNotAFile{u"%1 is a folder, not a file.",
                                               u"%1是一个文件夹，不是文件。"};
inline constexpr BilingualText MsgFileNoReadPermission{
    u"%1 cannot be read: you have no permission to read it.", u"%1无法读取：您没有读取它的权限。"};
inline constexpr BilingualText MsgFileUnreadable{u"%1 cannot be read.", u"%1无法读取。"};
inline constexpr BilingualText MsgFileTooShort{u"%1 is too short: it is damaged or incomplete.",
                                               u"%1太短：文件已损坏或不完整。"};
inline constexpr BilingualText MsgFileDamaged{
    u"%1 is damaged: its channel count is not from 0 to 758.",
    u"%1已损坏：其中的信道数不在 0 到 758 之间。"};
inline constexpr BilingualText MsgFileNoWritePermission{
    u"%1 cannot be written: you have no permission to change it.",
    u"%1无法写入：您没有修改它的权限。"};
inline constexpr BilingualText MsgFileFolderMissing{u"%1 cannot be written: its folder does not exist.",
                                                    u"%1无法写入：所在文件夹不存在。"};
inline constexpr BilingualText MsgFileFolderReadOnly{u"%1 cannot be written: its folder is read-only.",
                                                     u"%1无法写入：所在文件夹是只读的。"};
inline constexpr BilingualText MsgFileDiskFull{u"%1 cannot be written: the disk is full.",
                                               u"%1无法写入：磁盘已满。"};
inline constexpr BilingualText MsgFileUnwritable{u"%1 cannot be written.", u"%1无法写入。"};
inline constexpr BilingualText MsgFileNoChannelFileName{
    u"%1 needs a name of at least three characters that does not end in \"fre\", so that its "
    u"channel file (.fre) has a name of its own.",
    u"%1的文件名至少需要三个字符，且不能以“fre”结尾，这样它的信道文件（.fre）才能有自己的文件名。"};

// %1 the version of the radio or data file, %2 the path where its program was looked for.
inline constexpr BilingualText MsgOlderProgramMissing{
    u"The program for version %1 is not installed beside this one.\r\nIt was looked for at: %2",
    u"处理版本 %1 的软件没有安装在本软件旁边。\r\n查找位置：%2"};
// The lines under message 2002 when a port cannot be opened: the device and the system's
// reason, then what to do when the user may not use the device or another program has it.
inline constexpr BilingualText MsgPortNoDevice{u"No serial device of this computer is known as %1.",
                                               u"本机没有名为 %1 的串口设备。"};
inline constexpr BilingualText MsgPortDeviceReason{u"Device %1: %2.", u"设备 %1：%2。"};
inline constexpr BilingualText MsgPortNoPermission{
    u"You are not allowed to use this serial device. On most distributions a user must be a "
    u"member of the group that owns it (here \"%1\"), e.g. sudo usermod -aG %1 $USER; log out "
    u"and in again afterwards.",
    u"您没有使用此串口设备的权限。在大多数发行版中，用户必须属于拥有该设备的用户组（此处为“%1”），"
    u"例如执行 sudo usermod -aG %1 $USER，然后注销并重新登录。"};
inline constexpr BilingualText MsgPortInUse{u"Another program is using this serial device; close it "
                                            u"and try again.",
                                            u"另一个程序正在使用此串口设备，请关闭该程序后重试。"};
// The password the user typed in the prompt does not match the radio's.
inline constexpr BilingualText MsgPassWordWrong{u"The programming password is wrong.",
                                                u"编程密码错误。"};
// A command that would start an exchange while another runs.
inline constexpr BilingualText MsgExchangeRunning{
    u"An exchange with the radio is running. Wait until it has ended.",
    u"正在与对讲机通信，请等待通信结束。"};
// The status bar while the radio's information is being read.
inline constexpr BilingualText MsgInfoReadRunning{u"Reading the radio's information...",
                                                  u"正在读取对讲机信息……"};
// The port dialog's line under the list: the device of the chosen port and its adapter.
inline constexpr BilingualText MsgPortDevice{u"Device: %1", u"设备：%1"};
inline constexpr BilingualText MsgPortAdapter{u"Adapter: %1", u"适配器：%1"};

inline constexpr BilingualText MsgOverwrite{u"file will be Overwrite,Continue?",
                                            u"文件将被覆盖，是否继续？"};
inline constexpr BilingualText MsgSaveModified{u"File has been modify,save it now?",
                                               u"当前文件已被修改，是否现在保存？"};
inline constexpr BilingualText MsgDataFile{u"Data File", u"数据文件"};
inline constexpr BilingualText MsgFreqCleared{u"Frequency data will be cleared.",
                                              u"频率数据将被清除。"};
inline constexpr BilingualText MsgWarning{u"Warning", u"警告"};

}  // namespace config
