#pragma once
// One family of errors for what could not be done: each carries its kind and the reason in the
// player's language (built with Reasons::tr, or from a typed fault with Words), which the window
// and velmaro-cli show as they are.

#include <QString>

#include <stdexcept>

namespace velmaro::game {

class Failure : public std::runtime_error {
public:
    enum class Kind {
        Table,   // a table could not be read or has a shape the load refuses
        File,    // a file step of an edit failed, or the tables changed or are locked
        Refused, // an edit refused its request before anything changed
        Package, // a car package that cannot be installed as it stands
        Usage,   // a command line velmaro-cli cannot run
    };

    Failure(Kind kind, const QString& reason)
        : std::runtime_error(reason.toStdString())
        , m_kind(kind)
        , m_reason(reason)
    {}

    Kind kind() const { return m_kind; }
    const QString& reason() const { return m_reason; }

private:
    Kind m_kind;
    QString m_reason;
};

// The members of the family that the layers throw and catch by name.
class TableFileError : public Failure {
public:
    explicit TableFileError(const QString& reason)
        : Failure(Kind::Table, reason)
    {}
};

} // namespace velmaro::game
