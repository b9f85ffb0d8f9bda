#pragma once
// A command of velmaro-cli: its name and arguments as the usage writes them, its help, and what
// it runs. Each command lives in a file of its own; Commands() lists them in the usage's order.

#include "output.h"

#include "formats/code_page.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace velmaro::cli {

// What the options of a command line ask for, wherever on the line they stand.
struct Settings {
    QString gameDir;
    bool gameGiven = false;
    bool backups = true;  // without --no-backup
    bool replace = false; // --replace
    // The options of one command each (Command::flags).
    bool files = false;                // list cars --files
    bool removeUnusedTextures = false; // delete-car --remove-unused-textures
    // add-car on a plain car mod: the keys its files cannot tell.
    std::optional<QString> carName;      // --name NAME
    std::optional<QString> manufacturer; // --manufacturer REF
    std::optional<QString> propertiesOf; // --properties-of REF
    // render: what to draw, from where, how large.
    std::optional<QString> car;  // --car CAR
    std::optional<QString> maps; // --maps DIR
    std::optional<QString> view; // --view NAME
    std::optional<QString> size; // --size WxH
    // --code-page; without it, the code page of the game's edition.
    std::optional<formats::CodePage> codePage;
};

// One run of a command: its own arguments (after its name, as many as it takes) and the options.
struct Invocation {
    QStringList arguments;
    Settings settings;
    const Output& output;
};

// The options a command's help shows beside --game and --lang (every command accepts all).
enum class EditOptions { None, Backup, BackupAndReplace, Replace };

// An option that one command alone takes, after the command: without a value, or with one when
// `valueName` is given.
struct CommandFlag {
    const char* name;        // "files", given as --files
    bool Settings::*setting; // what it sets; nullptr for an option with a value
    QString (*description)();
    const char* valueName = nullptr;                   // "NAME", given as --name NAME
    std::optional<QString> Settings::*value = nullptr; // where the value goes
};

struct Command {
    const char* name;      // "add-car"
    const char* arguments; // "PACKAGE.json", as the usage writes them; nullptr for none
    int argumentCount;     // at least as many with moreArguments
    EditOptions editOptions;
    QString (*summary)(); // the usage's line beside the command; empty for none
    QString (*details)(); // what `COMMAND --help` says after the summary
    int (*run)(const Invocation& invocation);
    std::span<const CommandFlag> flags = {};
    bool moreArguments = false; // its last argument may be given any number of times, or none
};

extern const Command kCheckCommand;
extern const Command kListCommand;
extern const Command kAddCarCommand;
extern const Command kExportCarCommand;
extern const Command kInspectCommand;
extern const Command kImportCarsCommand;
extern const Command kHistoryCommand;
extern const Command kUndoCommand;
extern const Command kDeleteCarCommand;
extern const Command kAddManufacturerCommand;
extern const Command kRenderCommand;
extern const Command kSafetyCopiesCommand;

// Every command, in the order the usage lists them.
std::span<const Command* const> Commands();

// The command called `name`; nullptr when there is none.
const Command* FindCommand(const QString& name);

// "add-car PACKAGE.json"
QString Form(const Command& command);

} // namespace velmaro::cli
