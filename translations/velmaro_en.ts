<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CarImport</name>
    <message>
        <source>new</source>
        <comment>a car of the source, not in the game</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>installed</source>
        <comment>a car of the source the game has already</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files missing</source>
        <comment>a car of the source whose colour models are not there</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 is too large for a table of the game (%3 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 cannot be read: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 is damaged: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no %2 in %3; a source of cars holds at least carindex.def, carcyclopedia.def and vehicles.bin there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither a folder nor a .zip archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no tables folder at its top or in its one top folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its model name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source&apos;s text database lacks its %1; the game&apos;s text of the same id is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source has no text database; its %1 is the game&apos;s text of the same id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source gives it no manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source has no car-selection menu, and the game&apos;s has no manufacturer at its position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source&apos;s car-selection menu has no manufacturer at its position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game&apos;s car-selection menu lacks its manufacturer &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source&apos;s vehicles.bin holds no whole record of at least %1 bytes for the model %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source&apos;s carcyclopedia.def has records of %1 bytes, the game&apos;s of %2: the car&apos;s record starts from that of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its car data is in neither the source&apos;s texts nor the game&apos;s; it is left empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its car data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the texture %1 that %2 names is not in the source&apos;s maps folder; the game&apos;s own is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the texture %1 that %2 names is neither in the source&apos;s maps folder nor in the game&apos;s; it is left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its record gives %1 colours; a car has 1 to 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the model of colour %2, is neither in the source&apos;s models folder nor in the game&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name of colour %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name of colour %1 is in neither the source&apos;s texts nor the game&apos;s; it is called &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name of colour %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour %1 (%2) is left without a texture: its models name none that the source&apos;s or the game&apos;s maps folder holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its explosion model %1 is neither in the source&apos;s models folder nor in the game&apos;s, and no car of the game has it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no car of the game has its shadow model %1; it takes car 1&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source has no picture %1 for it; it is installed without one</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 has no car number %2 (it lists %n cars)</source>
        <translation>
            <numerusform>%1 has no car number %2 (it lists %n car)</numerusform>
            <numerusform>%1 has no car number %2 (it lists %n cars)</numerusform>
        </translation>
    </message>
    <message>
        <source>car %1 &quot;%2&quot; of %3 cannot be imported: %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CarPackage</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>File name endings: &quot;.bmp or .tga&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: there is no car %2 (1 to %n are listed)</source>
        <translation>
            <numerusform>%1: there is no car %2 (only %n is listed)</numerusform>
            <numerusform>%1: there is no car %2 (1 to %n are listed)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: there is no vehicle %2 (1 to %n are listed)</source>
        <translation>
            <numerusform>%1: there is no vehicle %2 (only %n is listed)</numerusform>
            <numerusform>%1: there is no vehicle %2 (1 to %n are listed)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: there is no manufacturer %2 (1 to %n are listed)</source>
        <translation>
            <numerusform>%1: there is no manufacturer %2 (only %n is listed)</numerusform>
            <numerusform>%1: there is no manufacturer %2 (1 to %n are listed)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no car is listed as &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no vehicle is listed as &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no manufacturer is listed as &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unterminated object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file %2 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file %2 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file %2 is not a %3 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a list of files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must name at least one file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a number or a listed name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be one of %2, not &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the package %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the package %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the package %1 is not valid JSON: %2 at line %3, column %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the package %1 must hold one JSON object { ... }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key %1 is unknown; the keys are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;carData&quot; must be a list of at most 6 texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;convertible&quot; must be true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;colours&quot; must be a list of 1 to 5 colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be an object with &quot;name&quot;, &quot;model&quot; and &quot;textures&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key %1 in %2 is unknown; a colour has &quot;name&quot;, &quot;model&quot; and &quot;textures&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key %1 is missing in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give exactly one of &quot;explosionModel&quot; (a .4ds file) and &quot;explosionModelOf&quot; (a car)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give at most one of &quot;preview&quot; (a .bmp file) and &quot;previewOf&quot; (a car)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds a character the game cannot store (its tables hold only the characters of %3)</source>
        <extracomment>%1 is a package key such as &quot;name&quot; in quotes, or &quot;the car name&quot; / &quot;the manufacturer name&quot; (Cli); %3 is &quot;code page 1251&quot; (Reasons).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file %2 is not in the archive %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give at most one of &quot;propertiesOf&quot; (a vehicle) and &quot;vehicleRecord&quot; (a record)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;vehicleRecord&quot; must be the base64 of a whole vehicle record of at least %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the folder %1 holds %n .json files; a package folder holds one</source>
        <translation>
            <numerusform>the folder %1 holds %n .json file; a package folder holds one</numerusform>
            <numerusform>the folder %1 holds %n .json files; a package folder holds one</numerusform>
        </translation>
    </message>
    <message>
        <source>the car tables are not loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is named by the car&apos;s models but is not in the game folder; the package goes without it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the car belongs to no manufacturer of the menu; the package names the first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vehicles.bin holds no vehicle record of the car&apos;s own; the package takes the driving properties of the first vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model of colour %1, models/%2, is not in the game folder (the game&apos;s archives may hold it); such a car cannot be exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model of colour %1, %2, names no texture that is in maps/; a colour needs one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be exported: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the car&apos;s explosion model is in neither models/ nor another car; the package takes the first car&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no other car has the car&apos;s shadow model; the package takes the first car&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no car number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists already; choose a new name or remove it first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no colour model NAME00.4ds to NAME04.4ds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds the colour models of more than one car: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 differs from %2; the car is installed with %2 as both of colour %3&apos;s models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names the texture %2, which is neither in the mod&apos;s maps folder nor in the game&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no car: no .json file and no models folder at its top or in its one top folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the mod holds no explosion model %1D.4ds or %1.4ds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no texture was found for colour %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>usage:</source>
        <extracomment>Begins the usage; the program&apos;s synopsis follows on the same line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which tables the game directory holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>install the car a car package describes; with --replace it may
replace files in models/ and maps/ that hold other content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remove a car, by its number or its exact name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add a manufacturer to the car-selection menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no game directory given (--game DIR) and none found in the game&apos;s registry entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--game needs a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no tables/version.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list what? cars, vehicles, manufacturers or texts, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files exist with other content and would be replaced; run again with --replace to replace them:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game holds only one car, and the last car cannot be deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>there is no car number %1 (1 to %n are listed)</source>
        <translation>
            <numerusform>there is no car number %1 (only %n is listed)</numerusform>
            <numerusform>there is no car number %1 (1 to %n are listed)</numerusform>
        </translation>
    </message>
    <message>
        <source>the car name</source>
        <extracomment>The start of &quot;%1 &quot;%2&quot; holds a character the game cannot store (...)&quot; (CarPackage).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no car is listed as &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n cars are listed as &quot;%1&quot;; name the car by its number</source>
        <translation>
            <numerusform>%n car is listed as &quot;%1&quot;; name the car by its number</numerusform>
            <numerusform>%n cars are listed as &quot;%1&quot;; name the car by its number</numerusform>
        </translation>
    </message>
    <message>
        <source>the manufacturer name</source>
        <extracomment>The start of &quot;%1 &quot;%2&quot; holds a character the game cannot store (...)&quot; (CarPackage).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PACKAGE.json describes the car: its names, its colours and its files, whose paths
are relative to the package&apos;s folder. A package that cannot be used is refused
with exit code 2 and changes nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu has room for 32 manufacturers; a name it already holds is refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAR is the car&apos;s number as &quot;list cars&quot; prints it, or its exact name; a name that
several cars carry is refused. The last car of the game cannot be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints one of the lists the window shows, one entry a line, with a TAB between
the fields: the cars (NUMBER, NAME), the vehicles of &quot;Use properties of:&quot;
(POSITION, NAME), the manufacturers (POSITION, NAME) or the rows of the text
database (NUMBER, ID, TEXT).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game directory; without it, the registry&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the language of the messages (en when not given)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write no .bak backups of the tables changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>let the install replace files of other content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>options:</source>
        <extracomment>Heads the options of a command&apos;s help; the options follow, one a line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the language code of tables/version.txt, the game directory, the code page
of the tables&apos; texts and each table as present or missing, one a line, with a TAB
between the fields. Ends with exit code 0 when the tables can be loaded, 3 when
they cannot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--code-page must be 1250, 1251 or 1252, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the code page of the tables&apos; texts; without it, the game edition&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>also remove the textures in maps/ that no other installed car&apos;s
models name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car %1, &quot;%2&quot;: the textures of %3 are not known: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--files lists the cars&apos; files; it goes with &quot;list cars&quot; only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with &quot;cars&quot;: each car&apos;s files (NUMBER, KIND, PATH), one a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;list cars --files&quot; prints each car&apos;s files in models/ and maps/ instead: its
models, explosion model, picture and the textures its models name (NUMBER, KIND,
PATH); KIND is model, explosion model, picture, texture or missing texture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PACKAGE may also be a .zip archive that holds the .json file at its top or in its
one top folder, with the car&apos;s files. An archive with entries that would leave its
folder, links, encrypted entries, or more than 1 GiB unpacked is refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; was saved as the car package %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write an installed car as a car package, a folder or a .zip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAR is the car&apos;s number as &quot;list cars&quot; prints it, or its exact name. OUT is a new
folder, or a .zip archive when it ends in .zip (--replace replaces an existing
archive). The package holds the car&apos;s JSON file with its models in models/ and its
textures and picture in maps/; add-car installs it into any game folder. What the
package cannot carry (a texture that is not in maps/) is named on stderr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replace an existing .zip archive OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no change to undo: the history of this game folder is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the changes that can be undone, newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints NUMBER, WHEN (UTC) and WHAT for each change the history of the game folder
keeps (tables/velmaro-history): the last 20 changes, newest first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undo the newest change of the history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts every table and car file back as it was before the newest change. Refused,
with nothing changed, when a file that change left has been changed since.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>say restore or discard, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was put back from its safety copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety copy of %1 was removed; the table was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tables could not be put back from their safety copies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety copies could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>put the tables back from safety copies left behind, or remove them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmaro takes a safety copy (tables/*.vlx) of each table before an edit and removes it
afterwards. A copy left without the edit&apos;s journal (by a power cut, an older tool or
by hand) that differs from its table stops every edit until you choose:
  restore  put every table back from its safety copy
  discard  keep the tables as they are and remove the copies
Exit 2 when there is no such copy, or when a cut-off edit&apos;s journal is there
(opening the folder again handles that); 1 when it fails (nothing changed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the car package read from a package or a plain car mod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the car mod %1 does not tell every key of the car&apos;s package; nothing was changed. The keys it lacks (give name, manufacturer and propertiesOf as --name, --manufacturer and --properties-of):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--name, --manufacturer and --properties-of complete a plain car mod; %1 is a car package, which names them itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a plain car mod&apos;s car name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a plain car mod&apos;s manufacturer, by number or exact name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a plain car mod&apos;s vehicle to take properties of, by number or name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PACKAGE may also be a plain car mod, a folder or .zip with models/ and maps/ and no
.json file: its package is the one &quot;inspect&quot; prints, and what its files cannot
tell is given as options: --name, --manufacturer and --properties-of. Without them
it is refused with exit code 2, naming the keys it lacks.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>there is no manufacturer number %1 (1 to %n are listed)</source>
        <translation>
            <numerusform>there is no manufacturer number %1 (only %n is listed)</numerusform>
            <numerusform>there is no manufacturer number %1 (1 to %n are listed)</numerusform>
        </translation>
    </message>
    <message>
        <source>no manufacturer is listed as &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no car &quot;%2&quot; (give its number or its exact name as the listing prints them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car %1 of %2 is named twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car %1 &quot;%2&quot; of %3 is installed already: a car of the game has its model name &quot;%4&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car %1 &quot;%2&quot; of %3 cannot be imported: its colour models %4 are neither in its models folder nor in the game&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name the game&apos;s manufacturer for it with --manufacturer REF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car %1 &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No car was imported from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--manufacturer goes with the cars to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game&apos;s manufacturer, by number or exact name, for a car whose own it lacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list the cars of another game folder or of a mod that ships whole
tables, or import the cars named into the game in one edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOURCE is a folder or .zip archive holding tables/carindex.def, carcyclopedia.def
and vehicles.bin, with its models/ and maps/: another game folder, or a car mod
that ships whole tables. Its tables are only read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without CAR, prints each car of SOURCE as NUMBER, NAME and STATE with a TAB between
them; STATE is &quot;new&quot;, &quot;installed&quot; (a car of the game has its model name) or
&quot;files missing&quot; (a colour model is neither in SOURCE&apos;s models/ nor in the game&apos;s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With CARs (numbers or exact names as listed), installs them in one edit, as add-car
would, with their own names, texts, records, models, textures and pictures; one
that cannot be imported is refused with exit code 2 and nothing changes. What was
taken from the game instead of SOURCE is said on stderr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--view must be side, front, back, top or three-quarter, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT in pixels, each %1 to %2, such as 640x400, not &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 given with --maps does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car %1 &quot;%2&quot; has no colour model in the game&apos;s models folder: the game takes it from its archives, which cannot be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the picture %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--car CAR takes the place of MODEL: give OUT alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--maps goes with a MODEL file; an installed car&apos;s textures are in the game&apos;s maps folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the texture %1 cannot be read, and is drawn as a checker pattern: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>draw an installed car, by number or exact name, in place of MODEL:
its first colour, with the textures of the game&apos;s maps folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder of the model&apos;s textures; without it, the model&apos;s own
folder and a maps folder beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>where the model is seen from (three-quarter when not given)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture&apos;s width and height in pixels, 16 to 4096 each
(640x400 when not given)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>draw a .4ds model, or an installed car (--car CAR OUT), into
a PNG picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODEL is a .4ds model file, OUT the PNG picture to write. The textures its materials
name are looked for whatever their letter case; a texture that is not found or cannot
be read is drawn as a checker pattern. Prints &quot;triangles&quot;, a TAB and the number of
triangles drawn, then &quot;missing texture&quot;, a TAB and the name, for each texture not
found; a texture that cannot be read is named on stderr.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditNotices</name>
    <message>
        <source>A safety copy left by an earlier change held what its table holds and was removed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not every table could be put back as it was. These safety copies hold the tables as they were before; they were kept so that you can copy each one over its table:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car was added to the tables, but these of its files could not be copied:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car was removed from the tables, but these of its files could not be removed or renamed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview picture not copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car was added, but its preview picture could not be copied from this file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An edit in this game directory was cut off before it ended. Velmaro has put the tables back as they were before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An edit in this game directory was cut off before it ended, and Velmaro could not put everything back yet. It tries again each time the directory is opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cars were added to the tables, but these of their files could not be copied:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderProblem</name>
    <message>
        <source>This folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not the game directory but a part of it. The game directory is %1: choose that folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder has no &quot;tables&quot; folder: it is not Mafia&apos;s game directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tables/version.txt is missing or cannot be read: it names the game&apos;s language, without which Velmaro cannot find the text database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These tables are missing, so the files cannot be loaded: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not the game directory but a part of it; the game directory is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no tables/version.txt, so the tables cannot be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing in %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>(The whole text is in the details.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change nothing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while loading the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car added successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; was added to the manufacturer &quot;%2&quot; successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car not added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; could not be added to the manufacturer &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car removed successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; was removed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car not removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer added successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manufacturer &quot;%1&quot; was added successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer not added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manufacturer &quot;%1&quot; could not be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help file not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; was undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; could not be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmaro&apos;s backup of this table, %1, holds it as it was before the last edit made with &quot;Create backups&quot;: copy it to %2, together with the backups that edit made of the other tables (the .bak files of the same time), and load the files again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmaro has no backup of this table that could help. Put %1 back from a copy of your own, or have the game&apos;s files checked or the game installed again (Steam and GOG can verify the files); cars installed since then must be installed again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in the history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The edit is not in the history and cannot be undone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cars not imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cars could not be imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PackageArchive</name>
    <message>
        <source>the archive %1 holds several .json files side by side: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive %1 holds no car package: no .json file at its top or in its one top folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no temporary folder could be made to unpack the archive %1 in: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive %1 is not a zip archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the archive %1 holds more than %n entries</source>
        <translation>
            <numerusform>the archive %1 holds more than %n entry</numerusform>
            <numerusform>the archive %1 holds more than %n entries</numerusform>
        </translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive %1 cannot be read: it is damaged or cut off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive %1 unpacks to more than %2; the entry %3 goes beyond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry %1 of the archive %2 is refused: %3</source>
        <extracomment>%1 is an entry&apos;s name in quotes, %2 the archive, %3 why: &quot;it is a symbolic link&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry %1 of the archive %2 cannot be unpacked: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name leads out of the package&apos;s folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name cannot be a file&apos;s name on Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is packed with a method other than deflate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder with content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it unpacks to more than %1 times its packed size, as a zip bomb does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is neither a file nor a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry %1 has the same name (letter case aside)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it unpacks to more bytes than it declares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureThumbnail</name>
    <message>
        <source>No picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read this picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This picture is too large</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewTexts</name>
    <message>
        <source>the picture is larger than %1 pixels on a side, or its file larger than %2 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is no BMP or TGA picture that can be read, or it is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 is larger than %2 MiB, which no model of the game comes near</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 cannot be shown: there is not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>Run Velmaro as administrator, or keep the game in a folder you own (not below C:\Program Files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give yourself the right to write to the game&apos;s folder, or keep the game in a folder you own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is in use by another program, most likely the game: close the game and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is read-only: clear its read-only attribute (in its properties) and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmaro may not change files in this folder. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file was not found in the game directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1 for reading and writing: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it lists %1 cars but carcyclopedia.def lists %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its %1-byte records do not fit the %2-byte records of carcyclopedia.def</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds no car record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the manufacturer menu section is too short to hold its frame blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the record length %1 runs past the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry count is %1; a text database needs at least one entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not end with the NUL byte of its last text; it is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text offsets %1 to %2 are out of order or beyond the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, record %2, offset %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, offset %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot give the new file the permissions of the old one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot flush the new file to the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot close the new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot put the new file in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot rename the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the journal names a path outside the game folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another Velmaro is editing this game folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a journal Velmaro can read; it was left alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An edit of this game folder was cut off. These tables were put back as they were before it:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An edit of this game folder was cut off before it changed any table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files it had left were removed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not everything could be done; Velmaro tries again when the folder is opened next:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tables folder %1 cannot be written to (Velmaro could not create its lock file there); nothing was changed. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another Velmaro (process %1) is editing the tables of this game folder; nothing was changed. Try again when it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an earlier edit of this game folder was cut off and could not be undone yet; open the folder again to finish undoing it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already there, left by an earlier edit or another program. Put it back over %2 if that file is damaged, or move it away; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the safety copy could not be made, so nothing was changed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the backup could not be made, so nothing was changed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; putting the tables back did not finish (%2); Velmaro tries again when the folder is opened next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file was chosen for the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 (%2) does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 (%2) cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no manufacturer at position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game can tell only the first 32 manufacturers apart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no vehicle at position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no car at position %1 for the %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>explosion model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preview picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shadow model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a car has 1 to 5 colours, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the car data holds a NUL character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour %1 needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>model of colour %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour %1 needs at least one texture file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texture of colour %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>common textures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the car needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the car&apos;s name has %1 characters; the game keeps at most 32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the car&apos;s name holds a NUL character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the car needs a model file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model file name has %1 characters; the game keeps at most 28</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model file name &quot;%1&quot; must be a plain file name, without \ / : * ? &quot; &lt; &gt; | or control characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model file name &quot;%1&quot; must not be . or .. or end in a dot or a blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model file name &quot;%1&quot; is the name of a Windows device; Windows cannot create files of that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model file name &quot;%1&quot; is the one car %2 &quot;%3&quot; uses; its files would be replaced. Choose another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the manufacturer needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the manufacturer&apos;s name holds a NUL character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the menu already holds the manufacturer &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the car-selection menu holds no manufacturer for the new car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vehicles.bin holds no vehicle whose driving properties the new car could take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>these files exist already with other content, and the new car would replace them: %1; nothing was changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no car number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the last car of the game cannot be deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the manufacturer menu is full: it holds %1 manufacturers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has changed since the tables were loaded (its size was %2 bytes and is %3 now); load the tables again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has changed since the tables were loaded (another program or another Velmaro has edited it); load the tables again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot rename %1: %2 already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot rename %1 to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot put %1 in place of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot clear the attributes of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>its size of %n bytes is not a whole number of %1-byte records; the file is cut short or damaged</source>
        <translation>
            <numerusform>its size of %n byte is not a whole number of %1-byte records; the file is cut short or damaged</numerusform>
            <numerusform>its size of %n bytes is not a whole number of %1-byte records; the file is cut short or damaged</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file ends after %n bytes, before the end of the value read here</source>
        <translation>
            <numerusform>the file ends after %n byte, before the end of the value read here</numerusform>
            <numerusform>the file ends after %n bytes, before the end of the value read here</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file holds %n menu section markers; the manufacturer menu needs %1</source>
        <translation>
            <numerusform>the file holds %n menu section marker; the manufacturer menu needs %1</numerusform>
            <numerusform>the file holds %n menu section markers; the manufacturer menu needs %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the manufacturer menu&apos;s block area of %n bytes is not a whole number of 36-byte blocks</source>
        <translation>
            <numerusform>the manufacturer menu&apos;s block area of %n byte is not a whole number of 36-byte blocks</numerusform>
            <numerusform>the manufacturer menu&apos;s block area of %n bytes is not a whole number of 36-byte blocks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the block count %1 does not match a file of %n bytes with at least one manufacturer item</source>
        <translation>
            <numerusform>the block count %1 does not match a file of %n byte with at least one manufacturer item</numerusform>
            <numerusform>the block count %1 does not match a file of %n bytes with at least one manufacturer item</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the entry count %1 does not fit a file of %n bytes</source>
        <translation>
            <numerusform>the entry count %1 does not fit a file of %n byte</numerusform>
            <numerusform>the entry count %1 does not fit a file of %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>the car table is too short to append a record to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a manufacturer can be added to a menu of 1 to 31 entries, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the manufacturer menu file holds %1 items; it has room for 32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the vehicle record &quot;%1&quot; is only %2 bytes long; a template needs at least %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text database would grow beyond 2 GiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text database holds no entry to number a new text from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text id after %1 does not fit 32 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n bytes follow the last vehicle record; a record appended after them would not be where the game looks for it</source>
        <translation>
            <numerusform>%n byte follows the last vehicle record; a record appended after it would not be where the game looks for it</numerusform>
            <numerusform>%n bytes follow the last vehicle record; a record appended after them would not be where the game looks for it</numerusform>
        </translation>
    </message>
    <message>
        <source>code page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not start with the mark of a model, &quot;4DS&quot; and a NUL byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model&apos;s version is %1; only version 29 can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the material count %1 does not fit a file of %n bytes</source>
        <translation>
            <numerusform>the material count %1 does not fit a file of %n byte</numerusform>
            <numerusform>the material count %1 does not fit a file of %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>a texture name holds the byte %1, which no file name of the game may hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a texture name is &quot;.&quot; or &quot;..&quot;, which names a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>an animated texture has %n frames; two-digit frame numbers allow at most 100</source>
        <translation>
            <numerusform>an animated texture has %n frame; two-digit frame numbers allow at most 100</numerusform>
            <numerusform>an animated texture has %n frames; two-digit frame numbers allow at most 100</numerusform>
        </translation>
    </message>
    <message>
        <source>the first frame after the materials has the type %1, not one of 1 to 17; the materials were misread or the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (used by: %2)</source>
        <comment>a file and the installed cars that use it</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No texture was removed: other cars have models that cannot be read, and these might name any texture (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of the car&apos;s models cannot be read, so the textures they name may have stayed in maps/ (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the car&apos;s own vehicle record is not a whole record of at least %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>added car %1 &quot;%2&quot;</source>
        <comment>history entry</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deleted car %1 &quot;%2&quot;</source>
        <comment>history entry</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>added manufacturer &quot;%1&quot;</source>
        <comment>history entry</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no edit to undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the history changed while the undo began; try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>these files changed after the edit &quot;%1&quot;, so it cannot be undone; nothing was changed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot rename the folder %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot remove the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model file name &quot;%1&quot; ends in &quot;.4ds&quot;: it is the stem to which the game adds &quot;00.4ds&quot;, &quot;01.4ds&quot;, ...; leave out &quot;.4ds&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n models cannot be read: %1</source>
        <translation>
            <numerusform>%n model cannot be read: %1</numerusform>
            <numerusform>%n models cannot be read: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n models cannot be read, for different reasons</source>
        <translation>
            <numerusform>%n model cannot be read</numerusform>
            <numerusform>%n models cannot be read, for different reasons</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot flush the folder to the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a safety copy left by an earlier edit that was cut off, and it differs from %2; nothing was changed. Put the tables back from the safety copies, or keep the tables as they are and remove the copies (velmaro-cli safety-copies restore|discard).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot flush the folder %1 to the disk: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tables folder %1 cannot be written to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an edit of this game folder was cut off; opening the folder again finishes or undoes it, safety copies included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no safety copy left beside the tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; Velmaro finishes it when the folder is opened next</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>imported %n car(s) from &quot;%1&quot;</source>
        <comment>history entry</comment>
        <translation>
            <numerusform>imported %n car from &quot;%1&quot;</numerusform>
            <numerusform>imported %n cars from &quot;%1&quot;</numerusform>
        </translation>
    </message>
    <message>
        <source>car %1 of %2 &quot;%3&quot;: %4</source>
        <comment>an imported car and why it is refused</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the car&apos;s own encyclopedia record has %1 bytes; the records of these tables have %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second model of colour %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no car was chosen to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model file name &quot;%1&quot; is also that of car %2 &quot;%3&quot; (letter case is not told apart); each car needs its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <comment>a car&apos;s number in an import and its name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cars %1 and %2 would both write %3, with different content; nothing was changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 would be copied and also written over with other content; nothing was changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>these files exist already with other content, and the imported cars would replace them: %1; nothing was changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frame %1 has the type %2, whose layout cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frame %1 has the visual type %2, whose layout cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frame %1 points at frame %2, which does not come before it or does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frame %1 repeats the mesh of frame %2, which has no mesh of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the most detailed level of frame %1&apos;s mesh has no vertices of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>a triangle of frame %1 uses vertex %2 of a mesh of %n vertices</source>
        <translation>
            <numerusform>a triangle of frame %1 uses vertex %2 of a mesh of %n vertex</numerusform>
            <numerusform>a triangle of frame %1 uses vertex %2 of a mesh of %n vertices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>frame %1 uses material %2 of a model of %n materials</source>
        <translation>
            <numerusform>frame %1 uses material %2 of a model of %n material</numerusform>
            <numerusform>frame %1 uses material %2 of a model of %n materials</numerusform>
        </translation>
    </message>
    <message>
        <source>a morph region of frame %1 has the flag %2; only 1 can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the skin of frame %1 moves %2 vertices of a mesh of %n vertices</source>
        <translation>
            <numerusform>the skin of frame %1 moves %2 vertices of a mesh of %n vertex</numerusform>
            <numerusform>the skin of frame %1 moves %2 vertices of a mesh of %n vertices</numerusform>
        </translation>
    </message>
    <message>
        <source>frame %1 holds a position, size or turn that is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model has %1 frames; at most %2 can be shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a mesh has %1 levels of detail; at most %2 can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a mesh has %1 vertices; at most %2 can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model has %1 vertices; at most %2 can be shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model has %1 triangles; at most %2 can be shown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmaro::app::AboutBox</name>
    <message>
        <source>The program is still in beta status and has faults and no full performance range.&lt;br&gt;</source>
        <comment>beta note</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For damages of any type no liability is assumed!&lt;br&gt;&lt;br&gt;&lt;br&gt;</source>
        <comment>liability note</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French translation: the Velmaro team</source>
        <comment>credit for the French translation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <comment>link to the home page</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail: %1</source>
        <comment>mail link</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <comment>caption of the About box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported game editions: code page 1252 (English, German, French, Italian, Spanish, ...), 1250 (Czech, Polish, Hungarian, Slovak, Slovenian, Croatian, Romanian) and 1251 (Russian, Ukrainian, Belarusian, Bulgarian, Serbian, Macedonian).&lt;br&gt;</source>
        <comment>editions note</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© The authors of Velmaro. Free software under the GNU General Public License, version 3 or later.</source>
        <comment>rights notice</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmaro::app::AddCarPage</name>
    <message>
        <source>This car has no preview picture in the maps folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No car can be added: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This model file name cannot be used: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the car:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the model file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car data*:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use properties of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of colors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steering:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handbrake:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convertible:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exhaust fumes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FWD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RWD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4WD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front wheels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear wheels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front and rear wheels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common textures*:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explosion model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own explosion model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing explosion model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview picture*:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own preview picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing preview picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use shadow model of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create bac&amp;kups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* = optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add car</source>
        <comment>button that installs the car</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mafia model files (*.4ds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mafia texture files (*.bmp; *.tga)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mafia preview picture (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the common textures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the package&apos;s own)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the car &quot;%1&quot; has no preview picture in the maps folder to give</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car will have no preview picture of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the car&apos;s name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the model file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a model file name the game can take.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a manufacturer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the vehicle whose properties the car uses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of color %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the model file of color %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the texture files of color %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the explosion model file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the car whose explosion model the car uses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the car whose preview picture the car takes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the car whose shadow model the car uses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package asks for the preview picture of the car &quot;%1&quot;, which has none in the maps folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The package asks for manufacturer %1; this game has %n.</source>
        <translation>
            <numerusform>The package asks for manufacturer %1; this game has %n.</numerusform>
            <numerusform>The package asks for manufacturer %1; this game has %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The package asks for the manufacturer &quot;%1&quot;, which this game does not list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The package asks for vehicle %1; this game has %n.</source>
        <translation>
            <numerusform>The package asks for vehicle %1; this game has %n.</numerusform>
            <numerusform>The package asks for vehicle %1; this game has %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The package asks for the vehicle &quot;%1&quot;, which this game does not list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The package asks for car %1; this game has %n.</source>
        <translation>
            <numerusform>The package asks for car %1; this game has %n.</numerusform>
            <numerusform>The package asks for car %1; this game has %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The package asks for the car &quot;%1&quot;, which this game does not list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no picture in maps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not in this game)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car mod does not say its manufacturer; choose one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car mod does not say whose driving properties it takes; choose a vehicle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car mod does not say the car&apos;s name; enter one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the mod does not say)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color %1</source>
        <comment>the colour the 3D preview shows</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not in the game&apos;s models folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmaro::app::AddManufacturerPage</name>
    <message>
        <source>This name cannot be added: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New manufacturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create bac&amp;kups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* = optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add manufacturer</source>
        <comment>button that adds the typed manufacturer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No manufacturer can be added (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the new manufacturer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmaro::app::CarImport</name>
    <message>
        <source>Import cars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cars of %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the manufacturer for the cars whose own this game lacks, then press Import again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No car was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car %1 &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files are in the game&apos;s folders already, with other content. Importing the cars would replace them. Replace them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing the cars of %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not everything the cars need was in %1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmaro::app::CodePageMenu</name>
    <message>
        <source>Tables&apos; &amp;code page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1250 – &amp;Central European</source>
        <extracomment>The code pages are named by their number, as Windows names them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1251 – C&amp;yrillic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1252 – &amp;Western European</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatic (the game edition&apos;s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatic (the game edition&apos;s: %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmaro::app::DeleteCarPage</name>
    <message>
        <source>No car has the number &quot;%1&quot; (the list goes from 1 to %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No car&apos;s name contains &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.||Car</source>
        <comment>the car list&apos;s headings of number | id | name, separated by |</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create bac&amp;kups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* = optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dele&amp;te car</source>
        <comment>button that deletes the selected car</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &amp;unused textures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also removes the car&apos;s textures in maps/ that no other installed car&apos;s models name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as car &amp;package...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the selected car with its models, textures and picture into a .zip that Velmaro installs into any game folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <comment>a texture a model names that is not in maps/</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A texture the car&apos;s models name, not in the maps folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not in the game&apos;s maps folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reached the end of the list; the search went on from the first car.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reached the start of the list; the search went on from the last car.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listing the car&apos;s files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car&apos;s models are not in the game&apos;s models folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmaro::app::DirectoryBox</name>
    <message>
        <source>Load required files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mafia directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Mafia directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmaro::app::HistoryMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo last change: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo last change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of this game folder is empty: there is no change to undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes Velmaro can undo in this game folder, newest first:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmaro::app::ImportCarsDialog</name>
    <message>
        <source>Tick the cars to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every car of it is installed already or lacks files: none can be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import cars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cars of %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A car of this game has its model name &quot;%1&quot; already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of its colour models is neither in the source&apos;s models folder nor in the game&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manufacturer for cars whose own this game lacks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none chosen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create bac&amp;kups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a car to see its model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its first colour model is neither in the source nor in the game.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmaro::app::LanguageChoice</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmaro::app::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Install car package...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add ma&amp;nufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the tables again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car you began to enter on the &quot;Add car&quot; page has not been added. Read the tables again in code page %1 and lose what you entered?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open another game directory?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car you began to enter on the &quot;Add car&quot; page has not been added. Open %1 and lose what you entered?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmaro closes when the running edit has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Velmaro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car you began to enter on the &quot;Add car&quot; page has not been added. Close Velmaro and lose what you entered?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the tables again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car you began to enter on the &quot;Add car&quot; page has not been added. Load the tables again and lose what you entered?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the tables of %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tables could not be loaded (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded %1: cars: %2, vehicles: %3, manufacturers: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files are in the game&apos;s folders already, with other content. Adding the car &quot;%1&quot; would replace them. Replace them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding the car &quot;%1&quot; ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete car?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete car %1, &quot;%2&quot;, from the game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The textures in maps/ that no other installed car&apos;s models name go with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the car &quot;%1&quot; ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo last change?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to undo the change &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every table and car file it changed is put back as it was before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undoing the change &quot;%1&quot; ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; could not be saved as a car package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as car package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the files of the car &quot;%1&quot; ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car packages (*.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the car &quot;%1&quot; ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; was saved as the car package %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding the manufacturer &quot;%1&quot; ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An earlier change was cut off, by a power cut for instance, and left safety copies of tables that differ from the tables now. The copies hold the tables as they were before that change. Velmaro changes nothing until you choose: if the game works with its tables as they are, keep them; if a table is damaged, put the tables back from the copies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the tables back from the safety copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the tables as they are and remove the safety copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting the tables back from the safety copies ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing the safety copies ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tables were put back from their safety copies. Check them in the game, then make your change again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety copies were removed; the tables were kept as they are. Make your change again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tables could not be put back from their safety copies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety copies could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program could be found to open the help file. Open it in a web browser yourself:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mail program could be found. Write to this address yourself:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser could be found. Open this address yourself:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install car package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car package not opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car package %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace what you entered?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car you began to enter on the &quot;Add car&quot; page has not been added. Fill the page from the car package %1 and lose what you entered?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages hold the car package %1: check them and press &quot;Add car&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car package does not fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts of the car package %1 do not fit this game. They were left empty on the pages; fill them in before you add the car.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install car &amp;mod folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car packages and car mods (*.json; *.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder of the car mod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No car can be read from the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car you began to enter on the &quot;Add car&quot; page has not been added. Fill the page from the car mod %1 and lose what you entered?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages hold the car mod %1: fill in what it does not say and press &quot;Add car&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car mod incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts of the car mod %1 are missing or do not fit this game. They were left empty on the pages; fill them in before you add the car.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import ca&amp;rs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From a &amp;folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From a &amp;zip archive...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import cars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the game folder, or a mod&apos;s folder, whose cars to import</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmaro::app::ModelFileNameValidator</name>
    <message>
        <source>A control character was refused: a file name cannot hold it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; refused: a file name cannot hold \ / : * ? &quot; &lt; &gt; |.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmaro::app::ModelView</name>
    <message numerus="yes">
        <source>%Ln triangles · %1 × %2 × %3 m</source>
        <comment>the size of a model: length × width × height</comment>
        <translation>
            <numerusform>%Ln triangle · %1 × %2 × %3 m</numerusform>
            <numerusform>%Ln triangles · %1 × %2 × %3 m</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not found</source>
        <comment>a texture a model names</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing textures (checker pattern): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing textures (checker pattern):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No model chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, double-click for the first view</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmaro::app::RefusingValidator</name>
    <message>
        <source>Refused: this name holds at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; refused: the texts of this game&apos;s tables hold only characters of %2.</source>
        <extracomment>%2 is &quot;code page 1250&quot;, &quot;code page 1251&quot; or &quot;code page 1252&quot; (Reasons).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmaro::app::TextureStrip</name>
    <message>
        <source>%1
%2 × %3 pixels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
