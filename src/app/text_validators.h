#pragma once
// Fields whose text goes into a game table take only what the table can hold: the game's texts are
// 8-bit code page 1252, so a character outside it is refused as it is typed or pasted.

#include <QValidator>

#include <string>

namespace velmaro::app {

class Cp1252Validator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

// The model file name becomes the base name of the car's files: besides code page 1252 it refuses
// the characters Windows does not allow in a file name. A name that is "." or "..", or ends in a
// dot or a blank, can still be typed on the way to a good one but is not acceptable.
class ModelFileNameValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

// The field's text as the game's 8-bit bytes; characters outside code page 1252 (which the
// validators keep out) become '?'.
std::string ToCp1252(const QString& text);

// A game text for display.
QString FromCp1252(const std::string& text);

} // namespace velmaro::app
