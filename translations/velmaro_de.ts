<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</TS>
