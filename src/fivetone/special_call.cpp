/*
 * Turns a composer request into a code, the length the entry records and a grid text. It also
 * converts the ANI separator between its list text and the stored value. A PTT-ID target gets the
 * own ID's digits at once. A list entry keeps the "SelfID" marker for the next collection.
 */
#include "fivetone/special_call.h"

#include "config/code_text.h"
#include "fivetone/tone_code_text.h"

namespace fivetone {
namespace {

constexpr int kCodeWidth = 40;

QString X() { return QStringLiteral("X"); }

}  // namespace

int MessageLimit(SpecialCallTarget target) {
    return target == SpecialCallTarget::ListEntry ? kMessageLength : kPttIdMessageLength;
}

SpecialCall ComposeSpecialCall(const SpecialCallRequest& r) {
    const bool toList = r.target == SpecialCallTarget::ListEntry;
    // The message is cut before hex encoding, at two digits a character. So a list entry takes up
    // to 32 message digits and a PTT-ID code up to 16.
    const QString message = r.message.left(MessageLimit(r.target));
    const QString hex = QString::fromLatin1(message.toLatin1().toHex().toUpper());
    // The 8-character data head is "E1", the 5-character called ID, then "E".
    const QString dataHead = QStringLiteral("E1") + r.calledId + u'E';
    if (!toList) {
        QString code;
        switch (r.kind) {
        case SpecialCallKind::Data: code = dataHead + hex; break;
        case SpecialCallKind::Ani: code = r.calledId + r.separator + r.ownId; break;
        case SpecialCallKind::PttId: code = QStringLiteral("E6") + r.ownId; break;
        }
        code = config::Format5ToneCode(code, r.ownId);
        return {code, static_cast<int>(code.size()), QString()};
    }
    switch (r.kind) {
    case SpecialCallKind::Data: {
        // The head is repeat-encoded; the message digits after it stay as they are.
        const QString code = config::Encode5ToneRepeat(config::Encode5ToneRepeat(dataHead, X()) + hex, X());
        // The stored form is cut to 40 characters, while the recorded length is that of the whole
        // encoded code.
        return {code.left(kCodeWidth), static_cast<int>(code.size()),
                DataCallText(r.calledId, QStringLiteral(" "), r.messageLabel, message)};
    }
    case SpecialCallKind::Ani: {
        const QString code = r.calledId + r.separator + kSelfIdMarker;
        // The recorded length counts the marker form, not the formatted code.
        return {config::Format5ToneCode(code, r.ownId).left(kCodeWidth), static_cast<int>(code.size()),
                r.calledId + r.separator};
    }
    case SpecialCallKind::PttId:
        break;
    }
    const QString code = QStringLiteral("E6") + kSelfIdMarker;
    return {config::Format5ToneCode(code, r.ownId), static_cast<int>(code.size()), QString()};
}

int16_t SeparatorValue(const QString& separator) {
    bool ok = false;
    const int value = separator.toInt(&ok, 16);
    // Only "A" to "F" (hex 10 to 15) are kept. An empty choice, "9" or any other text stores 0.
    return static_cast<int16_t>(ok && value >= 10 && value <= 15 ? value : 0);
}

QString SeparatorText(int16_t value) {
    return value >= 10 && value <= 15 ? QString::number(value, 16).toUpper() : QString();
}

}  // namespace fivetone
