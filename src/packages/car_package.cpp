/*
 * Turns a car package's JSON object into an AddCarRequest for the loaded game tables. Each check
 * sits in its own package.part call: a strict read refuses the package at the first fault, while a
 * lenient read (see PackageReader) leaves that part at its default and notes it. ReadPackageJson
 * runs the readers in a fixed order: unknown keys, names, vehicle record, properties, colours,
 * borrowed parts. The order matters because ReadVehicleRecord fills request.properties before
 * ReadProperties overrides the keys the package names. The public entry points differ only in
 * where the JSON comes from: a .json file, a folder holding one, a zip archive unpacked to a
 * temporary folder whose owner travels in OpenedPackage, or a plain mod's inferred description.
 */
#include "car_package.h"

#include "archive_package.h"
#include "package_json.h"
#include "package_reader.h"
#include "package_texts.h"
#include "plain_mod.h"

#include "game/table_text.h"
#include "operations/edits.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace velmaro::packages {

using operations::AddCarRequest;

std::string TableText(const QString& text, formats::CodePage codePage, const QString& what)
{
    // An empty result means some character has no place in the code page; nothing partly converted
    // is ever returned.
    const auto converted = game::ToTableText(text, codePage);
    if (!converted)
        //: %1 is a package key such as "name" in quotes, or "the car name" / "the manufacturer name" (Cli);
        //: %3 is "code page 1251" (Reasons).
        throw PackageError(CarPackage::tr("%1 \"%2\" holds a character the game cannot store (its tables hold only "
                                          "the characters of %3)")
                               .arg(what, text, game::CodePageName(codePage)));
    return *converted;
}

// A reference the code page cannot hold cannot equal any listed name, so it yields nothing rather
// than an error.
std::optional<std::size_t> FindListed(const std::vector<std::string>& names, const QString& reference,
                                      formats::CodePage codePage)
{
    const auto text = game::ToTableText(reference, codePage);
    if (!text)
        return std::nullopt;
    // std::find takes the first match, so a name listed twice resolves to its lower position: with
    // {"A", "B", "A"}, "A" gives 0.
    const auto found = std::find(names.begin(), names.end(), *text);
    if (found == names.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - names.begin());
}

// One entry per tables.vehicles in the same order, so a position in this list is the vehicle's
// index.
std::vector<std::string> VehicleNames(const game::GameTables& tables)
{
    std::vector<std::string> names;
    for (const game::VehicleEntry& vehicle : tables.vehicles)
        names.push_back(vehicle.displayName);
    return names;
}

