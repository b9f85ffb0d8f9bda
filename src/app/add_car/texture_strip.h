#pragma once
// A row of small thumbnails of texture files, as the add-car wizard shows them beside each
// colour's texture box: the first few files as pictures, then "+N" for the rest. Each thumbnail's
// tip names its file and its size in pixels, or why it cannot be shown.

#include "app/widgets/picture_thumbnail.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace velmaro::app {

class TextureStrip : public QWidget {
    Q_OBJECT
public:
    // How many thumbnails a strip shows, and the box each is fitted into.
    static constexpr int kShown = 3;
    static constexpr int kSide = 30;

    explicit TextureStrip(QWidget* parent = nullptr);

    // Shows the thumbnails of `paths`; only the first kShown files are read.
    void setFiles(const QStringList& paths);
    const QStringList& files() const { return m_files; }

    // The tips again, in the language shown; the files are not read again.
    void retranslateUi();

private:
    // What a shown file's tip says besides its name: its size, or why it is not shown.
    struct Shown {
        PictureProblem problem = PictureProblem::None;
        QSize size;
    };

    QStringList m_files;
    QList<Shown> m_shown; // of the first files, one per thumbnail in use
    QList<QLabel*> m_thumbnails;
    QLabel* m_more = nullptr;
};

} // namespace velmaro::app
