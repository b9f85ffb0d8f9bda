#pragma once
// The add-car page (GroupBox1): a wizard of three pages on top of each other, Panel1 to Panel3,
// with Back and Next in two places at the bottom. Page 1 takes the car's name, its model file
// name, its car data and its driving choices; page 2 its colours, each with a name, a model file
// and texture files, and the common textures; page 3 the explosion model, the preview picture,
// the shadow model and the backup choice. "Add car" turns the pages into a request.

#include "game/game_tables.h"
#include "operations/requests.h"

#include <QGroupBox>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace velmaro::app {

class Dialogs;
class FileBox;

class AddCarPage : public QGroupBox {
    Q_OBJECT
public:
    // What is wrong with a model file name (8-bit) for the tables loaded, or nothing.
    using ModelNameCheck = std::function<std::optional<QString>(const std::string&)>;

    // Everything the player entered on the three pages, and the page shown: kept over the reload
    // after an edit that failed, so that the player fixes the cause and presses Add car again.
    struct Inputs {
        int page = 0;
        QString carName;
        QString modelName;
        std::array<QString, 6> carData;
        std::array<int, 11> choices{}; // the positions chosen in ComboBox1 ... ComboBox11
        std::array<QString, 5> colourNames;
        std::array<QStringList, 5> colourModels;
        std::array<QStringList, 5> colourTextures;
        std::array<bool, 5> rowsInUse{};
        QStringList commonTextures;
        bool ownExplosionModel = true;
        QStringList explosionModel;
        bool ownPreview = true;
        QStringList preview;
    };

    // The file boxes open their dialogs through `dialogs`; the model file name is checked with
    // `modelNameCheck` as it is typed.
    AddCarPage(Dialogs& dialogs, ModelNameCheck modelNameCheck, QWidget* parent = nullptr);

    // The lists the load fills: the manufacturers, the vehicles whose properties a new car can
    // take, and the installed cars whose explosion model, picture or shadow it can use; only the
    // cars with a picture (`carsWithPicture`, car 1 first) can give theirs. Each list is emptied
    // before it is filled. Tables that offer no manufacturer or no vehicle keep the page closed,
    // and it says why.
    void fillLists(const game::GameTables& tables, const std::vector<bool>& carsWithPicture);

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

    void retranslateUi();

signals:
    // `carName` and `manufacturer` as the page shows them, for the messages.
    void addCarRequested(const velmaro::operations::AddCarRequest& request, const QString& carName,
                         const QString& manufacturer);

private:
    // One colour's row on page 2 (the common textures' row has only its texture box).
    struct ColourRow {
        QLabel* label = nullptr;      // Label17 ... Label21
        QLineEdit* name = nullptr;    // Edit20 ... Edit24
        FileBox* model = nullptr;     // Edit4 ... Edit8, one .4ds file
        FileBox* textures = nullptr;  // Edit9 ... Edit13, several .bmp or .tga files
    };

    void buildPage1();
    void buildPage2();
    void buildPage3();
    void showPage(int page);
    // The number of colours chosen on page 1, or nothing while the list has no selection.
    std::optional<int> colourCount() const;
    int shownPage() const;
    std::array<QComboBox*, 11> choiceLists() const;
    // What is wrong with the model file name typed, or nothing; nothing while it is empty.
    std::optional<QString> modelNameProblem() const;
    // The line beside the wizard's buttons: why no car can be added, or what is wrong with the
    // model file name.
    void showProblem();
    // Whether the car at `row` of ComboBox5 has a picture to give; the first such row, or -1.
    bool pictureChoosable(int row) const;
    int firstCarWithPicture() const;

    void Edit16Change();
    void Button22Click();
    void Button20Click();
    void Button19Click();
    void Button21Click();
    void UpdateColourPageNext();
    void Edit14Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void chooseModelFile(FileBox* box);
    void chooseTextureFiles(FileBox* box);
    void Edit19ClickBtn();
    void Button17Click();

    Dialogs& m_dialogs;
    ModelNameCheck m_modelNameCheck;
    // Why the tables loaded take no new car (from the operations, not translated), or nothing.
    std::optional<QString> m_unavailable;
    // The three file dialogs' titles and filters, in the language shown.
    QString m_openTitle;
    QString m_modelFilter;
    QString m_textureFilter;
    QString m_previewFilter;

    QWidget* m_panel1 = nullptr;
    QWidget* m_panel2 = nullptr;
    QWidget* m_panel3 = nullptr;

    // Page 1.
    QLabel* m_label8 = nullptr;
    QLineEdit* m_edit16 = nullptr;
    QLabel* m_label13 = nullptr;
    QLineEdit* m_edit18 = nullptr;
    QLabel* m_label35 = nullptr;
    std::array<QLineEdit*, 6> m_carData{}; // Edit25 ... Edit30
    QLabel* m_label1 = nullptr;
    QComboBox* m_comboBox1 = nullptr;
    QLabel* m_label7 = nullptr;
    QComboBox* m_comboBox3 = nullptr;
    QLabel* m_label2 = nullptr;
    QComboBox* m_comboBox2 = nullptr;
    QLabel* m_label33 = nullptr;
    QComboBox* m_comboBox9 = nullptr;
    QLabel* m_label36 = nullptr;
    QComboBox* m_comboBox10 = nullptr;
    QLabel* m_label37 = nullptr;
    QComboBox* m_comboBox11 = nullptr;
    QLabel* m_label26 = nullptr;
    QComboBox* m_comboBox6 = nullptr;
    QLabel* m_label28 = nullptr;
    QComboBox* m_comboBox7 = nullptr;
    QLabel* m_label29 = nullptr;

    // Page 2.
    QLabel* m_label16 = nullptr;
    QLabel* m_label27 = nullptr;
    QLabel* m_label15 = nullptr;
    std::array<ColourRow, 5> m_rows{};
    QLabel* m_label6 = nullptr;
    FileBox* m_edit15 = nullptr;
    QLabel* m_label30 = nullptr;

    // Page 3.
    QLabel* m_label5 = nullptr;
    QButtonGroup* m_explosionChoice = nullptr;
    QRadioButton* m_radioButton1 = nullptr;
    FileBox* m_edit14 = nullptr;
    QRadioButton* m_radioButton2 = nullptr;
    QComboBox* m_comboBox4 = nullptr;
    QLabel* m_label14 = nullptr;
    QButtonGroup* m_previewChoice = nullptr;
    QRadioButton* m_radioButton3 = nullptr;
    FileBox* m_edit19 = nullptr;
    QRadioButton* m_radioButton4 = nullptr;
    QComboBox* m_comboBox5 = nullptr;
    QLabel* m_label31 = nullptr;
    QComboBox* m_comboBox8 = nullptr;
    QCheckBox* m_checkBox1 = nullptr;
    QLabel* m_label34 = nullptr;

    // The two places at the bottom: page 1 Back/Next, page 2 Back/Next, page 3 Back/Add car.
    QPushButton* m_button23 = nullptr;
    QPushButton* m_button22 = nullptr;
    QPushButton* m_button20 = nullptr;
    QPushButton* m_button19 = nullptr;
    QPushButton* m_button21 = nullptr;
    QPushButton* m_button17 = nullptr;
    QLabel* m_problem = nullptr;
};

} // namespace velmaro::app
