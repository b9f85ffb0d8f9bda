#pragma once
// Reading the values of a car package's JSON object one key at a time: texts, the files the
// package brings (checked on the disk), references to listed cars and vehicles, and choices among
// fixed words. Each refusal is a PackageError naming the key; read leniently, it is noted instead.

#include "car_package.h"
#include "package_texts.h"

#include "game/game_tables.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace velmaro::packages {

// What a reference names; each has its own sentences, since the languages bend the words around
// it differently.
enum class Listed { Car, Vehicle, Manufacturer };

// An archive's package: its files are unpacked into `root`, and are named in messages by their
// place in the archive `shownAs`.
struct ArchivePlace {
    QString root;
    QString shownAs;

    // A file below `root` as the player knows it: by its place in the archive.
    QString shown(const QString& path) const { return shownAs + QLatin1Char('/') + path.mid(root.size() + 1); }
};

// A reference to a manufacturer, vehicle or car that the tables do not list.
class UnlistedReference : public PackageError {
public:
    UnlistedReference(const QString& message, UnlistedChoice choice)
        : PackageError(message)
        , m_choice(std::move(choice))
    {}

    const UnlistedChoice& choice() const { return m_choice; }

private:
    UnlistedChoice m_choice;
};

class PackageReader {
public:
    // With `lenient`, the package is read leniently: a part that does not fit is noted there and
    // left at its default. Without, the first such part refuses the package.
    PackageReader(const QJsonObject& json, const QString& folder, const game::GameTables& tables,
                  const ArchivePlace* archive, LenientPackage* lenient)
        : m_json(json)
        , m_folder(folder)
        , m_tables(tables)
        , m_archive(archive)
        , m_lenient(lenient)
    {}

    // Reads one part of the package. `read` assigns nothing before its last check, so that a
    // part that does not fit leaves the request's default.
    template <typename Read>
    void part(Read&& read) const
    {
        if (m_lenient == nullptr) {
            read();
            return;
        }
        try {
            read();
        } catch (const UnlistedReference& error) {
            m_lenient->problems.append(error.reason());
            m_lenient->unlisted.push_back(error.choice());
        } catch (const PackageError& error) {
            m_lenient->problems.append(error.reason());
        }
    }

    QString requiredString(const QString& key) const;
    static QString string(const QString& key, const QJsonValue& value);

    // A file the package brings, relative to the package's folder, with one of `suffixes`.
    QString file(const QString& key, const QJsonValue& value, const QStringList& suffixes) const;

    // Read leniently, the files that fit; each one that does not is noted.
    QStringList files(const QString& key, const QJsonValue& value, const QStringList& suffixes, bool required) const;

    // A reference by 1-based position or exact listed name; `fallback` (0-based) when absent. One
    // that is not listed throws UnlistedReference.
    std::size_t reference(const QString& key, const std::vector<std::string>& names, Listed listed,
                          std::size_t fallback = 0) const;

    template <typename Choice>
    Choice choice(const QString& key, const std::vector<std::pair<const char*, Choice>>& choices, Choice fallback) const
    {
        if (!m_json.contains(key))
            return fallback;
        const QString text = string(key, m_json.value(key));
        QStringList allowed;
        for (const auto& [name, value] : choices) {
            if (text == QLatin1String(name))
                return value;
            allowed.append(QLatin1String(name));
        }
        throw PackageError(CarPackage::tr("%1 must be one of %2, not \"%3\"")
                               .arg(Quoted(key), allowed.join(QStringLiteral(", ")), text));
    }

    const QJsonObject& json() const { return m_json; }
    const game::GameTables& tables() const { return m_tables; }
    bool lenient() const { return m_lenient != nullptr; }
    // Whether the package is a plain mod's that does not tell `key` (LenientPackage::unsaid): its
    // absence is no fault to note.
    bool unsaid(const QString& key) const { return m_lenient != nullptr && m_lenient->unsaid.contains(key); }

private:
    // A file as the player knows it: an archive's by its place in the archive.
    QString shown(const QString& path) const { return m_archive == nullptr ? path : m_archive->shown(path); }

    QJsonObject m_json;
    QString m_folder;
    const game::GameTables& m_tables;
    const ArchivePlace* m_archive;
    LenientPackage* m_lenient;
};

} // namespace velmaro::packages
