// The window's help and About menu, and the opening of help files, web pages and mail addresses.

#include "app/window/main_window.h"

#include "app/window/about_box.h"
#include "operations/messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace velmaro::app {

namespace {

// The folders that may hold the help files, in the order they are searched: `help` beside the
// program (the build tree, a Windows installation) and, for a program installed in a `bin`
// folder, `share/velmaro/help` beside that folder (/usr/bin and /usr/share/velmaro/help).
QStringList HelpFolders(const QString& programDir)
{
    const QDir dir(programDir);
    return {dir.filePath(QStringLiteral("help")),
            QDir::cleanPath(dir.filePath(QStringLiteral("../share/velmaro/help")))};
}

} // namespace

void MainWindow::onAbout()
{
    // One box, shown over the window without blocking it; asked for again, it comes to the front.
    if (!m_aboutBox->isVisible())
        m_aboutBox->move(frameGeometry().center() - m_aboutBox->rect().center());
    m_aboutBox->show();
    m_aboutBox->raise();
    m_aboutBox->activateWindow();
}

void MainWindow::onInstructions()
{
    // The help lies where the program was installed, whatever the working folder or the game
    // directory.
    const QString programDir = m_services.programDir.value_or(QCoreApplication::applicationDirPath());
    for (const QString& folder : HelpFolders(programDir)) {
        const QString path = QDir(folder).filePath(m_helpFile);
        if (QFileInfo(path).isFile()) {
            openUrl(QUrl::fromLocalFile(path), this);
            return;
        }
    }
    const operations::Message message = operations::HelpMissingMessage();
    dialogs().showMessage(this, {QMessageBox::Warning, message.caption, message.text, {}, {}});
}

void MainWindow::openUrl(const QUrl& url, QWidget* parent)
{
    const bool opened = m_services.openUrl ? m_services.openUrl(url) : QDesktopServices::openUrl(url);
    if (opened)
        return;
    // No browser or mail program: the player can still open it themselves, knowing where it is.
    const QString caption = tr("Cannot open");
    if (url.isLocalFile()) {
        dialogs().showMessage(parent,
                              {QMessageBox::Warning,
                               caption,
                               tr("No program could be found to open the help file. Open it "
                                  "in a web browser yourself:"),
                               QDir::toNativeSeparators(url.toLocalFile()),
                               {}});
    } else if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0) {
        dialogs().showMessage(parent,
                              {QMessageBox::Warning,
                               caption,
                               tr("No mail program could be found. Write to this address "
                                  "yourself:"),
                               url.path(),
                               {}});
    } else {
        dialogs().showMessage(parent,
                              {QMessageBox::Warning,
                               caption,
                               tr("No web browser could be found. Open this address "
                                  "yourself:"),
                               url.toString(),
                               {}});
    }
}

} // namespace velmaro::app
