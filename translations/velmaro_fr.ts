<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>EditReport</name>
    <message>
        <source>Not every table could be put back as it was. These safety copies hold the tables as they were before; they were kept so that you can copy each one over its table:</source>
        <translation>Toutes les tables n&apos;ont pas pu être remises en l&apos;état. Ces copies de sécurité contiennent les tables telles qu&apos;elles étaient avant ; elles ont été conservées pour que vous puissiez copier chacune sur sa table :</translation>
    </message>
    <message>
        <source>Preview picture not copied</source>
        <translation>Image d&apos;aperçu non copiée</translation>
    </message>
    <message>
        <source>The car was added, but its preview picture could not be copied from this file:</source>
        <translation>La voiture a été ajoutée, mais son image d&apos;aperçu n&apos;a pas pu être copiée depuis ce fichier :</translation>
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
        <translation>La voiture &quot;%1&quot; à été ajoutée avec succès au constructeur &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Car not added</source>
        <translation>Voiture non ajoutée</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; could not be added to the manufacturer &quot;%2&quot;.</source>
        <translation>La voiture &quot;%1&quot; n&apos;a pu être ajoutée au constructeur &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Car removed successfully</source>
        <translation>Voiture supprimée avec succès</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; was removed successfully.</source>
        <translation>La voiture &quot;%1&quot; à été supprimée avec succès.</translation>
    </message>
    <message>
        <source>Car not removed</source>
        <translation>Voiture non supprimée</translation>
    </message>
    <message>
        <source>The car &quot;%1&quot; could not be removed.</source>
        <translation>La voiture &quot;%1&quot; n&apos;a pu être supprimée.</translation>
    </message>
    <message>
        <source>Manufacturer added successfully</source>
        <translation>Constructeur ajouté avec succès</translation>
    </message>
    <message>
        <source>The manufacturer &quot;%1&quot; was added successfully.</source>
        <translation>Le constructeur &quot;%1&quot; à été ajouté avec succès.</translation>
    </message>
    <message>
        <source>Manufacturer not added</source>
        <translation>Constrcuteur non ajouté</translation>
    </message>
    <message>
        <source>The manufacturer &quot;%1&quot; could not be added.</source>
        <translation>Le constructeur &quot;%1&quot; n&apos;a pu être ajouté.</translation>
    </message>
    <message>
        <source>Help file not found</source>
        <translation>Fichier d&apos;aide introuvable</translation>
    </message>
    <message>
        <source>The help file could not be found.</source>
        <translation>Le fichier d&apos;aide n&apos;a pu être trouvé.</translation>
    </message>
</context>
<context>
    <name>velmaro::about::TForm5</name>
    <message>
        <source>The program is still in beta status and has faults and no full performance range.&lt;br&gt;</source>
        <comment>beta note</comment>
        <translation>Le programme est actuellement en phase d&apos;expérimentation, &lt;br&gt;il comporte des défauts et ne contient pas toutes ses fonctions.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unicode character set (i.e. Russian) is not supported!&lt;br&gt;</source>
        <comment>character set note</comment>
        <translation>Les caractères unicode (i.e. Russe) ne sont pas supportés !&lt;br&gt;</translation>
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
        <source>© The authors of Velmaro. All rights reserved.</source>
        <comment>rights notice</comment>
        <translation>© Les auteurs de Velmaro. Tous droits réservés.</translation>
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
        <source>Close</source>
        <translation>Fermer</translation>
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
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Add car</source>
        <comment>button that installs the car</comment>
        <translation>Ajouter la voiture</translation>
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
        <source>Create backups</source>
        <translation>Créer une sauvegarde</translation>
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
        <source>Create backups</source>
        <translation>Créer une sauvegarde</translation>
    </message>
    <message>
        <source>* = optional</source>
        <translation>* = facultatif</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Add manufacturer</source>
        <comment>button that adds the typed manufacturer</comment>
        <translation>Ajouter le constructeur</translation>
    </message>
    <message>
        <source>This name cannot be added: %1.</source>
        <translation>Ce nom ne peut pas être ajouté : %1.</translation>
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
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Create backups</source>
        <translation>Créer une sauvegarde</translation>
    </message>
    <message>
        <source>* = optional</source>
        <translation>* = facultatif</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Delete car</source>
        <comment>button that deletes the selected car</comment>
        <translation>Supprimer la voiture</translation>
    </message>
    <message>
        <source>No.||Car</source>
        <comment>the car list&apos;s headings of number | id | name, separated by |</comment>
        <translation>No|Id.|Voiture</translation>
    </message>
</context>
<context>
    <name>velmaro::app::TForm1</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Load required files</source>
        <translation>Charger les fichiers nécessaires</translation>
    </message>
    <message>
        <source>Mafia directory:</source>
        <translation>Dossier de Mafia :</translation>
    </message>
    <message>
        <source>Choose the Mafia directory:</source>
        <translation>Choisissez le dossier de Mafia :</translation>
    </message>
    <message>
        <source>Load files</source>
        <translation>Charger les fichiers</translation>
    </message>
    <message>
        <source>Add car</source>
        <translation>Ajouter une voiture</translation>
    </message>
    <message>
        <source>Delete car</source>
        <translation>Supprimer une voiture</translation>
    </message>
    <message>
        <source>Add manufacturer</source>
        <translation>Ajouter un constructeur</translation>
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
        <source>The car was removed from the tables, but these of its files could not be removed or renamed:</source>
        <translation>La voiture a été supprimée des tables, mais ces fichiers n&apos;ont pu être ni supprimés ni renommés :</translation>
    </message>
    <message>
        <source>The car was added to the tables, but these of its files could not be copied:</source>
        <translation>La voiture a été ajoutée aux tables, mais ces fichiers n&apos;ont pu être copiés :</translation>
    </message>
    <message>
        <source>Replace files?</source>
        <translation>Remplacer les fichiers ?</translation>
    </message>
    <message>
        <source>These files are in the game&apos;s folders already, with other content. Adding the car &quot;%1&quot; would replace them. Replace them?</source>
        <translation>Ces fichiers se trouvent déjà dans les dossiers du jeu, avec un autre contenu. Ajouter la voiture &quot;%1&quot; les remplacerait. Faut-il les remplacer ?</translation>
    </message>
    <message>
        <source>Delete car?</source>
        <translation>Supprimer la voiture ?</translation>
    </message>
    <message>
        <source>Do you want to delete car %1, &quot;%2&quot;, from the game?</source>
        <translation>Voulez-vous supprimer la voiture %1, &quot;%2&quot;, du jeu ?</translation>
    </message>
</context>
</TS>
