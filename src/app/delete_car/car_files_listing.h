#pragma once
// Every installed car's files, listed on a thread of its own so that the window never waits for
// the models to be read: the list comes back to the window's thread by a queued call. A newer
// listing, or the tables going, makes the one before stale: it is asked to stop, and whatever it
// still delivers is dropped. The worker sees only its copy of the names it lists, never the
// tables or a widget.

#include "game/car_files.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

namespace velmaro::app {

class CarFilesListing : public QObject {
    Q_OBJECT
public:
    // Makes the list on the worker thread; tests put in their own to see where and when it runs.
    using Lister = std::function<game::InstalledCarFiles(const game::CarFileNames&, const std::stop_token&)>;

    explicit CarFilesListing(QObject* parent = nullptr);
    // Asks every listing still running to stop and waits for them.
    ~CarFilesListing() override;
    CarFilesListing(const CarFilesListing&) = delete;
    CarFilesListing& operator=(const CarFilesListing&) = delete;

    // Lists the cars of `names`; the listing before, if any, is dropped.
    void start(game::CarFileNames names);
    // Drops the listing running, if any: the tables it lists are gone.
    void cancel();
    // Whether a listing runs whose list is still wanted.
    bool running() const { return m_running; }

    void setLister(Lister lister);

signals:
    // The list of the last start(), on the window's thread.
    void listed(std::shared_ptr<const velmaro::game::InstalledCarFiles> files);

private:
    struct Job {
        std::uint64_t number = 0;
        std::jthread thread;
    };
    void finished(std::uint64_t number, const std::shared_ptr<const game::InstalledCarFiles>& files);

    Lister m_lister;
    std::vector<Job> m_jobs;
    std::uint64_t m_started = 0; // the number of the last listing started
    bool m_running = false;
};

} // namespace velmaro::app
