// What the session says after an import of several cars: each car's success in order, then the
// warnings any edit gives; or the failure with its reason.

#include "operations/file_store.h"
#include "session/game_session.h"
#include "support/sample_folder.h"
#include "support/small_car.h"

#include <gtest/gtest.h>

using namespace velmaro;
using test_support::SampleFolder;

TEST(ImportCars, SaysEachCarAddedInItsOrderOrWhyNoneWas)
{
    const SampleFolder folder;
    operations::DiskFileStore store;
    session::GameSession game(store, [] { return std::string(); });
    game.open(QString::fromStdString(folder.root().string()));
    // Loading must succeed before tables() is read by the manufacturer helper below.
    ASSERT_TRUE(game.load(std::nullopt).succeeded);
    // Uses at(), so a position past the end of manufacturerItems throws and fails the test.
    const auto manufacturer = [&](std::size_t position) {
        return QString::fromStdString(game.tables()->manufacturerItems.at(position));
    };

    std::vector<operations::AddCarRequest> cars = test_support::SmallCars(folder);
    // A texture that does not exist on the second car refuses the whole import.
    cars[1].colours[0].textureFiles = {QStringLiteral("/nonexistent/b.bmp")};
    const session::EditOutcome refused = game.importCars(cars, QStringLiteral("mod.zip"));
    ASSERT_FALSE(refused.result.succeeded);
    ASSERT_EQ(refused.notices.size(), 1U);
    EXPECT_EQ(refused.notices[0].kind, session::Notice::Kind::Critical);
    EXPECT_EQ(refused.notices[0].text, QStringLiteral("The cars could not be imported."));
    // The failure names the car by its 1-based place in the request, so index 1 reads "car 2 of
    // 3", followed by its name.
    EXPECT_TRUE(refused.notices[0].informative.startsWith(QStringLiteral("car 2 of 3 \"Bolt Ace\": ")))
        << refused.notices[0].informative.toStdString();

    // The preview picture car 3 takes from car 4, which has none: the cars are added all the same.
    cars = test_support::SmallCars(folder);
    // Only the preview source changes; every texture path is valid again.
    cars[2].preview = operations::PreviewSource::ExistingCar;
    cars[2].previewOf = 3;
    const session::EditOutcome imported = game.importCars(cars, QStringLiteral("mod.zip"));
    ASSERT_TRUE(imported.result.succeeded) << imported.result.reason.toStdString();
    // Each success names the manufacturer at the position given for that car, read from the loaded
    // tables.
    const QString expected[] = {
        QStringLiteral("The car \"Vesper\" was added to the manufacturer \"%1\" successfully.").arg(manufacturer(0)),
        QStringLiteral("The car \"Bolt Ace\" was added to the manufacturer \"%1\" successfully.").arg(manufacturer(3)),
        QStringLiteral("The car \"Cobalt\" was added to the manufacturer \"%1\" successfully.").arg(manufacturer(7)),
    };
    // Three success notices, one for each car in request order, followed by a single warning.
    ASSERT_EQ(imported.notices.size(), 4U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(imported.notices[i].text, expected[i]);
        EXPECT_TRUE(imported.notices[i].outcome);
        EXPECT_EQ(imported.notices[i].kind, session::Notice::Kind::Information);
    }
    EXPECT_FALSE(imported.notices[3].outcome);
    EXPECT_EQ(imported.notices[3].kind, session::Notice::Kind::Warning);
    // The warning lists the picture that could not be taken, car04.bmp, among its paths.
    EXPECT_TRUE(imported.notices[3].paths.join(QLatin1Char(' ')).contains(QStringLiteral("car04.bmp")));
}
