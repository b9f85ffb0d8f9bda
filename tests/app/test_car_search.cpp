// The delete-car search without its widgets: by name up and down and round past either end, with
// the letters of each code page compared without case, by number, and the direction remembered
// while the number search is on.

#include "gui_test.h"

#include "app/delete_car/car_search.h"

#include "formats/code_page.h"

#include <QTest>

#include <optional>
#include <string>
#include <vector>

using velmaro::app::FindCarByName;
using velmaro::app::FindCarByNumber;
using velmaro::app::RememberedSearchDirection;
using velmaro::app::SearchDirection;
using velmaro::formats::CodePage;

// Registering both enums lets the data rows below carry them as columns and lets QFETCH read them
// back.
Q_DECLARE_METATYPE(SearchDirection)
Q_DECLARE_METATYPE(CodePage)

namespace {

// Car k is kCars[k - 1]; 8-bit texts as the tables hold them ("\xF6" is ö, "\xD6" is Ö).
const std::vector<std::string> kCars = {
    "Alfa Romeo", "Bolt Racer", "Ford Model A",   "Lassiter V16",    "Schubert Six",   "Trautenberg",
    "FORD Coupe", "Crusader",   "Brubaker Wagon", "B\xF6mer Deluxe", "B\xD6MER Sport", "ford pickup",
};

// Cars are numbered from 1, so 0 marks both no selected car in a row's input and no car found in
// its expected result.
constexpr int kNone = 0;

} // namespace

class CarSearchTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the selected car (0 for none), the direction, the typed text, the car
    // expected (0 for none) and whether the search had to go round past an end to reach it.
    void byName_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<SearchDirection>("direction");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found");
        QTest::addColumn<bool>("wrapped");

        const auto down = SearchDirection::Down;
        const auto up = SearchDirection::Up;
        // The text is turned from UTF-8 into a QString, so letters such as Ö reach the search as
        // Unicode while kCars holds them as code page 1252 bytes.
        const auto row = [](const char* name, int selected, SearchDirection direction, const char* text, int found,
                            bool wrapped) {
            QTest::newRow(name) << selected << direction << QString::fromUtf8(text) << found << wrapped;
        };
        // "ford" matches cars 3, 7 and 12 in any case; going down from 5, the first one after it
        // is 7, before any end is reached.
        row("down from 5 skips the match above", 5, down, "ford", 7, false);
        row("down steps to the next match", 7, down, "Ford", 12, false);
        // Nothing follows car 12, so the search restarts at car 1 and stops at car 3, which counts
        // as wrapped.
        row("down from the last car goes round from car 1", 12, down, "ford", 3, true);
        row("down past the last match goes round", 11, down, "alfa", 1, true);
        // With no selection, car 1 is itself the first candidate, so finding it is not a wrap.
        row("down without a selection starts at car 1", 0, down, "alfa", 1, false);
        row("down without a selection, the match last", 0, down, "pickup", 12, false);
        row("up from car 1 goes round to the last car", 1, up, "ford", 12, true);
        row("up skips the selected car itself", 7, up, "FORD", 3, false);
        row("up from the last car", 12, up, "ford", 7, false);
        // Car 1 is the only car above 2 and does not match, so the search goes round to car 12.
        row("up past the first match goes round", 2, up, "ford", 12, true);
        row("up without a selection starts at the last car", 0, up, "alfa", 1, false);
        // Car 9 is skipped as the start, every other car fails, and the search comes round to car
        // 9 itself, reported as wrapped.
        row("the selected car, the only match, found round", 9, down, "bruBAKER", 9, true);
        row("the selected car, the only match, found round going up", 9, up, "wagon", 9, true);
        row("a part inside the name", 0, down, "BAKER", 9, false);
        row("capital umlaut finds the small one", 0, down, "BÖMER", 10, false);
        row("small umlaut finds the capital", 10, down, "böm", 11, false);
        // ö is not folded to o, so "bomer" never meets "Bömer".
        row("an accent is kept", 0, down, "bomer", kNone, false);
        row("no direction, no search", 0, SearchDirection::None, "ford", kNone, false);
        row("empty text finds nothing", 0, down, "", kNone, false);
        row("no car holds it", 5, down, "Lincoln", kNone, false);
        // Ж cannot be written in code page 1252, so no stored name can hold it.
        row("a letter no code page 1252 name holds", 0, down, "Ж", kNone, false);
    }
    void byName()
    {
        QFETCH(int, selected);
        QFETCH(SearchDirection, direction);
        QFETCH(QString, text);
        QFETCH(int, found);
        QFETCH(bool, wrapped);
        const auto result =
            FindCarByName(kCars, CodePage::Windows1252, static_cast<std::size_t>(selected), direction, text);
        // An empty result compares as 0, which matches the rows that expect no car.
        QCOMPARE(result ? result->number : kNone, static_cast<std::size_t>(found));
        // wrapped is true only for a found car, so rows with no match must expect false.
        QCOMPARE(result && result->wrapped, wrapped);
        // Without a car list nothing is found.
        QVERIFY(!FindCarByName({}, CodePage::Windows1252, 0, direction, text));
    }

    // Every letter each code page holds in both cases, found from either case; letters that only
    // look alike are not. The names are stored in the code page, as the tables hold them.
    void byNameFoldsEveryLetterOfTheCodePage_data()
    {
        QTest::addColumn<CodePage>("codePage");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        // carName becomes the stored car and text is what is typed into the search.
        const auto row = [](const char* name, CodePage codePage, const char* carName, const char* text, bool found) {
            QTest::newRow(name) << codePage << QString::fromUtf8(carName) << QString::fromUtf8(text) << found;
        };
        const auto w1250 = CodePage::Windows1250;
        const auto w1251 = CodePage::Windows1251;
        const auto w1252 = CodePage::Windows1252;
        // The code pages' letters beyond ASCII that have both cases in it.
        const char* const small1250 = "šśťžźłąşľżŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ";
        // Each capital string lists the same letters in the same order as the small string above
        // it, so searching for one whole string inside the other fails if any single letter does
        // not fold.
        const char* const capital1250 = "ŠŚŤŽŹŁĄŞĽŻŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢ";
        const char* const small1251 = "ѓђљњќћџўіґёєјѕїабвгдежзийклмнопрстуфхцчшщъыьэюя";
        const char* const capital1251 = "ЃЂЉЊЌЋЏЎІҐЁЄЈЅЇАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
        const char* const small1252 = "šœžàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ";
        const char* const capital1252 = "ŠŒŽÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŸ";
        // The whole string must match in one piece, so every letter in it has to pair with its
        // other case.
        row("1250, every small letter finds its capital", w1250, capital1250, small1250, true);
        row("1250, every capital finds its small letter", w1250, small1250, capital1250, true);
        row("1251, every small letter finds its capital", w1251, capital1251, small1251, true);
        row("1251, every capital finds its small letter", w1251, small1251, capital1251, true);
        row("1252, every small letter finds its capital", w1252, capital1252, small1252, true);
        row("1252, every capital finds its small letter", w1252, small1252, capital1252, true);

        row("1251, Volga", w1251, "Волга ГАЗ-21", "волга", true);
        row("1251, Ё outside А to я", w1251, "Ёлка Шестёрка", "ЁЛКА ШЕСТЁРКА", true);
        row("1251, Ukrainian Ї and Ґ", w1251, "Їжак Ґанок", "їжак ґанок", true);
        // Ё and е are different letters, so folding case must not make them equal.
        row("1251, е is not ё", w1251, "Ёлка", "елка", false);
        // The typed B, O and A are Latin look-alikes, so the text is not the Cyrillic name.
        row("1251, Latin look-alikes are not Cyrillic", w1251, "Волга", "BOЛГA", false);
        row("1250, Czech", w1250, "Ďáblík Roadster", "ďáblík", true);
        row("1250, Polish Ł and Ś", w1250, "łoś specjalny", "ŁOŚ", true);
        row("1250, Slovak Ľ", w1250, "Ľahký Vůz", "ľahký vŮz", true);
        row("1250, Romanian Ş and Ţ", w1250, "ŞOIM ŢARA", "şoim ţara", true);
        row("1250, Hungarian Ő and Ű", w1250, "Őrség Űrjáró", "ŐRSÉG ŰRJÁRÓ", true);
        // Đ must stay distinct from D, just as é stays distinct from e below.
        row("1250, Đ is not D", w1250, "Đurđa", "durda", false);
        row("1252, German", w1252, "Ärger", "ÄRGER", true);
        row("1252, Ÿ and ÿ, far apart in the code page", w1252, "L'HAŸ", "l'haÿ", true);
        row("1252, Œ and œ", w1252, "Œuvre", "œUVRE", true);
        row("1252, Š and š", w1252, "ŠKODA", "škoda", true);
        row("1252, e is not é", w1252, "Épée", "epee", false);
        // ß has no capital form in this code page, so it can only match itself while the letters
        // around it fold.
        row("1252, ß found as itself", w1252, "STRAßE", "straße", true);
    }
    // The name is stored in the code page's bytes and placed between two ASCII cars, so a match
    // can only be car 2, reached going down from no selection.
    void byNameFoldsEveryLetterOfTheCodePage()
    {
        QFETCH(CodePage, codePage);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, found);
        // FromUtf8 gives an empty optional when a letter is not in the code page, and the QVERIFY2
        // check stops the row if that happens.
        const auto stored = velmaro::formats::FromUtf8(name.toStdString(), codePage);
        QVERIFY2(stored, "the name must be one the code page holds");
        const std::vector<std::string> cars = {"Alfa Romeo", *stored, "Bolt Racer"};
        const auto result = FindCarByName(cars, codePage, 0, SearchDirection::Down, text);
        QCOMPARE(result.has_value(), found);
        if (found)
            QCOMPARE(result->number, std::size_t{2});
    }

    // Only plain decimal digits naming a car from 1 to the count of cars are accepted, with no
    // zero padding, blanks or sign.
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
        // kCars holds 12 cars, so 13 is out of range even though it is well formed.
        QTest::newRow("beyond the last car") << QByteArray("13") << kNone;
        QTest::newRow("a name") << QByteArray("Ford") << kNone;
    }
    void byNumber()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, found);
        // The search sees only the number of cars and the text; value_or turns an empty result
        // into 0 for the comparison.
        QCOMPARE(FindCarByNumber(kCars.size(), text.toStdString()).value_or(kNone), static_cast<std::size_t>(found));
    }

    // The direction changes only when the buttons are enabled and one of them is chosen.
    void theDirectionIsRememberedOnlyFromEnabledButtons()
    {
        RememberedSearchDirection remembered;
        // Before any choice is made, the remembered direction is None.
        QCOMPARE(remembered.value(), SearchDirection::None);
        remembered.numberSearchChosen(true, SearchDirection::Up);
        QCOMPARE(remembered.value(), SearchDirection::Up);
        // Number chosen again: the buttons are disabled and show nothing.
        remembered.numberSearchChosen(false, SearchDirection::None);
        // Disabled buttons report None, but that does not clear the remembered Up.
        QCOMPARE(remembered.value(), SearchDirection::Up);
        // Enabled buttons with neither chosen leave the memory as it is.
        remembered.numberSearchChosen(true, SearchDirection::None);
        QCOMPARE(remembered.value(), SearchDirection::Up);
        // An enabled button that is chosen replaces the remembered direction.
        remembered.numberSearchChosen(true, SearchDirection::Down);
        QCOMPARE(remembered.value(), SearchDirection::Down);
    }
};

VELMARO_GUI_TEST(CarSearchTest);

#include "test_car_search.moc"
