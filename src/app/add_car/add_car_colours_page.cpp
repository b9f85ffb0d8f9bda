/*
 * Manages one row per car colour, each with a name, a model file box, a texture files box and
 * thumbnails, plus common textures and a 3D preview of one row. The number of colours comes from
 * the caller: useColours greys and empties the rows beyond it, and waitingFor and fillRequest take
 * it as an argument. m_previewRow records the row last focused or browsed from; updatePreview
 * shows that row, falling back to row 0 when it is out of range or greyed. inputs and
 * restoreInputs save and bring back every row, including which rows are in use.
 */
#include "app/add_car/add_car_colours_page.h"

#include "app/add_car/add_car_texts.h"
#include "app/add_car/add_car_widgets.h"
#include "app/add_car/file_box.h"
#include "app/add_car/texture_strip.h"
#include "app/widgets/control_names.h"
#include "app/widgets/model_view.h"
#include "app/widgets/text_validators.h"
#include "app/widgets/widget_helpers.h"

#include "game/table_text.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace velmaro::app {

namespace names = controls::add_car_colours;

// Row 0 of the grid holds the three headings; the colour rows start at row 1.
AddCarColoursPage::AddCarColoursPage(const AddCarFileDialogs& fileDialogs, QWidget* parent)
    : QWidget(parent)
    , m_fileDialogs(fileDialogs)
{
    setObjectName(QLatin1String(names::kPage));
    m_colourNameHeading = Named<QLabel>(names::kColourNameHeading, this);
    m_modelFilesHeading = Named<QLabel>(names::kModelFilesHeading, this);
    m_textureFilesHeading = Named<QLabel>(names::kTextureFilesHeading, this);
    QGridLayout* grid = PageGrid(this);
    grid->addWidget(m_colourNameHeading, 0, 1);
    grid->addWidget(m_modelFilesHeading, 0, 2);
    grid->addWidget(m_textureFilesHeading, 0, 3);
    // Both read the grid back through layout(), so it must already be this widget's layout.
    buildRows();
    buildCommonTextures();
    grid->setColumnStretch(1, 4);
    grid->setColumnStretch(2, 5);
    grid->setColumnStretch(3, 5);
}

namespace {

// A strip of thumbnails that follows what its texture box holds.
TextureStrip* ThumbnailsOf(FileBox* textures, const char* name, QWidget* parent)
{
    // The comparison keeps text changes that leave the path list as it was from reloading the
    // thumbnails.
    auto* strip = Named<TextureStrip>(name, parent);
    QObject::connect(textures, &QLineEdit::textChanged, strip, [strip, textures] {
        if (strip->files() != textures->paths())
            strip->setFiles(textures->paths());
    });
    return strip;
}

} // namespace

void AddCarColoursPage::buildRows()
{
    static_assert(names::kColourRows.size() == kRows);
    auto* grid = static_cast<QGridLayout*>(layout());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        ColourRow& row = m_rows[i];
        const names::ColourRow& rowNames = names::kColourRows[i];
        row.label = Named<QLabel>(rowNames.label, this);
        row.name = Named<QLineEdit>(rowNames.nameEdit, this);
        row.name->setValidator(new TableTextValidator(row.name));
        row.label->setBuddy(row.name);
        row.model = Named<FileBox>(rowNames.modelBox, this);
        row.textures = Named<FileBox>(rowNames.texturesBox, this);
        row.textures->setSeveralFiles(true);
        row.thumbnails = ThumbnailsOf(row.textures, rowNames.textureStrip, this);
        // Grid row 0 holds the headings, so colour i sits on row i + 1.
        const int line = static_cast<int>(i) + 1;
        grid->addWidget(row.label, line, 0);
        grid->addWidget(row.name, line, 1);
        grid->addWidget(row.model, line, 2);
        grid->addWidget(row.textures, line, 3);
        grid->addWidget(row.thumbnails, line, 4);

        // Any edit in a row's three boxes is reported as entriesChanged.
        for (QLineEdit* field : {row.name, static_cast<QLineEdit*>(row.model), static_cast<QLineEdit*>(row.textures)})
            connect(field, &QLineEdit::textChanged, this, &AddCarColoursPage::entriesChanged);
        FileBox* model = row.model;
        FileBox* textures = row.textures;
        connect(model, &FileBox::browseRequested, this, [this, model] { m_fileDialogs.chooseModel(*model); });
        connect(textures, &FileBox::browseRequested, this,
                [this, textures] { m_fileDialogs.chooseTextures(*textures); });
        // Focus on any of the row's boxes reaches eventFilter, which previews that row.
        for (QLineEdit* field : {row.name, static_cast<QLineEdit*>(row.model), static_cast<QLineEdit*>(row.textures)})
            field->installEventFilter(this);
        // A box's button takes no keyboard: choosing files there is using the row too.
        for (FileBox* box : {model, textures})
            connect(box, &FileBox::browseRequested, this, [this, i] { previewRow(i); });
        // A file change in another row leaves the preview as it is.
        for (QLineEdit* field : {static_cast<QLineEdit*>(row.model), static_cast<QLineEdit*>(row.textures)})
            connect(field, &QLineEdit::textChanged, this, [this, i] {
                if (i == m_previewRow)
                    updatePreview();
            });
    }
}