namespace {

// The only top-level keys RefuseUnknownKeys accepts, and the error message lists them in this
// order; a key read below but missing here is refused by a strict read.
const QStringList kKeys = {
    QStringLiteral("name"),           QStringLiteral("model"),
    QStringLiteral("manufacturer"),   QStringLiteral("propertiesOf"),
    QStringLiteral("carData"),        QStringLiteral("drive"),
    QStringLiteral("steering"),       QStringLiteral("handbrake"),
    QStringLiteral("convertible"),    QStringLiteral("exhaust"),
    QStringLiteral("colours"),        QStringLiteral("commonTextures"),
    QStringLiteral("explosionModel"), QStringLiteral("explosionModelOf"),
    QStringLiteral("preview"),        QStringLiteral("previewOf"),
    QStringLiteral("shadowModelOf"),  QStringLiteral("vehicleRecord"),
};

// The endings package.file and package.files accept: models are .4ds only, textures may also be
// .tga, and preview pictures are .bmp only.
const QStringList kModelSuffixes = {QStringLiteral(".4ds")};
const QStringList kTextureSuffixes = {QStringLiteral(".bmp"), QStringLiteral(".tga")};
const QStringList kPictureSuffixes = {QStringLiteral(".bmp")};

// Each key is checked in its own part, so a lenient read notes every unknown key, not just the
// first. The comparison is case-sensitive, so "Name" is unknown.
void RefuseUnknownKeys(const PackageReader& package)
{
    const QJsonObject& json = package.json();
    for (auto it = json.begin(); it != json.end(); ++it) {
        package.part([&] {
            if (!kKeys.contains(it.key()))
                throw PackageError(CarPackage::tr("the key %1 is unknown; the keys are %2")
                                       .arg(Quoted(it.key()), kKeys.join(QStringLiteral(", "))));
        });
    }
}

// The car's name and model file name, the manufacturer, the vehicle and the six lines of car data.
void ReadNames(const PackageReader& package, AddCarRequest& request)
{
    const game::GameTables& tables = package.tables();
    package.part([&] {
        // A key listed as unsaid (a plain mod's file set cannot tell it) is skipped, and the
        // request keeps its default.
        if (package.unsaid(QStringLiteral("name")))
            return;
        std::string name =
            TableText(package.requiredString(QStringLiteral("name")), tables.codePage, QStringLiteral("\"name\""));
        // CarNameProblem gives a message only when the name is unusable; the key is prefixed so
        // the player knows which field is at fault.
        if (const auto problem = operations::CarNameProblem(name))
            throw PackageError(QStringLiteral("\"name\": %1").arg(*problem));
        request.carName = std::move(name);
    });
    package.part([&] {
        if (package.unsaid(QStringLiteral("model")))
            return;
        std::string model =
            TableText(package.requiredString(QStringLiteral("model")), tables.codePage, QStringLiteral("\"model\""));
        // The tables overload also rejects the model names of installed cars, while the code-page
        // overload checks only the file name. For example, a lenient read of "harrow2" when a car
        // named so is installed: the first check gives a problem, the second none, so nothing is
        // thrown and the name is kept.
        const auto problem = operations::ModelNameProblem(tables, model);
        // Read leniently, a name that is a good file name but an installed car's goes into the
        // request all the same: the wizard shows it in its field and refuses it there, as it does
        // when the player types it.
        if (problem && !(package.lenient() && !operations::ModelNameProblem(model, tables.codePage)))
            throw PackageError(QStringLiteral("\"model\": %1").arg(*problem));
        request.modelName = std::move(model);
    });

    package.part([&] {
        // reference accepts a 1-based number or an exact listed name; the Listed kind tells which
        // list an unlisted choice belongs to.
        request.manufacturer =
            package.reference(QStringLiteral("manufacturer"), tables.manufacturerItems, Listed::Manufacturer);
    });
    package.part([&] {
        // The list is built here so that positions match tables.vehicles.
        request.propertiesOf = package.reference(QStringLiteral("propertiesOf"), VehicleNames(tables), Listed::Vehicle);
    });

    const QJsonObject& json = package.json();
    if (json.contains(QStringLiteral("carData"))) {
        const QJsonValue value = json.value(QStringLiteral("carData"));
        // fits is set to false before the check and back to true only after it passes. If a
        // lenient read swallows the throw, fits stays false and no line is read from a value that
        // is not a list of at most 6.
        bool fits = true;
        package.part([&] {
            fits = false;
            if (!value.isArray() || value.toArray().size() > 6)
                throw PackageError(CarPackage::tr("\"carData\" must be a list of at most 6 texts"));
            fits = true;
        });
        const QJsonArray lines = fits ? value.toArray() : QJsonArray();
        // Each line is its own part, so one bad line does not lose the others. The index stays
        // below 6 because a longer list never reaches here.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // A key such as "carData[2]" names the exact line in messages.
            const QString key = QStringLiteral("carData[%1]").arg(i);
            package.part([&] {
                request.carData[static_cast<std::size_t>(i)] =
                    TableText(PackageReader::string(key, lines.at(i)), tables.codePage, Quoted(key));
            });
        }
    }
}

// The keys that mean the package sets driving properties itself; each is also in kKeys.
const QStringList kPropertyKeys = {QStringLiteral("drive"), QStringLiteral("steering"), QStringLiteral("handbrake"),
                                   QStringLiteral("convertible"), QStringLiteral("exhaust")};

