#pragma once
// The clock in the status bar: the local date and time, first shown 10 ms after start
// (Timer1), then once a second (Timer2).

#include <QDateTime>
#include <QLocale>
#include <QObject>

class QLabel;
class QTimer;

namespace velmaro::app {

// The status bar's text: a blank, the short date, a blank and the time with seconds, in the
// formats of `locale`.
QString ClockText(const QDateTime& time, const QLocale& locale);

class StatusClock : public QObject {
    Q_OBJECT
public:
    // Starts at once; `label` shows the text.
    StatusClock(QLabel* label, const QLocale& locale, QObject* parent);

private:
    void Timer1Timer();
    void Timer2Timer();

    QLabel* m_label;
    QLocale m_locale;
    QTimer* m_timer1;
    QTimer* m_timer2;
};

} // namespace velmaro::app