// The common row sits just below the colour rows; the preview spans it and the two rows below it
// in columns 0 and 1.
void AddCarColoursPage::buildCommonTextures()
{
    auto* grid = static_cast<QGridLayout*>(layout());
    m_commonTexturesLabel = Named<QLabel>(names::kCommonTexturesLabel, this);
    m_commonTexturesBox = Named<FileBox>(names::kCommonTexturesBox, this);
    m_commonTexturesBox->setSeveralFiles(true);
    // The common textures are optional: a choice made can be taken back.
    m_commonTexturesBox->setClearable(true);
    m_commonTexturesLabel->setBuddy(m_commonTexturesBox);
    m_commonThumbnails = ThumbnailsOf(m_commonTexturesBox, names::kCommonTextureStrip, this);
    const int commonLine = static_cast<int>(m_rows.size()) + 1;
    grid->addWidget(m_commonTexturesLabel, commonLine, 2, Qt::AlignRight);
    grid->addWidget(m_commonTexturesBox, commonLine, 3);
    grid->addWidget(m_commonThumbnails, commonLine, 4);
    connect(m_commonTexturesBox, &FileBox::browseRequested, this,
            [this] { m_fileDialogs.chooseTextures(*m_commonTexturesBox); });

    m_optionalNote = Named<QLabel>(names::kOptionalNote, this);
    // The stretch row pushes the optional note to the bottom.
    grid->setRowStretch(commonLine + 1, 1);
    grid->addWidget(m_optionalNote, commonLine + 2, 2, 1, 3, Qt::AlignRight | Qt::AlignBottom);

    // The preview takes the room below the rows' names, and grows with the window.
    m_preview = Named<ModelView>(names::kModelPreview, this);
    // Wide enough for its line of triangles and size.
    m_preview->setMinimumWidth(230);
    grid->addWidget(m_preview, commonLine, 0, 3, 2);
    // Common textures apply to every row, so any change reloads the preview.
    connect(m_commonTexturesBox, &QLineEdit::textChanged, this, &AddCarColoursPage::updatePreview);
}

