<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CarImport</name>
    <message>
        <source>new</source>
        <comment>a car of the source, not in the game</comment>
        <translation>neu</translation>
    </message>
    <message>
        <source>installed</source>
        <comment>a car of the source the game has already</comment>
        <translation>eingebaut</translation>
    </message>
    <message>
        <source>files missing</source>
        <comment>a car of the source whose colour models are not there</comment>
        <translation>Dateien fehlen</translation>
    </message>
    <message>
        <source>%1 of %2 is too large for a table of the game (%3 bytes)</source>
        <translation>%1 in %2 ist zu groß für eine Tabelle des Spiels (%3 Bytes)</translation>
    </message>
    <message>
        <source>%1 of %2 cannot be read: %3</source>
        <translation>%1 in %2 kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>%1 of %2 is damaged: %3</source>
        <translation>%1 in %2 ist beschädigt: %3</translation>
    </message>
    <message>
        <source>%1 holds no %2 in %3; a source of cars holds at least carindex.def, carcyclopedia.def and vehicles.bin there</source>
        <translation>%1 enthält kein %2 in %3; eine Quelle von Autos enthält dort mindestens carindex.def, carcyclopedia.def und vehicles.bin</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is neither a folder nor a .zip archive</source>
        <translation>%1 ist weder ein Ordner noch ein .zip-Archiv</translation>
    </message>
    <message>
        <source>%1 holds no tables folder at its top or in its one top folder</source>
        <translation>%1 enthält keinen tables-Ordner, weder zuoberst noch in seinem einzigen obersten Ordner</translation>
    </message>
    <message>
        <source>its name</source>
        <translation>sein Name</translation>
    </message>
    <message>
        <source>its model name</source>
        <translation>sein Modellname</translation>
    </message>
    <message>
        <source>the source&apos;s text database lacks its %1; the game&apos;s text of the same id is taken</source>
        <translation>die Textdatenbank der Quelle hat keinen Text für „%1“; der Text des Spiels mit derselben ID wird übernommen</translation>
    </message>
    <message>
        <source>the source has no text database; its %1 is the game&apos;s text of the same id</source>
        <translation>die Quelle hat keine Textdatenbank; für „%1“ wird der Text des Spiels mit derselben ID übernommen</translation>
    </message>
    <message>
        <source>the source gives it no manufacturer</source>
        <translation>die Quelle gibt ihm keinen Hersteller</translation>
    </message>
    <message>
        <source>the source has no car-selection menu, and the game&apos;s has no manufacturer at its position %1</source>
        <translation>die Quelle hat kein Auto-Auswahlmenü, und das des Spiels hat keinen Hersteller an seiner Position %1</translation>
    </message>
    <message>
        <source>the source&apos;s car-selection menu has no manufacturer at its position %1</source>
        <translation>das Auto-Auswahlmenü der Quelle hat keinen Hersteller an seiner Position %1</translation>
    </message>
    <message>
        <source>the game&apos;s car-selection menu lacks its manufacturer &quot;%1&quot;</source>
        <translation>dem Auto-Auswahlmenü des Spiels fehlt sein Hersteller „%1“</translation>
    </message>
    <message>
        <source>the source&apos;s vehicles.bin holds no whole record of at least %1 bytes for the model %2</source>
        <translation>die vehicles.bin der Quelle enthält keinen ganzen Datensatz von mindestens %1 Bytes für das Modell %2</translation>
    </message>
    <message>
        <source>the source&apos;s carcyclopedia.def has records of %1 bytes, the game&apos;s of %2: the car&apos;s record starts from that of %3</source>
        <translation>die carcyclopedia.def der Quelle hat Datensätze von %1 Bytes, die des Spiels von %2: der Datensatz des Autos geht von dem von %3 aus</translation>
    </message>
    <message>
        <source>car data</source>
        <translation>Fahrzeugdaten</translation>
    </message>
    <message>
        <source>its car data is in neither the source&apos;s texts nor the game&apos;s; it is left empty</source>
        <translation>seine Fahrzeugdaten stehen weder in den Texten der Quelle noch in denen des Spiels; sie bleiben leer</translation>
    </message>
    <message>
        <source>its car data</source>
        <translation>seine Fahrzeugdaten</translation>
    </message>
    <message>
        <source>the texture %1 that %2 names is not in the source&apos;s maps folder; the game&apos;s own is kept</source>
        <translation>die Textur %1, die %2 nennt, liegt nicht im maps-Ordner der Quelle; die des Spiels bleibt</translation>
    </message>
    <message>
        <source>the texture %1 that %2 names is neither in the source&apos;s maps folder nor in the game&apos;s; it is left out</source>
        <translation>die Textur %1, die %2 nennt, liegt weder im maps-Ordner der Quelle noch in dem des Spiels; sie wird weggelassen</translation>
    </message>
    <message>
        <source>its record gives %1 colours; a car has 1 to 5</source>
        <translation>sein Datensatz gibt %1 Farben an; ein Auto hat 1 bis 5</translation>
    </message>
    <message>
        <source>%1, the model of colour %2, is neither in the source&apos;s models folder nor in the game&apos;s</source>
        <translation>%1, das Modell der Farbe %2, liegt weder im models-Ordner der Quelle noch in dem des Spiels</translation>
    </message>
    <message>
        <source>name of colour %1</source>
        <translation>Name der Farbe %1</translation>
    </message>
    <message>
        <source>the name of colour %1 is in neither the source&apos;s texts nor the game&apos;s; it is called &quot;%2&quot;</source>
        <translation>der Name der Farbe %1 steht weder in den Texten der Quelle noch in denen des Spiels; sie heißt „%2“</translation>
    </message>
    <message>
        <source>the name of colour %1</source>
        <translation>der Name der Farbe %1</translation>
    </message>
    <message>
        <source>colour %1 (%2) is left without a texture: its models name none that the source&apos;s or the game&apos;s maps folder holds</source>
        <translation>Farbe %1 (%2) bleibt ohne Textur: ihre Modelle nennen keine, die der maps-Ordner der Quelle oder der des Spiels enthält</translation>
    </message>
    <message>
        <source>its explosion model %1 is neither in the source&apos;s models folder nor in the game&apos;s, and no car of the game has it</source>
        <translation>sein Explosionsmodell %1 liegt weder im models-Ordner der Quelle noch in dem des Spiels, und kein Auto des Spiels hat es</translation>
    </message>
    <message>
        <source>no car of the game has its shadow model %1; it takes car 1&apos;s</source>
        <translation>kein Auto des Spiels hat sein Schattenmodell %1; es nimmt das von Auto 1</translation>
    </message>
    <message>
        <source>the source has no picture %1 for it; it is installed without one</source>
        <translation>die Quelle hat kein Bild %1 für das Auto; es wird ohne eines eingebaut</translation>
    </message>
    <message numerus="yes">
        <source>%1 has no car number %2 (it lists %n cars)</source>
        <translation>
            <numerusform>%1 hat kein Auto Nummer %2 (es führt %n Auto)</numerusform>
            <numerusform>%1 hat kein Auto Nummer %2 (es führt %n Autos)</numerusform>
        </translation>
    </message>
    <message>
        <source>car %1 &quot;%2&quot; of %3 cannot be imported: %4</source>
        <translation>Auto %1 „%2“ aus %3 kann nicht übernommen werden: %4</translation>
    </message>
</context>
<context>
    <name>CarPackage</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>File name endings: &quot;.bmp or .tga&quot;.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: there is no car %2 (1 to %n are listed)</source>
        <translation>
            <numerusform>%1: es gibt kein Auto %2 (nur %n ist aufgeführt)</numerusform>
            <numerusform>%1: es gibt kein Auto %2 (1 bis %n sind aufgeführt)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: there is no vehicle %2 (1 to %n are listed)</source>
        <translation>
            <numerusform>%1: es gibt kein Fahrzeug %2 (nur %n ist aufgeführt)</numerusform>
            <numerusform>%1: es gibt kein Fahrzeug %2 (1 bis %n sind aufgeführt)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: there is no manufacturer %2 (1 to %n are listed)</source>
        <translation>
            <numerusform>%1: es gibt keinen Hersteller %2 (nur %n ist aufgeführt)</numerusform>
            <numerusform>%1: es gibt keinen Hersteller %2 (1 bis %n sind aufgeführt)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no car is listed as &quot;%2&quot;</source>
        <translation>%1: kein Auto ist als „%2“ aufgeführt</translation>
    </message>
    <message>
        <source>%1: no vehicle is listed as &quot;%2&quot;</source>
        <translation>%1: kein Fahrzeug ist als „%2“ aufgeführt</translation>
    </message>
    <message>
        <source>%1: no manufacturer is listed as &quot;%2&quot;</source>
        <translation>%1: kein Hersteller ist als „%2“ aufgeführt</translation>
    </message>
    <message>
        <source>unterminated object</source>
        <translation>nicht abgeschlossenes Objekt</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>fehlender Doppelpunkt nach einem Namen</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>nicht abgeschlossene Liste</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>fehlendes Komma zwischen zwei Werten</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>ungültiger Wert</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>ungültiges Ende nach einer Zahl</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>ungültige Zahl</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>ungültige Escape-Sequenz</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>ungültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>nicht abgeschlossener Text</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>nach einem Komma fehlt ein Objekt</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>zu tief verschachteltes Dokument</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>zu großes Dokument</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>überzählige Zeichen am Ende des Dokuments</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>the key %1 is missing</source>
        <translation>der Schlüssel %1 fehlt</translation>
    </message>
    <message>
        <source>%1 must be a text</source>
        <translation>%1 muss ein Text sein</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation>%1 nennt keine Datei</translation>
    </message>
    <message>
        <source>%1: the file %2 does not exist</source>
        <translation>%1: die Datei %2 existiert nicht</translation>
    </message>
    <message>
        <source>%1: the file %2 cannot be read</source>
        <translation>%1: die Datei %2 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: the file %2 is not a %3 file</source>
        <translation>%1: die Datei %2 ist keine %3-Datei</translation>
    </message>
    <message>
        <source>%1 must be a list of files</source>
        <translation>%1 muss eine Liste von Dateien sein</translation>
    </message>
    <message>
        <source>%1 must name at least one file</source>
        <translation>%1 muss mindestens eine Datei nennen</translation>
    </message>
    <message>
        <source>%1 must be a number or a listed name</source>
        <translation>%1 muss eine Zahl oder ein aufgeführter Name sein</translation>
    </message>
    <message>
        <source>%1 must be one of %2, not &quot;%3&quot;</source>
        <translation>%1 muss eines von %2 sein, nicht „%3“</translation>
    </message>
    <message>
        <source>the package %1 does not exist</source>
        <translation>das Paket %1 existiert nicht</translation>
    </message>
    <message>
        <source>the package %1 cannot be read: %2</source>
        <translation>das Paket %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the package %1 is not valid JSON: %2 at line %3, column %4</source>
        <translation>das Paket %1 ist kein gültiges JSON: %2 in Zeile %3, Spalte %4</translation>
    </message>
    <message>
        <source>the package %1 must hold one JSON object { ... }</source>
        <translation>das Paket %1 muss ein JSON-Objekt { ... } enthalten</translation>
    </message>
    <message>
        <source>the key %1 is unknown; the keys are %2</source>
        <translation>der Schlüssel %1 ist unbekannt; die Schlüssel sind %2</translation>
    </message>
    <message>
        <source>&quot;carData&quot; must be a list of at most 6 texts</source>
        <translation>„carData“ muss eine Liste von höchstens 6 Texten sein</translation>
    </message>
    <message>
        <source>&quot;convertible&quot; must be true or false</source>
        <translation>„convertible“ muss true oder false sein</translation>
    </message>
    <message>
        <source>&quot;colours&quot; must be a list of 1 to 5 colours</source>
        <translation>„colours“ muss eine Liste von 1 bis 5 Farben sein</translation>
    </message>
    <message>
        <source>%1 must be an object with &quot;name&quot;, &quot;model&quot; and &quot;textures&quot;</source>
        <translation>%1 muss ein Objekt mit „name“, „model“ und „textures“ sein</translation>
    </message>
    <message>
        <source>the key %1 in %2 is unknown; a colour has &quot;name&quot;, &quot;model&quot; and &quot;textures&quot;</source>
        <translation>der Schlüssel %1 in %2 ist unbekannt; eine Farbe hat „name“, „model“ und „textures“</translation>
    </message>
    <message>
        <source>the key %1 is missing in %2</source>
        <translation>der Schlüssel %1 fehlt in %2</translation>
    </message>
    <message>
        <source>%1 must not be empty</source>
        <translation>%1 darf nicht leer sein</translation>
    </message>
    <message>
        <source>give exactly one of &quot;explosionModel&quot; (a .4ds file) and &quot;explosionModelOf&quot; (a car)</source>
        <translation>geben Sie genau eines von „explosionModel“ (eine .4ds-Datei) und „explosionModelOf“ (ein Auto) an</translation>
    </message>
    <message>
        <source>give at most one of &quot;preview&quot; (a .bmp file) and &quot;previewOf&quot; (a car)</source>
        <translation>geben Sie höchstens eines von „preview“ (eine .bmp-Datei) und „previewOf“ (ein Auto) an</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds a character the game cannot store (its tables hold only the characters of %3)</source>
        <extracomment>%1 is a package key such as &quot;name&quot; in quotes, or &quot;the car name&quot; / &quot;the manufacturer name&quot; (Cli); %3 is &quot;code page 1251&quot; (Reasons).</extracomment>
        <translation>%1 „%2“ enthält ein Zeichen, das das Spiel nicht speichern kann (seine Tabellen fassen nur die Zeichen der %3)</translation>
    </message>
    <message>
        <source>%1: the file %2 is not in the archive %3</source>
        <translation>%1: die Datei %2 ist nicht im Archiv %3</translation>
    </message>
    <message>
        <source>give at most one of &quot;propertiesOf&quot; (a vehicle) and &quot;vehicleRecord&quot; (a record)</source>
        <translation>geben Sie höchstens eines von „propertiesOf“ (ein Fahrzeug) und „vehicleRecord“ (ein Datensatz) an</translation>
    </message>
    <message>
        <source>&quot;vehicleRecord&quot; must be the base64 of a whole vehicle record of at least %1 bytes</source>
        <translation>„vehicleRecord“ muss das Base64 eines ganzen Fahrzeug-Datensatzes von mindestens %1 Bytes sein</translation>
    </message>
    <message numerus="yes">
        <source>the folder %1 holds %n .json files; a package folder holds one</source>
        <translation>
            <numerusform>der Ordner %1 enthält %n .json-Datei; ein Paketordner enthält genau eine</numerusform>
            <numerusform>der Ordner %1 enthält %n .json-Dateien; ein Paketordner enthält genau eine</numerusform>
        </translation>
    </message>
    <message>
        <source>the car tables are not loaded</source>
        <translation>die Auto-Tabellen sind nicht geladen</translation>
    </message>
    <message>
        <source>%1 is named by the car&apos;s models but is not in the game folder; the package goes without it</source>
        <translation>%1 wird von den Modellen des Autos genannt, liegt aber nicht im Spielverzeichnis; das Paket kommt ohne die Datei aus</translation>
    </message>
    <message>
        <source>the car belongs to no manufacturer of the menu; the package names the first</source>
        <translation>das Auto gehört zu keinem Hersteller des Menüs; das Paket nennt den ersten</translation>
    </message>
    <message>
        <source>vehicles.bin holds no vehicle record of the car&apos;s own; the package takes the driving properties of the first vehicle</source>
        <translation>vehicles.bin enthält keinen eigenen Fahrzeug-Datensatz des Autos; das Paket übernimmt die Fahreigenschaften des ersten Fahrzeugs</translation>
    </message>
    <message>
        <source>the model of colour %1, models/%2, is not in the game folder (the game&apos;s archives may hold it); such a car cannot be exported</source>
        <translation>das Modell der Farbe %1, models/%2, liegt nicht im Spielverzeichnis (vielleicht in den Archiven des Spiels); so ein Auto kann nicht exportiert werden</translation>
    </message>
    <message>
        <source>the model of colour %1, %2, names no texture that is in maps/; a colour needs one</source>
        <translation>das Modell der Farbe %1, %2, nennt keine Textur, die in maps/ liegt; eine Farbe braucht eine</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>%1 cannot be exported: %2</source>
        <translation>%1 kann nicht exportiert werden: %2</translation>
    </message>
    <message>
        <source>the car&apos;s explosion model is in neither models/ nor another car; the package takes the first car&apos;s</source>
        <translation>das Explosionsmodell des Autos liegt weder in models/ noch bei einem anderen Auto; das Paket nimmt das des ersten Autos</translation>
    </message>
    <message>
        <source>no other car has the car&apos;s shadow model; the package takes the first car&apos;s</source>
        <translation>kein anderes Auto hat das Schattenmodell des Autos; das Paket nimmt das des ersten Autos</translation>
    </message>
    <message>
        <source>there is no car number %1</source>
        <translation>es gibt kein Auto Nummer %1</translation>
    </message>
    <message>
        <source>%1 exists already; choose a new name or remove it first</source>
        <translation>%1 existiert schon; wählen Sie einen neuen Namen oder entfernen Sie es zuerst</translation>
    </message>
    <message>
        <source>%1 holds no colour model NAME00.4ds to NAME04.4ds</source>
        <translation>%1 enthält kein Farbmodell NAME00.4ds bis NAME04.4ds</translation>
    </message>
    <message>
        <source>%1 holds the colour models of more than one car: %2</source>
        <translation>%1 enthält die Farbmodelle mehrerer Autos: %2</translation>
    </message>
    <message>
        <source>%1 differs from %2; the car is installed with %2 as both of colour %3&apos;s models</source>
        <translation>%1 unterscheidet sich von %2; das Auto wird mit %2 als beiden Modellen der Farbe %3 installiert</translation>
    </message>
    <message>
        <source>%1 names the texture %2, which is neither in the mod&apos;s maps folder nor in the game&apos;s</source>
        <translation>%1 nennt die Textur %2, die weder im maps-Ordner der Mod noch in dem des Spiels liegt</translation>
    </message>
    <message>
        <source>%1 holds no car: no .json file and no models folder at its top or in its one top folder</source>
        <translation>%1 enthält kein Auto: keine .json-Datei und keinen Ordner models oben oder in seinem einen obersten Ordner</translation>
    </message>
    <message>
        <source>the mod holds no explosion model %1D.4ds or %1.4ds</source>
        <translation>die Mod enthält kein Explosionsmodell %1D.4ds oder %1.4ds</translation>
    </message>
    <message>
        <source>no texture was found for colour %1</source>
        <translation>für Farbe %1 wurde keine Textur gefunden</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>usage:</source>
        <extracomment>Begins the usage; the program&apos;s synopsis follows on the same line.</extracomment>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>which tables the game directory holds</source>
        <translation>welche Tabellen das Spielverzeichnis enthält</translation>
    </message>
    <message>
        <source>install the car a car package describes; with --replace it may
