#pragma once
// The status bar's message: one line that gives way to the clock; a text longer than the room
// is shortened (see FitStatusText), and the tip shows it whole.
//
// A message stays until the next one. A note (why a field refused a character, how a save came
// out) covers it for kNoteTime or until its field changes again, and then the message comes back.

#include <QLabel>
#include <QString>

#include <chrono>

class QFontMetrics;
class QTimer;

namespace velmaro::app {

// `text` as it fits into `room` pixels: a path in it loses its first folders ("…/Mafia/tables/"),
// never its file name; what still does not fit is cut after a whole word, with an ellipsis.
QString FitStatusText(const QString& text, const QFontMetrics& metrics, int room);

class StatusLine : public QLabel {
public:
    // Long enough to read a refusal of two lines' length twice.
    static constexpr std::chrono::milliseconds kNoteTime{10000};

    explicit StatusLine(QWidget* parent = nullptr);

    // Shows `text` until the next message; a note shown ends.
    void setMessage(const QString& text);
    // Shows `text` over the message for kNoteTime. `about` (a field) ends it sooner: endNote.
    void showNote(const QString& text, const QObject* about = nullptr);
    // Ends the note about `about`, when it is the one shown: the message comes back.
    void endNote(const QObject* about);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void display(const QString& text);
    void showElided();

    QString m_message; // the line the notes cover
    QString m_shown;
    bool m_noting = false;
    const QObject* m_noteAbout = nullptr;
    QTimer* m_noteTimer;
};

} // namespace velmaro::app
