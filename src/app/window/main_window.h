#pragma once
// Velmaro's main window: the language choice, the game directory with its load button, the three
// page buttons over the add-car, delete-car and add-manufacturer pages, and the clock in the
// status bar. The window finds the game directory at start, loads the tables when asked, turns a
// page's request into an edit and reports the result; the pages own their controls.

#include "app/widgets/dialogs.h"

#include "game/game_directory.h"
#include "game/game_tables.h"
#include "operations/edit_history.h"
#include "operations/file_store.h"
#include "operations/messages.h"
#include "operations/requests.h"

#include <QMainWindow>

#include <QUrl>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QActionGroup;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QSettings;
class QToolButton;

namespace velmaro::about {
class AboutBox;
}

namespace velmaro::app {

class AddCarPage;
class AddManufacturerPage;
class DeleteCarPage;
class StatusClock;
class StatusLine;

// What the window asks of the world outside it. Tests put in their own.
struct WindowServices {
    Dialogs* dialogs = nullptr;                   // none: the real message boxes and file dialogs
    operations::FileStore* store = nullptr;       // none: the disk
    std::function<std::string()> registryGameDir; // none: the game's registry entry (UTF-8)
    std::function<int()> systemLanguageId;        // none: the system's language
    // A game directory named on the command line; it takes the registry's place at start.
    std::optional<QString> gameDirArgument;
    // Opens a help file, a web page or a mail address and says whether something could open it;
    // none: the system's handler.
    std::function<bool(const QUrl&)> openUrl;
    // Where the window keeps what it remembers between runs (its size and place, the code page
    // chosen for a game folder, the car packages' folder); none: the user's Velmaro.ini
    // (OpenUserSettings).
    QSettings* settings = nullptr;
    // The program file's folder, where the help files are looked for (see MM22Click); none: the
    // real one.
    std::optional<QString> programDir;
};

// The key of the game directory loaded last in the settings; the next start opens it.
inline constexpr char kLastGameDirKey[] = "game/lastDirectory";

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(WindowServices services = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The About box, hidden until the menu asks for it.
    about::AboutBox& aboutBox() const { return *m_form5; }

    // Whether the window took its size and place from an earlier run.
    bool geometryRestored() const { return m_geometryRestored; }

    // The tables of the last successful load, or none.
    const game::GameTables* tables() const { return m_tables.get(); }

    // The code page the next load reads the tables' texts in: the one chosen in the menu, or the
    // game edition's.
    formats::CodePage codePage() const;

    static operations::Language LanguageForItem(int item);
    // The language item chosen at start: German only for German (Germany), French only for
    // French (France), English for every other language id.
    static int LanguageItemForSystemId(int languageId);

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

    void buildMenu();
    void buildCodePageMenu();
    // The three pages on top of each other, the page buttons show one.
    QLayout* buildPages(QWidget* central);
    void buildStatusBar();
    void buildAboutBox();
    QWidget* buildLanguageGroup();
    QWidget* buildLoadBox();
    QWidget* buildPageButtons();
    void retranslateUi();

    void FormShow();
    void RadioGroup1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void MM11Click();
    // File > Install car package...: the package chosen fills the add-car wizard.
    void InstallCarPackageClick();
    // Reads the package at `path` for the tables loaded and fills the add-car wizard with what of
    // it fits; a box says what does not. A package that cannot be read changes nothing.
    void openCarPackage(const QString& path);
    // The same while the inputs are closed; whether the wizard was filled.
    bool fillFromCarPackage(const QString& path);
    // Whether a package can be opened now: tables loaded that take a car, and no load or edit
    // running.
    bool canOpenCarPackage() const;
    // A code page chosen in the File menu (none: the game edition's): kept in the settings, and
    // the tables loaded are loaded again in it.
    void CodePageChosen(std::optional<formats::CodePage> codePage);
    void showCodePageChoice();
    void restoreCodePageChoice();
    void MM21Click();
    void MM22Click();
    void AdvDirectoryEdit1Change();
    void AdvDirectoryEdit1Browse();
    // The folder typed or pasted into the field is checked when the typing ends (Enter, or the
    // focus leaving the field), not at every keystroke.
    void AdvDirectoryEdit1Typed();
    void AdvDirectoryEdit1EditingFinished();
    // Enter in the field takes the folder typed and loads it.
    void AdvDirectoryEdit1ReturnPressed();
    // Takes the folder typed into the field, if any: checks it and closes the pages of another
    // folder. False when the player kept the folder loaded, to keep a car half entered (the field
    // names that folder again).
    bool takeTypedFolder();
    // Whether the pages of the tables loaded may give way to `folder`: yes when it is the folder
    // loaded, nothing is loaded or half entered, or the player agrees to lose a car half entered.
    bool mayLeaveLoadedFolder(const QString& folder);
    // Yes when no car is half entered on the "Add car" page, else the player's answer to
    // `question` (default No).
    bool confirmLosingEntries(const QString& caption, const QString& question);
    // Why the folder in the field cannot be loaded, below it; nothing when it can.
    void showDirectoryProblem();
    QString directoryProblem() const;
    void Button26Click();
    // Undoes an edit that was cut off in the directory just checked, and tells the user.
    void recoverInterruptedEdit();

    // Loads the tables of `paths`; on failure everything stays empty and the box names the table.
    void loadTables(const game::TablePaths& paths, const std::string& languageCode, bool manufacturerMenuPresent);
    void ClearTables();
    void ResetInputs();
    void EnableInputs();

    void addCar(const operations::AddCarRequest& request, const QString& carName, const QString& manufacturer);
    void deleteCar(const operations::DeleteCarRequest& request);
    // Edit menu: undoing the newest change of the game folder's history, and the history.
    void buildEditMenu();
    void retranslateEditMenu();
    // Reads the history of the loaded tables' folder into the Edit menu (nothing without tables).
    void showHistory();
    void undoLastChange();
    void historyClick();
    // Writes installed car `number` as a car package where the player chooses.
    void saveCarPackage(std::size_t number);
    void addManufacturer(const operations::AddManufacturerRequest& request, const QString& shownName);
    // Reports an edit's result and loads the edited directory's tables again.
    // An edit refused by safety copies that no journal explains and that differ from their
    // tables: the box offers to put the tables back from them or to remove them, or nothing.
    void offerWayOutOfSafetyCopies(const operations::Message& failure);
    void finishEdit(const operations::EditResult& result, const operations::Message& success,
                    const operations::Message& failure, const QString& filesNotDoneText);

    Dialogs& dialogs();
    operations::FileStore& store();
    QSettings& settings();
    // Opens `url`; when nothing can, a box over `parent` says so and names the file or address.
    void openUrl(const QUrl& url, QWidget* parent);
    // The status bar's message line.
    void showStatus(const QString& text);
    // A line over it for a few seconds (StatusLine::kNoteTime): how something came out.
    void showStatusNote(const QString& text);
    // Shows why a field refused what was typed or pasted into it.
    void watchRefusals();

    WindowServices m_services;
    QtDialogs m_qtDialogs;
    operations::DiskFileStore m_diskStore;
    game::GameDirectory m_directory;
    std::unique_ptr<game::GameTables> m_tables;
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

    QMenu* m_mm10 = nullptr;
    QAction* m_mm11 = nullptr;
    QAction* m_installPackage = nullptr;
    QMenu* m_editMenu = nullptr;
    QAction* m_undoLastChange = nullptr;
    QAction* m_showHistory = nullptr;
    // The newest change of the history, described in the language shown whenever the menu is
    // written; none when there is nothing to undo.
    std::optional<operations::HistoryEntry> m_lastChange;
    QMenu* m_codePageMenu = nullptr;
    QActionGroup* m_codePageItems = nullptr;
    QAction* m_codePageAutomatic = nullptr;
    // The three code pages' items, in the order of kCodePages.
    std::array<QAction*, 3> m_codePageItem{};
    std::optional<formats::CodePage> m_codePageChoice;
    QMenu* m_mm20 = nullptr;
    QAction* m_mm22 = nullptr;
    QAction* m_mm21 = nullptr;
    QGroupBox* m_radioGroup1 = nullptr;
    QButtonGroup* m_languageItems = nullptr;
    QGroupBox* m_groupBox3 = nullptr;
    QLabel* m_label32 = nullptr;
    QLineEdit* m_advDirectoryEdit1 = nullptr;
    QAction* m_browseFolder = nullptr;
    QToolButton* m_browseButton = nullptr;
    QLabel* m_directoryProblem = nullptr;
    QPushButton* m_button26 = nullptr;
    QButtonGroup* m_pageButtons = nullptr;
    QPushButton* m_speedButton1 = nullptr;
    QPushButton* m_speedButton2 = nullptr;
    QPushButton* m_speedButton3 = nullptr;
    AddCarPage* m_groupBox1 = nullptr;
    DeleteCarPage* m_groupBox5 = nullptr;
    AddManufacturerPage* m_groupBox2 = nullptr;
    StatusLine* m_statusMessage = nullptr;
    QLabel* m_clockText = nullptr;
    StatusClock* m_clock = nullptr;
    // The About box: a window of its own, made with this one and gone with it.
    std::unique_ptr<about::AboutBox> m_form5;
};

} // namespace velmaro::app
