// Car packages and plain car mods in the window: one chosen in the File menu or dropped on the
// window fills the add-car wizard, where the player checks it, gives what a mod does not say and
// presses "Add car" as for a car entered by hand.

#include "app/window/main_window.h"
#include "app/window/busy_guard.h"

#include "app/add_car/add_car_page.h"
#include "app/add_car/add_car_widgets.h"
#include "app/import_cars/car_import.h"

#include "packages/car_package.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>

namespace velmaro::app {

namespace {

// The package a drag brings: one local .json or .zip file, or a folder (a plain car mod, or a
// package's folder); else nothing.
QString DraggedPackage(const QMimeData* data)
{
    // Exactly one URL is required. Several dropped files, or none, are refused here.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl& url = data->urls().front();
    // A link that is not a local file, such as a web address, is refused.
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    // Suffixes are compared case-insensitively, so "Car.ZIP" passes. Any folder passes too;
    // whether it holds a car is decided only when it is read.
    const bool package = path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive)
        || path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive) || QFileInfo(path).isDir();
    return package ? path : QString();
}

} // namespace

bool MainWindow::canOpenCarPackage() const
{
    // This is the one test shared by both menu handlers, the drag, the drop and the deferred open.
    // Disabling the install action or the whole menu bar therefore blocks drops as well.
    return tables() && m_busy == 0 && m_installPackageAction->isEnabled() && menuBar()->isEnabled();
}

void MainWindow::onInstallCarPackage()
{
    if (!canOpenCarPackage())
        return;
    const QString path = dialogs().chooseFile(
        this, tr("Install car package"),
        DialogFilter(tr("Car packages and car mods (*.json; *.zip)"), "*.json *.JSON *.zip *.ZIP"));
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        openCarPackage(path);
}

void MainWindow::onInstallCarModFolder()
{
    if (!canOpenCarPackage())
        return;
    const QString folder =
        dialogs().chooseFolder(this, tr("Choose the folder of the car mod"), dialogs().fileDialogFolder());
    if (!folder.isEmpty())
        openCarPackage(folder);
}

void MainWindow::onImportCars(bool fromArchive)
{
    if (!canOpenCarPackage())
        return;
    // fromArchive chooses between a zip file and a folder.
    const QString path = fromArchive
        ? dialogs().chooseFile(this, tr("Import cars"), DialogFilter(tr("Zip archives (*.zip)"), "*.zip *.ZIP"))
        : dialogs().chooseFolder(this, tr("Choose the game folder, or a mod's folder, whose cars to import"),
                                 dialogs().fileDialogFolder());
    if (path.isEmpty())
        return;
    // The import gets this window's parent widget, dialogs and session, and it edits through
    // runEdit below.
    CarImport::Window window;
    window.parent = this;
    window.dialogs = &dialogs();
    window.session = &m_session;
    // The lambda captures this window and forwards each edit, with its description, to the
    // window's own runEdit.
    window.runEdit = [this](const QString& doing, const std::function<session::EditOutcome()>& edit) {
        return runEdit(doing, edit);
    };
    CarImport::start(window, path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Refusing here shows the drag as not allowed, with the same test that dropEvent applies.
    if (canOpenCarPackage() && !DraggedPackage(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = DraggedPackage(event->mimeData());
    // Both tests are made again at the drop, since the window's state may change during the drag.
    if (!canOpenCarPackage() || path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The program the file came from waits until the drop returns: the boxes come after it.
    QTimer::singleShot(0, this, [this, path] {
        // Checked once more because the window may have become busy, or lost its tables, before
        // the queued call runs.
        if (canOpenCarPackage())
            openCarPackage(path);
    });
}

void MainWindow::openCarPackage(const QString& path)
{
    // The inputs are closed while the package is read, and the keyboard with them: once they are
    // open again it goes into the wizard's first field, not wherever Qt would put it.
    const bool filled = fillFromCarPackage(path);
    // Focus moves only when the page was filled. After an unreadable package, or a refused
    // replacement, it stays where it was.
    if (filled)
        m_addCarPage->focusShownPage();
}

bool MainWindow::fillFromCarPackage(const QString& path)
{
    // The guard is held to the end, through the question and the warning box as well as the
    // reading.
    const BusyGuard busy(*this);
    const QString shown = QDir::toNativeSeparators(path);
    packages::LenientPackage package;
    try {
        // The WaitCursor is scoped to the try block, so it ends before the error box or the
        // question appears.
        const WaitCursor working(*this, tr("Reading %1 ...").arg(shown));
        package = packages::OpenCarPackageLeniently(path, *tables());
    } catch (const packages::PackageError& error) {
        dialogs().showMessage(this,
                              {QMessageBox::Critical,
                               tr("Car package not opened"),
                               QFileInfo(path).isDir() ? tr("No car can be read from the folder %1.").arg(shown)
                                                       : tr("The car package %1 cannot be read.").arg(shown),
                               error.reason(),
                               {}});
        return false;
    }
    // plainMod selects the mod texts or the package texts in every box and status line below.
    const bool mod = package.plainMod;
    // The question is asked only when the page already holds entries. Declining leaves the page
    // untouched and returns false.
    if (m_addCarPage->hasEntries()
        && !dialogs().askQuestion(this,
                                  {QMessageBox::Question,
                                   tr("Replace what you entered?"),
                                   mod ? tr("The car you began to enter on the \"Add car\" page has not been "
                                            "added. Fill the page from the car mod %1 and lose what you entered?")
                                             .arg(shown)
                                       : tr("The car you began to enter on the \"Add car\" page has not been "
                                            "added. Fill the page from the car package %1 and lose what you "
                                            "entered?")
                                             .arg(shown),
                                   {},
                                   {}}))
        return false;

    // The problems found while reading come first, followed by those that filling the page
    // reports.
    QStringList problems = package.problems;
    problems += m_addCarPage->fillFromPackage(package.opened.request, package.opened.unpacked, tables()->codePage,
                                              package.unlisted, package.unsaid);
    // The page is shown before the warning, so the warning appears over the filled page.
    showAddCarPage();
    showStatus(mod ? tr("The pages hold the car mod %1: fill in what it does not say and press \"Add car\".").arg(shown)
                   : tr("The pages hold the car package %1: check them and press \"Add car\".").arg(shown));
    // The warning appears only when problems were found, with one problem a line in its details.
    if (!problems.isEmpty())
        dialogs().showMessage(this,
                              {QMessageBox::Warning,
                               mod ? tr("Car mod incomplete") : tr("Car package does not fit"),
                               mod ? tr("Parts of the car mod %1 are missing or do not fit this game. They were "
                                        "left empty on the pages; fill them in before you add the car.")
                                         .arg(shown)
                                   : tr("Parts of the car package %1 do not fit this game. They were left "
                                        "empty on the pages; fill them in before you add the car.")
                                         .arg(shown),
                               problems.join(QLatin1Char('\n')),
                               {}});
    return true;
}

} // namespace velmaro::app
