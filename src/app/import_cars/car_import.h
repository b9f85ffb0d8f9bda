#pragma once
// How the window imports cars from another game's tables: it opens the source the player chose,
// shows its cars in the ImportCarsDialog, and turns the cars ticked into one edit of the session,
// as add car turns its page into one. Nothing changes before "Import", and nothing when a car
// cannot be imported as it stands or the player does not want files replaced: the dialog stays
// open for another choice.

#include "packages/car_source.h"
#include "session/game_session.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace velmaro::app {

class Dialogs;
class ImportCarsDialog;

class CarImport : public QObject {
    Q_OBJECT
public:
    // What the import needs of the window.
    struct Window {
        QWidget* parent = nullptr;
        Dialogs* dialogs = nullptr;
        session::GameSession* session = nullptr;
        // Runs `edit` as the window runs its edits (its inputs closed, the wait cursor and `doing`
        // in the status bar), shows its notices and loads the tables again.
        std::function<session::EditOutcome(const QString& doing, const std::function<session::EditOutcome()>& edit)>
            runEdit;
    };

    // Opens the source at `path` (a folder or a zip archive) for the tables the session has
    // loaded and shows its cars in the dialog, open over the window; the import follows its
    // "Import". A source that cannot be read is named in a box, and nothing opens: nullptr. The
    // import belongs to the window and goes when its dialog is closed.
    static CarImport* start(const Window& window, const QString& path);

    ImportCarsDialog* dialog() const { return m_dialog; }

private:
    CarImport(const Window& window, packages::CarSource source);

    // The cars ticked made into requests, the question before files are replaced, and the edit.
    void onImportRequested();
    // The requests of the cars ticked; nothing, after a box that says why, when one cannot be
    // imported as it stands.
    std::optional<std::vector<operations::AddCarRequest>> buildRequests(QStringList& notes);

    Window m_window;
    packages::CarSource m_source;
    ImportCarsDialog* m_dialog = nullptr;
};

} // namespace velmaro::app
