/*
 * Works out what car a package path holds: a package's own JSON file, or a plain mod whose package
 * is inferred from its models and maps. DescribePackage unpacks an archive if needed, prefers a
 * .json found by FindPackageJson, and otherwise hands the mod's top to PlainModReader. The reader
 * fills one PackageDescription in place: colours first, then the explosion model, then the
 * preview. This order matters because each step reads the texture names the earlier steps
 * collected. Whatever cannot be inferred goes into missingKeys, and anything else the player
 * should know goes into problems.
 */
#include "plain_mod.h"

#include "archive_package.h"
#include "car_package.h"
#include "mod_folder.h"
#include "package_json.h"
#include "package_texts.h"

#include "game/car_files.h"
#include "game/game_directory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

namespace velmaro::packages {

namespace {

// Colour models run from NAME00 to NAME04, so k goes from 0 to 4.
constexpr int kColours = 5;

// Compares sizes before reading any bytes. A file that cannot be opened counts as different, so
// its colour is reported rather than passed over.
bool SameContent(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) || first.size() != second.size())
        return false;
    return first.readAll() == second.readAll();
}

// Puts the package of a plain mod together.
class PlainModReader {
public:
    // With top "car", models are looked up in root/car and named "car/<models folder as spelled>".
    // A mod without maps/ keeps a default m_maps. The game's maps folder is used only when it
    // resolves to a real folder.
    PlainModReader(const QString& root, const QString& top, const QString& gameDir, PackageDescription& package)
        : m_package(package)
    {
        const QString topPath = top.isEmpty() ? root : root + QLatin1Char('/') + top;
        const QString prefix = top.isEmpty() ? QString() : top + QLatin1Char('/');
        m_models = ModFolder(root, prefix + SubfolderIgnoringCase(topPath, QStringLiteral("models")));
        if (const QString maps = SubfolderIgnoringCase(topPath, QStringLiteral("maps")); !maps.isEmpty())
            m_maps = ModFolder(root, prefix + maps);
        if (!gameDir.isEmpty()) {
            const QString gameMaps = game::ResolvePathIgnoringCase(gameDir, {QStringLiteral("maps")});
            if (QFileInfo(gameMaps).isDir())
                m_gameMaps = ModFolder(QFileInfo(gameMaps).absolutePath(), QFileInfo(gameMaps).fileName());
        }
    }

    void read()
    {
        QJsonObject& json = m_package.json;
        // Keys are appended in the package's own order: name, model, manufacturer, propertiesOf,
        // then colours and explosionModel (or their nested keys).
        m_package.missingKeys.append(QStringLiteral("name"));
        const QString model = modelName();
        if (model.isEmpty()) {
            m_package.missingKeys.append(QStringLiteral("model"));
        } else {
            json[QStringLiteral("model")] = model;
        }
        m_package.missingKeys.append({QStringLiteral("manufacturer"), QStringLiteral("propertiesOf")});
        // Without a model name no file can be found, so both file keys are named as missing and
        // nothing more is read.
        if (model.isEmpty()) {
            m_package.missingKeys.append(QStringLiteral("colours"));
            m_package.missingKeys.append(QStringLiteral("explosionModel"));
            return;
        }
        // colours must run before explosionModel and preview: it fills m_colourTextures and
        // m_named, which those two steps consult.
        colours(model);
        explosionModel(model);
        preview();
    }

private:
    // The model name: the stem of the colour models NAME00.4ds to NAME04.4ds. Models of more than
    // one car leave it to the player.
    QString modelName()
    {
        // "harrow03.4ds" captures "harrow". A second model such as "harrow10.4ds" does not match,
        // because the digit before the last one must be 0.
        static const QRegularExpression kColourModel(QStringLiteral("^(.+)0[0-4]\\.4ds$"),
                                                     QRegularExpression::CaseInsensitiveOption);
        QStringList stems;
        for (const QString& file : m_models.files()) {
            const QRegularExpressionMatch match = kColourModel.match(file);
            // Stems are deduplicated ignoring case, and the first spelling is kept. So
            // "harrow00.4ds" and "HARROW01.4ds" give the one stem "harrow".
            if (match.hasMatch() && !std::any_of(stems.begin(), stems.end(), [&](const QString& stem) {
                    return stem.compare(match.captured(1), Qt::CaseInsensitive) == 0;
                }))
                stems.append(match.captured(1));
        }
        // With no stem the problem is noted and stems.value(0) returns an empty name, which read()
        // treats as a missing model.
        if (stems.isEmpty()) {
            m_package.problems.append(
                CarPackage::tr("%1 holds no colour model NAME00.4ds to NAME04.4ds").arg(m_models.relativeName()));
        } else if (stems.size() > 1) {
            m_package.problems.append(CarPackage::tr("%1 holds the colour models of more than one car: %2")
                                          .arg(m_models.relativeName(), stems.join(QStringLiteral(", "))));
            return {};
        }
        return stems.value(0);
    }

