#include "app/widgets/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace velmaro::app {

QString Dialogs::chooseFile(QWidget* parent, const QString& title, const QString& filter)
{
    const QString file = openFile(parent, title, filter, fileDialogFolder());
    if (!file.isEmpty())
        m_lastFolder = QFileInfo(file).absolutePath();
    return file;
}

QStringList Dialogs::chooseFiles(QWidget* parent, const QString& title, const QString& filter)
{
    const QStringList files = openFiles(parent, title, filter, fileDialogFolder());
    if (!files.isEmpty())
        m_lastFolder = QFileInfo(files.back()).absolutePath();
    return files;
}

void Dialogs::setGameFolder(const QString& gameDir)
{
    m_gameFolder = gameDir;
}

QString Dialogs::fileDialogFolder() const
{
    if (!m_lastFolder.isEmpty())
        return m_lastFolder;
    if (m_gameFolder.isEmpty())
        return QDir::homePath();
    QDir beside(QDir::fromNativeSeparators(m_gameFolder));
    return beside.cdUp() ? beside.absolutePath() : QDir::cleanPath(QDir::fromNativeSeparators(m_gameFolder));
}

namespace {

// The texts' context for the translators (lupdate reads `MessageBoxes::tr`).
class MessageBoxes {
    Q_DECLARE_TR_FUNCTIONS(MessageBoxes)
};

// About where a box wraps its text: it is 400 to 500 pixels wide on small screens, and fewer
// characters than this fit a line only in large fonts.
constexpr qsizetype kCharsPerLine = 50;

qsizetype WrappedLines(const QString& line)
{
    return std::max<qsizetype>(1, (line.size() + kCharsPerLine - 1) / kCharsPerLine);
}

// The first lines of `text` that fit `room` lines, the last cut after a word; `room` is what is
// left of it afterwards. Returns `text` whole when it fits.
QString Head(const QString& text, qsizetype& room, bool& cut)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList kept;
    for (const QString& line : lines) {
        const qsizetype needed = WrappedLines(line);
        if (needed <= room) {
            kept.append(line);
            room -= needed;
            continue;
        }
        cut = true;
        if (room > 0) {
            QString head = line.left(room * kCharsPerLine - 1);
            const qsizetype blank = head.lastIndexOf(QLatin1Char(' '));
            if (blank > 0)
                head.truncate(blank);
            kept.append(head + QChar(0x2026));
            room = 0;
        }
        break;
    }
    return kept.join(QLatin1Char('\n'));
}

} // namespace

MessageBoxContent FittedToScreen(const MessageBoxContent& box)
{
    // One line for the note that says where the rest is.
    qsizetype room = kBoxTextLines - 1;
    bool cut = false;
    MessageBoxContent fitted = box;
    fitted.text = Head(box.text, room, cut);
    fitted.informativeText = Head(box.informativeText, room, cut);
    if (!cut)
        return box;
    const QString note = MessageBoxes::tr("(The whole text is in the details.)");
    if (fitted.informativeText.isEmpty())
        fitted.text += QLatin1Char('\n') + note;
    else
        fitted.informativeText += QLatin1Char('\n') + note;
    QStringList details;
    for (const QString& text : {box.text, box.informativeText, box.detailedText}) {
        if (!text.isEmpty())
            details.append(text);
    }
    fitted.detailedText = details.join(QStringLiteral("\n\n"));
    return fitted;
}

namespace {

// The box's text label begins at the height of its font's ascent, but the dots and accents of
// capitals (Ä, Ö, É) reach above it in many fonts, Wine's Tahoma and DejaVu Sans among them: on
// the first line they were cut off ("Anderung"). The label gets room above for the highest.
void MakeRoomForAccentsOfCapitals(QMessageBox& message)
{
    auto* label = message.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr)
        return;
    const QFontMetrics metrics(label->font());
    const int above =
        -metrics.tightBoundingRect(QStringLiteral("\u00C4\u00C5\u00C9\u00D6\u00DC\u00CA\u010C\u0160\u0419\u0401")).top()
        - metrics.ascent();
    if (above > 0)
        label->setContentsMargins(0, above, 0, 0);
}

} // namespace

std::unique_ptr<QMessageBox> QtDialogs::messageBox(QWidget* parent, const MessageBoxContent& box,
                                                   QMessageBox::StandardButtons buttons)
{
    const MessageBoxContent fitted = FittedToScreen(box);
    auto message = std::make_unique<QMessageBox>(fitted.icon, fitted.caption, fitted.text, buttons, parent);
    message->setInformativeText(fitted.informativeText);
    message->setDetailedText(fitted.detailedText);
    MakeRoomForAccentsOfCapitals(*message);
    return message;
}

void QtDialogs::showMessage(QWidget* parent, const MessageBoxContent& box)
{
    messageBox(parent, box, QMessageBox::Ok)->exec();
}

bool QtDialogs::askQuestion(QWidget* parent, const MessageBoxContent& box)
{
    const std::unique_ptr<QMessageBox> question = messageBox(parent, box, QMessageBox::Yes | QMessageBox::No);
    question->setDefaultButton(QMessageBox::No);
    question->setEscapeButton(QMessageBox::No);
    return question->exec() == QMessageBox::Yes;
}

int QtDialogs::chooseAction(QWidget* parent, const MessageBoxContent& box, const QStringList& actions)
{
    const std::unique_ptr<QMessageBox> choice = messageBox(parent, box, QMessageBox::NoButton);
    QList<QAbstractButton*> buttons;
    for (const QString& action : actions)
        buttons.append(choice->addButton(action, QMessageBox::AcceptRole));
    QPushButton* nothing = choice->addButton(MessageBoxes::tr("Change nothing"), QMessageBox::RejectRole);
    choice->setDefaultButton(nothing);
    choice->setEscapeButton(nothing);
    choice->exec();
    return static_cast<int>(buttons.indexOf(choice->clickedButton()));
}

QString QtDialogs::chooseFolder(QWidget* parent, const QString& prompt, const QString& startFolder)
{
    // ReadOnly takes the "new folder" button away: a game directory is chosen, never made.
    return QFileDialog::getExistingDirectory(parent, prompt, startFolder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
}

// A filter names its patterns twice: in the description the user reads, in that language's
// words, and after it in the form the dialog matches, which is not shown.
constexpr QFileDialog::Options kOpenOptions = QFileDialog::ReadOnly | QFileDialog::HideNameFilterDetails;

QString QtDialogs::openFile(QWidget* parent, const QString& title, const QString& filter, const QString& startFolder)
{
    return QFileDialog::getOpenFileName(parent, title, startFolder, filter, nullptr, kOpenOptions);
}

QStringList QtDialogs::openFiles(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& startFolder)
{
    return QFileDialog::getOpenFileNames(parent, title, startFolder, filter, nullptr, kOpenOptions);
}

QString QtDialogs::chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                                  const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, suggested, filter, nullptr, QFileDialog::HideNameFilterDetails);
}

} // namespace velmaro::app
