// The window's loads and edits: the tables loaded, the pages' reset and enabling around a load,
// and each edit from the page's request to its report and the reload after it.

#include "app/window/main_window.h"
#include "app/window/busy_guard.h"

#include "app/add_car/add_car_page.h"
#include "app/add_manufacturer/add_manufacturer_page.h"
#include "app/delete_car/delete_car_page.h"
#include "app/window/edit_report.h"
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

void TForm1::Button26Click()
{
    // Load files pressed with its shortcut while a folder is being typed: that folder is loaded.
    if (!takeTypedFolder() || !m_directory.loadEnabled())
        return;
    if (m_tables
        && !confirmLosingEntries(tr("Load the tables again?"),
                                 tr("The car you began to enter on the \"Add car\" page has not been added. "
                                    "Load the tables again and lose what you entered?")))
        return;
    loadTables(m_directory.paths(), m_directory.languageCode(), m_directory.presence().manufacturerMenu);
}

void TForm1::loadTables(const game::TablePaths& paths, const std::string& languageCode, bool manufacturerMenuPresent)
{
    const BusyGuard busy(*this);
    ClearTables();
    std::optional<game::LoadError> failed;
    {
        const WaitCursor working(*this,
                                 tr("Loading the tables of %1 ...").arg(QDir::toNativeSeparators(paths.gameDir)));
        game::LoadResult result = game::LoadGameTables(paths, languageCode, manufacturerMenuPresent, m_codePageChoice);
        if (result.tables) {
            m_tables = std::make_unique<game::GameTables>(std::move(*result.tables));
            // The fields take what the tables' code page holds.
            UseCodePage(this, m_tables->codePage);
            m_groupBox5->showCars(*m_tables);
            m_groupBox1->fillLists(*m_tables, operations::CarPictures(*m_tables, store()));
            m_groupBox2->setMenuHasRoom(operations::CanAddManufacturer(*m_tables));
            EnableInputs();
            m_speedButton1->setToolTip(m_groupBox1->unavailableText());
        } else {
            failed = *result.error;
        }
    }
    if (failed) {
        // The file name holds the language code, which names the text database in code page 1252.
        const QString file = game::FromTableText(failed->fileName, formats::CodePage::Windows1252);
        m_status = [file] { return tr("The tables could not be loaded (%1).").arg(file); };
        showStatus(m_status());
        // The reason is part of the box's text, not hidden behind its details, and so is what
        // puts a damaged table right.
        const operations::Message message = operations::LoadErrorMessage(file);
        QString why = failed->reason;
        if (const QString advice = operations::LoadErrorAdvice(*failed, paths, store()); !advice.isEmpty())
            why += QStringLiteral("\n\n") + advice;
        dialogs().showMessage(this, {QMessageBox::Critical, message.caption, message.text, why, {}});
        return;
    }
    // The next start opens this folder; the file dialogs open beside it.
    settings().setValue(QLatin1String(kLastGameDirKey), paths.gameDir);
    dialogs().setGameFolder(paths.gameDir);
    const qsizetype cars = static_cast<qsizetype>(m_tables->cars.size());
    const qsizetype vehicles = static_cast<qsizetype>(m_tables->vehicles.size());
    const qsizetype manufacturers = static_cast<qsizetype>(m_tables->manufacturerItems.size());
    const QString dir = QDir::toNativeSeparators(paths.gameDir);
    m_status = [cars, vehicles, manufacturers, dir] {
        return tr("Loaded %1: cars: %2, vehicles: %3, manufacturers: %4.")
            .arg(dir)
            .arg(cars)
            .arg(vehicles)
            .arg(manufacturers);
    };
    showStatus(m_status());
}

void TForm1::ClearTables()
{
    m_tables.reset();
    // What the last load found is no longer what the window shows.
    m_status = nullptr;
    showStatus(QString());
    m_groupBox5->showCars({}, codePage());
    m_groupBox2->setMenuHasRoom(false);
    ResetInputs();
    m_speedButton1->setToolTip(QString());
}

void TForm1::ResetInputs()
{
    SetEnabled({m_speedButton3, m_speedButton2, m_speedButton1}, false);
    m_installPackage->setEnabled(false);
    showHistory();
    m_groupBox1->resetInputs();
    m_groupBox2->resetInputs();
    m_groupBox5->resetInputs();
}

void TForm1::EnableInputs()
{
    m_groupBox1->enableInputs();
    m_groupBox5->enableInputs();
    m_groupBox2->enableInputs();
    SetEnabled({m_speedButton3, m_speedButton2, m_speedButton1}, true);
    m_installPackage->setEnabled(m_groupBox1->unavailableText().isEmpty());
    showHistory();
}

void TForm1::addCar(const operations::AddCarRequest& request, const QString& carName, const QString& manufacturer)
{
    if (!m_tables)
        return;
    const BusyGuard busy(*this);
    // Files in models/ and maps/ with other content are replaced only when the player agrees;
    // saying no changes nothing and leaves the pages as they are.
    operations::AddCarRequest approved = request;
    QStringList replaced;
    try {
        replaced = operations::FilesAddCarWouldReplace(*m_tables, request, store());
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
                 operations::DescribeReplacedFiles(*m_tables, replaced).join(QLatin1Char('\n')),
                 {}}))
            return;
        approved.approvedReplacements = replaced;
    }
    const operations::EditResult result = [&] {
        const WaitCursor working(*this, tr("Adding the car \"%1\" ...").arg(carName));
        return operations::AddCar(*m_tables, approved, store());
    }();
    finishEdit(result, operations::CarAddedMessage(carName, manufacturer),
               operations::CarNotAddedMessage(carName, manufacturer),
               tr("The car was added to the tables, but these of its files could not be copied:"));
}

