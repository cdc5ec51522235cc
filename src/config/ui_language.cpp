#include "config/ui_language.h"

#include "platform/profile_file.h"

#include <QFile>
#include <algorithm>
#include <chrono>
#include <sys/stat.h>
#include <vector>

namespace config {
namespace {

using Nanoseconds = std::chrono::nanoseconds;

// Whether a language file changed is told by its status, one stat call per look-up (half a
// microsecond, against hundreds for reading and parsing a large file): device, inode, size,
// modification time and status-change time. The status-change time moves with every write,
// truncation or replacement, even where a tool puts the modification time back.
// Times are stamped in grains (a clock tick on older kernels, two seconds on FAT), so a
// rewrite within one grain of the last read can leave the status as it was: until the
// stamp is a grain older than the last read, a look-up also compares the file's bytes.
constexpr Nanoseconds kStampGrain = std::chrono::seconds(2);

struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    Nanoseconds modified{0};
    Nanoseconds changed{0};
    bool operator==(const FileStamp&) const = default;
};

Nanoseconds sinceEpoch(const timespec& time) {
    return std::chrono::seconds(time.tv_sec) + Nanoseconds(time.tv_nsec);
}

FileStamp stampOf(const QByteArray& encodedPath) {
    struct stat status {};
    if (::stat(encodedPath.constData(), &status) != 0)
        return {};
    return {true,          status.st_dev,           status.st_ino,
            status.st_size, sinceEpoch(status.st_mtim), sinceEpoch(status.st_ctim)};
}

// The texts of one language file, as it holds them at the latest look-up.
class LanguageFile {
public:
    explicit LanguageFile(const UiLanguage& language)
        : programDir_(language.ProgramDir),
          relativePath_(language.LangFilePath),
          path_(LangFile(language)),
          encodedPath_(QFile::encodeName(path_)) {}

    // Compared in its two parts, which saves joining them for every look-up.
    bool isFileOf(const UiLanguage& language) const {
        return relativePath_ == language.LangFilePath && programDir_ == language.ProgramDir;
    }

    const platform::ProfileSections& sections() {
        const FileStamp stamp = stampOf(encodedPath_);
        if (stamp != stamp_ || mayChangeUnstamped_)
            reload(stamp);
        return sections_;
    }

private:
    void reload(const FileStamp& stamp) {
        // Taken before the read: whatever is written later is stamped after this, less a grain.
        const Nanoseconds readAt = std::chrono::system_clock::now().time_since_epoch();
        QByteArray bytes;
        if (QFile file(path_); stamp.exists && file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        if (bytes != bytes_) {  // a missing or unreadable file has no texts, as an empty one
            sections_ = platform::ParseProfile(bytes);
            bytes_ = std::move(bytes);
        }
        stamp_ = stamp;
        mayChangeUnstamped_ =
            stamp.exists && std::max(stamp.modified, stamp.changed) + kStampGrain >= readAt;
    }

    QString programDir_;
    QString relativePath_;
    QString path_;
    QByteArray encodedPath_;
    FileStamp stamp_;
    bool mayChangeUnstamped_ = false;
    QByteArray bytes_;
    platform::ProfileSections sections_;
};

// The language files in use, the last used first, kept for the whole process and found by
// path: a copied UiLanguage or the one of a fresh application state finds the same texts,
// and nothing outside holds on to an entry. The program uses two files; tests make many in
// temporary folders, so only the few used last are kept. Look-ups run on the GUI thread.
constexpr std::size_t kKeptFiles = 4;

const platform::ProfileSections& textsOf(const UiLanguage& language) {
    static std::vector<LanguageFile> files;
    auto found = std::find_if(files.begin(), files.end(),
                              [&](const LanguageFile& file) { return file.isFileOf(language); });
    if (found == files.end()) {
        if (files.size() == kKeptFiles)
            files.pop_back();
        files.emplace(files.begin(), language);
    } else {
        std::rotate(files.begin(), found, found + 1);
    }
    return files.front().sections();
}

}  // namespace

void SetLanguage(UiLanguage& language, int16_t langIndex) {
    language.LangIndex = langIndex == kLangChinese ? kLangChinese : kLangEnglish;
    language.LangFilePath = language.LangIndex == kLangChinese
                                ? QStringLiteral("/language/chinese.ini")
                                : QStringLiteral("/language/english.ini");
    if (!language.ProgramDir.isEmpty())
        textsOf(language);  // read now, so that the first window does not wait for it
}

QString LangFile(const UiLanguage& language) {
    return language.ProgramDir + language.LangFilePath;
}

QString Lang(const UiLanguage& language, int key) {
    // Section "OTHER", named as the parser keeps it: the name need not be folded every time.
    return LangSection(language, QStringLiteral("other"), QString::number(key));
}

QString LangSection(const UiLanguage& language, const QString& section, const QString& key) {
    return platform::ProfileValue(textsOf(language), section, key);
}

std::function<QString(int)> LangLookupOf(const UiLanguage& language) {
    return [&language](int key) { return Lang(language, key); };
}

}  // namespace config
