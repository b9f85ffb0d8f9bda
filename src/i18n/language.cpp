#include "language.h"

#include "version/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace velmaro::i18n {

namespace {

QString LanguageCode(operations::Language language)
{
    switch (language) {
    case operations::Language::German: return QStringLiteral("de");
    case operations::Language::French: return QStringLiteral("fr");
    case operations::Language::English: break;
    }
    return QStringLiteral("en");
}

// Qt's texts of the message boxes' buttons and of the file dialogs.
void UseQtTexts(operations::Language language)
{
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (language == operations::Language::English)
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

} // namespace

QString AppTitleAndVersion()
{
    return QStringLiteral("%1 %2").arg(QLatin1String(kAppTitle), QLatin1String(kProgramVersion));
}

void UseLanguage(operations::Language language)
{
    UseQtTexts(language);
    // Velmaro's own catalogue last: it is searched first.
    operations::UseLanguage(language);
}

QString HelpFileName(operations::Language language)
{
    return QStringLiteral("vlx_%1_help.html").arg(LanguageCode(language));
}

} // namespace velmaro::i18n
