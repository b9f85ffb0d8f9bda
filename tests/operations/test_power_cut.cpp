// A power cut at any moment of an edit: each edit runs on a store that writes down what reached
// the disk when; every folder a cut could leave (see power_cut_file_store.h) is written out,
// opened again as both front ends open it, and checked: the tables and car files all as before
// or all as after the edit, nothing of the edit left behind, a whole history entry or none, an
// edit that said "done" there whole, and the next edit works.

#include "platform/files.h"
#include "operations/edit_history.h"
#include "operations/edit_journal.h"
#include "operations/edits.h"
#include "support/power_cut_file_store.h"
#include "support/sample_folder.h"
#include "support/small_car.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <sstream>

using namespace velmaro;
using namespace velmaro::operations;
using test_support::FolderState;
using test_support::PowerCutFileStore;
using test_support::SampleFolder;
namespace fs = std::filesystem;

using test_support::SmallCar;
using test_support::SmallCars;

namespace {

using Edit = std::function<EditResult(const SampleFolder&, const game::GameTables&, FileStore&)>;

struct PowerCutCase {
    const char* name;
    // Done before the edit, on the disk as it is (the edit an undo undoes).
    Edit setUp;
    Edit edit;
};

EditResult AddSmallCar(const SampleFolder& folder, const game::GameTables& tables, FileStore& store)
{
    return AddCar(tables, SmallCar(folder), store);
}

EditResult ImportSmallCars(const SampleFolder& folder, const game::GameTables& tables, FileStore& store)
{
    return AddCars(tables, SmallCars(folder), QStringLiteral("mod.zip"), store);
}

const PowerCutCase kCases[] = {
    {"add car", nullptr, AddSmallCar},
    {"delete car", nullptr,
     [](const SampleFolder&, const game::GameTables& t, FileStore& s) {
         return DeleteCar(t, {3, true}, s);
     }},
    {"add manufacturer", nullptr,
     [](const SampleFolder&, const game::GameTables& t, FileStore& s) {
         return AddManufacturer(t, {"Quenby", true}, s);
     }},
    {"undo of delete car",
     [](const SampleFolder&, const game::GameTables& t, FileStore& s) {
         return DeleteCar(t, {3, false}, s);
     },
     [](const SampleFolder&, const game::GameTables& t, FileStore& s) { return UndoLastEdit(t, s); }},
    {"undo of add car", AddSmallCar,
     [](const SampleFolder&, const game::GameTables& t, FileStore& s) { return UndoLastEdit(t, s); }},
    {"import cars", nullptr, ImportSmallCars},
    {"undo of import cars", ImportSmallCars,
     [](const SampleFolder&, const game::GameTables& t, FileStore& s) { return UndoLastEdit(t, s); }},
};

const std::set<std::string> kNotModelled{std::string("tables/") + kLockName};

bool InHistory(const std::string& path)
{
    return path.starts_with("tables/velmaro-history/");
}

// The game's files an edit protects: the tables and the car files, without backups and history.
std::map<std::string, std::string> GameFiles(const FolderState& state)
{
    std::map<std::string, std::string> files;
    for (const auto& [path, content] : state.files) {
        if (!path.ends_with(".bak") && !InHistory(path))
            files[path] = std::string(content->begin(), content->end());
    }
    return files;
}

// The entries of the history, by folder name; each must be whole.
std::vector<std::string> HistoryNames(const QString& gameDir, std::string& broken)
{
    std::vector<std::string> names;
    for (const HistoryEntry& entry : ReadHistory(gameDir)) {
        names.push_back(QFileInfo(entry.folder).fileName().toStdString());
        for (const HistoryFile& file : entry.files) {
            if (file.kept && !QFileInfo::exists(detail::KeptPath(entry.folder, file.path)))
                broken += names.back() + " lacks " + file.path.toStdString() + "; ";
        }
    }
    return names;
}

// The files no opened folder may hold; a history entry cut off while it was made or removed
// goes with the next edit.
std::vector<std::string> Leftovers(const FolderState& state, bool afterNextEdit)
{
    std::vector<std::string> stray;
    for (const auto& [name, content] : state.files) {
        if (name.ends_with(".vlx") || name.ends_with(kJournalName) || name.ends_with(platform::kTemporarySuffix)
            || (afterNextEdit
                && (name.find(".partial/") != std::string::npos || name.find(".removed/") != std::string::npos)))
            stray.push_back(name);
    }
    return stray;
}

game::TablePaths PathsIn(const SampleFolder& sample, const fs::path& root)
{
    const QString from = QString::fromStdString(sample.root().string());
    const QString to = QString::fromStdString(root.string());
    game::TablePaths paths = sample.paths();
    for (QString* path : {&paths.gameDir, &paths.carCyclopedia, &paths.carIndex, &paths.textDb, &paths.vehicles,
                          &paths.menuDef, &paths.manufacturerMenu}) {
        if (!path->isEmpty())
            path->replace(0, from.size(), to);
    }
    return paths;
}

struct Reference {
    std::map<std::string, std::string> before;
    std::map<std::string, std::string> after;
    std::vector<std::string> historyBefore;
    std::vector<std::string> historyAfter;
};

// Checks a folder opened after a power cut. The same opened folder is checked once.
class Checker {
public:
    Checker(const SampleFolder& sample, Reference reference)
        : m_sample(sample)
        , m_reference(std::move(reference))
    {}

