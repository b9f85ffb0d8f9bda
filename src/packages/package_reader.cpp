/*
 * PackageReader members that read the keys of a package's JSON. They distinguish a missing key
 * from a wrong type and turn file names into checked paths inside the package's folder, and inside
 * its archive when it came from one. They read file lists item by item through part(), and they
 * resolve car, vehicle or manufacturer references given by 1-based number or by listed name to
 * 0-based positions.
 */
#include "package_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace velmaro::packages {

namespace {

// ".bmp or .tga"
QString Alternatives(const QStringList& choices)
{
    // `choices` must not be empty. {".bmp", ".tga", ".png"} becomes ".bmp or .tga or .png".
    QString text = choices.front();
    for (qsizetype i = 1; i < choices.size(); ++i)
        //: File name endings: ".bmp or .tga".
        text = CarPackage::tr("%1 or %2").arg(text, choices.at(i));
    return text;
}

QString NotInRange(Listed listed, const QString& key, const QString& number, std::size_t count)
{
    const int n = static_cast<int>(count);
    switch (listed) {
    // %n takes the plural form that fits the count of listed entries.
    case Listed::Car: return CarPackage::tr("%1: there is no car %2 (1 to %n are listed)", nullptr, n).arg(key, number);
    case Listed::Vehicle:
        return CarPackage::tr("%1: there is no vehicle %2 (1 to %n are listed)", nullptr, n).arg(key, number);
    case Listed::Manufacturer: break;
    }
    // Manufacturer breaks out of the switch so that every path returns a message.
    return CarPackage::tr("%1: there is no manufacturer %2 (1 to %n are listed)", nullptr, n).arg(key, number);
}

QString NotListed(Listed listed, const QString& key, const QString& name)
{
    switch (listed) {
    case Listed::Car: return CarPackage::tr("%1: no car is listed as \"%2\"").arg(key, name);
    case Listed::Vehicle: return CarPackage::tr("%1: no vehicle is listed as \"%2\"").arg(key, name);
    case Listed::Manufacturer: break;
    }
    return CarPackage::tr("%1: no manufacturer is listed as \"%2\"").arg(key, name);
}

} // namespace

QString PackageReader::requiredString(const QString& key) const
{
    // A missing key and a value of the wrong type give different messages.
    if (!m_json.contains(key))
        throw PackageError(CarPackage::tr("the key %1 is missing").arg(Quoted(key)));
    return string(key, m_json.value(key));
}

QString PackageReader::string(const QString& key, const QJsonValue& value)
{
    if (!value.isString())
        throw PackageError(CarPackage::tr("%1 must be a text").arg(Quoted(key)));
    return value.toString();
}

QString PackageReader::file(const QString& key, const QJsonValue& value, const QStringList& suffixes) const
{
    const QString name = string(key, value);
    if (name.isEmpty())
        throw PackageError(CarPackage::tr("%1 names no file").arg(Quoted(key)));
    // Cleaning collapses ".." before the archive check, so a name such as "../../x" resolves to a
    // path outside the archive root and is refused.
    const QString path = QDir::cleanPath(QDir(m_folder).absoluteFilePath(name));
    // An archive's package names only the archive's files.
    if (m_archive != nullptr && !path.startsWith(m_archive->root + QLatin1Char('/')))
        throw PackageError(
            CarPackage::tr("%1: the file %2 is not in the archive %3").arg(Quoted(key), name, m_archive->shownAs));
    const QFileInfo info(path);
    // The checks run in this order: existence, then readability, then the ending. The ending is
    // checked on the name as written, ignoring letter case.
    if (!info.exists() || info.isDir())
        throw PackageError(CarPackage::tr("%1: the file %2 does not exist").arg(Quoted(key), shown(path)));
    if (!info.isReadable())
        throw PackageError(CarPackage::tr("%1: the file %2 cannot be read").arg(Quoted(key), shown(path)));
    const bool suffixFits = std::any_of(suffixes.begin(), suffixes.end(), [&](const QString& suffix) {
        return name.endsWith(suffix, Qt::CaseInsensitive);
    });
    if (!suffixFits)
        throw PackageError(
            CarPackage::tr("%1: the file %2 is not a %3 file").arg(Quoted(key), name, Alternatives(suffixes)));
    return path;
}

QStringList PackageReader::files(const QString& key, const QJsonValue& value, const QStringList& suffixes,
                                 bool required) const
{
    QStringList paths;
    part([&] {
        if (!value.isArray())
            throw PackageError(CarPackage::tr("%1 must be a list of files").arg(Quoted(key)));
        // An empty list is refused only when `required` is set.
        if (required && value.toArray().isEmpty())
            throw PackageError(CarPackage::tr("%1 must name at least one file").arg(Quoted(key)));
    });
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < array.size(); ++i)
        part([&] { paths.append(file(QStringLiteral("%1[%2]").arg(key).arg(i), array.at(i), suffixes)); });
    return paths;
}

std::size_t PackageReader::reference(const QString& key, const std::vector<std::string>& names, Listed listed,
                                     std::size_t fallback) const
{
    if (!m_json.contains(key))
        return fallback;
    const QJsonValue value = m_json.value(key);
    if (value.isDouble()) {
        const double number = value.toDouble();
        const QString asked = value.toVariant().toString();
        // The range comes first: converting a number beyond it to an integer is undefined.
        if (number < 1 || number > static_cast<double>(names.size()) || number != std::floor(number))
            throw UnlistedReference(NotInRange(listed, Quoted(key), asked, names.size()),
                                    {key, asked, true, names.size()});
        return static_cast<std::size_t>(number) - 1;
    }
    if (value.isString()) {
        // The name is matched through FindListed in the game's code page, and its position is
        // returned as given.
        if (const auto found = FindListed(names, value.toString(), m_tables.codePage))
            return *found;
        throw UnlistedReference(NotListed(listed, Quoted(key), value.toString()),
                                {key, value.toString(), false, names.size()});
    }
    // Neither a number nor a name: what it is, as the package writes it.
    QJsonArray wrapped{value};
    // Wrapping the value in an array lets any JSON value be serialised; removing the brackets then
    // leaves true as "true" and {"a":1} as {"a":1}.
    const QString asked = QString::fromUtf8(QJsonDocument(wrapped).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    throw UnlistedReference(CarPackage::tr("%1 must be a number or a listed name").arg(Quoted(key)),
                            {key, asked, false, names.size()});
}

} // namespace velmaro::packages
