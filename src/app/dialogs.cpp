#include "dialogs.h"

#include <QFileDialog>

namespace velmaro::app {

void QtDialogs::showMessage(QWidget* parent, const MessageBoxContent& box)
{
    QMessageBox message(box.icon, box.caption, box.text, QMessageBox::Ok, parent);
    message.setInformativeText(box.informativeText);
    message.setDetailedText(box.detailedText);
    message.exec();
}

QString QtDialogs::chooseFolder(QWidget* parent, const QString& prompt, const QString& startFolder)
{
    // ReadOnly takes the "new folder" button away: a game directory is chosen, never made.
    return QFileDialog::getExistingDirectory(parent, prompt, startFolder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
}

QString QtDialogs::chooseFile(QWidget* parent, const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, QString(), filter, nullptr, QFileDialog::ReadOnly);
}

QStringList QtDialogs::chooseFiles(QWidget* parent, const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, title, QString(), filter, nullptr, QFileDialog::ReadOnly);
}

} // namespace velmaro::app
