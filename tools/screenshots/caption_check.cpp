/*
 * Gives the window's captions in German or French for pictures taken in those languages. A fixed
 * table pairs each English caption with both translations. The constructor keeps one column, keyed
 * by the English text and its disambiguation. translate looks up that pair, ignoring the context
 * and the count, and returns a null string when nothing matches, so Qt shows the source text
 * instead.
 */
#include "caption_check.h"

namespace velmaro::screenshots {

namespace {

struct Caption {
    const char* english;
    // Empty for most entries; it tells apart captions whose English text repeats. For example,
    // "Add car" names both the page and the button that installs the car.
    const char* disambiguation;
    const char* german;
    const char* french;
};

// Two entries with the same English text and the same disambiguation would collide in the map, and
// the later one would silently replace the earlier.
const Caption kCaptions[] = {
    {"File", "", "Datei", "Fichier"},
    {"Exit", "", "Beenden", "Quitter"},
    {"Help", "", "Hilfe", "Aide"},
    {"Instructions", "", "Anleitung", "Instructions"},
    {"About", "", "Info", "À propos"},
    {"Language", "", "Sprache", "Langue"},
    {"Load required files", "", "Benötigte Dateien laden", "Charger les fichiers nécessaires"},
    {"Mafia directory:", "", "Mafia-Verzeichnis:", "Dossier de Mafia :"},
    {"Choose the Mafia directory:", "", "Wähle das Mafia-Verzeichnis aus:", "Choisissez le dossier de Mafia :"},
    {"Load files", "", "Dateien laden", "Charger les fichiers"},
    {"Add car", "", "Auto hinzufügen", "Ajouter une voiture"},
    {"Delete car", "", "Auto löschen", "Supprimer une voiture"},
    {"Add manufacturer", "", "Hersteller hinzufügen", "Ajouter un constructeur"},
    {"Name of the car:", "", "Name des Autos:", "Nom de la voiture :"},
    {"Name of the model file:", "", "Name der Modell-Datei:", "Nom du fichier modèle :"},
    {"Car data*:", "", "Fahrzeugdaten*:", "Données techniques* :"},
    {"Manufacturer:", "", "Hersteller:", "Constructeur :"},
    {"Use properties of:", "", "Eigenschaften verwenden von:", "Utiliser les caractéristiques de :"},
    {"Number of colors:", "", "Anzahl der Farben:", "Nombre de couleurs :"},
    {"Drive:", "", "Antrieb:", "Transmission :"},
    {"Steering:", "", "Lenkung:", "Direction :"},
    {"Handbrake:", "", "Handbremse:", "Frein à main :"},
    {"Convertible:", "", "Cabriolet:", "Cabriolet :"},
    {"Exhaust fumes:", "", "Auspuffgase:", "Type de fumée :"},
    {"* = optional", "", "* = optional", "* = facultatif"},
    {"Yes", "", "Ja", "Oui"},
    {"No", "", "Nein", "Non"},
    {"White", "", "Weiß", "Blanche"},
    {"Black", "", "Schwarz", "Noire"},
    {"Flames", "", "Flammen", "Flammes"},
    {"None", "", "Keine", "Aucune"},
    {"FWD", "", "Front", "Traction"},
    {"RWD", "", "Heck", "Propulsion"},
    {"4WD", "", "Allrad", "4x4"},
    {"Front wheels", "", "Vorderräder", "Roues avant"},
    {"Rear wheels", "", "Hinterräder", "Roues arrière"},
    {"Front and rear wheels", "", "Vorder- und Hinterräder", "Roues avant et arrière"},
    {"Back", "", "Zurück", "Retour"},
    {"Next", "", "Weiter", "Suivant"},
    {"Add car", "button that installs the car", "Auto hinzufügen", "Ajouter la voiture"},
    {"No.", "", "Nr.", "No"},
    {"Car", "", "Auto", "Voiture"},
    {"Number", "", "Nummer", "Numéro"},
    {"Up", "", "Hoch", "Vers le haut"},
    {"Down", "", "Runter", "Vers le bas"},
    {"Find", "", "Suchen", "Chercher"},
    {"Create backups", "", "Backups erstellen", "Créer une sauvegarde"},
    {"Delete car", "button that deletes the selected car", "Auto löschen", "Supprimer la voiture"},
    {"New manufacturer:", "", "Neuer Hersteller:", "Nouveau constructeur :"},
    {"Add manufacturer", "button that adds the typed manufacturer", "Hersteller hinzufügen",
     "Ajouter le constructeur"},
};

} // namespace

CaptionTranslator::CaptionTranslator(const QString& language)
{
    // Any language code other than "de" takes the French column, so "fr" and every other code get
    // French.
    for (const Caption& caption : kCaptions)
        m_texts[{QString::fromUtf8(caption.english), QString::fromUtf8(caption.disambiguation)}] =
            QString::fromUtf8(language == QLatin1String("de") ? caption.german : caption.french);
}

QString CaptionTranslator::translate(const char* /*context*/, const char* sourceText, const char* disambiguation,
                                     int /*n*/) const
{
    // When Qt passes a null disambiguation it becomes an empty string, which matches the entries
    // whose disambiguation is "".
    const auto found = m_texts.find({QString::fromUtf8(sourceText), QString::fromUtf8(disambiguation)});
    // The null string for an unknown caption lets Qt fall back to its other translators or to the
    // English source text.
    return found == m_texts.end() ? QString() : found->second;
}

} // namespace velmaro::screenshots
