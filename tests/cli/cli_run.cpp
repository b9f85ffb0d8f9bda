/*
 * Starts the built velmaro-cli as a child process with an environment that keeps it away from the
 * user's real home folder and Wine registry, and captures its exit code, stdout and stderr. It
 * also writes test car packages: each colour gets its own model and body texture, plus a texture
 * called shared.tga whose content differs per colour. Each package is a JSON file that tests can
 * change key by key.
 */
#include "cli_run.h"

#include "formats/bytes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

using namespace velmaro;
using test_support::SampleFolder;
using test_support::WriteBytes;
namespace fs = std::filesystem;

namespace cli_test {

CliRun Cli(const SampleFolder& folder, QStringList arguments, bool withGame, const CliPlace& place)
{
    // The sample root goes in front of the test's own arguments, so a later --game from the test
    // could still be seen by the program.
    if (withGame)
        arguments = QStringList{QStringLiteral("--game"), QString::fromStdString(folder.root().string())} + arguments;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME points inside the sample folder, so nothing under the tester's real home is read or
    // written.
    environment.insert(QStringLiteral("HOME"), QString::fromStdString((folder.root() / "no-home").string()));
    // With no prefix given, WINEPREFIX still points inside the sample folder rather than staying
    // unset, so the tester's own Wine registry can never name a game folder.
    const fs::path prefix = place.winePrefix.empty() ? folder.root() / "no-prefix" : place.winePrefix;
    environment.insert(QStringLiteral("WINEPREFIX"), QString::fromStdString(prefix.string()));
    if (!place.temporaryFolder.empty())
        environment.insert(QStringLiteral("TMPDIR"), QString::fromStdString(place.temporaryFolder.string()));
    process.setProcessEnvironment(environment);
    if (!place.workingDirectory.empty())
        process.setWorkingDirectory(QString::fromStdString(place.workingDirectory.string()));
    process.start(QStringLiteral(VELMARO_CLI), arguments);
    // Waits at most 60 seconds for the program to finish.
    process.waitForFinished(60000);
    // Only a normal exit gives its exit code; a crash gives -1, the same value CliRun starts with.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

void WriteText(const fs::path& path, const std::string& text)
{
    WriteBytes(path, formats::ToBytes(text));
}

fs::path FiveColourPackage(const fs::path& dir, QJsonObject changes)
{
    fs::create_directories(dir / "textures");
    QJsonArray colours;
    const char* names[] = {"Black", "Red", "Green", "Cream", "Blue"};
    // For c = 4 this writes harrow2_4.4ds holding "model of colour 5", textures/body4.bmp and
    // textures/c4/shared.tga holding "shared of colour 5", and lists the two textures as that
    // colour's.
    for (int c = 0; c < 5; ++c) {
        const std::string model = "harrow2_" + std::to_string(c) + ".4ds";
        WriteText(dir / model, "model of colour " + std::to_string(c + 1));
        WriteText(dir / "textures" / ("body" + std::to_string(c) + ".bmp"), "body " + std::to_string(c + 1));
        WriteText(dir / "textures" / ("c" + std::to_string(c)) / "shared.tga",
                  "shared of colour " + std::to_string(c + 1));
        colours.append(QJsonObject{
            {QStringLiteral("name"), QLatin1String(names[c])},
            {QStringLiteral("model"), QString::fromStdString(model)},
            {QStringLiteral("textures"),
             QJsonArray{QString::fromStdString("textures/body" + std::to_string(c) + ".bmp"),
                        QString::fromStdString("textures/c" + std::to_string(c) + "/shared.tga")}},
        });
    }
    WriteText(dir / "glass.tga", "glass");
    WriteText(dir / "harrow2_x.4ds", "explosion");
    WriteText(dir / "harrow2.bmp", "preview");
    QJsonObject package{
        {QStringLiteral("name"), QStringLiteral("Harrow Spécial")},
        {QStringLiteral("model"), QStringLiteral("harrow2")},
        {QStringLiteral("manufacturer"), QStringLiteral("Bellmont")},
        {QStringLiteral("propertiesOf"), 3},
        {QStringLiteral("carData"), QJsonArray{QStringLiteral("120 km/h"), QStringLiteral("4 cylinders")}},
        {QStringLiteral("drive"), QStringLiteral("4wd")},
        {QStringLiteral("exhaust"), QStringLiteral("flames")},
        {QStringLiteral("colours"), colours},
        {QStringLiteral("commonTextures"), QJsonArray{QStringLiteral("glass.tga")}},
        {QStringLiteral("explosionModel"), QStringLiteral("harrow2_x.4ds")},
        {QStringLiteral("preview"), QStringLiteral("harrow2.bmp")},
        {QStringLiteral("shadowModelOf"), 2},
    };
    // A null value removes the key and any other value replaces or adds it, e.g. {"name": null}
    // yields a package without a name.
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value().isNull())
            package.remove(it.key());
        else
            package.insert(it.key(), it.value());
    }
    const fs::path path = dir / "harrow2.json";
    WriteBytes(path, formats::ToBytes(QJsonDocument(package).toJson().toStdString()));
    return path;
}

} // namespace cli_test
