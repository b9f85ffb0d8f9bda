#pragma once
// Velmaro's main window: the language box, the game directory box, the three page buttons over
// the add-car, delete-car and add-manufacturer pages, the menus and the status bar. It lays them
// out, switches the pages, keeps the inputs closed while a load or an edit runs, and turns a
// page's request into an edit of the session, whose notices it shows.

#include "app/widgets/dialogs.h"

#include "game/game_tables.h"
#include "i18n/language.h"
#include "session/game_session.h"

#include <QMainWindow>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QButtonGroup;
class QLabel;
class QLayout;
class QMenu;
class QPushButton;
class QSettings;

namespace velmaro::app {

class AboutBox;
class AddCarPage;
class AddManufacturerPage;
class CodePageMenu;
class DeleteCarPage;
class DirectoryBox;
class HistoryMenu;
class LanguageChoice;
class StatusClock;
class StatusLine;

// What the window asks of the world outside it, beside the session. Tests put in their own.
struct WindowServices {
    Dialogs* dialogs = nullptr;            // none: the real message boxes and file dialogs
    std::function<int()> systemLanguageId; // none: the system's language
    // A game directory named on the command line; it takes the registry's place at start.
    std::optional<QString> gameDirArgument;
    // Opens a help file, a web page or a mail address and says whether something could open it;
    // none: the system's handler.
    std::function<bool(const QUrl&)> openUrl;
    // Where the window keeps what it remembers between runs (its size and place, the code page
    // chosen for a game folder, the car packages' folder); none: the user's Velmaro.ini
    // (OpenUserSettings).
    QSettings* settings = nullptr;
    // The program file's folder, where the help files are looked for (see onInstructions); none:
    // the real one.
    std::optional<QString> programDir;
};

// The key of the game directory loaded last in the settings; the next start opens it.
inline constexpr char kLastGameDirKey[] = "game/lastDirectory";

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(session::GameSession& session, WindowServices services = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The About box, hidden until the menu asks for it.
    AboutBox& aboutBox() const { return *m_aboutBox; }

    // Whether the window took its size and place from an earlier run.
    bool geometryRestored() const { return m_geometryRestored; }

    // The tables of the last successful load, or none.
    const game::GameTables* tables() const { return m_session.tables(); }

    // The code page the next load reads the tables' texts in: the one chosen in the menu, or the
    // game edition's.
    formats::CodePage codePage() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Waits for a running edit to end, and asks before a half-filled add-car wizard is lost.
    void closeEvent(QCloseEvent* event) override;
    // A car package dropped on the window fills the add-car wizard, as the File menu's item does.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class BusyGuard;
    class WaitCursor;

    // Building the window, once.
    void buildMenus();
    // The three pages on top of each other, the page buttons show one.
    QLayout* buildPages(QWidget* central);
    QWidget* buildPageButtons();
    void buildStatusBar();
    void buildAboutBox();
    void retranslateUi();

    // Start: the language, then the game directory to open.
    void onFirstShown();
    void onLanguageChosen();
    void showAddCarPage();
    void showDeleteCarPage();
    void showAddManufacturerPage();

    // File menu. Install car package...: the package chosen (a .json file, or a zip archive of
    // a package or a plain car mod) fills the add-car wizard; Install car mod folder...: the same
    // for a folder, which the file dialog cannot choose.
    void onInstallCarPackage();
    void onInstallCarModFolder();
    // Reads the package or plain car mod at `path` for the tables loaded and fills the add-car
    // wizard with what of it fits; a box says what does not. What a plain mod does not say is
    // left for the player. A package that cannot be read changes nothing.
    void openCarPackage(const QString& path);
    // The same while the inputs are closed; whether the wizard was filled.
    bool fillFromCarPackage(const QString& path);
    // Whether a package can be opened now: tables loaded that take a car, and no load or edit
    // running.
    bool canOpenCarPackage() const;
    // File > Import cars: the cars of another game's tables, from a folder or a zip archive, in
    // the dialog of CarImport.
    void onImportCars(bool fromArchive);
    // A code page chosen in the File menu (none: the game edition's): kept in the settings, and
    // the tables loaded are loaded again in it.
    void onCodePageChosen(std::optional<formats::CodePage> codePage);
    // Help menu.
    void onAbout();
    void onInstructions();

    // Whether the pages of the tables loaded may give way to `folder`: yes when no car is half
    // entered, or the player agrees to lose it.
    bool mayLeaveTables(const QString& folder);
    // Yes when no car is half entered on the "Add car" page, else the player's answer to
    // `question` (default No).
    bool confirmLosingEntries(const QString& caption, const QString& question);

    // Load files: the tables of the folder opened, after asking when a car is half entered.
    void onLoadRequested();
    // Loads the tables of the folder opened, or again those loaded last (after an edit, or in
    // another code page); on failure everything stays empty and the box names the table.
    enum class LoadSource { OpenedFolder, TablesLoaded };
    void loadTables(LoadSource source);
    void clearTables();
    // Empties the pages of the tables closed or about to be loaded again.
    void clearPages();
    void resetInputs();
    void enableInputs();

    void addCar(const operations::AddCarRequest& request, const QString& carName, const QString& manufacturer);
    void deleteCar(const operations::DeleteCarRequest& request);
    void undoLastChange();
    // Writes installed car `number` as a car package where the player chooses.
    void saveCarPackage(std::size_t number);
    void addManufacturer(const operations::AddManufacturerRequest& request, const QString& shownName);
    // An edit refused by safety copies that no journal explains and that differ from their
    // tables: the box offers to put the tables back from them or to remove them, or nothing.
    void offerWayOutOfSafetyCopies(const session::Notice& refusal);
    // Shows an edit's notices and loads the edited directory's tables again. What the pages hold
    // comes back after an edit that failed, and after one that took nothing from them
    // (`fromPages` false: an import) whatever its outcome.
    void finishEdit(const session::EditOutcome& outcome, bool fromPages = true);
    // Runs an edit that no page asked for, as the pages' edits run: the inputs closed, the wait
    // cursor and `doing` in the status bar; then finishEdit.
    session::EditOutcome runEdit(const QString& doing, const std::function<session::EditOutcome()>& edit);

    Dialogs& dialogs();
    operations::FileStore& store();
    QSettings& settings();
    // Opens `url`; when nothing can, a box over `parent` says so and names the file or address.
    void openUrl(const QUrl& url, QWidget* parent);
    // The status bar's message line.
    void showStatus(const QString& text);
    // Waits until no 3D preview of the window (its pages, its dialogs) reads or draws.
    void waitForPreviews();
    // A line over it for a few seconds (StatusLine::kNoteTime): how something came out.
    void showStatusNote(const QString& text);
    // Shows why a field refused what was typed or pasted into it.
    void watchRefusals();

    session::GameSession& m_session;
    WindowServices m_services;
    QtDialogs m_qtDialogs;
    bool m_shown = false;
    bool m_geometryRestored = false;
    // Loads and edits running (a box shown during one lets events through); a close asked for
    // meanwhile waits for the last to end.
    int m_busy = 0;
    bool m_closeWhenIdle = false;
    // The status message of the last load, kept so that a change of language can say it again.
    std::function<QString()> m_status;
    std::unique_ptr<QSettings> m_ownSettings;
    // The help file of the language chosen, a bare file name.
    QString m_helpFile;

    QMenu* m_fileMenu = nullptr;
    QAction* m_installPackageAction = nullptr;
    QAction* m_installModFolderAction = nullptr;
    QMenu* m_importCarsMenu = nullptr;
    QAction* m_importFromFolderAction = nullptr;
    QAction* m_importFromArchiveAction = nullptr;
    CodePageMenu* m_codePageMenu = nullptr;
    QAction* m_exitAction = nullptr;
    HistoryMenu* m_historyMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QAction* m_instructionsAction = nullptr;
    QAction* m_aboutAction = nullptr;
    LanguageChoice* m_languageChoice = nullptr;
    DirectoryBox* m_directoryBox = nullptr;
    QButtonGroup* m_pageButtons = nullptr;
    QPushButton* m_addCarButton = nullptr;
    QPushButton* m_deleteCarButton = nullptr;
    QPushButton* m_addManufacturerButton = nullptr;
    AddCarPage* m_addCarPage = nullptr;
    DeleteCarPage* m_deleteCarPage = nullptr;
    AddManufacturerPage* m_addManufacturerPage = nullptr;
    StatusLine* m_statusLine = nullptr;
    QLabel* m_clockText = nullptr;
    StatusClock* m_clock = nullptr;
    // The About box: a window of its own, made with this one and gone with it.
    std::unique_ptr<AboutBox> m_aboutBox;
};

} // namespace velmaro::app
