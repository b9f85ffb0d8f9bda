// The window's loads and edits: the tables loaded, the pages' reset and enabling around a load,
// and each edit from the page's request to its report and the reload after it.

#include "app/window/main_window.h"
#include "app/window/busy_guard.h"

#include "app/add_car/add_car_page.h"
#include "app/add_manufacturer/add_manufacturer_page.h"
#include "app/delete_car/delete_car_page.h"
#include "app/window/history_menu.h"
#include "app/window/notice_boxes.h"
#include "app/window/code_page_menu.h"
#include "app/widgets/text_validators.h"
#include "app/widgets/widget_helpers.h"

#include "game/table_text.h"
#include "operations/edits.h"
#include "operations/safety_copies.h"
#include "packages/car_package.h"
#include "packages/export_package.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace velmaro::app {

void MainWindow::onLoadRequested()
{
    // With no tables loaded the pages hold nothing to lose, so the load starts without asking;
    // otherwise a No from the player leaves the tables and the pages as they are.
    if (tables()
        && !confirmLosingEntries(tr("Load the tables again?"),
                                 tr("The car you began to enter on the \"Add car\" page has not been added. "
                                    "Load the tables again and lose what you entered?")))
        return;
    loadTables(LoadSource::OpenedFolder);
}

// Clears the pages and loads through the session. On success it fills the pages, opens the inputs
// and remembers the folder. On failure it leaves everything closed and says which file failed.
void MainWindow::loadTables(LoadSource source)
{
    // Held until the method returns, so the failure box below is still shown while this load
    // counts among those running.
    const BusyGuard busy(*this);
    // The folder of the tables loaded, before the load drops them.
    const QString gameDir = source == LoadSource::TablesLoaded && tables() ? tables()->paths.gameDir
                                                                           : m_session.directory().paths().gameDir;
    // The session drops the tables it holds when the load begins.
    clearPages();
    // Declared outside the block so the result outlives the wait cursor; the failure box is then
    // shown with the normal cursor.
    session::Loaded loaded;
    {
        const WaitCursor working(*this, tr("Loading the tables of %1 ...").arg(QDir::toNativeSeparators(gameDir)));
        // Both ways read the texts in the code page the menu holds now. A reload takes the folder
        // of the tables loaded last; a load takes the folder the directory field opened.
        loaded = source == LoadSource::TablesLoaded ? m_session.reload(m_codePageMenu->choice())
                                                    : m_session.load(m_codePageMenu->choice());
        if (loaded.succeeded) {
            // The fields take what the tables' code page holds.
            UseCodePage(this, tables()->codePage);
            // The pages are filled before enableInputs, which asks the add-car page whether it
            // takes a car; on unfilled lists that answer would be stale.
            m_deleteCarPage->showCars(*tables());
            m_addCarPage->fillLists(*tables(), operations::CarPictures(*tables(), store()));
            m_addManufacturerPage->setMenuHasRoom(operations::CanAddManufacturer(*tables()));
            enableInputs();
            // The button's tool tip is empty when the tables take a car, else the add-car page's
            // reason why not.
            m_addCarButton->setToolTip(m_addCarPage->unavailableText());
        }
    }
    // clearPages has already closed the inputs, and nothing here opens them again, so the window
    // stays empty after a failed load.
    if (!loaded.succeeded) {
        const QString file = loaded.failedFile;
        // Kept as a function rather than a text so that a change of language translates it again;
        // the file name is captured by value.
        m_status = [file] { return tr("The tables could not be loaded (%1).").arg(file); };
        showStatus(m_status());
        // Some failures come without a notice; then only the status line tells of them.
        if (loaded.failure)
            dialogs().showMessage(this, NoticeBox(*loaded.failure));
        return;
    }
    // The next start opens this folder; the file dialogs open beside it.
    settings().setValue(QLatin1String(kLastGameDirKey), tables()->paths.gameDir);
    dialogs().setGameFolder(tables()->paths.gameDir);
    // The counts and the folder are captured by value, so the status repeated after a change of
    // language never reads tables that were since closed or reloaded. For example, 3 cars, 5
    // vehicles and 2 manufacturers read "cars: 3, vehicles: 5, manufacturers: 2".
    const qsizetype cars = static_cast<qsizetype>(tables()->cars.size());
    const qsizetype vehicles = static_cast<qsizetype>(tables()->vehicles.size());
    const qsizetype manufacturers = static_cast<qsizetype>(tables()->manufacturerItems.size());
    const QString dir = QDir::toNativeSeparators(tables()->paths.gameDir);
    m_status = [cars, vehicles, manufacturers, dir] {
        return tr("Loaded %1: cars: %2, vehicles: %3, manufacturers: %4.")
            .arg(dir)
            .arg(cars)
            .arg(vehicles)
            .arg(manufacturers);
    };
    showStatus(m_status());
}

