#pragma once
// The one error of velmaro-cli's own: a command line it will not run.

#include "game/failure.h"

#include <QString>

namespace velmaro::cli {

struct Command;

// Raised before anything changed: bad arguments, a bad package, or an edit the window would not
// allow. The entry point prints "velmaro-cli: " and the words, then the usage when the kind asks
// for it, and ends with kBadUsage.
class UsageError : public game::Failure {
public:
    enum class Form {
        Argument,    // an argument or value that cannot be used; the words say all
        CommandLine, // the command line's form is wrong; the usage follows the words
    };

    // `command` names whose usage follows a CommandLine error: the command's own, or the
    // program's when none.
    explicit UsageError(const QString& words, Form form = Form::Argument, const Command* command = nullptr,
                        Kind kind = Kind::Usage)
        : Failure(kind, words)
        , m_form(form)
        , m_command(command)
    {}

    Form form() const { return m_form; }
    const QString& words() const { return reason(); }
    const Command* command() const { return m_command; }

private:
    Form m_form;
    const Command* m_command;
};

} // namespace velmaro::cli
