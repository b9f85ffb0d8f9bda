#pragma once
// Every message box and file dialog of the window goes through this seam, so that tests can read
// what a box says and answer a dialog in place of a person. The running program uses QtDialogs:
// the real QMessageBox and QFileDialog.

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace velmaro::app {

struct MessageBoxContent {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    QString informativeText; // shown below the text
    QString detailedText;    // behind the box's details button
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A box with one OK button; returns once the user has closed it.
    virtual void showMessage(QWidget* parent, const MessageBoxContent& box) = 0;
    // A box with Yes and No, No the default (Enter and Escape answer No); true for Yes.
    virtual bool askQuestion(QWidget* parent, const MessageBoxContent& box) = 0;
    // A box with a button for each of `actions` and one that does nothing, the default (Enter and
    // Escape choose it); returns the index of the action chosen, or -1 for nothing.
    virtual int chooseAction(QWidget* parent, const MessageBoxContent& box, const QStringList& actions) = 0;
    // An existing folder, or empty when the user cancelled. The dialog offers no way to make one.
    virtual QString chooseFolder(QWidget* parent, const QString& prompt, const QString& startFolder) = 0;
    // One existing file, or empty when cancelled. `filter` as QFileDialog takes it. The dialog
    // opens in the folder of the file chosen last, the first time in the folder that holds the
    // game folder (where mods are usually unpacked), never in the program's folder.
    QString chooseFile(QWidget* parent, const QString& title, const QString& filter);
    // Existing files in the order chosen, or none when cancelled; opens as chooseFile does.
    QStringList chooseFiles(QWidget* parent, const QString& title, const QString& filter);
    // A file to write, starting at `suggested`, or empty when cancelled. The dialog itself asks
    // before an existing file is chosen.
    virtual QString chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                                   const QString& filter) = 0;

    // The game folder loaded, where the file dialogs open until a file has been chosen.
    void setGameFolder(const QString& gameDir);
    // The folder the next file dialog opens in; empty when there is none yet.
    QString fileDialogFolder() const;

protected:
    // The file dialogs themselves, opening in `startFolder`.
    virtual QString openFile(QWidget* parent, const QString& title, const QString& filter,
                             const QString& startFolder) = 0;
    virtual QStringList openFiles(QWidget* parent, const QString& title, const QString& filter,
                                  const QString& startFolder) = 0;

private:
    QString m_gameFolder;
    QString m_lastFolder;
};

// A box no taller than a small screen: texts longer than kBoxTextLines lines (a long line counted
// as the lines it wraps to) keep their first lines and say that the whole text is in the details,
// which then begin with it.
inline constexpr int kBoxTextLines = 16;
MessageBoxContent FittedToScreen(const MessageBoxContent& box);

class QtDialogs final : public Dialogs {
public:
    // The box showMessage (OK) and askQuestion (Yes and No) show, fitted to the screen.
    static std::unique_ptr<QMessageBox> messageBox(QWidget* parent, const MessageBoxContent& box,
                                                   QMessageBox::StandardButtons buttons);

    void showMessage(QWidget* parent, const MessageBoxContent& box) override;
    bool askQuestion(QWidget* parent, const MessageBoxContent& box) override;
    int chooseAction(QWidget* parent, const MessageBoxContent& box, const QStringList& actions) override;
    QString chooseFolder(QWidget* parent, const QString& prompt, const QString& startFolder) override;
    QString chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                           const QString& filter) override;

protected:
    QString openFile(QWidget* parent, const QString& title, const QString& filter, const QString& startFolder) override;
    QStringList openFiles(QWidget* parent, const QString& title, const QString& filter,
                          const QString& startFolder) override;
};

} // namespace velmaro::app
