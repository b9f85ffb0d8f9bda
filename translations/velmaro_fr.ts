<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CarImport</name>
    <message>
        <source>new</source>
        <comment>a car of the source, not in the game</comment>
        <translation>nouvelle</translation>
    </message>
    <message>
        <source>installed</source>
        <comment>a car of the source the game has already</comment>
        <translation>installée</translation>
    </message>
    <message>
        <source>files missing</source>
        <comment>a car of the source whose colour models are not there</comment>
        <translation>fichiers manquants</translation>
    </message>
    <message>
        <source>%1 of %2 is too large for a table of the game (%3 bytes)</source>
        <translation>%1 de %2 est trop grand pour une table du jeu (%3&#xa0;octets)</translation>
    </message>
    <message>
        <source>%1 of %2 cannot be read: %3</source>
        <translation>%1 de %2 ne peut pas être lu&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 of %2 is damaged: %3</source>
        <translation>%1 de %2 est endommagé&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 holds no %2 in %3; a source of cars holds at least carindex.def, carcyclopedia.def and vehicles.bin there</source>
        <translation>%1 ne contient pas %2 dans %3&#xa0;; une source de voitures y contient au moins carindex.def, carcyclopedia.def et vehicles.bin</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 is neither a folder nor a .zip archive</source>
        <translation>%1 n&apos;est ni un dossier ni une archive .zip</translation>
    </message>
    <message>
        <source>%1 holds no tables folder at its top or in its one top folder</source>
        <translation>%1 ne contient aucun dossier tables, ni à sa racine ni dans son unique dossier racine</translation>
    </message>
    <message>
        <source>its name</source>
        <translation>son nom</translation>
    </message>
    <message>
        <source>its model name</source>
        <translation>son nom de modèle</translation>
    </message>
    <message>
        <source>the source&apos;s text database lacks its %1; the game&apos;s text of the same id is taken</source>
        <translation>la base de textes de la source n&apos;a pas de texte pour «&#xa0;%1&#xa0;»&#xa0;; le texte du jeu de même identifiant est repris</translation>
    </message>
    <message>
        <source>the source has no text database; its %1 is the game&apos;s text of the same id</source>
        <translation>la source n&apos;a pas de base de textes&#xa0;; pour «&#xa0;%1&#xa0;», le texte du jeu de même identifiant est repris</translation>
    </message>
    <message>
        <source>the source gives it no manufacturer</source>
        <translation>la source ne lui donne aucun constructeur</translation>
    </message>
    <message>
        <source>the source has no car-selection menu, and the game&apos;s has no manufacturer at its position %1</source>
        <translation>la source n&apos;a pas de menu de sélection des voitures, et celui du jeu n&apos;a aucun constructeur à sa position %1</translation>
    </message>
    <message>
        <source>the source&apos;s car-selection menu has no manufacturer at its position %1</source>
        <translation>le menu de sélection des voitures de la source n&apos;a aucun constructeur à sa position %1</translation>
    </message>
    <message>
        <source>the game&apos;s car-selection menu lacks its manufacturer &quot;%1&quot;</source>
        <translation>il manque au menu de sélection des voitures du jeu son constructeur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the source&apos;s vehicles.bin holds no whole record of at least %1 bytes for the model %2</source>
        <translation>le vehicles.bin de la source ne contient aucun enregistrement entier d&apos;au moins %1&#xa0;octets pour le modèle %2</translation>
    </message>
    <message>
        <source>the source&apos;s carcyclopedia.def has records of %1 bytes, the game&apos;s of %2: the car&apos;s record starts from that of %3</source>
        <translation>le carcyclopedia.def de la source a des enregistrements de %1&#xa0;octets, celui du jeu de %2&#xa0;: l&apos;enregistrement de la voiture part de celui de %3</translation>
    </message>
    <message>
        <source>car data</source>
        <translation>données de la voiture</translation>
    </message>
    <message>
        <source>its car data is in neither the source&apos;s texts nor the game&apos;s; it is left empty</source>
        <translation>ses données ne sont ni dans les textes de la source ni dans ceux du jeu&#xa0;; elles restent vides</translation>
    </message>
    <message>
        <source>its car data</source>
        <translation>ses données</translation>
    </message>
    <message>
        <source>the texture %1 that %2 names is not in the source&apos;s maps folder; the game&apos;s own is kept</source>
        <translation>la texture %1 que nomme %2 n&apos;est pas dans le dossier maps de la source&#xa0;; celle du jeu est gardée</translation>
    </message>
    <message>
        <source>the texture %1 that %2 names is neither in the source&apos;s maps folder nor in the game&apos;s; it is left out</source>
        <translation>la texture %1 que nomme %2 n&apos;est ni dans le dossier maps de la source ni dans celui du jeu&#xa0;; elle est omise</translation>
    </message>
    <message>
        <source>its record gives %1 colours; a car has 1 to 5</source>
        <translation>son enregistrement indique %1&#xa0;couleurs&#xa0;; une voiture en a 1 à 5</translation>
    </message>
    <message>
        <source>%1, the model of colour %2, is neither in the source&apos;s models folder nor in the game&apos;s</source>
        <translation>%1, le modèle de la couleur %2, n&apos;est ni dans le dossier models de la source ni dans celui du jeu</translation>
    </message>
    <message>
        <source>name of colour %1</source>
        <translation>nom de la couleur %1</translation>
    </message>
    <message>
        <source>the name of colour %1 is in neither the source&apos;s texts nor the game&apos;s; it is called &quot;%2&quot;</source>
        <translation>le nom de la couleur %1 n&apos;est ni dans les textes de la source ni dans ceux du jeu&#xa0;; elle s&apos;appelle «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>the name of colour %1</source>
        <translation>le nom de la couleur %1</translation>
    </message>
    <message>
        <source>colour %1 (%2) is left without a texture: its models name none that the source&apos;s or the game&apos;s maps folder holds</source>
        <translation>la couleur %1 (%2) reste sans texture&#xa0;: ses modèles n&apos;en nomment aucune que contienne le dossier maps de la source ou celui du jeu</translation>
    </message>
    <message>
        <source>its explosion model %1 is neither in the source&apos;s models folder nor in the game&apos;s, and no car of the game has it</source>
        <translation>son modèle d&apos;explosion %1 n&apos;est ni dans le dossier models de la source ni dans celui du jeu, et aucune voiture du jeu ne l&apos;a</translation>
    </message>
    <message>
        <source>no car of the game has its shadow model %1; it takes car 1&apos;s</source>
        <translation>aucune voiture du jeu n&apos;a son modèle d&apos;ombre %1&#xa0;; elle prend celui de la voiture 1</translation>
    </message>
    <message>
        <source>the source has no picture %1 for it; it is installed without one</source>
        <translation>la source n&apos;a pas d&apos;image %1 pour elle&#xa0;; elle est installée sans image</translation>
    </message>
    <message numerus="yes">
        <source>%1 has no car number %2 (it lists %n cars)</source>
        <translation>
            <numerusform>%1 n&apos;a pas de voiture numéro %2 (elle en compte %n)</numerusform>
            <numerusform>%1 n&apos;a pas de voiture numéro %2 (elle en compte %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>car %1 &quot;%2&quot; of %3 cannot be imported: %4</source>
        <translation>la voiture %1 «&#xa0;%2&#xa0;» de %3 ne peut pas être importée&#xa0;: %4</translation>
    </message>
</context>
<context>
    <name>CarPackage</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>File name endings: &quot;.bmp or .tga&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: there is no car %2 (1 to %n are listed)</source>
        <translation>
            <numerusform>%1 : il n&apos;y a pas de voiture %2 (il y en a %n)</numerusform>
            <numerusform>%1 : il n&apos;y a pas de voiture %2 (1 à %n sont listées)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: there is no vehicle %2 (1 to %n are listed)</source>
        <translation>
            <numerusform>%1 : il n&apos;y a pas de véhicule %2 (il y en a %n)</numerusform>
            <numerusform>%1 : il n&apos;y a pas de véhicule %2 (1 à %n sont listés)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: there is no manufacturer %2 (1 to %n are listed)</source>
        <translation>
            <numerusform>%1 : il n&apos;y a pas de constructeur %2 (il y en a %n)</numerusform>
            <numerusform>%1 : il n&apos;y a pas de constructeur %2 (1 à %n sont listés)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no car is listed as &quot;%2&quot;</source>
        <translation>%1 : aucune voiture n&apos;est listée sous le nom «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: no vehicle is listed as &quot;%2&quot;</source>
        <translation>%1 : aucun véhicule n&apos;est listé sous le nom «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: no manufacturer is listed as &quot;%2&quot;</source>
        <translation>%1 : aucun constructeur n&apos;est listé sous le nom «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>unterminated object</source>
        <translation>objet non terminé</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>deux-points manquant après un nom</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>tableau non terminé</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>virgule manquante entre deux valeurs</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>valeur non valide</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>fin non valide après un nombre</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>nombre non valide</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>séquence d&apos;échappement non valide</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>texte UTF-8 non valide</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>texte non terminé</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>un objet manque après une virgule</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>document trop profondément imbriqué</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>document trop volumineux</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>caractères en trop à la fin du document</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>the key %1 is missing</source>
        <translation>la clé %1 manque</translation>
    </message>
    <message>
        <source>%1 must be a text</source>
        <translation>%1 doit être un texte</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation>%1 ne nomme aucun fichier</translation>
    </message>
    <message>
        <source>%1: the file %2 does not exist</source>
        <translation>%1 : le fichier %2 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1: the file %2 cannot be read</source>
        <translation>%1 : le fichier %2 ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1: the file %2 is not a %3 file</source>
        <translation>%1 : le fichier %2 n&apos;est pas un fichier %3</translation>
    </message>
    <message>
        <source>%1 must be a list of files</source>
        <translation>%1 doit être une liste de fichiers</translation>
    </message>
    <message>
        <source>%1 must name at least one file</source>
        <translation>%1 doit nommer au moins un fichier</translation>
    </message>
    <message>
        <source>%1 must be a number or a listed name</source>
        <translation>%1 doit être un nombre ou un nom listé</translation>
    </message>
    <message>
        <source>%1 must be one of %2, not &quot;%3&quot;</source>
        <translation>%1 doit être l&apos;une des valeurs %2, pas «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>the package %1 does not exist</source>
        <translation>le paquet %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the package %1 cannot be read: %2</source>
        <translation>le paquet %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>the package %1 is not valid JSON: %2 at line %3, column %4</source>
        <translation>le paquet %1 n&apos;est pas du JSON valide : %2 à la ligne %3, colonne %4</translation>
    </message>
    <message>
        <source>the package %1 must hold one JSON object { ... }</source>
        <translation>le paquet %1 doit contenir un objet JSON { ... }</translation>
    </message>
    <message>
        <source>the key %1 is unknown; the keys are %2</source>
        <translation>la clé %1 est inconnue ; les clés sont %2</translation>
    </message>
    <message>
        <source>&quot;carData&quot; must be a list of at most 6 texts</source>
        <translation>«&#xa0;carData&#xa0;» doit être une liste d&apos;au plus 6 textes</translation>
    </message>
    <message>
        <source>&quot;convertible&quot; must be true or false</source>
        <translation>«&#xa0;convertible&#xa0;» doit être true ou false</translation>
    </message>
    <message>
        <source>&quot;colours&quot; must be a list of 1 to 5 colours</source>
        <translation>«&#xa0;colours&#xa0;» doit être une liste de 1 à 5 couleurs</translation>
    </message>
    <message>
        <source>%1 must be an object with &quot;name&quot;, &quot;model&quot; and &quot;textures&quot;</source>
        <translation>%1 doit être un objet avec «&#xa0;name&#xa0;», «&#xa0;model&#xa0;» et «&#xa0;textures&#xa0;»</translation>
    </message>
    <message>
        <source>the key %1 in %2 is unknown; a colour has &quot;name&quot;, &quot;model&quot; and &quot;textures&quot;</source>
        <translation>la clé %1 dans %2 est inconnue ; une couleur a «&#xa0;name&#xa0;», «&#xa0;model&#xa0;» et «&#xa0;textures&#xa0;»</translation>
    </message>
    <message>
        <source>the key %1 is missing in %2</source>
        <translation>la clé %1 manque dans %2</translation>
    </message>
    <message>
        <source>%1 must not be empty</source>
        <translation>%1 ne doit pas être vide</translation>
    </message>
    <message>
        <source>give exactly one of &quot;explosionModel&quot; (a .4ds file) and &quot;explosionModelOf&quot; (a car)</source>
        <translation>indiquez exactement l&apos;un de «&#xa0;explosionModel&#xa0;» (un fichier .4ds) et «&#xa0;explosionModelOf&#xa0;» (une voiture)</translation>
    </message>
    <message>
        <source>give at most one of &quot;preview&quot; (a .bmp file) and &quot;previewOf&quot; (a car)</source>
        <translation>indiquez au plus l&apos;un de «&#xa0;preview&#xa0;» (un fichier .bmp) et «&#xa0;previewOf&#xa0;» (une voiture)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds a character the game cannot store (its tables hold only the characters of %3)</source>
        <extracomment>%1 is a package key such as &quot;name&quot; in quotes, or &quot;the car name&quot; / &quot;the manufacturer name&quot; (Cli); %3 is &quot;code page 1251&quot; (Reasons).</extracomment>
        <translation>%1 «&#xa0;%2&#xa0;» contient un caractère que le jeu ne peut pas enregistrer (ses tables ne contiennent que les caractères de la %3)</translation>
    </message>
    <message>
        <source>%1: the file %2 is not in the archive %3</source>
        <translation>%1 : le fichier %2 n&apos;est pas dans l&apos;archive %3</translation>
    </message>
    <message>
        <source>give at most one of &quot;propertiesOf&quot; (a vehicle) and &quot;vehicleRecord&quot; (a record)</source>
        <translation>indiquez au plus l&apos;un de «&#xa0;propertiesOf&#xa0;» (un véhicule) et «&#xa0;vehicleRecord&#xa0;» (un enregistrement)</translation>
    </message>
    <message>
        <source>&quot;vehicleRecord&quot; must be the base64 of a whole vehicle record of at least %1 bytes</source>
        <translation>«&#xa0;vehicleRecord&#xa0;» doit être le base64 d&apos;un enregistrement de véhicule entier d&apos;au moins %1 octets</translation>
    </message>
    <message numerus="yes">
        <source>the folder %1 holds %n .json files; a package folder holds one</source>
        <translation>
            <numerusform>le dossier %1 contient %n fichier .json ; un dossier de paquet en contient exactement un</numerusform>
            <numerusform>le dossier %1 contient %n fichiers .json ; un dossier de paquet en contient exactement un</numerusform>
        </translation>
    </message>
    <message>
        <source>the car tables are not loaded</source>
        <translation>les tables des voitures ne sont pas chargées</translation>
    </message>
    <message>
        <source>%1 is named by the car&apos;s models but is not in the game folder; the package goes without it</source>
        <translation>%1 est nommé par les modèles de la voiture mais n&apos;est pas dans le dossier du jeu ; le paquet s&apos;en passe</translation>
    </message>
    <message>
        <source>the car belongs to no manufacturer of the menu; the package names the first</source>
        <translation>la voiture n&apos;appartient à aucun constructeur du menu ; le paquet nomme le premier</translation>
    </message>
    <message>
        <source>vehicles.bin holds no vehicle record of the car&apos;s own; the package takes the driving properties of the first vehicle</source>
        <translation>vehicles.bin ne contient aucun enregistrement de véhicule propre à la voiture ; le paquet reprend les propriétés de conduite du premier véhicule</translation>
    </message>
    <message>
        <source>the model of colour %1, models/%2, is not in the game folder (the game&apos;s archives may hold it); such a car cannot be exported</source>
        <translation>le modèle de la couleur %1, models/%2, n&apos;est pas dans le dossier du jeu (les archives du jeu le contiennent peut-être) ; une telle voiture ne peut pas être exportée</translation>
    </message>
    <message>
        <source>the model of colour %1, %2, names no texture that is in maps/; a colour needs one</source>
        <translation>le modèle de la couleur %1, %2, ne nomme aucune texture présente dans maps/ ; une couleur en demande une</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>Couleur %1</translation>
    </message>
    <message>
        <source>%1 cannot be exported: %2</source>
        <translation>%1 ne peut pas être exporté : %2</translation>
    </message>
    <message>
        <source>the car&apos;s explosion model is in neither models/ nor another car; the package takes the first car&apos;s</source>
        <translation>le modèle d&apos;explosion de la voiture n&apos;est ni dans models/ ni chez une autre voiture ; le paquet prend celui de la première voiture</translation>
    </message>
    <message>
        <source>no other car has the car&apos;s shadow model; the package takes the first car&apos;s</source>
        <translation>aucune autre voiture n&apos;a le modèle d&apos;ombre de la voiture ; le paquet prend celui de la première voiture</translation>
    </message>
    <message>
        <source>there is no car number %1</source>
        <translation>il n&apos;y a pas de voiture numéro %1</translation>
    </message>
    <message>
        <source>%1 exists already; choose a new name or remove it first</source>
        <translation>%1 existe déjà ; choisissez un autre nom ou supprimez-le d&apos;abord</translation>
    </message>
    <message>
        <source>%1 holds no colour model NAME00.4ds to NAME04.4ds</source>
        <translation>%1 ne contient aucun modèle de couleur NAME00.4ds à NAME04.4ds</translation>
    </message>
    <message>
        <source>%1 holds the colour models of more than one car: %2</source>
        <translation>%1 contient les modèles de couleur de plus d&apos;une voiture&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 differs from %2; the car is installed with %2 as both of colour %3&apos;s models</source>
        <translation>%1 diffère de %2&#xa0;; la voiture est installée avec %2 comme ses deux modèles de la couleur %3</translation>
    </message>
    <message>
        <source>%1 names the texture %2, which is neither in the mod&apos;s maps folder nor in the game&apos;s</source>
        <translation>%1 nomme la texture %2, qui n&apos;est ni dans le dossier maps du mod ni dans celui du jeu</translation>
    </message>
    <message>
        <source>%1 holds no car: no .json file and no models folder at its top or in its one top folder</source>
        <translation>%1 ne contient aucune voiture&#xa0;: aucun fichier .json et aucun dossier models à sa racine ni dans son unique dossier de tête</translation>
    </message>
    <message>
        <source>the mod holds no explosion model %1D.4ds or %1.4ds</source>
        <translation>le mod ne contient aucun modèle d&apos;explosion %1D.4ds ou %1.4ds</translation>
    </message>
    <message>
        <source>no texture was found for colour %1</source>
        <translation>aucune texture n&apos;a été trouvée pour la couleur %1</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>usage:</source>
        <extracomment>Begins the usage; the program&apos;s synopsis follows on the same line.</extracomment>
        <translation>utilisation :</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>commandes :</translation>
    </message>
    <message>
        <source>which tables the game directory holds</source>
        <translation>les tables que contient le dossier de jeu</translation>
    </message>
    <message>
        <source>install the car a car package describes; with --replace it may
replace files in models/ and maps/ that hold other content</source>
        <translation>installer la voiture que décrit un paquet de voiture ; avec --replace, il peut
remplacer des fichiers de models/ et maps/ au contenu différent</translation>
    </message>
    <message>
        <source>remove a car, by its number or its exact name</source>
        <translation>supprimer une voiture, par son numéro ou son nom exact</translation>
    </message>
    <message>
        <source>add a manufacturer to the car-selection menu</source>
        <translation>ajouter un constructeur au menu de sélection des voitures</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no game directory given (--game DIR) and none found in the game&apos;s registry entry</source>
        <translation>aucun dossier de jeu indiqué (--game DIR) et aucun trouvé dans l&apos;entrée de registre du jeu</translation>
    </message>
    <message>
        <source>--game needs a directory</source>
        <translation>--game demande un dossier</translation>
    </message>
    <message>
        <source>%1 holds no tables/version.txt</source>
        <translation>%1 ne contient pas de tables/version.txt</translation>
    </message>
    <message>
        <source>list what? cars, vehicles, manufacturers or texts, not &quot;%1&quot;</source>
        <translation>list quoi ? cars, vehicles, manufacturers ou texts, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>These files exist with other content and would be replaced; run again with --replace to replace them:</source>
        <translation>Ces fichiers existent déjà avec un autre contenu et seraient remplacés ; relancez la commande avec --replace pour les remplacer :</translation>
    </message>
    <message>
        <source>the game holds only one car, and the last car cannot be deleted</source>
        <translation>le jeu ne contient qu&apos;une voiture, et la dernière voiture ne peut pas être supprimée</translation>
    </message>
    <message numerus="yes">
        <source>there is no car number %1 (1 to %n are listed)</source>
        <translation>
            <numerusform>il n&apos;y a pas de voiture numéro %1 (il y en a %n)</numerusform>
            <numerusform>il n&apos;y a pas de voiture numéro %1 (1 à %n sont listées)</numerusform>
        </translation>
    </message>
    <message>
        <source>the car name</source>
        <extracomment>The start of &quot;%1 &quot;%2&quot; holds a character the game cannot store (...)&quot; (CarPackage).</extracomment>
        <translation>le nom de la voiture</translation>
    </message>
    <message>
        <source>no car is listed as &quot;%1&quot;</source>
        <translation>aucune voiture n&apos;est listée sous le nom «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>%n cars are listed as &quot;%1&quot;; name the car by its number</source>
        <translation>
            <numerusform>%n voiture est listée sous le nom «&#xa0;%1&#xa0;» ; désignez la voiture par son numéro</numerusform>
            <numerusform>%n voitures sont listées sous le nom «&#xa0;%1&#xa0;» ; désignez la voiture par son numéro</numerusform>
        </translation>
    </message>
    <message>
        <source>the manufacturer name</source>
        <extracomment>The start of &quot;%1 &quot;%2&quot; holds a character the game cannot store (...)&quot; (CarPackage).</extracomment>
        <translation>le nom du constructeur</translation>
    </message>
    <message>
        <source>PACKAGE.json describes the car: its names, its colours and its files, whose paths
are relative to the package&apos;s folder. A package that cannot be used is refused
with exit code 2 and changes nothing.</source>
        <translation>PACKAGE.json décrit la voiture : ses noms, ses couleurs et ses fichiers, dont les
chemins partent du dossier du paquet. Un paquet inutilisable est refusé avec le
code de sortie 2 et ne modifie rien.</translation>
    </message>
    <message>
        <source>The menu has room for 32 manufacturers; a name it already holds is refused.</source>
        <translation>Le menu a de la place pour 32 constructeurs ; un nom qu&apos;il contient déjà est refusé.</translation>
    </message>
    <message>
        <source>CAR is the car&apos;s number as &quot;list cars&quot; prints it, or its exact name; a name that
several cars carry is refused. The last car of the game cannot be removed.</source>
        <translation>CAR est le numéro de la voiture tel que «&#xa0;list cars&#xa0;» l&apos;affiche, ou son nom exact ;
un nom que portent plusieurs voitures est refusé. La dernière voiture du jeu ne
peut pas être supprimée.</translation>
    </message>
    <message>
        <source>Prints one of the lists the window shows, one entry a line, with a TAB between
the fields: the cars (NUMBER, NAME), the vehicles of &quot;Use properties of:&quot;
(POSITION, NAME), the manufacturers (POSITION, NAME) or the rows of the text
database (NUMBER, ID, TEXT).</source>
        <translation>Affiche l&apos;une des listes de la fenêtre, une entrée par ligne, avec une TAB entre
les champs : les voitures (NUMBER, NAME), les véhicules de «&#xa0;Utiliser les
caractéristiques de :&#xa0;» (POSITION, NAME), les constructeurs (POSITION, NAME) ou les
lignes de la base de textes (NUMBER, ID, TEXT).</translation>
    </message>
    <message>
        <source>the game directory; without it, the registry&apos;s</source>
        <translation>le dossier de jeu ; sinon celui de l&apos;entrée de registre</translation>
    </message>
    <message>
        <source>the language of the messages (en when not given)</source>
        <translation>la langue des messages (par défaut : en)</translation>
    </message>
    <message>
        <source>write no .bak backups of the tables changed</source>
        <translation>n&apos;écrire aucune sauvegarde .bak des tables modifiées</translation>
    </message>
    <message>
        <source>let the install replace files of other content</source>
        <translation>laisser l&apos;installation remplacer des fichiers au contenu différent</translation>
    </message>
    <message>
        <source>options:</source>
        <extracomment>Heads the options of a command&apos;s help; the options follow, one a line.</extracomment>
        <translation>options :</translation>
    </message>
    <message>
        <source>Prints the language code of tables/version.txt, the game directory, the code page
of the tables&apos; texts and each table as present or missing, one a line, with a TAB
between the fields. Ends with exit code 0 when the tables can be loaded, 3 when
they cannot.</source>
        <translation>Affiche le code de langue de tables/version.txt, le dossier de jeu, la page de codes
des textes des tables et chaque table comme present ou missing, une par ligne, avec
une TAB entre les champs. Se termine avec le code de sortie 0 si les tables peuvent
être chargées, 3 sinon.</translation>
    </message>
    <message>
        <source>--code-page must be 1250, 1251 or 1252, not &quot;%1&quot;</source>
        <translation>--code-page doit valoir 1250, 1251 ou 1252, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the code page of the tables&apos; texts; without it, the game edition&apos;s</source>
        <translation>la page de codes des textes des tables (par défaut : celle de l&apos;édition du jeu)</translation>
    </message>
    <message>
        <source>also remove the textures in maps/ that no other installed car&apos;s
models name</source>
        <translation>supprimer aussi les textures de maps/ qu&apos;aucun modèle d&apos;une autre
voiture installée ne nomme</translation>
    </message>
    <message>
        <source>car %1, &quot;%2&quot;: the textures of %3 are not known: %4</source>
        <translation>voiture %1, «&#xa0;%2&#xa0;» : les textures de %3 ne sont pas connues : %4</translation>
    </message>
    <message>
        <source>--files lists the cars&apos; files; it goes with &quot;list cars&quot; only</source>
        <translation>--files liste les fichiers des voitures ; il ne va qu&apos;avec «&#xa0;list cars&#xa0;»</translation>
    </message>
    <message>
        <source>with &quot;cars&quot;: each car&apos;s files (NUMBER, KIND, PATH), one a line</source>
        <translation>avec «&#xa0;cars&#xa0;» : les fichiers de chaque voiture (NUMBER, KIND, PATH), un par ligne</translation>
    </message>
    <message>
        <source>&quot;list cars --files&quot; prints each car&apos;s files in models/ and maps/ instead: its
models, explosion model, picture and the textures its models name (NUMBER, KIND,
PATH); KIND is model, explosion model, picture, texture or missing texture.</source>
        <translation>«&#xa0;list cars --files&#xa0;» affiche à la place les fichiers de chaque voiture dans models/ et
maps/ : ses modèles, son modèle d&apos;explosion, son image et les textures que ses modèles
nomment (NUMBER, KIND, PATH) ; KIND vaut model, explosion model, picture, texture ou
missing texture.</translation>
    </message>
    <message>
        <source>PACKAGE may also be a .zip archive that holds the .json file at its top or in its
one top folder, with the car&apos;s files. An archive with entries that would leave its
folder, links, encrypted entries, or more than 1 GiB unpacked is refused.</source>
        <translation>PACKAGE peut aussi être une archive .zip qui contient le fichier .json à sa racine
ou dans son unique dossier de tête, avec les fichiers de la voiture. Une archive
dont des entrées sortiraient de son dossier, avec des liens, des entrées chiffrées
ou plus de 1 Gio une fois décompressée est refusée.</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; was saved as the car package %2.</source>
        <translation>La voiture «&#xa0;%1&#xa0;» a été enregistrée comme paquet de voiture %2.</translation>
    </message>
    <message>
        <source>write an installed car as a car package, a folder or a .zip</source>
        <translation>écrire une voiture installée comme paquet de voiture, dossier ou .zip</translation>
    </message>
    <message>
        <source>CAR is the car&apos;s number as &quot;list cars&quot; prints it, or its exact name. OUT is a new
folder, or a .zip archive when it ends in .zip (--replace replaces an existing
archive). The package holds the car&apos;s JSON file with its models in models/ and its
textures and picture in maps/; add-car installs it into any game folder. What the
package cannot carry (a texture that is not in maps/) is named on stderr.</source>
        <translation>CAR est le numéro de la voiture tel que «&#xa0;list cars&#xa0;» l&apos;affiche, ou son nom exact. OUT est
un nouveau dossier, ou une archive .zip s&apos;il se termine par .zip (--replace remplace
une archive existante). Le paquet contient le fichier JSON de la voiture, ses modèles
dans models/, ses textures et son image dans maps/ ; add-car l&apos;installe dans tout
dossier de jeu. Ce que le paquet ne peut pas emporter (une texture absente de maps/)
est nommé sur stderr.</translation>
    </message>
    <message>
        <source>replace an existing .zip archive OUT</source>
        <translation>remplacer une archive .zip OUT existante</translation>
    </message>
    <message>
        <source>there is no change to undo: the history of this game folder is empty</source>
        <translation>il n&apos;y a aucune modification à annuler : l&apos;historique de ce dossier de jeu est vide</translation>
    </message>
    <message>
        <source>the changes that can be undone, newest first</source>
        <translation>les modifications qui peuvent être annulées, la plus récente d&apos;abord</translation>
    </message>
    <message>
        <source>Prints NUMBER, WHEN (UTC) and WHAT for each change the history of the game folder
keeps (tables/velmaro-history): the last 20 changes, newest first.</source>
        <translation>Affiche NUMBER, WHEN (UTC) et WHAT pour chaque modification que l&apos;historique du
dossier de jeu conserve (tables/velmaro-history) : les 20 dernières, la plus récente
d&apos;abord.</translation>
    </message>
    <message>
        <source>undo the newest change of the history</source>
        <translation>annuler la modification la plus récente de l&apos;historique</translation>
    </message>
    <message>
        <source>Puts every table and car file back as it was before the newest change. Refused,
with nothing changed, when a file that change left has been changed since.</source>
        <translation>Remet chaque table et chaque fichier de voiture comme avant la modification la plus
récente. Refusé, sans rien changer, quand un fichier laissé par cette modification a
été changé depuis.</translation>
    </message>
    <message>
        <source>say restore or discard, not &quot;%1&quot;</source>
        <translation>indiquez restore ou discard, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 was put back from its safety copy.</source>
        <translation>%1 a été remise depuis sa copie de sécurité.</translation>
    </message>
    <message>
        <source>The safety copy of %1 was removed; the table was kept.</source>
        <translation>La copie de sécurité de %1 a été supprimée&#xa0;; la table a été gardée telle quelle.</translation>
    </message>
    <message>
        <source>The tables could not be put back from their safety copies.</source>
        <translation>Les tables n’ont pas pu être remises depuis leurs copies de sécurité.</translation>
    </message>
    <message>
        <source>The safety copies could not be removed.</source>
        <translation>Les copies de sécurité n’ont pas pu être supprimées.</translation>
    </message>
    <message>
        <source>put the tables back from safety copies left behind, or remove them</source>
        <translation>remettre les tables depuis les copies de sécurité restées, ou supprimer celles-ci</translation>
    </message>
    <message>
        <source>Velmaro takes a safety copy (tables/*.vlx) of each table before an edit and removes it
afterwards. A copy left without the edit&apos;s journal (by a power cut, an older tool or
by hand) that differs from its table stops every edit until you choose:
  restore  put every table back from its safety copy
  discard  keep the tables as they are and remove the copies
Exit 2 when there is no such copy, or when a cut-off edit&apos;s journal is there
(opening the folder again handles that); 1 when it fails (nothing changed).</source>
        <translation>Velmaro fait une copie de sécurité (tables/*.vlx) de chaque table avant une modification et
la supprime ensuite. Une copie restée sans le journal de la modification (coupure de courant,
ancien outil ou à la main) qui diffère de sa table arrête toute modification jusqu’à votre choix&#xa0;:
  restore  remettre chaque table depuis sa copie de sécurité
  discard  garder les tables telles quelles et supprimer les copies
Code 2 s’il n’y a pas de telle copie, ou si le journal d’une modification interrompue est là
(rouvrir le dossier s’en charge)&#xa0;; 1 en cas d’échec (rien n’est modifié).</translation>
    </message>
    <message>
        <source>print the car package read from a package or a plain car mod</source>
        <translation>afficher le paquet de voiture lu depuis un paquet ou un simple mod de voiture</translation>
    </message>
    <message>
        <source>the car mod %1 does not tell every key of the car&apos;s package; nothing was changed. The keys it lacks (give name, manufacturer and propertiesOf as --name, --manufacturer and --properties-of):</source>
        <translation>le mod de voiture %1 ne donne pas toutes les clés du paquet de la voiture&#xa0;; rien n&apos;a été modifié. Les clés qui lui manquent (donnez name, manufacturer et propertiesOf avec --name, --manufacturer et --properties-of)&#xa0;:</translation>
    </message>
    <message>
        <source>--name, --manufacturer and --properties-of complete a plain car mod; %1 is a car package, which names them itself</source>
        <translation>--name, --manufacturer et --properties-of complètent un simple mod de voiture&#xa0;; %1 est un paquet de voiture, qui les nomme lui-même</translation>
    </message>
    <message>
        <source>a plain car mod&apos;s car name</source>
        <translation>le nom de la voiture d&apos;un simple mod de voiture</translation>
    </message>
    <message>
        <source>a plain car mod&apos;s manufacturer, by number or exact name</source>
        <translation>le constructeur d&apos;un simple mod de voiture, par numéro ou nom exact</translation>
    </message>
    <message>
        <source>a plain car mod&apos;s vehicle to take properties of, by number or name</source>
        <translation>le véhicule dont un simple mod de voiture prend les propriétés, par numéro ou nom</translation>
    </message>
    <message>
        <source>PACKAGE may also be a plain car mod, a folder or .zip with models/ and maps/ and no
.json file: its package is the one &quot;inspect&quot; prints, and what its files cannot
tell is given as options: --name, --manufacturer and --properties-of. Without them
it is refused with exit code 2, naming the keys it lacks.</source>
        <translation>PACKAGE peut aussi être un simple mod de voiture, un dossier ou un .zip avec models/ et
maps/ sans fichier .json&#xa0;: son paquet est celui qu&apos;affiche «&#xa0;inspect&#xa0;», et ce que ses
fichiers ne disent pas se donne en options&#xa0;: --name, --manufacturer et --properties-of.
Sans elles, il est refusé avec le code de sortie 2, en nommant les clés qui manquent.</translation>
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
        <translation>PATH est le fichier .json d&apos;un paquet, un dossier ou une archive .zip qui en contient un,
ou un simple mod de voiture&#xa0;: un dossier ou un .zip avec models/ et maps/ sans fichier
.json, dont le paquet est déduit des noms de ses fichiers. Le paquet est affiché en JSON,
tel que add-car le lit&#xa0;; ce que les fichiers ne disent pas (une texture qu&apos;aucun
dossier maps/ ne contient) est indiqué sur stderr, puis chaque clé qui manque au paquet,
une par ligne. Un dossier de jeu, s&apos;il y en a un, est consulté pour les textures déjà
présentes dans son maps/, et un nom de modèle qu&apos;une de ses voitures utilise déjà est
signalé. Code de sortie 0 si le paquet est complet, 2 s&apos;il manque des
clés ou si PATH ne contient aucune voiture.</translation>
    </message>
    <message numerus="yes">
        <source>there is no manufacturer number %1 (1 to %n are listed)</source>
        <translation>
            <numerusform>il n&apos;y a pas de constructeur numéro %1 (seul %n est listé)</numerusform>
            <numerusform>il n&apos;y a pas de constructeur numéro %1 (1 à %n sont listés)</numerusform>
        </translation>
    </message>
    <message>
        <source>no manufacturer is listed as &quot;%1&quot;</source>
        <translation>aucun constructeur n&apos;est listé sous «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 holds no car &quot;%2&quot; (give its number or its exact name as the listing prints them)</source>
        <translation>%1 ne contient aucune voiture «&#xa0;%2&#xa0;» (donnez son numéro ou son nom exact tels que la liste les affiche)</translation>
    </message>
    <message>
        <source>car %1 of %2 is named twice</source>
        <translation>la voiture %1 de %2 est nommée deux fois</translation>
    </message>
    <message>
        <source>car %1 &quot;%2&quot; of %3 is installed already: a car of the game has its model name &quot;%4&quot;</source>
        <translation>la voiture %1 «&#xa0;%2&#xa0;» de %3 est déjà installée&#xa0;: une voiture du jeu a son nom de modèle «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>car %1 &quot;%2&quot; of %3 cannot be imported: its colour models %4 are neither in its models folder nor in the game&apos;s</source>
        <translation>la voiture %1 «&#xa0;%2&#xa0;» de %3 ne peut pas être importée&#xa0;: ses modèles de couleur %4 ne sont ni dans son dossier models ni dans celui du jeu</translation>
    </message>
    <message>
        <source>name the game&apos;s manufacturer for it with --manufacturer REF</source>
        <translation>indiquez le constructeur du jeu pour elle avec --manufacturer REF</translation>
    </message>
    <message>
        <source>car %1 &quot;%2&quot;: %3</source>
        <translation>voiture %1 «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>No car was imported from %1.</source>
        <translation>Aucune voiture n&apos;a été importée de %1.</translation>
    </message>
    <message>
        <source>--manufacturer goes with the cars to import</source>
        <translation>--manufacturer va avec les voitures à importer</translation>
    </message>
    <message>
        <source>the game&apos;s manufacturer, by number or exact name, for a car whose own it lacks</source>
        <translation>le constructeur du jeu, par numéro ou nom exact, pour une voiture dont il n&apos;a pas le sien</translation>
    </message>
    <message>
        <source>list the cars of another game folder or of a mod that ships whole
tables, or import the cars named into the game in one edit</source>
        <translation>lister les voitures d&apos;un autre dossier de jeu ou d&apos;un mod livré avec des tables
entières, ou importer dans le jeu les voitures nommées en une modification</translation>
    </message>
    <message>
        <source>SOURCE is a folder or .zip archive holding tables/carindex.def, carcyclopedia.def
and vehicles.bin, with its models/ and maps/: another game folder, or a car mod
that ships whole tables. Its tables are only read.</source>
        <translation>SOURCE est un dossier ou une archive .zip contenant tables/carindex.def,
carcyclopedia.def et vehicles.bin, avec ses models/ et maps/&#xa0;: un autre dossier
de jeu, ou un mod de voitures livré avec des tables entières. Ses tables sont
seulement lues.</translation>
    </message>
    <message>
        <source>Without CAR, prints each car of SOURCE as NUMBER, NAME and STATE with a TAB between
them; STATE is &quot;new&quot;, &quot;installed&quot; (a car of the game has its model name) or
&quot;files missing&quot; (a colour model is neither in SOURCE&apos;s models/ nor in the game&apos;s).</source>
        <translation>Sans CAR, affiche chaque voiture de SOURCE comme NUMBER, NAME et STATE séparés
par une TAB&#xa0;; STATE vaut «&#xa0;new&#xa0;», «&#xa0;installed&#xa0;» (une voiture du jeu a son nom
de modèle) ou «&#xa0;files missing&#xa0;» (un modèle de couleur n&apos;est ni dans models/ de
SOURCE ni dans celui du jeu).</translation>
    </message>
    <message>
        <source>With CARs (numbers or exact names as listed), installs them in one edit, as add-car
would, with their own names, texts, records, models, textures and pictures; one
that cannot be imported is refused with exit code 2 and nothing changes. What was
taken from the game instead of SOURCE is said on stderr.</source>
        <translation>Avec des CAR (numéros ou noms exacts tels que listés), les installe en une
modification, comme add-car le ferait, avec leurs propres noms, textes,
enregistrements, modèles, textures et images&#xa0;; une voiture qui ne peut être
importée est refusée avec le code de sortie 2 et rien ne change. Ce qui a été
pris dans le jeu au lieu de SOURCE est indiqué sur stderr.</translation>
    </message>
    <message>
        <source>--view must be side, front, back, top or three-quarter, not &quot;%1&quot;</source>
        <translation>--view doit valoir side, front, back, top ou three-quarter, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT in pixels, each %1 to %2, such as 640x400, not &quot;%3&quot;</source>
        <translation>--size doit valoir LARGEURxHAUTEUR en pixels, chacune de %1 à %2, par exemple 640x400, pas «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>the folder %1 given with --maps does not exist</source>
        <translation>le dossier %1 donné avec --maps n&apos;existe pas</translation>
    </message>
    <message>
        <source>car %1 &quot;%2&quot; has no colour model in the game&apos;s models folder: the game takes it from its archives, which cannot be drawn</source>
        <translation>la voiture %1 «&#xa0;%2&#xa0;» n&apos;a aucun modèle de couleur dans le dossier models du jeu : le jeu le prend dans ses archives, qui ne peuvent pas être dessinées</translation>
    </message>
    <message>
        <source>cannot write the picture %1: %2</source>
        <translation>l&apos;image %1 ne peut pas être écrite : %2</translation>
    </message>
    <message>
        <source>it cannot be encoded</source>
        <translation>elle ne peut pas être encodée</translation>
    </message>
    <message>
        <source>--car CAR takes the place of MODEL: give OUT alone</source>
        <translation>--car CAR prend la place de MODEL : donnez OUT seul</translation>
    </message>
    <message>
        <source>--maps goes with a MODEL file; an installed car&apos;s textures are in the game&apos;s maps folder</source>
        <translation>--maps va avec un fichier MODEL ; les textures d&apos;une voiture installée sont dans le dossier maps du jeu</translation>
    </message>
    <message>
        <source>the texture %1 cannot be read, and is drawn as a checker pattern: %2</source>
        <translation>la texture %1 ne peut pas être lue et est dessinée en damier : %2</translation>
    </message>
    <message>
        <source>draw an installed car, by number or exact name, in place of MODEL:
its first colour, with the textures of the game&apos;s maps folder</source>
        <translation>dessiner une voiture installée, par numéro ou nom exact, à la place de
MODEL : sa première couleur, avec les textures du dossier maps du jeu</translation>
    </message>
    <message>
        <source>the folder of the model&apos;s textures; without it, the model&apos;s own
folder and a maps folder beside it</source>
        <translation>le dossier des textures du modèle ; sans lui, le dossier du modèle
et un dossier maps à côté</translation>
    </message>
    <message>
        <source>where the model is seen from (three-quarter when not given)</source>
        <translation>d&apos;où le modèle est vu (three-quarter par défaut)</translation>
    </message>
    <message>
        <source>the picture&apos;s width and height in pixels, 16 to 4096 each
(640x400 when not given)</source>
        <translation>la largeur et la hauteur de l&apos;image en pixels, chacune de 16 à 4096
(640x400 par défaut)</translation>
    </message>
    <message>
        <source>draw a .4ds model, or an installed car (--car CAR OUT), into
a PNG picture</source>
        <translation>dessiner un modèle .4ds, ou une voiture installée (--car CAR OUT),
dans une image PNG</translation>
    </message>
    <message>
        <source>MODEL is a .4ds model file, OUT the PNG picture to write. The textures its materials
name are looked for whatever their letter case; a texture that is not found or cannot
be read is drawn as a checker pattern. Prints &quot;triangles&quot;, a TAB and the number of
triangles drawn, then &quot;missing texture&quot;, a TAB and the name, for each texture not
found; a texture that cannot be read is named on stderr.</source>
        <translation>MODEL est un fichier de modèle .4ds, OUT l&apos;image PNG à écrire. Les textures que nomment
ses matériaux sont cherchées sans tenir compte de la casse ; une texture introuvable ou
illisible est dessinée en damier. Affiche «&#xa0;triangles&#xa0;», une TAB et le nombre de
triangles dessinés, puis «&#xa0;missing texture&#xa0;», une TAB et le nom, pour chaque texture
introuvable ; une texture illisible est nommée sur stderr.</translation>
    </message>
</context>
<context>
    <name>EditNotices</name>
    <message>
        <source>A safety copy left by an earlier change held what its table holds and was removed: %1.</source>
        <translation>Une copie de sécurité laissée par une modification antérieure contenait la même chose que sa table et a été supprimée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Not every table could be put back as it was. These safety copies hold the tables as they were before; they were kept so that you can copy each one over its table:</source>
        <translation>Toutes les tables n&apos;ont pas pu être remises en l&apos;état. Ces copies de sécurité contiennent les tables telles qu&apos;elles étaient avant ; elles ont été conservées pour que vous puissiez copier chacune sur sa table :</translation>
    </message>
    <message>
        <source>The car was added to the tables, but these of its files could not be copied:</source>
        <translation>La voiture a été ajoutée aux tables, mais ces fichiers n&apos;ont pu être copiés :</translation>
    </message>
    <message>
        <source>The car was removed from the tables, but these of its files could not be removed or renamed:</source>
        <translation>La voiture a été supprimée des tables, mais ces fichiers n&apos;ont pu être ni supprimés ni renommés :</translation>
    </message>
    <message>
        <source>Preview picture not copied</source>
        <translation>Image d&apos;aperçu non copiée</translation>
    </message>
    <message>
        <source>The car was added, but its preview picture could not be copied from this file:</source>
        <translation>La voiture a été ajoutée, mais son image d&apos;aperçu n&apos;a pas pu être copiée depuis ce fichier :</translation>
    </message>
    <message>
        <source>Interrupted edit</source>
        <translation>Modification interrompue</translation>
    </message>
    <message>
        <source>An edit in this game directory was cut off before it ended. Velmaro has put the tables back as they were before it.</source>
        <translation>Une modification dans ce dossier de jeu a été interrompue avant sa fin. Velmaro a remis les tables dans l&apos;état où elles étaient avant.</translation>
    </message>
    <message>
        <source>An edit in this game directory was cut off before it ended, and Velmaro could not put everything back yet. It tries again each time the directory is opened.</source>
        <translation>Une modification dans ce dossier de jeu a été interrompue avant sa fin, et Velmaro n&apos;a pas encore pu tout remettre en l&apos;état. Velmaro réessaie à chaque ouverture du dossier.</translation>
    </message>
    <message>
        <source>The cars were added to the tables, but these of their files could not be copied:</source>
        <translation>Les voitures ont été ajoutées aux tables, mais ces fichiers n&apos;ont pu être copiés :</translation>
    </message>
</context>
<context>
    <name>FolderProblem</name>
    <message>
        <source>This folder does not exist.</source>
        <translation>Ce dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>This is not the game directory but a part of it. The game directory is %1: choose that folder.</source>
        <translation>Ce n&apos;est pas le répertoire du jeu mais une partie de celui-ci. Le répertoire du jeu est %1 : choisissez ce dossier.</translation>
    </message>
    <message>
        <source>This folder has no &quot;tables&quot; folder: it is not Mafia&apos;s game directory.</source>
        <translation>Ce dossier n&apos;a pas de dossier «&#xa0;tables&#xa0;» : ce n&apos;est pas le dossier du jeu Mafia.</translation>
    </message>
    <message>
        <source>tables/version.txt is missing or cannot be read: it names the game&apos;s language, without which Velmaro cannot find the text database.</source>
        <translation>tables/version.txt est absent ou illisible : il indique la langue du jeu, sans laquelle Velmaro ne trouve pas la base de textes.</translation>
    </message>
    <message>
        <source>These tables are missing, so the files cannot be loaded: %1.</source>
        <translation>Ces tables manquent, les fichiers ne peuvent donc pas être chargés : %1.</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 is not the game directory but a part of it; the game directory is %2</source>
        <translation>%1 n&apos;est pas le répertoire du jeu mais une partie de celui-ci&#xa0;; le répertoire du jeu est %2</translation>
    </message>
    <message>
        <source>%1 holds no tables/version.txt, so the tables cannot be loaded</source>
        <translation>%1 ne contient pas de tables/version.txt, les tables ne peuvent donc pas être chargées</translation>
    </message>
    <message>
        <source>%1 is missing in %2</source>
        <translation>%1 manque dans %2</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>(The whole text is in the details.)</source>
        <translation>(Le texte complet figure dans les détails.)</translation>
    </message>
    <message>
        <source>Change nothing</source>
        <translation>Ne rien changer</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error while loading the %1.</source>
        <translation>Erreur lors du chargement de %1.</translation>
    </message>
    <message>
        <source>Car added successfully</source>
        <translation>Voiture ajoutée avec succès</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; was added to the manufacturer &quot;%2&quot; successfully.</source>
        <translation>La voiture «&#xa0;%1&#xa0;» a été ajoutée avec succès au constructeur «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Car not added</source>
        <translation>Voiture non ajoutée</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; could not be added to the manufacturer &quot;%2&quot;.</source>
        <translation>La voiture «&#xa0;%1&#xa0;» n&apos;a pu être ajoutée au constructeur «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Car removed successfully</source>
        <translation>Voiture supprimée avec succès</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; was removed successfully.</source>
        <translation>La voiture «&#xa0;%1&#xa0;» a été supprimée avec succès.</translation>
    </message>
    <message>
        <source>Car not removed</source>
        <translation>Voiture non supprimée</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; could not be removed.</source>
        <translation>La voiture «&#xa0;%1&#xa0;» n&apos;a pu être supprimée.</translation>
    </message>
    <message>
        <source>Manufacturer added successfully</source>
        <translation>Constructeur ajouté avec succès</translation>
    </message>
    <message>
        <source>The manufacturer &quot;%1&quot; was added successfully.</source>
        <translation>Le constructeur «&#xa0;%1&#xa0;» a été ajouté avec succès.</translation>
    </message>
    <message>
        <source>Manufacturer not added</source>
        <translation>Constrcuteur non ajouté</translation>
    </message>
    <message>
        <source>The manufacturer &quot;%1&quot; could not be added.</source>
        <translation>Le constructeur «&#xa0;%1&#xa0;» n&apos;a pu être ajouté.</translation>
    </message>
    <message>
        <source>Help file not found</source>
        <translation>Fichier d&apos;aide introuvable</translation>
    </message>
    <message>
        <source>The help file could not be found.</source>
        <translation>Le fichier d&apos;aide n&apos;a pu être trouvé.</translation>
    </message>
    <message>
        <source>Change undone</source>
        <translation>Modification annulée</translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; was undone.</source>
        <translation>La modification «&#xa0;%1&#xa0;» a été annulée.</translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; could not be undone.</source>
        <translation>La modification «&#xa0;%1&#xa0;» n&apos;a pas pu être annulée.</translation>
    </message>
    <message>
        <source>Velmaro&apos;s backup of this table, %1, holds it as it was before the last edit made with &quot;Create backups&quot;: copy it to %2, together with the backups that edit made of the other tables (the .bak files of the same time), and load the files again.</source>
        <translation>La sauvegarde de cette table faite par Velmaro, %1, la contient telle qu&apos;elle était avant la dernière modification faite avec « Créer une sauvegarde » : copiez-la vers %2, avec les sauvegardes des autres tables faites par cette modification (les fichiers .bak de la même heure), puis chargez à nouveau les fichiers.</translation>
    </message>
    <message>
        <source>Velmaro has no backup of this table that could help. Put %1 back from a copy of your own, or have the game&apos;s files checked or the game installed again (Steam and GOG can verify the files); cars installed since then must be installed again.</source>
        <translation>Velmaro n&apos;a aucune sauvegarde de cette table qui puisse aider. Remettez %1 en place à partir d&apos;une copie personnelle, ou faites vérifier les fichiers du jeu ou réinstallez le jeu (Steam et GOG savent vérifier les fichiers) ; les voitures installées depuis devront alors être installées à nouveau.</translation>
    </message>
    <message>
        <source>Not in the history</source>
        <translation>Absent de l&apos;historique</translation>
    </message>
    <message>
        <source>The edit is not in the history and cannot be undone: %1</source>
        <translation>La modification n&apos;est pas dans l&apos;historique et ne peut pas être annulée : %1</translation>
    </message>
    <message>
        <source>Cars not imported</source>
        <translation>Voitures non importées</translation>
    </message>
    <message>
        <source>The cars could not be imported.</source>
        <translation>Les voitures n&apos;ont pas pu être importées.</translation>
    </message>
</context>
<context>
    <name>PackageArchive</name>
    <message>
        <source>the archive %1 holds several .json files side by side: %2</source>
        <translation>l&apos;archive %1 contient plusieurs fichiers .json côte à côte : %2</translation>
    </message>
    <message>
        <source>the archive %1 holds no car package: no .json file at its top or in its one top folder</source>
        <translation>l&apos;archive %1 ne contient pas de paquet de voiture : aucun fichier .json à sa racine ni dans son unique dossier de tête</translation>
    </message>
    <message>
        <source>the archive %1 does not exist</source>
        <translation>l&apos;archive %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the archive %1 cannot be read: %2</source>
        <translation>l&apos;archive %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>no temporary folder could be made to unpack the archive %1 in: %2</source>
        <translation>aucun dossier temporaire n&apos;a pu être créé pour y décompresser l&apos;archive %1 : %2</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 Gio</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>the archive %1 is not a zip archive</source>
        <translation>l&apos;archive %1 n&apos;est pas une archive zip</translation>
    </message>
    <message numerus="yes">
        <source>the archive %1 holds more than %n entries</source>
        <translation>
            <numerusform>l&apos;archive %1 contient plus de %n entrée</numerusform>
            <numerusform>l&apos;archive %1 contient plus de %n entrées</numerusform>
        </translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>the archive %1 cannot be read: it is damaged or cut off</source>
        <translation>l&apos;archive %1 ne peut pas être lue : elle est endommagée ou tronquée</translation>
    </message>
    <message>
        <source>the archive %1 unpacks to more than %2; the entry %3 goes beyond</source>
        <translation>l&apos;archive %1 décompressée dépasse %2 ; l&apos;entrée %3 va au-delà</translation>
    </message>
    <message>
        <source>the entry %1 of the archive %2 is refused: %3</source>
        <extracomment>%1 is an entry&apos;s name in quotes, %2 the archive, %3 why: &quot;it is a symbolic link&quot;.</extracomment>
        <translation>l&apos;entrée %1 de l&apos;archive %2 est refusée : %3</translation>
    </message>
    <message>
        <source>the entry %1 of the archive %2 cannot be unpacked: %3</source>
        <translation>l&apos;entrée %1 de l&apos;archive %2 ne peut pas être décompressée : %3</translation>
    </message>
    <message>
        <source>its name leads out of the package&apos;s folder</source>
        <translation>son nom mène hors du dossier du paquet</translation>
    </message>
    <message>
        <source>its name cannot be a file&apos;s name on Windows</source>
        <translation>son nom ne peut pas être un nom de fichier sous Windows</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>elle est chiffrée</translation>
    </message>
    <message>
        <source>it is packed with a method other than deflate</source>
        <translation>elle est compressée par une autre méthode que deflate</translation>
    </message>
    <message>
        <source>it is a folder with content</source>
        <translation>c&apos;est un dossier avec un contenu</translation>
    </message>
    <message>
        <source>it unpacks to more than %1 times its packed size, as a zip bomb does</source>
        <translation>décompressée, elle dépasse %1 fois sa taille compressée, comme une bombe zip</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>it is neither a file nor a folder</source>
        <translation>ce n&apos;est ni un fichier ni un dossier</translation>
    </message>
    <message>
        <source>the entry %1 has the same name (letter case aside)</source>
        <translation>l&apos;entrée %1 porte le même nom (aux majuscules près)</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>elle est endommagée</translation>
    </message>
    <message>
        <source>it unpacks to more bytes than it declares</source>
        <translation>décompressée, elle dépasse la taille qu&apos;elle déclare</translation>
    </message>
    <message>
        <source>the archive %1 cannot be written: %2</source>
        <translation>l&apos;archive %1 ne peut pas être écrite : %2</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>the file %1 cannot be read: %2</source>
        <translation>le fichier %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Cannot create the folder</source>
        <translation>Impossible de créer le dossier</translation>
    </message>
    <message>
        <source>Cannot copy</source>
        <translation>Impossible de copier</translation>
    </message>
    <message>
        <source>Cannot write</source>
        <translation>Impossible d&apos;écrire</translation>
    </message>
</context>
<context>
    <name>PictureThumbnail</name>
    <message>
        <source>No picture</source>
        <translation>Pas d&apos;image</translation>
    </message>
    <message>
        <source>Cannot read this picture</source>
        <translation>Impossible de lire cette image</translation>
    </message>
    <message>
        <source>This picture is too large</source>
        <translation>Cette image est trop grande</translation>
    </message>
</context>
<context>
    <name>PreviewTexts</name>
    <message>
        <source>the picture is larger than %1 pixels on a side, or its file larger than %2 MiB</source>
        <translation>l&apos;image dépasse %1 pixels sur un côté, ou son fichier dépasse %2 Mio</translation>
    </message>
    <message>
        <source>the file is no BMP or TGA picture that can be read, or it is damaged</source>
        <translation>le fichier n&apos;est pas une image BMP ou TGA lisible, ou il est endommagé</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>la mémoire est insuffisante pour la lire</translation>
    </message>
    <message>
        <source>the file %1 does not exist</source>
        <translation>le fichier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the file %1 is larger than %2 MiB, which no model of the game comes near</source>
        <translation>le fichier %1 dépasse %2 Mio, une taille dont aucun modèle du jeu n&apos;approche</translation>
    </message>
    <message>
        <source>the file %1 cannot be read: %2</source>
        <translation>le fichier %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the file %1 cannot be shown: there is not enough memory</source>
        <translation>le fichier %1 ne peut pas être affiché : la mémoire est insuffisante</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>Run Velmaro as administrator, or keep the game in a folder you own (not below C:\Program Files)</source>
        <translation>Lancez Velmaro en tant qu&apos;administrateur, ou placez le jeu dans un dossier qui vous appartient (pas sous C:\Program Files)</translation>
    </message>
    <message>
        <source>Give yourself the right to write to the game&apos;s folder, or keep the game in a folder you own</source>
        <translation>Donnez-vous le droit d&apos;écrire dans le dossier du jeu, ou placez le jeu dans un dossier qui vous appartient</translation>
    </message>
    <message>
        <source>The file is in use by another program, most likely the game: close the game and try again</source>
        <translation>Le fichier est utilisé par un autre programme, sans doute le jeu : fermez le jeu et réessayez</translation>
    </message>
    <message>
        <source>The file is read-only: clear its read-only attribute (in its properties) and try again</source>
        <translation>Le fichier est en lecture seule : décochez l&apos;attribut «&#xa0;Lecture seule&#xa0;» (dans ses propriétés) et réessayez</translation>
    </message>
    <message>
        <source>Velmaro may not change files in this folder. %1</source>
        <translation>Velmaro n&apos;a pas le droit de modifier les fichiers de ce dossier. %1</translation>
    </message>
    <message>
        <source>the file was not found in the game directory</source>
        <translation>le fichier est introuvable dans le dossier de jeu</translation>
    </message>
    <message>
        <source>cannot open %1 for reading and writing: %2</source>
        <translation>impossible d&apos;ouvrir %1 en lecture et en écriture : %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>it lists %1 cars but carcyclopedia.def lists %2</source>
        <translation>elle compte %1 voitures, mais carcyclopedia.def en compte %2</translation>
    </message>
    <message>
        <source>its %1-byte records do not fit the %2-byte records of carcyclopedia.def</source>
        <translation>ses enregistrements de %1 octets ne correspondent pas aux enregistrements de %2 octets de carcyclopedia.def</translation>
    </message>
    <message>
        <source>the file holds no car record</source>
        <translation>le fichier ne contient aucun enregistrement de voiture</translation>
    </message>
    <message>
        <source>the manufacturer menu section is too short to hold its frame blocks</source>
        <translation>la section du menu des constructeurs est trop courte pour contenir ses blocs de cadre</translation>
    </message>
    <message>
        <source>the record length %1 runs past the end of the file</source>
        <translation>la longueur d&apos;enregistrement %1 dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>the entry count is %1; a text database needs at least one entry</source>
        <translation>le nombre d&apos;entrées est %1 ; une base de textes en demande au moins une</translation>
    </message>
    <message>
        <source>the file does not end with the NUL byte of its last text; it is cut short</source>
        <translation>le fichier ne se termine pas par l&apos;octet NUL de son dernier texte ; il est tronqué</translation>
    </message>
    <message>
        <source>the text offsets %1 to %2 are out of order or beyond the end of the file</source>
        <translation>les positions de texte %1 à %2 sont dans le désordre ou au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>%1, record %2, offset %3</source>
        <translation>%1, enregistrement %2, position %3</translation>
    </message>
    <message>
        <source>%1, offset %2</source>
        <translation>%1, position %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>cannot create the new file</source>
        <translation>impossible de créer le nouveau fichier</translation>
    </message>
    <message>
        <source>cannot give the new file the permissions of the old one</source>
        <translation>impossible de donner au nouveau fichier les droits de l&apos;ancien</translation>
    </message>
    <message>
        <source>cannot write the new file</source>
        <translation>impossible d&apos;écrire le nouveau fichier</translation>
    </message>
    <message>
        <source>cannot flush the new file to the disk</source>
        <translation>impossible d&apos;écrire le nouveau fichier sur le disque</translation>
    </message>
    <message>
        <source>cannot close the new file</source>
        <translation>impossible de fermer le nouveau fichier</translation>
    </message>
    <message>
        <source>cannot put the new file in place</source>
        <translation>impossible de mettre le nouveau fichier en place</translation>
    </message>
    <message>
        <source>cannot rename the file</source>
        <translation>impossible de renommer le fichier</translation>
    </message>
    <message>
        <source>the journal names a path outside the game folder: %1</source>
        <translation>le journal indique un chemin hors du dossier de jeu : %1</translation>
    </message>
    <message>
        <source>another Velmaro is editing this game folder</source>
        <translation>un autre Velmaro modifie ce dossier de jeu</translation>
    </message>
    <message>
        <source>%1 is not a journal Velmaro can read; it was left alone</source>
        <translation>%1 n&apos;est pas un journal que Velmaro sait lire ; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>An edit of this game folder was cut off. These tables were put back as they were before it:</source>
        <translation>Une modification de ce dossier de jeu a été interrompue. Ces tables ont été remises dans leur état d&apos;avant :</translation>
    </message>
    <message>
        <source>An edit of this game folder was cut off before it changed any table.</source>
        <translation>Une modification de ce dossier de jeu a été interrompue avant d&apos;avoir changé une table.</translation>
    </message>
    <message>
        <source>These files it had left were removed:</source>
        <translation>Ces fichiers qu&apos;elle avait laissés ont été supprimés :</translation>
    </message>
    <message>
        <source>Not everything could be done; Velmaro tries again when the folder is opened next:</source>
        <translation>Tout n&apos;a pas pu être fait ; Velmaro réessaiera à la prochaine ouverture du dossier :</translation>
    </message>
    <message>
        <source>the tables folder %1 cannot be written to (Velmaro could not create its lock file there); nothing was changed. %2</source>
        <translation>impossible d&apos;écrire dans le dossier des tables %1 (Velmaro n&apos;a pas pu y créer son fichier de verrou) ; rien n&apos;a été modifié. %2</translation>
    </message>
    <message>
        <source>another Velmaro (process %1) is editing the tables of this game folder; nothing was changed. Try again when it has finished.</source>
        <translation>un autre Velmaro (processus %1) modifie les tables de ce dossier de jeu ; rien n&apos;a été modifié. Réessayez quand il aura terminé.</translation>
    </message>
    <message>
        <source>an earlier edit of this game folder was cut off and could not be undone yet; open the folder again to finish undoing it</source>
        <translation>une modification antérieure de ce dossier de jeu a été interrompue et n&apos;a pas encore pu être annulée ; rouvrez le dossier pour terminer l&apos;annulation</translation>
    </message>
    <message>
        <source>%1 is already there, left by an earlier edit or another program. Put it back over %2 if that file is damaged, or move it away; nothing was changed.</source>
        <translation>%1 existe déjà, laissé par une modification antérieure ou un autre programme. Remettez-le à la place de %2 si ce fichier est endommagé, ou déplacez-le ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>the safety copy could not be made, so nothing was changed: %1</source>
        <translation>la copie de sécurité n&apos;a pas pu être faite, rien n&apos;a donc été modifié : %1</translation>
    </message>
    <message>
        <source>the backup could not be made, so nothing was changed: %1</source>
        <translation>la sauvegarde n&apos;a pas pu être faite, rien n&apos;a donc été modifié : %1</translation>
    </message>
    <message>
        <source>%1; putting the tables back did not finish (%2); Velmaro tries again when the folder is opened next</source>
        <translation>%1 ; la remise en état des tables n&apos;a pas abouti (%2) ; Velmaro réessaiera à la prochaine ouverture du dossier</translation>
    </message>
    <message>
        <source>no file was chosen for the %1</source>
        <translation>aucun fichier n&apos;a été choisi pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the file %1 (%2) does not exist</source>
        <translation>le fichier %1 (%2) n&apos;existe pas</translation>
    </message>
    <message>
        <source>the file %1 (%2) cannot be read</source>
        <translation>le fichier %1 (%2) ne peut pas être lu</translation>
    </message>
    <message>
        <source>there is no manufacturer at position %1</source>
        <translation>il n&apos;y a pas de constructeur à la position %1</translation>
    </message>
    <message>
        <source>the game can tell only the first 32 manufacturers apart</source>
        <translation>le jeu ne sait distinguer que les 32 premiers constructeurs</translation>
    </message>
    <message>
        <source>there is no vehicle at position %1</source>
        <translation>il n&apos;y a pas de véhicule à la position %1</translation>
    </message>
    <message>
        <source>there is no car at position %1 for the %2</source>
        <translation>il n&apos;y a pas de voiture à la position %1 pour «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>explosion model</source>
        <translation>modèle d&apos;explosion</translation>
    </message>
    <message>
        <source>preview picture</source>
        <translation>image d&apos;aperçu</translation>
    </message>
    <message>
        <source>shadow model</source>
        <translation>modèle d&apos;ombre</translation>
    </message>
    <message>
        <source>a car has 1 to 5 colours, not %1</source>
        <translation>une voiture a de 1 à 5 couleurs, pas %1</translation>
    </message>
    <message>
        <source>the car data holds a NUL character</source>
        <translation>les données de la voiture contiennent un caractère NUL</translation>
    </message>
    <message>
        <source>colour %1 needs a name</source>
        <translation>la couleur %1 doit avoir un nom</translation>
    </message>
    <message>
        <source>model of colour %1</source>
        <translation>modèle de la couleur %1</translation>
    </message>
    <message>
        <source>colour %1 needs at least one texture file</source>
        <translation>la couleur %1 doit avoir au moins un fichier de texture</translation>
    </message>
    <message>
        <source>texture of colour %1</source>
        <translation>texture de la couleur %1</translation>
    </message>
    <message>
        <source>common textures</source>
        <translation>textures communes</translation>
    </message>
    <message>
        <source>the car needs a name</source>
        <translation>la voiture doit avoir un nom</translation>
    </message>
    <message>
        <source>the car&apos;s name has %1 characters; the game keeps at most 32</source>
        <translation>le nom de la voiture a %1 caractères ; le jeu en garde au plus 32</translation>
    </message>
    <message>
        <source>the car&apos;s name holds a NUL character</source>
        <translation>le nom de la voiture contient un caractère NUL</translation>
    </message>
    <message>
        <source>the car needs a model file name</source>
        <translation>la voiture doit avoir un nom de fichier modèle</translation>
    </message>
    <message>
        <source>the model file name has %1 characters; the game keeps at most 28</source>
        <translation>le nom du fichier modèle a %1 caractères ; le jeu en garde au plus 28</translation>
    </message>
    <message>
        <source>the model file name &quot;%1&quot; must be a plain file name, without \ / : * ? &quot; &lt; &gt; | or control characters</source>
        <translation>le nom de fichier modèle «&#xa0;%1&#xa0;» doit être un simple nom de fichier, sans \ / : * ? &quot; &lt; &gt; | ni caractères de contrôle</translation>
    </message>
    <message>
        <source>the model file name &quot;%1&quot; must not be . or .. or end in a dot or a blank</source>
        <translation>le nom de fichier modèle «&#xa0;%1&#xa0;» ne doit pas être . ou .. ni finir par un point ou un espace</translation>
    </message>
    <message>
        <source>the model file name &quot;%1&quot; is the name of a Windows device; Windows cannot create files of that name</source>
        <translation>le nom de fichier modèle «&#xa0;%1&#xa0;» est le nom d&apos;un périphérique Windows ; Windows ne peut pas créer de fichiers de ce nom</translation>
    </message>
    <message>
        <source>the model file name &quot;%1&quot; is the one car %2 &quot;%3&quot; uses; its files would be replaced. Choose another name</source>
        <translation>le nom de fichier modèle «&#xa0;%1&#xa0;» est celui de la voiture %2 «&#xa0;%3&#xa0;» ; ses fichiers seraient remplacés. Choisissez un autre nom</translation>
    </message>
    <message>
        <source>the manufacturer needs a name</source>
        <translation>le constructeur doit avoir un nom</translation>
    </message>
    <message>
        <source>the manufacturer&apos;s name holds a NUL character</source>
        <translation>le nom du constructeur contient un caractère NUL</translation>
    </message>
    <message>
        <source>the menu already holds the manufacturer &quot;%1&quot;</source>
        <translation>le menu contient déjà le constructeur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the car-selection menu holds no manufacturer for the new car</source>
        <translation>le menu de choix des voitures ne contient aucun constructeur pour la nouvelle voiture</translation>
    </message>
    <message>
        <source>vehicles.bin holds no vehicle whose driving properties the new car could take</source>
        <translation>vehicles.bin ne contient aucun véhicule dont la nouvelle voiture pourrait reprendre le comportement routier</translation>
    </message>
    <message>
        <source>these files exist already with other content, and the new car would replace them: %1; nothing was changed</source>
        <translation>ces fichiers existent déjà avec un autre contenu, et la nouvelle voiture les remplacerait : %1 ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>there is no car number %1</source>
        <translation>il n&apos;y a pas de voiture numéro %1</translation>
    </message>
    <message>
        <source>the last car of the game cannot be deleted</source>
        <translation>la dernière voiture du jeu ne peut pas être supprimée</translation>
    </message>
    <message>
        <source>the manufacturer menu is full: it holds %1 manufacturers</source>
        <translation>le menu des constructeurs est plein : il contient %1 constructeurs</translation>
    </message>
    <message>
        <source>%1 has changed since the tables were loaded (its size was %2 bytes and is %3 now); load the tables again</source>
        <translation>%1 a changé depuis le chargement des tables (sa taille était de %2 octets, elle est maintenant de %3) ; rechargez les tables</translation>
    </message>
    <message>
        <source>%1 has changed since the tables were loaded (another program or another Velmaro has edited it); load the tables again</source>
        <translation>%1 a changé depuis le chargement des tables (un autre programme ou un autre Velmaro l&apos;a modifié) ; rechargez les tables</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>cannot rename %1: %2 already exists</source>
        <translation>impossible de renommer %1 : %2 existe déjà</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2: %3</source>
        <translation>impossible de renommer %1 en %2 : %3</translation>
    </message>
    <message>
        <source>cannot put %1 in place of %2: %3</source>
        <translation>impossible de mettre %1 à la place de %2 : %3</translation>
    </message>
    <message>
        <source>cannot clear the attributes of %1</source>
        <translation>impossible d&apos;effacer les attributs de %1</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message numerus="yes">
        <source>its size of %n bytes is not a whole number of %1-byte records; the file is cut short or damaged</source>
        <translation>
            <numerusform>sa taille de %n octet n&apos;est pas un multiple des enregistrements de %1 octets ; le fichier est tronqué ou endommagé</numerusform>
            <numerusform>sa taille de %n octets n&apos;est pas un multiple des enregistrements de %1 octets ; le fichier est tronqué ou endommagé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file ends after %n bytes, before the end of the value read here</source>
        <translation>
            <numerusform>le fichier se termine après %n octet, avant la fin de la valeur lue ici</numerusform>
            <numerusform>le fichier se termine après %n octets, avant la fin de la valeur lue ici</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file holds %n menu section markers; the manufacturer menu needs %1</source>
        <translation>
            <numerusform>le fichier contient %n marqueur de section de menu ; le menu des constructeurs en demande %1</numerusform>
            <numerusform>le fichier contient %n marqueurs de section de menu ; le menu des constructeurs en demande %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the manufacturer menu&apos;s block area of %n bytes is not a whole number of 36-byte blocks</source>
        <translation>
            <numerusform>la zone de blocs du menu des constructeurs de %n octet n&apos;est pas un multiple de blocs de 36 octets</numerusform>
            <numerusform>la zone de blocs du menu des constructeurs de %n octets n&apos;est pas un multiple de blocs de 36 octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the block count %1 does not match a file of %n bytes with at least one manufacturer item</source>
        <translation>
            <numerusform>le nombre de blocs %1 ne correspond pas à un fichier de %n octet avec au moins un constructeur</numerusform>
            <numerusform>le nombre de blocs %1 ne correspond pas à un fichier de %n octets avec au moins un constructeur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the entry count %1 does not fit a file of %n bytes</source>
        <translation>
            <numerusform>le nombre d&apos;entrées %1 ne tient pas dans un fichier de %n octet</numerusform>
            <numerusform>le nombre d&apos;entrées %1 ne tient pas dans un fichier de %n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>the car table is too short to append a record to</source>
        <translation>la table des voitures est trop courte pour y ajouter un enregistrement</translation>
    </message>
    <message>
        <source>a manufacturer can be added to a menu of 1 to 31 entries, not %1</source>
        <translation>un constructeur ne peut être ajouté qu&apos;à un menu de 1 à 31 entrées, pas %1</translation>
    </message>
    <message>
        <source>the manufacturer menu file holds %1 items; it has room for 32</source>
        <translation>le fichier du menu des constructeurs contient %1 entrées ; il a de la place pour 32</translation>
    </message>
    <message>
        <source>the vehicle record &quot;%1&quot; is only %2 bytes long; a template needs at least %3</source>
        <translation>l&apos;enregistrement de véhicule «&#xa0;%1&#xa0;» ne fait que %2 octets ; un modèle en demande au moins %3</translation>
    </message>
    <message>
        <source>the text database would grow beyond 2 GiB</source>
        <translation>la base de textes dépasserait 2 Gio</translation>
    </message>
    <message>
        <source>the text database holds no entry to number a new text from</source>
        <translation>la base de textes ne contient aucune entrée d&apos;après laquelle numéroter un nouveau texte</translation>
    </message>
    <message>
        <source>the text id after %1 does not fit 32 bits</source>
        <translation>l&apos;identifiant de texte après %1 ne tient pas sur 32 bits</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes follow the last vehicle record; a record appended after them would not be where the game looks for it</source>
        <translation>
            <numerusform>%n octet suit le dernier enregistrement de véhicule ; un enregistrement ajouté après lui ne serait pas là où le jeu le cherche</numerusform>
            <numerusform>%n octets suivent le dernier enregistrement de véhicule ; un enregistrement ajouté après eux ne serait pas là où le jeu le cherche</numerusform>
        </translation>
    </message>
    <message>
        <source>code page %1</source>
        <translation>page de codes %1</translation>
    </message>
    <message>
        <source>the file does not start with the mark of a model, &quot;4DS&quot; and a NUL byte</source>
        <translation>le fichier ne commence pas par la marque d&apos;un modèle, «&#xa0;4DS&#xa0;» et un octet NUL</translation>
    </message>
    <message>
        <source>the model&apos;s version is %1; only version 29 can be read</source>
        <translation>le modèle est en version %1 ; seule la version 29 peut être lue</translation>
    </message>
    <message numerus="yes">
        <source>the material count %1 does not fit a file of %n bytes</source>
        <translation>
            <numerusform>le nombre de matériaux, %1, ne tient pas dans un fichier de %n octet</numerusform>
            <numerusform>le nombre de matériaux, %1, ne tient pas dans un fichier de %n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>a texture name holds the byte %1, which no file name of the game may hold</source>
        <translation>un nom de texture contient l&apos;octet %1, qu&apos;aucun nom de fichier du jeu ne peut contenir</translation>
    </message>
    <message>
        <source>a texture name is &quot;.&quot; or &quot;..&quot;, which names a folder, not a file</source>
        <translation>un nom de texture est «&#xa0;.&#xa0;» ou «&#xa0;..&#xa0;», qui désigne un dossier, pas un fichier</translation>
    </message>
    <message numerus="yes">
        <source>an animated texture has %n frames; two-digit frame numbers allow at most 100</source>
        <translation>
            <numerusform>une texture animée a %n image ; les numéros d&apos;image à deux chiffres en permettent au plus 100</numerusform>
            <numerusform>une texture animée a %n images ; les numéros d&apos;image à deux chiffres en permettent au plus 100</numerusform>
        </translation>
    </message>
    <message>
        <source>the first frame after the materials has the type %1, not one of 1 to 17; the materials were misread or the file is damaged</source>
        <translation>le premier objet après les matériaux a le type %1, aucun de 1 à 17 ; les matériaux ont été mal lus ou le fichier est endommagé</translation>
    </message>
    <message>
        <source>%1 (used by: %2)</source>
        <comment>a file and the installed cars that use it</comment>
        <translation>%1 (utilisé par : %2)</translation>
    </message>
    <message>
        <source>No texture was removed: other cars have models that cannot be read, and these might name any texture (%1)</source>
        <translation>Aucune texture n&apos;a été supprimée : d&apos;autres voitures ont des modèles illisibles, qui pourraient nommer n&apos;importe quelle texture (%1)</translation>
    </message>
    <message>
        <source>Some of the car&apos;s models cannot be read, so the textures they name may have stayed in maps/ (%1)</source>
        <translation>Certains modèles de la voiture sont illisibles : les textures qu&apos;ils nomment sont peut-être restées dans maps/ (%1)</translation>
    </message>
    <message>
        <source>the car&apos;s own vehicle record is not a whole record of at least %1 bytes</source>
        <translation>l&apos;enregistrement de véhicule propre à la voiture n&apos;est pas un enregistrement entier d&apos;au moins %1 octets</translation>
    </message>
    <message>
        <source>added car %1 &quot;%2&quot;</source>
        <comment>history entry</comment>
        <translation>voiture %1 «&#xa0;%2&#xa0;» ajoutée</translation>
    </message>
    <message>
        <source>deleted car %1 &quot;%2&quot;</source>
        <comment>history entry</comment>
        <translation>voiture %1 «&#xa0;%2&#xa0;» supprimée</translation>
    </message>
    <message>
        <source>added manufacturer &quot;%1&quot;</source>
        <comment>history entry</comment>
        <translation>constructeur «&#xa0;%1&#xa0;» ajouté</translation>
    </message>
    <message>
        <source>there is no edit to undo</source>
        <translation>il n&apos;y a aucune modification à annuler</translation>
    </message>
    <message>
        <source>the history changed while the undo began; try again</source>
        <translation>l&apos;historique a changé pendant que l&apos;annulation commençait ; réessayez</translation>
    </message>
    <message>
        <source>these files changed after the edit &quot;%1&quot;, so it cannot be undone; nothing was changed: %2</source>
        <translation>ces fichiers ont changé après la modification «&#xa0;%1&#xa0;», qui ne peut donc pas être annulée ; rien n&apos;a été changé : %2</translation>
    </message>
    <message>
        <source>cannot rename the folder %1 to %2</source>
        <translation>impossible de renommer le dossier %1 en %2</translation>
    </message>
    <message>
        <source>cannot remove the folder %1</source>
        <translation>impossible de supprimer le dossier %1</translation>
    </message>
    <message>
        <source>the model file name &quot;%1&quot; ends in &quot;.4ds&quot;: it is the stem to which the game adds &quot;00.4ds&quot;, &quot;01.4ds&quot;, ...; leave out &quot;.4ds&quot;</source>
        <translation>le nom de fichier modèle « %1 » finit par « .4ds » : c&apos;est la racine à laquelle le jeu ajoute « 00.4ds », « 01.4ds », ... ; omettez « .4ds »</translation>
    </message>
    <message numerus="yes">
        <source>%n models cannot be read: %1</source>
        <translation>
            <numerusform>%n modèle ne peut pas être lu : %1</numerusform>
            <numerusform>%n modèles ne peuvent pas être lus : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n models cannot be read, for different reasons</source>
        <translation>
            <numerusform>%n modèle ne peut pas être lu</numerusform>
            <numerusform>%n modèles ne peuvent pas être lus, pour diverses raisons</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot flush the folder to the disk</source>
        <translation>impossible d’écrire le dossier sur le disque</translation>
    </message>
    <message>
        <source>%1 is a safety copy left by an earlier edit that was cut off, and it differs from %2; nothing was changed. Put the tables back from the safety copies, or keep the tables as they are and remove the copies (velmaro-cli safety-copies restore|discard).</source>
        <translation>%1 est une copie de sécurité laissée par une modification précédente interrompue, et elle diffère de %2&#xa0;; rien n’a été modifié. Remettez les tables depuis les copies de sécurité, ou gardez les tables telles quelles et supprimez les copies (velmaro-cli safety-copies restore|discard).</translation>
    </message>
    <message>
        <source>cannot flush the folder %1 to the disk: %2</source>
        <translation>impossible d’écrire le dossier %1 sur le disque&#xa0;: %2</translation>
    </message>
    <message>
        <source>the tables folder %1 cannot be written to</source>
        <translation>impossible d’écrire dans le dossier des tables %1</translation>
    </message>
    <message>
        <source>an edit of this game folder was cut off; opening the folder again finishes or undoes it, safety copies included</source>
        <translation>une modification de ce dossier de jeu a été interrompue&#xa0;; rouvrir le dossier la termine ou l’annule, copies de sécurité comprises</translation>
    </message>
    <message>
        <source>there is no safety copy left beside the tables</source>
        <translation>aucune copie de sécurité n’est restée à côté des tables</translation>
    </message>
    <message>
        <source>%1; Velmaro finishes it when the folder is opened next</source>
        <translation>%1&#xa0;; Velmaro termine cela à la prochaine ouverture du dossier</translation>
    </message>
    <message numerus="yes">
        <source>imported %n car(s) from &quot;%1&quot;</source>
        <comment>history entry</comment>
        <translation>
            <numerusform>%n voiture importée depuis «&#xa0;%1&#xa0;»</numerusform>
            <numerusform>%n voitures importées depuis «&#xa0;%1&#xa0;»</numerusform>
        </translation>
    </message>
    <message>
        <source>car %1 of %2 &quot;%3&quot;: %4</source>
        <comment>an imported car and why it is refused</comment>
        <translation>voiture %1 sur %2 «&#xa0;%3&#xa0;» : %4</translation>
    </message>
    <message>
        <source>the car&apos;s own encyclopedia record has %1 bytes; the records of these tables have %2</source>
        <translation>l&apos;enregistrement d&apos;encyclopédie propre à la voiture a %1 octets ; ceux de ces tables en ont %2</translation>
    </message>
    <message>
        <source>second model of colour %1</source>
        <translation>second modèle de la couleur %1</translation>
    </message>
    <message>
        <source>no car was chosen to import</source>
        <translation>aucune voiture n&apos;a été choisie pour l&apos;importation</translation>
    </message>
    <message>
        <source>the model file name &quot;%1&quot; is also that of car %2 &quot;%3&quot; (letter case is not told apart); each car needs its own</source>
        <translation>le nom de fichier modèle «&#xa0;%1&#xa0;» est aussi celui de la voiture %2 «&#xa0;%3&#xa0;» (majuscules et minuscules ne comptent pas) ; chaque voiture a besoin du sien</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <comment>a car&apos;s number in an import and its name</comment>
        <translation>%1 «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>cars %1 and %2 would both write %3, with different content; nothing was changed</source>
        <translation>les voitures %1 et %2 écriraient toutes deux %3, avec un contenu différent ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>the file %1 would be copied and also written over with other content; nothing was changed</source>
        <translation>le fichier %1 serait copié et aussi écrasé par un autre contenu ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>these files exist already with other content, and the imported cars would replace them: %1; nothing was changed</source>
        <translation>ces fichiers existent déjà avec un autre contenu, et les voitures importées les remplaceraient : %1 ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>frame %1 has the type %2, whose layout cannot be read</source>
        <translation>l&apos;objet %1 a le type %2, dont la structure ne peut pas être lue</translation>
    </message>
    <message>
        <source>frame %1 has the visual type %2, whose layout cannot be read</source>
        <translation>l&apos;objet %1 a le type visuel %2, dont la structure ne peut pas être lue</translation>
    </message>
    <message>
        <source>frame %1 points at frame %2, which does not come before it or does not exist</source>
        <translation>l&apos;objet %1 renvoie à l&apos;objet %2, qui ne le précède pas ou n&apos;existe pas</translation>
    </message>
    <message>
        <source>frame %1 repeats the mesh of frame %2, which has no mesh of its own</source>
        <translation>l&apos;objet %1 reprend le maillage de l&apos;objet %2, qui n&apos;a pas de maillage propre</translation>
    </message>
    <message>
        <source>the most detailed level of frame %1&apos;s mesh has no vertices of its own</source>
        <translation>le niveau le plus détaillé du maillage de l&apos;objet %1 n&apos;a pas de sommets propres</translation>
    </message>
    <message numerus="yes">
        <source>a triangle of frame %1 uses vertex %2 of a mesh of %n vertices</source>
        <translation>
            <numerusform>un triangle de l&apos;objet %1 utilise le sommet %2 d&apos;un maillage de %n sommet</numerusform>
            <numerusform>un triangle de l&apos;objet %1 utilise le sommet %2 d&apos;un maillage de %n sommets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>frame %1 uses material %2 of a model of %n materials</source>
        <translation>
            <numerusform>l&apos;objet %1 utilise le matériau %2 d&apos;un modèle de %n matériau</numerusform>
            <numerusform>l&apos;objet %1 utilise le matériau %2 d&apos;un modèle de %n matériaux</numerusform>
        </translation>
    </message>
    <message>
        <source>a morph region of frame %1 has the flag %2; only 1 can be read</source>
        <translation>une région de morphing de l&apos;objet %1 a l&apos;indicateur %2&#xa0;; seul 1 peut être lu</translation>
    </message>
    <message numerus="yes">
        <source>the skin of frame %1 moves %2 vertices of a mesh of %n vertices</source>
        <translation>
            <numerusform>le skinning de l&apos;objet %1 déplace %2 sommets d&apos;un maillage de %n sommet</numerusform>
            <numerusform>le skinning de l&apos;objet %1 déplace %2 sommets d&apos;un maillage de %n sommets</numerusform>
        </translation>
    </message>
    <message>
        <source>frame %1 holds a position, size or turn that is not a number</source>
        <translation>l&apos;objet %1 contient une position, une taille ou une rotation qui n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>the model has %1 frames; at most %2 can be shown</source>
        <translation>le modèle a %1 objets&#xa0;; au plus %2 peuvent être affichés</translation>
    </message>
    <message>
        <source>a mesh has %1 levels of detail; at most %2 can be read</source>
        <translation>un maillage a %1 niveaux de détail&#xa0;; au plus %2 peuvent être lus</translation>
    </message>
    <message>
        <source>a mesh has %1 vertices; at most %2 can be read</source>
        <translation>un maillage a %1 sommets&#xa0;; au plus %2 peuvent être lus</translation>
    </message>
    <message>
        <source>the model has %1 vertices; at most %2 can be shown</source>
        <translation>le modèle a %1 sommets&#xa0;; au plus %2 peuvent être affichés</translation>
    </message>
    <message>
        <source>the model has %1 triangles; at most %2 can be shown</source>
        <translation>le modèle a %1 triangles&#xa0;; au plus %2 peuvent être affichés</translation>
    </message>
</context>
<context>
    <name>velmaro::app::AboutBox</name>
    <message>
        <source>The program is still in beta status and has faults and no full performance range.&lt;br&gt;</source>
        <comment>beta note</comment>
        <translation>Le programme est actuellement en phase d&apos;expérimentation, &lt;br&gt;il comporte des défauts et ne contient pas toutes ses fonctions.&lt;br&gt;</translation>
    </message>
    <message>
        <source>For damages of any type no liability is assumed!&lt;br&gt;&lt;br&gt;&lt;br&gt;</source>
        <comment>liability note</comment>
        <translation>En cas de dégâts, de toutes sortes qu&apos;ils soient, aucune<byte value="xd"/>
responsabilité ne peut être retenue !&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>French translation: the Velmaro team</source>
        <comment>credit for the French translation</comment>
        <translation>Traduction française : l&apos;équipe de Velmaro</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <comment>link to the home page</comment>
        <translation>Site web : %1</translation>
    </message>
    <message>
        <source>Mail: %1</source>
        <comment>mail link</comment>
        <translation>Courriel : %1</translation>
    </message>
    <message>
        <source>About</source>
        <comment>caption of the About box</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Supported game editions: code page 1252 (English, German, French, Italian, Spanish, ...), 1250 (Czech, Polish, Hungarian, Slovak, Slovenian, Croatian, Romanian) and 1251 (Russian, Ukrainian, Belarusian, Bulgarian, Serbian, Macedonian).&lt;br&gt;</source>
        <comment>editions note</comment>
        <translation>Éditions du jeu prises en charge : page de codes 1252 (anglais, allemand, français, italien, espagnol…), 1250 (tchèque, polonais, hongrois, slovaque, slovène, croate, roumain) et 1251 (russe, ukrainien, biélorusse, bulgare, serbe, macédonien).&lt;br&gt;</translation>
    </message>
    <message>
        <source>© The authors of Velmaro. Free software under the GNU General Public License, version 3 or later.</source>
        <comment>rights notice</comment>
        <translation>© Les auteurs de Velmaro. Logiciel libre sous la licence publique générale GNU (GNU General Public License), version 3 ou ultérieure.</translation>
    </message>
</context>
<context>
    <name>velmaro::app::AddCarPage</name>
    <message>
        <source>Add car</source>
        <translation>Ajouter une voiture</translation>
    </message>
    <message>
        <source>Name of the car:</source>
        <translation>Nom de la voiture :</translation>
    </message>
    <message>
        <source>Name of the model file:</source>
        <translation>Nom du fichier modèle :</translation>
    </message>
    <message>
        <source>Car data*:</source>
        <translation>Données techniques* :</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Constructeur :</translation>
    </message>
    <message>
        <source>Use properties of:</source>
        <translation>Utiliser les caractéristiques de :</translation>
    </message>
    <message>
        <source>Number of colors:</source>
        <translation>Nombre de couleurs :</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Transmission :</translation>
    </message>
    <message>
        <source>Steering:</source>
        <translation>Direction :</translation>
    </message>
    <message>
        <source>Handbrake:</source>
        <translation>Frein à main :</translation>
    </message>
    <message>
        <source>Convertible:</source>
        <translation>Cabriolet :</translation>
    </message>
    <message>
        <source>Exhaust fumes:</source>
        <translation>Type de fumée :</translation>
    </message>
    <message>
        <source>* = optional</source>
        <translation>* = facultatif</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanche</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noire</translation>
    </message>
    <message>
        <source>Flames</source>
        <translation>Flammes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>FWD</source>
        <translation>Traction</translation>
    </message>
    <message>
        <source>RWD</source>
        <translation>Propulsion</translation>
    </message>
    <message>
        <source>4WD</source>
        <translation>4x4</translation>
    </message>
    <message>
        <source>Front wheels</source>
        <translation>Roues avant</translation>
    </message>
    <message>
        <source>Rear wheels</source>
        <translation>Roues arrière</translation>
    </message>
    <message>
        <source>Front and rear wheels</source>
        <translation>Roues avant et arrière</translation>
    </message>
    <message>
        <source>Name of the color:</source>
        <translation>Nom de la couleur :</translation>
    </message>
    <message>
        <source>Model files:</source>
        <translation>Fichiers modèles :</translation>
    </message>
    <message>
        <source>Texture files:</source>
        <translation>Fichiers textures :</translation>
    </message>
    <message>
        <source>Color %1:</source>
        <translation>Couleur %1 :</translation>
    </message>
    <message>
        <source>Common textures*:</source>
        <translation>Textures communes* :</translation>
    </message>
    <message>
        <source>Explosion model:</source>
        <translation>Modèle d&apos;explosion :</translation>
    </message>
    <message>
        <source>Own explosion model:</source>
        <translation>Modèle d&apos;explosion propre :</translation>
    </message>
    <message>
        <source>Existing explosion model:</source>
        <translation>Modèle d&apos;explosion existant :</translation>
    </message>
    <message>
        <source>Preview picture*:</source>
        <translation>Image d&apos;aperçu* :</translation>
    </message>
    <message>
        <source>Own preview picture:</source>
        <translation>Image d&apos;aperçu propre :</translation>
    </message>
    <message>
        <source>Existing preview picture:</source>
        <translation>Image d&apos;aperçu existante :</translation>
    </message>
    <message>
        <source>Use shadow model of:</source>
        <translation>Utiliser le modèle d&apos;ombre de :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Mafia model files (*.4ds)</source>
        <translation>Mafia - Fichiers modèles (*.4ds)</translation>
    </message>
    <message>
        <source>Mafia texture files (*.bmp; *.tga)</source>
        <translation>Mafia - Fichiers textures (*.bmp; *.tga)</translation>
    </message>
    <message>
        <source>Mafia preview picture (*.bmp)</source>
        <translation>Mafia - Image d&apos;aperçu (*.bmp)</translation>
    </message>
    <message>
        <source>This car has no preview picture in the maps folder.</source>
        <translation>Cette voiture n&apos;a pas d&apos;image d&apos;aperçu dans le dossier maps.</translation>
    </message>
    <message>
        <source>No car can be added: %1.</source>
        <translation>Aucune voiture ne peut être ajoutée : %1.</translation>
    </message>
    <message>
        <source>This model file name cannot be used: %1.</source>
        <translation>Ce nom de fichier modèle ne peut pas être utilisé : %1.</translation>
    </message>
    <message>
        <source>Clear the common textures</source>
        <translation>Vider les textures communes</translation>
    </message>
    <message>
        <source>Create bac&amp;kups</source>
        <translation>Créer une sauve&amp;garde</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Add car</source>
        <comment>button that installs the car</comment>
        <translation>Ajouter &amp;la voiture</translation>
    </message>
    <message>
        <source>(the package&apos;s own)</source>
        <translation>(celles du paquet)</translation>
    </message>
    <message>
        <source>the car &quot;%1&quot; has no preview picture in the maps folder to give</source>
        <translation>la voiture «&#xa0;%1&#xa0;» n&apos;a pas d&apos;image d&apos;aperçu dans le dossier maps à donner</translation>
    </message>
    <message>
        <source>The car will have no preview picture of its own.</source>
        <translation>La voiture n&apos;aura pas d&apos;image d&apos;aperçu propre.</translation>
    </message>
    <message>
        <source>Enter the car&apos;s name.</source>
        <translation>Saisissez le nom de la voiture.</translation>
    </message>
    <message>
        <source>Enter the model file name.</source>
        <translation>Saisissez le nom du fichier modèle.</translation>
    </message>
    <message>
        <source>Enter a model file name the game can take.</source>
        <translation>Saisissez un nom de fichier modèle que le jeu peut utiliser.</translation>
    </message>
    <message>
        <source>Choose a manufacturer.</source>
        <translation>Choisissez un constructeur.</translation>
    </message>
    <message>
        <source>Choose the vehicle whose properties the car uses.</source>
        <translation>Choisissez le véhicule dont la voiture utilise les caractéristiques.</translation>
    </message>
    <message>
        <source>Enter the name of color %1.</source>
        <translation>Saisissez le nom de la couleur %1.</translation>
    </message>
    <message>
        <source>Choose the model file of color %1.</source>
        <translation>Choisissez le fichier modèle de la couleur %1.</translation>
    </message>
    <message>
        <source>Choose the texture files of color %1.</source>
        <translation>Choisissez les fichiers textures de la couleur %1.</translation>
    </message>
    <message>
        <source>Choose the explosion model file.</source>
        <translation>Choisissez le fichier du modèle d&apos;explosion.</translation>
    </message>
    <message>
        <source>Choose the car whose explosion model the car uses.</source>
        <translation>Choisissez la voiture dont le modèle d&apos;explosion sera utilisé.</translation>
    </message>
    <message>
        <source>Choose the car whose preview picture the car takes.</source>
        <translation>Choisissez la voiture dont l&apos;image d&apos;aperçu sera reprise.</translation>
    </message>
    <message>
        <source>Choose the car whose shadow model the car uses.</source>
        <translation>Choisissez la voiture dont le modèle d&apos;ombre sera utilisé.</translation>
    </message>
    <message>
        <source>The package asks for the preview picture of the car &quot;%1&quot;, which has none in the maps folder.</source>
        <translation>Le paquet demande l&apos;image d&apos;aperçu de la voiture « %1 », qui n&apos;en a pas dans le dossier maps.</translation>
    </message>
    <message numerus="yes">
        <source>The package asks for manufacturer %1; this game has %n.</source>
        <translation>
            <numerusform>Le paquet demande le constructeur %1 ; ce jeu en a %n.</numerusform>
            <numerusform>Le paquet demande le constructeur %1 ; ce jeu en a %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The package asks for the manufacturer &quot;%1&quot;, which this game does not list.</source>
        <translation>Le paquet demande le constructeur « %1 », que ce jeu ne contient pas.</translation>
    </message>
    <message numerus="yes">
        <source>The package asks for vehicle %1; this game has %n.</source>
        <translation>
            <numerusform>Le paquet demande le véhicule %1 ; ce jeu en a %n.</numerusform>
            <numerusform>Le paquet demande le véhicule %1 ; ce jeu en a %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The package asks for the vehicle &quot;%1&quot;, which this game does not list.</source>
        <translation>Le paquet demande le véhicule « %1 », que ce jeu ne contient pas.</translation>
    </message>
    <message numerus="yes">
        <source>The package asks for car %1; this game has %n.</source>
        <translation>
            <numerusform>Le paquet demande la voiture %1 ; ce jeu en a %n.</numerusform>
            <numerusform>Le paquet demande la voiture %1 ; ce jeu en a %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The package asks for the car &quot;%1&quot;, which this game does not list.</source>
        <translation>Le paquet demande la voiture « %1 », que ce jeu ne contient pas.</translation>
    </message>
    <message>
        <source>(no picture in maps)</source>
        <translation>(pas d&apos;image dans maps)</translation>
    </message>
    <message>
        <source>(not in this game)</source>
        <translation>(absent de ce jeu)</translation>
    </message>
    <message>
        <source>The car mod does not say its manufacturer; choose one.</source>
        <translation>Le mod de voiture n&apos;indique pas son constructeur ; choisissez-en un.</translation>
    </message>
    <message>
        <source>The car mod does not say whose driving properties it takes; choose a vehicle.</source>
        <translation>Le mod de voiture n&apos;indique pas de quel véhicule il reprend les propriétés de conduite ; choisissez un véhicule.</translation>
    </message>
    <message>
        <source>The car mod does not say the car&apos;s name; enter one.</source>
        <translation>Le mod de voiture n&apos;indique pas le nom de la voiture ; saisissez-en un.</translation>
    </message>
    <message>
        <source>(the mod does not say)</source>
        <translation>(absent du mod)</translation>
    </message>
    <message>
        <source>Color %1</source>
        <comment>the colour the 3D preview shows</comment>
        <translation>Couleur %1</translation>
    </message>
    <message>
        <source>%1 is not in the game&apos;s models folder</source>
        <translation>%1 n&apos;est pas dans le dossier models du jeu</translation>
    </message>
</context>
<context>
    <name>velmaro::app::AddManufacturerPage</name>
    <message>
        <source>Add manufacturer</source>
        <translation>Ajouter un constructeur</translation>
    </message>
    <message>
        <source>New manufacturer:</source>
        <translation>Nouveau constructeur :</translation>
    </message>
    <message>
        <source>* = optional</source>
        <translation>* = facultatif</translation>
    </message>
    <message>
        <source>This name cannot be added: %1.</source>
        <translation>Ce nom ne peut pas être ajouté : %1.</translation>
    </message>
    <message>
        <source>Create bac&amp;kups</source>
        <translation>Créer une sauve&amp;garde</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Add manufacturer</source>
        <comment>button that adds the typed manufacturer</comment>
        <translation>Ajouter le cons&amp;tructeur</translation>
    </message>
    <message>
        <source>No manufacturer can be added (%1).</source>
        <translation>Aucun constructeur ne peut être ajouté (%1).</translation>
    </message>
    <message>
        <source>Enter the name of the new manufacturer.</source>
        <translation>Saisissez le nom du nouveau constructeur.</translation>
    </message>
</context>
<context>
    <name>velmaro::app::CarImport</name>
    <message>
        <source>Import cars</source>
        <translation>Importer des voitures</translation>
    </message>
    <message>
        <source>The cars of %1 cannot be read.</source>
        <translation>Les voitures de %1 ne peuvent pas être lues.</translation>
    </message>
    <message>
        <source>Choose the manufacturer for the cars whose own this game lacks, then press Import again.</source>
        <translation>Choisissez un constructeur pour les voitures dont ce jeu n&apos;a pas le constructeur, puis appuyez de nouveau sur «&#xa0;Importer&#xa0;».</translation>
    </message>
    <message>
        <source>No car was imported.</source>
        <translation>Aucune voiture n&apos;a été importée.</translation>
    </message>
    <message>
        <source>Car %1 &quot;%2&quot;: %3</source>
        <translation>Voiture %1 «&#xa0;%2&#xa0;» : %3</translation>
    </message>
    <message>
        <source>Replace files?</source>
        <translation>Remplacer les fichiers ?</translation>
    </message>
    <message>
        <source>These files are in the game&apos;s folders already, with other content. Importing the cars would replace them. Replace them?</source>
        <translation>Ces fichiers se trouvent déjà dans les dossiers du jeu, avec un autre contenu. Importer les voitures les remplacerait. Faut-il les remplacer ?</translation>
    </message>
    <message>
        <source>Importing the cars of %1 ...</source>
        <translation>Importation des voitures de %1 ...</translation>
    </message>
    <message>
        <source>Not everything the cars need was in %1:</source>
        <translation>Tout ce dont les voitures ont besoin ne se trouvait pas dans %1 :</translation>
    </message>
</context>
<context>
    <name>velmaro::app::CodePageMenu</name>
    <message>
        <source>Tables&apos; &amp;code page</source>
        <translation>&amp;Page de codes des tables</translation>
    </message>
    <message>
        <source>1250 – &amp;Central European</source>
        <extracomment>The code pages are named by their number, as Windows names them.</extracomment>
        <translation>1250 – Europe &amp;centrale</translation>
    </message>
    <message>
        <source>1251 – C&amp;yrillic</source>
        <translation>1251 – C&amp;yrillique</translation>
    </message>
    <message>
        <source>1252 – &amp;Western European</source>
        <translation>1252 – Europe de l&apos;&amp;ouest</translation>
    </message>
    <message>
        <source>&amp;Automatic (the game edition&apos;s)</source>
        <translation>&amp;Automatique (celle de l&apos;édition du jeu)</translation>
    </message>
    <message>
        <source>&amp;Automatic (the game edition&apos;s: %1)</source>
        <translation>&amp;Automatique (celle de l&apos;édition du jeu : %1)</translation>
    </message>
</context>
<context>
    <name>velmaro::app::DeleteCarPage</name>
    <message>
        <source>Delete car</source>
        <translation>Supprimer une voiture</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Voiture</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>* = optional</source>
        <translation>* = facultatif</translation>
    </message>
    <message>
        <source>No.||Car</source>
        <comment>the car list&apos;s headings of number | id | name, separated by |</comment>
        <translation>No|Id.|Voiture</translation>
    </message>
    <message>
        <source>No car has the number &quot;%1&quot; (the list goes from 1 to %2).</source>
        <translation>Aucune voiture ne porte le numéro «&#xa0;%1&#xa0;» (la liste va de 1 à %2).</translation>
    </message>
    <message>
        <source>No car&apos;s name contains &quot;%1&quot;.</source>
        <translation>Aucun nom de voiture ne contient «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>C&amp;hercher</translation>
    </message>
    <message>
        <source>Create bac&amp;kups</source>
        <translation>Créer une sauve&amp;garde</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Dele&amp;te car</source>
        <comment>button that deletes the selected car</comment>
        <translation>Supprimer &amp;la voiture</translation>
    </message>
    <message>
        <source>Remove &amp;unused textures</source>
        <translation>Supprimer les textures &amp;inutilisées</translation>
    </message>
    <message>
        <source>Also removes the car&apos;s textures in maps/ that no other installed car&apos;s models name</source>
        <translation>Supprime aussi les textures de la voiture dans maps/ qu&apos;aucun modèle d&apos;une autre voiture installée ne nomme</translation>
    </message>
    <message>
        <source>Save as car &amp;package...</source>
        <translation>Enregistrer comme &amp;paquet de voiture...</translation>
    </message>
    <message>
        <source>Writes the selected car with its models, textures and picture into a .zip that Velmaro installs into any game folder</source>
        <translation>Écrit la voiture choisie avec ses modèles, ses textures et son image dans un .zip que Velmaro installe dans tout dossier de jeu</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <comment>a texture a model names that is not in maps/</comment>
        <translation>%1 (manquante)</translation>
    </message>
    <message>
        <source>A texture the car&apos;s models name, not in the maps folder</source>
        <translation>Une texture que nomment les modèles de la voiture, absente du dossier maps</translation>
    </message>
    <message>
        <source>%1 is not in the game&apos;s maps folder</source>
        <translation>%1 n&apos;est pas dans le dossier maps du jeu</translation>
    </message>
    <message>
        <source>Reached the end of the list; the search went on from the first car.</source>
        <translation>Fin de la liste atteinte ; la recherche a repris à la première voiture.</translation>
    </message>
    <message>
        <source>Reached the start of the list; the search went on from the last car.</source>
        <translation>Début de la liste atteint ; la recherche a repris à la dernière voiture.</translation>
    </message>
    <message>
        <source>Listing the car&apos;s files...</source>
        <translation>Recherche des fichiers de la voiture...</translation>
    </message>
    <message>
        <source>The car&apos;s models are not in the game&apos;s models folder</source>
        <translation>Les modèles de la voiture ne sont pas dans le dossier models du jeu</translation>
    </message>
</context>
<context>
    <name>velmaro::app::DirectoryBox</name>
    <message>
        <source>Load required files</source>
        <translation>Charger les fichiers nécessaires</translation>
    </message>
    <message>
        <source>&amp;Mafia directory:</source>
        <translation>&amp;Dossier de Mafia :</translation>
    </message>
    <message>
        <source>Choose the Mafia directory:</source>
        <translation>Choisissez le dossier de Mafia :</translation>
    </message>
    <message>
        <source>&amp;Load files</source>
        <translation>&amp;Charger les fichiers</translation>
    </message>
</context>
<context>
    <name>velmaro::app::HistoryMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>Éditio&amp;n</translation>
    </message>
    <message>
        <source>&amp;Undo last change: %1</source>
        <translation>&amp;Annuler la dernière modification : %1</translation>
    </message>
    <message>
        <source>&amp;Undo last change</source>
        <translation>&amp;Annuler la dernière modification</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique...</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>The history of this game folder is empty: there is no change to undo.</source>
        <translation>L&apos;historique de ce dossier de jeu est vide : il n&apos;y a aucune modification à annuler.</translation>
    </message>
    <message>
        <source>The changes Velmaro can undo in this game folder, newest first:</source>
        <translation>Les modifications que Velmaro peut annuler dans ce dossier de jeu, la plus récente d&apos;abord :</translation>
    </message>
</context>
<context>
    <name>velmaro::app::ImportCarsDialog</name>
    <message>
        <source>Tick the cars to import.</source>
        <translation>Cochez les voitures à importer.</translation>
    </message>
    <message>
        <source>Every car of it is installed already or lacks files: none can be imported.</source>
        <translation>Chacune de ses voitures est déjà installée ou incomplète : aucune ne peut être importée.</translation>
    </message>
    <message>
        <source>Import cars</source>
        <translation>Importer des voitures</translation>
    </message>
    <message>
        <source>The cars of %1:</source>
        <translation>Les voitures de %1 :</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>A car of this game has its model name &quot;%1&quot; already.</source>
        <translation>Une voiture de ce jeu porte déjà son nom de modèle «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>One of its colour models is neither in the source&apos;s models folder nor in the game&apos;s.</source>
        <translation>Un de ses modèles de couleur n&apos;est ni dans le dossier models de la source ni dans celui du jeu.</translation>
    </message>
    <message>
        <source>&amp;Manufacturer for cars whose own this game lacks:</source>
        <translation>&amp;Constructeur des voitures dont le leur manque à ce jeu :</translation>
    </message>
    <message>
        <source>(none chosen)</source>
        <translation>(aucun choisi)</translation>
    </message>
    <message>
        <source>Create bac&amp;kups</source>
        <translation>Créer une sauve&amp;garde</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Select a car to see its model.</source>
        <translation>Sélectionnez une voiture pour voir son modèle.</translation>
    </message>
    <message>
        <source>Its first colour model is neither in the source nor in the game.</source>
        <translation>Le modèle de sa première couleur n&apos;est ni dans la source ni dans le jeu.</translation>
    </message>
</context>
<context>
    <name>velmaro::app::LanguageChoice</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>velmaro::app::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Install car package...</source>
        <translation>&amp;Installer un paquet de voiture...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instructions</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Add &amp;car</source>
        <translation>A&amp;jouter une voiture</translation>
    </message>
    <message>
        <source>&amp;Delete car</source>
        <translation>&amp;Supprimer une voiture</translation>
    </message>
    <message>
        <source>Add ma&amp;nufacturer</source>
        <translation>Ajouter un c&amp;onstructeur</translation>
    </message>
    <message>
        <source>Read the tables again?</source>
        <translation>Relire les tables ?</translation>
    </message>
    <message>
        <source>The car you began to enter on the &quot;Add car&quot; page has not been added. Read the tables again in code page %1 and lose what you entered?</source>
        <translation>La voiture commencée sur la page «&#xa0;Ajouter une voiture&#xa0;» n&apos;a pas été ajoutée. Relire les tables dans la page de codes %1 et perdre ce qui a été saisi ?</translation>
    </message>
    <message>
        <source>Open another game directory?</source>
        <translation>Ouvrir un autre répertoire de jeu ?</translation>
    </message>
    <message>
        <source>The car you began to enter on the &quot;Add car&quot; page has not been added. Open %1 and lose what you entered?</source>
        <translation>La voiture commencée sur la page «&#xa0;Ajouter une voiture&#xa0;» n&apos;a pas été ajoutée. Ouvrir %1 et perdre ce que vous avez saisi ?</translation>
    </message>
    <message>
        <source>Velmaro closes when the running edit has ended.</source>
        <translation>Velmaro se fermera dès que la modification en cours sera terminée.</translation>
    </message>
    <message>
        <source>Close Velmaro?</source>
        <translation>Fermer Velmaro ?</translation>
    </message>
    <message>
        <source>The car you began to enter on the &quot;Add car&quot; page has not been added. Close Velmaro and lose what you entered?</source>
        <translation>La voiture commencée sur la page «&#xa0;Ajouter une voiture&#xa0;» n&apos;a pas été ajoutée. Fermer Velmaro et perdre ce qui a été saisi ?</translation>
    </message>
    <message>
        <source>Load the tables again?</source>
        <translation>Recharger les tables ?</translation>
    </message>
    <message>
        <source>The car you began to enter on the &quot;Add car&quot; page has not been added. Load the tables again and lose what you entered?</source>
        <translation>La voiture commencée sur la page «&#xa0;Ajouter une voiture&#xa0;» n&apos;a pas été ajoutée. Recharger les tables et perdre ce que vous avez saisi ?</translation>
    </message>
    <message>
        <source>Loading the tables of %1 ...</source>
        <translation>Chargement des tables de %1 ...</translation>
    </message>
    <message>
        <source>The tables could not be loaded (%1).</source>
        <translation>Les tables n&apos;ont pu être chargées (%1).</translation>
    </message>
    <message>
        <source>Loaded %1: cars: %2, vehicles: %3, manufacturers: %4.</source>
        <translation>Chargé : %1 – voitures : %2, véhicules : %3, constructeurs : %4.</translation>
    </message>
    <message>
        <source>Replace files?</source>
        <translation>Remplacer les fichiers ?</translation>
    </message>
    <message>
        <source>These files are in the game&apos;s folders already, with other content. Adding the car &quot;%1&quot; would replace them. Replace them?</source>
        <translation>Ces fichiers se trouvent déjà dans les dossiers du jeu, avec un autre contenu. Ajouter la voiture «&#xa0;%1&#xa0;» les remplacerait. Faut-il les remplacer ?</translation>
    </message>
    <message>
        <source>Adding the car &quot;%1&quot; ...</source>
        <translation>Ajout de la voiture «&#xa0;%1&#xa0;» ...</translation>
    </message>
    <message>
        <source>Delete car?</source>
        <translation>Supprimer la voiture ?</translation>
    </message>
    <message>
        <source>Do you want to delete car %1, &quot;%2&quot;, from the game?</source>
        <translation>Voulez-vous supprimer la voiture %1, «&#xa0;%2&#xa0;», du jeu ?</translation>
    </message>
    <message>
        <source>The textures in maps/ that no other installed car&apos;s models name go with it.</source>
        <translation>Les textures de maps/ qu&apos;aucun modèle d&apos;une autre voiture installée ne nomme partent avec elle.</translation>
    </message>
    <message>
        <source>Deleting the car &quot;%1&quot; ...</source>
        <translation>Suppression de la voiture «&#xa0;%1&#xa0;» ...</translation>
    </message>
    <message>
        <source>Undo last change?</source>
        <translation>Annuler la dernière modification ?</translation>
    </message>
    <message>
        <source>Do you want to undo the change &quot;%1&quot;?</source>
        <translation>Voulez-vous annuler la modification «&#xa0;%1&#xa0;» ?</translation>
    </message>
    <message>
        <source>Every table and car file it changed is put back as it was before it.</source>
        <translation>Chaque table et chaque fichier de voiture qu&apos;elle a changé est remis comme avant.</translation>
    </message>
    <message>
        <source>Undoing the change &quot;%1&quot; ...</source>
        <translation>Annulation de la modification «&#xa0;%1&#xa0;» ...</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; could not be saved as a car package.</source>
        <translation>La voiture «&#xa0;%1&#xa0;» n&apos;a pas pu être enregistrée comme paquet de voiture.</translation>
    </message>
    <message>
        <source>Save as car package</source>
        <translation>Enregistrer comme paquet de voiture</translation>
    </message>
    <message>
        <source>Reading the files of the car &quot;%1&quot; ...</source>
        <translation>Lecture des fichiers de la voiture «&#xa0;%1&#xa0;» ...</translation>
    </message>
    <message>
        <source>Car packages (*.zip)</source>
        <translation>Paquets de voiture (*.zip)</translation>
    </message>
    <message>
        <source>Saving the car &quot;%1&quot; ...</source>
        <translation>Enregistrement de la voiture «&#xa0;%1&#xa0;» ...</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; was saved as the car package %2.</source>
        <translation>La voiture «&#xa0;%1&#xa0;» a été enregistrée comme paquet de voiture %2.</translation>
    </message>
    <message>
        <source>Adding the manufacturer &quot;%1&quot; ...</source>
        <translation>Ajout du constructeur «&#xa0;%1&#xa0;» ...</translation>
    </message>
    <message>
        <source>An earlier change was cut off, by a power cut for instance, and left safety copies of tables that differ from the tables now. The copies hold the tables as they were before that change. Velmaro changes nothing until you choose: if the game works with its tables as they are, keep them; if a table is damaged, put the tables back from the copies.</source>
        <translation>Une modification antérieure a été interrompue, par une coupure de courant par exemple, et a laissé des copies de sécurité de tables qui diffèrent des tables actuelles. Les copies contiennent les tables telles qu&apos;elles étaient avant cette modification. Velmaro ne change rien tant que vous n&apos;avez pas choisi&#xa0;: si le jeu fonctionne avec ses tables telles quelles, gardez-les&#xa0;; si une table est abîmée, remettez les tables depuis les copies.</translation>
    </message>
    <message>
        <source>Put the tables back from the safety copies</source>
        <translation>Remettre les tables depuis les copies</translation>
    </message>
    <message>
        <source>Keep the tables as they are and remove the safety copies</source>
        <translation>Garder les tables et supprimer les copies</translation>
    </message>
    <message>
        <source>Putting the tables back from the safety copies ...</source>
        <translation>Remise des tables depuis les copies de sécurité ...</translation>
    </message>
    <message>
        <source>Removing the safety copies ...</source>
        <translation>Suppression des copies de sécurité ...</translation>
    </message>
    <message>
        <source>Safety copies</source>
        <translation>Copies de sécurité</translation>
    </message>
    <message>
        <source>The tables were put back from their safety copies. Check them in the game, then make your change again.</source>
        <translation>Les tables ont été remises depuis leurs copies de sécurité. Vérifiez-les dans le jeu, puis refaites votre modification.</translation>
    </message>
    <message>
        <source>The safety copies were removed; the tables were kept as they are. Make your change again.</source>
        <translation>Les copies de sécurité ont été supprimées&#xa0;; les tables sont gardées telles quelles. Refaites votre modification.</translation>
    </message>
    <message>
        <source>The tables could not be put back from their safety copies.</source>
        <translation>Les tables n’ont pas pu être remises depuis leurs copies de sécurité.</translation>
    </message>
    <message>
        <source>The safety copies could not be removed.</source>
        <translation>Les copies de sécurité n’ont pas pu être supprimées.</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Ouverture impossible</translation>
    </message>
    <message>
        <source>No program could be found to open the help file. Open it in a web browser yourself:</source>
        <translation>Aucun programme n&apos;a été trouvé pour ouvrir le fichier d&apos;aide. Ouvrez-le vous-même dans un navigateur web :</translation>
    </message>
    <message>
        <source>No mail program could be found. Write to this address yourself:</source>
        <translation>Aucun programme de courrier n&apos;a été trouvé. Écrivez vous-même à cette adresse :</translation>
    </message>
    <message>
        <source>No web browser could be found. Open this address yourself:</source>
        <translation>Aucun navigateur web n&apos;a été trouvé. Ouvrez vous-même cette adresse :</translation>
    </message>
    <message>
        <source>Install car package</source>
        <translation>Installer un paquet de voiture</translation>
    </message>
    <message>
        <source>Car package not opened</source>
        <translation>Paquet de voiture non ouvert</translation>
    </message>
    <message>
        <source>The car package %1 cannot be read.</source>
        <translation>Le paquet de voiture %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Replace what you entered?</source>
        <translation>Remplacer ce qui a été saisi ?</translation>
    </message>
    <message>
        <source>The car you began to enter on the &quot;Add car&quot; page has not been added. Fill the page from the car package %1 and lose what you entered?</source>
        <translation>La voiture commencée sur la page «&#xa0;Ajouter une voiture&#xa0;» n&apos;a pas été ajoutée. Remplir la page à partir du paquet de voiture %1 et perdre ce qui a été saisi ?</translation>
    </message>
    <message>
        <source>The pages hold the car package %1: check them and press &quot;Add car&quot;.</source>
        <translation>Les pages contiennent le paquet de voiture %1 : vérifiez-les et appuyez sur «&#xa0;Ajouter la voiture&#xa0;».</translation>
    </message>
    <message>
        <source>Car package does not fit</source>
        <translation>Le paquet de voiture ne convient pas</translation>
    </message>
    <message>
        <source>Parts of the car package %1 do not fit this game. They were left empty on the pages; fill them in before you add the car.</source>
        <translation>Des parties du paquet de voiture %1 ne conviennent pas à ce jeu. Elles sont restées vides sur les pages ; remplissez-les avant d&apos;ajouter la voiture.</translation>
    </message>
    <message>
        <source>Install car &amp;mod folder...</source>
        <translation>Installer un &amp;dossier de mod de voiture...</translation>
    </message>
    <message>
        <source>Car packages and car mods (*.json; *.zip)</source>
        <translation>Paquets et mods de voiture (*.json; *.zip)</translation>
    </message>
    <message>
        <source>Choose the folder of the car mod</source>
        <translation>Choisissez le dossier du mod de voiture</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>Lecture de %1 ...</translation>
    </message>
    <message>
        <source>No car can be read from the folder %1.</source>
        <translation>Aucune voiture ne peut être lue dans le dossier %1.</translation>
    </message>
    <message>
        <source>The car you began to enter on the &quot;Add car&quot; page has not been added. Fill the page from the car mod %1 and lose what you entered?</source>
        <translation>La voiture commencée sur la page «&#xa0;Ajouter une voiture&#xa0;» n&apos;a pas été ajoutée. Remplir la page à partir du mod de voiture %1 et perdre ce qui a été saisi ?</translation>
    </message>
    <message>
        <source>The pages hold the car mod %1: fill in what it does not say and press &quot;Add car&quot;.</source>
        <translation>Les pages contiennent le mod de voiture %1 : complétez ce qu&apos;il n&apos;indique pas et appuyez sur «&#xa0;Ajouter la voiture&#xa0;».</translation>
    </message>
    <message>
        <source>Car mod incomplete</source>
        <translation>Mod de voiture incomplet</translation>
    </message>
    <message>
        <source>Parts of the car mod %1 are missing or do not fit this game. They were left empty on the pages; fill them in before you add the car.</source>
        <translation>Des parties du mod de voiture %1 manquent ou ne conviennent pas à ce jeu. Elles sont restées vides sur les pages ; remplissez-les avant d&apos;ajouter la voiture.</translation>
    </message>
    <message>
        <source>Import ca&amp;rs</source>
        <translation>Importer des &amp;voitures</translation>
    </message>
    <message>
        <source>From a &amp;folder...</source>
        <translation>Depuis un &amp;dossier...</translation>
    </message>
    <message>
        <source>From a &amp;zip archive...</source>
        <translation>Depuis une archive &amp;zip...</translation>
    </message>
    <message>
        <source>Import cars</source>
        <translation>Importer des voitures</translation>
    </message>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Archives zip (*.zip)</translation>
    </message>
    <message>
        <source>Choose the game folder, or a mod&apos;s folder, whose cars to import</source>
        <translation>Choisissez le dossier du jeu, ou celui d&apos;un mod, dont importer les voitures</translation>
    </message>
</context>
<context>
    <name>velmaro::app::ModelFileNameValidator</name>
    <message>
        <source>A control character was refused: a file name cannot hold it.</source>
        <translation>Un caractère de contrôle a été refusé : un nom de fichier ne peut pas le contenir.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; refused: a file name cannot hold \ / : * ? &quot; &lt; &gt; |.</source>
        <translation>«&#xa0;%1&#xa0;» refusé : un nom de fichier ne peut contenir \ / : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Refused: %1.</source>
        <translation>Refusé : %1.</translation>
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
        <translation>%1&#xa0;: introuvable</translation>
    </message>
    <message>
        <source>Missing textures (checker pattern): %1</source>
        <translation>Textures manquantes (damier)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Missing textures (checker pattern):</source>
        <translation>Textures manquantes (damier)&#xa0;:</translation>
    </message>
    <message>
        <source>No model chosen</source>
        <translation>Aucun modèle choisi</translation>
    </message>
    <message>
        <source>Drag to turn, wheel to zoom, double-click for the first view</source>
        <translation>Glisser pour tourner, molette pour zoomer, double-clic pour revenir à la première vue</translation>
    </message>
</context>
<context>
    <name>velmaro::app::RefusingValidator</name>
    <message>
        <source>Refused: this name holds at most %1 characters.</source>
        <translation>Refusé : ce nom compte au plus %1 caractères.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; refused: the texts of this game&apos;s tables hold only characters of %2.</source>
        <extracomment>%2 is &quot;code page 1250&quot;, &quot;code page 1251&quot; or &quot;code page 1252&quot; (Reasons).</extracomment>
        <translation>«&#xa0;%1&#xa0;» refusé : ce jeu ne connaît que les caractères de la %2.</translation>
    </message>
</context>
<context>
    <name>velmaro::app::TextureStrip</name>
    <message>
        <source>%1
%2 × %3 pixels</source>
        <translation>%1
%2 × %3 pixels</translation>
    </message>
</context>
</TS>
