#pragma once
// Fields whose text goes into a game table take only what the table can hold: the game's texts are
// 8-bit, in the code page of the game's edition, so a character outside it is refused as it is
// typed or pasted. A field never drops input silently: the validator keeps why it refused the last
// input, and the window shows that when the field reports the input rejected.

#include "formats/code_page.h"

#include <QValidator>

#include <string>

class QLineEdit;
class QWidget;

namespace velmaro::app {

class RefusingValidator : public QValidator {
    Q_OBJECT
public:
    // `maxLength` > 0: a text longer than that is refused whole (a paste is never cut mid-word).
    explicit RefusingValidator(int maxLength, QObject* parent);

    State validate(QString& input, int& position) const override;

    // Why the last input was refused, in the language shown when it was; empty when it was not.
    const QString& lastRefusal() const { return m_lastRefusal; }
    int maxLength() const { return m_maxLength; }

    // The code page of the tables the field's text goes into; 1252 until a load says otherwise.
    formats::CodePage codePage() const { return m_codePage; }
    void setCodePage(formats::CodePage codePage) { m_codePage = codePage; }

protected:
    // What is wrong with a character of `input` for this field, or empty.
    virtual QString characterProblem(const QString& input) const;
    // Whether the text is complete (not only on the way to a good one).
    virtual bool complete(const QString& input) const;

private:
    int m_maxLength;
    formats::CodePage m_codePage = formats::CodePage::Windows1252;
    mutable QString m_lastRefusal;
};

// A text of the game's tables.
class TableTextValidator : public RefusingValidator {
    Q_OBJECT
public:
    explicit TableTextValidator(QObject* parent, int maxLength = 0)
        : RefusingValidator(maxLength, parent)
    {}
};

// The model file name becomes the base name of the car's files: besides the code page it refuses
// the characters Windows does not allow in a file name, and the ending ".4ds" (the game adds
// "00.4ds", ... to the name). A name that is "." or "..", or ends in a dot or a blank, can still be
// typed on the way to a good one but is not acceptable.
class ModelFileNameValidator : public RefusingValidator {
    Q_OBJECT
public:
    explicit ModelFileNameValidator(QObject* parent, int maxLength = 0)
        : RefusingValidator(maxLength, parent)
    {}

protected:
    QString characterProblem(const QString& input) const override;
    bool complete(const QString& input) const override;
};

// Gives every RefusingValidator below `root` (each is made a child of its field) the code page of
// the tables loaded.
void UseCodePage(QWidget* root, formats::CodePage codePage);

// The field's text as the game's 8-bit bytes, in the code page of its validator (1252 without
// one); characters outside it (which the validator keeps out) become '?'.
std::string TableBytes(const QLineEdit* field);

} // namespace velmaro::app