void MainWindow::clearTables()
{
    // The session is closed first, so the history menu that clearPages refreshes through
    // resetInputs finds no tables.
    m_session.closeTables();
    clearPages();
}

void MainWindow::clearPages()
{
    // What the last load found is no longer what the window shows.
    m_status = nullptr;
    showStatus(QString());
    // With no tables, the delete page's empty list takes the code page of the menu or the game
    // edition.
    m_deleteCarPage->showCars({}, codePage());
    m_addManufacturerPage->setMenuHasRoom(false);
    resetInputs();
    m_addCarButton->setToolTip(QString());
}

void MainWindow::resetInputs()
{
    SetEnabled({m_addManufacturerButton, m_deleteCarButton, m_addCarButton}, false);
    m_installPackageAction->setEnabled(false);
    m_installModFolderAction->setEnabled(false);
    m_importCarsMenu->menuAction()->setEnabled(false);
    // Shows the history of whatever tables the session holds at this moment. Inside loadTables
    // these are still the old ones, so enableInputs refreshes it once the load is done.
    m_historyMenu->showHistoryOf(tables());
    m_addCarPage->resetInputs();
    m_addManufacturerPage->resetInputs();
    m_deleteCarPage->resetInputs();
}

void MainWindow::enableInputs()
{
    m_addCarPage->enableInputs();
    m_deleteCarPage->enableInputs();
    m_addManufacturerPage->enableInputs();
    SetEnabled({m_addManufacturerButton, m_deleteCarButton, m_addCarButton}, true);
    // The add-car page gives no reason when the tables take a car. Only then can a package, a mod
    // folder or an import fill it.
    const bool takesCars = m_addCarPage->unavailableText().isEmpty();
    m_installPackageAction->setEnabled(takesCars);
    m_installModFolderAction->setEnabled(takesCars);
    m_importCarsMenu->menuAction()->setEnabled(takesCars);
    m_historyMenu->showHistoryOf(tables());
}

void MainWindow::addCar(const operations::AddCarRequest& request, const QString& carName, const QString& manufacturer)
{
    // Reached from a page's request; with no tables loaded there is nothing to add the car to.
    if (!tables())
        return;
    const BusyGuard busy(*this);
    // Files in models/ and maps/ with other content are replaced only when the player agrees;
    // saying no changes nothing and leaves the pages as they are.
    operations::AddCarRequest approved = request;
    QStringList replaced;
    try {
        // The check runs before the edit, so the player is asked while nothing has been written
        // yet.
        replaced = operations::FilesAddCarWouldReplace(*tables(), request, store());
    } catch (const operations::FileStoreError&) {
        // A folder that cannot be read: the edit meets it again and says so.
    }
    if (!replaced.isEmpty()) {
        if (!dialogs().askQuestion(
                this,
                {QMessageBox::Question,
                 tr("Replace files?"),
                 tr("These files are in the game's folders already, with other content. Adding the car "
                    "\"%1\" would replace them. Replace them?")
                     .arg(carName),
                 operations::DescribeReplacedFiles(*tables(), replaced).join(QLatin1Char('\n')),
                 {}}))
            return;
        // The files listed in the box are passed on as approved, so the edit may replace them.
        approved.approvedReplacements = replaced;
    }
    // The wait cursor and its status message last only as long as the session's edit, and are gone
    // before finishEdit shows its boxes.
    const session::EditOutcome outcome = [&] {
        const WaitCursor working(*this, tr("Adding the car \"%1\" ...").arg(carName));
        return m_session.addCar(approved, carName, manufacturer);
    }();
    finishEdit(outcome);
}

