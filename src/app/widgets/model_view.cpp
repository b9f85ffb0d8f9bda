#include "app/widgets/model_view.h"

#include "app/widgets/control_names.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>

namespace velmaro::app {

namespace names = controls::model_view;

namespace {

// How far the picture turns for a pixel of mouse movement, in degrees.
constexpr float kDegreesPerPixel = 0.5F;
constexpr float kLowestPitch = -89;
constexpr float kHighestPitch = 89;
constexpr float kNearestZoom = 8;
constexpr float kFarthestZoom = 0.5F;
// A wheel step brings the model this much closer.
constexpr float kZoomPerStep = 1.15F;
constexpr QSize kLargestPicture(render::kLargestSide, render::kLargestSide);

bool SameView(const render::Camera& a, const render::Camera& b)
{
    return a.yaw == b.yaw && a.pitch == b.pitch && a.zoom == b.zoom;
}

} // namespace

// Lines of text each cut to the label's width, so that the picture keeps its room; the tip holds
// them whole.
class ElidedLines : public QLabel {
public:
    using QLabel::QLabel;

    QStringList lines() const { return m_lines; }
    void setLines(const QStringList& lines)
    {
        m_lines = lines;
        setVisible(!lines.isEmpty());
        elide();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        elide();
    }

private:
    void elide()
    {
        // A line too long for the width is broken at its dots first, then cut.
        const int width = std::max(contentsRect().width(), 20);
        QStringList shown;
        for (const QString& line : m_lines) {
            const QStringList parts =
                fontMetrics().horizontalAdvance(line) > width ? line.split(QStringLiteral(" · ")) : QStringList{line};
            for (const QString& part : parts)
                shown.append(fontMetrics().elidedText(part, Qt::ElideRight, width));
        }
        setText(shown.join(QLatin1Char('\n')));
    }

    QStringList m_lines;
};

// What the worker is asked to do: read a model and draw it, or draw the model read.
struct ModelViewJob {
    std::uint64_t generation = 0;
    QString path; // a load when `scene` is null
    preview::TextureSources textures;
    ModelView::Loader loader;
    std::shared_ptr<const render::Scene> scene;
    render::Camera camera;
    QSize size;
};

struct ModelView::Result {
    std::uint64_t generation = 0;
    bool loaded = false; // a new model read, not only a new picture of it
    preview::PreviewModel model;
    QImage picture;
    render::Camera camera;
    QSize size;
};

// One thread for the view, which takes the newest job each time it is free: a job asked for
// while another waits replaces it.
struct ModelView::Worker {
    explicit Worker(ModelView* owner)
        : view(owner)
        , thread([this] { run(); })
    {}
    ~Worker()
    {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void post(ModelViewJob job)
    {
        {
            const std::lock_guard lock(mutex);
            pending = std::move(job);
        }
        wake.notify_one();
    }

    // A new camera or size for the load still waiting for `generation`; false when no such load
    // waits (it runs, or was done).
    bool updatePendingLoad(std::uint64_t generation, const render::Camera& camera, QSize size)
    {
        const std::lock_guard lock(mutex);
        if (!pending || pending->scene || pending->generation != generation)
            return false;
        pending->camera = camera;
        pending->size = size;
        return true;
    }

    // Until no job runs or waits: the files the view reads are closed again.
    void waitUntilIdle()
    {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return stopping || (!working && !pending.has_value()); });
    }

    void run()
    {
        for (;;) {
            ModelViewJob job;
            {
                std::unique_lock lock(mutex);
                working = false;
                idle.notify_all();
                wake.wait(lock, [this] { return stopping || pending.has_value(); });
                if (stopping)
                    return;
                job = std::move(*pending);
                pending.reset();
                working = true;
            }
            Result result;
            result.generation = job.generation;
            result.camera = job.camera;
            result.size = job.size;
            std::shared_ptr<const render::Scene> scene = job.scene;
            if (!scene) {
                result.loaded = true;
                result.model = job.loader(job.path, job.textures);
                scene = result.model.scene;
            }
            if (scene && !job.size.isEmpty())
                result.picture = preview::DrawPreview(*scene, job.camera, job.size);
            // The view outlives this thread (its destructor waits for it), and what is posted
            // to it is dropped when it goes.
            QMetaObject::invokeMethod(
                view, [target = view, result = std::move(result)] { target->finished(result); }, Qt::QueuedConnection);
        }
    }

    ModelView* view;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::optional<ModelViewJob> pending;
    bool working = false;
    bool stopping = false;
    std::thread thread;
};

