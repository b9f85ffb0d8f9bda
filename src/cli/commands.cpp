/*
 * Lists the commands velmaro-cli knows, finds one by its name and builds the form a synopsis shows
 * for it.
 */
#include "command.h"

#include <array>

namespace velmaro::cli {

std::span<const Command* const> Commands()
{
    // The array's size must equal the count of entries; this order is the order of the help's
    // command list.
    static constexpr std::array<const Command*, 12> kCommands = {
        &kCheckCommand,      &kListCommand,         &kAddCarCommand, &kExportCarCommand, &kInspectCommand,
        &kImportCarsCommand, &kHistoryCommand,      &kUndoCommand,   &kDeleteCarCommand, &kAddManufacturerCommand,
        &kRenderCommand,     &kSafetyCopiesCommand,
    };
    return kCommands;
}

const Command* FindCommand(const QString& name)
{
    for (const Command* command : Commands()) {
        // The match is exact and case-sensitive; an unknown name gives nullptr.
        if (name == QLatin1String(command->name))
            return command;
    }
    return nullptr;
}

QString Form(const Command& command)
{
    QString form = QLatin1String(command.name);
    // For example "safety-copies" with arguments "restore|discard" gives "safety-copies
    // restore|discard".
    if (command.arguments != nullptr)
        form += QLatin1Char(' ') + QLatin1String(command.arguments);
    return form;
}

} // namespace velmaro::cli
