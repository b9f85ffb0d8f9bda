#pragma once
// A started main window on a sample game folder, with scripted dialogs and the system language
// and registry entry the test chooses.

#include "app/add_car/file_box.h"
#include "app/widgets/model_view.h"
#include "app/window/main_window.h"
#include "operations/file_store.h"
#include "support/sample_folder.h"
#include "support/scripted_dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

namespace velmaro::test_support {

struct WindowStart {
    sample::SampleGameOptions game;
    int languageId = 1033;
    bool registryNamesGame = true;          // the registry entry points at the sample folder
    std::optional<std::string> registryDir; // or at this directory
    bool argumentNamesGame = false;         // the command line names the sample folder
    operations::FileStore* store = nullptr;
    std::optional<QString> programDir; // where the window looks for its help folder
    QString settingsFile;              // the window's settings; empty: a fresh file of its own
};

class WindowFixture {
public:
    explicit WindowFixture(const WindowStart& start = {})
        : folder(start.game)
        , settings(start.settingsFile.isEmpty() ? settingsDir.filePath(QStringLiteral("velmaro.ini"))
                                                : start.settingsFile,
                   QSettings::IniFormat)
    {
        const std::string registryDir =
            start.registryDir.value_or(start.registryNamesGame ? gameDir().toStdString() : std::string());
        session = std::make_unique<session::GameSession>(start.store ? *start.store : diskStore,
                                                         [registryDir] { return registryDir; });
        app::WindowServices services;
        services.dialogs = &dialogs;
        const int languageId = start.languageId;
        services.systemLanguageId = [languageId] { return languageId; };
        services.programDir = start.programDir;
        services.openUrl = [this](const QUrl& url) {
            openedUrls.append(url);
            return urlsOpen;
        };
        services.settings = &settings;
        if (start.argumentNamesGame)
            services.gameDirArgument = QString::fromStdString(folder.root().string()); // as typed, no separator
        window = std::make_unique<app::MainWindow>(*session, std::move(services));
        window->show();
    }

    // The sample folder as the directory field shows it, with its separator.
    QString gameDir() const { return QString::fromStdString(folder.root().string()) + QLatin1Char('/'); }

    template <typename Widget>
    Widget* find(const char* name) const
    {
        auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("the window has no %s named %s", Widget::staticMetaObject.className(), name);
        return widget;
    }

    // A click where a user would click: on a check box or radio button its hit area is the box and
    // its text, not the middle of a widget that the layout stretched.
    void click(const char* buttonName) const
    {
        auto* button = find<QAbstractButton>(buttonName);
        const bool boxWithText = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
        QTest::mouseClick(button, Qt::LeftButton, {},
                          boxWithText ? QPoint(6, button->height() / 2) : button->rect().center());
    }
    void load() const { click("Button26"); }

    // Until the 3D previews have read what they were shown: on Windows a file they read cannot be
    // removed meanwhile.
    void settlePreviews() const
    {
        for (app::ModelView* view : window->findChildren<app::ModelView*>())
            view->waitUntilIdle();
    }

    // Picks files in a file box's dialog; an empty list cancels it.
    void choose(const char* box, const QStringList& files)
    {
        if (!files.isEmpty())
            dialogs.files.enqueue(files);
        find<app::FileBox>(box)->actions().first()->trigger();
    }

    // Drops `urls` on the window as a file manager would; whether the window took them.
    bool drop(const QList<QUrl>& urls) const
    {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = window->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &drop);
        // The package is opened once the drop has returned.
        QCoreApplication::processEvents();
        return drop.isAccepted();
    }

    // The text of the line edit `name`.
    QString text(const char* name) const { return find<QLineEdit>(name)->text(); }

    // Whether the user can reach the inputs and the menu (not while a load or an edit runs).
    bool inputsUsable() const { return window->centralWidget()->isEnabled() && window->menuBar()->isEnabled(); }

    SampleFolder folder;
    QTemporaryDir settingsDir;
    QSettings settings; // never the settings of the user running the tests
    ScriptedDialogs dialogs;
    QList<QUrl> openedUrls; // help files, web pages and mail addresses the window asked to open
    bool urlsOpen = true;   // whether a program could open them
    operations::DiskFileStore diskStore;
    std::unique_ptr<session::GameSession> session; // the window's, on `store` or the disk
    std::unique_ptr<app::MainWindow> window;
};

// A window on the sample folder, loaded: where the tests of the editing pages begin.
inline std::unique_ptr<WindowFixture> LoadedWindow()
{
    auto window = std::make_unique<WindowFixture>();
    window->load();
    return window;
}

} // namespace velmaro::test_support