// The picture's place: the last picture drawn in its middle, or a framed box that says why there
// is none; the mouse turns and zooms the view.
class ModelView::Picture : public QWidget {
public:
    explicit Picture(ModelView* view)
        : QWidget(view)
        , m_view(view)
    {
        setObjectName(QLatin1String(names::kPicture));
        setCursor(Qt::OpenHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumSize(48, 32);
    }

    QString message; // drawn instead of a picture
    QString caption;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QPalette& colours = palette();
        const QImage& picture = m_view->m_picture;
        if (!picture.isNull()) {
            painter.fillRect(rect(), picture.pixel(0, 0));
            const QPoint at((width() - picture.width()) / 2, (height() - picture.height()) / 2);
            painter.drawImage(at, picture);
        } else {
            QPen frame(colours.color(QPalette::Mid));
            frame.setStyle(Qt::DashLine);
            painter.setPen(frame);
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
            painter.setPen(colours.color(QPalette::PlaceholderText));
            painter.drawText(rect().adjusted(6, 4, -6, -4), Qt::AlignCenter | Qt::TextWordWrap, message);
        }
        if (!caption.isEmpty()) {
            painter.setPen(colours.color(QPalette::PlaceholderText));
            painter.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop, caption);
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mousePressEvent(event);
        m_dragFrom = event->position().toPoint();
        m_dragging = true;
        setCursor(Qt::ClosedHandCursor);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!m_dragging || !(event->buttons() & Qt::LeftButton))
            return QWidget::mouseMoveEvent(event);
        const QPoint now = event->position().toPoint();
        m_view->turn(now - m_dragFrom);
        m_dragFrom = now;
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mouseReleaseEvent(event);
        m_dragging = false;
        setCursor(Qt::OpenHandCursor);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_view->resetView();
    }

    void wheelEvent(QWheelEvent* event) override
    {
        m_wheel += event->angleDelta().y();
        const int steps = m_wheel / QWheelEvent::DefaultDeltasPerStep;
        m_wheel -= steps * QWheelEvent::DefaultDeltasPerStep;
        if (steps != 0)
            m_view->zoom(steps);
        event->accept();
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        m_view->pictureResized();
    }

private:
    ModelView* m_view;
    QPoint m_dragFrom;
    bool m_dragging = false;
    int m_wheel = 0; // the part of a wheel step turned so far (touchpads send small ones)
};

ModelView::ModelView(QWidget* parent)
    : QWidget(parent)
    , m_loader(preview::LoadPreviewModel)
    , m_camera(render::ViewCamera(render::View::ThreeQuarter))
{
    m_pictureArea = new Picture(this);
    m_summary = new ElidedLines(this);
    m_summary->setObjectName(QLatin1String(names::kSummary));
    m_summary->setTextFormat(Qt::PlainText);
    // Cut to the width; the tip holds the whole text.
    m_summary->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_pictureArea, 1);
    layout->addWidget(m_summary);
    showNothing();
}

ModelView::~ModelView()
{
    // The worker first: it calls back into this view.
    m_worker.reset();
}

void ModelView::waitUntilIdle()
{
    if (m_worker) // made with the first model shown
        m_worker->waitUntilIdle();
}

void ModelView::showModel(const QString& path, const preview::TextureSources& textures)
{
    if (path.isEmpty())
        return showNothing();
    const QFileInfo file(path);
    Request request{path, textures, file.lastModified(), file.exists() ? file.size() : -1};
    if (m_hasRequest && request == m_request)
        return;
    m_request = std::move(request);
    m_hasRequest = true;
    // Whatever comes for the model before is no longer wanted, and it is not drawn again; its
    // picture stays until the new one comes.
    ++m_generation;
    m_scene.reset();
    m_camera = render::ViewCamera(render::View::ThreeQuarter);
    m_loadWanted = true;
    if (isVisible())
        startLoad();
}

void ModelView::showNothing(const QString& text)
{
    ++m_generation;
    m_hasRequest = false;
    m_loadWanted = false;
    m_scene.reset();
    m_picture = QImage();
    m_textureProblems.clear();
    m_problem.clear();
    m_placeholder = text;
    m_camera = render::ViewCamera(render::View::ThreeQuarter);
    setBusy(false);
    updateSummary();
    emit updated();
}

void ModelView::setLoader(Loader loader)
{
    m_loader = std::move(loader);
}

void ModelView::setCaption(const QString& caption)
{
    m_pictureArea->caption = caption;
    m_pictureArea->update();
}

QString ModelView::text() const
{
    if (!m_scene)
        return m_pictureArea->message;
    return m_summary->lines().join(QLatin1Char('\n'));
}

void ModelView::startLoad()
{
    m_loadWanted = false;
    if (!m_worker)
        m_worker = std::make_unique<Worker>(this);
    ModelViewJob job;
    job.generation = m_generation;
    job.path = m_request.path;
    job.textures = m_request.textures;
    job.loader = m_loader;
    job.camera = m_camera;
    job.size = m_pictureArea->size().boundedTo(kLargestPicture);
    m_requestedCamera = job.camera;
    m_requestedSize = job.size;
    m_worker->post(std::move(job));
    setBusy(true);
}

