#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace platform {

namespace {

constexpr int kLangChinese = 2;
const auto kTranslatorName = QStringLiteral("QtOwnTranslations");

// The one translator of Qt's texts, owned by the application so it lives as long as it.
QTranslator* InstalledTranslator() {
    return QCoreApplication::instance()->findChild<QTranslator*>(kTranslatorName,
                                                                 Qt::FindDirectChildrenOnly);
}

}  // namespace

bool UseQtTranslations(int langIndex) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    // Removing and installing each sends one language-change event to every window.
    if (QTranslator* previous = InstalledTranslator()) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    if (langIndex != kLangChinese)
        return true;
    auto translator = std::make_unique<QTranslator>();
    translator->setObjectName(kTranslatorName);
    // qtbase holds the dialogs' and the buttons' texts.
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    translator->setParent(application);
    return QCoreApplication::installTranslator(translator.release());
}

}  // namespace platform
