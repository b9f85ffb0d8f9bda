#include "cli.h"
#include "game/platform_files.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    velmaro::platform::KeepFreedMemoryForReloads();
    velmaro::platform::UseBinaryStandardStreams();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmaro-cli"));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return velmaro::cli::Run(arguments, stdout, stderr);
}
