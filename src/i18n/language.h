#pragma once
// The window's three languages. Velmaro's texts — the window's and the messages' — live in one
// catalogue per language that velmaro-cli shares (operations::UseLanguage); the window adds Qt's
// own texts of its standard boxes and dialogs (OK, Cancel, Open, ...).

#include "operations/messages.h"

#include <QString>

namespace velmaro::i18n {

// The program's name: the same in every language.
inline constexpr char kAppTitle[] = "Velmaro";

// The name and the project's version (src/version), "Velmaro 1.2.3": the window's caption and the
// About box's title.
QString AppTitleAndVersion();

// Installs `language` for the whole program. Qt's own texts are taken from the Qt installation or
// from a `translations` folder beside the program; without them the standard buttons stay English.
void UseLanguage(operations::Language language);

// The help file of `language`: a bare file name, looked for in the `help` folder beside the program.
QString HelpFileName(operations::Language language);

} // namespace velmaro::i18n
