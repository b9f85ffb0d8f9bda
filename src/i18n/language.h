#pragma once
// Velmaro's three languages. Its texts, the window's, the messages' and velmaro-cli's, live in
// one catalogue per language (translations/, compiled in under :/i18n); with them go Qt's own
// texts of its standard boxes and dialogs (OK, Cancel, Open, ...).

#include <QString>

namespace velmaro::i18n {

enum class Language { German, English, French };

// The program's name: the same in every language.
inline constexpr char kAppTitle[] = "Velmaro";

// The name and the project's version (src/version), "Velmaro 1.2.3": the window's caption and the
// About box's title.
QString AppTitleAndVersion();

// Installs `language` for the whole program: Velmaro's catalogue, and Qt's own texts from the Qt
// installation or a `translations` folder beside the program (without them the standard buttons
// stay English). Returns false when Velmaro's catalogue could not be loaded.
bool UseLanguage(Language language);

// The help file of `language`: a bare file name, looked for in the `help` folder beside the program.
QString HelpFileName(Language language);

} // namespace velmaro::i18n
