// The add-car wizard: the rules of its three pages, its file boxes, and adding a car end to end
// through the real window on a sample game folder, checked with the table readers.

#include "gui_test.h"
#include "window_fixture.h"

#include "app/add_car/file_box.h"
#include "formats/carcyclopedia.h"
#include "formats/carindex.h"
#include "formats/textdb.h"
#include "formats/records.h"
#include "formats/vehicles.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTranslator>

#include <filesystem>
#include <functional>

using velmaro::app::FileBox;
using velmaro::test_support::ReadBytes;
using velmaro::test_support::WindowFixture;
namespace fs = std::filesystem;
namespace formats = velmaro::formats;

namespace {

// Names the four widgets of one colour row on page 2: its label, the colour's name field, its
// model file box and its texture file box.
struct RowFields {
    const char* label;
    const char* name;
    const char* model;
    const char* textures;
};
// Index r holds colour r + 1. For example, kRows[2] is colour 3, whose label is Label19 and whose
// fields are Edit22, Edit6 and Edit11. Five entries cover the five colours that ComboBox2 offers.
const RowFields kRows[] = {
    {"Label17", "Edit20", "Edit4", "Edit9"},  {"Label18", "Edit21", "Edit5", "Edit10"},
    {"Label19", "Edit22", "Edit6", "Edit11"}, {"Label20", "Edit23", "Edit7", "Edit12"},
    {"Label21", "Edit24", "Edit8", "Edit13"},
};

// Each filter is the whole string a file dialog receives: the description, then its pattern in
// parentheses. aNewLanguageReachesEveryTextOfTheWizard shows that only the description is
// translated.
const QString kModelFilter = QStringLiteral("Mafia model files (*.4ds) (*.4ds)");
const QString kTextureFilter = QStringLiteral("Mafia texture files (*.bmp; *.tga) (*.bmp *.tga)");
const QString kPreviewFilter = QStringLiteral("Mafia preview picture (*.bmp) (*.bmp)");

// Types `text` key by key, as a keyboard that has every character would.
void Type(QWidget* widget, const QString& text)
{
    // Each character is sent as its own key event that carries the character as its text.
    // Validators therefore judge it one keystroke at a time, unlike QLineEdit::insert, which hands
    // them the whole string at once. Type appends to what the field already holds.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// isVisible is true only when the panel and all of its ancestors are shown. It therefore tells
// which wizard page is current.
bool Showing(const WindowFixture& f, const char* panel)
{
    return f.find<QWidget>(panel)->isVisible();
}

// The colour count is one more than the combo index: 1 colour is index 0, and 5 colours are index
// 4.
void ChooseColours(WindowFixture& f, int colours)
{
    f.find<QComboBox>("ComboBox2")->setCurrentIndex(colours - 1);
}

// Expects page 1 to be showing with both names empty, because Type appends. "Falcon" and "FX" are
// both valid names, so Next (Button22) is enabled when it is clicked.
void ToPage2(WindowFixture& f, int colours)
{
    Type(f.find<QLineEdit>("Edit16"), "Falcon");
    Type(f.find<QLineEdit>("Edit18"), "FX");
    ChooseColours(f, colours);
    f.click("Button22");
}

// Fills rows 1 to `colours` with a name, a model file and a texture file each.
void FillRows(WindowFixture& f, int colours)
{
    // Row r gets the name "Colour r+1", the model fx<r>.4ds and the texture fx<r>.bmp. For
    // example, row 0 gets fx0.4ds and fx0.bmp. Other tests rely on these file names, such as the
    // folder created at maps/fx0.bmp. Rows from `colours` onward are left untouched.
    for (int r = 0; r < colours; ++r) {
        Type(f.find<QLineEdit>(kRows[r].name), QStringLiteral("Colour %1").arg(r + 1));
        f.choose(kRows[r].model, {f.folder.sourceFile("fx" + std::to_string(r) + ".4ds", "model")});
        f.choose(kRows[r].textures, {f.folder.sourceFile("fx" + std::to_string(r) + ".bmp", "texture")});
    }
}

// Copies `size` bytes starting at `offset` into a std::string so that two byte ranges can be
// compared with ==. There is no bounds check, so the caller must keep offset + size within the
// data.
std::string Field(const formats::Bytes& data, std::size_t offset, std::size_t size)
{
    return std::string(data.begin() + static_cast<std::ptrdiff_t>(offset),
                       data.begin() + static_cast<std::ptrdiff_t>(offset + size));
}

// Text ids are matched against the entries' signed ids after a cast. A missing id returns a
// readable marker rather than an empty string, so a failing QCOMPARE shows which id was absent.
std::string TextWithId(const formats::TextTable& texts, std::uint32_t id)
{
    for (const auto& entry : texts.entries) {
        if (entry.id == static_cast<std::int32_t>(id))
            return std::string(entry.text);
    }
    // For example, id 7 with no entry yields "(no text with id 7)". That string can never equal a
    // real expected text.
    return "(no text with id " + std::to_string(id) + ")";
}

// Walks the folder recursively and counts every entry whose file name ends in the suffix,
// case-sensitively. Directories with a matching name would be counted too.
int CountFiles(const fs::path& folder, const std::string& suffix)
{
    int count = 0;
    // ends_with needs C++20 std::string.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        count += entry.path().filename().string().ends_with(suffix) ? 1 : 0;
    return count;
}

// The German words for a few of the wizard's texts, whatever the context.
class GermanWords final : public QTranslator {
public:
    // Context, disambiguation and plural count are ignored, so a source text is translated the
    // same wherever it appears.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        // Source texts are compared as UTF-8, which is how QCoreApplication::translate passes
        // them.
        const QString text = QString::fromUtf8(source);
        if (text == QLatin1String("Open"))
            return QString::fromUtf8("Öffnen");
        if (text == QLatin1String("Mafia model files (*.4ds)"))
            return QStringLiteral("Mafia-Modell-Dateien (*.4ds)");
        if (text == QLatin1String("Color %1:"))
            return QStringLiteral("Farbe %1:");
        if (text == QLatin1String("Black"))
            return QStringLiteral("Schwarz");
        // A null result means this translator has no translation, so Qt falls back to the source
        // text. Every wizard text other than these four stays in English.
        return {};
    }
    // Reports that the translator holds translations, which a QTranslator with nothing loaded
    // would not.
    bool isEmpty() const override { return false; }
};

} // namespace

