#pragma once
// The window's three languages. Velmaro's texts — the window's and the messages' — live in one
// catalogue per language that velmaro-cli shares (operations::UseLanguage); the window adds Qt's
// own texts of its standard boxes and dialogs (OK, Cancel, Open, ...).

#include "operations/messages.h"

#include <QString>

namespace velmaro::i18n {

// Name, version and date of the program: the same in every language.
inline constexpr char kAppTitle[] = "Velmaro";
inline constexpr char kAppVersion[] = "0.62 Beta";
inline constexpr char kAppDate[] = "05.07.2008";

// "Velmaro 0.62 Beta": the window's caption.
QString AppTitleAndVersion();

// Installs `language` for the whole program. Qt's own texts are taken from the Qt installation or
// from a `translations` folder beside the program; without them the standard buttons stay English.
void UseLanguage(operations::Language language);

// The help file of `language`: a bare file name, looked for in the `help` folder beside the program.
QString HelpFileName(operations::Language language);

} // namespace velmaro::i18n
