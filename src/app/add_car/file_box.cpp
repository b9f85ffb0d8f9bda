/*
 * A read-only line edit that holds file paths chosen elsewhere: its trailing browse button, or
 * Space, Enter or F4, emits browseRequested, and whoever listens calls setPaths with the files
 * picked. An optional clear button, shown only while paths are held, empties the box through
 * clearPaths, also from Delete or Backspace.
 */
#include "app/add_car/file_box.h"

#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

namespace velmaro::app {

FileBox::FileBox(QWidget* parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    m_browse = addAction(style()->standardIcon(QStyle::SP_DialogOpenButton), QLineEdit::TrailingPosition);
    connect(m_browse, &QAction::triggered, this, [this] {
        // A box not in use is greyed and cannot be opened, by its button or otherwise.
        if (isEnabled())
            emit browseRequested();
    });
}

void FileBox::setPaths(const QStringList& paths)
{
    // The stored paths keep their own separators; only the text and tip show native ones.
    m_paths = paths;
    QStringList shown;
    for (const QString& path : paths)
        shown.append(QDir::toNativeSeparators(path));
    // A box for several files shows them as one comma list; otherwise only the first path shows.
    setText(m_several ? CommaText(shown) : shown.value(0));
    // A narrow box shows only the end of a long path; the tip shows every file whole.
    setToolTip(shown.join(QLatin1Char('\n')));
    updateClearAction();
}

void FileBox::setClearable(bool clearable)
{
    if (clearable && !m_clear) {
        m_clear = addAction(style()->standardIcon(QStyle::SP_LineEditClearButton), QLineEdit::TrailingPosition);
        // Named from the box's name at this moment, so the box needs its name before it is made
        // clearable.
        m_clear->setObjectName(objectName() + QLatin1String("Clear"));
        connect(m_clear, &QAction::triggered, this, [this] {
            if (isEnabled())
                clearPaths();
        });
    } else if (!clearable && m_clear) {
        // Deleting the action takes its button off the box.
        delete m_clear;
        m_clear = nullptr;
    }
    updateClearAction();
}

void FileBox::setClearToolTip(const QString& text)
{
    if (m_clear)
        m_clear->setToolTip(text);
}

void FileBox::updateClearAction()
{
    if (m_clear)
        m_clear->setVisible(!m_paths.isEmpty());
}

void FileBox::setBrowseToolTip(const QString& text)
{
    m_browse->setToolTip(text);
}

void FileBox::keyPressEvent(QKeyEvent* event)
{
    // The button takes no keyboard focus; these keys open the dialog from the box itself.
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4:
        // KeypadModifier comes with Enter on the numeric keypad.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            m_browse->trigger();
            return;
        }
        break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (m_clear && event->modifiers() == Qt::NoModifier) {
            m_clear->trigger();
            return;
        }
        break;
    default: break;
    }
    QLineEdit::keyPressEvent(event);
}

QString CommaText(const QStringList& entries)
{
    QStringList parts;
    for (const QString& entry : entries) {
        const bool quoted = std::any_of(entry.begin(), entry.end(), [](QChar c) {
            // Blanks, control characters, quotes and commas call for quoting: a,b gives "a,b" and
            // say "hi" gives "say ""hi""".
            return c.unicode() <= 0x20 || c == QLatin1Char('"') || c == QLatin1Char(',');
        });
        if (quoted) {
            QString inner = entry;
            inner.replace(QLatin1String("\""), QLatin1String("\"\""));
            parts.append(QLatin1Char('"') + inner + QLatin1Char('"'));
        } else {
            parts.append(entry);
        }
    }
    return parts.join(QLatin1Char(','));
}

} // namespace velmaro::app
