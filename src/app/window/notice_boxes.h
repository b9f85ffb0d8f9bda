#pragma once
// The session's notices as message boxes: one box each, in the order they come.

#include "app/widgets/dialogs.h"

#include "session/notice.h"

class QWidget;

namespace velmaro::app {

// One path a line, as the system writes paths.
QString ListedPaths(const QStringList& paths);

// The box of `notice`; the paths follow its informative text.
MessageBoxContent NoticeBox(const session::Notice& notice);

void ShowNotices(Dialogs& dialogs, QWidget* parent, const session::Notices& notices);

} // namespace velmaro::app
