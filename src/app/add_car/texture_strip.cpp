/*
 * Builds a fixed-width row of kShown thumbnail labels followed by a "+N" label, and fills it from
 * a list of texture paths. setFiles reads only the files that get a thumbnail and keeps each one's
 * problem and pixel size in m_shown. It then calls retranslateUi, which writes each thumbnail's
 * tip from m_files and m_shown without reading any file again. retranslateUi therefore relies on
 * setFiles having kept m_shown in step with the first entries of m_files.
 */
#include "app/add_car/texture_strip.h"

#include "app/widgets/control_names.h"
#include "app/widgets/widget_helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>

namespace velmaro::app {

TextureStrip::TextureStrip(QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // The names list and kShown must agree, or the loop would make a different number of
    // thumbnails than the fixed width below allows for.
    static_assert(controls::texture_strip::kThumbnails.size() == kShown);
    for (const char* name : controls::texture_strip::kThumbnails) {
        auto* thumbnail = Named<QLabel>(name, this);
        thumbnail->setFixedSize(kSide, kSide);
        thumbnail->setAlignment(Qt::AlignCenter);
        row->addWidget(thumbnail);
        m_thumbnails.append(thumbnail);
    }
    m_more = Named<QLabel>(controls::texture_strip::kMoreTextures, this);
    // Room for "+99": the strip keeps its width whatever it holds.
    const int moreWidth = m_more->fontMetrics().horizontalAdvance(QStringLiteral("+99"));
    m_more->setFixedWidth(moreWidth);
    row->addWidget(m_more);
    row->addStretch(1);
    // Three thumbnails of side 30 with spacing 2 take 3 × 32 = 96 pixels, plus the width of "+99";
    // the stretch after them takes up any spare room.
    setFixedWidth(kShown * (kSide + row->spacing()) + moreWidth);
    // An empty list hides every thumbnail and clears "+N", so a new strip starts empty.
    setFiles({});
}

void TextureStrip::setFiles(const QStringList& paths)
{
    m_files = paths;
    // m_shown is rebuilt from scratch and only for paths that get a thumbnail, so it holds
    // min(paths, kShown) entries, the bound retranslateUi checks.
    m_shown.clear();
    const QSize box(kSide, kSide);
    for (qsizetype i = 0; i < m_thumbnails.size(); ++i) {
        QLabel* thumbnail = m_thumbnails[i];
        thumbnail->setVisible(i < paths.size());
        if (i >= paths.size()) {
            thumbnail->clear();
            continue;
        }
        const PictureImage picture = ReadPictureFile(paths[i]);
        m_shown.append({picture.problem, picture.image.size()});
        // Too small a box for the words of a problem: they stand in the tip.
        thumbnail->setPixmap(picture.problem == PictureProblem::None
                                 ? PictureThumbnail::fitted(picture.image, box)
                                 : PictureThumbnail::placeholder(box, QStringLiteral("?")));
    }
    retranslateUi();
    // Five paths and three thumbnails leave rest = 2: the label reads "+2", and its tip lists
    // those two file names without their folders, one per line.
    const qsizetype rest = paths.size() - m_thumbnails.size();
    if (rest > 0) {
        m_more->setText(QStringLiteral("+%1").arg(rest));
        QStringList names;
        for (qsizetype i = m_thumbnails.size(); i < paths.size(); ++i)
            names.append(QFileInfo(paths[i]).fileName());
        m_more->setToolTip(names.join(QLatin1Char('\n')));
    } else {
        m_more->clear();
        m_more->setToolTip({});
    }
}

void TextureStrip::retranslateUi()
{
    for (qsizetype i = 0; i < m_thumbnails.size(); ++i) {
        if (i >= m_shown.size()) {
            m_thumbnails[i]->setToolTip({});
            continue;
        }
        const QString name = QDir::toNativeSeparators(m_files[i]);
        const Shown& shown = m_shown[i];
        m_thumbnails[i]->setToolTip(
            shown.problem == PictureProblem::None
                ? tr("%1\n%2 × %3 pixels").arg(name).arg(shown.size.width()).arg(shown.size.height())
                : QStringLiteral("%1\n%2").arg(name, PictureThumbnail::problemText(shown.problem)));
    }
}

} // namespace velmaro::app