    void colours(const QString& model)
    {
        QJsonArray colours;
        for (int k = 0; k < kColours; ++k) {
            const auto file = m_models.find(model + QStringLiteral("0%1.4ds").arg(k));
            if (!file)
                continue;
            // Keys are numbered by the colours actually found. If only NAME00 and NAME02 exist,
            // the second one becomes colours[1], while its name still reads "Colour 3".
            const QString key = QStringLiteral("colours[%1]").arg(colours.size());
            QJsonArray textures;
            for (const QString& texture : texturesOf(*file)) {
                textures.append(texture);
                m_colourTextures.append(texture);
            }
            if (textures.isEmpty())
                m_package.missingKeys.append(key + QStringLiteral(".textures"));
            colours.append(QJsonObject{
                {QStringLiteral("name"), CarPackage::tr("Colour %1").arg(k + 1)},
                {QStringLiteral("model"), m_models.relative(*file)},
                {QStringLiteral("textures"), textures},
            });
            secondModel(model, k, *file);
        }
        m_package.json[QStringLiteral("colours")] = colours;
    }

    // A colour's second model NAME1k.4ds: the package has one model a colour, which the install
    // copies as both; one that differs is said.
    void secondModel(const QString& model, int k, const QString& first)
    {
        const auto second = m_models.find(model + QStringLiteral("1%1.4ds").arg(k));
        // A second model that is absent is not reported; only one that exists and differs is.
        if (second && !SameContent(m_models.path(first), m_models.path(*second)))
            m_package.problems.append(
                CarPackage::tr("%1 differs from %2; the car is installed with %2 as both of colour %3's models")
                    .arg(m_models.relative(*second), m_models.relative(first))
                    .arg(k + 1));
    }

    void explosionModel(const QString& model)
    {
        // NAMED.4ds is preferred; NAME.4ds is used only if it is absent.
        std::optional<QString> file = m_models.find(model + QStringLiteral("D.4ds"));
        if (!file)
            file = m_models.find(model + QStringLiteral(".4ds"));
        if (!file) {
            m_package.missingKeys.append(QStringLiteral("explosionModel"));
            return;
        }
        m_package.json[QStringLiteral("explosionModel")] = m_models.relative(*file);
        // Its textures that no colour names go with the car as its common textures.
        QJsonArray common;
        // A texture shared with any colour stays with that colour, so commonTextures holds only
        // the explosion model's own.
        for (const QString& texture : texturesOf(*file)) {
            if (!m_colourTextures.contains(texture))
                common.append(texture);
        }
        if (!common.isEmpty())
            m_package.json[QStringLiteral("commonTextures")] = common;
    }

    // The picture: carNN.bmp in maps/, or else the one .bmp no model names.
    void preview()
    {
        static const QRegularExpression kPicture(QStringLiteral("^car[0-9]+\\.bmp$"),
                                                 QRegularExpression::CaseInsensitiveOption);
        QStringList unnamed;
        for (const QString& file : m_maps.files()) {
            // The first carNN.bmp in listing order wins at once, even if other candidates follow.
            if (kPicture.match(file).hasMatch()) {
                m_package.json[QStringLiteral("preview")] = m_maps.relative(file);
                return;
            }
            if (file.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive) && !m_named.contains(file.toLower()))
                unnamed.append(file);
        }
        // Two or more unnamed .bmp files are ambiguous, so no preview is set.
        if (unnamed.size() == 1)
            m_package.json[QStringLiteral("preview")] = m_maps.relative(unnamed.front());
    }

    // The textures the model `file` names, each where it is found: in the mod's maps/ (relative),
    // else in the game's (absolute). One found in neither is said.
    QStringList texturesOf(const QString& file)
    {
        // A model that cannot be read still yields whatever names came back, and its problem is
        // recorded.
        const game::ModelTextureList read = game::ReadModelTextureNames(m_models.path(file), m_models.relative(file));
        if (!read.problem.isEmpty())
            m_package.problems.append(read.problem);
        QStringList textures;
        for (const QString& name : read.names) {
            // Every named texture is recorded, even one found in neither place, so preview never
            // picks it as the picture.
            m_named.insert(name.toLower());
            QString found;
            // The mod's own copy takes precedence. A game texture is stored by its absolute path,
            // because it lies outside the package folder.
            if (const auto inMod = m_maps.find(name))
                found = m_maps.relative(*inMod);
            else if (const auto inGame = m_gameMaps.find(name))
                found = m_gameMaps.path(*inGame);
            if (found.isEmpty()) {
                const QString problem = CarPackage::tr("%1 names the texture %2, which is neither in the mod's maps "
                                                       "folder nor in the game's")
                                            .arg(m_models.relative(file), name);
                // Deduplicated by exact message, so one model naming the same lost texture twice
                // is reported once.
                if (!m_package.problems.contains(problem))
                    m_package.problems.append(problem);
                continue;
            }
            // Duplicate names within one model yield a single entry.
            if (!textures.contains(found))
                textures.append(found);
        }
        return textures;
    }

    PackageDescription& m_package;
    ModFolder m_models;
    ModFolder m_maps;
    ModFolder m_gameMaps;
    QStringList m_colourTextures;
    QSet<QString> m_named; // the texture names the models give, lower case
};

