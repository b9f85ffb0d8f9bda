#pragma once
// File > Tables' code page: the game edition's, or one the player chooses for an edition that
// Velmaro does not know by its language code. A choice belongs to the game folder it was made
// for and is kept in the settings.

#include "formats/code_page.h"

#include <QMenu>

#include <array>
#include <optional>

class QAction;
class QSettings;

namespace velmaro::game {
class GameDirectory;
}

namespace velmaro::app {

class CodePageMenu : public QMenu {
    Q_OBJECT
public:
    // `directory`: the game directory opened, whose edition and folder the menu follows.
    explicit CodePageMenu(const game::GameDirectory& directory, QWidget* parent = nullptr);

    // The choice kept for the directory's folder; the menu is usable only with a folder.
    void restoreChoice(QSettings& settings);
    // Keeps `choice` for the folder and shows it.
    void storeChoice(QSettings& settings, std::optional<formats::CodePage> choice);
    // The code page chosen by hand, or none: the edition's.
    std::optional<formats::CodePage> choice() const { return m_choice; }
    // Checks the item of the choice again (after the player's choice was not taken).
    void showChoice();
    void retranslateUi();

signals:
    // The player chose an item: a code page, or none for the edition's.
    void chosen(std::optional<formats::CodePage> codePage);

private:
    const game::GameDirectory& m_directory;
    QAction* m_automatic = nullptr;
    // The three code pages' items, in the order of kCodePages.
    std::array<QAction*, 3> m_items{};
    std::optional<formats::CodePage> m_choice;
};

} // namespace velmaro::app
