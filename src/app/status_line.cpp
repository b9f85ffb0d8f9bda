/*
 * Shows a lasting message that a timed note may cover for a while. showNote starts the single-shot
 * timer, and its timeout or endNote brings the message back, while setMessage drops any note. Each
 * text shown is kept whole in the tooltip and elided in the middle to fit the label's width, and
 * is elided again on every resize.
 */
#include "status_line.h"

#include <QTimer>

namespace velmaro::app {

StatusLine::StatusLine(QWidget* parent)
    : QLabel(parent)
    , m_noteTimer(new QTimer(this))
{
    m_noteTimer->setObjectName(QStringLiteral("StatusNoteTimer"));
    m_noteTimer->setSingleShot(true);
    m_noteTimer->setInterval(kNoteTime);
    connect(m_noteTimer, &QTimer::timeout, this, [this] { endNote(m_noteAbout); });
}

void StatusLine::setMessage(const QString& text)
{
    m_noteTimer->stop();
    m_noting = false;
    m_noteAbout = nullptr;
    m_message = text;
    display(text);
}

void StatusLine::showNote(const QString& text, const QObject* about)
{
    m_noting = true;
    m_noteAbout = about;
    m_noteTimer->start();
    display(text);
}

void StatusLine::endNote(const QObject* about)
{
    // Only the note's own object can end it, so an older sender cannot end a newer note.
    if (!m_noting || about != m_noteAbout)
        return;
    m_noteTimer->stop();
    m_noting = false;
    m_noteAbout = nullptr;
    display(m_message);
}

void StatusLine::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    showElided();
}

void StatusLine::display(const QString& text)
{
    m_shown = text;
    setToolTip(text);
    showElided();
}

void StatusLine::showElided()
{
    const int room = contentsRect().width();
    // With no width yet (before layout), the text is shown unshortened.
    setText(room > 0 ? fontMetrics().elidedText(m_shown, Qt::ElideMiddle, room) : m_shown);
}

} // namespace velmaro::app
