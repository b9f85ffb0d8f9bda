#pragma once
// The translators' contexts of the car packages' texts (lupdate reads `CarPackage::tr` and
// `PackageArchive::tr`).

#include <QCoreApplication>
#include <QString>

namespace velmaro::packages {

// The refusals of a car package's description.
class CarPackage {
    Q_DECLARE_TR_FUNCTIONS(CarPackage)
};

// What is said of a zip archive that holds a car package, or that one is written into.
class PackageArchive {
    Q_DECLARE_TR_FUNCTIONS(PackageArchive)
};

// What is said of another game's cars, or a mod's whole tables, that cars are imported from.
class CarImport {
    Q_DECLARE_TR_FUNCTIONS(CarImport)
};

// A key or a name in quotes, as the messages show it: "colours[2]".
inline QString Quoted(const QString& text)
{
    return QStringLiteral("\"%1\"").arg(text);
}

} // namespace velmaro::packages