// The car's own vehicle record, instead of a listed vehicle's: what export-car writes. Its
// driving properties stay as its bytes have them unless the package names some.
void ReadVehicleRecord(const PackageReader& package, AddCarRequest& request)
{
    const QJsonObject& json = package.json();
    // Without a record, keepRecordProperties and the properties keep the request's defaults.
    if (!json.contains(QStringLiteral("vehicleRecord")))
        return;
    package.part([&] {
        // Both a listed vehicle and a record would give two sources of properties, so the pair is
        // refused.
        if (json.contains(QStringLiteral("propertiesOf")))
            throw PackageError(
                CarPackage::tr("give at most one of \"propertiesOf\" (a vehicle) and \"vehicleRecord\" (a record)"));
        const QString text =
            PackageReader::string(QStringLiteral("vehicleRecord"), json.value(QStringLiteral("vehicleRecord")));
        // toLatin1 turns any non-Latin-1 character into '?', which is not base64, so decoding
        // aborts instead of yielding wrong bytes.
        const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        const formats::ByteSpan record(reinterpret_cast<const std::uint8_t*>(decoded.decoded.constData()),
                                       static_cast<std::size_t>(decoded.decoded.size()));
        // The || short-circuits, so the record is examined only when decoding succeeded.
        if (!decoded || !formats::IsWholeVehicleRecord(record))
            throw PackageError(CarPackage::tr("\"vehicleRecord\" must be the base64 of a whole vehicle record of at "
                                              "least %1 bytes")
                                   .arg(formats::vehicles::kMinimumTemplateRecordSize));
        request.vehicleRecord.assign(record.begin(), record.end());
        // ReadProperties runs next and starts from these values, overriding only the keys the
        // package names.
        request.properties = formats::ReadVehicleProperties(record);
    });
    // This is decided from key presence alone, outside the part, so it is set even when the record
    // itself was refused leniently.
    request.keepRecordProperties = std::none_of(kPropertyKeys.begin(), kPropertyKeys.end(),
                                                [&](const QString& key) { return json.contains(key); });
}

// Drive, steering, handbrake, exhaust and convertible; those not named stay as they are.
void ReadProperties(const PackageReader& package, AddCarRequest& request)
{
    using namespace formats;
    // A reference, so each choice below writes straight into the request.
    VehicleProperties& properties = request.properties;
    package.part([&] {
        // The current value is passed as the default, so an absent key keeps what the record gave
        // or the request's default.
        properties.drive = package.choice<Drive>(QStringLiteral("drive"),
                                                 {{"fwd", Drive::Fwd}, {"rwd", Drive::Rwd}, {"4wd", Drive::FourWheel}},
                                                 properties.drive);
    });
    package.part([&] {
        properties.steering = package.choice<Steering>(
            QStringLiteral("steering"),
            {{"front", Steering::Front}, {"rear", Steering::Rear}, {"both", Steering::Both}}, properties.steering);
    });
    package.part([&] {
        properties.handbrake = package.choice<Handbrake>(QStringLiteral("handbrake"),
                                                         {{"front", Handbrake::Front},
                                                          {"rear", Handbrake::Rear},
                                                          {"both", Handbrake::Both},
                                                          {"none", Handbrake::None}},
                                                         properties.handbrake);
    });
    package.part([&] {
        properties.exhaust = package.choice<Exhaust>(QStringLiteral("exhaust"),
                                                     {{"white", Exhaust::White},
                                                      {"black", Exhaust::Black},
                                                      {"flames", Exhaust::Flames},
                                                      {"none", Exhaust::None}},
                                                     properties.exhaust);
    });
    const QJsonObject& json = package.json();
    if (json.contains(QStringLiteral("convertible"))) {
        package.part([&] {
            // Only a JSON boolean counts: the string "true" or the number 1 is refused.
            if (!json.value(QStringLiteral("convertible")).isBool())
                throw PackageError(CarPackage::tr("\"convertible\" must be true or false"));
            request.properties.convertible = json.value(QStringLiteral("convertible")).toBool();
        });
    }
}

