/*
 * Turns the session's notices into message box contents and shows them through the Dialogs helper,
 * one box after another. The kind of each notice picks the icon; its caption, text, informative
 * text with paths and details fill the rest.
 */
#include "app/window/notice_boxes.h"

#include <QDir>

namespace velmaro::app {

QString ListedPaths(const QStringList& paths)
{
    QStringList lines;
    for (const QString& path : paths)
        lines.append(QDir::toNativeSeparators(path));
    return lines.join(QLatin1Char('\n'));
}

MessageBoxContent NoticeBox(const session::Notice& notice)
{
    // Information breaks out of the switch to the final return, which also covers any value
    // outside the three kinds.
    const auto icon = [&] {
        switch (notice.kind) {
        case session::Notice::Kind::Warning: return QMessageBox::Warning;
        case session::Notice::Kind::Critical: return QMessageBox::Critical;
        case session::Notice::Kind::Information: break;
        }
        return QMessageBox::Information;
    }();
    return {icon, notice.caption, notice.text, notice.informativeWithPaths(), notice.details};
}

void ShowNotices(Dialogs& dialogs, QWidget* parent, const session::Notices& notices)
{
    // The boxes come one by one in list order. An empty list shows none.
    for (const session::Notice& notice : notices)
        dialogs.showMessage(parent, NoticeBox(notice));
}

} // namespace velmaro::app
