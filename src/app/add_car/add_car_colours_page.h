#pragma once
// Page 2 of the add-car wizard: a row for each colour, with its name, its model file and
// its texture files, and the common textures below them. The number of colours chosen on page 1
// says which rows are the car's.

#include "formats/code_page.h"
#include "operations/requests.h"

#include <QStringList>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;

namespace velmaro::app {

class AddCarFileDialogs;
class FileBox;
class ModelView;
class TextureStrip;

class AddCarColoursPage : public QWidget {
    Q_OBJECT
public:
    static constexpr std::size_t kRows = 5;

    struct Inputs {
        std::array<QString, kRows> names;
        std::array<QStringList, kRows> models;
        std::array<QStringList, kRows> textures;
        std::array<bool, kRows> rowsInUse{};
        QStringList commonTextures;
    };

    AddCarColoursPage(const AddCarFileDialogs& fileDialogs, QWidget* parent);

    // Empties every row and the common textures.
    void resetInputs();
    // Opens the first `colours` rows; the others are emptied and greyed.
    void useColours(int colours);
    // Whether the first `colours` rows are each filled: Next waits for them.
    bool ready(int colours) const;
    // What Next waits for: "Enter the name of color 2.", "Choose the model file of color 2.", ...;
    // empty when the rows are filled.
    QString waitingFor(int colours) const;
    // The field a player starts the page with.
    QWidget* firstField() const;
    // This page's share of the request: the first `colours` rows and the common textures.
    void fillRequest(operations::AddCarRequest& request, int colours) const;

    Inputs inputs() const;
    bool hasEntries() const;
    void restoreInputs(const Inputs& inputs);
    // Fills the rows from a car package's request (names in `codePage`), the rest emptied.
    void fillFromRequest(const operations::AddCarRequest& request, formats::CodePage codePage);
    // The game's maps folder, where the preview looks for a texture after the files chosen.
    void setGameMaps(const QString& folder);

    void retranslateUi();

signals:
    // A row's name or files changed.
    void entriesChanged();

private:
    // One colour's row (the common textures' row has only its texture box).
    struct ColourRow {
        QLabel* label = nullptr;
        QLineEdit* name = nullptr;
        FileBox* model = nullptr;    // one .4ds file
        FileBox* textures = nullptr; // several .bmp or .tga files
        TextureStrip* thumbnails = nullptr;
    };

    void buildRows();
    void buildCommonTextures();
    static void clear(const ColourRow& row);
    static void setInUse(const ColourRow& row, bool inUse);
    // The preview shows the colour whose field the keyboard entered or whose files were chosen
    // last (colour 1 while that row is not in use), with its textures, the common ones and the
    // game's.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void previewRow(std::size_t row);
    void updatePreview();

    const AddCarFileDialogs& m_fileDialogs;
    QLabel* m_colourNameHeading = nullptr;
    QLabel* m_modelFilesHeading = nullptr;
    QLabel* m_textureFilesHeading = nullptr;
    std::array<ColourRow, kRows> m_rows{};
    QLabel* m_commonTexturesLabel = nullptr;
    FileBox* m_commonTexturesBox = nullptr;
    TextureStrip* m_commonThumbnails = nullptr;
    QLabel* m_optionalNote = nullptr;
    ModelView* m_preview = nullptr;
    std::size_t m_previewRow = 0;
    QString m_gameMaps;
};

} // namespace velmaro::app
