/*
 * Importing cars starts with reading the source, using the tables the session has loaded, into a
 * CarImport that the window's widget owns. That object opens the dialog and waits for its
 * importRequested signal. On that signal, buildRequests turns every ticked car into an
 * AddCarRequest, or into nothing at all when one of them fails. The player is asked about any
 * files that would be replaced, the dialog is hidden, and the whole batch runs as a single edit
 * through the window's runEdit. When the dialog finishes, by Import or Cancel, it and the import
 * are both scheduled for deletion.
 */
#include "app/import_cars/car_import.h"

#include "app/add_car/add_car_widgets.h"
#include "app/import_cars/import_cars_dialog.h"
#include "app/widgets/dialogs.h"

#include "operations/edits.h"
#include "operations/file_store.h"

#include <QDir>
#include <QGuiApplication>
#include <QScopeGuard>

namespace velmaro::app {

namespace {

// The manufacturers of the game's car-selection menu, as the add-car page lists them.
QStringList Manufacturers(const game::GameTables& tables)
{
    QStringList names;
    // The order is kept, so a list position is also the menu position that chosenManufacturer
    // hands back to the source.
    for (const std::string& item : tables.manufacturerItems)
        names.append(ChoiceText(item, tables.codePage));
    return names;
}

} // namespace

CarImport* CarImport::start(const Window& window, const QString& path)
{
    const game::GameTables* tables = window.session->tables();
    // Without loaded tables there is nothing to compare the source with: nullptr, and no box is
    // shown.
    if (tables == nullptr)
        return nullptr;
    // The optional lets the source be filled inside the try and used after it.
    std::optional<packages::CarSource> source;
    try {
        // A large archive takes a moment to unpack and read: the pointer says so meanwhile.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard restores the cursor whether Open returns or throws, which keeps the override
        // and restore calls paired.
        const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        source = packages::CarSource::Open(path, *tables);
    } catch (const packages::PackageError& error) {
        window.dialogs->showMessage(window.parent,
                                    {QMessageBox::Critical,
                                     tr("Import cars"),
                                     tr("The cars of %1 cannot be read.").arg(QDir::toNativeSeparators(path)),
                                     error.reason(),
                                     {}});
        return nullptr;
    }
    // Reached only when Open returned, so *source holds a value. open() is window-modal and
    // returns at once, so start returns while the dialog is still showing.
    auto* import = new CarImport(window, std::move(*source));
    import->m_dialog->open();
    return import;
}

CarImport::CarImport(const Window& window, packages::CarSource source)
    : QObject(window.parent)
    , m_window(window)
    , m_source(std::move(source))
{
    const game::GameTables& tables = *m_window.session->tables();
    // The dialog takes the window's widget as parent because a QObject such as this cannot parent
    // a widget.
    m_dialog = new ImportCarsDialog(m_source.shownName(), m_source.cars(), Manufacturers(tables), m_window.parent);
    connect(m_dialog, &ImportCarsDialog::importRequested, this, &CarImport::onImportRequested);
    // The source (an archive's files unpacked) lives as long as its dialog.
    connect(m_dialog, &QDialog::finished, this, [this] {
        // finished fires on accept and on reject alike, so both ways out free the dialog and the
        // import.
        m_dialog->deleteLater();
        deleteLater();
    });
}

std::optional<std::vector<operations::AddCarRequest>> CarImport::buildRequests(QStringList& notes)
{
    const game::GameTables& tables = *m_window.session->tables();
    const std::optional<std::size_t> manufacturer = m_dialog->chosenManufacturer();
    std::vector<operations::AddCarRequest> requests;
    for (const std::size_t number : m_dialog->chosenCars()) {
        packages::ImportedCar imported;
        try {
            // `manufacturer` may be empty. Then a car whose maker this game lacks throws
            // UnknownManufacturer, which is caught before the general PackageError so the player
            // gets its own box and lands on the list.
            imported = m_source.request(number, tables, manufacturer);
        } catch (const packages::UnknownManufacturer& error) {
            m_window.dialogs->showMessage(
                m_dialog,
                {QMessageBox::Warning,
                 tr("Import cars"),
                 tr("Choose the manufacturer for the cars whose own this game lacks, then press Import again."),
                 error.reason(),
                 {}});
            m_dialog->focusManufacturerList();
            return std::nullopt;
        } catch (const packages::PackageError& error) {
            m_window.dialogs->showMessage(
                m_dialog, {QMessageBox::Warning, tr("Import cars"), tr("No car was imported."), error.reason(), {}});
            return std::nullopt;
        }
        // Car numbers count from 1, so car 3 is cars().at(2).
        const QString name = m_source.cars().at(number - 1).name;
        for (const QString& note : imported.notes)
            notes.append(tr("Car %1 \"%2\": %3").arg(number).arg(name, note));
        imported.request.createBackups = m_dialog->createBackups();
        requests.push_back(std::move(imported.request));
    }
    return requests;
}

void CarImport::onImportRequested()
{
    QStringList notes;
    std::optional<std::vector<operations::AddCarRequest>> requests = buildRequests(notes);
    // Nothing follows when a box has already explained a failure, or when no car is ticked.
    if (!requests || requests->empty())
        return;
    const game::GameTables& tables = *m_window.session->tables();
    // Files in models/ and maps/ with other content are replaced only when the player agrees;
    // saying no changes nothing and leaves the dialog as it is.
    QStringList replaced;
    try {
        replaced = operations::FilesAddCarsWouldReplace(tables, *requests, m_window.session->store());
    } catch (const operations::FileStoreError&) {
        // A folder that cannot be read: the edit meets it again and says so.
    }
    if (!replaced.isEmpty()) {
        if (!m_window.dialogs->askQuestion(m_dialog,
                                           {QMessageBox::Question,
                                            tr("Replace files?"),
                                            tr("These files are in the game's folders already, with other content. "
                                               "Importing the cars would replace them. Replace them?"),
                                            operations::DescribeReplacedFiles(tables, replaced).join(QLatin1Char('\n')),
                                            {}}))
            return;
        // Every request carries the same approved list, which the agreed question covered as a
        // whole.
        for (operations::AddCarRequest& request : *requests)
            request.approvedReplacements = replaced;
    }

    // The boxes that say how it came out stand over the window, not over the dialog.
    m_dialog->hide();
    const QString source = m_source.shownName();
    const session::EditOutcome outcome =
        m_window.runEdit(tr("Importing the cars of %1 ...").arg(QDir::toNativeSeparators(source)),
                         [&] { return m_window.session->importCars(*requests, source); });
    // The notes about missing parts are shown only when the import succeeded.
    if (outcome.result.succeeded && !notes.isEmpty())
        m_window.dialogs->showMessage(
            m_window.parent,
            {QMessageBox::Information,
             tr("Import cars"),
             tr("Not everything the cars need was in %1:").arg(QDir::toNativeSeparators(source)),
             notes.join(QLatin1Char('\n')),
             {}});
    // The dialog closes after the edit whether or not it succeeded. Its finished signal then
    // schedules this import for deletion.
    m_dialog->accept();
}

} // namespace velmaro::app
