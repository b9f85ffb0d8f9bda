#include "cli.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmaro-cli"));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return velmaro::cli::Run(arguments, stdout, stderr);
}
