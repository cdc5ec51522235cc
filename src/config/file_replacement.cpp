/*
 * Writes a new head over a file through a QSaveFile. write reads the current content, lays head
 * over its start and writes the whole content to the temporary file. commit then replaces the
 * target. Each failure records the Qt error so that fault() can explain it.
 */
#include "config/file_replacement.h"

#include <QFile>
#include <QFileInfo>

namespace config {

bool FileReplacement::write(const QByteArray& head) {
    QByteArray content;
    const QFileInfo target(file_.fileName());
    if (target.exists()) {
        if (!target.isWritable())
            return fail(QFileDevice::PermissionsError);  // the user's protection stands
        QFile existing(file_.fileName());
        if (!existing.open(QIODevice::ReadOnly))
            return fail(existing.error());
        content = existing.readAll();
        if (existing.error() != QFileDevice::NoError)
            return fail(existing.error());
    }
    // The content is never shortened. For example, an existing 200-byte file with an 89-byte head
    // keeps its last 111 bytes, while an absent or shorter file grows to the head's size.
    if (content.size() < head.size())
        content.resize(head.size());
    content.replace(0, head.size(), head);
    if (!file_.open(QIODevice::WriteOnly) || file_.write(content) != content.size())
        return fail(file_.error());
    return true;
}

bool FileReplacement::commit() {
    // The error is recorded only when commit fails.
    return file_.commit() || fail(file_.error());
}

bool FileReplacement::fail(QFileDevice::FileError error) {
    error_ = error;
    return false;
}

}  // namespace config
