#pragma once
// What the window's parts share while a load, an edit or the opening of a car package runs.

#include "app/window/main_window.h"

#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace velmaro::app {

// Takes the clicks and keys that wait to be handled and drops them: they were made while the
// window was busy, meant for what it showed then, and would otherwise land on whatever it shows
// now (another page, a button in the clicked place).
inline void DropWaitingInput()
{
    class Drop final : public QObject {
    public:
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TabletPress:
            case QEvent::TabletRelease: return true;
            default: return false;
            }
        }
    } drop;
    QCoreApplication::instance()->installEventFilter(&drop);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&drop);
}

// Keeps the window's inputs and menu disabled while a load or an edit runs, so that nothing can
// start another one from inside it (a message box shown meanwhile still handles events). The
// input that came meanwhile is dropped before the inputs come back. Nested guards restore what
// the outer one found.
class MainWindow::BusyGuard {
public:
    explicit BusyGuard(MainWindow& window)
        : m_window(window)
        , m_centralWasEnabled(window.centralWidget()->isEnabled())
        , m_menuWasEnabled(window.menuBar()->isEnabled())
    {
        ++m_window.m_busy;
        m_window.centralWidget()->setEnabled(false);
        m_window.menuBar()->setEnabled(false);
    }
    ~BusyGuard()
    {
        if (m_window.m_busy == 1)
            DropWaitingInput();
        m_window.centralWidget()->setEnabled(m_centralWasEnabled);
        m_window.menuBar()->setEnabled(m_menuWasEnabled);
        // A close asked for during the edit comes now that it has ended.
        if (--m_window.m_busy == 0 && m_window.m_closeWhenIdle) {
            m_window.m_closeWhenIdle = false;
            QTimer::singleShot(0, &m_window, &QWidget::close);
        }
    }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    MainWindow& m_window;
    bool m_centralWasEnabled;
    bool m_menuWasEnabled;
};

// While the tables are read or written: the wait cursor, and the status bar says what runs; then
// the line of the last load again, until something says how the work came out. Not held while a
// box waits for the player, whose cursor stays the arrow.
class MainWindow::WaitCursor {
public:
    WaitCursor(MainWindow& window, const QString& doing)
        : m_window(window)
    {
        ++m_window.m_busy;
        // The 3D previews read the game's models and textures on threads of their own; on
        // Windows a file open there could not be removed or replaced by the work.
        m_window.waitForPreviews();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_window.showStatus(doing);
        // The work runs before the event loop comes round again: the line is painted now.
        m_window.statusBar()->repaint();
    }
    ~WaitCursor()
    {
        m_window.showStatus(m_window.m_status ? m_window.m_status() : QString());
        QApplication::restoreOverrideCursor();
        --m_window.m_busy;
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    MainWindow& m_window;
};

} // namespace velmaro::app
