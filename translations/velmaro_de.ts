<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>EditReport</name>
    <message>
        <source>Not every table could be put back as it was. These safety copies hold the tables as they were before; they were kept so that you can copy each one over its table:</source>
        <translation>Nicht jede Tabelle konnte wiederhergestellt werden. Diese Sicherheitskopien enthalten die Tabellen, wie sie vorher waren; sie wurden behalten, damit du jede über ihre Tabelle kopieren kannst:</translation>
    </message>
    <message>
        <source>Preview picture not copied</source>
        <translation>Vorschaubild nicht kopiert</translation>
    </message>
    <message>
        <source>The car was added, but its preview picture could not be copied from this file:</source>
        <translation>Das Auto wurde hinzugefügt, aber sein Vorschaubild konnte nicht aus dieser Datei kopiert werden:</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error while loading the %1.</source>
        <translation>Fehler beim Laden der %1.</translation>
    </message>
    <message>
        <source>Car added successfully</source>
        <translation>Auto erfolgreich hinzugefügt</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; was added to the manufacturer &quot;%2&quot; successfully.</source>
        <translation>Das Auto &quot;%1&quot; wurde erfolgreich zum Hersteller &quot;%2&quot; hinzugefügt.</translation>
    </message>
    <message>
        <source>Car not added</source>
        <translation>Auto nicht hinzugefügt</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; could not be added to the manufacturer &quot;%2&quot;.</source>
        <translation>Das Auto &quot;%1&quot; konnte nicht zum Hersteller &quot;%2&quot; hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Car removed successfully</source>
        <translation>Auto erfolgreich gelöscht</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; was removed successfully.</source>
        <translation>Das Auto &quot;%1&quot; wurde erfolgreich gelöscht.</translation>
    </message>
    <message>
        <source>Car not removed</source>
        <translation>Auto nicht gelöscht</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; could not be removed.</source>
        <translation>Das Auto &quot;%1&quot; konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Manufacturer added successfully</source>
        <translation>Hersteller erfolgreich hinzugefügt</translation>
    </message>
    <message>
        <source>The manufacturer &quot;%1&quot; was added successfully.</source>
        <translation>Der Hersteller &quot;%1&quot; wurde erfolgreich hinzugefügt.</translation>
    </message>
    <message>
        <source>Manufacturer not added</source>
        <translation>Hersteller nicht hinzugefügt</translation>
    </message>
    <message>
        <source>The manufacturer &quot;%1&quot; could not be added.</source>
        <translation>Der Hersteller &quot;%1&quot; konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Help file not found</source>
        <translation>Hilfe-Datei nicht gefunden</translation>
    </message>
    <message>
        <source>The help file could not be found.</source>
        <translation>Die Hilfe-Datei konnte nicht gefunden werden.</translation>
    </message>
