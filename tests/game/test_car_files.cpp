// The installed cars' files: models, explosion models and pictures found by the car tables'
// names, textures by what the models name, all whatever their letter case.

#include "formats/model.h"
#include "game/car_files.h"
#include "support/model_bytes.h"
#include "support/sample_folder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace velmaro;
using namespace velmaro::game;
using test_support::ModelBytes;
using test_support::ModelMaterial;
using test_support::SampleFolder;
using test_support::WriteBytes;
namespace fs = std::filesystem;

namespace {

// "kind path" for each file of the car, in its order.
std::vector<std::string> Listed(const InstalledCar& car)
{
    std::vector<std::string> lines;
    for (const CarFile& file : car.files)
        lines.push_back(std::string(CarFileKindWord(file.kind)) + ' ' + file.relativePath.toStdString());
    return lines;
}

ModelMaterial Diffuse(const std::string& texture)
{
    ModelMaterial material;
    material.diffuse = texture;
    return material;
}

ModelMaterial Reflecting(const std::string& texture, const std::string& environment)
{
    ModelMaterial material = Diffuse(texture);
    material.flags = formats::model::kEnvironmentMap;
    material.environment = environment;
    return material;
}

// Four sample cars with models and maps of their own: cars 1, 2 and 4 borrow car 1's explosion
// model (vlx_car01.i3d), car 3 has its own. The maps folder is spelled "Maps".
struct CarFolder {
    SampleFolder folder{[] {
        sample::SampleGameOptions options;
        options.cars = 4;
        return options;
    }()};

    CarFolder()
    {
        fs::remove_all(folder.root() / "models");
        fs::remove_all(folder.root() / "maps");
        model("VLX_CAR0100.4ds", {Reflecting("BODY1.BMP", "CHROME.bmp")});
        model("vlx_car0110.4ds", {Diffuse("BODY1.BMP"), Diffuse("WHEEL.TGA")});
        model("vlx_car01.4ds", {Diffuse("SMOKE.BMP")});
        model("vlx_car0200.4ds", {Diffuse("body2.bmp"), Diffuse("Chrome.BMP")});
        // Another engine's version: its materials cannot be read.
        WriteBytes(folder.root() / "models" / "vlx_car0300.4ds", ModelBytes({Diffuse("HIDDEN.BMP")}, {1, 0, 1, 0}, 30));
        model("vlx_car03.4ds", {Diffuse("FIRE+.BMP")});
        for (const char* name : {"body1.bmp", "chrome.bmp", "Body2.bmp", "fire+.bmp", "car01.bmp", "CAR03.BMP"})
            WriteBytes(folder.root() / "Maps" / name, formats::ToBytes(name));
    }

    void model(const std::string& name, const std::vector<ModelMaterial>& materials) const
    {
        WriteBytes(folder.root() / "models" / name, ModelBytes(materials));
    }
};

// Model files as the listing reads them, each noting the most bytes it was asked for in one read
// (what the reader allocates for it) and how many it gave, by the file's name.
class WatchedModels {
public:
    struct Reads {
        qint64 size = 0;
        qint64 largestRequest = 0;
        qint64 given = 0;
    };

    ModelFileOpener opener()
    {
        return [this](const QString& path) -> std::unique_ptr<QIODevice> {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return std::make_unique<QFile>(path);
            Reads& reads = m_reads[QFileInfo(path).fileName().toStdString()];
            return std::make_unique<File>(file.readAll(), reads);
        };
    }
    const std::map<std::string, Reads>& reads() const { return m_reads; }

private:
    class File final : public QBuffer {
    public:
        File(const QByteArray& content, Reads& reads)
            : m_reads(reads)
        {
            setData(content);
            m_reads.size = content.size();
        }

    protected:
        qint64 readData(char* data, qint64 maxSize) override
        {
            m_reads.largestRequest = std::max(m_reads.largestRequest, maxSize);
            const qint64 given = QBuffer::readData(data, maxSize);
            m_reads.given += std::max<qint64>(given, 0);
            return given;
        }

    private:
        Reads& m_reads;
    };

    std::map<std::string, Reads> m_reads;
};

} // namespace

