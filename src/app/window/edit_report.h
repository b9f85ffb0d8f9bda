#pragma once
// The boxes that follow an edit: the success box, then a warning when the edit is not in the
// history, a box naming the car files that could not be handled, one naming the preview picture
// that could not be copied and one saying why textures stayed; or the failure box with the reason
// in its text and, when a table could not be put back, the safety copies that were kept for it.

#include "app/widgets/dialogs.h"

#include "operations/messages.h"
#include "operations/requests.h"

class QWidget;

namespace velmaro::app {

// One path a line, as the system writes paths.
QString ListedPaths(const QStringList& paths);

// `filesNotDoneText` introduces the list of car files the edit could not handle.
void ReportEdit(Dialogs& dialogs, QWidget* parent, const operations::EditResult& result,
                const operations::Message& success, const operations::Message& failure,
                const QString& filesNotDoneText);

} // namespace velmaro::app