void MainWindow::deleteCar(const operations::DeleteCarRequest& request)
{
    // Car numbers start at 1: with 40 cars, 0 and 41 return before any box.
    if (!tables() || request.carNumber < 1 || request.carNumber > tables()->cars.size())
        return;
    const BusyGuard busy(*this);
    // The name is read before the delete, while the number still names this car.
    const QString name = m_session.carName(request.carNumber);
    // Deleting cannot be undone by another edit: the player says yes to this car first.
    if (!dialogs().askQuestion(
            this,
            {QMessageBox::Question,
             tr("Delete car?"),
             tr("Do you want to delete car %1, \"%2\", from the game?").arg(request.carNumber).arg(name),
             request.removeUnusedTextures
                 ? tr("The textures in maps/ that no other installed car's models name go with it.")
                 : QString(),
             {}}))
        return;
    const session::EditOutcome outcome = [&] {
        const WaitCursor working(*this, tr("Deleting the car \"%1\" ...").arg(name));
        return m_session.deleteCar(request);
    }();
    // The delete page moves its selection before finishEdit saves its inputs, so the car that took
    // over the number stays selected after the reload.
    if (outcome.result.succeeded)
        m_deleteCarPage->carRemoved(request.carNumber);
    finishEdit(outcome);
}

void MainWindow::undoLastChange()
{
    // A box shown during a load or edit lets events through, so the menu could ask for an undo
    // while one runs; it is refused then.
    if (!tables() || m_busy != 0)
        return;
    const std::vector<operations::HistoryEntry> entries = operations::ReadHistory(tables()->paths.gameDir);
    // The history on disk is empty, so the menu is brought up to date and nothing is asked.
    if (entries.empty()) {
        m_historyMenu->showHistoryOf(tables());
        return;
    }
    const BusyGuard busy(*this);
    // The front entry is the change named in the question and given to the session to undo.
    const QString change = operations::DescribeEntry(entries.front());
    if (!dialogs().askQuestion(this,
                               {QMessageBox::Question,
                                tr("Undo last change?"),
                                tr("Do you want to undo the change \"%1\"?").arg(change),
                                tr("Every table and car file it changed is put back as it was before it."),
                                {}}))
        return;
    const session::EditOutcome outcome = [&] {
        const WaitCursor working(*this, tr("Undoing the change \"%1\" ...").arg(change));
        return m_session.undoLastEdit(change);
    }();
    finishEdit(outcome);
}

void MainWindow::saveCarPackage(std::size_t number)
{
    // The same 1-based range check as for a delete: a number outside it does nothing.
    if (!tables() || number < 1 || number > tables()->cars.size())
        return;
    const BusyGuard busy(*this);
    const QString name = m_session.carName(number);
    // The status bar says how it came out, in place of what was running.
    const auto refuse = [&](const QString& reason) {
        const QString notSaved = tr("The car \"%1\" could not be saved as a car package.").arg(name);
        showStatusNote(notSaved);
        dialogs().showMessage(this, {QMessageBox::Warning, tr("Save as car package"), notSaved, reason, {}});
    };
    packages::CarPackageExport package;
    try {
        // Before the dialog: a car that cannot travel is said at once.
        const WaitCursor working(*this, tr("Reading the files of the car \"%1\" ...").arg(name));
        package = packages::DescribeCarPackage(*tables(), number);
    } catch (const game::Failure& failure) {
        refuse(failure.reason());
        return;
    }
    // The folder of the last package saved, or the home folder, and the base name of the package's
    // json file. For example, "falcon.json" suggests "falcon.zip" there.
    const QString suggested = QDir(settings().value(QStringLiteral("packages/folder"), QDir::homePath()).toString())
                                  .filePath(QFileInfo(package.jsonName).completeBaseName() + QStringLiteral(".zip"));
    QString target = dialogs().chooseSaveFile(this, tr("Save as car package"), suggested, tr("Car packages (*.zip)"));
    if (target.isEmpty())
        return;
    // When the name chosen is not taken for a package archive, ".zip" is added to it.
    if (!packages::IsPackageArchive(target))
        target += QStringLiteral(".zip");
    try {
        const WaitCursor working(*this, tr("Saving the car \"%1\" ...").arg(name));
        // The dialog has asked before an existing file was chosen.
        packages::WriteCarPackage(package, target, true);
    } catch (const game::Failure& failure) {
        refuse(failure.reason());
        return;
    }
    // The folder is remembered only after a package was written.
    settings().setValue(QStringLiteral("packages/folder"), QFileInfo(target).absolutePath());
    const QString saved =
        tr("The car \"%1\" was saved as the car package %2.").arg(name, QDir::toNativeSeparators(target));
    showStatusNote(saved);
    dialogs().showMessage(
        this, {QMessageBox::Information, tr("Save as car package"), saved, package.notes.join(QLatin1Char('\n')), {}});
}

