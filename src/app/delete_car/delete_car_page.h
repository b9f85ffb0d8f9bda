#pragma once
// The delete-car page: the list of installed cars, the search that selects one by its number or
// by a part of its name, the selected car's picture and files, and the button that asks for its
// deletion.

#include "app/delete_car/car_search.h"

#include "formats/code_page.h"
#include "game/car_files.h"
#include "game/game_tables.h"
#include "operations/requests.h"

#include <QGroupBox>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace velmaro::app {

class CarFilesListing;
class ModelView;

class DeleteCarPage : public QGroupBox {
    Q_OBJECT
public:
    // The search as the player set it and the car selected, which outlive the reload after an
    // edit.
    struct Inputs {
        QString searchText;
        bool numberSearch = false;
        SearchDirection direction = SearchDirection::None;
        RememberedSearchDirection rememberedDirection;
        std::optional<std::size_t> selectedCar;
    };

    explicit DeleteCarPage(QWidget* parent = nullptr);

    // The cars of the last load, with their pictures and files. The tables must outlive the page's
    // use of them: until the next showCars.
    void showCars(const game::GameTables& tables);
    // The cars alone (8-bit display names, car k = cars[k - 1]), without pictures or files; none
    // empties the grid.
    void showCars(const std::vector<std::string>& cars, formats::CodePage codePage);

    // This page's part of the window's reset before a load and of the enabling after a good one.
    void resetInputs();
    void enableInputs();

    // The car `number` is gone from the tables: its row goes, the rows below move up and are
    // numbered again, and the row now at its place (or the new last row) is selected.
    void carRemoved(std::size_t number);

    // The selected car's number (1-based), or nothing.
    std::optional<std::size_t> selectedCar() const;

    Inputs inputs() const;
    // Puts back what `inputs()` gave, after the enabling of a load; a selected number beyond the
    // list selects its last car. Nothing while the page is closed.
    void restoreInputs(const Inputs& inputs);

    void retranslateUi();

signals:
    void deleteCarRequested(const velmaro::operations::DeleteCarRequest& request);
    // The player asks for the selected car (1-based) as a car package.
    void saveCarPackageRequested(std::size_t carNumber);

private:
    void buildCarList();
    // The search, its choices, the backup choice and the buttons.
    void buildControls();
    void layOut();

    void onFindClicked();
    void onSearchReturnPressed();
    void onNumberSearchChosen();
    void onNameSearchChosen();
    void onDeleteCarClicked();

    void selectCar(std::size_t number);
    // The selected car's picture and files, shown once the window has nothing else to do. Every
    // car's files are listed on another thread the first time after a load that the page is seen;
    // the page can be used meanwhile, and shows them when they come.
    void scheduleCarFiles();
    void showCarFiles();
    void carFilesListed(std::shared_ptr<const game::InstalledCarFiles> files);
    void showEvent(QShowEvent* event) override;
    void numberRows();
    SearchDirection shownDirection() const;
    // Gives the search text the keyboard focus with the caret at its end.
    void focusSearchText();
    void focusSearchTextIfShown();
    // The line below the search, in the language shown: why the last Find selected nothing, or
    // that it went past one end of the list and on from the other.
    enum class Note { None, NoNumber, NoName, WrappedToFirst, WrappedToLast };
    QString noteText() const;
    void showSearchNote(Note note, const QString& searchText = {});
    void showSearchNote();

    std::vector<std::string> m_cars;
    const game::GameTables* m_tables = nullptr;
    // Every car's files, listed on first need after a load and kept until the next one.
    std::shared_ptr<const game::InstalledCarFiles> m_carFiles;
    CarFilesListing* m_carFilesListing;
    bool m_carFilesScheduled = false;
    formats::CodePage m_codePage = formats::CodePage::Windows1252; // the code page of the cars' names

    RememberedSearchDirection m_rememberedDirection;
    Note m_note = Note::None;
    QString m_noteText; // the search text it names

    QTableWidget* m_carList;
    QLineEdit* m_searchEdit;
    QPushButton* m_findButton;
    QButtonGroup* m_searchBy;
    QRadioButton* m_numberSearchButton;
    QRadioButton* m_nameSearchButton;
    QWidget* m_directionPanel = nullptr; // holds Up and Down
    QButtonGroup* m_direction;
    QRadioButton* m_upButton;
    QRadioButton* m_downButton;
    QCheckBox* m_backupsCheckBox;
    QCheckBox* m_removeUnusedTexturesCheckBox;
    QLabel* m_optionalNote;
    QPushButton* m_backButton;
    QPushButton* m_deleteCarButton;
    QPushButton* m_saveCarPackageButton;
    QLabel* m_searchResult;
    QLabel* m_carPicture;
    QListWidget* m_carFileList;
    ModelView* m_modelPreview;
    QString m_gameMaps; // the game's maps folder, where the preview finds the textures
};

} // namespace velmaro::app