// The colour `key` ("colours[2]"): an object of exactly "name", "model" and "textures".
// Read leniently, a colour that is not an object is an empty one, and a part of it that does not
// fit stays empty.
operations::Colour ReadColour(const PackageReader& package, const QString& key, const QJsonValue& entry)
{
    // Default-constructed; this is what a lenient read returns for an entry that is not an object.
    operations::Colour colour;
    package.part([&] {
        if (!entry.isObject())
            throw PackageError(
                CarPackage::tr("%1 must be an object with \"name\", \"model\" and \"textures\"").arg(Quoted(key)));
    });
    // The check is repeated because in a lenient read the part above did not stop this function.
    if (!entry.isObject())
        return colour;
    const QJsonObject object = entry.toObject();
    // Each unknown key is its own part, so all of them are noted.
    for (auto it = object.begin(); it != object.end(); ++it) {
        package.part([&] {
            if (it.key() != QLatin1String("name") && it.key() != QLatin1String("model")
                && it.key() != QLatin1String("textures"))
                throw PackageError(
                    CarPackage::tr("the key %1 in %2 is unknown; a colour has \"name\", \"model\" and \"textures\"")
                        .arg(Quoted(it.key()), Quoted(key)));
        });
    }
    // Each missing key is noted separately: {"name": "Black"} gives two notes, for "model" and for
    // "textures".
    for (const char* needed : {"name", "model", "textures"}) {
        package.part([&] {
            if (!object.contains(QLatin1String(needed)))
                throw PackageError(
                    CarPackage::tr("the key %1 is missing in %2").arg(Quoted(QLatin1String(needed)), Quoted(key)));
        });
    }
    // For example, "colours[2].name".
    const QString nameKey = key + QStringLiteral(".name");
    if (object.contains(QStringLiteral("name"))) {
        package.part([&] {
            std::string name = TableText(PackageReader::string(nameKey, object.value(QStringLiteral("name"))),
                                         package.tables().codePage, Quoted(nameKey));
            // An empty text converts without trouble, so emptiness is checked after conversion.
            if (name.empty())
                throw PackageError(CarPackage::tr("%1 must not be empty").arg(Quoted(nameKey)));
            colour.name = std::move(name);
        });
    }
    if (object.contains(QStringLiteral("model"))) {
        package.part([&] {
            colour.modelFile =
                package.file(key + QStringLiteral(".model"), object.value(QStringLiteral("model")), kModelSuffixes);
        });
    }
    if (object.contains(QStringLiteral("textures"))) {
        const QString texturesKey = key + QStringLiteral(".textures");
        // The last argument is false only when this colour's textures are unsaid by a plain mod,
        // and it is always false for commonTextures.
        colour.textureFiles = package.files(texturesKey, object.value(QStringLiteral("textures")), kTextureSuffixes,
                                            !package.unsaid(texturesKey));
    }
    return colour;
}

// The colours and the textures they share.
void ReadColours(const PackageReader& package, AddCarRequest& request)
{
    const QJsonObject& json = package.json();
    const QJsonValue colours = json.value(QStringLiteral("colours"));
    package.part([&] {
        // Unsaid colours are skipped outright. Otherwise a missing key, a non-list, an empty list
        // or more than 5 entries is refused.
        if (package.unsaid(QStringLiteral("colours")))
            return;
        if (!json.contains(QStringLiteral("colours")))
            throw PackageError(CarPackage::tr("the key %1 is missing").arg(Quoted(QStringLiteral("colours"))));
        if (!colours.isArray() || colours.toArray().isEmpty() || colours.toArray().size() > 5)
            throw PackageError(CarPackage::tr("\"colours\" must be a list of 1 to 5 colours"));
    });
    // Read leniently, the first five of more colours.
    const qsizetype count = std::min<qsizetype>(colours.toArray().size(), 5);
    // The count is the size, capped at 5; a non-list gives an empty array and so no colours. With
    // 7 colours, a strict read has already thrown, and a lenient read takes colours[0] to
    // colours[4].
    for (qsizetype i = 0; i < count; ++i)
        request.colours.push_back(ReadColour(package, QStringLiteral("colours[%1]").arg(i), colours.toArray().at(i)));
    // commonTextures is optional and may be left out.
    if (json.contains(QStringLiteral("commonTextures")))
        request.commonTextures = package.files(QStringLiteral("commonTextures"),
                                               json.value(QStringLiteral("commonTextures")), kTextureSuffixes, false);
}