// Each test function drives the real window through WindowFixture. f.choose queues the paths a
// file dialog will answer. f.dialogs records the prompts, file dialogs, message boxes and
// questions, and f.folder builds source files and reads the sample game's tables.
class AddCarPageTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function and again for each data row. Every case
    // therefore starts on page 1 of a freshly loaded window.
    void init() { m_window = velmaro::test_support::LoadedWindow(); }
    // Destroys the window after each case so that no entry, dialog answer or file choice leaks
    // into the next one.
    void cleanup() { m_window.reset(); }

    // typedX is what is typed key by key, X is what the field must then hold, and next is the
    // state expected for Button22.
    void nextOnPage1FollowsTheTwoNames_data()
    {
        QTest::addColumn<QString>("typedCarName");
        QTest::addColumn<QString>("typedModelName");
        QTest::addColumn<QString>("carName");
        QTest::addColumn<QString>("modelName");
        QTest::addColumn<bool>("next");
        // The car name takes at most 32 characters and the model file name at most 28. The rows
        // below type exactly those lengths, then one more character.
        const QString x32(32, QLatin1Char('x'));
        const QString m28(28, QLatin1Char('m'));
        QTest::newRow("both names") << "Falcon"
                                    << "fx"
                                    << "Falcon"
                                    << "fx" << true;
        QTest::newRow("no model file name") << "Falcon"
                                            << ""
                                            << "Falcon"
                                            << "" << false;
        QTest::newRow("no car name") << ""
                                     << "fx"
                                     << ""
                                     << "fx" << false;
        QTest::newRow("32 and 28 characters") << x32 << m28 << x32 << m28 << true;
        // The extra 'y' and 'n' are refused, so the fields keep 32 and 28 characters and Next
        // stays enabled.
        QTest::newRow("a 33rd and a 29th character cannot be typed") << x32 + "y" << m28 + "n" << x32 << m28 << true;
        // The Chinese character is dropped from the car name, leaving "Falcon " with its blank.
        // The characters / : * ? are dropped from the model name, leaving "fx".
        QTest::newRow("characters the game cannot store or a file name cannot hold")
            << QString::fromUtf8("Falcon 中") << "f/x:*?"
            << "Falcon "
            << "fx" << true;
        // A trailing dot or blank is accepted as typed, but the name then fails the check, so Next
        // stays greyed.
        QTest::newRow("a model file name ending in a dot") << "Falcon"
                                                           << "fx."
                                                           << "Falcon"
                                                           << "fx." << false;
        QTest::newRow("a model file name ending in a blank") << "Falcon"
                                                             << "fx "
                                                             << "Falcon"
                                                             << "fx " << false;
    }
    void nextOnPage1FollowsTheTwoNames()
    {
        QFETCH(QString, typedCarName);
        QFETCH(QString, typedModelName);
        QFETCH(QString, carName);
        QFETCH(QString, modelName);
        QFETCH(bool, next);
        WindowFixture& f = *m_window;
        auto* button22 = f.find<QPushButton>("Button22");
        // Next is greyed on a fresh page 1 before anything is typed.
        QVERIFY(!button22->isEnabled());
        Type(f.find<QLineEdit>("Edit16"), typedCarName);
        Type(f.find<QLineEdit>("Edit18"), typedModelName);
        QCOMPARE(f.text("Edit16"), carName);
        QCOMPARE(f.text("Edit18"), modelName);
        QCOMPARE(button22->isEnabled(), next);
    }

    void emptyingANameDisablesNextAtOnce()
    {
        WindowFixture& f = *m_window;
        auto* button22 = f.find<QPushButton>("Button22");
        // Both fields are refilled on each pass and cleared at the end. The second pass must start
        // from empty, because Type appends and would otherwise give "FF".
        for (const char* emptied : {"Edit16", "Edit18"}) {
            Type(f.find<QLineEdit>("Edit16"), "F");
            Type(f.find<QLineEdit>("Edit18"), "f");
            QVERIFY(button22->isEnabled());
            // A single Backspace empties the one-character field, and Next must go grey on that
            // same key event.
            QTest::keyClick(f.find<QLineEdit>(emptied), Qt::Key_Backspace);
            QVERIFY2(!button22->isEnabled(), emptied);
            f.find<QLineEdit>("Edit16")->clear();
            f.find<QLineEdit>("Edit18")->clear();
        }
    }

    void enteringPage2OpensTheRowsOfTheColours_data()
    {
        QTest::addColumn<int>("colours");
        // Runs one data row per colour count, from 1 to 5.
        for (int n = 1; n <= 5; ++n)
            QTest::newRow(qPrintable(QStringLiteral("n = %1").arg(n))) << n;
    }
    void enteringPage2OpensTheRowsOfTheColours()
    {
        QFETCH(int, colours);
        WindowFixture& f = *m_window;
        ToPage2(f, colours);
        // Page 2 alone is visible. Its Back (Button20) and Next (Button19) are shown, while page
        // 1's Next (Button22) and page 3's buttons (Button17 and Button21) are hidden, as is
        // Button23.
        QVERIFY(Showing(f, "Panel2") && !Showing(f, "Panel1") && !Showing(f, "Panel3"));
        for (const char* shown : {"Button20", "Button19"})
            QVERIFY2(f.find<QPushButton>(shown)->isVisible(), shown);
        for (const char* hidden : {"Button17", "Button21", "Button22", "Button23"})
            QVERIFY2(!f.find<QPushButton>(hidden)->isVisible(), hidden);

        // Rows below the chosen count are enabled and the rest are greyed. For example, with 3
        // colours, rows 0 to 2 are enabled and rows 3 and 4 are greyed.
        for (int r = 0; r < 5; ++r) {
            const bool inUse = r < colours;
            for (const char* name : {kRows[r].label, kRows[r].name, kRows[r].model, kRows[r].textures})
                QVERIFY2(f.find<QWidget>(name)->isEnabled() == inUse, name);
        }
        // A greyed box cannot be opened.
        if (colours < 5) {
            // Row 5's model box is greyed here. The choice must open no dialog and set no text.
            f.choose(kRows[4].model, {f.folder.sourceFile("stray.4ds", "model")});
            QVERIFY(f.dialogs.prompts.isEmpty());
            QCOMPARE(f.text(kRows[4].model), QString());
            // The refused choice left its queued answer unused, so it is cleared before it can
            // answer a later dialog.
            f.dialogs.files.clear();
        }

        // Next waits for each of the rows' three fields; the common textures take no part.
        auto* button19 = f.find<QPushButton>("Button19");
        QVERIFY(!button19->isEnabled());
        // The same source files are used for every row. Next lights up only once the last row's
        // texture is chosen, that is, when r == colours - 1.
        for (int r = 0; r < colours; ++r) {
            Type(f.find<QLineEdit>(kRows[r].name), "Red");
            QVERIFY(!button19->isEnabled());
            f.choose(kRows[r].model, {f.folder.sourceFile("fx.4ds", "model")});
            QVERIFY(!button19->isEnabled());
            f.choose(kRows[r].textures, {f.folder.sourceFile("fx.bmp", "texture")});
            QCOMPARE(button19->isEnabled(), r == colours - 1);
        }
        // Edit15 (the common textures) is never filled here, which shows Next does not depend on
        // it.
        QCOMPARE(f.text("Edit15"), QString());
        f.click("Button19");
        QVERIFY(Showing(f, "Panel3"));
    }

    void theRowsFollowANewNumberOfColours_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // Each case fills `before` rows, goes back to page 1, picks `after` colours and returns to
        // page 2.
        QTest::newRow("3 colours, then 2") << 3 << 2;
        QTest::newRow("2 colours, then 3") << 2 << 3;
        QTest::newRow("2 colours, then 2 again") << 2 << 2;
        QTest::newRow("5 colours, then 1") << 5 << 1;
    }
    void theRowsFollowANewNumberOfColours()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        WindowFixture& f = *m_window;
        ToPage2(f, before);
        FillRows(f, before);
        QVERIFY(f.find<QPushButton>("Button19")->isEnabled());
        f.click("Button20");
        QVERIFY(Showing(f, "Panel1"));
        ChooseColours(f, after);
        f.click("Button22");

        for (int r = 0; r < 5; ++r) {
            // Rows below min(before, after) keep their entries and every other row is emptied. For
            // example, 3 then 2 keeps rows 0 and 1, and row 2 loses its filled entries. When after
            // is larger than before, the extra rows were never filled.
            const bool kept = r < std::min(before, after);
            // isEmpty() != kept means a kept row must hold text and an emptied row must be empty.
            for (const char* name : {kRows[r].name, kRows[r].model, kRows[r].textures})
                QVERIFY2(f.text(name).isEmpty() != kept, name);
            // Rows from `after` onward are greyed, whether or not they held entries before.
            QCOMPARE(f.find<QWidget>(kRows[r].name)->isEnabled(), r < after);
        }
        // More colours than filled rows: Next waits for the new rows.
        QCOMPARE(f.find<QPushButton>("Button19")->isEnabled(), after <= before);
    }

    void goingBackKeepsEveryEntry()
    {
        WindowFixture& f = *m_window;
        ToPage2(f, 2);
        FillRows(f, 2);
        // Edit15 (the common textures) is filled too, so the comparison below also covers it.
        f.choose("Edit15", {f.folder.sourceFile("common.tga", "texture")});
        f.click("Button19");
        f.choose("Edit14", {f.folder.sourceFile("fx_explosion.4ds", "model")});
        // RadioButton4 chooses an installed car's picture, and ComboBox5 index 2 picks the third
        // entry.
        f.click("RadioButton4");
        f.find<QComboBox>("ComboBox5")->setCurrentIndex(2);
        // CheckBox1 starts checked, so one click unchecks it. The check near the end expects it
        // unchecked.
        f.click("CheckBox1");
        // Captures every page 2 entry for the two rows, plus the common textures, before going
        // back from page 3.
        const QStringList page2 = {f.text("Edit20"), f.text("Edit21"), f.text("Edit4"), f.text("Edit5"),
                                   f.text("Edit9"),  f.text("Edit10"), f.text("Edit15")};

        // Button21 is Back on page 3. Page 2 must show the same texts, and its Next must stay
        // enabled.
        f.click("Button21");
        QVERIFY(Showing(f, "Panel2"));
        QCOMPARE((QStringList{f.text("Edit20"), f.text("Edit21"), f.text("Edit4"), f.text("Edit5"), f.text("Edit9"),
                              f.text("Edit10"), f.text("Edit15")}),
                 page2);
        QVERIFY(f.find<QPushButton>("Button19")->isEnabled());
        f.click("Button20");
        QCOMPARE(f.text("Edit16"), QStringLiteral("Falcon"));
        // Another page of the window and back: the wizard is where it was.
        f.click("Button22");
        f.click("Button19");
        f.click("SpeedButton2");
        f.click("SpeedButton1");
        QVERIFY(Showing(f, "Panel3"));
        QVERIFY(f.find<QRadioButton>("RadioButton4")->isChecked());
        QCOMPARE(f.find<QComboBox>("ComboBox5")->currentIndex(), 2);
        QVERIFY(!f.find<QCheckBox>("CheckBox1")->isChecked());
        QVERIFY(!f.text("Edit14").isEmpty());
        QVERIFY(f.find<QPushButton>("Button17")->isEnabled());
    }

    // After Next or Back the keyboard is in the first field of the page shown, however the
    // button was pressed: what the player types next goes there, not into the game folder or a
    // language button.
    void nextAndBackPutTheKeyboardInThePagesFirstField_data()
    {
        // `how` selects the way press() triggers a button: a mouse click, its Alt shortcut, or
        // Return while the button has focus.
        QTest::addColumn<QString>("how");
        QTest::newRow("a click") << "click";
        QTest::newRow("the Alt shortcut") << "shortcut";
        QTest::newRow("Enter on the button") << "enter";
    }
    void nextAndBackPutTheKeyboardInThePagesFirstField()
    {
        QFETCH(QString, how);
        WindowFixture& f = *m_window;
        // Focus and Alt shortcuts need an active window, so the test waits until the window system
        // confirms activation.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        // Checks that the button is visible and enabled, then presses it the way `how` says. Next
        // uses Alt+X and Back uses Alt+B.
        const auto press = [&](const char* name, Qt::Key shortcut) {
            auto* button = f.find<QPushButton>(name);
            QVERIFY2(button->isVisible() && button->isEnabled(), name);
            if (how == QLatin1String("click")) {
                f.click(name);
            } else if (how == QLatin1String("shortcut")) {
                // The shortcut goes to whichever widget has focus, as a real key press would.
                QTest::keyClick(QApplication::focusWidget(), shortcut, Qt::AltModifier);
                // A shortcut shows the button pressed for a moment before it clicks.
                QVERIFY2(button->isDown(), name);
                QTRY_VERIFY2(!button->isDown(), name);
            } else {
                // Return reaches the button only when it has focus, so it is given tab focus
                // first.
                button->setFocus(Qt::TabFocusReason);
                QTest::keyClick(button, Qt::Key_Return);
            }
        };
        const auto focused = [&](const char* name) { return QApplication::focusWidget() == f.find<QWidget>(name); };
        // Remembered so the end of the test can show that no typed text reached the game folder
        // field.
        const QString gameDir = f.text("AdvDirectoryEdit1");

        Type(f.find<QLineEdit>("Edit16"), "Falcon");
        Type(f.find<QLineEdit>("Edit18"), "fx");
        press("Button22", Qt::Key_X);
        QVERIFY(Showing(f, "Panel2"));
        QVERIFY2(focused("Edit20"), qPrintable(QApplication::focusWidget()->objectName()));
        // keyClicks types into whatever has focus. The text landing in Edit20 proves the focus
        // moved there.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Black"));
        QCOMPARE(f.text("Edit20"), QStringLiteral("Black"));
        f.choose("Edit4", {f.folder.sourceFile("fx0.4ds", "model")});
        f.choose("Edit9", {f.folder.sourceFile("fx0.bmp", "texture")});

        press("Button19", Qt::Key_X);
        QVERIFY(Showing(f, "Panel3"));
        QVERIFY2(focused("Edit14"), qPrintable(QApplication::focusWidget()->objectName()));
        press("Button21", Qt::Key_B);
        QVERIFY(Showing(f, "Panel2"));
        QVERIFY2(focused("Edit20"), qPrintable(QApplication::focusWidget()->objectName()));
        // Not selected: a key goes on from where the caret is, the name stays.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("er"));
        QCOMPARE(f.text("Edit20"), QStringLiteral("Blacker"));
        press("Button20", Qt::Key_B);
        QVERIFY(Showing(f, "Panel1"));
        QVERIFY2(focused("Edit16"), qPrintable(QApplication::focusWidget()->objectName()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" II"));
        QCOMPARE(f.text("Edit16"), QStringLiteral("Falcon II"));
        QCOMPARE(f.text("AdvDirectoryEdit1"), gameDir);

        // With an installed car's explosion model the list is the page's first field.
        press("Button22", Qt::Key_X);
        press("Button19", Qt::Key_X);
        f.click("RadioButton2");
        press("Button21", Qt::Key_B);
        press("Button19", Qt::Key_X);
        QVERIFY2(focused("ComboBox4"), qPrintable(QApplication::focusWidget()->objectName()));
    }

    // A greyed Next or Add car says what it waits for, on its tip and in the line beside it.
    void aGreyedButtonSaysWhatItWaitsFor()
    {
        // AddCarProblem is the line beside the buttons that repeats a greyed button's tip.
        WindowFixture& f = *m_window;
        auto* line = f.find<QLabel>("AddCarProblem");
        // Returns an empty string when the button is greyed and both its tip and the line show
        // `text`. Otherwise it returns a description of what was found, which QCOMPARE against
        // QString() prints on failure.
        const auto waits = [&](const char* name, const QString& text) {
            const auto* button = f.find<QPushButton>(name);
            if (button->isEnabled() || button->toolTip() != text || line->text() != text || !line->isVisible())
                return QStringLiteral("%1 (%2) says \"%3\", the line \"%4\" (%5); not \"%6\"")
                    .arg(QLatin1String(name),
                         button->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("greyed"), button->toolTip(),
                         line->text(), line->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"), text);
            return QString();
        };
        // A button that can go on is enabled, has no tip, and the line is hidden.
        const auto goesOn = [&](const char* name) {
            const auto* button = f.find<QPushButton>(name);
            return button->isEnabled() && button->toolTip().isEmpty() && !line->isVisible();
        };
        QCOMPARE(waits("Button22", QStringLiteral("Enter the car's name.")), QString());
        Type(f.find<QLineEdit>("Edit16"), "Falcon");
        QCOMPARE(waits("Button22", QStringLiteral("Enter the model file name.")), QString());
        Type(f.find<QLineEdit>("Edit18"), "fx.");
        // An empty expected text never matches a non-empty tip. waits() therefore returns its
        // description, which quotes the actual tip, and the test checks that description for the
        // message's opening words.
        QVERIFY(waits("Button22", {}).contains(QStringLiteral("This model file name cannot be used: ")));
        // Backspace removes the trailing dot, leaving "fx", and Next is enabled again.
        QTest::keyClick(f.find<QLineEdit>("Edit18"), Qt::Key_Backspace);
        QVERIFY(goesOn("Button22"));

        ChooseColours(f, 2);
        f.click("Button22");
        // Each step fills one more field, then names the message expected next. Row 1 needs its
        // name, model and textures before row 2's name is asked for.
        const struct {
            std::function<void()> fill;
            const char* waiting; // then
        } steps[] = {
            {[] {}, "Enter the name of color 1."},
            {[&] { Type(f.find<QLineEdit>("Edit20"), "Black"); }, "Choose the model file of color 1."},
            {[&] { f.choose("Edit4", {f.folder.sourceFile("fx0.4ds", "model")}); },
             "Choose the texture files of color 1."},
            {[&] { f.choose("Edit9", {f.folder.sourceFile("fx0.bmp", "texture")}); }, "Enter the name of color 2."},
            {[&] { Type(f.find<QLineEdit>("Edit21"), "Red"); }, "Choose the model file of color 2."},
            {[&] { f.choose("Edit5", {f.folder.sourceFile("fx1.4ds", "model")}); },
             "Choose the texture files of color 2."},
        };
        for (const auto& step : steps) {
            step.fill();
            QCOMPARE(waits("Button19", QString::fromUtf8(step.waiting)), QString());
        }
        // The last missing field is filled outside the table, because after it Next must go on
        // instead of waiting.
        f.choose("Edit10", {f.folder.sourceFile("fx1.bmp", "texture")});
        QVERIFY(goesOn("Button19"));

        f.click("Button19");
        // On page 3, RadioButton1 (an explosion model of one's own) is preselected with no file
        // chosen, so Add car waits for that file.
        QCOMPARE(waits("Button17", QStringLiteral("Choose the explosion model file.")), QString());
        f.click("RadioButton2");
        QVERIFY(goesOn("Button17"));
        // Back on a page that can go on, the line says nothing.
        f.click("Button21");
        QVERIFY(!line->isVisible());
    }

    void aModelFileNameWithItsEndingIsRefusedAsItIsTyped()
    {
        WindowFixture& f = *m_window;
        auto* edit = f.find<QLineEdit>("Edit18");
        // The final 's' would complete the ".4ds" ending, so it is refused alone and "mycar.4d"
        // remains.
        Type(edit, "mycar.4ds");
        QCOMPARE(edit->text(), QStringLiteral("mycar.4d"));
        // The reason is given in the status bar's tooltip, not in the field.
        const QString said = f.find<QLabel>("StatusBar1Message")->toolTip();
        QVERIFY2(said.contains(QStringLiteral("\"mycar.4ds\" ends in \".4ds\": it is the stem to which the game "
                                              "adds \"00.4ds\"")),
                 qPrintable(said));
        // A paste is refused whole, in any letter case.
        edit->clear();
        // An insert is judged whole. Because the ending matches without regard to case, the whole
        // string is refused and the field stays empty.
        edit->insert(QStringLiteral("Mycar.4DS"));
        QCOMPARE(edit->text(), QString());
        // ".4ds2" does not end in ".4ds", so the insert is accepted unchanged.
        edit->insert(QStringLiteral("mycar.4ds2"));
        QCOMPARE(edit->text(), QStringLiteral("mycar.4ds2"));
    }

    void theFileBoxesTakeOnlyWhatTheirDialogsChoose_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("severalFiles");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("shown");
        // "{dir}" stands for the folder of the chosen files, with its separator.
        QTest::newRow("model of colour 1")
            << "Edit4" << false << kModelFilter << QStringList{"a b.4ds"} << "{dir}a b.4ds";
        QTest::newRow("model of colour 5") << "Edit8" << false << kModelFilter << QStringList{"e.4ds"} << "{dir}e.4ds";
        QTest::newRow("explosion model") << "Edit14" << false << kModelFilter << QStringList{"x.4ds"} << "{dir}x.4ds";
        // The single-file boxes show the path as it is even with a blank. Only the texture boxes
        // quote it.
        QTest::newRow("preview picture") << "Edit19" << false << kPreviewFilter << QStringList{"p q.bmp"}
                                         << "{dir}p q.bmp";
        // In the texture boxes, a path with a blank, comma or double quote is quoted, and its
        // double quotes are doubled. For example, d,"e".bmp becomes "{dir}d,""e"".bmp".
        QTest::newRow("three textures of colour 1")
            << "Edit9" << true << kTextureFilter << QStringList{"a.bmp", "b c.tga", "d,\"e\".bmp"}
            << "{dir}a.bmp,\"{dir}b c.tga\",\"{dir}d,\"\"e\"\".bmp\"";
        QTest::newRow("one texture of colour 5 with a blank")
            << "Edit13" << true << kTextureFilter << QStringList{"my red.bmp"} << "\"{dir}my red.bmp\"";
        QTest::newRow("common textures") << "Edit15" << true << kTextureFilter << QStringList{"x.tga", "y.tga"}
                                         << "{dir}x.tga,{dir}y.tga";
    }
    void theFileBoxesTakeOnlyWhatTheirDialogsChoose()
    {
        QFETCH(QString, box);
        QFETCH(bool, severalFiles);
        QFETCH(QString, filter);
        QFETCH(QStringList, names);
        QFETCH(QString, shown);
        WindowFixture& f = *m_window;
        // Edit14 (the explosion model) and Edit19 (the preview) are on page 3, so all five rows
        // must be filled before Next can reach it.
        const bool onPage3 = box == "Edit14" || box == "Edit19";
        ToPage2(f, 5);
        if (onPage3) {
            FillRows(f, 5);
            f.click("Button19");
        }
        // Earlier dialogs are cleared so that the counts below cover only this box.
        f.dialogs.prompts.clear();
        f.dialogs.fileDialogs.clear();
        auto* fileBox = f.find<FileBox>(qPrintable(box));
        const QString before = fileBox->text();

        // Typing, pasting and the cancelled dialog leave it as it was; F4 opens it as the button does.
        Type(fileBox, "typed");
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        QTest::keyClick(fileBox, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(fileBox, Qt::Key_F4);
        QCOMPARE(fileBox->text(), before);
        QCOMPARE(f.dialogs.prompts, QStringList{QStringLiteral("Open")});
        QCOMPARE(f.dialogs.fileDialogs.size(), 1);
        // The dialog's filter and its one-or-several mode depend on the box.
        QCOMPARE(f.dialogs.fileDialogs[0].filter, filter);
        QCOMPARE(f.dialogs.fileDialogs[0].severalFiles, severalFiles);

        QStringList paths;
        for (const QString& name : names)
            paths.append(f.folder.sourceFile(name.toStdString(), "file"));
        f.choose(qPrintable(box), paths);
        // The box shows the full paths and keeps them.
        const QString dir = QDir::toNativeSeparators(QFileInfo(paths[0]).absolutePath() + QLatin1Char('/'));
        QCOMPARE(fileBox->text(), QString(shown).replace(QLatin1String("{dir}"), dir));
        QCOMPARE(fileBox->paths(), paths);

        // An empty choice acts as a cancelled dialog: the paths stay as they were.
        f.choose(qPrintable(box), {});
        QCOMPARE(fileBox->paths(), paths);
        if (severalFiles) {
            // A second choice replaces the earlier files instead of adding to them. Paths without
            // blanks or commas are joined by a bare comma.
            const QStringList two = {f.folder.sourceFile("n1.bmp", "t"), f.folder.sourceFile("n2.bmp", "t")};
            f.choose(qPrintable(box), two);
            QCOMPARE(fileBox->paths(), two);
            QCOMPARE(fileBox->text(), QDir::toNativeSeparators(two[0]) + "," + QDir::toNativeSeparators(two[1]));
        }
    }

    void theCommaTextQuotesWhatWouldBreakIt_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("text");
        // CommaText quotes an entry only when it holds a blank, comma, double quote or control
        // character. Inside quotes, each double quote is doubled. An empty list gives an empty
        // string.
        QTest::newRow("plain") << QStringList{"C:\\a.bmp", "b.tga"} << "C:\\a.bmp,b.tga";
        QTest::newRow("a blank") << QStringList{"C:\\My Cars\\a.bmp"} << "\"C:\\My Cars\\a.bmp\"";
        QTest::newRow("a comma") << QStringList{"a,b.bmp", "c.bmp"} << "\"a,b.bmp\",c.bmp";
        QTest::newRow("a double quote") << QStringList{"say \"hi\".bmp"} << "\"say \"\"hi\"\".bmp\"";
        QTest::newRow("a control character") << QStringList{QStringLiteral("a\tb")} << "\"a\tb\"";
        QTest::newRow("letters beyond ASCII stay plain")
            << QStringList{QString::fromUtf8("Citroën.bmp")} << QString::fromUtf8("Citroën.bmp");
        QTest::newRow("nothing") << QStringList() << "";
    }
    void theCommaTextQuotesWhatWouldBreakIt()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, text);
        QCOMPARE(velmaro::app::CommaText(entries), text);
    }

    void theExplosionModelChoiceDecidesAddCar()
    {
        WindowFixture& f = *m_window;
        ToPage2(f, 1);
        FillRows(f, 1);
        f.click("Button19");
        auto* button17 = f.find<QPushButton>("Button17");
        auto* edit14 = f.find<FileBox>("Edit14");
        auto* comboBox4 = f.find<QComboBox>("ComboBox4");
        // RadioButton1 (a file of one's own) is the default. Its box Edit14 is open and the
        // installed cars' list ComboBox4 is greyed.
        QVERIFY(f.find<QRadioButton>("RadioButton1")->isChecked());
        QVERIFY(!button17->isEnabled());
        QVERIFY(edit14->isEnabled() && !comboBox4->isEnabled());

        // With an installed car's model (RadioButton2), Add car is enabled at once, since nothing
        // needs choosing.
        f.click("RadioButton2");
        QVERIFY(button17->isEnabled());
        QVERIFY(!edit14->isEnabled() && comboBox4->isEnabled());
        f.click("RadioButton1");
        QVERIFY(!button17->isEnabled());
        f.choose("Edit14", {f.folder.sourceFile("boom.4ds", "model")});
        QVERIFY(button17->isEnabled());
        // The installed car's model empties the box: back on one's own, the file is to be chosen again.
        f.click("RadioButton2");
        QCOMPARE(edit14->text(), QString());
        QVERIFY(edit14->paths().isEmpty());
        f.click("RadioButton1");
        QVERIFY(!button17->isEnabled());

        // The preview picture is optional and never changes Add car.
        auto* edit19 = f.find<FileBox>("Edit19");
        auto* comboBox5 = f.find<QComboBox>("ComboBox5");
        // RadioButton3 (a picture of one's own) is the default here. Edit19 is open and the cars'
        // pictures list ComboBox5 is greyed.
        QVERIFY(edit19->isEnabled() && !comboBox5->isEnabled());
        f.choose("Edit19", {f.folder.sourceFile("car.bmp", "picture")});
        // Switching to RadioButton4 empties Edit19, just as RadioButton2 empties Edit14.
        f.click("RadioButton4");
        QVERIFY(!edit19->isEnabled() && comboBox5->isEnabled());
        QCOMPARE(edit19->text(), QString());
        // RadioButton1 with an empty Edit14 still keeps Add car greyed, whichever picture choice
        // is made.
        QVERIFY(!button17->isEnabled());
        f.click("RadioButton2");
        f.click("RadioButton3");
        QVERIFY(edit19->isEnabled() && !comboBox5->isEnabled());
        QVERIFY(button17->isEnabled());
    }

    void textFieldsTakeOnlyTheGamesCodePage_data()
    {
        QTest::addColumn<QString>("field");
        // Edit20, Edit22 and Edit24 are the names of colours 1, 3 and 5. Edit25, Edit27 and Edit30
        // are car data fields on page 1.
        for (const char* field : {"Edit20", "Edit22", "Edit24", "Edit25", "Edit27", "Edit30"})
            QTest::newRow(field) << field;
    }
    void textFieldsTakeOnlyTheGamesCodePage()
    {
        QFETCH(QString, field);
        WindowFixture& f = *m_window;
        // All five rows are opened, so that Edit22 and Edit24 are enabled.
        ToPage2(f, 5);
        auto* edit = f.find<QLineEdit>(qPrintable(field));
        // Each insert is accepted or refused whole. The accented letter, the tilde and the euro
        // sign are kept, while the Chinese and Cyrillic letters are refused.
        edit->insert(QString::fromUtf8("Rouge Citroën ~ €"));
        edit->insert(QString::fromUtf8("中"));
        edit->insert(QString::fromUtf8("Ж"));
        QCOMPARE(edit->text(), QString::fromUtf8("Rouge Citroën ~ €"));
    }

    void aNewLanguageReachesEveryTextOfTheWizard()
    {
        WindowFixture& f = *m_window;
        // The test goes to page 2 and back so that ComboBox7 can be set on page 1, then returns to
        // page 2 with one colour.
        ToPage2(f, 1);
        f.click("Button20");
        f.find<QComboBox>("ComboBox7")->setCurrentIndex(1);
        f.click("Button22");
        GermanWords german;
        // Installing a translator posts a language-change event, which the wizard handles in the
        // event loop. QTRY_COMPARE waits for that.
        QApplication::installTranslator(&german);
        // Label19 is colour 3's label. It is greyed with one colour, yet it is still retranslated
        // from "Color %1:" to "Farbe 3:".
        QTRY_COMPARE(f.find<QLabel>("Label19")->text(), QStringLiteral("Farbe 3:"));
        QCOMPARE(f.find<QComboBox>("ComboBox7")->currentText(), QStringLiteral("Schwarz"));
        // An empty choice opens and cancels Edit4's dialog while German is installed, so the
        // prompt and filter are recorded in German.
        f.choose("Edit4", {});
        // The translator lives on this stack frame, so it is removed before the function returns.
        QApplication::removeTranslator(&german);
        QCOMPARE(f.dialogs.prompts, QStringList{QString::fromUtf8("Öffnen")});
        QCOMPARE(f.dialogs.fileDialogs[0].filter, QStringLiteral("Mafia-Modell-Dateien (*.4ds) (*.4ds)"));
        QVERIFY(Showing(f, "Panel2"));
    }

    void addingACarInstallsItEverywhere_data()
    {
        QTest::addColumn<bool>("ownFiles");
        QTest::addColumn<int>("manufacturer");
        QTest::addColumn<int>("vehicle");
        // manufacturer is the ComboBox1 index and vehicle is the ComboBox3 index. The second row's
        // vehicle 13 lies beyond the cars, in the sample's service trucks.
        QTest::newRow("own explosion model and picture, backups") << true << 5 << 3;
        QTest::newRow("another car's explosion model and picture, common textures, no backups") << false << 0 << 13;
    }
    void addingACarInstallsItEverywhere()
    {
        QFETCH(bool, ownFiles);
        QFETCH(int, manufacturer);
        QFETCH(int, vehicle);
        WindowFixture& f = *m_window;
        // The tables and raw bytes are read before the add so that the new records can be derived
        // from the old ones.
        const velmaro::game::GameTables before = f.folder.loaded();
        const std::size_t cars = before.cars.size();
        const formats::Bytes vehiclesBefore = ReadBytes(f.folder.table("vehicles.bin"));
        const formats::Bytes cyclopediaBefore = ReadBytes(f.folder.table("carcyclopedia.def"));
        // rc is the size of one carcyclopedia.def record, and ri is the size of one carindex.def
        // record.
        const std::size_t rc = before.carCyclopediaRecordSize;
        const std::size_t ri = before.carIndexRecordSize;

        // Page 1, as a user types and chooses.
        Type(f.find<QLineEdit>("Edit16"), QString::fromUtf8("Falcon Coupé"));
        Type(f.find<QLineEdit>("Edit18"), "FX");
        // The six car data fields, in the order they are joined into one text. Only the first and
        // third are filled.
        const char* const carData[] = {"Edit25", "Edit26", "Edit27", "Edit28", "Edit29", "Edit30"};
        Type(f.find<QLineEdit>(carData[0]), "1934");
        Type(f.find<QLineEdit>(carData[2]), "120 km/h");
        f.find<QComboBox>("ComboBox1")->setCurrentIndex(manufacturer);
        f.find<QComboBox>("ComboBox3")->setCurrentIndex(vehicle);
        ChooseColours(f, 2);
        f.find<QComboBox>("ComboBox9")->setCurrentIndex(2);  // 4WD
        f.find<QComboBox>("ComboBox10")->setCurrentIndex(2); // front and rear wheels
        f.find<QComboBox>("ComboBox11")->setCurrentIndex(0); // front wheels
        f.find<QComboBox>("ComboBox6")->setCurrentIndex(0);  // a convertible
        f.find<QComboBox>("ComboBox7")->setCurrentIndex(2);  // flames
        // The name is read before Next, so the success message can be checked against it.
        const QString manufacturerName = f.find<QComboBox>("ComboBox1")->currentText();
        f.click("Button22");

        // Page 2: two colours; both bring a texture named alike, and colour 1's must win.
        Type(f.find<QLineEdit>("Edit20"), QString::fromUtf8("Rouge écarlate"));
        Type(f.find<QLineEdit>("Edit21"), "Night blue");
        f.choose("Edit4", {f.folder.sourceFile("red.4ds", "red model")});
        f.choose("Edit5", {f.folder.sourceFile("blue.4ds", "blue model")});
        f.choose("Edit9",
                 {f.folder.sourceFile("red/fx_body.bmp", "red body"), f.folder.sourceFile("fx wheel.tga", "wheel")});
        f.choose("Edit10", {f.folder.sourceFile("blue/fx_body.bmp", "blue body")});
        // Common textures (Edit15) are given only in the second row. Its fx_glass.tga must reach
        // maps/.
        if (!ownFiles)
            f.choose("Edit15", {f.folder.sourceFile("fx_glass.tga", "glass")});
        f.click("Button19");

        // Page 3.
        if (ownFiles) {
            f.choose("Edit14", {f.folder.sourceFile("fx_boom.4ds", "explosion")});
            f.choose("Edit19", {f.folder.sourceFile("fx_preview.bmp", "preview")});
        } else {
            f.click("RadioButton2");
            f.find<QComboBox>("ComboBox4")->setCurrentIndex(2); // car 3
            f.click("RadioButton4");
            f.find<QComboBox>("ComboBox5")->setCurrentIndex(2); // car 3's picture
            f.click("CheckBox1");
        }
        // Combo indices count cars from 0, so index 4 is car 5, matching carBefore(5) below.
        // Likewise, ComboBox4 index 2 is car 3.
        f.find<QComboBox>("ComboBox8")->setCurrentIndex(4); // car 5's shadow
        bool usableDuringBox = true;
        // Records whether the window's inputs could still be used while the message box was shown.
        // The test expects them to have been closed.
        f.dialogs.onMessage = [&](const auto&) { usableDuringBox = f.inputsUsable(); };
        f.click("Button17");

        QCOMPARE(f.dialogs.messages.size(), 1);
        const auto& box = f.dialogs.messages[0];
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.caption, QStringLiteral("Car added successfully"));
        QCOMPARE(box.text,
                 QString::fromUtf8("The car \"Falcon Coupé\" was added to the manufacturer \"%1\" "
                                   "successfully.")
                     .arg(manufacturerName));
        QVERIFY(!usableDuringBox);

        // The car index and the encyclopedia list it last, with the manufacturer's bit only.
        const std::string carName = "Falcon Coup\xE9";
        const formats::Bytes index = ReadBytes(f.folder.table("carindex.def"));
        const formats::Bytes cyclopedia = ReadBytes(f.folder.table("carcyclopedia.def"));
        std::vector<std::string> expectedCars = before.cars;
        expectedCars.push_back(carName);
        QVERIFY(formats::ReadCarIndex(index).displayNames == expectedCars);
        QVERIFY(formats::ReadCarCyclopedia(cyclopedia).displayNames == expectedCars);
        // Car k's record starts at k * rc: carBefore(3) reads car 3 from 3 * rc. The new car comes
        // after the existing ones, at (cars + 1) * rc. For example, with 12 cars it starts at 13 *
        // rc.
        const std::size_t p = (cars + 1) * rc;
        const formats::Bytes record(cyclopedia.begin() + static_cast<std::ptrdiff_t>(p),
                                    cyclopedia.begin() + static_cast<std::ptrdiff_t>(p + rc));
        // The first ri bytes of the encyclopedia record equal the car index record at the same
        // position.
        QVERIFY(Field(index, (cars + 1) * ri, ri) == Field(record, 0, ri));
        using formats::CarRecord;
        using formats::NameField;
        using formats::ReadRecord;
        const auto carBefore = [&](std::size_t car) {
            return ReadRecord<CarRecord>(formats::ByteSpan(cyclopediaBefore).subspan(car * rc, rc));
        };
        const CarRecord added = ReadRecord<CarRecord>(record);
        // A copy of the record of the car the chosen vehicle belongs to; a vehicle of no car (the
        // sample's service trucks) takes car 1's.
        CarRecord expectedCar =
            carBefore(static_cast<std::size_t>(vehicle) < cars ? static_cast<std::size_t>(vehicle) + 1 : 1);
        expectedCar.modelName = NameField::Of("FX");
        // An explosion model of one's own is stored under the model name with ".i3d". Otherwise
        // car 3's name is kept.
        expectedCar.explosionModelName = ownFiles ? NameField::Of("FX.i3d") : carBefore(3).explosionModelName;
        expectedCar.shadowModelName = carBefore(5).shadowModelName;
        expectedCar.displayName = NameField::Of(carName);
        // Only the chosen manufacturer's bit is set: manufacturer 5 gives 0x20, and manufacturer 0
        // gives 1.
        expectedCar.manufacturerMask = 1U << manufacturer;
        QVERIFY(added == expectedCar);

        // The texts: car data, then the two colour names, in the text database.
        const auto texts = formats::ReadTextDb(ReadBytes(f.folder.table(f.folder.textDbName())));
        // The colour fields follow the first ri bytes of the same record.
        const auto colours = ReadRecord<formats::CyclopediaFields>(record, ri);
        QCOMPARE(colours.colourCount, std::uint8_t{2});
        // The six fields are joined by '~', with empty fields kept. That gives "1934", "", "120
        // km/h", "", "", "" and so "1934~~120 km/h~~~".
        QCOMPARE(TextWithId(texts, colours.carDataTextId), std::string("1934~~120 km/h~~~"));
        QCOMPARE(TextWithId(texts, colours.colourNameTextIds[0]),
                 std::string("Rouge \xE9"
                             "carlate"));
        QCOMPARE(TextWithId(texts, colours.colourNameTextIds[1]), std::string("Night blue"));
        // Five colour slots exist. Slots 2 to 4 are unused with two colours and hold id 0.
        for (std::size_t c = 2; c < 5; ++c)
            QCOMPARE(colours.colourNameTextIds[c], 0U);

        // The vehicle: a copy of the chosen one under the model name, with the chosen properties.
        const formats::Bytes vehicles = ReadBytes(f.folder.table("vehicles.bin"));
        const auto records = formats::ReadVehicleNames(vehicles).records;
        // The template is read from the old file, because the new file may have moved the records.
        const auto templateRecord =
            formats::ReadVehicleNames(vehiclesBefore).records.at(static_cast<std::size_t>(vehicle));
        QCOMPARE(records.size(), before.vehicles.size() + 1);
        QCOMPARE(records.back().name, std::string("FX"));
        QCOMPARE(records.back().size, templateRecord.size);
        // The whole record: the template's bytes with the new name and the chosen properties.
        formats::Bytes expectedVehicle(vehiclesBefore.begin() + static_cast<std::ptrdiff_t>(templateRecord.offset),
                                       vehiclesBefore.begin()
                                           + static_cast<std::ptrdiff_t>(templateRecord.offset + templateRecord.size));
        formats::VehicleFields chosen = formats::ReadRecord<formats::VehicleFields>(expectedVehicle);
        chosen.name = formats::NameField::Of("FX");
        chosen.drive = {1, 1};     // 4WD
        chosen.steering = {1, 1};  // both axles steer
        chosen.handbrake = {0, 0}; // front wheels
        chosen.convertible = 0;    // a convertible
        // 0x15 is the value this test expects for ComboBox7 index 2.
        chosen.exhaust = 0x15;     // flames
        formats::WriteRecord(expectedVehicle, chosen);
        QVERIFY(std::equal(expectedVehicle.begin(), expectedVehicle.end(),
                           vehicles.begin() + static_cast<std::ptrdiff_t>(records.back().offset)));

        // The files, under the model's name and their own names.
        const fs::path game = f.folder.root();
        // Reads a whole file into a string. The source files hold short texts, so the copies can
        // be compared with them.
        const auto content = [&](const fs::path& path) {
            const formats::Bytes bytes = ReadBytes(path);
            return std::string(bytes.begin(), bytes.end());
        };
        // Each colour's model is written twice, under FX<d><c>.4ds with d 0 and 1, where c is the
        // colour index from 0. Colour 0's red model is FX00 and FX10, and colour 1's blue model is
        // FX01 and FX11.
        QCOMPARE(content(game / "models" / "FX00.4ds"), std::string("red model"));
        QCOMPARE(content(game / "models" / "FX10.4ds"), std::string("red model"));
        QCOMPARE(content(game / "models" / "FX01.4ds"), std::string("blue model"));
        QCOMPARE(content(game / "models" / "FX11.4ds"), std::string("blue model"));
        // Both colours bring a file named fx_body.bmp, and the copy holds "red body".
        QCOMPARE(content(game / "maps" / "fx_body.bmp"), std::string("red body"));
        QCOMPARE(content(game / "maps" / "fx wheel.tga"), std::string("wheel"));
        // The preview is named after the new car's number, without padding. With 12 cars that is
        // car13.bmp.
        const fs::path picture = game / "maps" / ("car" + std::to_string(cars + 1) + ".bmp");
        if (ownFiles) {
            QCOMPARE(content(game / "models" / "FX.4ds"), std::string("explosion"));
            QCOMPARE(content(picture), std::string("preview"));
        } else {
            QVERIFY(!fs::exists(game / "models" / "FX.4ds"));
            QCOMPARE(content(game / "maps" / "fx_glass.tga"), std::string("glass"));
            // The other car's picture is copied byte for byte from car03.bmp.
            QCOMPARE(content(picture), content(game / "maps" / "car03.bmp"));
        }
        // No file ending in .vlx is left anywhere in the game folder.
        QCOMPARE(CountFiles(game, ".vlx"), 0);
        // With CheckBox1 left checked (ownFiles), four .bak files appear. With it unchecked, none
        // do.
        QCOMPARE(CountFiles(game, ".bak"), ownFiles ? 4 : 0);

        // Reloaded: the car is listed last and offered for the next one; the wizard starts anew.
        QVERIFY(f.window->tables()->cars == expectedCars);
        auto* grid = f.find<QTableWidget>("StringGrid1");
        QCOMPARE(grid->item(grid->rowCount() - 1, 2)->text(), QString::fromUtf8("Falcon Coupé"));
        auto* comboBox3 = f.find<QComboBox>("ComboBox3");
        QCOMPARE(comboBox3->itemText(comboBox3->count() - 1), QString::fromUtf8("Falcon Coupé"));
        auto* comboBox4 = f.find<QComboBox>("ComboBox4");
        QCOMPARE(comboBox4->itemText(comboBox4->count() - 1), QString::fromUtf8("Falcon Coupé"));
        QVERIFY(Showing(f, "Panel1"));
        // The wizard is reset: the fields are emptied, the radio buttons return to their defaults,
        // the colour count returns to 1, and Next is greyed. CheckBox1 keeps the player's choice.
        for (const char* emptied : {"Edit16", "Edit18", "Edit25", "Edit20", "Edit4", "Edit9", "Edit14", "Edit15"})
            QVERIFY2(f.text(emptied).isEmpty(), emptied);
        QVERIFY(f.find<QRadioButton>("RadioButton1")->isChecked());
        QVERIFY(f.find<QRadioButton>("RadioButton3")->isChecked());
        QCOMPARE(f.find<QComboBox>("ComboBox2")->currentIndex(), 0);
        QVERIFY(!f.find<QPushButton>("Button22")->isEnabled());
        QCOMPARE(f.find<QCheckBox>("CheckBox1")->isChecked(), ownFiles);
        QVERIFY(f.inputsUsable());
    }

    void aFileGoneBeforeAddCarStopsTheEditAndKeepsEveryEntry()
    {
        WindowFixture& f = *m_window;
        // Entries are spread over all three pages, so that the reload afterwards can be checked
        // for each of them.
        Type(f.find<QLineEdit>("Edit25"), "1934");
        f.find<QComboBox>("ComboBox1")->setCurrentIndex(4);
        f.find<QComboBox>("ComboBox7")->setCurrentIndex(2);
        ToPage2(f, 2);
        FillRows(f, 2);
        f.choose("Edit15", {f.folder.sourceFile("common.tga", "texture")});
        f.click("Button19");
        const QString explosion = f.folder.sourceFile("gone.4ds", "explosion");
        f.choose("Edit14", {explosion});
        f.click("RadioButton4");
        f.find<QComboBox>("ComboBox5")->setCurrentIndex(2);
        f.settlePreviews();
        // The explosion model is deleted after it was chosen, so the box still names a file that
        // is gone.
        fs::remove(explosion.toStdString());
        // The game folder's state is taken before Add car. A failure must leave every file as it
        // was.
        const auto before = velmaro::test_support::Snapshot(f.folder.root());
        const QStringList fields = {"Edit16", "Edit18", "Edit25", "Edit20", "Edit21", "Edit4",
                                    "Edit5",  "Edit9",  "Edit10", "Edit15", "Edit14"};
        QStringList entered;
        for (const QString& field : fields)
            entered.append(f.text(qPrintable(field)));

        f.click("Button17");

        // A single critical message names the car and the manufacturer, and its details quote the
        // missing path.
        QCOMPARE(f.dialogs.messages.size(), 1);
        const auto& box = f.dialogs.messages[0];
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.caption, QStringLiteral("Car not added"));
        QCOMPARE(box.text,
                 QStringLiteral("The car \"Falcon\" could not be added to the manufacturer \"%1\".")
                     .arg(f.find<QComboBox>("ComboBox1")->itemText(4)));
        QVERIFY2(box.informativeText.contains(explosion), qPrintable(box.informativeText));
        QVERIFY(
            velmaro::test_support::DifferingFiles(before, velmaro::test_support::Snapshot(f.folder.root())).empty());
        // The window's car list still has as many cars as the tables on disk.
        QCOMPARE(f.window->tables()->cars.size(), f.folder.loaded().cars.size());

        // Reloaded, the wizard is where the player left it, every entry and choice in place.
        QVERIFY(Showing(f, "Panel3"));
        QStringList kept;
        for (const QString& field : fields)
            kept.append(f.text(qPrintable(field)));
        QCOMPARE(kept, entered);
        QCOMPARE(f.find<QComboBox>("ComboBox1")->currentIndex(), 4);
        // ComboBox2 index 1 is 2 colours. Row 2 (Edit21) is therefore enabled and row 3 (Edit22)
        // is greyed.
        QCOMPARE(f.find<QComboBox>("ComboBox2")->currentIndex(), 1);
        QCOMPARE(f.find<QComboBox>("ComboBox7")->currentIndex(), 2);
        QVERIFY(f.find<QRadioButton>("RadioButton4")->isChecked());
        QCOMPARE(f.find<QComboBox>("ComboBox5")->currentIndex(), 2);
        QVERIFY(f.find<QLineEdit>("Edit21")->isEnabled());
        QVERIFY(!f.find<QLineEdit>("Edit22")->isEnabled());
        QVERIFY(f.inputsUsable());

        // The file is back: the same button adds the car.
        QCOMPARE(f.folder.sourceFile("gone.4ds", "explosion"), explosion);
        QVERIFY(f.find<QPushButton>("Button17")->isEnabled());
        f.click("Button17");
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(f.dialogs.messages[1].icon, QMessageBox::Information);
        QCOMPARE(f.window->tables()->cars.back(), std::string("Falcon"));
        QVERIFY(Showing(f, "Panel1"));
        QCOMPARE(f.text("Edit16"), QString());
    }

    void filesWithOtherContentAreReplacedOnlyWhenThePlayerAgrees_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void filesWithOtherContentAreReplacedOnlyWhenThePlayerAgrees()
    {
        QFETCH(bool, yes);
        WindowFixture& f = *m_window;
        // Car 1's texture and an explosion model of the new car's name, both with other content;
        // a texture with the same content as the one there is no replacement.
        const fs::path game = f.folder.root();
        // The existing FX.4ds will clash with the explosion model of a car named FX in the second
        // check list. That name is not typed, since ToPage2 types "FX".
        velmaro::test_support::WriteBytes(game / "models" / "FX.4ds", formats::ToBytes("an older explosion"));
        const formats::Bytes car3Texture = ReadBytes(game / "maps" / "vlx_car03a.bmp");
        ToPage2(f, 1);
        Type(f.find<QLineEdit>("Edit20"), "Red");
        f.choose("Edit4", {f.folder.sourceFile("fx.4ds", "model")});
        // vlx_car01a.bmp gets new content, while vlx_car03a.bmp gets exactly the bytes already in
        // maps/. Only the first must be listed.
        f.choose("Edit9",
                 {f.folder.sourceFile("vlx_car01a.bmp", "new texture"),
                  f.folder.sourceFile("vlx_car03a.bmp", std::string(car3Texture.begin(), car3Texture.end()))});
        f.click("Button19");
        f.choose("Edit14", {f.folder.sourceFile("boom.4ds", "explosion")});
        const auto before = velmaro::test_support::Snapshot(game);

        // The queued answer replies to the replace question. No other question may be asked.
        f.dialogs.answers.enqueue(yes);
        f.click("Button17");

        QCOMPARE(f.dialogs.questions.size(), 1);
        const auto& question = f.dialogs.questions[0];
        QCOMPARE(question.icon, QMessageBox::Question);
        QCOMPARE(question.caption, QStringLiteral("Replace files?"));
        QCOMPARE(question.text,
                 QStringLiteral("These files are in the game's folders already, with other content. "
                                "Adding the car \"Falcon\" would replace them. Replace them?"));
        const QString native = [&](const fs::path& path) {
            return QDir::toNativeSeparators(QString::fromStdString(path.string()));
        }(game / "maps" / "vlx_car01a.bmp");
        // The lines are sorted because the test does not rely on their order. "maps" sorts before
        // "models" at the second letter, so the texture line comes first.
        QStringList listed = question.informativeText.split(QLatin1Char('\n'));
        listed.sort();
        // Each file with the installed cars whose file it is.
        QCOMPARE(
            listed,
            (QStringList{native + QStringLiteral(" (used by: Harrow Special)"),
                         QDir::toNativeSeparators(QString::fromStdString((game / "models" / "FX.4ds").string()))}));
        const auto content = [&](const fs::path& path) {
            const formats::Bytes bytes = ReadBytes(path);
            return std::string(bytes.begin(), bytes.end());
        };
        // Declining adds nothing, shows no message, changes no file and leaves the wizard on page
        // 3 with its entries.
        if (!yes) {
            QVERIFY(f.dialogs.messages.isEmpty());
            QVERIFY(velmaro::test_support::DifferingFiles(before, velmaro::test_support::Snapshot(game)).empty());
            QVERIFY(Showing(f, "Panel3"));
            QCOMPARE(f.text("Edit16"), QStringLiteral("Falcon"));
            QVERIFY(!f.text("Edit14").isEmpty());
            QVERIFY(f.inputsUsable());
            return;
        }
        // Agreeing adds the car and writes both replaced files with the new content.
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Information);
        QCOMPARE(content(game / "maps" / "vlx_car01a.bmp"), std::string("new texture"));
        QCOMPARE(content(game / "models" / "FX.4ds"), std::string("explosion"));
        QCOMPARE(f.window->tables()->cars.back(), std::string("Falcon"));
        QVERIFY(Showing(f, "Panel1"));
        QCOMPARE(f.text("Edit16"), QString());
    }

    void aModelFileNameTheGameCannotTakeIsRefusedWhereItIsTyped_data()
    {
        QTest::addColumn<QString>("modelName");
        QTest::addColumn<QString>("problem"); // a part of what the page says; empty: no problem
        // Device names are recognised with any letter case and with an extension, as "LPT9.x" and
        // "Com1" show. "console" merely contains a device name and is accepted.
        QTest::newRow("a Windows device") << "con"
                                          << "Windows device";
        QTest::newRow("a Windows device with an extension, in capitals") << "LPT9.x"
                                                                         << "Windows device";
        QTest::newRow("COM1") << "Com1"
                              << "Windows device";
        // A name that matches an installed car's model name, ignoring case, is refused with that
        // car's number and name.
        QTest::newRow("an installed car's model name, in another case") << "VLX_CAR03"
                                                                        << "car 3 \"Castellane Roadster\"";
        QTest::newRow("a name ending in a dot") << "fx."
                                                << "end in a dot";
        // "vlx_car03b" only begins like car 3's model name, so it is accepted.
        QTest::newRow("a name of its own") << "vlx_car03b"
                                           << "";
        QTest::newRow("a device name in a longer name") << "console"
                                                        << "";
    }
    void aModelFileNameTheGameCannotTakeIsRefusedWhereItIsTyped()
    {
        QFETCH(QString, modelName);
        QFETCH(QString, problem);
        WindowFixture& f = *m_window;
        Type(f.find<QLineEdit>("Edit16"), "Falcon");
        Type(f.find<QLineEdit>("Edit18"), modelName);
        // A refused name stays in the field exactly as typed. The problem is shown, not removed.
        QCOMPARE(f.text("Edit18"), modelName);
        auto* label = f.find<QLabel>("AddCarProblem");
        QCOMPARE(f.find<QPushButton>("Button22")->isEnabled(), problem.isEmpty());
        QCOMPARE(label->isVisible(), !problem.isEmpty());
        if (!problem.isEmpty()) {
            QVERIFY2(label->text().startsWith(QStringLiteral("This model file name cannot be used: ")),
                     qPrintable(label->text()));
            QVERIFY2(label->text().contains(problem), qPrintable(label->text()));
            // The field's tooltip repeats the line beside the buttons.
            QCOMPARE(f.find<QLineEdit>("Edit18")->toolTip(), label->text());
        }
        // Mended, the name lets the player go on.
        f.find<QLineEdit>("Edit18")->clear();
        Type(f.find<QLineEdit>("Edit18"), "falcon");
        QVERIFY(f.find<QPushButton>("Button22")->isEnabled());
        QVERIFY(!label->isVisible());
    }

    void withoutAManufacturerOrAVehicleNoCarCanBeAdded_data()
    {
        QTest::addColumn<bool>("noManufacturer");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a menu without entries") << true << "no manufacturer";
        QTest::newRow("a vehicles.bin without vehicles") << false << "no vehicle";
    }
    void withoutAManufacturerOrAVehicleNoCarCanBeAdded()
    {
        QFETCH(bool, noManufacturer);
        QFETCH(QString, reason);
        // A custom start is needed, so this test builds its own fixture and loads it itself, while
        // m_window stays unused.
        velmaro::test_support::WindowStart start;
        if (noManufacturer) {
            // A menu file (selectcarmanufacturer.mnu) cannot be without entries; menu.def can.
            start.game.manufacturers = 0;
            start.game.manufacturerMenu = false;
        }
        WindowFixture f(start);
        if (!noManufacturer) {
            // A vehicles.bin made of these four bytes followed by a zero from AppendI32, which the
            // data row calls a file without vehicles.
            formats::Bytes vehicles{0x56, 0x4C, 0x01, 0x00};
            formats::AppendI32(vehicles, 0);
            velmaro::test_support::WriteBytes(f.folder.table("vehicles.bin"), vehicles);
        }
        // Loading gives no error message: the tables load, but one of the lists is empty.
        f.load();
        QVERIFY(f.dialogs.messages.isEmpty());
        QVERIFY(f.window->tables());
        QCOMPARE(f.window->tables()->manufacturerItems.empty(), noManufacturer);
        QCOMPARE(f.window->tables()->vehicles.empty(), !noManufacturer);

        // The page shows why nothing on it can be used: beside its buttons and on its page button.
        auto* label = f.find<QLabel>("AddCarProblem");
        QVERIFY(label->isVisible());
        QVERIFY2(label->text().startsWith(QStringLiteral("No car can be added: ")), qPrintable(label->text()));
        QVERIFY2(label->text().contains(reason), qPrintable(label->text()));
        QCOMPARE(f.find<QPushButton>("SpeedButton1")->toolTip(), label->text());
        // Every input of page 1 is greyed, and typing into the names changes nothing.
        for (const char* closed : {"Edit16", "Edit18", "Edit25", "ComboBox1", "ComboBox3", "Button22"})
            QVERIFY2(!f.find<QWidget>(closed)->isEnabled(), closed);
        Type(f.find<QLineEdit>("Edit16"), "Falcon");
        Type(f.find<QLineEdit>("Edit18"), "fx");
        QVERIFY(!f.find<QPushButton>("Button22")->isEnabled());
        QVERIFY(Showing(f, "Panel1"));
        // The other pages work.
        QVERIFY(f.find<QPushButton>("SpeedButton2")->isEnabled());
        QVERIFY(f.find<QWidget>("StringGrid1")->isEnabled());

        // Another directory closes the tables, and the line goes with them.
        auto* folder = f.window->findChild<QLineEdit*>(QStringLiteral("AdvDirectoryEdit1"));
        folder->clear();
        f.dialogs.answers.enqueue(true); // lose the model file name typed
        QTest::keyClick(folder, Qt::Key_Return);
        QVERIFY(!label->isVisible());
        QCOMPARE(f.find<QPushButton>("SpeedButton1")->toolTip(), QString());
    }

    void onlyCarsWithAPictureInMapsGiveTheirs()
    {
        WindowFixture& f = *m_window;
        // The sample gives every car but each fourth a picture.
        auto* comboBox5 = f.find<QComboBox>("ComboBox5");
        // Row r is car r + 1. Rows 3, 7 and 11 (cars 4, 8 and 12) have no picture, so they are
        // greyed and carry a tooltip.
        const auto* model = comboBox5->model();
        QCOMPARE(comboBox5->count(), 12);
        for (int row = 0; row < comboBox5->count(); ++row) {
            const bool hasPicture = (row + 1) % 4 != 0;
            const QModelIndex index = model->index(row, 0);
            QVERIFY2(model->flags(index).testFlag(Qt::ItemIsEnabled) == hasPicture, qPrintable(QString::number(row)));
            QCOMPARE(model->data(index, Qt::ToolTipRole).toString().isEmpty(), hasPicture);
        }
        QCOMPARE(comboBox5->currentIndex(), 0);

        // Without car01.bmp the first car with a picture is offered; without any, the choice is closed.
        fs::remove(f.folder.root() / "maps" / "car01.bmp");
        f.load();
        QCOMPARE(comboBox5->currentIndex(), 1);
        QVERIFY(f.find<QRadioButton>("RadioButton4")->isEnabled());
        // Removes every file in maps/ whose name starts with "car", leaving no car picture.
        for (const auto& entry : fs::directory_iterator(f.folder.root() / "maps")) {
            if (entry.path().filename().string().starts_with("car"))
                fs::remove(entry.path());
        }
        f.load();
        // With no picture anywhere, RadioButton4 is greyed and ComboBox5 has no current entry.
        QVERIFY(!f.find<QRadioButton>("RadioButton4")->isEnabled());
        QCOMPARE(comboBox5->currentIndex(), -1);

        // A car is added all the same, with no picture.
        ToPage2(f, 1);
        FillRows(f, 1);
        f.click("Button19");
        // RadioButton3 stays on with an empty Edit19. A preview picture is optional.
        f.click("RadioButton2");
        f.click("Button17");
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Information);
    }

    void aPictureThatCouldNotBeCopiedIsNamedAfterTheSuccess()
    {
        WindowFixture& f = *m_window;
        ToPage2(f, 1);
        FillRows(f, 1);
        f.click("Button19");
        f.click("RadioButton2");
        f.click("RadioButton4");
        f.find<QComboBox>("ComboBox5")->setCurrentIndex(2);
        // Gone after the load, as when the player tidies maps/ meanwhile.
        const fs::path picture = f.folder.root() / "maps" / "car03.bmp";
        // car03.bmp is removed after page 3 has offered and selected it.
        fs::remove(picture);

        f.click("Button17");

        // The success message comes first, then a separate warning quoting the picture's native
        // path.
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Information);
        const auto& box = f.dialogs.messages[1];
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.caption, QStringLiteral("Preview picture not copied"));
        QCOMPARE(box.text,
                 QStringLiteral("The car was added, but its preview picture could not be copied from this file:"));
        QCOMPARE(box.informativeText, QDir::toNativeSeparators(QString::fromStdString(picture.string())));
        QCOMPARE(f.window->tables()->cars.back(), std::string("Falcon"));
    }

    void aFileThatCouldNotBeCopiedIsNamedAfterTheSuccess()
    {
        WindowFixture& f = *m_window;
        // A folder of the texture's name stands where its copy would go.
        const fs::path blocked = f.folder.root() / "maps" / "fx0.bmp";
        fs::create_directories(blocked);
        ToPage2(f, 1);
        FillRows(f, 1);
        f.click("Button19");
        f.click("RadioButton2");

        f.click("Button17");

        // The car is still added and announced, then a second warning lists the file that was not
        // copied.
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Information);
        const auto& files = f.dialogs.messages[1];
        QCOMPARE(files.icon, QMessageBox::Warning);
        QCOMPARE(files.text,
                 QStringLiteral("The car was added to the tables, but these of its files could not be copied:"));
        QVERIFY2(files.informativeText.contains(QStringLiteral("fx0.bmp")), qPrintable(files.informativeText));
        QCOMPARE(f.window->tables()->cars.back(), std::string("Falcon"));
    }

private:
    // Created in init and reset in cleanup for every case. Tests that need another start build
    // their own WindowFixture.
    std::unique_ptr<WindowFixture> m_window;
};

VELMARO_GUI_TEST(AddCarPageTest);

#include "test_add_car_page.moc"
