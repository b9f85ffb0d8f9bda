// The window in German, English and French: every text the language switch sets, read off the
// real widgets and dialogs, the message boxes composed in each language, the choices that
// outlive a switch, and every text shown whole in the fixed window.

#include "gui_test.h"
#include "language_texts.h"
#include "window_fixture.h"

#include "app/window/about_box.h"
#include "app/widgets/dialogs.h"
#include "operations/messages.h"
#include "text_fit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>

using velmaro::test_support::Lang;
using velmaro::test_support::Texts;
using velmaro::test_support::WindowFixture;
using velmaro::test_support::WindowStart;

namespace {

// A control and the text it shows in each language.
struct Caption {
    // Object name of the menu, action or widget, looked up with findChild on the window.
    const char* control;
    // Expected text in each language, read with in(lang). It holds no & shortcut marker, because
    // CaptionOf removes those before comparing.
    Texts texts;
};

// Menu, load box and page buttons; the three pages; the optional markers. (GroupBox4, the
// manufacturer-deletion box, is never shown and is not built.)
const Caption kCaptions[] = {
    {"MM10", {"Datei", "File", "Fichier"}},
    {"MM11", {"Beenden", "Exit", "Quitter"}},
    {"MM20", {"Hilfe", "Help", "Aide"}},
    {"MM22", {"Anleitung", "Instructions", "Instructions"}},
    {"MM21", {"Info", "About", "À propos"}},
    {"RadioGroup1", {"Sprache", "Language", "Langue"}},
    {"GroupBox3", {"Benötigte Dateien laden", "Load required files", "Charger les fichiers nécessaires"}},
    {"Label32", {"Mafia-Verzeichnis:", "Mafia directory:", "Dossier de Mafia :"}},
    {"Button26", {"Dateien laden", "Load files", "Charger les fichiers"}},
    {"SpeedButton1", {"Auto hinzufügen", "Add car", "Ajouter une voiture"}},
    {"SpeedButton2", {"Auto löschen", "Delete car", "Supprimer une voiture"}},
    {"SpeedButton3", {"Hersteller hinzufügen", "Add manufacturer", "Ajouter un constructeur"}},
    // add car, page 1
    {"GroupBox1", {"Auto hinzufügen", "Add car", "Ajouter une voiture"}},
    {"Label8", {"Name des Autos:", "Name of the car:", "Nom de la voiture :"}},
    {"Label13", {"Name der Modell-Datei:", "Name of the model file:", "Nom du fichier modèle :"}},
    {"Label35", {"Fahrzeugdaten*:", "Car data*:", "Données techniques* :"}},
    {"Label1", {"Hersteller:", "Manufacturer:", "Constructeur :"}},
    {"Label7", {"Eigenschaften verwenden von:", "Use properties of:", "Utiliser les caractéristiques de :"}},
    {"Label2", {"Anzahl der Farben:", "Number of colors:", "Nombre de couleurs :"}},
    {"Label33", {"Antrieb:", "Drive:", "Transmission :"}},
    {"Label36", {"Lenkung:", "Steering:", "Direction :"}},
    {"Label37", {"Handbremse:", "Handbrake:", "Frein à main :"}},
    {"Label26", {"Cabriolet:", "Convertible:", "Cabriolet :"}},
    {"Label28", {"Auspuffgase:", "Exhaust fumes:", "Type de fumée :"}},
    // add car, page 2
    {"Label16", {"Name der Farbe:", "Name of the color:", "Nom de la couleur :"}},
    {"Label27", {"Modell-Dateien:", "Model files:", "Fichiers modèles :"}},
    {"Label15", {"Textur-Dateien:", "Texture files:", "Fichiers textures :"}},
    {"Label17", {"Farbe 1:", "Color 1:", "Couleur 1 :"}},
    {"Label18", {"Farbe 2:", "Color 2:", "Couleur 2 :"}},
    {"Label19", {"Farbe 3:", "Color 3:", "Couleur 3 :"}},
    {"Label20", {"Farbe 4:", "Color 4:", "Couleur 4 :"}},
    {"Label21", {"Farbe 5:", "Color 5:", "Couleur 5 :"}},
    {"Label6", {"Gemeinsame Texturen*:", "Common textures*:", "Textures communes* :"}},
    // add car, page 3 and the wizard's buttons
    {"Label5", {"Explosionsmodell:", "Explosion model:", "Modèle d'explosion :"}},
    {"RadioButton1", {"Eigenes Explosionsmodell:", "Own explosion model:", "Modèle d'explosion propre :"}},
    {"RadioButton2", {"Vorhandenes Explosionsmodell:", "Existing explosion model:", "Modèle d'explosion existant :"}},
    {"Label14", {"Vorschaubild*:", "Preview picture*:", "Image d'aperçu* :"}},
    {"RadioButton3", {"Eigenes Vorschaubild:", "Own preview picture:", "Image d'aperçu propre :"}},
    {"RadioButton4", {"Vorhandenes Vorschaubild:", "Existing preview picture:", "Image d'aperçu existante :"}},
    {"Label31", {"Schattenmodell verwenden von:", "Use shadow model of:", "Utiliser le modèle d'ombre de :"}},
    {"CheckBox1", {"Backups erstellen", "Create backups", "Créer une sauvegarde"}},
    {"Button22", {"Weiter", "Next", "Suivant"}},
    {"Button19", {"Weiter", "Next", "Suivant"}},
    {"Button17", {"Auto hinzufügen", "Add car", "Ajouter la voiture"}},
    {"Button23", {"Zurück", "Back", "Retour"}},
    {"Button20", {"Zurück", "Back", "Retour"}},
    {"Button21", {"Zurück", "Back", "Retour"}},
    // delete car
    {"GroupBox5", {"Auto löschen", "Delete car", "Supprimer une voiture"}},
    {"RadioButton5", {"Nummer", "Number", "Numéro"}},
    {"RadioButton6", {"Auto", "Car", "Voiture"}},
    {"RadioButton7", {"Hoch", "Up", "Vers le haut"}},
    {"RadioButton8", {"Runter", "Down", "Vers le bas"}},
    {"Button28", {"Suchen", "Find", "Chercher"}},
    {"CheckBox2", {"Backups erstellen", "Create backups", "Créer une sauvegarde"}},
    {"Button24", {"Zurück", "Back", "Retour"}},
    {"Button25", {"Auto löschen", "Delete car", "Supprimer la voiture"}},
    // add manufacturer
    {"GroupBox2", {"Hersteller hinzufügen", "Add manufacturer", "Ajouter un constructeur"}},
    {"Label39", {"Neuer Hersteller:", "New manufacturer:", "Nouveau constructeur :"}},
    {"CheckBox3", {"Backups erstellen", "Create backups", "Créer une sauvegarde"}},
    {"Button4", {"Zurück", "Back", "Retour"}},
    {"Button1", {"Hersteller hinzufügen", "Add manufacturer", "Ajouter le constructeur"}},
    // the optional markers
    {"Label9", {"* = optional", "* = optional", "* = facultatif"}},
    {"Label29", {"* = optional", "* = optional", "* = facultatif"}},
    {"Label30", {"* = optional", "* = optional", "* = facultatif"}},
    {"Label34", {"* = optional", "* = optional", "* = facultatif"}},
    {"Label38", {"* = optional", "* = optional", "* = facultatif"}},
};

// An item of a choice list or a heading of the car list, by its position.
struct Positioned {
    const char* control;
    // Zero-based: the item's index in the combo box, or the column of the table's header.
    int position;
    Texts texts;
};

// Only combo boxes whose items the language switch translates are listed. Every item listed is
// checked by index in Mismatches.
const Positioned kItems[] = {
    {"ComboBox6", 0, {"Ja", "Yes", "Oui"}},
    {"ComboBox6", 1, {"Nein", "No", "Non"}},
    {"ComboBox7", 0, {"Weiß", "White", "Blanche"}},
    {"ComboBox7", 1, {"Schwarz", "Black", "Noire"}},
    {"ComboBox7", 2, {"Flammen", "Flames", "Flammes"}},
    {"ComboBox7", 3, {"Keine", "None", "Aucune"}},
    {"ComboBox9", 0, {"Front", "FWD", "Traction"}},
    {"ComboBox9", 1, {"Heck", "RWD", "Propulsion"}},
    {"ComboBox9", 2, {"Allrad", "4WD", "4x4"}},
    {"ComboBox10", 0, {"Vorderräder", "Front wheels", "Roues avant"}},
    {"ComboBox10", 1, {"Hinterräder", "Rear wheels", "Roues arrière"}},
    {"ComboBox10", 2, {"Vorder- und Hinterräder", "Front and rear wheels", "Roues avant et arrière"}},
    {"ComboBox11", 0, {"Vorderräder", "Front wheels", "Roues avant"}},
    {"ComboBox11", 1, {"Hinterräder", "Rear wheels", "Roues arrière"}},
    {"ComboBox11", 2, {"Vorder- und Hinterräder", "Front and rear wheels", "Roues avant et arrière"}},
    {"ComboBox11", 3, {"Keine", "None", "Aucune"}},
};

// Column 1 has no heading in German and English but "Id." in French. A column without a header
// item reads as an empty string in Mismatches, so the empty text matches it.
const Positioned kHeadings[] = {
    {"StringGrid1", 0, {"Nr.", "No.", "No"}},
    {"StringGrid1", 1, {"", "", "Id."}},
    {"StringGrid1", 2, {"Auto", "Car", "Voiture"}},
};

// A file dialog: the file box whose button opens it, its filter as "description|patterns" and
// its title.
struct FileDialog {
    // Dialog name, used in failure messages and to decide which dialogs choose several files
    // (OpenDialog4 only).
    const char* name;
    // The line edit from which F4 opens this dialog in OpenEveryFileDialog.
    const char* box;
    // Filter in "description|patterns" form; QtFilter turns it into what the Qt dialog receives.
    Texts filter;
    Texts title;
};

// Every file dialog has the same title, so one Texts value serves all of them.
const Texts kOpen = {"Öffnen", "Open", "Ouvrir"};
const Texts kModelFilter = {"Mafia-Modell-Dateien (*.4ds)|*.4ds", "Mafia model files (*.4ds)|*.4ds",
                            "Mafia - Fichiers modèles (*.4ds)|*.4ds"};
const Texts kTextureFilter = {"Mafia-Textur-Dateien (*.bmp; *.tga)|*.bmp; *.tga",
                              "Mafia texture files (*.bmp; *.tga)|*.bmp; *.tga",
                              "Mafia - Fichiers textures (*.bmp; *.tga)|*.bmp; *.tga"};
const Texts kPreviewFilter = {"Mafia-Vorschaubild (*.bmp)|*.bmp", "Mafia preview picture (*.bmp)|*.bmp",
                              "Mafia - Image d'aperçu (*.bmp)|*.bmp"};

// The dialogs in the order the walk below opens them.
const FileDialog kFileDialogs[] = {
    {"OpenDialog3", "Edit4", kModelFilter, kOpen},    {"OpenDialog4", "Edit9", kTextureFilter, kOpen},
    {"OpenDialog4", "Edit15", kTextureFilter, kOpen}, {"OpenDialog3", "Edit14", kModelFilter, kOpen},
    {"OpenDialog5", "Edit19", kPreviewFilter, kOpen},
};

// What a Qt file dialog is given for a filter "description|patterns": the description the user
// reads, then the patterns it matches in parentheses, separated by blanks.
QString QtFilter(const QString& filter)
{
    // Section 0 is the text before the first |, and section 1 is everything after it. For "Mafia
    // texture files (*.bmp; *.tga)|*.bmp; *.tga" the description is "Mafia texture files (*.bmp;
    // *.tga)" and the patterns are "*.bmp; *.tga".
    const QString description = filter.section(QLatin1Char('|'), 0, 0);
    QString patterns = filter.section(QLatin1Char('|'), 1);
    // The "; " separators become blanks, so the texture filter ends as "Mafia texture files
    // (*.bmp; *.tga) (*.bmp *.tga)".
    patterns.replace(QLatin1String("; "), QLatin1String(" "));
    return QStringLiteral("%1 (%2)").arg(description, patterns);
}

// A message's parts; a message is caption, and prefix + name + middle + second name + suffix.
struct MessageParts {
    // Names the message in failure output. The test also uses the key to spot HelpMissing, the one
    // message with no name in it.
    const char* key;
    Texts caption;
    // Text before the first name. For HelpMissing it is the whole sentence.
    Texts prefix;
    Texts middle; // messages with two names only
    Texts suffix;
    // Builds the message through the operations function under test. One-name messages ignore the
    // second argument, and HelpMissing ignores both.
    std::function<velmaro::operations::Message(const QString&, const QString&)> compose;
};

// Empty in every language, marking a part a message lacks. An empty middle is how the test tells a
// one-name message from a two-name one.
const Texts kNone = {"", "", ""};

const MessageParts kMessages[] = {
    {"LoadError",
     {"Fehler", "Error", "Erreur"},
     {"Fehler beim Laden der ", "Error while loading the ", "Erreur lors du chargement de "},
     kNone,
     {".", ".", "."},
     [](const QString& file, const QString&) { return velmaro::operations::LoadErrorMessage(file); }},
    {"CarAdded",
     {"Auto erfolgreich hinzugefügt", "Car added successfully", "Voiture ajoutée avec succès"},
     {"Das Auto „", "The car \"", "La voiture «\u00a0"},
     {"“ wurde erfolgreich zum Hersteller „", "\" was added to the manufacturer \"",
      "\u00a0» a été ajoutée avec succès au constructeur «\u00a0"},
     {"“ hinzugefügt.", "\" successfully.", "\u00a0»."},
     [](const QString& car, const QString& maker) { return velmaro::operations::CarAddedMessage(car, maker); }},
    {"CarNotAdded",
     {"Auto nicht hinzugefügt", "Car not added", "Voiture non ajoutée"},
     {"Das Auto „", "The car \"", "La voiture «\u00a0"},
     {"“ konnte nicht zum Hersteller „", "\" could not be added to the manufacturer \"",
      "\u00a0» n'a pu être ajoutée au constructeur «\u00a0"},
     {"“ hinzugefügt werden.", "\".", "\u00a0»."},
     [](const QString& car, const QString& maker) { return velmaro::operations::CarNotAddedMessage(car, maker); }},
    {"CarRemoved",
     {"Auto erfolgreich gelöscht", "Car removed successfully", "Voiture supprimée avec succès"},
     {"Das Auto „", "The car \"", "La voiture «\u00a0"},
     kNone,
     {"“ wurde erfolgreich gelöscht.", "\" was removed successfully.", "\u00a0» a été supprimée avec succès."},
     [](const QString& car, const QString&) { return velmaro::operations::CarRemovedMessage(car); }},
    {"CarNotRemoved",
     {"Auto nicht gelöscht", "Car not removed", "Voiture non supprimée"},
     {"Das Auto „", "The car \"", "La voiture «\u00a0"},
     kNone,
     {"“ konnte nicht gelöscht werden.", "\" could not be removed.", "\u00a0» n'a pu être supprimée."},
     [](const QString& car, const QString&) { return velmaro::operations::CarNotRemovedMessage(car); }},
    {"MakerAdded",
     {"Hersteller erfolgreich hinzugefügt", "Manufacturer added successfully", "Constructeur ajouté avec succès"},
     {"Der Hersteller „", "The manufacturer \"", "Le constructeur «\u00a0"},
     kNone,
     {"“ wurde erfolgreich hinzugefügt.", "\" was added successfully.", "\u00a0» a été ajouté avec succès."},
     [](const QString& maker, const QString&) { return velmaro::operations::ManufacturerAddedMessage(maker); }},
    {"MakerNotAdded",
     {"Hersteller nicht hinzugefügt", "Manufacturer not added", "Constrcuteur non ajouté"},
     {"Der Hersteller „", "The manufacturer \"", "Le constructeur «\u00a0"},
     kNone,
     {"“ konnte nicht hinzugefügt werden.", "\" could not be added.", "\u00a0» n'a pu être ajouté."},
     [](const QString& maker, const QString&) { return velmaro::operations::ManufacturerNotAddedMessage(maker); }},
    {"HelpMissing",
     {"Hilfe-Datei nicht gefunden", "Help file not found", "Fichier d'aide introuvable"},
     {"Die Hilfe-Datei konnte nicht gefunden werden.", "The help file could not be found.",
      "Le fichier d'aide n'a pu être trouvé."},
     kNone,
     kNone,
     [](const QString&, const QString&) { return velmaro::operations::HelpMissingMessage(); }},
};

// Declared ahead so that CaptionOf can come before the function it calls.
QString RawCaptionOf(const QObject* object);

// A caption as the player reads it: the & that marks its Alt shortcut is not shown.
QString Shown(QString text)
{
    // Removes each & that is not followed by another &. "&File" becomes "File", and "&&" becomes
    // "&": the first & stays because another & follows it, and the second is removed.
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

QString CaptionOf(const QObject* object)
{
    return Shown(RawCaptionOf(object));
}

// Reads the text each kind of control displays: a menu's or group box's title, an action's,
// label's or button's text. None of these types derives from another, so the order of the checks
// does not change the result.
QString RawCaptionOf(const QObject* object)
{
    if (const auto* menu = qobject_cast<const QMenu*>(object))
        return menu->title();
    if (const auto* action = qobject_cast<const QAction*>(object))
        return action->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(object))
        return group->title();
    if (const auto* label = qobject_cast<const QLabel*>(object))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(object))
        return button->text();
    // qFatal ends the test program, so a table row naming a control of any other kind stops the
    // run with the class named.
    qFatal("no caption to read on %s", object->metaObject()->className());
}

