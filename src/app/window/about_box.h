#pragma once
// The About box: the program's name and version, notes on its state and on the game editions it
// reads, who made it and under which licence, with a link to the home page and a mail link. It is
// made once, hidden, with the main window, shown without blocking it, and hidden again when
// closed; a change of language rewrites it at once, also while it is shown.

#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;

namespace velmaro::app {

// The home page and the contact address are set once, in the build configuration
// (VELMARO_HOMEPAGE, VELMARO_CONTACT_MAIL).
QString HomePage();
QString ContactMail();

// Whether a configured home page or mail address is a real one: not empty and not in one of the
// example domains that stand for an address not chosen yet.
bool IsConfiguredLink(const QString& address);

// Only web pages and mail addresses are opened from the About text; anything else a link might
// name (a local file, a program) is not.
bool IsOpenableLink(const QUrl& link);

class AboutBox : public QDialog {
    Q_OBJECT
public:
    using LinkOpener = std::function<void(const QUrl&)>;

    // `openLink` opens a web page or a mail address; none: the system's handler.
    explicit AboutBox(LinkOpener openLink = {}, QWidget* parent = nullptr);

    // The About text in the language installed now: the bold name and version, the notes of the
    // language and the four lines about the makers and the licence.
    static QString aboutText();

    // Sets the About text, the caption and the button in the language installed now.
    void retranslateUi();

protected:
    void changeEvent(QEvent* event) override;

private:
    void onLinkActivated(const QString& link);

    LinkOpener m_openLink;
    QLabel* m_textLabel;
    QPushButton* m_closeButton;
};

} // namespace velmaro::app
