#pragma once
// The texts of the message boxes both front ends show after a load or an edit, in the language
// chosen. Names are put into whole translated sentences.

#include <QString>

class QCoreApplication;

namespace velmaro::game {
struct LoadError;
struct TablePaths;
} // namespace velmaro::game

namespace velmaro::operations {

class FileStore;

struct Message {
    QString caption;
    QString text;
};

Message LoadErrorMessage(const QString& fileName);
// What the player can do about a table that is damaged or gone: put back its backup (.bak),
// naming it, when one is there that differs from the table; else where else the table can come
// from. Empty when the table could not be opened, whose reason says what to do.
QString LoadErrorAdvice(const game::LoadError& error, const game::TablePaths& paths, FileStore& store);
Message CarAddedMessage(const QString& carName, const QString& manufacturer);
Message CarNotAddedMessage(const QString& carName, const QString& manufacturer);
// An import of several cars that failed: none of them was added.
Message CarsNotImportedMessage();
Message CarRemovedMessage(const QString& carName);
Message CarNotRemovedMessage(const QString& carName);
Message ManufacturerAddedMessage(const QString& manufacturer);
Message ManufacturerNotAddedMessage(const QString& manufacturer);
Message HelpMissingMessage();
// `edit` as the history describes it: "added car 13 "Harrow Special"".
Message EditUndoneMessage(const QString& edit);
Message EditNotUndoneMessage(const QString& edit);
// After a successful edit whose history entry could not be made; `problem` says why.
Message EditNotInHistoryMessage(const QString& problem);

} // namespace velmaro::operations