void ModelView::requestDraw()
{
    const QSize size = m_pictureArea->size().boundedTo(kLargestPicture);
    if (SameView(m_requestedCamera, m_camera) && m_requestedSize == size)
        return;
    if (m_worker && m_worker->updatePendingLoad(m_generation, m_camera, size)) {
        m_requestedCamera = m_camera;
        m_requestedSize = size;
        return;
    }
    // Without the model read there is nothing to draw yet: its load draws the view it is given
    // when it comes.
    if (!m_scene || !m_worker)
        return;
    m_requestedCamera = m_camera;
    m_requestedSize = size;
    m_worker->post({m_generation, {}, {}, {}, m_scene, m_camera, size});
    setBusy(true);
}

void ModelView::finished(const Result& result)
{
    if (result.generation != m_generation)
        return;
    if (result.loaded) {
        m_scene = result.model.scene;
        m_problem = result.model.problem;
        m_textureProblems = result.model.textureProblems;
        m_picture = QImage();
        updateSummary();
    }
    if (!result.picture.isNull())
        m_picture = result.picture;
    const bool current = SameView(result.camera, m_requestedCamera) && result.size == m_requestedSize;
    setBusy(!current);
    m_pictureArea->update();
    // The view changed while the model loaded: the newest view is drawn too.
    if (current && m_scene
        && (!SameView(m_requestedCamera, m_camera)
            || m_requestedSize != m_pictureArea->size().boundedTo(kLargestPicture)))
        requestDraw();
    emit updated();
}

void ModelView::setBusy(bool busy)
{
    m_busy = busy;
}

void ModelView::updateSummary()
{
    if (m_scene) {
        const QLocale locale;
        const formats::Vec3 low = m_scene->boxMinimum();
        const formats::Vec3 high = m_scene->boxMaximum();
        const auto metres = [&locale](float from, float to) {
            return locale.toString(static_cast<double>(to - from), 'f', 2);
        };
        const auto triangles =
            static_cast<int>(std::min<std::size_t>(m_scene->triangleCount(), std::numeric_limits<int>::max()));
        // Length (along z, where a car faces) × width × height.
        QStringList lines = {
            tr("%Ln triangles · %1 × %2 × %3 m", "the size of a model: length × width × height", triangles)
                .arg(metres(low.z, high.z), metres(low.x, high.x), metres(low.y, high.y))};
        QStringList shortLines = lines;
        if (!m_textureProblems.empty()) {
            QStringList missing;
            QStringList reasons;
            for (const preview::TextureProblem& problem : m_textureProblems) {
                missing.append(problem.name);
                reasons.append(problem.reason.isEmpty()
                                   ? tr("%1: not found", "a texture a model names").arg(problem.name)
                                   : QStringLiteral("%1: %2").arg(problem.name, problem.reason));
            }
            shortLines.append(tr("Missing textures (checker pattern): %1").arg(missing.join(QStringLiteral(", "))));
            lines.append(tr("Missing textures (checker pattern):"));
            lines.append(reasons);
        }
        m_summary->setToolTip(lines.join(QLatin1Char('\n')));
        m_summary->setLines(shortLines);
        m_pictureArea->message.clear();
    } else {
        m_summary->setToolTip(QString());
        m_summary->setLines({});
        if (!m_problem.isEmpty())
            m_pictureArea->message = m_problem;
        else if (!m_placeholder.isEmpty())
            m_pictureArea->message = m_placeholder;
        else
            m_pictureArea->message = tr("No model chosen");
    }
    m_pictureArea->setToolTip(m_scene ? tr("Drag to turn, wheel to zoom, double-click for the first view")
                                      : m_pictureArea->message);
    m_pictureArea->update();
}

void ModelView::turn(QPoint by)
{
    if (!m_scene)
        return;
    float yaw = m_camera.yaw - static_cast<float>(by.x()) * kDegreesPerPixel;
    // Kept within one turn either way.
    while (yaw > 180)
        yaw -= 360;
    while (yaw < -180)
        yaw += 360;
    m_camera.yaw = yaw;
    m_camera.pitch =
        std::clamp(m_camera.pitch + static_cast<float>(by.y()) * kDegreesPerPixel, kLowestPitch, kHighestPitch);
    requestDraw();
}

void ModelView::zoom(int wheelSteps)
{
    if (!m_scene)
        return;
    m_camera.zoom =
        std::clamp(m_camera.zoom * std::pow(kZoomPerStep, static_cast<float>(wheelSteps)), kFarthestZoom, kNearestZoom);
    requestDraw();
}

void ModelView::resetView()
{
    if (!m_scene)
        return;
    m_camera = render::ViewCamera(render::View::ThreeQuarter);
    requestDraw();
}

void ModelView::pictureResized()
{
    if (m_loadWanted) {
        if (isVisible())
            startLoad();
        return;
    }
    requestDraw();
}

void ModelView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_loadWanted)
        startLoad();
}

void ModelView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The reason a model cannot be shown is in the words of the load: it is read again.
    if (m_hasRequest && !m_scene && !m_problem.isEmpty()) {
        ++m_generation;
        m_loadWanted = true;
        if (isVisible())
            startLoad();
    }
    updateSummary();
}

} // namespace velmaro::app
