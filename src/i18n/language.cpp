#include "language.h"

#include "version/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace velmaro::i18n {

namespace {

QString LanguageCode(Language language)
{
    switch (language) {
    case Language::German: return QStringLiteral("de");
    case Language::French: return QStringLiteral("fr");
    case Language::English: break;
    }
    return QStringLiteral("en");
}

// Qt's texts of the message boxes' buttons and of the file dialogs.
void UseQtTexts(Language language)
{
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (language == Language::English)
        return;
    auto translator = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("qtbase_") + LanguageCode(language);
    // The Windows build compiles them in; a deployed program may carry them beside itself; a Linux
    // build finds Qt's own.
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
    if (!translator->load(name, QStringLiteral(":/qt-translations")) && !translator->load(name, besideProgram)
        && !translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
}

// Velmaro's catalogue of `language`; English reads its texts from the sources too, and takes
// only its singular and plural forms from the catalogue.
bool UseVelmaroTexts(Language language)
{
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("velmaro_") + LanguageCode(language), QStringLiteral(":/i18n")))
        return language == Language::English;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

} // namespace

QString AppTitleAndVersion()
{
    return QStringLiteral("%1 %2").arg(QLatin1String(kAppTitle), QLatin1String(kProgramVersion));
}

bool UseLanguage(Language language)
{
    UseQtTexts(language);
    // Velmaro's own catalogue last: it is searched first.
    return UseVelmaroTexts(language);
}

QString HelpFileName(Language language)
{
    return QStringLiteral("vlx_%1_help.html").arg(LanguageCode(language));
}

} // namespace velmaro::i18n
