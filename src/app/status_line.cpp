#include "status_line.h"

namespace velmaro::app {

void StatusLine::setMessage(const QString& text)
{
    m_message = text;
    setToolTip(text);
    showElided();
}

void StatusLine::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    showElided();
}

void StatusLine::showElided()
{
    const int room = contentsRect().width();
    setText(room > 0 ? fontMetrics().elidedText(m_message, Qt::ElideMiddle, room) : m_message);
}

} // namespace velmaro::app