</context>
<context>
    <name>velmaro::about::TForm5</name>
    <message>
        <source>The program is still in beta status and has faults and no full performance range.&lt;br&gt;</source>
        <comment>beta note</comment>
        <translation>Das Programm befindet sich noch im Beta-Status und hat daher noch Fehler und keinen vollen Funktionsumfang.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unicode character set (i.e. Russian) is not supported!&lt;br&gt;</source>
        <comment>character set note</comment>
        <translation>Unicode-Zeichensatz (z.B. Russisch) wird nicht unterstützt!&lt;br&gt;</translation>
    </message>
    <message>
        <source>For damages of any type no liability is assumed!&lt;br&gt;&lt;br&gt;&lt;br&gt;</source>
        <comment>liability note</comment>
        <translation>Für Schäden jeglicher Art wird keine Haftung übernommen!&lt;br&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>French translation: the Velmaro team</source>
        <comment>credit for the French translation</comment>
        <translation>Französische Übersetzung: das Velmaro-Team</translation>
    </message>
    <message>
        <source>© The authors of Velmaro. All rights reserved.</source>
        <comment>rights notice</comment>
        <translation>© Die Autoren von Velmaro. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <comment>link to the home page</comment>
        <translation>Homepage: %1</translation>
    </message>
    <message>
        <source>Mail: %1</source>
        <comment>mail link</comment>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>About</source>
        <comment>caption of the About box</comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>velmaro::app::AddCarPage</name>
    <message>
        <source>Add car</source>
        <translation>Auto hinzufügen</translation>
    </message>
    <message>
        <source>Name of the car:</source>
        <translation>Name des Autos:</translation>
    </message>
    <message>
        <source>Name of the model file:</source>
        <translation>Name der Modell-Datei:</translation>
    </message>
    <message>
        <source>Car data*:</source>
        <translation>Fahrzeugdaten*:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Use properties of:</source>
        <translation>Eigenschaften verwenden von:</translation>
    </message>
    <message>
        <source>Number of colors:</source>
        <translation>Anzahl der Farben:</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Antrieb:</translation>
    </message>
    <message>
        <source>Steering:</source>
        <translation>Lenkung:</translation>
    </message>
    <message>
        <source>Handbrake:</source>
        <translation>Handbremse:</translation>
    </message>
    <message>
        <source>Convertible:</source>
        <translation>Cabriolet:</translation>
    </message>
    <message>
        <source>Exhaust fumes:</source>
        <translation>Auspuffgase:</translation>
    </message>
    <message>
        <source>* = optional</source>
        <translation>* = optional</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Flames</source>
        <translation>Flammen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>FWD</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>RWD</source>
        <translation>Heck</translation>
    </message>
    <message>
        <source>4WD</source>
        <translation>Allrad</translation>
    </message>
    <message>
        <source>Front wheels</source>
        <translation>Vorderräder</translation>
    </message>
    <message>
        <source>Rear wheels</source>
        <translation>Hinterräder</translation>
    </message>
    <message>
        <source>Front and rear wheels</source>
        <translation>Vorder- und Hinterräder</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Add car</source>
        <comment>button that installs the car</comment>
        <translation>Auto hinzufügen</translation>
    </message>
    <message>
        <source>Name of the color:</source>
        <translation>Name der Farbe:</translation>
    </message>
    <message>
        <source>Model files:</source>
        <translation>Modell-Dateien:</translation>
    </message>
    <message>
        <source>Texture files:</source>
        <translation>Textur-Dateien:</translation>
    </message>
    <message>
        <source>Color %1:</source>
        <translation>Farbe %1:</translation>
    </message>
    <message>
        <source>Common textures*:</source>
        <translation>Gemeinsame Texturen*:</translation>
    </message>
    <message>
        <source>Explosion model:</source>
        <translation>Explosionsmodell:</translation>
    </message>
    <message>
        <source>Own explosion model:</source>
        <translation>Eigenes Explosionsmodell:</translation>
    </message>
    <message>
        <source>Existing explosion model:</source>
        <translation>Vorhandenes Explosionsmodell:</translation>
    </message>
    <message>
        <source>Preview picture*:</source>
        <translation>Vorschaubild*:</translation>
    </message>
    <message>
        <source>Own preview picture:</source>
        <translation>Eigenes Vorschaubild:</translation>
    </message>
    <message>
        <source>Existing preview picture:</source>
        <translation>Vorhandenes Vorschaubild:</translation>
    </message>
    <message>
        <source>Use shadow model of:</source>
        <translation>Schattenmodell verwenden von:</translation>
    </message>
    <message>
        <source>Create backups</source>
        <translation>Backups erstellen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Mafia model files (*.4ds)</source>
        <translation>Mafia-Modell-Dateien (*.4ds)</translation>
    </message>
    <message>
        <source>Mafia texture files (*.bmp; *.tga)</source>
        <translation>Mafia-Textur-Dateien (*.bmp; *.tga)</translation>
    </message>
    <message>
        <source>Mafia preview picture (*.bmp)</source>
        <translation>Mafia-Vorschaubild (*.bmp)</translation>
    </message>
    <message>
        <source>This car has no preview picture in the maps folder.</source>
        <translation>Dieses Auto hat kein Vorschaubild im Ordner maps.</translation>
    </message>
    <message>
        <source>No car can be added: %1.</source>
        <translation>Es kann kein Auto hinzugefügt werden: %1.</translation>
    </message>
    <message>
        <source>This model file name cannot be used: %1.</source>
        <translation>Dieser Name der Modell-Datei kann nicht verwendet werden: %1.</translation>
    </message>
