#pragma once
// Where Velmaro keeps what it remembers between runs: INI files in the user's configuration folder
// on every system (on Windows %APPDATA%\Velmaro\Velmaro.ini, on Linux ~/.config/Velmaro/Velmaro.ini),
// never the registry, which Velmaro only reads (the game's key).

#include "formats/code_page.h"

#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace velmaro::app {

// Makes INI files the format of every QSettings that names none. Called first thing in main,
// before anything makes a QSettings. Qt's file dialog is beyond its reach: Qt 6.4 keeps the
// dialog's history in QSettings(UserScope, "QtProject"), which is always of the native format (on
// Windows HKCU\Software\QtProject, on Linux ~/.config/QtProject.conf).
void UseIniSettings();

// The window's settings: Velmaro.ini of the user.
std::unique_ptr<QSettings> OpenUserSettings();

// The code page chosen by hand for the tables of game folder `gameDir`: it belongs to that folder
// only. The folder is compared by its absolute path with links resolved, so "C:\Mafia\",
// "C:/Mafia" and "C:\Games\..\Mafia" are one folder (letter case ignored on Windows).
std::optional<formats::CodePage> StoredCodePageChoice(QSettings& settings, const QString& gameDir);
// Records `choice` for `gameDir`; none forgets the folder's choice, so its edition's code page holds.
void StoreCodePageChoice(QSettings& settings, const QString& gameDir, std::optional<formats::CodePage> choice);

} // namespace velmaro::app
