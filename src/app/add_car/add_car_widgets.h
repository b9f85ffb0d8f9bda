#pragma once
// What the three pages of the add-car wizard share: their choice lists, their grids, the way a
// list's choice goes into the request, and the file dialogs their file boxes open.

#include "formats/code_page.h"

#include <QComboBox>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QGridLayout;
class QWidget;

namespace velmaro::packages {
struct UnlistedChoice;
}

namespace velmaro::app {

class Dialogs;
class FileBox;

// Drop-down lists that take no typing and do not grow with long vehicle names.
QComboBox* ChoiceList(const char* name, QWidget* parent);

// A choice list's entry: a game text ends at its first NUL byte, whatever follows it.
QString ChoiceText(const std::string& text, formats::CodePage codePage);

// Puts `texts` into `list`; replaced in place, so that a language change keeps the position
// chosen.
void SetItems(QComboBox* list, const QStringList& texts);

// Chooses `position` in `list` when the list has it; otherwise the list keeps its choice.
void ChooseIfPresent(QComboBox* list, int position);

// A file dialog's filter: the description the user reads, which names its patterns in its own
// words ("(*.bmp; *.tga)"), followed by the patterns the dialog matches, which it does not show.
QString DialogFilter(const QString& description, const char* patterns);

// The grid of one wizard page.
QGridLayout* PageGrid(QWidget* panel);

// Whether each of `lists` has a choice.
bool AllChosen(std::initializer_list<const QComboBox*> lists);

// A list's choice as the request takes it: its position, or the enumeration that follows the
// order of the list.
std::size_t PositionOf(const QComboBox* list);
template <typename Choice>
Choice ChoiceOf(const QComboBox* list)
{
    return static_cast<Choice>(list->currentIndex());
}

// What a car package asked for that the game does not list, in the language shown: "The package
// asks for manufacturer 40; this game has 12."
QString UnlistedText(const packages::UnlistedChoice& choice);
// The short words a list shows instead of a choice it does not have: "(not in this game)". (A
// placeholder widens its list, so the whole sentence goes on the tip.)
QString NotInThisGame();
// The same for what a plain car mod leaves to the player: "(the mod does not say)".
QString ModDoesNotSay();

// The lists that a car package left without a choice, since the game lacks what it asked for:
// each says so, in its placeholder and (what was asked for) its tip, until the player chooses an
// entry.
class PackageAsks {
public:
    struct Ask {
        QComboBox* list = nullptr;
        // In the language shown.
        std::function<QString()> tip;
        std::function<QString()> placeholder = NotInThisGame;
    };

    PackageAsks() = default;
    PackageAsks(const PackageAsks&) = delete;
    PackageAsks& operator=(const PackageAsks&) = delete;
    ~PackageAsks();

    // Takes the choice of `ask.list` away and lets it say `ask.placeholder()` and `ask.tip()`.
    void leaveUnchosen(const Ask& ask);
    // The lists still without a choice.
    std::vector<Ask> open() const;
    // The lists say nothing more; their choices stay as they are.
    void clear();
    void retranslate() const;

private:
    void forget(QComboBox* list);

    struct Open {
        Ask ask;
        QMetaObject::Connection chosen;
    };
    std::vector<Open> m_open;
};

// The file dialogs of the wizard's file boxes: shown over the wizard, titled and filtered in the
// language shown. A cancelled dialog leaves the box as it was.
class AddCarFileDialogs {
public:
    AddCarFileDialogs(Dialogs& dialogs, QWidget* parent);

    // The dialogs' title, also the tip of the boxes' buttons.
    static QString title();

    void chooseModel(FileBox& box) const;
    void chooseTextures(FileBox& box) const;
    void choosePreview(FileBox& box) const;

private:
    void chooseOne(FileBox& box, const QString& filter) const;

    Dialogs& m_dialogs;
    QWidget* m_parent;
};

} // namespace velmaro::app