QObject* Control(const WindowFixture& f, const char* name)
{
    // findChild searches all descendants by object name, so controls on every page and in the
    // menus are found from the window.
    QObject* object = f.window->findChild<QObject*>(QLatin1String(name));
    if (!object)
        qFatal("the window has no control %s", name);
    return object;
}

void ChooseLanguage(const WindowFixture& f, Lang lang)
{
    // Clicks the radio item whose name ends in the number LanguageItem gives for lang, switching
    // the language as a player does.
    f.click(qPrintable(QStringLiteral("RadioGroup1Item%1").arg(velmaro::test_support::LanguageItem(lang))));
}

// Every caption, item and heading of the window that differs from the language's text.
QStringList Mismatches(const WindowFixture& f, Lang lang)
{
    // Every mismatch is collected, so one failing run lists all wrong texts at once instead of
    // stopping at the first.
    QStringList wrong;
    const auto check = [&](const QString& where, const QString& shown, const QString& expected) {
        if (shown != expected)
            wrong.append(QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(where, shown, expected));
    };
    // The title is the same in every language: the program name and VELMARO_VERSION, joined at
    // compile time because both are string literals.
    check(QStringLiteral("the window's caption"), f.window->windowTitle(), QStringLiteral("Velmaro " VELMARO_VERSION));
    for (const Caption& caption : kCaptions)
        check(QLatin1String(caption.control), CaptionOf(Control(f, caption.control)), caption.texts.in(lang));
    for (const Positioned& item : kItems) {
        const auto* list = qobject_cast<QComboBox*>(Control(f, item.control));
        check(QStringLiteral("%1 item %2").arg(QLatin1String(item.control)).arg(item.position),
              list->itemText(item.position), item.texts.in(lang));
    }
    for (const Positioned& heading : kHeadings) {
        const auto* grid = qobject_cast<QTableWidget*>(Control(f, heading.control));
        // horizontalHeaderItem returns null for a column with no header item set, and that counts
        // as an empty heading.
        const QTableWidgetItem* header = grid->horizontalHeaderItem(heading.position);
        check(QStringLiteral("%1 heading %2").arg(QLatin1String(heading.control)).arg(heading.position),
              header ? header->text() : QString(), heading.texts.in(lang));
    }
    return wrong;
}

