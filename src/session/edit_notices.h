#pragma once
// The notices that follow an edit, a load that failed, and the putting back of an edit that was
// cut off: written once, shown by the window as boxes and printed by velmaro-cli.

#include "notice.h"

#include "operations/edit_journal.h"
#include "operations/messages.h"
#include "operations/requests.h"

#include <vector>

namespace velmaro::game {
struct LoadError;
struct TablePaths;
} // namespace velmaro::game

namespace velmaro::operations {
class FileStore;
}

namespace velmaro::session {

// The words of one edit: its success and failure, and what introduces the car files it could not
// handle (empty for edits without car files).
struct EditWords {
    operations::Message success;
    operations::Message failure;
    QString filesNotDone;
    // An edit that adds several cars says each one's success: those after the first.
    std::vector<operations::Message> furtherSuccesses = {};
};

// A car as the notices name it, with its manufacturer.
struct NamedCar {
    QString name;
    QString manufacturer;
};

EditWords AddCarWords(const QString& carName, const QString& manufacturer);
// The cars of an import, in their order: each one's success is add car's.
EditWords ImportCarsWords(const std::vector<NamedCar>& cars);
EditWords DeleteCarWords(const QString& carName);
EditWords AddManufacturerWords(const QString& manufacturer);
// `change` as the history describes it.
EditWords UndoWords(const QString& change);

// After an edit: the success (each car's, for an import), then a warning when the edit is not in the history, the car
// files that could not be handled, the preview picture that could not be copied and why textures stayed; or the failure
// with its reason and, when a table could not be put back, the safety copies kept for it.
Notices DescribeEdit(const operations::EditResult& result, const EditWords& words);

// A load that failed: the table, the reason and what puts a damaged table right.
Notice DescribeLoadError(const game::LoadError& error, const game::TablePaths& paths, operations::FileStore& store);

// An edit that was cut off and has been put back, or could not be yet.
Notice DescribeRecovered(const operations::RecoveryReport& report);

} // namespace velmaro::session