replace files in models/ and maps/ that hold other content</source>
        <translation>das Auto installieren, das ein Auto-Paket beschreibt; mit --replace darf es
Dateien in models/ und maps/ mit anderem Inhalt ersetzen</translation>
    </message>
    <message>
        <source>remove a car, by its number or its exact name</source>
        <translation>ein Auto löschen, über seine Nummer oder seinen genauen Namen</translation>
    </message>
    <message>
        <source>add a manufacturer to the car-selection menu</source>
        <translation>einen Hersteller zum Auto-Auswahlmenü hinzufügen</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>no game directory given (--game DIR) and none found in the game&apos;s registry entry</source>
        <translation>kein Spielverzeichnis angegeben (--game DIR) und keines im Registry-Eintrag des Spiels gefunden</translation>
    </message>
    <message>
        <source>--game needs a directory</source>
        <translation>--game braucht ein Verzeichnis</translation>
    </message>
    <message>
        <source>%1 holds no tables/version.txt</source>
        <translation>%1 enthält keine tables/version.txt</translation>
    </message>
    <message>
        <source>list what? cars, vehicles, manufacturers or texts, not &quot;%1&quot;</source>
        <translation>list was? cars, vehicles, manufacturers oder texts, nicht „%1“</translation>
    </message>
    <message>
        <source>These files exist with other content and would be replaced; run again with --replace to replace them:</source>
        <translation>Diese Dateien liegen schon mit anderem Inhalt vor und würden ersetzt; starten Sie den Befehl noch einmal mit --replace, um sie zu ersetzen:</translation>
    </message>
    <message>
        <source>the game holds only one car, and the last car cannot be deleted</source>
        <translation>das Spiel enthält nur ein Auto, und das letzte Auto kann nicht gelöscht werden</translation>
    </message>
    <message numerus="yes">
        <source>there is no car number %1 (1 to %n are listed)</source>
        <translation>
            <numerusform>es gibt kein Auto Nummer %1 (nur %n ist aufgeführt)</numerusform>
            <numerusform>es gibt kein Auto Nummer %1 (1 bis %n sind aufgeführt)</numerusform>
        </translation>
    </message>
    <message>
        <source>the car name</source>
        <extracomment>The start of &quot;%1 &quot;%2&quot; holds a character the game cannot store (...)&quot; (CarPackage).</extracomment>
        <translation>der Name des Autos</translation>
    </message>
    <message>
        <source>no car is listed as &quot;%1&quot;</source>
        <translation>kein Auto ist als „%1“ aufgeführt</translation>
    </message>
    <message numerus="yes">
        <source>%n cars are listed as &quot;%1&quot;; name the car by its number</source>
        <translation>
            <numerusform>%n Auto ist als „%1“ aufgeführt; nennen Sie das Auto über seine Nummer</numerusform>
            <numerusform>%n Autos sind als „%1“ aufgeführt; nennen Sie das Auto über seine Nummer</numerusform>
        </translation>
    </message>
    <message>
        <source>the manufacturer name</source>
        <extracomment>The start of &quot;%1 &quot;%2&quot; holds a character the game cannot store (...)&quot; (CarPackage).</extracomment>
        <translation>der Name des Herstellers</translation>
    </message>
    <message>
        <source>PACKAGE.json describes the car: its names, its colours and its files, whose paths
are relative to the package&apos;s folder. A package that cannot be used is refused
with exit code 2 and changes nothing.</source>
        <translation>PACKAGE.json beschreibt das Auto: seine Namen, seine Farben und seine Dateien, deren
Pfade vom Ordner des Pakets aus gelten. Ein Paket, das nicht verwendet werden kann,
wird mit Exit-Code 2 abgelehnt und ändert nichts.</translation>
    </message>
    <message>
        <source>The menu has room for 32 manufacturers; a name it already holds is refused.</source>
        <translation>Das Menü hat Platz für 32 Hersteller; ein Name, den es schon enthält, wird abgelehnt.</translation>
    </message>
    <message>
        <source>CAR is the car&apos;s number as &quot;list cars&quot; prints it, or its exact name; a name that
several cars carry is refused. The last car of the game cannot be removed.</source>
        <translation>CAR ist die Nummer des Autos, wie „list cars“ sie ausgibt, oder sein genauer Name;
ein Name, den mehrere Autos tragen, wird abgelehnt. Das letzte Auto des Spiels kann
nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Prints one of the lists the window shows, one entry a line, with a TAB between
the fields: the cars (NUMBER, NAME), the vehicles of &quot;Use properties of:&quot;
(POSITION, NAME), the manufacturers (POSITION, NAME) or the rows of the text
database (NUMBER, ID, TEXT).</source>
        <translation>Gibt eine der Listen des Fensters aus, einen Eintrag pro Zeile, mit einem TAB
zwischen den Feldern: die Autos (NUMBER, NAME), die Fahrzeuge von „Eigenschaften
verwenden von:“ (POSITION, NAME), die Hersteller (POSITION, NAME) oder die Zeilen
der Textdatenbank (NUMBER, ID, TEXT).</translation>
    </message>
    <message>
        <source>the game directory; without it, the registry&apos;s</source>
        <translation>das Spielverzeichnis; sonst das aus dem Registry-Eintrag</translation>
    </message>
    <message>
        <source>the language of the messages (en when not given)</source>
        <translation>die Sprache der Meldungen (Standard: en)</translation>
    </message>
    <message>
        <source>write no .bak backups of the tables changed</source>
        <translation>keine .bak-Backups der geänderten Tabellen schreiben</translation>
    </message>
    <message>
        <source>let the install replace files of other content</source>
        <translation>die Installation Dateien mit anderem Inhalt ersetzen lassen</translation>
    </message>
    <message>
        <source>options:</source>
        <extracomment>Heads the options of a command&apos;s help; the options follow, one a line.</extracomment>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Prints the language code of tables/version.txt, the game directory, the code page
of the tables&apos; texts and each table as present or missing, one a line, with a TAB
between the fields. Ends with exit code 0 when the tables can be loaded, 3 when
they cannot.</source>
        <translation>Gibt den Sprachcode aus tables/version.txt, das Spielverzeichnis, die Codepage der
Tabellentexte und jede Tabelle als present oder missing aus, eine pro Zeile, mit
einem TAB zwischen den Feldern. Endet mit Exit-Code 0, wenn die Tabellen geladen
werden können, sonst mit 3.</translation>
    </message>
    <message>
        <source>--code-page must be 1250, 1251 or 1252, not &quot;%1&quot;</source>
        <translation>--code-page muss 1250, 1251 oder 1252 sein, nicht „%1“</translation>
    </message>
    <message>
        <source>the code page of the tables&apos; texts; without it, the game edition&apos;s</source>
        <translation>die Codepage der Tabellentexte (Standard: die der Spielversion)</translation>
    </message>
    <message>
        <source>also remove the textures in maps/ that no other installed car&apos;s
models name</source>
        <translation>auch die Texturen in maps/ entfernen, die die Modelle keines
anderen eingebauten Autos nennen</translation>
    </message>
    <message>
        <source>car %1, &quot;%2&quot;: the textures of %3 are not known: %4</source>
        <translation>Auto %1, „%2“: Die Texturen von %3 sind nicht bekannt: %4</translation>
    </message>
    <message>
        <source>--files lists the cars&apos; files; it goes with &quot;list cars&quot; only</source>
        <translation>--files listet die Dateien der Autos; es gehört nur zu „list cars“</translation>
    </message>
    <message>
        <source>with &quot;cars&quot;: each car&apos;s files (NUMBER, KIND, PATH), one a line</source>
        <translation>mit „cars“: die Dateien jedes Autos (NUMBER, KIND, PATH), eine pro Zeile</translation>
    </message>
    <message>
        <source>&quot;list cars --files&quot; prints each car&apos;s files in models/ and maps/ instead: its
models, explosion model, picture and the textures its models name (NUMBER, KIND,
PATH); KIND is model, explosion model, picture, texture or missing texture.</source>
        <translation>„list cars --files“ gibt stattdessen die Dateien jedes Autos in models/ und maps/ aus:
seine Modelle, sein Explosionsmodell, sein Bild und die Texturen, die seine Modelle
nennen (NUMBER, KIND, PATH); KIND ist model, explosion model, picture, texture oder
missing texture.</translation>
    </message>
    <message>
        <source>PACKAGE may also be a .zip archive that holds the .json file at its top or in its
one top folder, with the car&apos;s files. An archive with entries that would leave its
folder, links, encrypted entries, or more than 1 GiB unpacked is refused.</source>
        <translation>PACKAGE kann auch ein .zip-Archiv sein, das die .json-Datei oben oder in seinem
einen obersten Ordner enthält, mit den Dateien des Autos. Ein Archiv mit
Einträgen, die seinen Ordner verlassen würden, mit Links, verschlüsselten
Einträgen oder mehr als 1 GiB entpackt wird abgelehnt.</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; was saved as the car package %2.</source>
        <translation>Das Auto „%1“ wurde als Auto-Paket %2 gespeichert.</translation>
    </message>
    <message>
        <source>write an installed car as a car package, a folder or a .zip</source>
        <translation>ein eingebautes Auto als Auto-Paket schreiben, als Ordner oder als .zip</translation>
    </message>
    <message>
        <source>CAR is the car&apos;s number as &quot;list cars&quot; prints it, or its exact name. OUT is a new
folder, or a .zip archive when it ends in .zip (--replace replaces an existing
archive). The package holds the car&apos;s JSON file with its models in models/ and its
textures and picture in maps/; add-car installs it into any game folder. What the
package cannot carry (a texture that is not in maps/) is named on stderr.</source>
        <translation>CAR ist die Nummer des Autos, wie „list cars“ sie ausgibt, oder sein genauer Name. OUT ist
ein neuer Ordner oder ein .zip-Archiv, wenn es auf .zip endet (--replace ersetzt ein
vorhandenes Archiv). Das Paket enthält die JSON-Datei des Autos, seine Modelle in
models/ und seine Texturen und sein Bild in maps/; add-car baut es in jedes
Spielverzeichnis ein. Was das Paket nicht mitnehmen kann (eine Textur, die nicht in
maps/ liegt), wird auf stderr genannt.</translation>
    </message>
    <message>
        <source>replace an existing .zip archive OUT</source>
        <translation>ein vorhandenes .zip-Archiv OUT ersetzen</translation>
    </message>
    <message>
        <source>there is no change to undo: the history of this game folder is empty</source>
        <translation>es gibt keine Änderung zum Rückgängigmachen: der Verlauf dieses Spielverzeichnisses ist leer</translation>
    </message>
    <message>
        <source>the changes that can be undone, newest first</source>
        <translation>die Änderungen, die sich rückgängig machen lassen, die neueste zuerst</translation>
    </message>
    <message>
        <source>Prints NUMBER, WHEN (UTC) and WHAT for each change the history of the game folder
keeps (tables/velmaro-history): the last 20 changes, newest first.</source>
        <translation>Gibt NUMBER, WHEN (UTC) und WHAT für jede Änderung aus, die der Verlauf des
Spielverzeichnisses aufbewahrt (tables/velmaro-history): die letzten 20 Änderungen,
die neueste zuerst.</translation>
    </message>
    <message>
        <source>undo the newest change of the history</source>
        <translation>die neueste Änderung des Verlaufs rückgängig machen</translation>
    </message>
    <message>
        <source>Puts every table and car file back as it was before the newest change. Refused,
