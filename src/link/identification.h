#pragma once
// The identification record and the programming password block, as far as they are
// plain data: parsing the record into the link state, the model comparison and the
// password comparison. The checks that ask the user are the engine's.
#include <QByteArray>
#include <QString>

namespace config {
struct AppState;
}

namespace radiolink {

struct CommData;
struct RadioIdentity;

// When the answer is an identification record: stores the model text and the kill and
// stun status into the data's state, the band and version into the link data, the
// feature bits (set only) into `ident`, and returns true.
bool ParseRadioIdent(const QByteArray& bytes, int echo, config::AppState& state,
                     RadioIdentity& ident, CommData& comm);

// Both cut at their first NUL and trimmed; a radio's "WM319KE" counts as "319KEN".
bool IsSameModel(const QString& expected, const QString& radio);

// The password held in a password block answer (data bytes 12-15, ended by 00 or FF).
QString PassWordOfBlock(const QByteArray& bytes, int echo);

// True when the radio has no password or `lastPassWord` is exactly its password.
bool CheckPassWord(const QByteArray& bytes, int echo, const QString& lastPassWord);

}  // namespace radiolink