// Opens each file dialog of the add-car wizard as a user would (the box's F4), choosing a file
// where the wizard needs one to go on.
void OpenEveryFileDialog(WindowFixture& f)
{
    // The model and texture files the first two dialogs return.
    const QString model = f.folder.sourceFile("car.4ds", "model");
    const QString texture = f.folder.sourceFile("car.bmp", "texture");
    // A car name and a model name are filled in so that Next on the first page goes on.
    f.find<QLineEdit>("Edit16")->setText(QStringLiteral("Harrow Special"));
    f.find<QLineEdit>("Edit18")->setText(QStringLiteral("harrow2"));
    // Button22 is the first page's Next, leading to the page of colours and their files.
    f.click("Button22");
    f.find<QLineEdit>("Edit20")->setText(QStringLiteral("Black"));
    // Each queued choice is taken by the next dialog opened. Edit15, Edit14 and Edit19 get nothing
    // queued, as the wizard needs no file there to reach the next step.
    f.dialogs.files.enqueue({model});
    QTest::keyClick(f.find<QLineEdit>("Edit4"), Qt::Key_F4);
    f.dialogs.files.enqueue({texture});
    QTest::keyClick(f.find<QLineEdit>("Edit9"), Qt::Key_F4);
    QTest::keyClick(f.find<QLineEdit>("Edit15"), Qt::Key_F4);
    // Button19 is the second page's Next. The last two dialogs belong to page 3, which keeps the
    // order of kFileDialogs.
    f.click("Button19");
    QTest::keyClick(f.find<QLineEdit>("Edit14"), Qt::Key_F4);
    QTest::keyClick(f.find<QLineEdit>("Edit19"), Qt::Key_F4);
}

} // namespace

