#include "app/window/about_box.h"

#include "app/widgets/control_names.h"
#include "i18n/language.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace velmaro::app {

namespace {

namespace names = controls::about_box;

constexpr QSize kClientSize(341, 243);
constexpr QRect kLabelGeometry(16, 16, 313, 177);
constexpr QRect kButtonGeometry(128, 204, 89, 21);
constexpr int kFontPixelSize = 11;

} // namespace

QString HomePage()
{
    return QStringLiteral(VELMARO_HOMEPAGE);
}

QString ContactMail()
{
    return QStringLiteral(VELMARO_CONTACT_MAIL);
}

bool IsConfiguredLink(const QString& address)
{
    if (address.trimmed().isEmpty())
        return false;
    // The example domains (RFC 2606) stand for an address not chosen yet.
    const QString host =
        address.contains(QLatin1Char('@')) ? address.section(QLatin1Char('@'), -1) : QUrl(address).host();
    static const QRegularExpression placeholder(QStringLiteral("(^|\\.)example\\.(org|com|net)$"),
                                                QRegularExpression::CaseInsensitiveOption);
    return !host.isEmpty() && !placeholder.match(host).hasMatch();
}

bool IsOpenableLink(const QUrl& link)
{
    if (!link.isValid())
        return false;
    const QString scheme = link.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !link.host().isEmpty();
    return scheme == QLatin1String("mailto") && !link.path().isEmpty();
}

AboutBox::AboutBox(LinkOpener openLink, QWidget* parent)
    : QDialog(parent)
    , m_openLink(std::move(openLink))
{
    setObjectName(QLatin1String(names::kBox));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setModal(false);
    QFont boxFont(QStringLiteral("Tahoma"));
    boxFont.setPixelSize(kFontPixelSize);
    setFont(boxFont);

    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName(QLatin1String(names::kText));
    m_textLabel->setGeometry(kLabelGeometry);
    m_textLabel->setTextFormat(Qt::RichText);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_textLabel->setWordWrap(true);
    // Links are opened here, after a look at where they lead, never by the label itself.
    m_textLabel->setOpenExternalLinks(false);
    m_textLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(m_textLabel, &QLabel::linkActivated, this, &AboutBox::onLinkActivated);

    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QLatin1String(names::kCloseButton));
    m_closeButton->setGeometry(kButtonGeometry);
    m_closeButton->setDefault(true);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);

    retranslateUi();
}

QString AboutBox::aboutText()
{
    // The notes are whole lines with their breaks, as each language lays them out; the makers'
    // lines take their breaks from here, so that every language closes the same way. The title is
    // bold only: it links nowhere, so it does not look like a link.
    QString text = QStringLiteral("<b>%1</b><br><br>").arg(i18n::AppTitleAndVersion().toHtmlEscaped());
    text += tr("The program is still in beta status and has faults and no full performance range.<br>", "beta note");
    // The editions by the code page of their texts, as tables/version.txt names them
    // (formats::EditionCodePage); the File menu can choose another code page for a folder.
    text += tr("Supported game editions: code page 1252 (English, German, French, Italian, Spanish, ...), 1250 "
               "(Czech, Polish, Hungarian, Slovak, Slovenian, Croatian, Romanian) and 1251 (Russian, Ukrainian, "
               "Belarusian, Bulgarian, Serbian, Macedonian).<br>",
               "editions note");
    text += tr("For damages of any type no liability is assumed!<br><br><br>", "liability note");
    text += tr("French translation: the Velmaro team", "credit for the French translation") + QLatin1String("<br><br>");
    text += tr("© The authors of Velmaro. Free software under the GNU General Public License, version 3 or later.",
               "rights notice")
        + QLatin1String("<br>");
    // A build that names no home page or no address (or only a placeholder of the example
    // domains) shows no link for it rather than one that leads nowhere.
    QStringList links;
    if (const QString homePage = HomePage(); IsConfiguredLink(homePage))
        links.append(tr("Home page: %1", "link to the home page")
                         .arg(QStringLiteral("<a href=\"%1\">%1</a>").arg(homePage.toHtmlEscaped())));
    if (const QString mail = ContactMail(); IsConfiguredLink(mail))
        links.append(
            tr("Mail: %1", "mail link").arg(QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(mail.toHtmlEscaped())));
    text += links.join(QLatin1String("<br>"));
    return text;
}

void AboutBox::retranslateUi()
{
    setWindowTitle(tr("About", "caption of the About box"));
    m_closeButton->setText(tr("&Close"));
    m_textLabel->setText(aboutText());
    // The box keeps its designed width; where a language's text needs more lines than the
    // designed height holds, the box grows downwards rather than cutting the text off.
    const int labelHeight = std::max(kLabelGeometry.height(), m_textLabel->heightForWidth(kLabelGeometry.width()));
    const int grown = labelHeight - kLabelGeometry.height();
    m_textLabel->setGeometry(QRect(kLabelGeometry.topLeft(), QSize(kLabelGeometry.width(), labelHeight)));
    m_closeButton->setGeometry(kButtonGeometry.translated(0, grown));
    setFixedSize(kClientSize + QSize(0, grown));
}

void AboutBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void AboutBox::onLinkActivated(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!IsOpenableLink(url))
        return;
    if (m_openLink)
        m_openLink(url);
    else
        QDesktopServices::openUrl(url);
}

} // namespace velmaro::app
