/*
 * Dialogs starts every open dialog in one folder and remembers where the player last picked from.
 * That folder is the folder of the last file chosen, or one level above the game folder before any
 * choice, or the home folder when no game folder is set. The QtDialogs methods do the showing with
 * Qt's QMessageBox and QFileDialog: a box with only OK, a yes/no question that leans to no, a
 * read-only folder picker, and the open and save file dialogs.
 */
#include "dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace velmaro::app {

QString Dialogs::chooseFile(QWidget* parent, const QString& title, const QString& filter)
{
    // A cancelled dialog returns an empty string, which leaves the remembered folder as it was.
    // Choosing "/games/cars/a.zip" makes "/games/cars" the start of the next dialog.
    const QString file = openFile(parent, title, filter, fileDialogFolder());
    if (!file.isEmpty())
        m_lastFolder = QFileInfo(file).absolutePath();
    return file;
}

QStringList Dialogs::chooseFiles(QWidget* parent, const QString& title, const QString& filter)
{
    const QStringList files = openFiles(parent, title, filter, fileDialogFolder());
    // Only the last file of the list decides which folder is remembered.
    if (!files.isEmpty())
        m_lastFolder = QFileInfo(files.back()).absolutePath();
    return files;
}

void Dialogs::setGameFolder(const QString& gameDir)
{
    // Setting the game folder does not clear a folder already remembered, so that folder still
    // wins in fileDialogFolder.
    m_gameFolder = gameDir;
}

QString Dialogs::fileDialogFolder() const
{
    // The order is: the last folder chosen, then the home folder when there is no game folder,
    // then the game folder's parent.
    if (!m_lastFolder.isEmpty())
        return m_lastFolder;
    if (m_gameFolder.isEmpty())
        return QDir::homePath();
    QDir beside(QDir::fromNativeSeparators(m_gameFolder));
    // For "C:\Games\Racer" the separators become "C:/Games/Racer", and cdUp makes it "C:/Games".
    // When cdUp fails, for example at a drive root or on a folder that does not exist, the cleaned
    // game folder itself is used.
    return beside.cdUp() ? beside.absolutePath() : QDir::cleanPath(QDir::fromNativeSeparators(m_gameFolder));
}

void QtDialogs::showMessage(QWidget* parent, const MessageBoxContent& box)
{
    QMessageBox message(box.icon, box.caption, box.text, QMessageBox::Ok, parent);
    message.setInformativeText(box.informativeText);
    message.setDetailedText(box.detailedText);
    message.exec();
}

bool QtDialogs::askQuestion(QWidget* parent, const MessageBoxContent& box)
{
    // No is both the default and the escape button, so Enter, Esc or closing the box all count as
    // no. Only an explicit Yes returns true.
    QMessageBox question(box.icon, box.caption, box.text, QMessageBox::Yes | QMessageBox::No, parent);
    question.setInformativeText(box.informativeText);
    question.setDetailedText(box.detailedText);
    question.setDefaultButton(QMessageBox::No);
    question.setEscapeButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}

QString QtDialogs::chooseFolder(QWidget* parent, const QString& prompt, const QString& startFolder)
{
    // ReadOnly takes the "new folder" button away: a game directory is chosen, never made.
    return QFileDialog::getExistingDirectory(parent, prompt, startFolder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
}

// A filter names its patterns twice: in the description the user reads, in that language's
// words, and after it in the form the dialog matches, which is not shown.
constexpr QFileDialog::Options kOpenOptions = QFileDialog::ReadOnly | QFileDialog::HideNameFilterDetails;

QString QtDialogs::openFile(QWidget* parent, const QString& title, const QString& filter, const QString& startFolder)
{
    return QFileDialog::getOpenFileName(parent, title, startFolder, filter, nullptr, kOpenOptions);
}

QStringList QtDialogs::openFiles(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& startFolder)
{
    return QFileDialog::getOpenFileNames(parent, title, startFolder, filter, nullptr, kOpenOptions);
}

QString QtDialogs::chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                                  const QString& filter)
{
    // Without ReadOnly, the save dialog lets the player make a folder. `suggested` is both the
    // start and the proposed name, because a file name inside the dir argument is preselected.
    return QFileDialog::getSaveFileName(parent, title, suggested, filter, nullptr, QFileDialog::HideNameFilterDetails);
}

} // namespace velmaro::app