// The explosion model, the preview picture and the shadow: the car's own files or another car's.
void ReadBorrowedParts(const PackageReader& package, AddCarRequest& request)
{
    const QJsonObject& json = package.json();
    // Cars named by explosionModelOf, previewOf and shadowModelOf resolve against this list.
    const std::vector<std::string>& cars = package.tables().cars;
    // Read leniently, a package that names both takes its own file, and one that names neither
    // leaves its own file to choose; a car that is not listed leaves the same.
    const bool ownExplosion = json.contains(QStringLiteral("explosionModel"));
    package.part([&] {
        // Throws when both keys or neither are given, unless the explosion model is unsaid by a
        // plain mod.
        if (ownExplosion == json.contains(QStringLiteral("explosionModelOf"))
            && !package.unsaid(QStringLiteral("explosionModel")))
            throw PackageError(CarPackage::tr(
                "give exactly one of \"explosionModel\" (a .4ds file) and \"explosionModelOf\" (a car)"));
    });
    // This defaults to true and turns false only after explosionModelOf resolves, so a failed
    // reference leaves the car's own explosion model without a file.
    request.ownExplosionModel = true;
    // When both keys are given, the file wins.
    if (ownExplosion) {
        package.part([&] {
            request.explosionModelFile = package.file(QStringLiteral("explosionModel"),
                                                      json.value(QStringLiteral("explosionModel")), kModelSuffixes);
        });
    } else if (json.contains(QStringLiteral("explosionModelOf"))) {
        package.part([&] {
            request.explosionModelOf = package.reference(QStringLiteral("explosionModelOf"), cars, Listed::Car);
            request.ownExplosionModel = false;
        });
    }

    package.part([&] {
        // Both keys together are refused; neither leaves the preview source at the request's
        // default.
        if (json.contains(QStringLiteral("preview")) && json.contains(QStringLiteral("previewOf")))
            throw PackageError(
                CarPackage::tr("give at most one of \"preview\" (a .bmp file) and \"previewOf\" (a car)"));
    });
    if (json.contains(QStringLiteral("preview"))) {
        package.part([&] {
            request.previewFile =
                package.file(QStringLiteral("preview"), json.value(QStringLiteral("preview")), kPictureSuffixes);
            // This is set only after the file resolved, so a failed file leaves the source at its
            // default.
            request.preview = operations::PreviewSource::OwnFile;
        });
    } else if (json.contains(QStringLiteral("previewOf"))) {
        package.part([&] {
            request.previewOf = package.reference(QStringLiteral("previewOf"), cars, Listed::Car);
            request.preview = operations::PreviewSource::ExistingCar;
        });
    }
    package.part(
        [&] { request.shadowModelOf = package.reference(QStringLiteral("shadowModelOf"), cars, Listed::Car); });
}

// With `lenient`, read leniently (see PackageReader).
AddCarRequest ReadPackageJson(const QJsonObject& json, const QString& folder, const game::GameTables& tables,
                              const ArchivePlace* archive, LenientPackage* lenient = nullptr)
{
    // lenient is null for strict reads.
    const PackageReader package(json, folder, tables, archive, lenient);
    // Unknown keys are checked first, so their notes come before the others.
    RefuseUnknownKeys(package);
    AddCarRequest request;
    ReadNames(package, request);
    ReadVehicleRecord(package, request);
    ReadProperties(package, request);
    ReadColours(package, request);
    ReadBorrowedParts(package, request);
    return request;
}

AddCarRequest ReadPackage(const QString& path, const game::GameTables& tables, const ArchivePlace* archive,
                          LenientPackage* lenient = nullptr)
{
    // For an unpacked archive, messages name the file as it appears within the archive instead of
    // its temporary path.
    const QJsonObject json = ParsePackageJson(path, archive == nullptr ? QString() : archive->shown(path));
    // The file paths in the JSON resolve against the folder of the .json file.
    return ReadPackageJson(json, QFileInfo(path).absolutePath(), tables, archive, lenient);
}

// The one .json file at the top of a package's folder, as export-car writes it.
QString PackageJsonInFolder(const QString& folder)
{
    // Hidden files count too, and subfolders are not searched, unlike FindPackageJson. Zero or two
    // files are both refused, and the message uses the count in its plural.
    const QDir dir(folder);
    const QStringList found =
        dir.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    if (found.size() != 1)
        throw PackageError(CarPackage::tr("the folder %1 holds %n .json files; a package folder holds one", nullptr,
                                          static_cast<int>(found.size()))
                               .arg(QDir::toNativeSeparators(folder)));
    return dir.filePath(found.front());
}

