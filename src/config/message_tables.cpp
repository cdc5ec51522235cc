/*
 * Gives the progress window title for a transfer mode, read for 1 and write for 2, in the language
 * langIndex selects.
 */
#include "config/message_tables.h"

namespace config {

QString MsgTransferTitle(int mode, int16_t langIndex) {
    static constexpr BilingualText kRead{u"Read data from radio", u"从对讲机读取数据"};
    static constexpr BilingualText kWrite{u"Write data to radio", u"向对讲机写入数据"};
    if (mode == 1)
        return kRead.text(langIndex);
    if (mode == 2)
        return kWrite.text(langIndex);
    return QString();
}

}  // namespace config
