// The delete-car page opens at once: every car's files are listed on another thread while the page
// can be used, a list made for an earlier load is never shown, and what the player clicks while
// the window is busy is dropped instead of landing on whatever the window shows afterwards.

#include "gui_test.h"
#include "window_fixture.h"

#include "app/delete_car/car_files_listing.h"
#include "app/widgets/control_names.h"
#include "support/failing_file_store.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QThread>
#include <QWindow>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>

using velmaro::app::CarFilesListing;
using velmaro::test_support::FailingFileStore;
using velmaro::test_support::WindowFixture;
using velmaro::test_support::WindowStart;
namespace fs = std::filesystem;
namespace game = velmaro::game;

namespace {

// Holds a listing on its thread until the test lets it go on.
class Gate {
public:
    void open()
    {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_opened.notify_all();
    }
    void wait()
    {
        std::unique_lock lock(m_mutex);
        m_opened.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
};

// Counts the listings' results as they reach the window's thread, stale ones too.
class Deliveries : public QObject {
public:
    explicit Deliveries(QObject* listing) { listing->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall)
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

QStringList ListedFiles(const WindowFixture& f)
{
    QStringList files;
    const auto* list = f.find<QListWidget>(velmaro::app::controls::delete_car::kCarFileList);
    for (int row = 0; row < list->count(); ++row)
        files.append(list->item(row)->text());
    return files;
}

int SelectedRow(const QTableWidget* grid)
{
    const auto ranges = grid->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

CarFilesListing* Listing(const WindowFixture& f)
{
    auto* listing = f.window->findChild<CarFilesListing*>();
    if (!listing)
        qFatal("the delete page has no listing of the cars' files");
    return listing;
}

const QString kListing = QStringLiteral("Listing the car's files...");

} // namespace

class DeleteCarFilesTest : public QObject {
    Q_OBJECT
private slots:
    // The page shows up and answers while every car's files are still being listed, which never
    // happens on the window's thread; the selected car's files follow when the list is done.
    void thePageIsUsableWhileTheFilesAreListed()
    {
        const auto gate = std::make_shared<Gate>();
        std::atomic<int> listings = 0;
        std::atomic<bool> onWindowThread = false;
        const QThread* windowThread = QThread::currentThread();
        const auto f = velmaro::test_support::LoadedWindow();
        const auto letGo = qScopeGuard([gate] { gate->open(); });
        Listing(*f)->setLister([&, gate](const game::CarFileNames& names, const std::stop_token& stop) {
            ++listings;
            if (QThread::currentThread() == windowThread)
                onWindowThread = true; // the window would freeze: never held
            else
                gate->wait();
            return game::InstalledCarFiles(names, stop);
        });

        f->click("SpeedButton2");
        auto* grid = f->find<QTableWidget>("StringGrid1");
        QVERIFY(grid->isVisible());
        QTRY_COMPARE(listings.load(), 1);
        QVERIFY(!onWindowThread);
        QCOMPARE(ListedFiles(*f), QStringList{kListing});
        QCOMPARE(SelectedRow(grid), 0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(2, 2)).center());
        QCOMPARE(SelectedRow(grid), 2);
        QCOMPARE(ListedFiles(*f), QStringList{kListing});

        gate->open();
        QTRY_VERIFY(ListedFiles(*f).contains(QStringLiteral("maps/car03.bmp")));
        QCOMPARE(listings.load(), 1); // once per load, whatever is selected
    }

    // A list still being made when the tables are loaded again is dropped when it comes: the
    // page shows the files as the last load found them.
    void aListFromAnEarlierLoadIsNeverShown()
    {
        const auto gate = std::make_shared<Gate>();
        std::atomic<int> listings = 0;
        std::atomic<bool> firstListed = false;
        const auto f = velmaro::test_support::LoadedWindow();
        const auto letGo = qScopeGuard([gate] { gate->open(); });
        CarFilesListing* listing = Listing(*f);
        const Deliveries deliveries(listing);
        listing->setLister([&, gate](const game::CarFileNames& names, const std::stop_token& stop) {
            const bool first = ++listings == 1;
            game::InstalledCarFiles files(names, stop);
            if (first) {
                firstListed = true;
                gate->wait();
            }
            return files;
        });

        f->click("SpeedButton2");
        QTRY_VERIFY(firstListed.load()); // with car 1's picture
        fs::remove(f->folder.root() / "maps" / "car01.bmp");
        f->load();
        f->click("SpeedButton2");
        const QString model =
            QStringLiteral("models/") + QString::fromStdString(velmaro::sample::SampleModelName(1)) + "00.4ds";
        QTRY_VERIFY(ListedFiles(*f).contains(model));
        QCOMPARE(listings.load(), 2);

        gate->open();
        QTRY_COMPARE(deliveries.count(), 2);
        QVERIFY(ListedFiles(*f).contains(model));
        QVERIFY(!ListedFiles(*f).contains(QStringLiteral("maps/car01.bmp")));
    }

    // A click made while a load runs waits for the window; it is dropped then, not replayed onto
    // the page the load leaves: it neither selects a car nor asks to delete one.
    void inputMadeWhileTheWindowIsBusyIsDropped_data()
    {
        QTest::addColumn<bool>("onDeleteButton");
        QTest::newRow("a car in the list") << false;
        QTest::newRow("the Delete car button") << true;
    }
    void inputMadeWhileTheWindowIsBusyIsDropped()
    {
        QFETCH(bool, onDeleteButton);
        FailingFileStore store;
        WindowStart start;
        start.store = &store;
        WindowFixture f(start);
        f.load();
        f.click("SpeedButton2");
        auto* grid = f.find<QTableWidget>("StringGrid1");
        grid->selectRow(1);
        QWidget* target = onDeleteButton ? static_cast<QWidget*>(f.find<QPushButton>("Button25")) : grid->viewport();
        const QPoint inTarget =
            onDeleteButton ? target->rect().center() : grid->visualItemRect(grid->item(3, 2)).center();
        const QPointF inWindow = target->mapTo(f.window.get(), inTarget);

        bool clicked = false;
        store.beforeStep = [&](int) {
            if (clicked)
                return;
            clicked = true;
            QWindow* window = f.window->windowHandle();
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
                QCoreApplication::postEvent(window,
                                            new QMouseEvent(type, inWindow, window->mapToGlobal(inWindow),
                                                            Qt::LeftButton, held, Qt::NoModifier));
            }
        };
        f.load();
        QVERIFY(clicked);
        QCoreApplication::processEvents();
        QVERIFY(grid->isVisible());
        QCOMPARE(SelectedRow(grid), 0); // as every load leaves it
        QCOMPARE(f.dialogs.questions.size(), 0);

        // The same click once the load is done is the player's.
        QTest::mouseClick(target, Qt::LeftButton, {}, inTarget);
        QCOMPARE(SelectedRow(grid), onDeleteButton ? 0 : 3);
        QCOMPARE(f.dialogs.questions.size(), onDeleteButton ? 1 : 0);
    }
};

VELMARO_GUI_TEST(DeleteCarFilesTest);

#include "test_delete_car_files.moc"