// Tests that every text the language switch governs is right in each language, right after a
// switch and after posted events, and that texts fit.
class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    // One row for each pair of start language and chosen language, including choosing the language
    // the window started in.
    void everyTextOfTheWindowFollowsTheLanguageChosen_data()
    {
        QTest::addColumn<Lang>("startedIn");
        QTest::addColumn<Lang>("chosen");
        for (const Lang started : velmaro::test_support::kLanguages) {
            for (const Lang chosen : velmaro::test_support::kLanguages) {
                QTest::addRow("%s, then %s", velmaro::test_support::LanguageName(started),
                              velmaro::test_support::LanguageName(chosen))
                    << started << chosen;
            }
        }
    }
    void everyTextOfTheWindowFollowsTheLanguageChosen()
    {
        QFETCH(Lang, startedIn);
        QFETCH(Lang, chosen);
        WindowStart start;
        // The window starts as if the system ran in startedIn, so the first check covers the
        // start-up language rather than a switch.
        start.languageId = velmaro::test_support::SystemLanguageId(startedIn);
        WindowFixture f(start);
        VERIFY_NONE(Mismatches(f, startedIn));

        ChooseLanguage(f, chosen);
        // At once, not when the event loop comes round ...
        VERIFY_NONE(Mismatches(f, chosen));
        // Delivers posted events, such as a language change event. A text that such an event
        // overwrote would fail the second check.
        QCoreApplication::sendPostedEvents();
        // ... and still after it.
        VERIFY_NONE(Mismatches(f, chosen));

        // The folder browser and the three file dialogs.
        f.window->findChild<QAction*>(QStringLiteral("AdvDirectoryEdit1Browse"))->trigger();
        // value(0) gives an empty string when no prompt was recorded, so a browse that asked
        // nothing fails the comparison instead of reading past the list.
        QCOMPARE(f.dialogs.prompts.value(0),
                 (Texts{"Wählen Sie das Mafia-Verzeichnis aus:", "Choose the Mafia directory:",
                        "Choisissez le dossier de Mafia :"}
                      .in(chosen)));
        // Cleared so the file dialogs' prompts start at index 0, lining up with kFileDialogs.
        f.dialogs.prompts.clear();
        f.load();
        OpenEveryFileDialog(f);
        // One recorded prompt per entry of kFileDialogs, in the order the walk opened them.
        QCOMPARE(static_cast<std::size_t>(f.dialogs.prompts.size()), std::size(kFileDialogs));
        for (std::size_t i = 0; i < std::size(kFileDialogs); ++i) {
            const FileDialog& dialog = kFileDialogs[i];
            const int at = static_cast<int>(i);
            QVERIFY2(f.dialogs.prompts[at] == dialog.title.in(chosen), dialog.box);
            const auto& opened = f.dialogs.fileDialogs[at];
            // On failure the message names the dialog, its box and the filter it actually
            // received.
            QVERIFY2(opened.filter == QtFilter(dialog.filter.in(chosen)),
                     qPrintable(QStringLiteral("%1 (%2): %3")
                                    .arg(QLatin1String(dialog.name), QLatin1String(dialog.box), opened.filter)));
            // Textures are chosen several at once.
            QCOMPARE(opened.severalFiles, QLatin1String(dialog.name) == QLatin1String("OpenDialog4"));
        }
    }

    // For each language: plain names, names that look like placeholders or hold quotes, and empty
    // names.
    void messagesAreTheLanguagesWholeSentencesWithTheNamesPutIn_data()
    {
        QTest::addColumn<Lang>("lang");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        for (const Lang lang : velmaro::test_support::kLanguages) {
            const char* name = velmaro::test_support::LanguageName(lang);
            QTest::addRow("%s, plain names", name)
                << lang << QStringLiteral("Harrow Special") << QStringLiteral("Harrow");
            // Names that look like placeholders or hold quotes stay as they are.
            QTest::addRow("%s, names with %%2, %%1 and quotes", name)
                << lang << QStringLiteral("Car %2 \"X\"") << QString::fromUtf8("Maker %1 «Ü»");
            // With empty names, the expected text is just the sentence parts joined.
            QTest::addRow("%s, empty names", name) << lang << QString() << QString();
        }
    }
    void messagesAreTheLanguagesWholeSentencesWithTheNamesPutIn()
    {
        QFETCH(Lang, lang);
        QFETCH(QString, first);
        QFETCH(QString, second);
        WindowFixture f;
        ChooseLanguage(f, lang);
        for (const MessageParts& parts : kMessages) {
            const velmaro::operations::Message message = parts.compose(first, second);
            // A non-empty middle marks a two-name message; for the others the second name must not
            // show up.
            const bool twoNames = !parts.middle.in(lang).isEmpty();
            const bool noName = QLatin1String(parts.key) == QLatin1String("HelpMissing");
            // Example: CarAdded in English with "Harrow Special" and "Harrow" gives: The car
            // "Harrow Special" was added to the manufacturer "Harrow" successfully. With "Car %2
            // \"X\"" as the first name, the %2 must stay literal, so a name put in first is never
            // read as a placeholder for the second.
            const QString expected = noName ? parts.prefix.in(lang)
                                            : parts.prefix.in(lang) + first
                    + (twoNames ? parts.middle.in(lang) + second : QString()) + parts.suffix.in(lang);
            QVERIFY2(message.caption == parts.caption.in(lang), parts.key);
            QVERIFY2(message.text == expected,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(parts.key), message.text)));
        }
    }

    // Checks Qt's own catalogues after each switch. The loop ends on English, so switching back
    // away from the translations is covered too.
    void qtsOwnTextsInBoxesAndDialogsFollowTheLanguage()
    {
        // The buttons of the message boxes and the file dialogs' own words come from Qt.
        WindowFixture f;
        for (const Lang lang : {Lang::German, Lang::French, Lang::English}) {
            ChooseLanguage(f, lang);
            // "Cancel" in the QPlatformTheme context is the text Qt gives the standard Cancel
            // button of message boxes.
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                     (Texts{"Abbrechen", "Cancel", "Annuler"}.in(lang)));
            QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"),
                     (Texts{"Suchen in:", "Look in:", "Voir dans :"}.in(lang)));
        }
    }

    void aBoxShownAfterASwitchSpeaksTheNewLanguage()
    {
        WindowFixture f; // English
        f.load();
        f.click("SpeedButton2");
        // Column 2 is the car name column, and row 0 is car 1, the car the delete question names.
        const QString car = f.find<QTableWidget>("StringGrid1")->item(0, 2)->text();
        ChooseLanguage(f, Lang::French);
        // Yes is queued so the deletion goes ahead and the success message follows the question.
        f.dialogs.answers.enqueue(true);
        f.click("Button25");
        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(f.dialogs.questions[0].caption, QStringLiteral("Supprimer la voiture ?"));
        // The French question uses non-breaking spaces inside the guillemets, just as the French
        // messages in kMessages do.
        QCOMPARE(f.dialogs.questions[0].text,
                 QString::fromUtf8("Voulez-vous supprimer la voiture 1, «\u00a0") + car
                     + QString::fromUtf8("\u00a0», du jeu ?"));
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].caption, QString::fromUtf8("Voiture supprimée avec succès"));
        QCOMPARE(f.dialogs.messages[0].text,
                 QString::fromUtf8("La voiture «\u00a0") + car
                     + QString::fromUtf8("\u00a0» a été supprimée avec succès."));

        // After switching to German, the message recorded in French must stay as it was composed.
        ChooseLanguage(f, Lang::German);
        // A box composed before the switch keeps its words.
        QCOMPARE(f.dialogs.messages[0].caption, QString::fromUtf8("Voiture supprimée avec succès"));
        // Without carindex.def the next load fails, giving LoadError in German: prefix, file name,
        // suffix.
        std::filesystem::remove(f.folder.table("carindex.def"));
        f.load();
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(f.dialogs.messages[1].caption, QStringLiteral("Fehler"));
        QCOMPARE(f.dialogs.messages[1].text, QStringLiteral("Fehler beim Laden der carindex.def."));
    }

    void aSwitchKeepsTheChoicesMadeOnTheAddCarPage()
    {
        WindowFixture f;
        f.load();
        f.find<QLineEdit>("Edit16")->setText(QStringLiteral("Harrow Special"));
        // Every list at a position other than its default, the translated ones and the others.
        const std::pair<const char*, int> choices[] = {{"ComboBox1", 1},  {"ComboBox2", 2}, {"ComboBox3", 1},
                                                       {"ComboBox6", 0},  {"ComboBox7", 2}, {"ComboBox9", 2},
                                                       {"ComboBox10", 2}, {"ComboBox11", 3}};
        // Every list is moved off its default index, both translated and untranslated ones, before
        // any switch.
        for (const auto& [name, position] : choices)
            f.find<QComboBox>(name)->setCurrentIndex(position);
        // German comes twice, so it is entered once from French and once from English.
        for (const Lang lang : {Lang::French, Lang::German, Lang::English, Lang::German}) {
            ChooseLanguage(f, lang);
            QCoreApplication::sendPostedEvents();
            for (const auto& [name, position] : choices)
                QVERIFY2(f.find<QComboBox>(name)->currentIndex() == position, name);
            // Index 2 of ComboBox7 is the flames item of kItems: its index stays while its text
            // follows the language.
            QCOMPARE(f.find<QComboBox>("ComboBox7")->currentText(), (Texts{"Flammen", "Flames", "Flammes"}.in(lang)));
            QCOMPARE(f.find<QLineEdit>("Edit16")->text(), QStringLiteral("Harrow Special"));
        }
    }

    void everyTextFitsTheFixedWindowInEveryLanguage_data()
    {
        QTest::addColumn<Lang>("lang");
        for (const Lang lang : velmaro::test_support::kLanguages)
            QTest::newRow(velmaro::test_support::LanguageName(lang)) << lang;
    }
    void everyTextFitsTheFixedWindowInEveryLanguage()
    {
        QFETCH(Lang, lang);
        WindowStart start;
        start.languageId = velmaro::test_support::SystemLanguageId(lang);
        WindowFixture f(start);
        // The window must be exposed before measuring, so its widgets have their final sizes.
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // TextsCutShort lists each text that does not fit its widget as "objectName: text", as the
        // last test shows; the list starts with the window before loading.
        QStringList cut = velmaro::screenshots::TextsCutShort(*f.window);
        f.load();
        // Adds the cut texts of the window's current state, each prefixed with where it was seen.
        const auto look = [&](const char* where) {
            for (const QString& text : velmaro::screenshots::TextsCutShort(*f.window))
                cut.append(QLatin1String(where) + QLatin1String(": ") + text);
        };
        look("add car, page 1");
        OpenEveryFileDialog(f); // the wizard on page 3
        look("add car, page 3");
        // Button21 is Back on page 3, returning the wizard to page 2.
        f.click("Button21");
        look("add car, page 2");
        // A refused character's line in the status bar.
        f.find<QLineEdit>("Edit20")->insert(QString::fromUtf8("Ж"));
        look("add car, a refused character");
        f.click("SpeedButton2");
        look("delete car");
        // The longest lines of the search: nothing further in a direction, and a number too high.
        auto* grid = f.find<QTableWidget>("StringGrid1");
        // The current cell is put on the last row, so a search from there finds nothing further in
        // the list.
        grid->setCurrentCell(grid->rowCount() - 1, 2);
        f.find<QLineEdit>("Edit32")->setText(QStringLiteral("Harrow"));
        f.click("Button28");
        look("delete car, nothing further below");
        // RadioButton5 searches by number; 999 stands for a car number beyond the list.
        f.click("RadioButton5");
        f.find<QLineEdit>("Edit32")->setText(QStringLiteral("999"));
        f.click("Button28");
        look("delete car, no such number");
        f.click("SpeedButton3");
        look("add manufacturer");
        // MM21 is Help > About, which builds the about box measured next.
        f.window->findChild<QAction*>(QStringLiteral("MM21"))->trigger();
        for (const QString& text : velmaro::screenshots::TextsCutShort(f.window->aboutBox()))
            cut.append(QLatin1String("About box: ") + text);
        // The lines below the folder: every table the load needs missing, and no version.txt.
        for (const char* table : {"carcyclopedia.def", "carindex.def", "vehicles.bin"})
            std::filesystem::remove(f.folder.table(table));
        std::filesystem::remove(f.folder.table("menu.def"));
        auto* field = f.find<QLineEdit>("AdvDirectoryEdit1");
        // Emptying the field first makes setting the same folder again a real change of text, so
        // the window looks at the folder anew.
        field->setText(QString());
        field->setText(f.gameDir());
        look("tables missing");
        // version.txt is removed after the tables, so this step shows the line for a missing
        // version.txt.
        std::filesystem::remove(f.folder.table("version.txt"));
        field->setText(QString());
        field->setText(f.gameDir());
        look("no version.txt");
        VERIFY_NONE(cut);
    }

    // Tests the fit check itself: a 40-pixel button and a 60-pixel label are too narrow for their
    // texts, while a 200-pixel label with "Car" fits. Only the first two must be reported.
    void theFitCheckFindsACutText()
    {
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("Hersteller hinzufügen"), &window);
        button->setObjectName(QStringLiteral("Button1"));
        button->setGeometry(0, 0, 40, 24);
        auto* label = new QLabel(QStringLiteral("Utiliser les caractéristiques de :"), &window);
        label->setObjectName(QStringLiteral("Label7"));
        label->setGeometry(0, 30, 60, 20);
        auto* wide = new QLabel(QStringLiteral("Car"), &window);
        wide->setObjectName(QStringLiteral("Label8"));
        wide->setGeometry(0, 60, 200, 20);
        // The window is shown first, as the real test also shows its window before measuring.
        window.show();
        QCOMPARE(velmaro::screenshots::TextsCutShort(window),
                 (QStringList{QString::fromUtf8("Button1: Hersteller hinzufügen"),
                              QString::fromUtf8("Label7: Utiliser les caractéristiques de :")}));
    }
};

VELMARO_GUI_TEST(LanguagesTest);
#include "test_languages.moc"
