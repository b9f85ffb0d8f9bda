#pragma once
// What the window's parts share while a load, an edit or the opening of a car package runs.

#include "main_window.h"

#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace velmaro::app {

// Keeps the window's inputs and menu disabled while a load or an edit runs, so that nothing can
// start another one from inside it (a message box shown meanwhile still handles events).
// Nested guards restore what the outer one found.
class TForm1::BusyGuard {
public:
    explicit BusyGuard(TForm1& window)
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
    TForm1& m_window;
    bool m_centralWasEnabled;
    bool m_menuWasEnabled;
};

// While the tables are read or written: the wait cursor, and the status bar says what runs; then
// the line of the last load again, until something says how the work came out. Not held while a
// box waits for the player, whose cursor stays the arrow.
class TForm1::WaitCursor {
public:
    WaitCursor(TForm1& window, const QString& doing)
        : m_window(window)
    {
        ++m_window.m_busy;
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
    TForm1& m_window;
};

} // namespace velmaro::app