// What a plain mod lacks of the files a car needs, where its description has not said why: the
// explosion model, and the textures of a colour whose model names none that is there.
QStringList UnsaidFiles(const PackageDescription& mod)
{
    // Only two kinds of missing key produce a sentence; any other key is passed over.
    QStringList said;
    const QString model = mod.json.value(QStringLiteral("model")).toString();
    for (const QString& key : mod.missingKeys) {
        // The sentence needs the model name, so without one nothing is said about the explosion
        // model.
        if (key == QLatin1String("explosionModel") && !model.isEmpty()) {
            said.append(CarPackage::tr("the mod holds no explosion model %1D.4ds or %1.4ds").arg(model));
            continue;
        }
        // Static, so the pattern is compiled once.
        static const QRegularExpression kColourTextures(QStringLiteral("^colours\\[([0-9]+)\\]\\.textures$"));
        // The colour index is 0-based and the sentence is 1-based: "colours[0].textures" gives
        // "colour 1".
        if (const QRegularExpressionMatch match = kColourTextures.match(key); match.hasMatch())
            said.append(CarPackage::tr("no texture was found for colour %1").arg(match.captured(1).toInt() + 1));
    }
    return said;
}

} // namespace

bool IsPackageArchive(const QString& path)
{
    // Only the name's ending is checked, case-insensitively ("Car.ZIP" counts); the content is not
    // looked at.
    return path.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive);
}

OpenedPackage OpenCarPackage(const QString& path, const game::GameTables& tables)
{
    // A folder is read in place, so there is no temporary folder to keep alive.
    if (QFileInfo(path).isDir())
        return {ReadPackage(PackageJsonInFolder(path), tables, nullptr), nullptr};
    // Any other path is read as a JSON file.
    if (!IsPackageArchive(path))
        return {ReadPackage(path, tables, nullptr), nullptr};
    const UnpackedArchive unpacked = UnpackPackageArchive(path);
    // The place ties the unpacked root to the archive's path for messages.
    const ArchivePlace place{unpacked.root, path};
    // The temporary folder's owner is returned with the request, so the unpacked files outlive the
    // local variable.
    return {ReadPackage(unpacked.json, tables, &place), unpacked.folder};
}

OpenedPackage OpenCarPackage(const PackageDescription& unpacked, const QString& path, const game::GameTables& tables)
{
    // Reuses the already unpacked folder instead of unpacking again.
    const ArchivePlace place{unpacked.root, path};
    return {ReadPackage(unpacked.jsonFile, tables, &place), unpacked.unpacked};
}

AddCarRequest ReadCarPackage(const QString& path, const game::GameTables& tables)
{
    // A strict read of a plain .json file with no archive.
    return ReadPackage(path, tables, nullptr);
}

AddCarRequest ReadCarPackage(const QJsonObject& json, const QString& folder, const game::GameTables& tables)
{
    return ReadPackageJson(json, folder, tables, nullptr);
}

LenientPackage OpenCarPackageLeniently(const QString& path, const game::GameTables& tables)
{
    LenientPackage lenient;
    // A plain JSON file needs no description and is read leniently as it stands.
    if (!QFileInfo(path).isDir() && !IsPackageArchive(path)) {
        lenient.opened.request = ReadPackage(path, tables, nullptr, &lenient);
        return lenient;
    }
    // The game folder lets a plain mod's textures be found in the game's own maps folder.
    const PackageDescription described = DescribePackage(path, tables.paths.gameDir);
    // Kept first, so the unpacked files live as long as the result.
    lenient.opened.unpacked = described.unpacked;
    if (!described.plainMod) {
        // The place is passed only for an archive, which is when described.unpacked holds a
        // folder.
        const ArchivePlace place{described.root, path};
        lenient.opened.request =
            ReadPackage(described.jsonFile, tables, described.unpacked ? &place : nullptr, &lenient);
        return lenient;
    }
    // A plain mod's package names only files its folders listed, and textures of the game's own
    // maps folder: it is read as a folder's.
    lenient.plainMod = true;
    // Set before reading, so the reader skips these keys instead of noting them as faults.
    lenient.unsaid = described.missingKeys;
    // The description's problems come first, and UnsaidFiles' sentences are appended after the
    // read.
    lenient.problems = described.problems;
    lenient.opened.request = ReadPackageJson(described.json, described.folder, tables, nullptr, &lenient);
    lenient.problems += UnsaidFiles(described);
    return lenient;
}

} // namespace velmaro::packages
