// velmaro [GAME_DIR]: Velmaro's window. A game directory given here is used in place of the one
// the game's registry entry names.

#include "platform/memory.h"
#include "platform/platform.h"
#include "app/window/main_window.h"
#include "operations/file_store.h"
#include "app/window/user_settings.h"
#include "version/version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv)
{
    // Settings in INI files, not the registry, from before anything opens one.
    velmaro::app::UseIniSettings();
    velmaro::platform::KeepFreedMemoryForReloads();
    // Under Wine, Qt's GDI font engine leaves the text of input fields unpainted; its FreeType
    // engine draws every text. Windows itself keeps Qt's default.
    if (velmaro::platform::RunningUnderWine() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmaro"));
    QApplication::setApplicationVersion(QLatin1String(velmaro::kProgramVersion));
    // Ties the window to velmaro.desktop, where a Wayland desktop finds its name and icon.
    QApplication::setDesktopFileName(QStringLiteral("velmaro"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Installs custom cars into the game Mafia, removes them and adds car manufacturers."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("GAME_DIR"),
                                 QStringLiteral("The game directory (the folder that holds 'tables'). "
                                                "Without it, the one the game's installer recorded."),
                                 QStringLiteral("[GAME_DIR]"));
    parser.process(application);

    velmaro::app::WindowServices services;
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() > 1) {
        std::fprintf(stderr, "velmaro: one game directory at most\n");
        return 2;
    }
    if (!arguments.isEmpty()) {
        const QString dir = QFileInfo(arguments.first()).absoluteFilePath();
        if (!velmaro::game::GameDirectory::HasTablesFolder(dir))
            std::fprintf(stderr, "velmaro: %s has no 'tables' folder; choose the game directory in the window\n",
                         qPrintable(QDir::toNativeSeparators(dir)));
        services.gameDirArgument = QDir::toNativeSeparators(dir);
    }

    velmaro::operations::DiskFileStore store;
    velmaro::session::GameSession session(store);
    velmaro::app::MainWindow window(session, std::move(services));
    // The first run centres the window; later runs put it back where it was closed.
    if (!window.geometryRestored())
        window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
