// The window from its start to a loaded game folder with every list filled, as a user sees it:
// the window is built and shown, the directory from the command line checked, and the load run.

#include "app/widgets/dialogs.h"
#include "app/window/main_window.h"
#include "operations/file_store.h"
#include "sample_game.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// Any message box would mean the load failed.
class NoDialogs final : public velmaro::app::Dialogs {
public:
    // Every message, question or choice throws with the box's text, so a load that fails stops the
    // run instead of waiting for an answer nobody gives.
    void showMessage(QWidget*, const velmaro::app::MessageBoxContent& box) override
    {
        throw std::runtime_error("unexpected message: " + box.text.toStdString());
    }
    bool askQuestion(QWidget*, const velmaro::app::MessageBoxContent& box) override
    {
        throw std::runtime_error("unexpected question: " + box.text.toStdString());
    }
    int chooseAction(QWidget*, const velmaro::app::MessageBoxContent& box, const QStringList&) override
    {
        throw std::runtime_error("unexpected choice: " + box.text.toStdString());
    }
    QString chooseFolder(QWidget*, const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }

protected:
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QStringList openFiles(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

void WindowStartToLoaded(benchmark::State& state)
{
    // The sample game is written once, before the timed loop, so only the window's start and load
    // are measured; QTemporaryDir removes the folder when it goes out of scope.
    const QTemporaryDir dir;
    velmaro::sample::SampleGameOptions options;
    // An argument of 1 keeps the default options; a larger one, such as 100, scales the sample
    // game with it.
    if (state.range(0) > 1)
        options = velmaro::sample::ScaledSampleGame(static_cast<std::size_t>(state.range(0)));
    velmaro::sample::WriteSampleGame(dir.path().toStdString(), options);
    NoDialogs dialogs;
    std::size_t cars = 0;
    // Each iteration builds its own store, session and window, so no state carries from one run to
    // the next.
    for (auto _ : state) {
        velmaro::operations::DiskFileStore store;
        velmaro::session::GameSession session(store, [] { return std::string(); });
        velmaro::app::WindowServices services;
        services.dialogs = &dialogs;
        // A fixed language id keeps the result the same on any machine's language.
        services.systemLanguageId = [] { return 1033; };
        services.gameDirArgument = dir.path();
        velmaro::app::MainWindow window(session, std::move(services));
        window.show();
        // Lets the events queued by show() run before the load starts.
        QApplication::processEvents();
        window.findChild<QPushButton*>(QStringLiteral("Button26"))->click();
        QApplication::processEvents();
        // Only the last iteration's row count is kept, and it is reported as the cars_listed
        // counter.
        cars = static_cast<std::size_t>(window.findChild<QTableWidget*>(QStringLiteral("StringGrid1"))->rowCount());
        benchmark::DoNotOptimize(window.findChild<QComboBox*>(QStringLiteral("ComboBox3"))->count());
    }
    state.counters["cars_listed"] = static_cast<double>(cars);
}

} // namespace

// Runs once with the default game and once scaled by 100.
BENCHMARK(WindowStartToLoaded)->Name("window start to loaded")->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);
