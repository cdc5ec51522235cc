/*
 * Turns an identification answer into program state and compares model and password texts.
 * ParseRadioIdent spreads one parsed record over the app state, the link data and the identity.
 * The password functions read up to four password bytes from a read answer for the password block.
 */
#include "link/identification.h"

#include "config/app_state.h"
#include "config/code_text.h"
#include "link/comm_data.h"
#include "link/frames.h"
#include "link/link_session.h"

namespace radiolink {

bool ParseRadioIdent(const QByteArray& bytes, int echo, config::AppState& state,
                     RadioIdentity& ident, CommData& comm) {
    RadioIdentRecord record;
    if (!ParseRadioIdentFrame(bytes, echo, record))
        return false;
    state.ModelCode = QString::fromLatin1(record.model);
    comm.RadioBand = static_cast<int16_t>(record.band);
    comm.RadioVersion = QString::fromLatin1(record.version);
    // Bit 0x80 maps to flag 0, 0x40 to 1, 0x20 to 2 and 0x10 to 3; e.g. features 0xA0 sets flags 0
    // and 2. Flags that are already set stay set.
    for (int flag = 0; flag < 4; ++flag)
        if (ident.FeatureFlags[flag] == 0 && (record.features & (0x80 >> flag)))
            ident.FeatureFlags[flag] = 1;
    // Status bit 0 marks killed and bit 1 marks stunned, each stored as -1 or 0.
    state.RadioKilled = (record.status & 0x01) ? -1 : 0;
    state.RadioStunned = (record.status & 0x02) ? -1 : 0;
    return true;
}

bool IsSameModel(const QString& expected, const QString& radio) {
    QString r = config::CutAtNul(radio);
    // Only the radio's text is mapped before the comparison; `expected` is compared as given after
    // the cut.
    if (r == QLatin1String("WM319KE"))
        r = QStringLiteral("319KEN");
    return config::CutAtNul(expected) == r;
}

QString PassWordOfBlock(const QByteArray& bytes, int echo) {
    QByteArray p;
    for (int k = 12; k <= 15; ++k) {
        // Data bytes begin at echo + 4, so k 12-15 are data bytes 12-15. A short buffer ends the
        // password early.
        const qsizetype i = echo + 4 + k;
        if (i >= bytes.size())
            break;
        const auto c = static_cast<uint8_t>(bytes[i]);
        if (c == 0x00 || c == 0xFF)
            break;
        p.append(static_cast<char>(c));
    }
    return config::CutAtNul(QString::fromLatin1(p));
}

bool CheckPassWord(const QByteArray& bytes, int echo, const QString& lastPassWord) {
    const QString password = PassWordOfBlock(bytes, echo);
    // An empty password, whether absent or starting with 00 or FF, passes whatever was typed.
    return password.isEmpty() || password == lastPassWord;
}

}  // namespace radiolink