</context>
<context>
    <name>velmaro::app::AddManufacturerPage</name>
    <message>
        <source>Add manufacturer</source>
        <translation>Hersteller hinzufügen</translation>
    </message>
    <message>
        <source>New manufacturer:</source>
        <translation>Neuer Hersteller:</translation>
    </message>
    <message>
        <source>Create backups</source>
        <translation>Backups erstellen</translation>
    </message>
    <message>
        <source>* = optional</source>
        <translation>* = optional</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Add manufacturer</source>
        <comment>button that adds the typed manufacturer</comment>
        <translation>Hersteller hinzufügen</translation>
    </message>
    <message>
        <source>This name cannot be added: %1.</source>
        <translation>Dieser Name kann nicht hinzugefügt werden: %1.</translation>
    </message>
</context>
<context>
    <name>velmaro::app::DeleteCarPage</name>
    <message>
        <source>Delete car</source>
        <translation>Auto löschen</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Create backups</source>
        <translation>Backups erstellen</translation>
    </message>
    <message>
        <source>* = optional</source>
        <translation>* = optional</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Delete car</source>
        <comment>button that deletes the selected car</comment>
        <translation>Auto löschen</translation>
    </message>
    <message>
        <source>No.||Car</source>
        <comment>the car list&apos;s headings of number | id | name, separated by |</comment>
        <translation>Nr.||Auto</translation>
    </message>
</context>
<context>
    <name>velmaro::app::TForm1</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Load required files</source>
        <translation>Benötigte Dateien laden</translation>
    </message>
    <message>
        <source>Mafia directory:</source>
        <translation>Mafia-Verzeichnis:</translation>
    </message>
    <message>
        <source>Choose the Mafia directory:</source>
        <translation>Wähle das Mafia-Verzeichnis aus:</translation>
    </message>
    <message>
        <source>Load files</source>
        <translation>Dateien laden</translation>
    </message>
    <message>
        <source>Add car</source>
        <translation>Auto hinzufügen</translation>
    </message>
    <message>
        <source>Delete car</source>
        <translation>Auto löschen</translation>
    </message>
    <message>
        <source>Add manufacturer</source>
        <translation>Hersteller hinzufügen</translation>
    </message>
    <message>
        <source>Interrupted edit</source>
        <translation>Unterbrochene Änderung</translation>
    </message>
    <message>
        <source>An edit in this game directory was cut off before it ended. Velmaro has put the tables back as they were before it.</source>
        <translation>Eine Änderung in diesem Spielverzeichnis wurde abgebrochen, bevor sie fertig war. Velmaro hat die Tabellen so wiederhergestellt, wie sie davor waren.</translation>
    </message>
    <message>
        <source>An edit in this game directory was cut off before it ended, and Velmaro could not put everything back yet. It tries again each time the directory is opened.</source>
        <translation>Eine Änderung in diesem Spielverzeichnis wurde abgebrochen, bevor sie fertig war, und Velmaro konnte noch nicht alles wiederherstellen. Velmaro versucht es jedes Mal wieder, wenn das Verzeichnis geöffnet wird.</translation>
    </message>
    <message>
        <source>The car was removed from the tables, but these of its files could not be removed or renamed:</source>
        <translation>Das Auto wurde aus den Tabellen gelöscht, aber diese seiner Dateien konnten nicht gelöscht oder umbenannt werden:</translation>
    </message>
    <message>
        <source>The car was added to the tables, but these of its files could not be copied:</source>
        <translation>Das Auto wurde in die Tabellen eingetragen, aber diese seiner Dateien konnten nicht kopiert werden:</translation>
    </message>
    <message>
        <source>Replace files?</source>
        <translation>Dateien ersetzen?</translation>
    </message>
    <message>
        <source>These files are in the game&apos;s folders already, with other content. Adding the car &quot;%1&quot; would replace them. Replace them?</source>
        <translation>Diese Dateien liegen schon mit anderem Inhalt in den Ordnern des Spiels. Das Auto &quot;%1&quot; hinzuzufügen würde sie ersetzen. Sollen sie ersetzt werden?</translation>
    </message>
    <message>
        <source>Delete car?</source>
        <translation>Auto löschen?</translation>
    </message>
    <message>
        <source>Do you want to delete car %1, &quot;%2&quot;, from the game?</source>
        <translation>Möchtest du Auto %1, &quot;%2&quot;, aus dem Spiel löschen?</translation>
    </message>
</context>
</TS>
