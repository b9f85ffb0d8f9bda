#pragma once
// The dialog of File > Import cars: the cars of another game's tables (a game folder, or a mod
// that ships whole tables), each with a check box, its number, name, state and picture. Only a
// car the game does not have yet can be ticked; the others say why not. Beside the list: the
// manufacturer for the cars whose own this game lacks, and whether to make backups. The dialog
// only gathers the choice: "Import" asks the one who opened it to import, and it decides whether
// the dialog closes.

#include "packages/car_source.h"

#include <QDialog>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace velmaro::app {

class ModelView;

class ImportCarsDialog : public QDialog {
    Q_OBJECT
public:
    // The cars of the source `source` (as the player named it), and the manufacturers of the game's
    // car-selection menu, in order.
    ImportCarsDialog(const QString& source, const std::vector<packages::SourceCar>& cars,
                     const QStringList& manufacturers, QWidget* parent);

    // The numbers (from 1, as the source lists them) of the cars ticked, in the source's order.
    std::vector<std::size_t> chosenCars() const;
    // The position in the game's menu of the manufacturer chosen for the cars whose own it lacks;
    // nothing while none is chosen.
    std::optional<std::size_t> chosenManufacturer() const;
    bool createBackups() const;
    // Puts the keyboard in the manufacturer list, which the player must choose from next.
    void focusManufacturerList();

signals:
    // "Import" was pressed with at least one car ticked.
    void importRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillList(const std::vector<packages::SourceCar>& cars);
    void layOut();
    void retranslateUi();
    // "Import" waits for a car ticked, and the line below the list says so.
    void updateButtons();
    void onCellClicked(int row, int column);
    // The preview shows the first colour model of the car at `row`.
    void showCarModel(int row);

    QString m_source;
    std::vector<packages::SourceCar> m_cars;
    QLabel* m_sourceLabel = nullptr;
    QTableWidget* m_carList = nullptr;
    QLabel* m_waitingLine = nullptr;
    QLabel* m_manufacturerLabel = nullptr;
    QComboBox* m_manufacturerList = nullptr;
    QCheckBox* m_backupsCheckBox = nullptr;
    QPushButton* m_importButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    ModelView* m_modelPreview = nullptr;
};

} // namespace velmaro::app