bool AddCarColoursPage::eventFilter(QObject* watched, QEvent* event)
{
    // The event is never consumed; it goes on to QWidget's filter.
    if (event->type() == QEvent::FocusIn) {
        for (std::size_t r = 0; r < m_rows.size(); ++r) {
            const ColourRow& row = m_rows[r];
            if (watched == row.name || watched == row.model || watched == row.textures)
                previewRow(r);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Asking for the row already shown does nothing, so refocusing within a row does not reload the
// model.
void AddCarColoursPage::previewRow(std::size_t row)
{
    if (row == m_previewRow)
        return;
    m_previewRow = row;
    updatePreview();
}

void AddCarColoursPage::setGameMaps(const QString& folder)
{
    // The folder is added to the preview's texture sources while it is not empty.
    m_gameMaps = folder;
    updatePreview();
}

void AddCarColoursPage::updatePreview()
{
    // A row greyed since is no colour of the car.
    if (m_previewRow >= m_rows.size() || !m_rows[m_previewRow].name->isEnabledTo(this))
        m_previewRow = 0;
    // The caption numbers colours from 1, so row index 0 is "Color 1".
    const ColourRow& row = m_rows[m_previewRow];
    m_preview->setCaption(AddCarTexts::tr("Color %1", "the colour the 3D preview shows").arg(m_previewRow + 1));
    preview::TextureSources textures;
    // The row's own textures come before the common ones.
    textures.files = row.textures->paths() + m_commonTexturesBox->paths();
    if (!m_gameMaps.isEmpty())
        textures.folders = {m_gameMaps};
    if (row.model->path().isEmpty())
        m_preview->showNothing(AddCarTexts::tr("Choose the model file of color %1.").arg(m_previewRow + 1));
    else
        m_preview->showModel(row.model->path(), textures);
}

// Empties the boxes without changing whether the row is in use.
void AddCarColoursPage::clear(const ColourRow& row)
{
    row.model->clearPaths();
    row.textures->clearPaths();
    row.name->clear();
}

void AddCarColoursPage::setInUse(const ColourRow& row, bool inUse)
{
    SetEnabled({row.label, row.name, row.model, row.textures, row.thumbnails}, inUse);
}

// Rows keep their enabled state; only useColours changes it.
void AddCarColoursPage::resetInputs()
{
    // Every colour and file chosen before goes; each car starts from empty pages.
    for (const ColourRow& row : m_rows)
        clear(row);
    m_commonTexturesBox->clearPaths();
}

void AddCarColoursPage::useColours(int colours)
{
    // All rows are opened first, so raising the number of colours brings greyed rows back.
    for (std::size_t r = 1; r < m_rows.size(); ++r)
        setInUse(m_rows[r], true);
    // The rows beyond the number of colours are emptied and greyed, from the last one up.
    for (int r = static_cast<int>(m_rows.size()) - 1; r >= 1 && r >= colours; --r) {
        const ColourRow& row = m_rows[static_cast<std::size_t>(r)];
        clear(row);
        setInUse(row, false);
    }
    updatePreview();
}

bool AddCarColoursPage::ready(int colours) const
{
    return waitingFor(colours).isEmpty();
}

// Rows are checked in order, and within a row the name, then the model, then the textures, so the
// message names the first gap; rows beyond the row count are never checked.
QString AddCarColoursPage::waitingFor(int colours) const
{
    for (int r = 0; r < colours && r < static_cast<int>(m_rows.size()); ++r) {
        const ColourRow& row = m_rows[static_cast<std::size_t>(r)];
        if (row.name->text().isEmpty())
            return AddCarTexts::tr("Enter the name of color %1.").arg(r + 1);
        if (row.model->text().isEmpty())
            return AddCarTexts::tr("Choose the model file of color %1.").arg(r + 1);
        if (row.textures->text().isEmpty())
            return AddCarTexts::tr("Choose the texture files of color %1.").arg(r + 1);
    }
    return {};
}

QWidget* AddCarColoursPage::firstField() const
{
    return m_rows.front().name;
}

void AddCarColoursPage::fillRequest(operations::AddCarRequest& request, int colours) const
{
    // Rows beyond the number of colours are not the car's, whatever they hold.
    for (int r = 0; r < colours; ++r) {
        const ColourRow& row = m_rows[static_cast<std::size_t>(r)];
        request.colours.push_back({TableBytes(row.name), row.model->path(), row.textures->paths()});
    }
    // Common textures are set only when the box shows text, otherwise the request keeps what it
    // had.
    if (!m_commonTexturesBox->text().isEmpty())
        request.commonTextures = m_commonTexturesBox->paths();
}

AddCarColoursPage::Inputs AddCarColoursPage::inputs() const
{
    Inputs inputs;
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        inputs.names[r] = m_rows[r].name->text();
        inputs.models[r] = m_rows[r].model->paths();
        inputs.textures[r] = m_rows[r].textures->paths();
        // Whether a row is greyed is read from its name box, which setInUse switches with the rest
        // of the row.
        inputs.rowsInUse[r] = m_rows[r].name->isEnabledTo(this);
    }
    inputs.commonTextures = m_commonTexturesBox->paths();
    return inputs;
}

bool AddCarColoursPage::hasEntries() const
{
    bool any = !m_commonTexturesBox->paths().isEmpty();
    for (const ColourRow& row : m_rows)
        any = any || !row.name->text().isEmpty() || !row.model->paths().isEmpty() || !row.textures->paths().isEmpty();
    return any;
}

void AddCarColoursPage::restoreInputs(const Inputs& inputs)
{
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const ColourRow& row = m_rows[r];
        row.name->setText(inputs.names[r]);
        row.model->setPaths(inputs.models[r]);
        row.textures->setPaths(inputs.textures[r]);
        // Row 1 is always in use; the others as Next on page 1 last set them.
        if (r > 0)
            setInUse(row, inputs.rowsInUse[r]);
    }
    m_commonTexturesBox->setPaths(inputs.commonTextures);
    updatePreview();
}

void AddCarColoursPage::fillFromRequest(const operations::AddCarRequest& request, formats::CodePage codePage)
{
    resetInputs();
    // At least one colour is used.
    useColours(static_cast<int>(std::max<std::size_t>(request.colours.size(), 1)));
    for (std::size_t r = 0; r < m_rows.size() && r < request.colours.size(); ++r) {
        const operations::Colour& colour = request.colours[r];
        m_rows[r].name->setText(game::FromTableText(colour.name, codePage));
        // An empty model file gives an empty list rather than one empty path.
        m_rows[r].model->setPaths(colour.modelFile.isEmpty() ? QStringList() : QStringList{colour.modelFile});
        m_rows[r].textures->setPaths(colour.textureFiles);
    }
    m_commonTexturesBox->setPaths(request.commonTextures);
}

void AddCarColoursPage::retranslateUi()
{
    m_colourNameHeading->setText(AddCarTexts::tr("Name of the color:"));
    m_modelFilesHeading->setText(AddCarTexts::tr("Model files:"));
    m_textureFilesHeading->setText(AddCarTexts::tr("Texture files:"));
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].label->setText(AddCarTexts::tr("Color %1:").arg(i + 1));
    m_commonTexturesLabel->setText(AddCarTexts::tr("Common textures*:"));
    m_optionalNote->setText(AddCarTexts::tr("* = optional"));
    for (const ColourRow& row : m_rows) {
        row.model->setBrowseToolTip(AddCarFileDialogs::title());
        row.textures->setBrowseToolTip(AddCarFileDialogs::title());
    }
    m_commonTexturesBox->setBrowseToolTip(AddCarFileDialogs::title());
    m_commonTexturesBox->setClearToolTip(AddCarTexts::tr("Clear the common textures"));
    for (const ColourRow& row : m_rows)
        row.thumbnails->retranslateUi();
    m_commonThumbnails->retranslateUi();
    // Refreshes the preview's caption and message in the new language.
    updatePreview();
}

} // namespace velmaro::app
