#pragma once
// The one error of velmaro-cli's own: a command line it will not run.

#include <QString>

#include <stdexcept>

namespace velmaro::cli {

struct Command;

// Raised before anything changed: bad arguments, a bad package, or an edit the window would not
// allow. The entry point prints "velmaro-cli: " and the words, then the usage when the kind asks
// for it, and ends with kBadUsage.
class UsageError : public std::runtime_error {
public:
    enum class Kind {
        Argument,    // an argument or value that cannot be used; the words say all
        CommandLine, // the command line's form is wrong; the usage follows the words
    };

    // `command` names whose usage follows a CommandLine error: the command's own, or the
    // program's when none.
    explicit UsageError(const QString& words, Kind kind = Kind::Argument, const Command* command = nullptr)
        : std::runtime_error(words.toStdString())
        , m_kind(kind)
        , m_words(words)
        , m_command(command)
    {
    }

    Kind kind() const { return m_kind; }
    const QString& words() const { return m_words; }
    const Command* command() const { return m_command; }

private:
    Kind m_kind;
    QString m_words;
    const Command* m_command;
};

} // namespace velmaro::cli
