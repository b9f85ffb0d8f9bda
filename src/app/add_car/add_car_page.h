#pragma once
// The add-car page: a wizard of three pages on top of each other (AddCarBasicsPage,
// AddCarColoursPage, AddCarFilesPage), with Back and Next in two places at the bottom and a line
// beside them that says what the wizard waits for. Each page says what it waits for and fills
// its share of the request; "Add car" on the last one gathers them. Next and Back put the keyboard
// in the first field of the page they show.

#include "app/add_car/add_car_basics_page.h"
#include "app/add_car/add_car_colours_page.h"
#include "app/add_car/add_car_files_page.h"
#include "app/add_car/add_car_widgets.h"

#include "game/game_tables.h"
#include "operations/requests.h"
#include "packages/car_package.h"

#include <QGroupBox>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTemporaryDir;

namespace velmaro::app {

class Dialogs;

class AddCarPage : public QGroupBox {
    Q_OBJECT
public:
    using ModelNameCheck = AddCarBasicsPage::ModelNameCheck;
    using LanguageChoices = AddCarBasicsPage::LanguageChoices;

    // Everything the player entered on the three pages, and the page shown: kept over the reload
    // after an edit that failed, so that the player fixes the cause and presses Add car again.
    struct Inputs {
        int page = 0;
        AddCarBasicsPage::Inputs basics;
        AddCarColoursPage::Inputs colours;
        AddCarFilesPage::Inputs files;
        // The unpacked archive of the package the pages were filled from: its files stay as long
        // as the pages name them.
        std::shared_ptr<QTemporaryDir> unpacked;
    };

    // The file boxes open their dialogs through `dialogs`; the model file name is checked with
    // `modelNameCheck` as it is typed.
    AddCarPage(Dialogs& dialogs, ModelNameCheck modelNameCheck, QWidget* parent = nullptr);

    // The lists the load fills: the manufacturers, the vehicles whose properties a new car can
    // take, and the installed cars whose explosion model, picture or shadow it can use; only the
    // cars with a picture (`carPictures`, car 1 first, empty for none) can give theirs. Each list
    // is emptied before it is filled. Tables that offer no manufacturer or no vehicle keep the page closed,
    // and it says why.
    void fillLists(const game::GameTables& tables, const std::vector<QString>& carPictures);

    // This page's part of the window's reset before a load and of the enabling after a good one.
    void resetInputs();
    void enableInputs();

    // Why no car can be added to the tables loaded, in the language shown; empty when one can.
    QString unavailableText() const;

    Inputs inputs() const;
    // Whether the player has typed or chosen anything of a car yet (the choice lists' defaults
    // do not count).
    bool hasEntries() const;
    // Puts back what `inputs()` gave, on the lists of the load since; positions the lists no
    // longer have keep the load's choice.
    void restoreInputs(const Inputs& inputs);

    // Fills the three pages from a car package's request, whose texts are in `codePage`, and
    // shows page 1; the pages keep `unpacked` (a package archive's files) until they are filled
    // again or emptied. What the player entered before is gone. The lists of what the package
    // asks for and the game lacks (`unlisted`) are left without a choice, and say what it asked
    // for; the wizard waits for the player's choice. What a plain car mod does not say (`unsaid`,
    // LenientPackage's keys) is left empty the same way, and says that the mod does not say it.
    // Returns what of the request the pages cannot take: it is left out.
    QStringList fillFromPackage(const operations::AddCarRequest& request, std::shared_ptr<QTemporaryDir> unpacked,
                                formats::CodePage codePage, const std::vector<packages::UnlistedChoice>& unlisted = {},
                                const QStringList& unsaid = {});

    // Puts the keyboard in the first field of the page shown.
    void focusShownPage();

    // The positions chosen in the lists whose entries are texts of the language: a change of
    // language keeps them.
    LanguageChoices languageChoices() const;
    void restoreLanguageChoices(const LanguageChoices& chosen);

    void retranslateUi();

signals:
    // `carName` and `manufacturer` as the page shows them, for the messages.
    void addCarRequested(const velmaro::operations::AddCarRequest& request, const QString& carName,
                         const QString& manufacturer);

private:
    void buildButtons();
    void layOut();
    void showPage(int page);
    // Shows `page` with the keyboard in its first field, as Next and Back do.
    void goToPage(int page);
    int shownPage() const;
    QWidget* firstFieldOf(int page) const;
    // What the button that leaves `page` forwards waits for: why no car can be added, what is
    // wrong with the model file name, the field to fill or the list to choose from; empty when
    // it can go on or the page is closed.
    QString waitingFor(int page) const;
    // Enables each page's Next (and Add car) as its page allows; a greyed one says what it waits
    // for on its tip, and the line beside the buttons says it for the page shown.
    void updateButtons();

    void onBasicsNextClicked();
    void onColoursBackClicked();
    void onColoursNextClicked();
    void onFilesBackClicked();
    void onAddCarClicked();

    AddCarFileDialogs m_fileDialogs;
    std::shared_ptr<QTemporaryDir> m_unpacked;
    // Why the tables loaded take no new car (from the operations, not translated), or nothing.
    std::optional<QString> m_unavailable;
    // Whether the pages can be used: tables are loaded that take a new car.
    bool m_open = false;

    AddCarBasicsPage* m_basicsPage = nullptr;
    AddCarColoursPage* m_coloursPage = nullptr;
    AddCarFilesPage* m_filesPage = nullptr;

    // The two places at the bottom: page 1 Back/Next, page 2 Back/Next, page 3 Back/Add car.
    QPushButton* m_basicsBackButton = nullptr;
    QPushButton* m_basicsNextButton = nullptr;
    QPushButton* m_coloursBackButton = nullptr;
    QPushButton* m_coloursNextButton = nullptr;
    QPushButton* m_filesBackButton = nullptr;
    QPushButton* m_addCarButton = nullptr;
    QLabel* m_waitingLine = nullptr;
};

} // namespace velmaro::app