    // Opens the folder a power cut left, as the front ends do, and checks it; what is wrong, or
    // nothing.
    std::string check(const FolderState& cut, bool reportedDone)
    {
        QTemporaryDir dir;
        const fs::path root(dir.path().toStdString());
        cut.write(root);
        const game::TablePaths paths = PathsIn(m_sample, root);
        DiskFileStore disk;
        const RecoveryReport report = RecoverInterruptedEdit(disk, paths.gameDir);
        std::string problems;
        if (!report.problems.isEmpty())
            problems += "recovery: " + report.problems.join(QStringLiteral("; ")).toStdString() + "; ";
        const FolderState opened = FolderState::Read(root, {});
        const std::string key = std::to_string(reportedDone) + opened.fingerprint();
        const auto known = m_checked.find(key);
        if (known != m_checked.end())
            return problems + known->second;
        return problems + (m_checked[key] = checkOpened(root, opened, paths, reportedDone));
    }

private:
    std::string checkOpened(const fs::path& root, const FolderState& opened, const game::TablePaths& paths,
                            bool reportedDone) const
    {
        const Reference& r = m_reference;
        std::ostringstream problems;
        const auto files = GameFiles(opened);
        const bool isBefore = files == r.before;
        const bool isAfter = files == r.after;
        if (reportedDone && !isAfter)
            problems << "reported done, but the tables or car files are not as after the edit; ";
        if (!isBefore && !isAfter) {
            problems << "torn or mixed:";
            std::set<std::string> names;
            for (const auto* set : {&files, &r.before, &r.after}) {
                for (const auto& file : *set)
                    names.insert(file.first);
            }
            for (const std::string& name : names) {
                const auto content = [&](const std::map<std::string, std::string>& set) {
                    const auto file = set.find(name);
                    return file == set.end() ? std::optional<std::string>() : std::optional(file->second);
                };
                const auto now = content(files);
                if (now == content(r.before) && now != content(r.after))
                    problems << " as before: " << name;
                else if (now != content(r.before) && now == content(r.after))
                    problems << " as after: " << name;
                else if (now != content(r.before))
                    problems << ' ' << (now ? "neither: " : "missing: ") << name;
            }
            problems << "; ";
        }
        for (const std::string& stray : Leftovers(opened, false))
            problems << "left behind: " << stray << "; ";
        std::string broken;
        const std::vector<std::string> history = HistoryNames(paths.gameDir, broken);
        if (!broken.empty())
            problems << "half history entry: " << broken;
        if (reportedDone ? history != r.historyAfter : (history != r.historyBefore && history != r.historyAfter))
            problems << "history holds " << history.size() << " entries, not the edit's; ";
        else if (isBefore && history != r.historyBefore)
            problems << "an edit that did not happen has an entry; ";

        const game::LoadResult load = game::LoadGameTables(paths, m_sample.options().languageCode, true);
        if (!load.tables) {
            problems << "does not load: " << load.error->reason.toStdString() << "; ";
        } else {
            DiskFileStore disk;
            const EditResult next = AddManufacturer(*load.tables, {"Ashby", false}, disk);
            if (!next.succeeded)
                problems << "the next edit fails: " << next.reason.toStdString() << "; ";
            for (const std::string& stray : Leftovers(FolderState::Read(root, {}), true))
                problems << "left after the next edit: " << stray << "; ";
        }
        return problems.str();
    }

    const SampleFolder& m_sample;
    Reference m_reference;
    std::map<std::string, std::string> m_checked;
};

} // namespace

// Every crash point of each edit, with what a power cut could keep and drop of what had not
// reached the disk yet.
TEST(PowerCut, EveryEditEndsAllBeforeOrAllAfterAndADoneEditIsWhole)
{
    for (const PowerCutCase& powerCut : kCases) {
        const SampleFolder sample;
        if (powerCut.setUp) {
            DiskFileStore disk;
            ASSERT_TRUE(powerCut.setUp(sample, sample.loaded(), disk).succeeded) << powerCut.name;
        }
        const game::GameTables tables = sample.loaded();
        std::string ignored;
        const std::vector<std::string> historyBefore = HistoryNames(tables.paths.gameDir, ignored);

        PowerCutFileStore store(sample.root(), kNotModelled);
        const EditResult result = powerCut.edit(sample, tables, store);
        ASSERT_TRUE(result.succeeded) << powerCut.name << ": " << result.reason.toStdString();
        // The model must end where the disk is.
        ASSERT_EQ(store.final().fingerprint(), store.onDisk().fingerprint()) << powerCut.name;
        const std::vector<std::string> historyAfter = HistoryNames(tables.paths.gameDir, ignored);
        Reference reference{GameFiles(store.initial()), GameFiles(store.onDisk()), historyBefore, historyAfter};
        ASSERT_NE(reference.before, reference.after) << powerCut.name;
        Checker checker(sample, std::move(reference));

        std::set<std::string> seen;
        std::size_t failed = 0;
        for (std::size_t event = 0; event <= store.events(); ++event) {
            const bool done = event == store.events();
            for (const FolderState& cut : store.statesAfter(event)) {
                if (!seen.insert(std::to_string(done) + cut.fingerprint()).second)
                    continue;
                const std::string problem = checker.check(cut, done);
                if (!problem.empty() && ++failed <= 3)
                    ADD_FAILURE() << powerCut.name << ", power cut after " << event << " of " << store.events()
                                  << " steps" << (done ? " (reported done)" : "") << ": " << problem;
            }
        }
        EXPECT_EQ(failed, 0U) << powerCut.name << ": of " << seen.size() << " folders a power cut could leave";
        std::cout << powerCut.name << ": " << store.changes() << " changes, " << store.events() << " steps, "
                  << seen.size() << " folders a power cut could leave, " << failed << " failed\n";
    }
}
