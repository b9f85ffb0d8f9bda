/*
 * Keeps a status bar label showing the local date and time. The constructor starts a 10 ms
 * single-shot timer, and its handler writes the text and then starts the one-second timer that
 * rewrites it. ClockText joins the locale's short date format to its long time format, with the
 * time zone field removed.
 */
#include "app/window/status_clock.h"

#include "app/widgets/control_names.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTimer>

namespace velmaro::app {

namespace names = controls::main_window;

QString ClockText(const QDateTime& time, const QLocale& locale)
{
    // Qt's long time format ends in the time zone ("HH:mm:ss t"); the clock shows the time alone,
    // as the system's own long time format does.
    static const QRegularExpression timeZone(QStringLiteral("\\s*\\bt+\\b"));
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(timeZone);
    return QLatin1Char(' ')
        + locale.toString(time, locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') + timeFormat);
}

StatusClock::StatusClock(QLabel* label, const QLocale& locale, QObject* parent)
    : QObject(parent)
    , m_label(label)
    , m_locale(locale)
    , m_timer1(new QTimer(this))
    , m_timer2(new QTimer(this))
{
    m_timer1->setObjectName(QLatin1String(names::kClockStartTimer));
    m_timer1->setInterval(10);
    m_timer1->setSingleShot(true);
    m_timer2->setObjectName(QLatin1String(names::kClockTimer));
    // Not single-shot, so once started it fires every second until it is destroyed.
    m_timer2->setInterval(1000);
    connect(m_timer1, &QTimer::timeout, this, &StatusClock::Timer1Timer);
    connect(m_timer2, &QTimer::timeout, this, &StatusClock::Timer2Timer);
    m_timer1->start();
}

void StatusClock::Timer1Timer()
{
    m_label->setText(ClockText(QDateTime::currentDateTime(), m_locale));
    // The repeating timer starts only after the first text has been written.
    m_timer2->start();
}

void StatusClock::Timer2Timer()
{
    m_label->setText(ClockText(QDateTime::currentDateTime(), m_locale));
}

} // namespace velmaro::app
