#pragma once
// The status bar's message: one line that gives way to the clock; a text longer than the room
// loses its middle (mostly a long folder), and the tip shows it whole.

#include <QLabel>
#include <QString>

namespace velmaro::app {

class StatusLine : public QLabel {
public:
    using QLabel::QLabel;
    void setMessage(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showElided();

    QString m_message;
};

} // namespace velmaro::app
