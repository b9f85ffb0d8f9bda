#pragma once
// Reading a car package's file as JSON, with Qt's complaints said in the language chosen.

#include <QJsonObject>
#include <QString>

namespace velmaro::packages {

// The one JSON object the package at `path` holds. Throws PackageError naming the file (as
// `shownAs`, when given), and the line and column of what is not JSON.
QJsonObject ParsePackageJson(const QString& path, const QString& shownAs = {});

} // namespace velmaro::packages
