/*
 * Entry point of velmaro-cli: prepares the platform and Qt, then returns cli::Run's result on the
 * arguments and standard streams as the exit code.
 */
#include "cli.h"
#include "platform/console.h"
#include "platform/memory.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    velmaro::platform::KeepFreedMemoryForReloads();
    velmaro::platform::UseBinaryStandardStreams();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmaro-cli"));
    QStringList arguments = QCoreApplication::arguments();
    // Qt's first argument is the program itself, which Run does not take.
    arguments.removeFirst();
    return velmaro::cli::Run(arguments, stdout, stderr);
}