void TForm1::deleteCar(const operations::DeleteCarRequest& request)
{
    if (!m_tables || request.carNumber < 1 || request.carNumber > m_tables->cars.size())
        return;
    const BusyGuard busy(*this);
    const QString name = game::FromTableText(m_tables->cars[request.carNumber - 1], m_tables->codePage);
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
    const operations::EditResult result = [&] {
        const WaitCursor working(*this, tr("Deleting the car \"%1\" ...").arg(name));
        return operations::DeleteCar(*m_tables, request, store());
    }();
    if (result.succeeded)
        m_groupBox5->carRemoved(request.carNumber);
    finishEdit(result, operations::CarRemovedMessage(name), operations::CarNotRemovedMessage(name),
               tr("The car was removed from the tables, but these of its files could not be removed or "
                  "renamed:"));
}

void TForm1::saveCarPackage(std::size_t number)
{
    if (!m_tables || number < 1 || number > m_tables->cars.size())
        return;
    const BusyGuard busy(*this);
    const QString name = game::FromTableText(m_tables->cars[number - 1], m_tables->codePage);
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
        package = packages::DescribeCarPackage(*m_tables, number);
    } catch (const game::Failure& failure) {
        refuse(failure.reason());
        return;
    }
    const QString suggested = QDir(settings().value(QStringLiteral("packages/folder"), QDir::homePath()).toString())
                                  .filePath(QFileInfo(package.jsonName).completeBaseName() + QStringLiteral(".zip"));
    QString target = dialogs().chooseSaveFile(this, tr("Save as car package"), suggested, tr("Car packages (*.zip)"));
    if (target.isEmpty())
        return;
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
    settings().setValue(QStringLiteral("packages/folder"), QFileInfo(target).absolutePath());
    const QString saved =
        tr("The car \"%1\" was saved as the car package %2.").arg(name, QDir::toNativeSeparators(target));
    showStatusNote(saved);
    dialogs().showMessage(
        this, {QMessageBox::Information, tr("Save as car package"), saved, package.notes.join(QLatin1Char('\n')), {}});
}

void TForm1::addManufacturer(const operations::AddManufacturerRequest& request, const QString& shownName)
{
    if (!m_tables)
        return;
    const BusyGuard busy(*this);
    const operations::EditResult result = [&] {
        const WaitCursor working(*this, tr("Adding the manufacturer \"%1\" ...").arg(shownName));
        return operations::AddManufacturer(*m_tables, request, store());
    }();
    finishEdit(result, operations::ManufacturerAddedMessage(shownName),
               operations::ManufacturerNotAddedMessage(shownName), QString());
}

void TForm1::offerWayOutOfSafetyCopies(const operations::Message& failure)
{
    QStringList copies;
    for (const auto& [table, copy] : operations::SafetyCopiesThere(m_tables->paths, store()))
        copies.append(copy);
    const int chosen = dialogs().chooseAction(
        this,
        {QMessageBox::Warning,
         failure.caption,
         failure.text,
         tr("An earlier change was cut off, by a power cut for instance, and left safety copies of tables that "
            "differ from the tables now. The copies hold the tables as they were before that change. Velmaro "
            "changes nothing until you choose: if the game works with its tables as they are, keep them; if a "
            "table is damaged, put the tables back from the copies.")
             + QStringLiteral("\n\n") + ListedPaths(copies),
         {}},
        {tr("Put the tables back from the safety copies"),
         tr("Keep the tables as they are and remove the safety copies")});
    if (chosen < 0)
        return;
    const bool restore = chosen == 0;
    const operations::SafetyCopiesResult done = [&] {
        const WaitCursor working(*this,
                                 restore ? tr("Putting the tables back from the safety copies ...")
                                         : tr("Removing the safety copies ..."));
        return restore ? operations::RestoreFromSafetyCopies(m_tables->paths, store())
                       : operations::DiscardSafetyCopies(m_tables->paths, store());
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

void TForm1::finishEdit(const operations::EditResult& result, const operations::Message& success,
                        const operations::Message& failure, const QString& filesNotDoneText)
{
    // The load empties every page. After a failed or refused edit what the player entered comes
    // back, so that they fix the cause and press the button again; after a good one the pages
    // start anew. The delete page's search and the car selected outlive every edit (after a
    // delete the car that took the deleted one's number is selected already).
    const AddCarPage::Inputs addCarInputs = m_groupBox1->inputs();
    const QString manufacturerName = m_groupBox2->typedName();
    const DeleteCarPage::Inputs deleteCarInputs = m_groupBox5->inputs();

    if (result.leftoverSafetyCopies)
        offerWayOutOfSafetyCopies(failure);
    else
        ReportEdit(dialogs(), this, result, success, failure, filesNotDoneText);
    // The edited directory's tables are loaded again, whatever the directory field says.
    const game::TablePaths paths = m_tables->paths;
    const std::string languageCode = m_tables->languageCode;
    const bool manufacturerMenuPresent = m_tables->manufacturerMenuPresent;
    loadTables(paths, languageCode, manufacturerMenuPresent);
    if (!m_tables)
        return;
    m_groupBox5->restoreInputs(deleteCarInputs);
    if (!result.succeeded) {
        m_groupBox1->restoreInputs(addCarInputs);
        m_groupBox2->restoreTypedName(manufacturerName);
    }
}

} // namespace velmaro::app
