#pragma once
// Reading a car package's file as JSON, with Qt's complaints said in the language chosen.

#include <QJsonObject>
#include <QString>

namespace velmaro::cli {

// The one JSON object the package at `path` holds. Throws PackageError naming the file, and the
// line and column of what is not JSON.
QJsonObject ParsePackageJson(const QString& path);

} // namespace velmaro::cli