// The keys a package's own JSON lacks of those it needs.
QStringList MissingKeys(const QJsonObject& json)
{
    QStringList missing;
    // explosionModelOf can stand in for explosionModel, so neither of the two is then counted as
    // missing.
    for (const char* key : {"name", "model", "colours"}) {
        if (!json.contains(QLatin1String(key)))
            missing.append(QLatin1String(key));
    }
    if (!json.contains(QStringLiteral("explosionModel")) && !json.contains(QStringLiteral("explosionModelOf")))
        missing.append(QStringLiteral("explosionModel"));
    return missing;
}

// folder is the JSON file's directory, which is what its relative paths are taken from.
PackageDescription OwnPackage(const QString& jsonPath, const QString& shownAs)
{
    PackageDescription package;
    package.json = ParsePackageJson(jsonPath, shownAs);
    package.jsonFile = jsonPath;
    package.folder = QFileInfo(jsonPath).absolutePath();
    package.missingKeys = MissingKeys(package.json);
    return package;
}

} // namespace

PackageDescription DescribePackage(const QString& path, const QString& gameDir)
{
    const QFileInfo info(path);
    // Anything that is neither a folder nor an archive is read as a package's .json file itself.
    if (!info.isDir() && !IsPackageArchive(path))
        return OwnPackage(path, {});

    std::shared_ptr<QTemporaryDir> unpacked;
    QString root;
    if (info.isDir()) {
        root = QDir::cleanPath(info.absoluteFilePath());
        // Said of a folder as add-car says it of a package folder.
        const auto found = QDir(root).entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden).size();
        // A folder with two .json files is refused instead of guessing which one is the package.
        if (found > 1)
            throw PackageError(CarPackage::tr("the folder %1 holds %n .json files; a package folder holds one", nullptr,
                                              static_cast<int>(found))
                                   .arg(QDir::toNativeSeparators(path)));
    } else {
        const UnpackedArchive archive = UnpackArchive(path);
        unpacked = archive.folder;
        root = archive.root;
    }
    // For archive "car.zip" unpacked at "/tmp/x", the file "/tmp/x/a/car.json" is shown as
    // "car.zip/a/car.json".
    const auto shown = [&](const QString& file) {
        return unpacked ? path + file.mid(root.size()) : QDir::toNativeSeparators(file);
    };
    // A package's own JSON always wins over inferring from a models folder.
    if (const QString json = FindPackageJson(root, path); !json.isEmpty()) {
        PackageDescription package = OwnPackage(json, shown(json));
        package.root = root;
        package.unpacked = unpacked;
        return package;
    }
    const std::optional<QString> top = ModTop(root, QStringLiteral("models"));
    if (!top)
        throw PackageError(CarPackage::tr("%1 holds no car: no .json file and no models folder at its top or in its "
                                          "one top folder")
                               .arg(QDir::toNativeSeparators(path)));
    PackageDescription package;
    package.folder = root;
    package.root = root;
    package.plainMod = true;
    package.unpacked = unpacked;
    // root serves as both folder and root, so the inferred paths (such as
    // "car/models/harrow00.4ds") are relative to it.
    PlainModReader(root, *top, gameDir, package).read();
    return package;
}

} // namespace velmaro::packages
