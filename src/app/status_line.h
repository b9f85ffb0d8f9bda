#pragma once
// The status bar's message: one line that gives way to the clock; a text longer than the room
// is shortened (see FitStatusText), and the tip shows it whole.

#include <QLabel>
#include <QString>

class QFontMetrics;

namespace velmaro::app {

// `text` as it fits into `room` pixels: a path in it loses its first folders ("…/Mafia/tables/"),
// never its file name; what still does not fit is cut after a whole word, with an ellipsis.
QString FitStatusText(const QString& text, const QFontMetrics& metrics, int room);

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