TEST(InstalledCarFiles, EachCarHasItsModelsPictureAndTheTexturesItsModelsName)
{
    const CarFolder f;
    const InstalledCarFiles files(f.folder.loaded());
    ASSERT_EQ(files.cars().size(), 4U);

    EXPECT_EQ(Listed(files.cars()[0]),
              (std::vector<std::string>{
                  "model models/VLX_CAR0100.4ds",
                  "model models/vlx_car0110.4ds",
                  "explosion model models/vlx_car01.4ds",
                  "picture Maps/car01.bmp",
                  "texture Maps/chrome.bmp",
                  "texture Maps/body1.bmp",
                  "missing texture Maps/WHEEL.TGA",
                  "missing texture Maps/SMOKE.BMP",
              }));
    EXPECT_EQ(Listed(files.cars()[1]),
              (std::vector<std::string>{
                  "model models/vlx_car0200.4ds",
                  "explosion model models/vlx_car01.4ds",
                  "texture Maps/Body2.bmp",
                  "texture Maps/chrome.bmp",
                  "missing texture Maps/SMOKE.BMP",
              }));
    EXPECT_EQ(Listed(files.cars()[3]),
              (std::vector<std::string>{
                  "explosion model models/vlx_car01.4ds",
                  "missing texture Maps/SMOKE.BMP",
              }));
    for (const InstalledCar& car : files.cars()) {
        for (const CarFile& file : car.files) {
            const bool onDisk = file.kind != CarFileKind::MissingTexture;
            EXPECT_EQ(fs::exists(fs::path(file.path.toStdString())), onDisk) << file.path.toStdString();
        }
    }
}

// A model the reader refuses leaves that car's textures unknown, and says which model and why;
// the car's other models and the other cars are listed all the same.
TEST(InstalledCarFiles, AModelThatCannotBeReadLeavesOnlyItsOwnTexturesUnknown)
{
    const CarFolder f;
    const InstalledCarFiles files(f.folder.loaded());
    const InstalledCar& car3 = files.cars()[2];
    EXPECT_EQ(Listed(car3),
              (std::vector<std::string>{
                  "model models/vlx_car0300.4ds",
                  "explosion model models/vlx_car03.4ds",
                  "picture Maps/CAR03.BMP",
                  "texture Maps/fire+.bmp",
              }));
    ASSERT_EQ(car3.unreadableModels.size(), 1U);
    EXPECT_EQ(car3.unreadableModels[0].relativePath, QStringLiteral("models/vlx_car0300.4ds"));
    EXPECT_TRUE(car3.unreadableModels[0].reason.contains(QLatin1String("version is 30")))
        << car3.unreadableModels[0].reason.toStdString();
    for (const std::size_t k : {0, 1, 3})
        EXPECT_TRUE(files.cars()[k].unreadableModels.empty()) << k + 1;

    // A file that only claims to be a model, and one cut short inside its materials.
    WriteBytes(f.folder.root() / "models" / "vlx_car0200.4ds", formats::ToBytes("model sample file"));
    formats::Bytes cut = ModelBytes({Diffuse("BODY1.BMP")});
    cut.resize(30);
    WriteBytes(f.folder.root() / "models" / "vlx_car0110.4ds", cut);
    const InstalledCarFiles damaged(f.folder.loaded());
    EXPECT_EQ(damaged.cars()[1].unreadableModels.size(), 1U);
    ASSERT_EQ(damaged.cars()[0].unreadableModels.size(), 1U);
    EXPECT_EQ(damaged.cars()[0].unreadableModels[0].relativePath, QStringLiteral("models/vlx_car0110.4ds"));
    // Car 1's other model still names its textures.
    EXPECT_EQ(Listed(damaged.cars()[0])[4], "texture Maps/chrome.bmp");
}

