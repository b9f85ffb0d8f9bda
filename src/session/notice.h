#pragma once
// What a front end tells the player after a load or an edit, in the language chosen: the window
// shows each notice as a message box, velmaro-cli prints it.

#include <QString>
#include <QStringList>

#include <vector>

namespace velmaro::session {

struct Notice {
    enum class Kind { Information, Warning, Critical };

    Kind kind = Kind::Information;
    QString caption;
    QString text;
    // Said below the text: the reason, what to do about it.
    QString informative;
    // Files the notice is about, one a line after the informative text.
    QStringList paths;
    // What few players need: behind the box's details button; velmaro-cli prints it too.
    QString details;
    // The sentence that says whether the edit or load happened: velmaro-cli prints a success on
    // its standard output, everything else on its standard error.
    bool outcome = false;

    // The informative text followed by the paths, one a line, as the system writes paths.
    QString informativeWithPaths() const;
};

using Notices = std::vector<Notice>;

} // namespace velmaro::session