with nothing changed, when a file that change left has been changed since.</source>
        <translation>Stellt jede Tabelle und jede Autodatei wieder her, wie sie vor der neuesten Änderung
war. Wird abgelehnt, ohne etwas zu ändern, wenn eine Datei, die diese Änderung
hinterlassen hat, seither geändert wurde.</translation>
    </message>
    <message>
        <source>say restore or discard, not &quot;%1&quot;</source>
        <translation>geben Sie restore oder discard an, nicht „%1“</translation>
    </message>
    <message>
        <source>%1 was put back from its safety copy.</source>
        <translation>%1 wurde aus seiner Sicherheitskopie zurückgeholt.</translation>
    </message>
    <message>
        <source>The safety copy of %1 was removed; the table was kept.</source>
        <translation>Die Sicherheitskopie von %1 wurde entfernt; die Tabelle blieb, wie sie ist.</translation>
    </message>
    <message>
        <source>The tables could not be put back from their safety copies.</source>
        <translation>Die Tabellen konnten nicht aus ihren Sicherheitskopien zurückgeholt werden.</translation>
    </message>
    <message>
        <source>The safety copies could not be removed.</source>
        <translation>Die Sicherheitskopien konnten nicht entfernt werden.</translation>
    </message>
    <message>
        <source>put the tables back from safety copies left behind, or remove them</source>
        <translation>die Tabellen aus zurückgebliebenen Sicherheitskopien zurückholen oder diese entfernen</translation>
    </message>
    <message>
        <source>Velmaro takes a safety copy (tables/*.vlx) of each table before an edit and removes it
afterwards. A copy left without the edit&apos;s journal (by a power cut, an older tool or
by hand) that differs from its table stops every edit until you choose:
  restore  put every table back from its safety copy
  discard  keep the tables as they are and remove the copies
Exit 2 when there is no such copy, or when a cut-off edit&apos;s journal is there
(opening the folder again handles that); 1 when it fails (nothing changed).</source>
        <translation>Velmaro legt vor jeder Änderung eine Sicherheitskopie (tables/*.vlx) jeder Tabelle an und
entfernt sie danach. Eine Kopie ohne das Journal der Änderung (durch einen Stromausfall, ein
älteres Programm oder von Hand), die sich von ihrer Tabelle unterscheidet, hält jede Änderung
an, bis Sie wählen:
  restore  jede Tabelle aus ihrer Sicherheitskopie zurückholen
  discard  die Tabellen behalten, wie sie sind, und die Kopien entfernen
Exit 2, wenn es keine solche Kopie gibt oder das Journal einer abgebrochenen Änderung da ist
(erneutes Öffnen des Ordners erledigt das); 1, wenn es fehlschlägt (nichts geändert).</translation>
    </message>
    <message>
        <source>print the car package read from a package or a plain car mod</source>
        <translation>das Auto-Paket ausgeben, das aus einem Paket oder einer einfachen Auto-Mod gelesen wird</translation>
    </message>
    <message>
        <source>the car mod %1 does not tell every key of the car&apos;s package; nothing was changed. The keys it lacks (give name, manufacturer and propertiesOf as --name, --manufacturer and --properties-of):</source>
        <translation>die Auto-Mod %1 verrät nicht jeden Schlüssel des Auto-Pakets; nichts wurde geändert. Die Schlüssel, die ihr fehlen (geben Sie name, manufacturer und propertiesOf als --name, --manufacturer und --properties-of an):</translation>
    </message>
    <message>
        <source>--name, --manufacturer and --properties-of complete a plain car mod; %1 is a car package, which names them itself</source>
        <translation>--name, --manufacturer und --properties-of ergänzen eine einfache Auto-Mod; %1 ist ein Auto-Paket, das sie selbst nennt</translation>
    </message>
    <message>
        <source>a plain car mod&apos;s car name</source>
        <translation>der Name des Autos einer einfachen Auto-Mod</translation>
    </message>
    <message>
        <source>a plain car mod&apos;s manufacturer, by number or exact name</source>
        <translation>der Hersteller einer einfachen Auto-Mod, über Nummer oder genauen Namen</translation>
    </message>
    <message>
        <source>a plain car mod&apos;s vehicle to take properties of, by number or name</source>
        <translation>das Fahrzeug, dessen Eigenschaften eine einfache Auto-Mod übernimmt, über Nummer oder Namen</translation>
    </message>
    <message>
        <source>PACKAGE may also be a plain car mod, a folder or .zip with models/ and maps/ and no
.json file: its package is the one &quot;inspect&quot; prints, and what its files cannot
tell is given as options: --name, --manufacturer and --properties-of. Without them
it is refused with exit code 2, naming the keys it lacks.</source>
        <translation>PACKAGE darf auch eine einfache Auto-Mod sein, ein Ordner oder eine .zip mit models/ und
maps/ und ohne .json-Datei; deren Paket ist das, das „inspect“ ausgibt, und was ihre Dateien
nicht verraten, wird als Optionen angegeben: --name, --manufacturer und --properties-of.
Ohne sie wird sie mit Exit-Code 2 abgelehnt, unter Nennung der fehlenden Schlüssel.</translation>
    </message>
    <message>
        <source>PATH is a package&apos;s .json file, a folder or .zip archive holding one, or a plain car
mod: a folder or .zip with models/ and maps/ and no .json file, whose package is
read from its files&apos; names. The package is printed as JSON, as add-car reads it;
what the files do not tell (a texture no maps/ folder has) is said on stderr, then
each key the package lacks, one a line. A game directory, when there is one, is
searched for textures already in its maps/, and a model name one of its cars
uses already is named. Exit code 0 when the package is
complete, 2 when keys are missing or PATH holds no car.</source>
        <translation>PATH ist die .json-Datei eines Pakets, ein Ordner oder .zip-Archiv, das eine enthält,
oder eine einfache Auto-Mod: ein Ordner oder eine .zip mit models/ und maps/ und ohne
.json-Datei, deren Paket aus den Namen ihrer Dateien gelesen wird. Das Paket wird als
JSON ausgegeben, so wie add-car es liest; was die Dateien nicht verraten (eine Textur,
die kein maps/-Ordner hat), steht auf stderr, danach jeder Schlüssel, der dem Paket
fehlt, einer je Zeile. Ein Spielverzeichnis, wenn es eines gibt, wird nach Texturen
durchsucht, die schon in seinem maps/ liegen, und ein Modellname, den eines seiner Autos
schon verwendet, wird genannt. Exit-Code 0, wenn das Paket vollständig
ist, 2, wenn Schlüssel fehlen oder PATH kein Auto enthält.</translation>
    </message>
    <message numerus="yes">
        <source>there is no manufacturer number %1 (1 to %n are listed)</source>
        <translation>
            <numerusform>es gibt keinen Hersteller Nummer %1 (nur %n ist aufgeführt)</numerusform>
            <numerusform>es gibt keinen Hersteller Nummer %1 (1 bis %n sind aufgeführt)</numerusform>
        </translation>
    </message>
    <message>
        <source>no manufacturer is listed as &quot;%1&quot;</source>
        <translation>kein Hersteller ist als „%1“ aufgeführt</translation>
    </message>
    <message>
        <source>%1 holds no car &quot;%2&quot; (give its number or its exact name as the listing prints them)</source>
        <translation>%1 enthält kein Auto „%2“ (geben Sie seine Nummer oder seinen genauen Namen an, wie die Liste sie ausgibt)</translation>
    </message>
    <message>
        <source>car %1 of %2 is named twice</source>
        <translation>Auto %1 aus %2 ist zweimal genannt</translation>
    </message>
    <message>
        <source>car %1 &quot;%2&quot; of %3 is installed already: a car of the game has its model name &quot;%4&quot;</source>
        <translation>Auto %1 „%2“ aus %3 ist schon eingebaut: ein Auto des Spiels hat seinen Modellnamen „%4“</translation>
    </message>
    <message>
        <source>car %1 &quot;%2&quot; of %3 cannot be imported: its colour models %4 are neither in its models folder nor in the game&apos;s</source>
        <translation>Auto %1 „%2“ aus %3 kann nicht übernommen werden: seine Farbmodelle %4 liegen weder in dessen models-Ordner noch in dem des Spiels</translation>
    </message>
    <message>
        <source>name the game&apos;s manufacturer for it with --manufacturer REF</source>
        <translation>nennen Sie mit --manufacturer REF den Hersteller des Spiels dafür</translation>
    </message>
    <message>
        <source>car %1 &quot;%2&quot;: %3</source>
        <translation>Auto %1 „%2“: %3</translation>
    </message>
    <message>
        <source>No car was imported from %1.</source>
        <translation>Aus %1 wurde kein Auto übernommen.</translation>
    </message>
    <message>
        <source>--manufacturer goes with the cars to import</source>
        <translation>--manufacturer gehört zu den Autos, die übernommen werden sollen</translation>
    </message>
    <message>
        <source>the game&apos;s manufacturer, by number or exact name, for a car whose own it lacks</source>
        <translation>der Hersteller des Spiels, über Nummer oder genauen Namen, für ein Auto, dessen eigenen es nicht hat</translation>
    </message>
    <message>
        <source>list the cars of another game folder or of a mod that ships whole
tables, or import the cars named into the game in one edit</source>
        <translation>die Autos eines anderen Spielordners oder einer Mod mit ganzen Tabellen auflisten,
oder die genannten Autos in einer Änderung ins Spiel übernehmen</translation>
    </message>
    <message>
        <source>SOURCE is a folder or .zip archive holding tables/carindex.def, carcyclopedia.def
and vehicles.bin, with its models/ and maps/: another game folder, or a car mod
that ships whole tables. Its tables are only read.</source>
        <translation>SOURCE ist ein Ordner oder .zip-Archiv mit tables/carindex.def, carcyclopedia.def
und vehicles.bin, dazu models/ und maps/: ein anderer Spielordner oder eine
Auto-Mod mit ganzen Tabellen. Deren Tabellen werden nur gelesen.</translation>
    </message>
    <message>
        <source>Without CAR, prints each car of SOURCE as NUMBER, NAME and STATE with a TAB between
them; STATE is &quot;new&quot;, &quot;installed&quot; (a car of the game has its model name) or
&quot;files missing&quot; (a colour model is neither in SOURCE&apos;s models/ nor in the game&apos;s).</source>
        <translation>Ohne CAR wird jedes Auto von SOURCE als NUMBER, NAME und STATE ausgegeben, mit
einem TAB dazwischen; STATE ist „new“, „installed“ (ein Auto des Spiels hat seinen
Modellnamen) oder „files missing“ (ein Farbmodell liegt weder in models/ von
SOURCE noch in dem des Spiels).</translation>
    </message>
    <message>
        <source>With CARs (numbers or exact names as listed), installs them in one edit, as add-car
would, with their own names, texts, records, models, textures and pictures; one
that cannot be imported is refused with exit code 2 and nothing changes. What was
taken from the game instead of SOURCE is said on stderr.</source>
        <translation>Mit CARs (Nummern oder genaue Namen wie aufgelistet) werden sie in einer Änderung
eingebaut, wie add-car es täte, mit ihren eigenen Namen, Texten, Datensätzen,
Modellen, Texturen und Bildern; eines, das nicht übernommen werden kann, wird mit
Exit-Code 2 abgelehnt, und nichts ändert sich. Was statt aus SOURCE aus dem Spiel
genommen wurde, steht auf stderr.</translation>
    </message>
    <message>
        <source>--view must be side, front, back, top or three-quarter, not &quot;%1&quot;</source>
        <translation>--view muss side, front, back, top oder three-quarter sein, nicht „%1“</translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT in pixels, each %1 to %2, such as 640x400, not &quot;%3&quot;</source>
        <translation>--size muss BREITExHÖHE in Pixeln sein, jeweils %1 bis %2, etwa 640x400, nicht „%3“</translation>
    </message>
    <message>
        <source>the folder %1 given with --maps does not exist</source>
        <translation>der mit --maps angegebene Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>car %1 &quot;%2&quot; has no colour model in the game&apos;s models folder: the game takes it from its archives, which cannot be drawn</source>
        <translation>Auto %1 „%2“ hat kein Farbmodell im Ordner models des Spiels: Das Spiel nimmt es aus seinen Archiven, die sich nicht zeichnen lassen</translation>
    </message>
    <message>
        <source>cannot write the picture %1: %2</source>
        <translation>das Bild %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it cannot be encoded</source>
        <translation>es lässt sich nicht kodieren</translation>
    </message>
    <message>
        <source>--car CAR takes the place of MODEL: give OUT alone</source>
        <translation>--car CAR tritt an die Stelle von MODEL: Geben Sie nur OUT an</translation>
    </message>
    <message>
        <source>--maps goes with a MODEL file; an installed car&apos;s textures are in the game&apos;s maps folder</source>
        <translation>--maps gehört zu einer Datei MODEL; die Texturen eines eingebauten Autos liegen im Ordner maps des Spiels</translation>
    </message>
    <message>
        <source>the texture %1 cannot be read, and is drawn as a checker pattern: %2</source>
        <translation>die Textur %1 kann nicht gelesen werden und wird als Schachbrettmuster gezeichnet: %2</translation>
    </message>
    <message>
        <source>draw an installed car, by number or exact name, in place of MODEL:
its first colour, with the textures of the game&apos;s maps folder</source>
        <translation>statt MODEL ein eingebautes Auto zeichnen, nach Nummer oder genauem
Namen: seine erste Farbe, mit den Texturen aus dem Ordner maps des Spiels</translation>
    </message>
    <message>
        <source>the folder of the model&apos;s textures; without it, the model&apos;s own
folder and a maps folder beside it</source>
        <translation>der Ordner der Texturen des Modells; ohne ihn der Ordner des Modells
und ein Ordner maps daneben</translation>
    </message>
    <message>
        <source>where the model is seen from (three-quarter when not given)</source>
        <translation>woher das Modell gesehen wird (three-quarter, wenn nicht angegeben)</translation>
    </message>
    <message>
        <source>the picture&apos;s width and height in pixels, 16 to 4096 each
(640x400 when not given)</source>
        <translation>Breite und Höhe des Bildes in Pixeln, jeweils 16 bis 4096
(640x400, wenn nicht angegeben)</translation>
    </message>
    <message>
        <source>draw a .4ds model, or an installed car (--car CAR OUT), into
a PNG picture</source>
        <translation>ein .4ds-Modell oder ein eingebautes Auto (--car CAR OUT) in
ein PNG-Bild zeichnen</translation>
    </message>
    <message>
        <source>MODEL is a .4ds model file, OUT the PNG picture to write. The textures its materials
name are looked for whatever their letter case; a texture that is not found or cannot
be read is drawn as a checker pattern. Prints &quot;triangles&quot;, a TAB and the number of
triangles drawn, then &quot;missing texture&quot;, a TAB and the name, for each texture not
found; a texture that cannot be read is named on stderr.</source>
        <translation>MODEL ist eine .4ds-Modelldatei, OUT das zu schreibende PNG-Bild. Die Texturen, die
seine Materialien nennen, werden ohne Rücksicht auf Groß- und Kleinschreibung gesucht;
eine Textur, die nicht gefunden wird oder sich nicht lesen lässt, wird als
Schachbrettmuster gezeichnet. Gibt „triangles“, einen TAB und die Zahl der gezeichneten
Dreiecke aus, dann für jede nicht gefundene Textur „missing texture“, einen TAB und
ihren Namen; eine Textur, die sich nicht lesen lässt, wird auf stderr genannt.</translation>
    </message>
</context>
<context>
    <name>EditNotices</name>
    <message>
        <source>A safety copy left by an earlier change held what its table holds and was removed: %1.</source>
        <translation>Eine Sicherheitskopie, die eine frühere Änderung hinterlassen hatte, enthielt dasselbe wie ihre Tabelle und wurde entfernt: %1.</translation>
    </message>
    <message>
        <source>Not every table could be put back as it was. These safety copies hold the tables as they were before; they were kept so that you can copy each one over its table:</source>
        <translation>Nicht jede Tabelle konnte wiederhergestellt werden. Diese Sicherheitskopien enthalten die Tabellen, wie sie vorher waren; sie wurden behalten, damit Sie jede über ihre Tabelle kopieren können:</translation>
    </message>
    <message>
        <source>The car was added to the tables, but these of its files could not be copied:</source>
        <translation>Das Auto wurde in die Tabellen eingetragen, aber diese seiner Dateien konnten nicht kopiert werden:</translation>
    </message>
    <message>
        <source>The car was removed from the tables, but these of its files could not be removed or renamed:</source>
        <translation>Das Auto wurde aus den Tabellen gelöscht, aber diese seiner Dateien konnten nicht gelöscht oder umbenannt werden:</translation>
    </message>
    <message>
        <source>Preview picture not copied</source>
        <translation>Vorschaubild nicht kopiert</translation>
    </message>
    <message>
        <source>The car was added, but its preview picture could not be copied from this file:</source>
        <translation>Das Auto wurde hinzugefügt, aber sein Vorschaubild konnte nicht aus dieser Datei kopiert werden:</translation>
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
        <source>The cars were added to the tables, but these of their files could not be copied:</source>
        <translation>Die Autos wurden in die Tabellen eingetragen, aber diese ihrer Dateien konnten nicht kopiert werden:</translation>
    </message>
</context>
<context>
    <name>FolderProblem</name>
    <message>
        <source>This folder does not exist.</source>
        <translation>Diesen Ordner gibt es nicht.</translation>
    </message>
    <message>
        <source>This is not the game directory but a part of it. The game directory is %1: choose that folder.</source>
        <translation>Das ist nicht das Spielverzeichnis, sondern ein Teil davon. Das Spielverzeichnis ist %1: Wählen Sie diesen Ordner.</translation>
    </message>
    <message>
        <source>This folder has no &quot;tables&quot; folder: it is not Mafia&apos;s game directory.</source>
        <translation>Dieser Ordner hat keinen Ordner „tables“: Er ist nicht das Spielverzeichnis von Mafia.</translation>
    </message>
    <message>
        <source>tables/version.txt is missing or cannot be read: it names the game&apos;s language, without which Velmaro cannot find the text database.</source>
        <translation>tables/version.txt fehlt oder ist nicht lesbar: Die Datei nennt die Sprache des Spiels, ohne die Velmaro die Textdatenbank nicht findet.</translation>
    </message>
    <message>
        <source>These tables are missing, so the files cannot be loaded: %1.</source>
        <translation>Diese Tabellen fehlen, daher können die Dateien nicht geladen werden: %1.</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is not the game directory but a part of it; the game directory is %2</source>
        <translation>%1 ist nicht das Spielverzeichnis, sondern ein Teil davon; das Spielverzeichnis ist %2</translation>
    </message>
    <message>
        <source>%1 holds no tables/version.txt, so the tables cannot be loaded</source>
        <translation>%1 enthält keine tables/version.txt, daher können die Tabellen nicht geladen werden</translation>
    </message>
    <message>
        <source>%1 is missing in %2</source>
        <translation>%1 fehlt in %2</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>(The whole text is in the details.)</source>
        <translation>(Der ganze Text steht in den Details.)</translation>
    </message>
    <message>
        <source>Change nothing</source>
        <translation>Nichts ändern</translation>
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
        <translation>Das Auto „%1“ wurde erfolgreich zum Hersteller „%2“ hinzugefügt.</translation>
    </message>
    <message>
        <source>Car not added</source>
        <translation>Auto nicht hinzugefügt</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; could not be added to the manufacturer &quot;%2&quot;.</source>
        <translation>Das Auto „%1“ konnte nicht zum Hersteller „%2“ hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Car removed successfully</source>
        <translation>Auto erfolgreich gelöscht</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; was removed successfully.</source>
        <translation>Das Auto „%1“ wurde erfolgreich gelöscht.</translation>
    </message>
    <message>
        <source>Car not removed</source>
        <translation>Auto nicht gelöscht</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; could not be removed.</source>
        <translation>Das Auto „%1“ konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Manufacturer added successfully</source>
        <translation>Hersteller erfolgreich hinzugefügt</translation>
    </message>
    <message>
        <source>The manufacturer &quot;%1&quot; was added successfully.</source>
        <translation>Der Hersteller „%1“ wurde erfolgreich hinzugefügt.</translation>
    </message>
    <message>
        <source>Manufacturer not added</source>
        <translation>Hersteller nicht hinzugefügt</translation>
    </message>
    <message>
        <source>The manufacturer &quot;%1&quot; could not be added.</source>
        <translation>Der Hersteller „%1“ konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Help file not found</source>
        <translation>Hilfe-Datei nicht gefunden</translation>
    </message>
    <message>
        <source>The help file could not be found.</source>
        <translation>Die Hilfe-Datei konnte nicht gefunden werden.</translation>
    </message>
    <message>
        <source>Change undone</source>
        <translation>Änderung rückgängig gemacht</translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; was undone.</source>
        <translation>Die Änderung „%1“ wurde rückgängig gemacht.</translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; could not be undone.</source>
        <translation>Die Änderung „%1“ konnte nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Velmaro&apos;s backup of this table, %1, holds it as it was before the last edit made with &quot;Create backups&quot;: copy it to %2, together with the backups that edit made of the other tables (the .bak files of the same time), and load the files again.</source>
        <translation>Velmaros Sicherung dieser Tabelle, %1, enthält sie so, wie sie vor der letzten Änderung mit „Backups erstellen“ war: Kopieren Sie sie nach %2, zusammen mit den Sicherungen, die diese Änderung von den anderen Tabellen angelegt hat (die .bak-Dateien derselben Zeit), und laden Sie die Dateien erneut.</translation>
    </message>
    <message>
        <source>Velmaro has no backup of this table that could help. Put %1 back from a copy of your own, or have the game&apos;s files checked or the game installed again (Steam and GOG can verify the files); cars installed since then must be installed again.</source>
        <translation>Velmaro hat keine Sicherung dieser Tabelle, die helfen könnte. Stellen Sie %1 aus einer eigenen Kopie wieder her, oder lassen Sie die Dateien des Spiels prüfen oder das Spiel neu installieren (Steam und GOG können die Dateien überprüfen); seither installierte Autos müssen dann erneut installiert werden.</translation>
    </message>
    <message>
        <source>Not in the history</source>
        <translation>Nicht im Verlauf</translation>
    </message>
    <message>
        <source>The edit is not in the history and cannot be undone: %1</source>
        <translation>Die Änderung steht nicht im Verlauf und lässt sich nicht rückgängig machen: %1</translation>
    </message>
    <message>
        <source>Cars not imported</source>
        <translation>Autos nicht importiert</translation>
    </message>
    <message>
        <source>The cars could not be imported.</source>
        <translation>Die Autos konnten nicht importiert werden.</translation>
    </message>
</context>
<context>
    <name>PackageArchive</name>
    <message>
        <source>the archive %1 holds several .json files side by side: %2</source>
        <translation>das Archiv %1 enthält mehrere .json-Dateien nebeneinander: %2</translation>
    </message>
    <message>
        <source>the archive %1 holds no car package: no .json file at its top or in its one top folder</source>
        <translation>das Archiv %1 enthält kein Autopaket: keine .json-Datei oben im Archiv oder in seinem einen obersten Ordner</translation>
    </message>
    <message>
        <source>the archive %1 does not exist</source>
        <translation>das Archiv %1 existiert nicht</translation>
    </message>
    <message>
        <source>the archive %1 cannot be read: %2</source>
        <translation>das Archiv %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>no temporary folder could be made to unpack the archive %1 in: %2</source>
        <translation>es konnte kein temporärer Ordner zum Entpacken des Archivs %1 angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>the archive %1 is not a zip archive</source>
        <translation>das Archiv %1 ist kein Zip-Archiv</translation>
    </message>
    <message numerus="yes">
        <source>the archive %1 holds more than %n entries</source>
        <translation>
            <numerusform>das Archiv %1 hat mehr als %n Eintrag</numerusform>
            <numerusform>das Archiv %1 hat mehr als %n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the archive %1 cannot be read: it is damaged or cut off</source>
        <translation>das Archiv %1 kann nicht gelesen werden: es ist beschädigt oder abgeschnitten</translation>
    </message>
    <message>
        <source>the archive %1 unpacks to more than %2; the entry %3 goes beyond</source>
        <translation>das Archiv %1 wird entpackt größer als %2; der Eintrag %3 geht darüber hinaus</translation>
    </message>
    <message>
        <source>the entry %1 of the archive %2 is refused: %3</source>
        <extracomment>%1 is an entry&apos;s name in quotes, %2 the archive, %3 why: &quot;it is a symbolic link&quot;.</extracomment>
        <translation>der Eintrag %1 des Archivs %2 wird abgelehnt: %3</translation>
    </message>
    <message>
        <source>the entry %1 of the archive %2 cannot be unpacked: %3</source>
        <translation>der Eintrag %1 des Archivs %2 kann nicht entpackt werden: %3</translation>
    </message>
    <message>
        <source>its name leads out of the package&apos;s folder</source>
        <translation>sein Name führt aus dem Ordner des Pakets hinaus</translation>
    </message>
    <message>
        <source>its name cannot be a file&apos;s name on Windows</source>
        <translation>sein Name kann unter Windows kein Dateiname sein</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>er ist verschlüsselt</translation>
    </message>
    <message>
        <source>it is packed with a method other than deflate</source>
        <translation>er ist mit einem anderen Verfahren als Deflate gepackt</translation>
    </message>
    <message>
        <source>it is a folder with content</source>
        <translation>er ist ein Ordner mit Inhalt</translation>
    </message>
    <message>
        <source>it unpacks to more than %1 times its packed size, as a zip bomb does</source>
        <translation>er wird entpackt mehr als %1-mal so groß wie gepackt, wie bei einer Zip-Bombe</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>er ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is neither a file nor a folder</source>
        <translation>er ist weder eine Datei noch ein Ordner</translation>
    </message>
    <message>
        <source>the entry %1 has the same name (letter case aside)</source>
        <translation>der Eintrag %1 hat denselben Namen (abgesehen von Groß- und Kleinschreibung)</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>er ist beschädigt</translation>
    </message>
    <message>
        <source>it unpacks to more bytes than it declares</source>
        <translation>er wird entpackt größer, als er angibt</translation>
    </message>
    <message>
        <source>the archive %1 cannot be written: %2</source>
        <translation>das Archiv %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>the file %1 cannot be read: %2</source>
        <translation>die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder</source>
        <translation>Der Ordner kann nicht angelegt werden:</translation>
    </message>
    <message>
        <source>Cannot copy</source>
        <translation>Kopieren nicht möglich:</translation>
    </message>
    <message>
        <source>Cannot write</source>
        <translation>Schreiben nicht möglich:</translation>
    </message>
</context>
<context>
    <name>PictureThumbnail</name>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Cannot read this picture</source>
        <translation>Dieses Bild lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>This picture is too large</source>
        <translation>Dieses Bild ist zu groß</translation>
    </message>
</context>
<context>
    <name>PreviewTexts</name>
    <message>
        <source>the picture is larger than %1 pixels on a side, or its file larger than %2 MiB</source>
        <translation>das Bild ist auf einer Seite größer als %1 Pixel, oder seine Datei größer als %2 MiB</translation>
    </message>
    <message>
        <source>the file is no BMP or TGA picture that can be read, or it is damaged</source>
        <translation>die Datei ist kein lesbares BMP- oder TGA-Bild, oder sie ist beschädigt</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>dafür ist nicht genug Arbeitsspeicher frei</translation>
    </message>
    <message>
        <source>the file %1 does not exist</source>
        <translation>die Datei %1 existiert nicht</translation>
    </message>
    <message>
        <source>the file %1 is larger than %2 MiB, which no model of the game comes near</source>
        <translation>die Datei %1 ist größer als %2 MiB, was kein Modell des Spiels auch nur annähernd erreicht</translation>
    </message>
    <message>
        <source>the file %1 cannot be read: %2</source>
        <translation>die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the file %1 cannot be shown: there is not enough memory</source>
        <translation>die Datei %1 kann nicht gezeigt werden: Es ist nicht genug Arbeitsspeicher frei</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>Run Velmaro as administrator, or keep the game in a folder you own (not below C:\Program Files)</source>
        <translation>Starten Sie Velmaro als Administrator oder legen Sie das Spiel in einen Ordner, der Ihnen gehört (nicht unter C:\Program Files)</translation>
    </message>
    <message>
        <source>Give yourself the right to write to the game&apos;s folder, or keep the game in a folder you own</source>
        <translation>Geben Sie sich das Recht, in den Ordner des Spiels zu schreiben, oder legen Sie das Spiel in einen Ordner, der Ihnen gehört</translation>
    </message>
    <message>
        <source>The file is in use by another program, most likely the game: close the game and try again</source>
        <translation>Die Datei wird von einem anderen Programm benutzt, wahrscheinlich vom Spiel: Schließen Sie das Spiel und versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <source>The file is read-only: clear its read-only attribute (in its properties) and try again</source>
        <translation>Die Datei ist schreibgeschützt: Entfernen Sie das Attribut „Schreibgeschützt“ (in ihren Eigenschaften) und versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <source>Velmaro may not change files in this folder. %1</source>
        <translation>Velmaro darf in diesem Ordner keine Dateien ändern. %1</translation>
    </message>
    <message>
        <source>the file was not found in the game directory</source>
        <translation>die Datei wurde im Spielverzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>cannot open %1 for reading and writing: %2</source>
        <translation>%1 kann nicht zum Lesen und Schreiben geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it lists %1 cars but carcyclopedia.def lists %2</source>
        <translation>sie führt %1 Autos, carcyclopedia.def aber %2</translation>
    </message>
    <message>
        <source>its %1-byte records do not fit the %2-byte records of carcyclopedia.def</source>
        <translation>ihre Datensätze von %1 Byte passen nicht zu den Datensätzen von %2 Byte in carcyclopedia.def</translation>
    </message>
    <message>
        <source>the file holds no car record</source>
        <translation>die Datei enthält keinen Datensatz eines Autos</translation>
    </message>
    <message>
        <source>the manufacturer menu section is too short to hold its frame blocks</source>
        <translation>der Abschnitt des Herstellermenüs ist zu kurz für seine Rahmenblöcke</translation>
    </message>
    <message>
        <source>the record length %1 runs past the end of the file</source>
        <translation>die Datensatzlänge %1 reicht über das Ende der Datei hinaus</translation>
    </message>
    <message>
        <source>the entry count is %1; a text database needs at least one entry</source>
        <translation>die Anzahl der Einträge ist %1; eine Textdatenbank braucht mindestens einen Eintrag</translation>
    </message>
    <message>
        <source>the file does not end with the NUL byte of its last text; it is cut short</source>
        <translation>die Datei endet nicht mit dem NUL-Byte ihres letzten Textes; sie ist gekürzt</translation>
    </message>
    <message>
        <source>the text offsets %1 to %2 are out of order or beyond the end of the file</source>
        <translation>die Textpositionen %1 bis %2 sind nicht in Reihenfolge oder liegen hinter dem Ende der Datei</translation>
    </message>
    <message>
        <source>%1, record %2, offset %3</source>
        <translation>%1, Datensatz %2, Position %3</translation>
    </message>
    <message>
        <source>%1, offset %2</source>
        <translation>%1, Position %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>cannot create the new file</source>
        <translation>die neue Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot give the new file the permissions of the old one</source>
        <translation>die neue Datei kann nicht die Rechte der alten bekommen</translation>
    </message>
    <message>
        <source>cannot write the new file</source>
        <translation>die neue Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot flush the new file to the disk</source>
        <translation>die neue Datei kann nicht auf die Festplatte geschrieben werden</translation>
    </message>
    <message>
        <source>cannot close the new file</source>
        <translation>die neue Datei kann nicht geschlossen werden</translation>
    </message>
    <message>
        <source>cannot put the new file in place</source>
        <translation>die neue Datei kann nicht an ihren Platz gelegt werden</translation>
    </message>
    <message>
        <source>cannot rename the file</source>
        <translation>die Datei kann nicht umbenannt werden</translation>
    </message>
    <message>
        <source>the journal names a path outside the game folder: %1</source>
        <translation>das Protokoll nennt einen Pfad außerhalb des Spielverzeichnisses: %1</translation>
    </message>
    <message>
        <source>another Velmaro is editing this game folder</source>
        <translation>ein anderes Velmaro ändert gerade dieses Spielverzeichnis</translation>
    </message>
    <message>
        <source>%1 is not a journal Velmaro can read; it was left alone</source>
        <translation>%1 ist kein Protokoll, das Velmaro lesen kann; es wurde nicht angerührt</translation>
    </message>
    <message>
        <source>An edit of this game folder was cut off. These tables were put back as they were before it:</source>
        <translation>Eine Änderung in diesem Spielverzeichnis wurde abgebrochen. Diese Tabellen wurden wiederhergestellt, wie sie vorher waren:</translation>
    </message>
    <message>
        <source>An edit of this game folder was cut off before it changed any table.</source>
        <translation>Eine Änderung in diesem Spielverzeichnis wurde abgebrochen, bevor sie eine Tabelle geändert hatte.</translation>
    </message>
    <message>
        <source>These files it had left were removed:</source>
        <translation>Diese von ihr hinterlassenen Dateien wurden gelöscht:</translation>
    </message>
    <message>
        <source>Not everything could be done; Velmaro tries again when the folder is opened next:</source>
        <translation>Nicht alles konnte erledigt werden; Velmaro versucht es erneut, wenn der Ordner das nächste Mal geöffnet wird:</translation>
    </message>
    <message>
        <source>the tables folder %1 cannot be written to (Velmaro could not create its lock file there); nothing was changed. %2</source>
        <translation>in den Tabellenordner %1 kann nicht geschrieben werden (Velmaro konnte dort seine Sperrdatei nicht anlegen); nichts wurde geändert. %2</translation>
    </message>
    <message>
        <source>another Velmaro (process %1) is editing the tables of this game folder; nothing was changed. Try again when it has finished.</source>
        <translation>ein anderes Velmaro (Prozess %1) ändert gerade die Tabellen dieses Spielverzeichnisses; nichts wurde geändert. Versuchen Sie es noch einmal, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>an earlier edit of this game folder was cut off and could not be undone yet; open the folder again to finish undoing it</source>
        <translation>eine frühere Änderung in diesem Spielverzeichnis wurde abgebrochen und konnte noch nicht rückgängig gemacht werden; öffnen Sie den Ordner erneut, um das abzuschließen</translation>
    </message>
    <message>
        <source>%1 is already there, left by an earlier edit or another program. Put it back over %2 if that file is damaged, or move it away; nothing was changed.</source>
        <translation>%1 ist schon vorhanden, hinterlassen von einer früheren Änderung oder einem anderen Programm. Kopieren Sie sie über %2, falls diese Datei beschädigt ist, oder verschieben Sie sie; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>the safety copy could not be made, so nothing was changed: %1</source>
        <translation>die Sicherheitskopie konnte nicht angelegt werden, daher wurde nichts geändert: %1</translation>
    </message>
    <message>
        <source>the backup could not be made, so nothing was changed: %1</source>
        <translation>die Sicherung konnte nicht angelegt werden, daher wurde nichts geändert: %1</translation>
    </message>
    <message>
        <source>%1; putting the tables back did not finish (%2); Velmaro tries again when the folder is opened next</source>
        <translation>%1; das Wiederherstellen der Tabellen wurde nicht fertig (%2); Velmaro versucht es erneut, wenn der Ordner das nächste Mal geöffnet wird</translation>
    </message>
    <message>
        <source>no file was chosen for the %1</source>
        <translation>für „%1“ wurde keine Datei gewählt</translation>
    </message>
    <message>
        <source>the file %1 (%2) does not exist</source>
        <translation>die Datei %1 (%2) gibt es nicht</translation>
    </message>
    <message>
        <source>the file %1 (%2) cannot be read</source>
        <translation>die Datei %1 (%2) kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>there is no manufacturer at position %1</source>
        <translation>an Position %1 gibt es keinen Hersteller</translation>
    </message>
    <message>
        <source>the game can tell only the first 32 manufacturers apart</source>
        <translation>das Spiel kann nur die ersten 32 Hersteller unterscheiden</translation>
    </message>
    <message>
        <source>there is no vehicle at position %1</source>
        <translation>an Position %1 gibt es kein Fahrzeug</translation>
    </message>
    <message>
        <source>there is no car at position %1 for the %2</source>
        <translation>an Position %1 gibt es kein Auto für „%2“</translation>
    </message>
    <message>
        <source>explosion model</source>
        <translation>Explosionsmodell</translation>
    </message>
    <message>
        <source>preview picture</source>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <source>shadow model</source>
        <translation>Schattenmodell</translation>
    </message>
    <message>
        <source>a car has 1 to 5 colours, not %1</source>
        <translation>ein Auto hat 1 bis 5 Farben, nicht %1</translation>
    </message>
    <message>
        <source>the car data holds a NUL character</source>
        <translation>die Fahrzeugdaten enthalten ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>colour %1 needs a name</source>
        <translation>Farbe %1 braucht einen Namen</translation>
    </message>
    <message>
        <source>model of colour %1</source>
        <translation>Modell der Farbe %1</translation>
    </message>
    <message>
        <source>colour %1 needs at least one texture file</source>
        <translation>Farbe %1 braucht mindestens eine Textur-Datei</translation>
    </message>
    <message>
        <source>texture of colour %1</source>
        <translation>Textur der Farbe %1</translation>
    </message>
    <message>
        <source>common textures</source>
        <translation>gemeinsame Texturen</translation>
    </message>
    <message>
        <source>the car needs a name</source>
        <translation>das Auto braucht einen Namen</translation>
    </message>
    <message>
        <source>the car&apos;s name has %1 characters; the game keeps at most 32</source>
        <translation>der Name des Autos hat %1 Zeichen; das Spiel behält höchstens 32</translation>
    </message>
    <message>
        <source>the car&apos;s name holds a NUL character</source>
        <translation>der Name des Autos enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>the car needs a model file name</source>
        <translation>das Auto braucht einen Namen für die Modell-Datei</translation>
    </message>
    <message>
        <source>the model file name has %1 characters; the game keeps at most 28</source>
        <translation>der Name der Modell-Datei hat %1 Zeichen; das Spiel behält höchstens 28</translation>
    </message>
    <message>
        <source>the model file name &quot;%1&quot; must be a plain file name, without \ / : * ? &quot; &lt; &gt; | or control characters</source>
        <translation>der Name der Modell-Datei „%1“ muss ein einfacher Dateiname sein, ohne \ / : * ? &quot; &lt; &gt; | und ohne Steuerzeichen</translation>
    </message>
    <message>
        <source>the model file name &quot;%1&quot; must not be . or .. or end in a dot or a blank</source>
        <translation>der Name der Modell-Datei „%1“ darf nicht . oder .. sein und nicht auf einen Punkt oder ein Leerzeichen enden</translation>
    </message>
    <message>
        <source>the model file name &quot;%1&quot; is the name of a Windows device; Windows cannot create files of that name</source>
        <translation>der Name der Modell-Datei „%1“ ist der Name eines Windows-Geräts; Windows kann keine Dateien dieses Namens anlegen</translation>
    </message>
    <message>
        <source>the model file name &quot;%1&quot; is the one car %2 &quot;%3&quot; uses; its files would be replaced. Choose another name</source>
        <translation>den Namen der Modell-Datei „%1“ benutzt schon Auto %2 „%3“; seine Dateien würden ersetzt. Wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <source>the manufacturer needs a name</source>
        <translation>der Hersteller braucht einen Namen</translation>
    </message>
    <message>
        <source>the manufacturer&apos;s name holds a NUL character</source>
        <translation>der Name des Herstellers enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>the menu already holds the manufacturer &quot;%1&quot;</source>
        <translation>das Menü enthält den Hersteller „%1“ schon</translation>
    </message>
    <message>
        <source>the car-selection menu holds no manufacturer for the new car</source>
        <translation>das Menü der Autoauswahl enthält keinen Hersteller für das neue Auto</translation>
    </message>
    <message>
        <source>vehicles.bin holds no vehicle whose driving properties the new car could take</source>
        <translation>vehicles.bin enthält kein Fahrzeug, dessen Fahreigenschaften das neue Auto übernehmen könnte</translation>
    </message>
    <message>
        <source>these files exist already with other content, and the new car would replace them: %1; nothing was changed</source>
        <translation>diese Dateien gibt es schon mit anderem Inhalt, und das neue Auto würde sie ersetzen: %1; nichts wurde geändert</translation>
    </message>
    <message>
        <source>there is no car number %1</source>
        <translation>es gibt kein Auto Nummer %1</translation>
    </message>
    <message>
        <source>the last car of the game cannot be deleted</source>
        <translation>das letzte Auto des Spiels kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>the manufacturer menu is full: it holds %1 manufacturers</source>
        <translation>das Herstellermenü ist voll: es enthält %1 Hersteller</translation>
    </message>
    <message>
        <source>%1 has changed since the tables were loaded (its size was %2 bytes and is %3 now); load the tables again</source>
        <translation>%1 hat sich geändert, seit die Tabellen geladen wurden (die Größe war %2 Bytes und ist jetzt %3); laden Sie die Tabellen neu</translation>
    </message>
    <message>
        <source>%1 has changed since the tables were loaded (another program or another Velmaro has edited it); load the tables again</source>
        <translation>%1 hat sich geändert, seit die Tabellen geladen wurden (ein anderes Programm oder ein anderes Velmaro hat sie geändert); laden Sie die Tabellen neu</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>cannot rename %1: %2 already exists</source>
        <translation>%1 kann nicht umbenannt werden: %2 gibt es schon</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2: %3</source>
        <translation>%1 kann nicht in %2 umbenannt werden: %3</translation>
    </message>
    <message>
        <source>cannot put %1 in place of %2: %3</source>
        <translation>%1 kann nicht an die Stelle von %2 gelegt werden: %3</translation>
    </message>
    <message>
        <source>cannot clear the attributes of %1</source>
        <translation>die Attribute von %1 können nicht entfernt werden</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>den Ordner %1 gibt es nicht</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message numerus="yes">
        <source>its size of %n bytes is not a whole number of %1-byte records; the file is cut short or damaged</source>
        <translation>
            <numerusform>ihre Größe von %n Byte ist kein Vielfaches der %1 Byte langen Datensätze; die Datei ist gekürzt oder beschädigt</numerusform>
            <numerusform>ihre Größe von %n Bytes ist kein Vielfaches der %1 Byte langen Datensätze; die Datei ist gekürzt oder beschädigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file ends after %n bytes, before the end of the value read here</source>
        <translation>
            <numerusform>die Datei endet nach %n Byte, vor dem Ende des hier gelesenen Werts</numerusform>
            <numerusform>die Datei endet nach %n Bytes, vor dem Ende des hier gelesenen Werts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file holds %n menu section markers; the manufacturer menu needs %1</source>
        <translation>
            <numerusform>die Datei enthält %n Abschnittsmarke des Menüs; das Herstellermenü braucht %1</numerusform>
            <numerusform>die Datei enthält %n Abschnittsmarken des Menüs; das Herstellermenü braucht %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the manufacturer menu&apos;s block area of %n bytes is not a whole number of 36-byte blocks</source>
        <translation>
            <numerusform>der Blockbereich des Herstellermenüs von %n Byte ist kein Vielfaches von 36-Byte-Blöcken</numerusform>
            <numerusform>der Blockbereich des Herstellermenüs von %n Bytes ist kein Vielfaches von 36-Byte-Blöcken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the block count %1 does not match a file of %n bytes with at least one manufacturer item</source>
        <translation>
            <numerusform>die Blockanzahl %1 passt nicht zu einer Datei von %n Byte mit mindestens einem Hersteller</numerusform>
            <numerusform>die Blockanzahl %1 passt nicht zu einer Datei von %n Bytes mit mindestens einem Hersteller</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the entry count %1 does not fit a file of %n bytes</source>
        <translation>
            <numerusform>die Anzahl der Einträge %1 passt nicht in eine Datei von %n Byte</numerusform>
            <numerusform>die Anzahl der Einträge %1 passt nicht in eine Datei von %n Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>the car table is too short to append a record to</source>
        <translation>die Autotabelle ist zu kurz, um einen Datensatz anzuhängen</translation>
    </message>
    <message>
        <source>a manufacturer can be added to a menu of 1 to 31 entries, not %1</source>
        <translation>ein Hersteller kann nur zu einem Menü mit 1 bis 31 Einträgen hinzugefügt werden, nicht %1</translation>
    </message>
    <message>
        <source>the manufacturer menu file holds %1 items; it has room for 32</source>
        <translation>die Datei des Herstellermenüs enthält %1 Einträge; sie hat Platz für 32</translation>
    </message>
    <message>
        <source>the vehicle record &quot;%1&quot; is only %2 bytes long; a template needs at least %3</source>
        <translation>der Fahrzeug-Datensatz „%1“ ist nur %2 Bytes lang; eine Vorlage braucht mindestens %3</translation>
    </message>
    <message>
        <source>the text database would grow beyond 2 GiB</source>
        <translation>die Textdatenbank würde größer als 2 GiB</translation>
    </message>
    <message>
        <source>the text database holds no entry to number a new text from</source>
        <translation>die Textdatenbank enthält keinen Eintrag, nach dem ein neuer Text nummeriert werden könnte</translation>
    </message>
    <message>
        <source>the text id after %1 does not fit 32 bits</source>
        <translation>die Text-ID nach %1 passt nicht in 32 Bit</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes follow the last vehicle record; a record appended after them would not be where the game looks for it</source>
        <translation>
            <numerusform>%n Byte folgt auf den letzten Fahrzeug-Datensatz; ein danach angehängter Datensatz läge nicht dort, wo das Spiel ihn sucht</numerusform>
            <numerusform>%n Bytes folgen auf den letzten Fahrzeug-Datensatz; ein danach angehängter Datensatz läge nicht dort, wo das Spiel ihn sucht</numerusform>
        </translation>
    </message>
    <message>
        <source>code page %1</source>
        <translation>Codepage %1</translation>
    </message>
    <message>
        <source>the file does not start with the mark of a model, &quot;4DS&quot; and a NUL byte</source>
        <translation>die Datei beginnt nicht mit der Kennung eines Modells, „4DS“ und einem NUL-Byte</translation>
    </message>
    <message>
        <source>the model&apos;s version is %1; only version 29 can be read</source>
        <translation>das Modell hat die Version %1; nur Version 29 kann gelesen werden</translation>
    </message>
    <message numerus="yes">
        <source>the material count %1 does not fit a file of %n bytes</source>
        <translation>
            <numerusform>die Zahl der Materialien, %1, passt nicht in eine Datei von %n Byte</numerusform>
            <numerusform>die Zahl der Materialien, %1, passt nicht in eine Datei von %n Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>a texture name holds the byte %1, which no file name of the game may hold</source>
        <translation>ein Texturname enthält das Byte %1, das kein Dateiname des Spiels enthalten darf</translation>
    </message>
    <message>
        <source>a texture name is &quot;.&quot; or &quot;..&quot;, which names a folder, not a file</source>
        <translation>ein Texturname ist „.“ oder „..“ und bezeichnet damit einen Ordner, keine Datei</translation>
    </message>
    <message numerus="yes">
        <source>an animated texture has %n frames; two-digit frame numbers allow at most 100</source>
        <translation>
            <numerusform>eine animierte Textur hat %n Bild; zweistellige Bildnummern erlauben höchstens 100</numerusform>
            <numerusform>eine animierte Textur hat %n Bilder; zweistellige Bildnummern erlauben höchstens 100</numerusform>
        </translation>
    </message>
    <message>
        <source>the first frame after the materials has the type %1, not one of 1 to 17; the materials were misread or the file is damaged</source>
        <translation>das erste Objekt nach den Materialien hat den Typ %1, keinen von 1 bis 17; die Materialien wurden falsch gelesen oder die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>%1 (used by: %2)</source>
        <comment>a file and the installed cars that use it</comment>
        <translation>%1 (verwendet von: %2)</translation>
    </message>
    <message>
        <source>No texture was removed: other cars have models that cannot be read, and these might name any texture (%1)</source>
        <translation>Keine Textur wurde entfernt: Andere Autos haben Modelle, die sich nicht lesen lassen, und diese könnten jede Textur nennen (%1)</translation>
    </message>
    <message>
        <source>Some of the car&apos;s models cannot be read, so the textures they name may have stayed in maps/ (%1)</source>
        <translation>Einige Modelle des Autos lassen sich nicht lesen, daher sind die Texturen, die sie nennen, vielleicht in maps/ geblieben (%1)</translation>
    </message>
    <message>
        <source>the car&apos;s own vehicle record is not a whole record of at least %1 bytes</source>
        <translation>der eigene Fahrzeug-Datensatz des Autos ist kein ganzer Datensatz von mindestens %1 Bytes</translation>
    </message>
    <message>
        <source>added car %1 &quot;%2&quot;</source>
        <comment>history entry</comment>
        <translation>Auto %1 „%2“ hinzugefügt</translation>
    </message>
    <message>
        <source>deleted car %1 &quot;%2&quot;</source>
        <comment>history entry</comment>
        <translation>Auto %1 „%2“ gelöscht</translation>
    </message>
    <message>
        <source>added manufacturer &quot;%1&quot;</source>
        <comment>history entry</comment>
        <translation>Hersteller „%1“ hinzugefügt</translation>
    </message>
    <message>
        <source>there is no edit to undo</source>
        <translation>es gibt keine Änderung zum Rückgängigmachen</translation>
    </message>
    <message>
        <source>the history changed while the undo began; try again</source>
        <translation>der Verlauf hat sich geändert, während das Rückgängigmachen begann; versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <source>these files changed after the edit &quot;%1&quot;, so it cannot be undone; nothing was changed: %2</source>
        <translation>diese Dateien wurden nach der Änderung „%1“ geändert, daher lässt sie sich nicht rückgängig machen; nichts wurde geändert: %2</translation>
    </message>
    <message>
        <source>cannot rename the folder %1 to %2</source>
        <translation>der Ordner %1 kann nicht in %2 umbenannt werden</translation>
    </message>
    <message>
        <source>cannot remove the folder %1</source>
        <translation>der Ordner %1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>the model file name &quot;%1&quot; ends in &quot;.4ds&quot;: it is the stem to which the game adds &quot;00.4ds&quot;, &quot;01.4ds&quot;, ...; leave out &quot;.4ds&quot;</source>
        <translation>der Name der Modell-Datei „%1“ endet auf „.4ds“: Er ist der Stamm, an den das Spiel „00.4ds“, „01.4ds“, ... anhängt; lassen Sie „.4ds“ weg</translation>
    </message>
    <message numerus="yes">
        <source>%n models cannot be read: %1</source>
        <translation>
            <numerusform>%n Modell kann nicht gelesen werden: %1</numerusform>
            <numerusform>%n Modelle können nicht gelesen werden: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n models cannot be read, for different reasons</source>
        <translation>
            <numerusform>%n Modell kann nicht gelesen werden</numerusform>
            <numerusform>%n Modelle können aus verschiedenen Gründen nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot flush the folder to the disk</source>
        <translation>der Ordner kann nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <source>%1 is a safety copy left by an earlier edit that was cut off, and it differs from %2; nothing was changed. Put the tables back from the safety copies, or keep the tables as they are and remove the copies (velmaro-cli safety-copies restore|discard).</source>
        <translation>%1 ist eine Sicherheitskopie, die eine abgebrochene frühere Änderung zurückgelassen hat, und sie unterscheidet sich von %2; es wurde nichts geändert. Holen Sie die Tabellen aus den Sicherheitskopien zurück, oder behalten Sie die Tabellen, wie sie sind, und entfernen Sie die Kopien (velmaro-cli safety-copies restore|discard).</translation>
    </message>
    <message>
        <source>cannot flush the folder %1 to the disk: %2</source>
        <translation>der Ordner %1 kann nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the tables folder %1 cannot be written to</source>
        <translation>in den Tabellenordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>an edit of this game folder was cut off; opening the folder again finishes or undoes it, safety copies included</source>
        <translation>eine Änderung dieses Spielordners wurde abgebrochen; wenn Sie den Ordner erneut öffnen, wird sie abgeschlossen oder rückgängig gemacht, die Sicherheitskopien eingeschlossen</translation>
    </message>
    <message>
        <source>there is no safety copy left beside the tables</source>
        <translation>neben den Tabellen ist keine Sicherheitskopie zurückgeblieben</translation>
    </message>
    <message>
        <source>%1; Velmaro finishes it when the folder is opened next</source>
        <translation>%1; Velmaro schließt dies ab, wenn der Ordner das nächste Mal geöffnet wird</translation>
    </message>
    <message numerus="yes">
        <source>imported %n car(s) from &quot;%1&quot;</source>
        <comment>history entry</comment>
        <translation>
            <numerusform>%n Auto aus „%1“ importiert</numerusform>
            <numerusform>%n Autos aus „%1“ importiert</numerusform>
        </translation>
    </message>
    <message>
        <source>car %1 of %2 &quot;%3&quot;: %4</source>
        <comment>an imported car and why it is refused</comment>
        <translation>Auto %1 von %2 „%3“: %4</translation>
    </message>
    <message>
        <source>the car&apos;s own encyclopedia record has %1 bytes; the records of these tables have %2</source>
        <translation>der eigene Lexikon-Datensatz des Autos hat %1 Bytes; die Datensätze dieser Tabellen haben %2</translation>
    </message>
    <message>
        <source>second model of colour %1</source>
        <translation>zweites Modell der Farbe %1</translation>
    </message>
    <message>
        <source>no car was chosen to import</source>
        <translation>es wurde kein Auto zum Importieren gewählt</translation>
    </message>
    <message>
        <source>the model file name &quot;%1&quot; is also that of car %2 &quot;%3&quot; (letter case is not told apart); each car needs its own</source>
        <translation>den Namen der Modell-Datei „%1“ hat auch Auto %2 „%3“ (Groß- und Kleinschreibung zählen nicht); jedes Auto braucht seinen eigenen</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <comment>a car&apos;s number in an import and its name</comment>
        <translation>%1 „%2“</translation>
    </message>
    <message>
        <source>cars %1 and %2 would both write %3, with different content; nothing was changed</source>
        <translation>die Autos %1 und %2 würden beide %3 schreiben, mit verschiedenem Inhalt; nichts wurde geändert</translation>
    </message>
    <message>
        <source>the file %1 would be copied and also written over with other content; nothing was changed</source>
        <translation>die Datei %1 würde kopiert und zugleich mit anderem Inhalt überschrieben; nichts wurde geändert</translation>
    </message>
    <message>
        <source>these files exist already with other content, and the imported cars would replace them: %1; nothing was changed</source>
        <translation>diese Dateien gibt es schon mit anderem Inhalt, und die importierten Autos würden sie ersetzen: %1; nichts wurde geändert</translation>
    </message>
    <message>
        <source>frame %1 has the type %2, whose layout cannot be read</source>
        <translation>Objekt %1 hat den Typ %2, dessen Aufbau nicht gelesen werden kann</translation>
    </message>
    <message>
        <source>frame %1 has the visual type %2, whose layout cannot be read</source>
        <translation>Objekt %1 hat den Darstellungstyp %2, dessen Aufbau nicht gelesen werden kann</translation>
    </message>
    <message>
        <source>frame %1 points at frame %2, which does not come before it or does not exist</source>
        <translation>Objekt %1 verweist auf Objekt %2, das nicht vor ihm steht oder nicht existiert</translation>
    </message>
    <message>
        <source>frame %1 repeats the mesh of frame %2, which has no mesh of its own</source>
        <translation>Objekt %1 wiederholt das Gitternetz von Objekt %2, das kein eigenes Gitternetz hat</translation>
    </message>
    <message>
        <source>the most detailed level of frame %1&apos;s mesh has no vertices of its own</source>
        <translation>die detaillierteste Stufe des Gitternetzes von Objekt %1 hat keine eigenen Eckpunkte</translation>
    </message>
    <message numerus="yes">
        <source>a triangle of frame %1 uses vertex %2 of a mesh of %n vertices</source>
        <translation>
            <numerusform>ein Dreieck von Objekt %1 verwendet den Eckpunkt %2 eines Gitternetzes mit %n Eckpunkt</numerusform>
            <numerusform>ein Dreieck von Objekt %1 verwendet den Eckpunkt %2 eines Gitternetzes mit %n Eckpunkten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>frame %1 uses material %2 of a model of %n materials</source>
        <translation>
            <numerusform>Objekt %1 verwendet das Material %2 eines Modells mit %n Material</numerusform>
            <numerusform>Objekt %1 verwendet das Material %2 eines Modells mit %n Materialien</numerusform>
        </translation>
    </message>
    <message>
        <source>a morph region of frame %1 has the flag %2; only 1 can be read</source>
        <translation>ein Morph-Bereich von Objekt %1 hat die Kennung %2; nur 1 kann gelesen werden</translation>
    </message>
    <message numerus="yes">
        <source>the skin of frame %1 moves %2 vertices of a mesh of %n vertices</source>
        <translation>
            <numerusform>die Skin-Daten von Objekt %1 bewegen %2 Eckpunkte eines Gitternetzes mit %n Eckpunkt</numerusform>
            <numerusform>die Skin-Daten von Objekt %1 bewegen %2 Eckpunkte eines Gitternetzes mit %n Eckpunkten</numerusform>
        </translation>
    </message>
    <message>
        <source>frame %1 holds a position, size or turn that is not a number</source>
        <translation>Objekt %1 enthält eine Position, Größe oder Drehung, die keine Zahl ist</translation>
    </message>
    <message>
        <source>the model has %1 frames; at most %2 can be shown</source>
        <translation>das Modell hat %1 Objekte; höchstens %2 können angezeigt werden</translation>
    </message>
    <message>
        <source>a mesh has %1 levels of detail; at most %2 can be read</source>
        <translation>ein Gitternetz hat %1 Detailstufen; höchstens %2 können gelesen werden</translation>
    </message>
    <message>
        <source>a mesh has %1 vertices; at most %2 can be read</source>
        <translation>ein Gitternetz hat %1 Eckpunkte; höchstens %2 können gelesen werden</translation>
    </message>
    <message>
        <source>the model has %1 vertices; at most %2 can be shown</source>
        <translation>das Modell hat %1 Eckpunkte; höchstens %2 können angezeigt werden</translation>
    </message>
    <message>
        <source>the model has %1 triangles; at most %2 can be shown</source>
        <translation>das Modell hat %1 Dreiecke; höchstens %2 können angezeigt werden</translation>
    </message>
</context>
<context>
    <name>velmaro::app::AboutBox</name>
    <message>
        <source>The program is still in beta status and has faults and no full performance range.&lt;br&gt;</source>
        <comment>beta note</comment>
        <translation>Das Programm befindet sich noch im Beta-Status und hat daher noch Fehler und keinen vollen Funktionsumfang.&lt;br&gt;</translation>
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
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Supported game editions: code page 1252 (English, German, French, Italian, Spanish, ...), 1250 (Czech, Polish, Hungarian, Slovak, Slovenian, Croatian, Romanian) and 1251 (Russian, Ukrainian, Belarusian, Bulgarian, Serbian, Macedonian).&lt;br&gt;</source>
        <comment>editions note</comment>
        <translation>Unterstützte Spielversionen: Codepage 1252 (Englisch, Deutsch, Französisch, Italienisch, Spanisch, …), 1250 (Tschechisch, Polnisch, Ungarisch, Slowakisch, Slowenisch, Kroatisch, Rumänisch) und 1251 (Russisch, Ukrainisch, Belarussisch, Bulgarisch, Serbisch, Mazedonisch).&lt;br&gt;</translation>
    </message>
    <message>
        <source>© The authors of Velmaro. Free software under the GNU General Public License, version 3 or later.</source>
        <comment>rights notice</comment>
        <translation>© Die Autoren von Velmaro. Freie Software unter der GNU General Public License, Version 3 oder später.</translation>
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
    <message>
        <source>Clear the common textures</source>
        <translation>Gemeinsame Texturen leeren</translation>
    </message>
    <message>
        <source>Create bac&amp;kups</source>
        <translation>&amp;Backups erstellen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Add car</source>
        <comment>button that installs the car</comment>
        <translation>Auto h&amp;inzufügen</translation>
    </message>
    <message>
        <source>(the package&apos;s own)</source>
        <translation>(aus dem Paket)</translation>
    </message>
    <message>
        <source>the car &quot;%1&quot; has no preview picture in the maps folder to give</source>
        <translation>das Auto „%1“ hat kein Vorschaubild im Ordner maps, das es geben könnte</translation>
    </message>
    <message>
        <source>The car will have no preview picture of its own.</source>
        <translation>Das Auto bekommt kein eigenes Vorschaubild.</translation>
    </message>
    <message>
        <source>Enter the car&apos;s name.</source>
        <translation>Geben Sie den Namen des Autos ein.</translation>
    </message>
    <message>
        <source>Enter the model file name.</source>
        <translation>Geben Sie den Namen der Modell-Datei ein.</translation>
    </message>
    <message>
        <source>Enter a model file name the game can take.</source>
        <translation>Geben Sie einen Namen der Modell-Datei ein, den das Spiel verwenden kann.</translation>
    </message>
    <message>
        <source>Choose a manufacturer.</source>
        <translation>Wählen Sie einen Hersteller.</translation>
    </message>
    <message>
        <source>Choose the vehicle whose properties the car uses.</source>
        <translation>Wählen Sie das Fahrzeug, dessen Eigenschaften das Auto verwendet.</translation>
    </message>
    <message>
        <source>Enter the name of color %1.</source>
        <translation>Geben Sie den Namen der Farbe %1 ein.</translation>
    </message>
    <message>
        <source>Choose the model file of color %1.</source>
        <translation>Wählen Sie die Modell-Datei der Farbe %1.</translation>
    </message>
    <message>
        <source>Choose the texture files of color %1.</source>
        <translation>Wählen Sie die Textur-Dateien der Farbe %1.</translation>
    </message>
    <message>
        <source>Choose the explosion model file.</source>
        <translation>Wählen Sie die Datei des Explosionsmodells.</translation>
    </message>
    <message>
        <source>Choose the car whose explosion model the car uses.</source>
        <translation>Wählen Sie das Auto, dessen Explosionsmodell das Auto verwendet.</translation>
    </message>
    <message>
        <source>Choose the car whose preview picture the car takes.</source>
        <translation>Wählen Sie das Auto, dessen Vorschaubild das Auto übernimmt.</translation>
    </message>
    <message>
        <source>Choose the car whose shadow model the car uses.</source>
        <translation>Wählen Sie das Auto, dessen Schattenmodell das Auto verwendet.</translation>
    </message>
    <message>
        <source>The package asks for the preview picture of the car &quot;%1&quot;, which has none in the maps folder.</source>
        <translation>Das Paket verlangt das Vorschaubild des Autos „%1“, das keines im Ordner maps hat.</translation>
    </message>
    <message numerus="yes">
        <source>The package asks for manufacturer %1; this game has %n.</source>
        <translation>
            <numerusform>Das Paket verlangt Hersteller %1; dieses Spiel hat %n.</numerusform>
            <numerusform>Das Paket verlangt Hersteller %1; dieses Spiel hat %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The package asks for the manufacturer &quot;%1&quot;, which this game does not list.</source>
        <translation>Das Paket verlangt den Hersteller „%1“, den dieses Spiel nicht aufführt.</translation>
    </message>
    <message numerus="yes">
        <source>The package asks for vehicle %1; this game has %n.</source>
        <translation>
            <numerusform>Das Paket verlangt Fahrzeug %1; dieses Spiel hat %n.</numerusform>
            <numerusform>Das Paket verlangt Fahrzeug %1; dieses Spiel hat %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The package asks for the vehicle &quot;%1&quot;, which this game does not list.</source>
        <translation>Das Paket verlangt das Fahrzeug „%1“, das dieses Spiel nicht aufführt.</translation>
    </message>
    <message numerus="yes">
        <source>The package asks for car %1; this game has %n.</source>
        <translation>
            <numerusform>Das Paket verlangt Auto %1; dieses Spiel hat %n.</numerusform>
            <numerusform>Das Paket verlangt Auto %1; dieses Spiel hat %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The package asks for the car &quot;%1&quot;, which this game does not list.</source>
        <translation>Das Paket verlangt das Auto „%1“, das dieses Spiel nicht aufführt.</translation>
    </message>
    <message>
        <source>(no picture in maps)</source>
        <translation>(kein Bild in maps)</translation>
    </message>
    <message>
        <source>(not in this game)</source>
        <translation>(fehlt in diesem Spiel)</translation>
    </message>
    <message>
        <source>The car mod does not say its manufacturer; choose one.</source>
        <translation>Die Auto-Mod nennt ihren Hersteller nicht; wählen Sie einen.</translation>
    </message>
    <message>
        <source>The car mod does not say whose driving properties it takes; choose a vehicle.</source>
        <translation>Die Auto-Mod nennt nicht, wessen Fahreigenschaften sie übernimmt; wählen Sie ein Fahrzeug.</translation>
    </message>
    <message>
        <source>The car mod does not say the car&apos;s name; enter one.</source>
        <translation>Die Auto-Mod nennt den Namen des Autos nicht; geben Sie einen ein.</translation>
    </message>
    <message>
        <source>(the mod does not say)</source>
        <translation>(nennt die Mod nicht)</translation>
    </message>
    <message>
        <source>Color %1</source>
        <comment>the colour the 3D preview shows</comment>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>%1 is not in the game&apos;s models folder</source>
        <translation>%1 liegt nicht im models-Ordner des Spiels</translation>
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
        <source>* = optional</source>
        <translation>* = optional</translation>
    </message>
    <message>
        <source>This name cannot be added: %1.</source>
        <translation>Dieser Name kann nicht hinzugefügt werden: %1.</translation>
    </message>
    <message>
        <source>Create bac&amp;kups</source>
        <translation>&amp;Backups erstellen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Add manufacturer</source>
        <comment>button that adds the typed manufacturer</comment>
        <translation>Hersteller hinzu&amp;fügen</translation>
    </message>
    <message>
        <source>No manufacturer can be added (%1).</source>
        <translation>Es kann kein Hersteller hinzugefügt werden (%1).</translation>
    </message>
    <message>
        <source>Enter the name of the new manufacturer.</source>
        <translation>Geben Sie den Namen des neuen Herstellers ein.</translation>
    </message>
</context>
<context>
    <name>velmaro::app::CarImport</name>
    <message>
        <source>Import cars</source>
        <translation>Autos importieren</translation>
    </message>
    <message>
        <source>The cars of %1 cannot be read.</source>
        <translation>Die Autos von %1 können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Choose the manufacturer for the cars whose own this game lacks, then press Import again.</source>
        <translation>Wählen Sie den Hersteller für die Autos, deren eigenen dieses Spiel nicht hat, und drücken Sie dann erneut „Importieren“.</translation>
    </message>
    <message>
        <source>No car was imported.</source>
        <translation>Es wurde kein Auto importiert.</translation>
    </message>
    <message>
        <source>Car %1 &quot;%2&quot;: %3</source>
        <translation>Auto %1 „%2“: %3</translation>
    </message>
    <message>
        <source>Replace files?</source>
        <translation>Dateien ersetzen?</translation>
    </message>
    <message>
        <source>These files are in the game&apos;s folders already, with other content. Importing the cars would replace them. Replace them?</source>
        <translation>Diese Dateien liegen schon mit anderem Inhalt in den Ordnern des Spiels. Die Autos zu importieren würde sie ersetzen. Sollen sie ersetzt werden?</translation>
    </message>
    <message>
        <source>Importing the cars of %1 ...</source>
        <translation>Die Autos von %1 werden importiert ...</translation>
    </message>
    <message>
        <source>Not everything the cars need was in %1:</source>
        <translation>Nicht alles, was die Autos brauchen, war in %1:</translation>
    </message>
</context>
<context>
    <name>velmaro::app::CodePageMenu</name>
    <message>
        <source>Tables&apos; &amp;code page</source>
        <translation>&amp;Codepage der Tabellen</translation>
    </message>
    <message>
        <source>1250 – &amp;Central European</source>
        <extracomment>The code pages are named by their number, as Windows names them.</extracomment>
        <translation>1250 – &amp;Mitteleuropäisch</translation>
    </message>
    <message>
        <source>1251 – C&amp;yrillic</source>
        <translation>1251 – &amp;Kyrillisch</translation>
    </message>
    <message>
        <source>1252 – &amp;Western European</source>
        <translation>1252 – &amp;Westeuropäisch</translation>
    </message>
    <message>
        <source>&amp;Automatic (the game edition&apos;s)</source>
        <translation>&amp;Automatisch (die der Spielversion)</translation>
    </message>
    <message>
        <source>&amp;Automatic (the game edition&apos;s: %1)</source>
        <translation>&amp;Automatisch (die der Spielversion: %1)</translation>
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
        <source>* = optional</source>
        <translation>* = optional</translation>
    </message>
    <message>
        <source>No.||Car</source>
        <comment>the car list&apos;s headings of number | id | name, separated by |</comment>
        <translation>Nr.||Auto</translation>
    </message>
    <message>
        <source>No car has the number &quot;%1&quot; (the list goes from 1 to %2).</source>
        <translation>Kein Auto hat die Nummer „%1“ (die Liste reicht von 1 bis %2).</translation>
    </message>
    <message>
        <source>No car&apos;s name contains &quot;%1&quot;.</source>
        <translation>Kein Autoname enthält „%1“.</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>S&amp;uchen</translation>
    </message>
    <message>
        <source>Create bac&amp;kups</source>
        <translation>&amp;Backups erstellen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Dele&amp;te car</source>
        <comment>button that deletes the selected car</comment>
        <translation>Au&amp;to löschen</translation>
    </message>
    <message>
        <source>Remove &amp;unused textures</source>
        <translation>U&amp;nbenutzte Texturen entfernen</translation>
    </message>
    <message>
        <source>Also removes the car&apos;s textures in maps/ that no other installed car&apos;s models name</source>
        <translation>Entfernt auch die Texturen des Autos in maps/, die die Modelle keines anderen eingebauten Autos nennen</translation>
    </message>
    <message>
        <source>Save as car &amp;package...</source>
        <translation>Als Auto-&amp;Paket speichern...</translation>
    </message>
    <message>
        <source>Writes the selected car with its models, textures and picture into a .zip that Velmaro installs into any game folder</source>
        <translation>Schreibt das gewählte Auto mit seinen Modellen, Texturen und seinem Bild in eine .zip, die Velmaro in jedes Spielverzeichnis einbaut</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <comment>a texture a model names that is not in maps/</comment>
        <translation>%1 (fehlt)</translation>
    </message>
    <message>
        <source>A texture the car&apos;s models name, not in the maps folder</source>
        <translation>Eine Textur, die die Modelle des Autos nennen; sie liegt nicht im Ordner maps</translation>
    </message>
    <message>
        <source>%1 is not in the game&apos;s maps folder</source>
        <translation>%1 liegt nicht im Ordner maps des Spiels</translation>
    </message>
    <message>
        <source>Reached the end of the list; the search went on from the first car.</source>
        <translation>Ende der Liste erreicht; die Suche ging beim ersten Auto weiter.</translation>
    </message>
    <message>
        <source>Reached the start of the list; the search went on from the last car.</source>
        <translation>Anfang der Liste erreicht; die Suche ging beim letzten Auto weiter.</translation>
    </message>
    <message>
        <source>Listing the car&apos;s files...</source>
        <translation>Die Dateien des Autos werden ermittelt...</translation>
    </message>
    <message>
        <source>The car&apos;s models are not in the game&apos;s models folder</source>
        <translation>Die Modelle des Autos liegen nicht im models-Ordner des Spiels</translation>
    </message>
</context>
<context>
    <name>velmaro::app::DirectoryBox</name>
    <message>
        <source>Load required files</source>
        <translation>Benötigte Dateien laden</translation>
    </message>
    <message>
        <source>&amp;Mafia directory:</source>
        <translation>&amp;Mafia-Verzeichnis:</translation>
    </message>
    <message>
        <source>Choose the Mafia directory:</source>
        <translation>Wählen Sie das Mafia-Verzeichnis aus:</translation>
    </message>
    <message>
        <source>&amp;Load files</source>
        <translation>Dateien &amp;laden</translation>
    </message>
</context>
<context>
    <name>velmaro::app::HistoryMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>Bea&amp;rbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo last change: %1</source>
        <translation>Letzte Änderung &amp;rückgängig machen: %1</translation>
    </message>
    <message>
        <source>&amp;Undo last change</source>
        <translation>Letzte Änderung &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>The history of this game folder is empty: there is no change to undo.</source>
        <translation>Der Verlauf dieses Spielverzeichnisses ist leer: Es gibt keine Änderung zum Rückgängigmachen.</translation>
    </message>
    <message>
        <source>The changes Velmaro can undo in this game folder, newest first:</source>
        <translation>Die Änderungen, die Velmaro in diesem Spielverzeichnis rückgängig machen kann, die neueste zuerst:</translation>
    </message>
</context>
<context>
    <name>velmaro::app::ImportCarsDialog</name>
    <message>
        <source>Tick the cars to import.</source>
        <translation>Kreuzen Sie die Autos an, die Sie importieren möchten.</translation>
    </message>
    <message>
        <source>Every car of it is installed already or lacks files: none can be imported.</source>
        <translation>Jedes Auto daraus ist schon eingebaut oder unvollständig: Keines kann importiert werden.</translation>
    </message>
    <message>
        <source>Import cars</source>
        <translation>Autos importieren</translation>
    </message>
    <message>
        <source>The cars of %1:</source>
        <translation>Die Autos von %1:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>A car of this game has its model name &quot;%1&quot; already.</source>
        <translation>Ein Auto dieses Spiels hat bereits den Modellnamen „%1“.</translation>
    </message>
    <message>
        <source>One of its colour models is neither in the source&apos;s models folder nor in the game&apos;s.</source>
        <translation>Eines seiner Farbmodelle liegt weder im models-Ordner der Quelle noch in dem des Spiels.</translation>
    </message>
    <message>
        <source>&amp;Manufacturer for cars whose own this game lacks:</source>
        <translation>&amp;Hersteller für Autos, deren eigenen dieses Spiel nicht hat:</translation>
    </message>
    <message>
        <source>(none chosen)</source>
        <translation>(keiner gewählt)</translation>
    </message>
    <message>
        <source>Create bac&amp;kups</source>
        <translation>&amp;Backups erstellen</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Select a car to see its model.</source>
        <translation>Wählen Sie ein Auto, um sein Modell zu sehen.</translation>
    </message>
    <message>
        <source>Its first colour model is neither in the source nor in the game.</source>
        <translation>Das Modell seiner ersten Farbe liegt weder in der Quelle noch im Spiel.</translation>
    </message>
</context>
<context>
    <name>velmaro::app::LanguageChoice</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>velmaro::app::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Install car package...</source>
        <translation>Autopaket &amp;installieren...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Add &amp;car</source>
        <translation>&amp;Auto hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete car</source>
        <translation>Auto lö&amp;schen</translation>
    </message>
    <message>
        <source>Add ma&amp;nufacturer</source>
        <translation>H&amp;ersteller hinzufügen</translation>
    </message>
    <message>
        <source>Read the tables again?</source>
        <translation>Tabellen neu einlesen?</translation>
    </message>
    <message>
        <source>The car you began to enter on the &quot;Add car&quot; page has not been added. Read the tables again in code page %1 and lose what you entered?</source>
        <translation>Das Auto, das Sie auf der Seite „Auto hinzufügen“ begonnen haben, wurde nicht hinzugefügt. Die Tabellen in Codepage %1 neu einlesen und die Eingaben verwerfen?</translation>
    </message>
    <message>
        <source>Open another game directory?</source>
        <translation>Ein anderes Spielverzeichnis öffnen?</translation>
    </message>
    <message>
        <source>The car you began to enter on the &quot;Add car&quot; page has not been added. Open %1 and lose what you entered?</source>
        <translation>Das Auto, das Sie auf der Seite „Auto hinzufügen“ begonnen haben, wurde nicht hinzugefügt. %1 öffnen und die Eingaben verwerfen?</translation>
    </message>
    <message>
        <source>Velmaro closes when the running edit has ended.</source>
        <translation>Velmaro wird geschlossen, sobald die laufende Änderung beendet ist.</translation>
    </message>
    <message>
        <source>Close Velmaro?</source>
        <translation>Velmaro schließen?</translation>
    </message>
    <message>
        <source>The car you began to enter on the &quot;Add car&quot; page has not been added. Close Velmaro and lose what you entered?</source>
        <translation>Das Auto, das Sie auf der Seite „Auto hinzufügen“ begonnen haben, wurde nicht hinzugefügt. Velmaro schließen und die Eingaben verwerfen?</translation>
    </message>
    <message>
        <source>Load the tables again?</source>
        <translation>Die Tabellen neu laden?</translation>
    </message>
    <message>
        <source>The car you began to enter on the &quot;Add car&quot; page has not been added. Load the tables again and lose what you entered?</source>
        <translation>Das Auto, das Sie auf der Seite „Auto hinzufügen“ begonnen haben, wurde nicht hinzugefügt. Die Tabellen neu laden und die Eingaben verwerfen?</translation>
    </message>
    <message>
        <source>Loading the tables of %1 ...</source>
        <translation>Die Tabellen von %1 werden geladen ...</translation>
    </message>
    <message>
        <source>The tables could not be loaded (%1).</source>
        <translation>Die Tabellen konnten nicht geladen werden (%1).</translation>
    </message>
    <message>
        <source>Loaded %1: cars: %2, vehicles: %3, manufacturers: %4.</source>
        <translation>Geladen: %1 – Autos: %2, Fahrzeuge: %3, Hersteller: %4.</translation>
    </message>
    <message>
        <source>Replace files?</source>
        <translation>Dateien ersetzen?</translation>
    </message>
    <message>
        <source>These files are in the game&apos;s folders already, with other content. Adding the car &quot;%1&quot; would replace them. Replace them?</source>
        <translation>Diese Dateien liegen schon mit anderem Inhalt in den Ordnern des Spiels. Das Auto „%1“ hinzuzufügen würde sie ersetzen. Sollen sie ersetzt werden?</translation>
    </message>
    <message>
        <source>Adding the car &quot;%1&quot; ...</source>
        <translation>Das Auto „%1“ wird hinzugefügt ...</translation>
    </message>
    <message>
        <source>Delete car?</source>
        <translation>Auto löschen?</translation>
    </message>
    <message>
        <source>Do you want to delete car %1, &quot;%2&quot;, from the game?</source>
        <translation>Möchten Sie Auto %1, „%2“, aus dem Spiel löschen?</translation>
    </message>
    <message>
        <source>The textures in maps/ that no other installed car&apos;s models name go with it.</source>
        <translation>Die Texturen in maps/, die die Modelle keines anderen eingebauten Autos nennen, werden mit ihm entfernt.</translation>
    </message>
    <message>
        <source>Deleting the car &quot;%1&quot; ...</source>
        <translation>Das Auto „%1“ wird gelöscht ...</translation>
    </message>
    <message>
        <source>Undo last change?</source>
        <translation>Letzte Änderung rückgängig machen?</translation>
    </message>
    <message>
        <source>Do you want to undo the change &quot;%1&quot;?</source>
        <translation>Möchten Sie die Änderung „%1“ rückgängig machen?</translation>
    </message>
    <message>
        <source>Every table and car file it changed is put back as it was before it.</source>
        <translation>Jede Tabelle und jede Autodatei, die sie geändert hat, wird wiederhergestellt, wie sie vorher war.</translation>
    </message>
    <message>
        <source>Undoing the change &quot;%1&quot; ...</source>
        <translation>Die Änderung „%1“ wird rückgängig gemacht ...</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; could not be saved as a car package.</source>
        <translation>Das Auto „%1“ konnte nicht als Auto-Paket gespeichert werden.</translation>
    </message>
    <message>
        <source>Save as car package</source>
        <translation>Als Auto-Paket speichern</translation>
    </message>
    <message>
        <source>Reading the files of the car &quot;%1&quot; ...</source>
        <translation>Die Dateien des Autos „%1“ werden gelesen ...</translation>
    </message>
    <message>
        <source>Car packages (*.zip)</source>
        <translation>Auto-Pakete (*.zip)</translation>
    </message>
    <message>
        <source>Saving the car &quot;%1&quot; ...</source>
        <translation>Das Auto „%1“ wird gespeichert ...</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; was saved as the car package %2.</source>
        <translation>Das Auto „%1“ wurde als Auto-Paket %2 gespeichert.</translation>
    </message>
    <message>
        <source>Adding the manufacturer &quot;%1&quot; ...</source>
        <translation>Der Hersteller „%1“ wird hinzugefügt ...</translation>
    </message>
    <message>
        <source>An earlier change was cut off, by a power cut for instance, and left safety copies of tables that differ from the tables now. The copies hold the tables as they were before that change. Velmaro changes nothing until you choose: if the game works with its tables as they are, keep them; if a table is damaged, put the tables back from the copies.</source>
        <translation>Eine frühere Änderung wurde abgebrochen, zum Beispiel durch einen Stromausfall, und hat Sicherheitskopien von Tabellen hinterlassen, die sich von den jetzigen Tabellen unterscheiden. Die Kopien enthalten die Tabellen, wie sie vor dieser Änderung waren. Velmaro ändert nichts, bis Sie wählen: Läuft das Spiel mit seinen Tabellen, wie sie sind, behalten Sie sie; ist eine Tabelle beschädigt, holen Sie die Tabellen aus den Kopien zurück.</translation>
    </message>
    <message>
        <source>Put the tables back from the safety copies</source>
        <translation>Tabellen aus den Sicherheitskopien zurückholen</translation>
    </message>
    <message>
        <source>Keep the tables as they are and remove the safety copies</source>
        <translation>Tabellen behalten und Sicherheitskopien entfernen</translation>
    </message>
    <message>
        <source>Putting the tables back from the safety copies ...</source>
        <translation>Die Tabellen werden aus den Sicherheitskopien zurückgeholt ...</translation>
    </message>
    <message>
        <source>Removing the safety copies ...</source>
        <translation>Die Sicherheitskopien werden entfernt ...</translation>
    </message>
    <message>
        <source>Safety copies</source>
        <translation>Sicherheitskopien</translation>
    </message>
    <message>
        <source>The tables were put back from their safety copies. Check them in the game, then make your change again.</source>
        <translation>Die Tabellen wurden aus ihren Sicherheitskopien zurückgeholt. Prüfen Sie sie im Spiel und nehmen Sie Ihre Änderung dann erneut vor.</translation>
    </message>
    <message>
        <source>The safety copies were removed; the tables were kept as they are. Make your change again.</source>
        <translation>Die Sicherheitskopien wurden entfernt; die Tabellen bleiben, wie sie sind. Nehmen Sie Ihre Änderung erneut vor.</translation>
    </message>
    <message>
        <source>The tables could not be put back from their safety copies.</source>
        <translation>Die Tabellen konnten nicht aus ihren Sicherheitskopien zurückgeholt werden.</translation>
    </message>
    <message>
        <source>The safety copies could not be removed.</source>
        <translation>Die Sicherheitskopien konnten nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <source>No program could be found to open the help file. Open it in a web browser yourself:</source>
        <translation>Es wurde kein Programm gefunden, das die Hilfe-Datei öffnet. Öffnen Sie sie selbst in einem Webbrowser:</translation>
    </message>
    <message>
        <source>No mail program could be found. Write to this address yourself:</source>
        <translation>Es wurde kein E-Mail-Programm gefunden. Schreiben Sie selbst an diese Adresse:</translation>
    </message>
    <message>
        <source>No web browser could be found. Open this address yourself:</source>
        <translation>Es wurde kein Webbrowser gefunden. Öffnen Sie diese Adresse selbst:</translation>
    </message>
    <message>
        <source>Install car package</source>
        <translation>Autopaket installieren</translation>
    </message>
    <message>
        <source>Car package not opened</source>
        <translation>Autopaket nicht geöffnet</translation>
    </message>
    <message>
        <source>The car package %1 cannot be read.</source>
        <translation>Das Autopaket %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Replace what you entered?</source>
        <translation>Eingaben ersetzen?</translation>
    </message>
    <message>
        <source>The car you began to enter on the &quot;Add car&quot; page has not been added. Fill the page from the car package %1 and lose what you entered?</source>
        <translation>Das Auto, das Sie auf der Seite „Auto hinzufügen“ begonnen haben, wurde nicht hinzugefügt. Die Seite aus dem Autopaket %1 füllen und die Eingaben verwerfen?</translation>
    </message>
    <message>
        <source>The pages hold the car package %1: check them and press &quot;Add car&quot;.</source>
        <translation>Die Seiten enthalten das Autopaket %1: Prüfen Sie sie und drücken Sie „Auto hinzufügen“.</translation>
    </message>
    <message>
        <source>Car package does not fit</source>
        <translation>Autopaket passt nicht</translation>
    </message>
    <message>
        <source>Parts of the car package %1 do not fit this game. They were left empty on the pages; fill them in before you add the car.</source>
        <translation>Teile des Autopakets %1 passen nicht zu diesem Spiel. Die betroffenen Felder sind auf den Seiten leer geblieben; füllen Sie sie aus, bevor Sie das Auto hinzufügen.</translation>
    </message>
    <message>
        <source>Install car &amp;mod folder...</source>
        <translation>Ordner einer Auto-&amp;Mod installieren...</translation>
    </message>
    <message>
        <source>Car packages and car mods (*.json; *.zip)</source>
        <translation>Autopakete und Auto-Mods (*.json; *.zip)</translation>
    </message>
    <message>
        <source>Choose the folder of the car mod</source>
        <translation>Wählen Sie den Ordner der Auto-Mod</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>%1 wird gelesen ...</translation>
    </message>
    <message>
        <source>No car can be read from the folder %1.</source>
        <translation>Aus dem Ordner %1 kann kein Auto gelesen werden.</translation>
    </message>
    <message>
        <source>The car you began to enter on the &quot;Add car&quot; page has not been added. Fill the page from the car mod %1 and lose what you entered?</source>
        <translation>Das Auto, das Sie auf der Seite „Auto hinzufügen“ begonnen haben, wurde nicht hinzugefügt. Die Seite aus der Auto-Mod %1 füllen und die Eingaben verwerfen?</translation>
    </message>
    <message>
        <source>The pages hold the car mod %1: fill in what it does not say and press &quot;Add car&quot;.</source>
        <translation>Die Seiten enthalten die Auto-Mod %1: Ergänzen Sie, was sie nicht nennt, und drücken Sie „Auto hinzufügen“.</translation>
    </message>
    <message>
        <source>Car mod incomplete</source>
        <translation>Auto-Mod unvollständig</translation>
    </message>
    <message>
        <source>Parts of the car mod %1 are missing or do not fit this game. They were left empty on the pages; fill them in before you add the car.</source>
        <translation>Teile der Auto-Mod %1 fehlen oder passen nicht zu diesem Spiel. Die betroffenen Felder sind auf den Seiten leer geblieben; füllen Sie sie aus, bevor Sie das Auto hinzufügen.</translation>
    </message>
    <message>
        <source>Import ca&amp;rs</source>
        <translation>Autos im&amp;portieren</translation>
    </message>
    <message>
        <source>From a &amp;folder...</source>
        <translation>Aus einem &amp;Ordner...</translation>
    </message>
    <message>
        <source>From a &amp;zip archive...</source>
        <translation>Aus einem &amp;Zip-Archiv...</translation>
    </message>
    <message>
        <source>Import cars</source>
        <translation>Autos importieren</translation>
    </message>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Zip-Archive (*.zip)</translation>
    </message>
    <message>
        <source>Choose the game folder, or a mod&apos;s folder, whose cars to import</source>
        <translation>Wählen Sie den Spielordner oder den Ordner einer Mod, deren Autos Sie importieren möchten</translation>
    </message>
</context>
<context>
    <name>velmaro::app::ModelFileNameValidator</name>
    <message>
        <source>A control character was refused: a file name cannot hold it.</source>
        <translation>Ein Steuerzeichen wurde abgelehnt: Ein Dateiname kann es nicht enthalten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; refused: a file name cannot hold \ / : * ? &quot; &lt; &gt; |.</source>
        <translation>„%1“ abgelehnt: Ein Dateiname kann \ / : * ? &quot; &lt; &gt; | nicht enthalten.</translation>
    </message>
    <message>
        <source>Refused: %1.</source>
        <translation>Abgelehnt: %1.</translation>
    </message>
</context>
<context>
    <name>velmaro::app::ModelView</name>
    <message numerus="yes">
        <source>%Ln triangles · %1 × %2 × %3 m</source>
        <comment>the size of a model: length × width × height</comment>
        <translation>
            <numerusform>%Ln Dreieck · %1 × %2 × %3 m</numerusform>
            <numerusform>%Ln Dreiecke · %1 × %2 × %3 m</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not found</source>
        <comment>a texture a model names</comment>
        <translation>%1: nicht gefunden</translation>
    </message>
    <message>
        <source>Missing textures (checker pattern): %1</source>
        <translation>Fehlende Texturen (Schachbrettmuster): %1</translation>
    </message>
    <message>
        <source>Missing textures (checker pattern):</source>
        <translation>Fehlende Texturen (Schachbrettmuster):</translation>
    </message>
    <message>
        <source>No model chosen</source>
        <translation>Kein Modell gewählt</translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, double-click for the first view</source>
        <translation>Ziehen dreht, das Mausrad zoomt, ein Doppelklick zeigt wieder die erste Ansicht</translation>
    </message>
</context>
<context>
    <name>velmaro::app::RefusingValidator</name>
    <message>
        <source>Refused: this name holds at most %1 characters.</source>
        <translation>Abgelehnt: Dieser Name fasst höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; refused: the texts of this game&apos;s tables hold only characters of %2.</source>
        <extracomment>%2 is &quot;code page 1250&quot;, &quot;code page 1251&quot; or &quot;code page 1252&quot; (Reasons).</extracomment>
        <translation>„%1“ abgelehnt: Die Tabellen dieses Spiels fassen nur Zeichen der %2.</translation>
    </message>
</context>
<context>
    <name>velmaro::app::TextureStrip</name>
    <message>
        <source>%1
%2 × %3 pixels</source>
        <translation>%1
%2 × %3 Pixel</translation>
    </message>
</context>
</TS>
