/*
 * Reads a package file and parses it as one JSON object. Each failure throws PackageError naming
 * the file as `shownAs` (or its path): a missing file, an unreadable one, a parse problem in the
 * chosen language with its line and column, or a top-level value that is not an object.
 */
#include "package_json.h"

#include "car_package.h"
#include "package_texts.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

namespace velmaro::packages {

namespace {

// Qt's JSON parser's complaint, in the language chosen (Qt's own words are English only).
QString JsonProblem(QJsonParseError::ParseError error)
{
    switch (error) {
    // NoError is never passed here by ParsePackageJson, and it falls through to "unknown error"
    // like any value not listed.
    case QJsonParseError::NoError: break;
    case QJsonParseError::UnterminatedObject: return CarPackage::tr("unterminated object");
    case QJsonParseError::MissingNameSeparator: return CarPackage::tr("missing name separator");
    case QJsonParseError::UnterminatedArray: return CarPackage::tr("unterminated array");
    case QJsonParseError::MissingValueSeparator: return CarPackage::tr("missing value separator");
    case QJsonParseError::IllegalValue: return CarPackage::tr("illegal value");
    case QJsonParseError::TerminationByNumber: return CarPackage::tr("invalid termination by number");
    case QJsonParseError::IllegalNumber: return CarPackage::tr("illegal number");
    case QJsonParseError::IllegalEscapeSequence: return CarPackage::tr("invalid escape sequence");
    case QJsonParseError::IllegalUTF8String: return CarPackage::tr("invalid UTF8 string");
    case QJsonParseError::UnterminatedString: return CarPackage::tr("unterminated string");
    case QJsonParseError::MissingObject: return CarPackage::tr("object is missing after a comma");
    case QJsonParseError::DeepNesting: return CarPackage::tr("too deeply nested document");
    case QJsonParseError::DocumentTooLarge: return CarPackage::tr("too large document");
    case QJsonParseError::GarbageAtEnd: return CarPackage::tr("garbage at the end of the document");
    }
    return CarPackage::tr("unknown error");
}

} // namespace

QJsonObject ParsePackageJson(const QString& path, const QString& shownAs)
{
    const QString& shown = shownAs.isEmpty() ? path : shownAs;
    // Folders count as missing files too.
    if (!QFileInfo(path).isFile())
        throw PackageError(CarPackage::tr("the package %1 does not exist").arg(shown));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) // the system's words follow
        throw PackageError(CarPackage::tr("the package %1 cannot be read: %2").arg(shown, file.errorString()));
    const QByteArray content = file.readAll();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError) {
        // The error offset is a byte offset. The line is the number of newlines before it plus
        // one, and the column is the number of bytes since the last newline plus one.
        const QByteArray before = content.left(error.offset);
        const auto line = before.count('\n') + 1;
        const auto column = error.offset - (before.lastIndexOf('\n') + 1) + 1;
        throw PackageError(CarPackage::tr("the package %1 is not valid JSON: %2 at line %3, column %4")
                               .arg(shown, JsonProblem(error.error))
                               .arg(line)
                               .arg(column));
    }
    // Valid JSON whose top value is an array or a scalar is still refused.
    if (!document.isObject())
        throw PackageError(CarPackage::tr("the package %1 must hold one JSON object { ... }").arg(shown));
    return document.object();
}

} // namespace velmaro::packages
