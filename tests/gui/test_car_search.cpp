// The delete-car search without its widgets: by name up and down, by number, and the direction
// remembered while the number search is on.

#include "gui_test.h"

#include "app/car_search.h"

#include <QTest>

#include <optional>
#include <string>
#include <vector>

using velmaro::app::FindCarByName;
using velmaro::app::FindCarByNumber;
using velmaro::app::RememberedSearchDirection;
using velmaro::app::SearchDirection;

// Lets SearchDirection serve as a QTest data column and as a QFETCH type.
Q_DECLARE_METATYPE(SearchDirection)

namespace {

// Car k is kCars[k - 1]; 8-bit texts as the tables hold them ("\xF6" is ö, "\xD6" is Ö).
const std::vector<std::string> kCars = {
    "Alfa Romeo", "Bolt Racer", "Ford Model A",   "Lassiter V16",    "Schubert Six",   "Trautenberg",
    "FORD Coupe", "Crusader",   "Brubaker Wagon", "B\xF6mer Deluxe", "B\xD6MER Sport", "ford pickup",
};

// Stands for no result. Car numbers start at 1, so 0 is never a found car, and value_or(kNone)
// turns an empty optional into it.
constexpr int kNone = 0;

} // namespace

// Qt Test class in which each _data slot fills a table of rows that the slot of the same name runs
// once per row.
class CarSearchTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the selected car number (0 for none), the direction, the search text in table
    // bytes, and the expected car number. Together the rows show that the search starts next to
    // the selection and does not wrap, matches part of a name, ignores case for ASCII letters but
    // not for the umlauts, and finds nothing without a direction or text.
    void byName_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<SearchDirection>("direction");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("found");

        const auto down = SearchDirection::Down;
        const auto up = SearchDirection::Up;
        // Searching down from car 5 skips Ford Model A (car 3) because it lies above, so the first
        // match is FORD Coupe (car 7).
        QTest::newRow("down from 5 skips the match above") << 5 << down << QByteArray("ford") << 7;
        QTest::newRow("down steps to the next match") << 7 << down << QByteArray("Ford") << 12;
        QTest::newRow("down from the last car finds nothing") << 12 << down << QByteArray("ford") << kNone;
        QTest::newRow("down without a selection starts at car 1") << 0 << down << QByteArray("alfa") << 1;
        QTest::newRow("up from car 1 finds nothing") << 1 << up << QByteArray("alfa") << kNone;
        // Searching up from car 7 leaves out car 7 itself, so the match is Ford Model A (car 3).
        QTest::newRow("up skips the selected car itself") << 7 << up << QByteArray("FORD") << 3;
        QTest::newRow("up from the last car") << 12 << up << QByteArray("ford") << 7;
        QTest::newRow("a part inside the name") << 0 << down << QByteArray("BAKER") << 9;
        QTest::newRow("umlaut matches only its own case") << 0 << down << QByteArray("b\xF6m") << 10;
        QTest::newRow("the capital umlaut is another letter") << 10 << down << QByteArray("b\xF6m") << kNone;
        // "\xD6M" matches B\xD6MER Sport (car 11) but not B\xF6mer Deluxe (car 10), so the umlauts
        // do not fold case.
        QTest::newRow("capital umlaut finds the capital") << 0 << down << QByteArray("\xD6M") << 11;
        QTest::newRow("no direction, no search") << 0 << SearchDirection::None << QByteArray("ford") << kNone;
        QTest::newRow("empty text finds nothing") << 0 << down << QByteArray() << kNone;
        QTest::newRow("no car holds it") << 0 << down << QByteArray("Lincoln") << kNone;
    }
    void byName()
    {
        QFETCH(int, selected);
        QFETCH(SearchDirection, direction);
        QFETCH(QByteArray, text);
        QFETCH(int, found);
        // The selection is passed as a car number counted from 1; 0 means nothing is selected.
        const auto result = FindCarByName(kCars, static_cast<std::size_t>(selected), direction, text.toStdString());
        QCOMPARE(result.value_or(kNone), static_cast<std::size_t>(found));
    }

    // Only a plain decimal number from 1 up to the car count, 12 here, finds a car. Leading zeros,
    // blanks, signs, 0 and 13 find nothing.
    void byNumber_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("found");
        QTest::newRow("7") << QByteArray("7") << 7;
        QTest::newRow("the last car") << QByteArray("12") << 12;
        QTest::newRow("leading zero") << QByteArray("07") << kNone;
        QTest::newRow("blank before") << QByteArray(" 7") << kNone;
        QTest::newRow("blank after") << QByteArray("7 ") << kNone;
        QTest::newRow("plus sign") << QByteArray("+7") << kNone;
        QTest::newRow("zero") << QByteArray("0") << kNone;
        QTest::newRow("beyond the last car") << QByteArray("13") << kNone;
        QTest::newRow("a name") << QByteArray("Ford") << kNone;
    }
    void byNumber()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, found);
        // The search gets only the car count, not the names, so a name such as "Ford" finds
        // nothing.
        QCOMPARE(FindCarByNumber(kCars.size(), text.toStdString()).value_or(kNone), static_cast<std::size_t>(found));
    }

    // The first argument tells whether the direction buttons are enabled. The remembered direction
    // changes only when they are enabled and one direction is chosen; disabled buttons or no
    // choice keep the old value.
    void theDirectionIsRememberedOnlyFromEnabledButtons()
    {
        RememberedSearchDirection remembered;
        // Nothing is remembered at first.
        QCOMPARE(remembered.value(), SearchDirection::None);
        remembered.numberSearchChosen(true, SearchDirection::Up);
        QCOMPARE(remembered.value(), SearchDirection::Up);
        // Number chosen again: the buttons are disabled and show nothing.
        remembered.numberSearchChosen(false, SearchDirection::None);
        QCOMPARE(remembered.value(), SearchDirection::Up);
        // Enabled buttons with neither chosen leave the memory as it is.
        remembered.numberSearchChosen(true, SearchDirection::None);
        QCOMPARE(remembered.value(), SearchDirection::Up);
        remembered.numberSearchChosen(true, SearchDirection::Down);
        QCOMPARE(remembered.value(), SearchDirection::Down);
    }
};

VELMARO_GUI_TEST(CarSearchTest);

#include "test_car_search.moc"
