#pragma once
// The 3D preview of a model file: the model drawn with the textures the game would use, a line
// below with its triangles and size and the textures not found (drawn as a checker pattern), or
// why the model cannot be shown. The left mouse button turns it, the wheel zooms, a double click
// brings back the view it starts from.
//
// The file is read and the pictures are drawn on a thread of the view's own, so the window never
// waits: while the mouse drags, only the newest view asked for is drawn and the last picture
// drawn stays until it comes. A model replaced while it loads is dropped when it arrives. Nothing
// is read while the view is hidden; showing it reads what it was given last.

#include "preview/model_preview.h"
#include "render/renderer.h"

#include <QDateTime>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

namespace velmaro::app {

class ElidedLines;

class ModelView : public QWidget {
    Q_OBJECT
public:
    explicit ModelView(QWidget* parent = nullptr);
    // Waits for the model being read or drawn, if any; what it gives is dropped.
    ~ModelView() override;
    ModelView(const ModelView&) = delete;
    ModelView& operator=(const ModelView&) = delete;

    // Shows the model at `path`, its textures looked for in `textures`, from the view it starts
    // from. The same file (unchanged on disk) with the same textures changes nothing.
    void showModel(const QString& path, const preview::TextureSources& textures);
    // Shows no model: the picture's place says `text`, or that no model is chosen.
    void showNothing(const QString& text = {});
    // Returns once the view's thread has finished what it was asked to read or draw (a few
    // milliseconds). On Windows a file being read cannot be removed or replaced: an edit that
    // removes or replaces the game's files waits for this first.
    void waitUntilIdle();
    // Reads a model on the view's thread; tests put in their own to see when it runs.
    using Loader = std::function<preview::PreviewModel(const QString& path, const preview::TextureSources& textures)>;
    void setLoader(Loader loader);

    // A word drawn in the picture's corner, saying what it shows ("Color 2"); empty for none.
    void setCaption(const QString& caption);

    // The last picture drawn of the model shown; null while there is none.
    QImage picture() const { return m_picture; }
    // What the view says in words: the summary below the picture, why the model cannot be shown,
    // or the placeholder's text.
    QString text() const;
    render::Camera camera() const { return m_camera; }
    // Whether a model is being read or a picture drawn whose result is still wanted.
    bool busy() const { return m_busy; }

signals:
    // The view shows something new: a picture, a model's problem or the placeholder.
    void updated();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class Picture;
    struct Worker;
    struct Result;

    // The model asked for, and the file as it was then: a changed file is read again.
    struct Request {
        QString path;
        preview::TextureSources textures;
        QDateTime modified;
        qint64 size = -1;
        bool operator==(const Request& other) const
        {
            return path == other.path && textures.files == other.textures.files
                && textures.folders == other.textures.folders && modified == other.modified && size == other.size;
        }
    };

    void startLoad();
    void requestDraw();
    void finished(const Result& result);
    void updateSummary();
    void setBusy(bool busy);

    // From the picture's mouse.
    void turn(QPoint by);
    void zoom(int wheelSteps);
    void resetView();
    void pictureResized();

    Loader m_loader;
    std::unique_ptr<Worker> m_worker;
    Picture* m_pictureArea = nullptr;
    ElidedLines* m_summary = nullptr;

    Request m_request;
    bool m_hasRequest = false;
    bool m_loadWanted = false; // the request is not read yet: the view was hidden
    std::uint64_t m_generation = 0;
    std::shared_ptr<const render::Scene> m_scene;
    std::vector<preview::TextureProblem> m_textureProblems;
    QString m_problem;     // why the model cannot be shown
    QString m_placeholder; // what the view says without a model; empty for the default words
    render::Camera m_camera;
    // The camera and size of the last load or drawing asked for: another is needed when they
    // differ from the view's.
    render::Camera m_requestedCamera;
    QSize m_requestedSize;
    QImage m_picture;
    bool m_busy = false;
};

} // namespace velmaro::app
