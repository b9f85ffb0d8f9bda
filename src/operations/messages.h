#pragma once
// The texts of the message boxes both front ends show after a load or an edit, in the language
// chosen. Names are put into whole translated sentences.

#include <QString>

class QCoreApplication;

namespace velmaro::operations {

enum class Language { German, English, French };

// Installs the translation of `language` for the whole application; English needs none.
// Returns false when the translation could not be loaded.
bool UseLanguage(Language language);

struct Message {
    QString caption;
    QString text;
};

Message LoadErrorMessage(const QString& fileName);
Message CarAddedMessage(const QString& carName, const QString& manufacturer);
Message CarNotAddedMessage(const QString& carName, const QString& manufacturer);
Message CarRemovedMessage(const QString& carName);
Message CarNotRemovedMessage(const QString& carName);
Message ManufacturerAddedMessage(const QString& manufacturer);
Message ManufacturerNotAddedMessage(const QString& manufacturer);
Message HelpMissingMessage();
// `edit` as the history describes it: "added car 13 "Harrow Special"".
Message EditUndoneMessage(const QString& edit);
Message EditNotUndoneMessage(const QString& edit);

} // namespace velmaro::operations
