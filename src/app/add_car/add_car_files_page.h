#pragma once
// Page 3 of the add-car wizard: the explosion model (the car's own file or an installed
// car's), the preview picture (its own file, an installed car's, or none) with the picture it
// will be beside the choice, the installed car whose shadow model it uses, and whether backups
// are made.

#include "app/add_car/add_car_widgets.h"

#include "game/game_tables.h"
#include "operations/requests.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace velmaro::app {

class AddCarFileDialogs;
class FileBox;
class ModelView;

class AddCarFilesPage : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        // The positions chosen in the lists of the cars whose explosion model, preview picture and
        // shadow model the car takes, in this order.
        std::array<int, 3> choices{};
        bool ownExplosionModel = true;
        QStringList explosionModel;
        bool ownPreview = true;
        QStringList preview;
        // The lists a car package left without a choice, and what it asked for.
        std::vector<PackageAsks::Ask> asked;
    };

    AddCarFilesPage(const AddCarFileDialogs& fileDialogs, QWidget* parent);

    // The installed cars; only those with a picture (`carPictures`: its path, car 1 first, empty
    // for none) can give theirs. Each list is emptied first.
    void fillLists(const game::GameTables& tables, const std::vector<QString>& carPictures);
    // Empties the file boxes, takes the lists' choices and chooses the car's own files;
    // `enableInputs` gives the lists their first choices.
    void resetInputs();
    void enableInputs();

    // Whether Add car can go on: the car's own explosion model needs its file, and each list in
    // use its choice.
    bool ready() const;
    // What Add car waits for: "Choose the explosion model file.", ...; empty when it is ready.
    QString waitingFor() const;
    // The field a player starts the page with: the explosion model's file box or list.
    QWidget* firstField() const;
    // This page's share of the request; false while a list has no choice or the picture chosen
    // cannot be given.
    bool fillRequest(operations::AddCarRequest& request) const;

    Inputs inputs() const;
    bool hasEntries() const;
    // Lists keep the load's choice where they no longer have the position given.
    void restoreInputs(const Inputs& inputs);
    // Fills the page from a car package's request, the rest at the load's choices. The cars the
    // game does not list (`unlisted`), and a car without a picture to give, are left without a
    // choice. Returns what of it does not fit (a car's picture that is not in the maps folder).
    QStringList fillFromRequest(const operations::AddCarRequest& request,
                                const std::vector<packages::UnlistedChoice>& unlisted);

    void retranslateUi();

signals:
    void readinessChanged();

private:
    void buildWidgets();
    void layOut();
    std::array<QComboBox*, 3> lists() const;
    // Whether the car at `row` of the preview picture's list has a picture to give; the first
    // such row, or -1.
    bool pictureChoosable(int row) const;
    int firstCarWithPicture() const;
    // A car without a picture says so on its tip.
    void explainCarsWithoutPicture();
    // The picture the car will have, as the preview choice stands, or a box that says why none.
    void showPreviewPicture();
    // The explosion model chosen, its own file or the installed car's in the game's models folder.
    void showExplosionModel();

    void onOwnExplosionModelChosen();
    void onExistingExplosionModelChosen();
    void onOwnPreviewChosen();
    void onExistingPreviewChosen();

    const AddCarFileDialogs& m_fileDialogs;
    PackageAsks m_asks;
    QLabel* m_explosionModelHeading = nullptr;
    QButtonGroup* m_explosionChoice = nullptr;
    QRadioButton* m_ownExplosionModelButton = nullptr;
    FileBox* m_explosionModelBox = nullptr;
    QRadioButton* m_existingExplosionModelButton = nullptr;
    QComboBox* m_explosionModelOfList = nullptr;
    QLabel* m_previewHeading = nullptr;
    QButtonGroup* m_previewChoice = nullptr;
    QRadioButton* m_ownPreviewButton = nullptr;
    FileBox* m_previewBox = nullptr;
    QRadioButton* m_existingPreviewButton = nullptr;
    QComboBox* m_previewOfList = nullptr;
    QLabel* m_shadowModelOfLabel = nullptr;
    QComboBox* m_shadowModelOfList = nullptr;
    QCheckBox* m_backupsCheckBox = nullptr;
    QLabel* m_optionalNote = nullptr;
    QLabel* m_previewPicture = nullptr;
    std::vector<QString> m_carPictures;
    ModelView* m_explosionPreview = nullptr;
    // The installed cars' explosion model files in the game's models folder (names as the tables
    // give them, empty for none), and where the preview finds them and their textures.
    std::vector<QString> m_explosionModels;
    QString m_gameModels;
    QString m_gameMaps;
};

} // namespace velmaro::app
