#pragma once
// Page 1 of the add-car wizard: the car's name, its model file name, its car data, and
// the lists of its manufacturer, the vehicle whose properties it takes, its number of colours and
// its driving choices.

#include "app/add_car/add_car_widgets.h"

#include "game/game_tables.h"
#include "operations/requests.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace velmaro::app {

class AddCarBasicsPage : public QWidget {
    Q_OBJECT
public:
    // What is wrong with a model file name (8-bit) for the tables loaded, or nothing.
    using ModelNameCheck = std::function<std::optional<QString>(const std::string&)>;

    struct Inputs {
        QString carName;
        QString modelName;
        std::array<QString, 6> carData;
        // The positions chosen in the lists, in the order of lists(): the manufacturer, the number
        // of colours, the vehicle whose properties the car takes, convertible, exhaust fumes,
        // drive, steering and handbrake.
        std::array<int, 8> choices{};
        // A car package's own vehicle record, offered at the end of "Use properties of"; empty for
        // none.
        formats::Bytes packageRecord;
        std::size_t packagePropertiesOf = 0;
        // The lists a car package left without a choice, and what it asked for.
        std::vector<PackageAsks::Ask> asked;
        // Whether the car's name is one a plain car mod left to the player.
        bool nameUnsaid = false;
    };
    // The positions chosen in the lists whose entries are texts of the language shown.
    using LanguageChoices = std::array<int, 5>;

    AddCarBasicsPage(ModelNameCheck modelNameCheck, QWidget* parent);

    // The manufacturers and the vehicles of the tables loaded; each list is emptied first.
    void fillLists(const game::GameTables& tables);
    // Empties the fields, takes the lists' choices and closes the page; `enableInputs` opens it
    // with the lists' first choices.
    void resetInputs();
    void enableInputs();

    // The number of colours chosen, or nothing while the list has no selection.
    std::optional<int> colourCount() const;
    // Whether Next can go on: a car name and a model file name the game can take, a manufacturer
    // and a vehicle chosen.
    bool ready() const;
    // What Next waits for, in the order of the page: "Enter the car's name.", what is wrong with
    // the model file name, "Choose a manufacturer.", ...; empty when it is ready.
    QString waitingFor() const;
    // The field a player starts the page with.
    QWidget* firstField() const;
    // What is wrong with the model file name typed, or nothing; nothing while it is empty.
    std::optional<QString> modelNameProblem() const;
    // The same as the line beside the wizard's buttons says it, or empty.
    QString problemText() const;

    // This page's share of the request; false while a list has no choice.
    bool fillRequest(operations::AddCarRequest& request) const;
    // The car's name and its manufacturer as the page shows them, for the messages.
    QString carName() const;
    QString manufacturer() const;

    Inputs inputs() const;
    bool hasEntries() const;
    // Lists keep the load's choice where they no longer have the position given.
    void restoreInputs(const Inputs& inputs);
    // Fills the page from a car package's request (texts in `codePage`), the other fields emptied
    // and the lists at the load's choices first. A vehicle record of the package's own is offered
    // as the last entry of "Use properties of", chosen. The manufacturer and the vehicle the game
    // does not list (`unlisted`) are left without a choice, and so are those a plain car mod does
    // not say (`unsaid`: "manufacturer", "propertiesOf"); a name it does not say ("name") leaves
    // the field empty, saying so.
    void fillFromRequest(const operations::AddCarRequest& request, formats::CodePage codePage,
                         const std::vector<packages::UnlistedChoice>& unlisted, const QStringList& unsaid = {});
    LanguageChoices languageChoices() const;
    void restoreLanguageChoices(const LanguageChoices& chosen);

    void retranslateUi();

signals:
    // The car name, the model file name, the manufacturer or the vehicle changed.
    void readinessChanged();

private:
    void buildFields();
    void buildLists();
    void layOut();
    std::array<QComboBox*, 8> lists() const;
    std::array<QComboBox*, 5> languageLists() const;
    std::array<QLineEdit*, 8> fields() const;
    std::array<QLabel*, 12> labels() const;
    // The model file name's tip says what is wrong with it.
    void showModelNameProblem();
    // The empty name field of a car mod that does not say the name says so, until it is filled.
    void setNameUnsaid(bool unsaid);
    void showNameHint();
    // Keeps a package's own vehicle record and offers it in "Use properties of"; an empty one
    // takes the entry away.
    void offerPackageRecord(const formats::Bytes& record, std::size_t propertiesOf);
    bool packageRecordChosen() const;

    ModelNameCheck m_modelNameCheck;
    PackageAsks m_asks;
    bool m_nameUnsaid = false;
    formats::Bytes m_packageRecord;
    std::size_t m_packagePropertiesOf = 0;

    QLabel* m_carNameLabel = nullptr;
    QLineEdit* m_carNameEdit = nullptr;
    QLabel* m_modelNameLabel = nullptr;
    QLineEdit* m_modelNameEdit = nullptr;
    QLabel* m_carDataLabel = nullptr;
    std::array<QLineEdit*, 6> m_carDataEdits{};
    QLabel* m_manufacturerLabel = nullptr;
    QComboBox* m_manufacturerList = nullptr;
    QLabel* m_propertiesOfLabel = nullptr;
    QComboBox* m_propertiesOfList = nullptr;
    QLabel* m_colourCountLabel = nullptr;
    QComboBox* m_colourCountList = nullptr;
    QLabel* m_driveLabel = nullptr;
    QComboBox* m_driveList = nullptr;
    QLabel* m_steeringLabel = nullptr;
    QComboBox* m_steeringList = nullptr;
    QLabel* m_handbrakeLabel = nullptr;
    QComboBox* m_handbrakeList = nullptr;
    QLabel* m_convertibleLabel = nullptr;
    QComboBox* m_convertibleList = nullptr;
    QLabel* m_exhaustLabel = nullptr;
    QComboBox* m_exhaustList = nullptr;
    QLabel* m_optionalNote = nullptr;
};

} // namespace velmaro::app