TEST(InstalledCarFiles, AFileIsFoundWithTheCarsThatUseItWhateverItsLetterCase)
{
    const CarFolder f;
    const InstalledCarFiles files(f.folder.loaded());
    const QString root = QString::fromStdString(f.folder.root().string());
    const struct {
        const char* path; // below the game folder
        std::vector<std::size_t> cars;
    } cases[] = {
        {"maps/CHROME.BMP", {1, 2}},
        {"Maps/body1.bmp", {1}},
        {"maps/wheel.tga", {1}}, // missing, but named
        {"models/VLX_CAR01.4DS", {1, 2, 4}},
        {"maps/car03.bmp", {3}},
        {"maps/car02.bmp", {}},
        {"maps/hidden.bmp", {}}, // named only by a model that cannot be read
        {"models/body1.bmp", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files.carsUsing(root + QLatin1Char('/') + QLatin1String(c.path)), c.cars) << c.path;
}

// A damaged model, or a file of another kind under a model's name, costs no more than its size:
// the header is checked before anything else is read, and no read asks for more than the file
// holds, whatever material count its header gives. A model is read no further than its materials.
TEST(InstalledCarFiles, AModelIsNeverReadBeyondItsSizeOrItsMaterials)
{
    const CarFolder f;
    formats::Bytes lying = ModelBytes({Diffuse("BODY2.BMP")});
    lying.resize(48);
    lying[14] = 0xFF; // 65,535 materials
    lying[15] = 0xFF;
    formats::Bytes foreign = lying;
    foreign[0] = 'P';
    foreign[1] = 'K';
    formats::Bytes otherVersion = lying;
    otherVersion[4] = 30;
    formats::Bytes withMeshes = ModelBytes({Diffuse("BODY2.BMP")});
    withMeshes.resize(200'000, 0x55);
    const struct {
        const char* what;
        formats::Bytes content;
        const char* reason; // empty: the model is read
        qint64 mostRead;
    } cases[] = {
        {"a count the file cannot hold", lying, "65535", 16},
        {"another kind of file", foreign, "4DS", 16},
        {"another engine's version", otherVersion, "version is 30", 16},
        {"a model with its meshes", withMeshes, "", 16 + 834 + 3},
    };
    for (const auto& c : cases) {
        WriteBytes(f.folder.root() / "models" / "vlx_car0200.4ds", c.content);
        WatchedModels models;
        const InstalledCarFiles files(CarFileNamesOf(f.folder.loaded()), {}, models.opener());
        const InstalledCar& car = files.cars()[1];
        const WatchedModels::Reads& reads = models.reads().at("vlx_car0200.4ds");
        EXPECT_LE(reads.largestRequest, reads.size) << c.what;
        EXPECT_LE(reads.given, c.mostRead) << c.what;
        if (std::string(c.reason).empty()) {
            EXPECT_TRUE(car.unreadableModels.empty()) << c.what;
            EXPECT_EQ(Listed(car)[2], "texture Maps/Body2.bmp") << c.what;
        } else {
            ASSERT_EQ(car.unreadableModels.size(), 1U) << c.what;
            EXPECT_TRUE(car.unreadableModels[0].reason.contains(QLatin1String(c.reason)))
                << c.what << ": " << car.unreadableModels[0].reason.toStdString();
        }
    }
}

// One car's files, as an export needs them, are those the whole listing gives it, and only its
// own models are read for them.
TEST(InstalledCarFiles, OneCarsFilesAreListedFromItsOwnModelsAlone)
{
    const CarFolder f;
    const CarFileNames names = CarFileNamesOf(f.folder.loaded());
    const InstalledCarFiles all(names);
    const std::map<std::size_t, std::vector<std::string>> ownModels = {
        {1, {"VLX_CAR0100.4ds", "vlx_car0110.4ds", "vlx_car01.4ds"}},
        {2, {"vlx_car0200.4ds", "vlx_car01.4ds"}},
        {3, {"vlx_car0300.4ds", "vlx_car03.4ds"}},
        {4, {"vlx_car01.4ds"}},
    };
    for (const auto& [number, models] : ownModels) {
        WatchedModels watched;
        const InstalledCar car = ListCarFiles(names, number, watched.opener());
        std::vector<std::string> read;
        for (const auto& [name, reads] : watched.reads())
            read.push_back(name);
        std::vector<std::string> expected = models;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(read, expected) << number;
        const InstalledCar& listed = all.cars()[number - 1];
        EXPECT_EQ(car.number, number);
        EXPECT_EQ(Listed(car), Listed(listed)) << number;
        EXPECT_EQ(car.texturesOfModel, listed.texturesOfModel) << number;
        EXPECT_EQ(car.unreadableModels.size(), listed.unreadableModels.size()) << number;
    }
}
