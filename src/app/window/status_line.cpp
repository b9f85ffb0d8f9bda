/*
 * Fits one line of status text into the label's width and switches it between a lasting message
 * and a timed note. FitStatusText first shortens the longest path in the text by dropping its
 * leading folders, then cuts whole words from the end and adds an ellipsis. StatusLine keeps the
 * message in m_message and the text on screen in m_shown. Every change goes through display, which
 * sets the full text as the tooltip and re-fits it, and each resize fits m_shown again to the new
 * width.
 */
#include "app/window/status_line.h"

#include "app/widgets/control_names.h"

#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace velmaro::app {

namespace names = controls::main_window;

QString FitStatusText(const QString& text, const QFontMetrics& metrics, int room)
{
    const auto fits = [&](const QString& candidate) { return metrics.horizontalAdvance(candidate) <= room; };
    // Text that already fits comes back unchanged, with no ellipsis.
    if (fits(text))
        return text;
    const QString ellipsis(QChar(0x2026));
    QStringList words = text.split(QLatin1Char(' '));
    // The longest run of words with a separator is a path ("C:\\Games\\Illusion Softworks\\Mafia\\"):
    // its folders give way first, from the front, and its file name stays whole.
    const auto isPathWord = [](const QString& word) {
        return word.contains(QLatin1Char('/')) || word.contains(QLatin1Char('\\'));
    };
    qsizetype runStart = -1;
    qsizetype runLength = 0;
    // Scans for runs of adjacent words that each hold a slash or backslash, so a path with spaces
    // in it counts as one run.
    for (qsizetype i = 0; i < words.size();) {
        qsizetype j = i;
        while (j < words.size() && isPathWord(words[j]))
            ++j;
        if (j > i) {
            const qsizetype length = words.mid(i, j - i).join(QLatin1Char(' ')).size();
            // Runs are compared by their joined length; with a strict greater-than, the earlier
            // run wins a tie.
            if (runStart < 0 || length > words.mid(runStart, runLength).join(QLatin1Char(' ')).size()) {
                runStart = i;
                runLength = j - i;
            }
            i = j;
        } else {
            ++i;
        }
    }
    if (runStart >= 0) {
        const QString before = words.mid(0, runStart).join(QLatin1Char(' '));
        const QString after = words.mid(runStart + runLength).join(QLatin1Char(' '));
        const QString original = words.mid(runStart, runLength).join(QLatin1Char(' '));
        // A backslash anywhere in the run makes it the separator; otherwise the slash is.
        const QChar separator = original.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
        QStringList parts = original.split(separator);
        const auto joined = [&](const QString& path) {
            QString line = before.isEmpty() ? path : before + QLatin1Char(' ') + path;
            return after.isEmpty() ? line : line + QLatin1Char(' ') + after;
        };
        // The last part is the file name; after a folder's final separator it is empty or a
        // colon, and the folder's own name stays.
        const QString& last = parts.back();
        // For "C:\Games\Illusion Softworks\Mafia\" the parts are "C:", "Games", "Illusion
        // Softworks", "Mafia" and "". The last part has no letter or digit, so two parts are kept.
        // The tries are then "…\Games\Illusion Softworks\Mafia\", "…\Illusion Softworks\Mafia\"
        // and "…\Mafia\".
        const bool lastIsName = std::any_of(last.begin(), last.end(), [](QChar c) { return c.isLetterOrNumber(); });
        const qsizetype kept = lastIsName ? 1 : 2;
        while (parts.size() > kept) {
            parts.removeFirst();
            const QString line = joined(ellipsis + separator + parts.join(separator));
            if (fits(line))
                return line;
        }
        // When even the shortest path form is too wide, the word cut below works on that form, not
        // on the original words.
        words = joined(ellipsis + separator + parts.join(separator)).split(QLatin1Char(' '));
    }
    // Still too long: whole words from the start, as many as fit, then the ellipsis.
    QString shown;
    for (const QString& word : words) {
        const QString longer = shown.isEmpty() ? word : shown + QLatin1Char(' ') + word;
        // The ellipsis is counted in each test, so the returned text fits with it. If not even the
        // first word fits, the result is the ellipsis alone.
        if (!fits(longer + ellipsis))
            break;
        shown = longer;
    }
    return shown + ellipsis;
}

StatusLine::StatusLine(QWidget* parent)
    : QLabel(parent)
    , m_noteTimer(new QTimer(this))
{
    m_noteTimer->setObjectName(QLatin1String(names::kStatusNoteTimer));
    m_noteTimer->setSingleShot(true);
    m_noteTimer->setInterval(kNoteTime);
    // The timeout passes the note's own subject, so endNote's check passes and the message
    // returns.
    connect(m_noteTimer, &QTimer::timeout, this, [this] { endNote(m_noteAbout); });
}

void StatusLine::setMessage(const QString& text)
{
    // Stopping the timer and clearing the note means a later endNote or timeout does nothing.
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
    // Restarting the timer gives each new note the full kNoteTime, and the newer subject replaces
    // the older one.
    m_noteTimer->start();
    display(text);
}

void StatusLine::endNote(const QObject* about)
{
    // A call about another object, or one made while no note is shown, is ignored. A note shown
    // with a null subject ends on endNote(nullptr).
    if (!m_noting || about != m_noteAbout)
        return;
    m_noteTimer->stop();
    m_noting = false;
    m_noteAbout = nullptr;
    display(m_message);
}

void StatusLine::resizeEvent(QResizeEvent* event)
{
    // The base class handles the resize first, so contentsRect below has the new size.
    QLabel::resizeEvent(event);
    showElided();
}

void StatusLine::display(const QString& text)
{
    m_shown = text;
    // The tooltip always carries the unshortened text.
    setToolTip(text);
    showElided();
}

void StatusLine::showElided()
{
    // Before the label has any width, the text is set whole rather than fitted to zero pixels.
    const int room = contentsRect().width();
    setText(room > 0 ? FitStatusText(m_shown, fontMetrics(), room) : m_shown);
}

} // namespace velmaro::app
