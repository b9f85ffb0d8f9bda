#include "messages.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace velmaro::operations {

namespace {

// The texts' context for the translators (lupdate reads `Messages::tr`).
class Messages {
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

} // namespace

bool UseLanguage(Language language)
{
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    auto translator = std::make_unique<QTranslator>();
    const QString name = language == Language::German ? QStringLiteral("velmaro_de")
        : language == Language::French                ? QStringLiteral("velmaro_fr")
                                                      : QStringLiteral("velmaro_en");
    if (!translator->load(name, QStringLiteral(":/i18n")))
        return language == Language::English; // English reads its texts from the sources too
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

Message LoadErrorMessage(const QString& fileName)
{
    return {Messages::tr("Error"), Messages::tr("Error while loading the %1.").arg(fileName)};
}

Message CarAddedMessage(const QString& carName, const QString& manufacturer)
{
    return {
        Messages::tr("Car added successfully"),
        Messages::tr("The car \"%1\" was added to the manufacturer \"%2\" successfully.").arg(carName, manufacturer)};
}

Message CarNotAddedMessage(const QString& carName, const QString& manufacturer)
{
    return {Messages::tr("Car not added"),
            Messages::tr("The car \"%1\" could not be added to the manufacturer \"%2\".").arg(carName, manufacturer)};
}

Message CarRemovedMessage(const QString& carName)
{
    return {Messages::tr("Car removed successfully"),
            Messages::tr("The car \"%1\" was removed successfully.").arg(carName)};
}

Message CarNotRemovedMessage(const QString& carName)
{
    return {Messages::tr("Car not removed"), Messages::tr("The car \"%1\" could not be removed.").arg(carName)};
}

Message ManufacturerAddedMessage(const QString& manufacturer)
{
    return {Messages::tr("Manufacturer added successfully"),
            Messages::tr("The manufacturer \"%1\" was added successfully.").arg(manufacturer)};
}

Message ManufacturerNotAddedMessage(const QString& manufacturer)
{
    return {Messages::tr("Manufacturer not added"),
            Messages::tr("The manufacturer \"%1\" could not be added.").arg(manufacturer)};
}

Message HelpMissingMessage()
{
    return {Messages::tr("Help file not found"), Messages::tr("The help file could not be found.")};
}

Message EditUndoneMessage(const QString& edit)
{
    return {Messages::tr("Change undone"), Messages::tr("The change \"%1\" was undone.").arg(edit)};
}

Message EditNotUndoneMessage(const QString& edit)
{
    return {Messages::tr("Error"), Messages::tr("The change \"%1\" could not be undone.").arg(edit)};
}

} // namespace velmaro::operations