void MainWindow::addManufacturer(const operations::AddManufacturerRequest& request, const QString& shownName)
{
    if (!tables())
        return;
    const BusyGuard busy(*this);
    const session::EditOutcome outcome = [&] {
        const WaitCursor working(*this, tr("Adding the manufacturer \"%1\" ...").arg(shownName));
        return m_session.addManufacturer(request, shownName);
    }();
    finishEdit(outcome);
}

void MainWindow::offerWayOutOfSafetyCopies(const session::Notice& refusal)
{
    QStringList copies;
    // Called from finishEdit before the reload, while the tables of the refused edit are still
    // loaded.
    for (const auto& [table, copy] : operations::SafetyCopiesThere(tables()->paths, store()))
        copies.append(copy);
    const int chosen = dialogs().chooseAction(
        this,
        {QMessageBox::Warning,
         refusal.caption,
         refusal.text,
         tr("An earlier change was cut off, by a power cut for instance, and left safety copies of tables that "
            "differ from the tables now. The copies hold the tables as they were before that change. Velmaro "
            "changes nothing until you choose: if the game works with its tables as they are, keep them; if a "
            "table is damaged, put the tables back from the copies.")
             + QStringLiteral("\n\n") + ListedPaths(copies),
         {}},
        {tr("Put the tables back from the safety copies"),
         tr("Keep the tables as they are and remove the safety copies")});
    // The box was closed without a choice: the tables and the copies stay as they are.
    if (chosen < 0)
        return;
    // Index 0 is the first choice offered, putting the tables back.
    const bool restore = chosen == 0;
    const operations::SafetyCopiesResult done = [&] {
        const WaitCursor working(*this,
                                 restore ? tr("Putting the tables back from the safety copies ...")
                                         : tr("Removing the safety copies ..."));
        return restore ? operations::RestoreFromSafetyCopies(tables()->paths, store())
                       : operations::DiscardSafetyCopies(tables()->paths, store());
    }();
    const QString caption = tr("Safety copies");
    if (done.outcome == operations::SafetyCopiesResult::Outcome::Done) {
        const QString text = restore ? tr("The tables were put back from their safety copies. Check them in the "
                                          "game, then make your change again.")
                                     : tr("The safety copies were removed; the tables were kept as they are. "
                                          "Make your change again.");
        showStatusNote(text);
        dialogs().showMessage(this, {QMessageBox::Information, caption, text, ListedPaths(done.tables), {}});
        return;
    }
    dialogs().showMessage(this,
                          {QMessageBox::Critical,
                           caption,
                           restore ? tr("The tables could not be put back from their safety copies.")
                                   : tr("The safety copies could not be removed."),
                           done.reason,
                           {}});
}

session::EditOutcome MainWindow::runEdit(const QString& doing, const std::function<session::EditOutcome()>& edit)
{
    const BusyGuard busy(*this);
    const session::EditOutcome outcome = [&] {
        const WaitCursor working(*this, doing);
        return edit();
    }();
    // False: the edit took nothing from the pages, so what they hold comes back whatever its
    // outcome.
    finishEdit(outcome, false);
    return outcome;
}

void MainWindow::finishEdit(const session::EditOutcome& outcome, bool fromPages)
{
    // The load empties every page. After a failed or refused edit what the player entered comes
    // back, so that they fix the cause and press the button again; after a good one the pages
    // start anew, unless the edit took nothing from them (an import): they keep it. The delete
    // page's search and the car selected outlive every edit (after a delete the car that took the
    // deleted one's number is selected already).
    const AddCarPage::Inputs addCarInputs = m_addCarPage->inputs();
    const QString manufacturerName = m_addManufacturerPage->typedName();
    const DeleteCarPage::Inputs deleteCarInputs = m_deleteCarPage->inputs();

    // The refusal is the first notice. It is shown in the box offering the way out, in place of
    // the usual notice boxes.
    if (outcome.result.leftoverSafetyCopies)
        offerWayOutOfSafetyCopies(outcome.notices.front());
    else
        ShowNotices(dialogs(), this, outcome.notices);
    // The edited directory's tables are loaded again, whatever the directory field says.
    loadTables(LoadSource::TablesLoaded);
    // When the reload fails the pages stay closed, and nothing is put back into them.
    if (!tables())
        return;
    m_deleteCarPage->restoreInputs(deleteCarInputs);
    // After a good edit from the pages, the add-car and manufacturer pages keep what the reload
    // left them.
    if (!outcome.result.succeeded || !fromPages) {
        m_addCarPage->restoreInputs(addCarInputs);
        m_addManufacturerPage->restoreTypedName(manufacturerName);
    }
}

} // namespace velmaro::app
