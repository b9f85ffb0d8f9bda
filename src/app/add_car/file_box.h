#pragma once
// A file box of the add-car wizard: a read-only field with a button, whose text changes only
// through the file dialog the button opens or when the wizard empties it. It keeps the full paths
// chosen; its text shows them: a one-file box its path, a box for several files their comma text.
// An optional box can be emptied again.

#include <QLineEdit>
#include <QStringList>

class QAction;

namespace velmaro::app {

class FileBox : public QLineEdit {
    Q_OBJECT
public:
    explicit FileBox(QWidget* parent = nullptr);

    // A box for several files shows their comma text, even of a single file.
    void setSeveralFiles(bool several) { m_several = several; }
    bool severalFiles() const { return m_several; }

    // The files chosen, in the dialog's order; none while the box is empty.
    const QStringList& paths() const { return m_paths; }
    QString path() const { return m_paths.value(0); }

    // Shows `paths` and keeps them; the text changes, so textChanged follows as after typing.
    void setPaths(const QStringList& paths);
    void clearPaths() { setPaths({}); }

    void setBrowseToolTip(const QString& text);

    // A box for an optional choice gets a second button that empties it (also Delete and
    // Backspace in the box); it shows only while the box holds a file. Its action is named after
    // the box with "Clear" appended.
    void setClearable(bool clearable);
    void setClearToolTip(const QString& text);

signals:
    // The button was pressed, or Space, Enter or F4 in the box: the owner opens the dialog.
    void browseRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateClearAction();

    QAction* m_browse;
    QAction* m_clear = nullptr;
    QStringList m_paths;
    bool m_several = false;
};

// The standard comma text of a list: entries joined by commas, an entry that holds a blank, a
// control character, a comma or a double quote enclosed in double quotes with its double quotes
// doubled. C:\My Cars\a.bmp and C:\b.tga give "C:\My Cars\a.bmp",C:\b.tga.
QString CommaText(const QStringList& entries);

} // namespace velmaro::app
