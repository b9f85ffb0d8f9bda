/*
 * Checks the text of fields bound for game tables against the code page of the loaded tables and
 * turns it into 8-bit bytes. validate clears the kept refusal, then asks the virtual
 * characterProblem, then the length limit, then the virtual complete to tell Acceptable from
 * Intermediate. The model-name validator puts file-name rules on top of the base character check.
 * UseCodePage must run once tables load, so that TableBytes reads the same code page back from
 * each field's validator.
 */
#include "app/widgets/text_validators.h"

#include "game/table_text.h"
#include "operations/edits.h"

#include <QLineEdit>
#include <QWidget>

#include <string>

namespace velmaro::app {

namespace {

// The first character of `text` that `codePage` cannot hold, or none.
QString FirstOutside(const QString& text, formats::CodePage codePage)
{
    // Tests one character at a time, so the refusal names the first one outside the code page
    // rather than the whole text.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, length);
        if (!game::ToTableText(one, codePage))
            return one;
        // Steps past the low surrogate just tested with its pair.
        i += length - 1;
    }
    return {};
}

} // namespace

RefusingValidator::RefusingValidator(int maxLength, QObject* parent)
    : QValidator(parent)
    , m_maxLength(maxLength)
{}

QValidator::State RefusingValidator::validate(QString& input, int& /*position*/) const
{
    // Cleared first, so an input taken after a refusal leaves no stale reason.
    m_lastRefusal.clear();
    const QString character = characterProblem(input);
    if (!character.isEmpty()) {
        m_lastRefusal = character;
        return Invalid;
    }
    // Counted in QString units, so a surrogate pair counts as two; a maxLength of 0 or below sets
    // no limit.
    if (m_maxLength > 0 && input.size() > m_maxLength) {
        m_lastRefusal = tr("Refused: this name holds at most %1 characters.").arg(m_maxLength);
        return Invalid;
    }
    // Intermediate keeps the text in the field while typing, but the field does not take it as
    // finished.
    return complete(input) ? Acceptable : Intermediate;
}

QString RefusingValidator::characterProblem(const QString& input) const
{
    if (const QString outside = FirstOutside(input, m_codePage); !outside.isEmpty())
        //: %2 is "code page 1250", "code page 1251" or "code page 1252" (Reasons).
        return tr("\"%1\" refused: the texts of this game's tables hold only characters of %2.")
            .arg(outside, game::CodePageName(m_codePage));
    return {};
}

bool RefusingValidator::complete(const QString& /*input*/) const
{
    return true;
}

QString ModelFileNameValidator::characterProblem(const QString& input) const
{
    if (QString problem = RefusingValidator::characterProblem(input); !problem.isEmpty())
        return problem;
    for (const QChar c : input) {
        // Below 0x20 are the C0 controls; 0x7F is DEL.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return tr("A control character was refused: a file name cannot hold it.");
        if (QStringLiteral("\\/:*?\"<>|").contains(c))
            return tr("\"%1\" refused: a file name cannot hold \\ / : * ? \" < > |.").arg(c);
    }
    // "falcon.4ds" would become falcon.4ds00.4ds: the ending is refused as it is typed or pasted.
    if (const auto bytes = game::ToTableText(input, codePage())) {
        if (const auto problem = operations::ModelNameSuffixProblem(*bytes, codePage()))
            return tr("Refused: %1.").arg(*problem);
    }
    return {};
}

bool ModelFileNameValidator::complete(const QString& input) const
{
    // For example, "car." is only Intermediate, since it can still become "car.x".
    return !(input.isEmpty() || input == QLatin1String(".") || input == QLatin1String("..")
             || input.endsWith(QLatin1Char('.')) || input.endsWith(QLatin1Char(' ')));
}

void UseCodePage(QWidget* root, formats::CodePage codePage)
{
    // Each validator is a child of its field.
    for (RefusingValidator* validator : root->findChildren<RefusingValidator*>())
        validator->setCodePage(codePage);
}

std::string TableBytes(const QLineEdit* field)
{
    const auto* validator = qobject_cast<const RefusingValidator*>(field->validator());
    // A field without a RefusingValidator is converted as code page 1252.
    const formats::CodePage codePage = validator ? validator->codePage() : formats::CodePage::Windows1252;
    const QString text = field->text();
    if (auto bytes = game::ToTableText(text, codePage))
        return std::move(*bytes);
    // Per-QChar fallback: each QChar that fails becomes one '?', so the rest of the text survives.
    std::string bytes;
    for (const QChar c : text) {
        const auto one = game::ToTableText(QString(c), codePage);
        bytes += one ? *one : std::string("?");
    }
    return bytes;
}

} // namespace velmaro::app
