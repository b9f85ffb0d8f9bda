#include "app/delete_car/car_files_listing.h"

#include <algorithm>
#include <utility>

namespace velmaro::app {

CarFilesListing::CarFilesListing(QObject* parent)
    : QObject(parent)
    , m_lister([](const game::CarFileNames& names, const std::stop_token& stop) {
        return game::InstalledCarFiles(names, stop);
    })
{}

CarFilesListing::~CarFilesListing()
{
    cancel();
    m_jobs.clear(); // each thread joined
}

void CarFilesListing::start(game::CarFileNames names)
{
    cancel();
    const std::uint64_t number = ++m_started;
    m_running = true;
    auto work = [this, number, lister = m_lister, names = std::move(names)](const std::stop_token& stop) {
        auto files = std::make_shared<const game::InstalledCarFiles>(lister(names, stop));
        // This object is alive until the thread has ended (its destructor waits for it), and an
        // event posted to it is dropped when it goes.
        QMetaObject::invokeMethod(
            this, [this, number, files] { finished(number, files); }, Qt::QueuedConnection);
    };
    m_jobs.push_back({number, std::jthread(std::move(work))});
}

void CarFilesListing::cancel()
{
    m_running = false;
    for (Job& job : m_jobs)
        job.thread.request_stop();
}

void CarFilesListing::setLister(Lister lister)
{
    m_lister = std::move(lister);
}

void CarFilesListing::finished(std::uint64_t number, const std::shared_ptr<const game::InstalledCarFiles>& files)
{
    // The thread's work is done: it ends at once.
    std::erase_if(m_jobs, [number](const Job& job) { return job.number == number; });
    if (number != m_started || !m_running)
        return;
    m_running = false;
    emit listed(files);
}

} // namespace velmaro::app
