#include "edit_notices.h"

#include "game/game_tables.h"
#include "game/table_text.h"

#include <QCoreApplication>
#include <QDir>

namespace velmaro::session {

namespace {

// The texts' context for the translators (lupdate reads `EditNotices::tr`).
class EditNotices {
    Q_DECLARE_TR_FUNCTIONS(EditNotices)
};

Notice SuccessNotice(const operations::EditResult& result, const operations::Message& success)
{
    Notice notice{Notice::Kind::Information, success.caption, success.text, {}, {}, {}, true};
    // A safety copy an earlier, cut-off edit left, which held what its table holds, went first.
    if (!result.removedSafetyCopies.isEmpty()) {
        QStringList copies;
        for (const QString& copy : result.removedSafetyCopies)
            copies.append(QDir::toNativeSeparators(copy));
        notice.informative =
            EditNotices::tr("A safety copy left by an earlier change held what its table holds and was removed: %1.")
                .arg(copies.join(QStringLiteral(", ")));
    }
    return notice;
}

Notice FailureNotice(const operations::EditResult& result, const operations::Message& failure)
{
    // The reason is what the player acts on ("load the tables again", "close the game"): it is
    // said with the failure, not hidden behind details.
    Notice notice{Notice::Kind::Critical, failure.caption, failure.text, result.reason.trimmed(), {}, {}, true};
    if (!result.keptSafetyCopies.isEmpty()) {
        notice.informative =
            (result.reason + QStringLiteral("\n\n")
             + EditNotices::tr("Not every table could be put back as it was. These safety copies hold the tables as "
                               "they were before; they were kept so that you can copy each one over its table:"))
                .trimmed();
        notice.paths = result.keptSafetyCopies;
    }
    return notice;
}

} // namespace

EditWords AddCarWords(const QString& carName, const QString& manufacturer)
{
    return {operations::CarAddedMessage(carName, manufacturer), operations::CarNotAddedMessage(carName, manufacturer),
            EditNotices::tr("The car was added to the tables, but these of its files could not be copied:")};
}

EditWords ImportCarsWords(const std::vector<NamedCar>& cars)
{
    EditWords words{
        {},
        operations::CarsNotImportedMessage(),
        EditNotices::tr("The cars were added to the tables, but these of their files could not be copied:")};
    for (std::size_t i = 0; i < cars.size(); ++i) {
        operations::Message success = operations::CarAddedMessage(cars[i].name, cars[i].manufacturer);
        if (i == 0)
            words.success = std::move(success);
        else
            words.furtherSuccesses.push_back(std::move(success));
    }
    return words;
}

EditWords DeleteCarWords(const QString& carName)
{
    return {operations::CarRemovedMessage(carName), operations::CarNotRemovedMessage(carName),
            EditNotices::tr("The car was removed from the tables, but these of its files could not be removed or "
                            "renamed:")};
}

EditWords AddManufacturerWords(const QString& manufacturer)
{
    return {
        operations::ManufacturerAddedMessage(manufacturer), operations::ManufacturerNotAddedMessage(manufacturer), {}};
}

EditWords UndoWords(const QString& change)
{
    return {operations::EditUndoneMessage(change), operations::EditNotUndoneMessage(change), {}};
}

Notices DescribeEdit(const operations::EditResult& result, const EditWords& words)
{
    if (!result.succeeded)
        return {FailureNotice(result, words.failure)};
    Notices notices{SuccessNotice(result, words.success)};
    for (const operations::Message& success : words.furtherSuccesses)
        notices.push_back({Notice::Kind::Information, success.caption, success.text, {}, {}, {}, true});
    // The edit stands, but it cannot be taken back: the player must not count on it.
    if (!result.historyProblem.isEmpty()) {
        const operations::Message notInHistory = operations::EditNotInHistoryMessage(result.historyProblem);
        notices.push_back({Notice::Kind::Warning, notInHistory.caption, notInHistory.text, {}, {}, {}, false});
    }
    if (!result.filesNotDone.isEmpty())
        notices.push_back(
            {Notice::Kind::Warning, words.success.caption, words.filesNotDone, {}, result.filesNotDone, {}, false});
    // The car is installed; only its picture in the car-selection menu is missing.
    if (!result.pictureNotCopiedFrom.isEmpty())
        notices.push_back({Notice::Kind::Warning,
                           EditNotices::tr("Preview picture not copied"),
                           EditNotices::tr("The car was added, but its preview picture could not be "
                                           "copied from this file:"),
                           {},
                           {result.pictureNotCopiedFrom},
                           {},
                           false});
    // The car is gone; some textures that might have gone with it stayed, and why: one line
    // however many models are behind it, each of them in the details.
    if (!result.texturesKeptReason.isEmpty())
        notices.push_back(
            {Notice::Kind::Information,
             words.success.caption,
             result.texturesKeptReason,
             {},
             {},
             result.unreadableModels.size() > 1 ? result.unreadableModels.join(QLatin1Char('\n')) : QString(),
             false});
    return notices;
}

Notice DescribeLoadError(const game::LoadError& error, const game::TablePaths& paths, operations::FileStore& store)
{
    // The file name holds the language code, which names the text database in code page 1252.
    const QString file = game::FromTableText(error.fileName, formats::CodePage::Windows1252);
    const operations::Message message = operations::LoadErrorMessage(file);
    // The reason is part of the text, not hidden behind details, and so is what puts a damaged
    // table right.
    QString why = error.reason;
    if (const QString advice = operations::LoadErrorAdvice(error, paths, store); !advice.isEmpty())
        why += QStringLiteral("\n\n") + advice;
    return {Notice::Kind::Critical, message.caption, message.text, why, {}, {}, true};
}

Notice DescribeRecovered(const operations::RecoveryReport& report)
{
    const QString caption = EditNotices::tr("Interrupted edit");
    if (report.completed)
        return {Notice::Kind::Information,
                caption,
                EditNotices::tr("An edit in this game directory was cut off before it ended. Velmaro "
                                "has put the tables back as they were before it."),
                {},
                {},
                operations::DescribeRecovery(report),
                false};
    return {Notice::Kind::Warning,
            caption,
            EditNotices::tr("An edit in this game directory was cut off before it ended, and Velmaro "
                            "could not put everything back yet. It tries again each time the "
                            "directory is opened."),
            operations::DescribeRecovery(report),
            {},
            {},
            false};
}

} // namespace velmaro::session
