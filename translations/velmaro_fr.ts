<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
</TS>
