#pragma once
// Writing a file safely over an older one: the new content goes to a temporary file beside
// the target, which replaces the target only when complete, so a failure part-way leaves
// the old file as it was.
#include "config/file_error.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace config {

// The content a file gets when `head` is written over its start in place: the bytes beyond
// `head` of an existing, longer file stay.
class FileReplacement {
public:
    explicit FileReplacement(const QString& path) : file_(path) {}

    // Prepares the new content; nothing replaces the target before commit.
    bool write(const QByteArray& head);
    bool commit();
    QString path() const { return file_.fileName(); }
    // Why write or commit failed, told from the error and the file system.
    FileFault fault() const { return WriteFault(path(), error_); }

private:
    bool fail(QFileDevice::FileError error);

    QSaveFile file_;
    QFileDevice::FileError error_ = QFileDevice::NoError;
};

}  // namespace config
