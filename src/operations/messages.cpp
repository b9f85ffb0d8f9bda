#include "messages.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace velmaro::operations {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("Messages", text);
}

} // namespace

bool UseLanguage(Language language)
{
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (language == Language::English)
        return true;
    auto translator = std::make_unique<QTranslator>();
    const QString name = language == Language::German ? QStringLiteral("velmaro_de") : QStringLiteral("velmaro_fr");
    if (!translator->load(name, QStringLiteral(":/i18n")))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

Message LoadErrorMessage(const QString& fileName)
{
    return {Tr("Error"), Tr("Error while loading the %1.").arg(fileName)};
}

Message CarAddedMessage(const QString& carName, const QString& manufacturer)
{
    return {Tr("Car added successfully"),
            Tr("The car \"%1\" was added to the manufacturer \"%2\" successfully.").arg(carName, manufacturer)};
}

Message CarNotAddedMessage(const QString& carName, const QString& manufacturer)
{
    return {Tr("Car not added"),
            Tr("The car \"%1\" could not be added to the manufacturer \"%2\".").arg(carName, manufacturer)};
}

Message CarRemovedMessage(const QString& carName)
{
    return {Tr("Car removed successfully"), Tr("The car \"%1\" was removed successfully.").arg(carName)};
}

Message CarNotRemovedMessage(const QString& carName)
{
    return {Tr("Car not removed"), Tr("The car \"%1\" could not be removed.").arg(carName)};
}

Message ManufacturerAddedMessage(const QString& manufacturer)
{
    return {Tr("Manufacturer added successfully"), Tr("The manufacturer \"%1\" was added successfully.").arg(manufacturer)};
}

Message ManufacturerNotAddedMessage(const QString& manufacturer)
{
    return {Tr("Manufacturer not added"), Tr("The manufacturer \"%1\" could not be added.").arg(manufacturer)};
}

Message HelpMissingMessage()
{
    return {Tr("Help file not found"), Tr("The help file could not be found.")};
}

} // namespace velmaro::operations
