#pragma once
// A file store that writes down what reaches the disk when, and builds the folders a power cut
// could leave behind.
//
// The model is the one crash-consistency tools use for a journalling file system: a file's
// content is on the disk once it is flushed (every file the store writes is flushed before it
// is renamed or linked into place); a change to a folder (a file or folder made, renamed, linked
// or removed) is on the disk once that folder is flushed — a rename between two folders once
// both are — and until then a power cut may keep or drop it, in any order, each change whole;
// only one name cannot go back behind its own later change (a kept rename onto car04.bmp keeps
// the earlier rename away from that name). A file whose folder did not reach the disk is gone
// with it.

#include "formats/bytes.h"
#include "operations/file_store.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmaro::test_support {

// A folder as it is, or as a power cut left it: files by path relative to the game folder
// ('/' between folders), and the folders.
struct FolderState {
    std::map<std::string, std::shared_ptr<const formats::Bytes>> files;
    std::set<std::string> folders;

    // Tells two states apart by their names and contents.
    std::string fingerprint() const
    {
        std::string print;
        for (const auto& [path, content] : files) {
            const operations::FileState state = operations::StateOf(*content);
            print += path + '\0' + std::to_string(state.size) + ':' + std::to_string(state.hash) + '\n';
        }
        for (const std::string& folder : folders)
            print += folder + "/\n";
        return print;
    }

    static FolderState Read(const std::filesystem::path& root, const std::set<std::string>& leftOut)
    {
        FolderState state;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string path = std::filesystem::relative(entry.path(), root).generic_string();
            if (leftOut.count(path) != 0)
                continue;
            if (entry.is_directory()) {
                state.folders.insert(path);
            } else if (entry.is_regular_file()) {
                formats::Bytes content(static_cast<std::size_t>(entry.file_size()));
                std::ifstream in(entry.path(), std::ios::binary);
                in.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(content.size()));
                state.files[path] = std::make_shared<const formats::Bytes>(std::move(content));
            }
        }
        return state;
    }

    void write(const std::filesystem::path& root) const
    {
        for (const std::string& folder : folders)
            std::filesystem::create_directories(root / folder);
        for (const auto& [path, content] : files) {
            std::filesystem::create_directories((root / path).parent_path());
            std::ofstream out(root / path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(content->data()), static_cast<std::streamsize>(content->size()));
        }
    }
};

class PowerCutFileStore final : public operations::DiskFileStore {
public:
    // Records what happens below `root` from now on; `leftOut` are files not modelled (the edit
    // lock, which QLockFile keeps outside the store and a power cut leaves stale).
    explicit PowerCutFileStore(std::filesystem::path root, std::set<std::string> leftOut = {})
        : m_root(std::move(root))
        , m_leftOut(std::move(leftOut))
        , m_initial(FolderState::Read(m_root, m_leftOut))
    {
        m_folderIds[""] = m_nextFolder++;
        for (const std::string& folder : m_initial.folders)
            m_folderIds[folder] = m_nextFolder++;
    }

    const FolderState& initial() const { return m_initial; }
    // Crash points: 0 (nothing happened) to events() (after the last step).
    std::size_t events() const { return m_events; }
    std::size_t changes() const { return m_changes.size(); }

    // The folders a power cut after `event` events could leave: every change that reached the
    // disk by then, and of the others all, none, each one alone, all but each one, and each
    // first few in their order. Bounded, and the same on every run.
    std::vector<FolderState> statesAfter(std::size_t event) const
    {
        std::vector<std::size_t> pending;
        for (std::size_t i = 0; i < m_changes.size() && m_changes[i].event < event; ++i) {
            if (m_changes[i].durableAt > event)
                pending.push_back(i);
        }
        std::vector<std::set<std::size_t>> choices{{pending.begin(), pending.end()}, {}};
        for (std::size_t k = 0; k < pending.size(); ++k) {
            choices.push_back({pending[k]});
            std::set<std::size_t> allBut(pending.begin(), pending.end());
            allBut.erase(pending[k]);
            choices.push_back(allBut);
            choices.emplace_back(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(k));
        }
        std::vector<FolderState> states;
        for (auto kept : choices) {
            for (auto later = pending.rbegin(); later != pending.rend(); ++later) {
                if (kept.count(*later) == 0)
                    continue;
                for (auto earlier = std::next(later); earlier != pending.rend(); ++earlier) {
                    if (SharesName(m_changes[*earlier], m_changes[*later]))
                        kept.insert(*earlier);
                }
            }
            FolderState state = m_initial;
            for (std::size_t i = 0; i < m_changes.size() && m_changes[i].event < event; ++i) {
                if (m_changes[i].durableAt <= event || kept.count(i) != 0)
                    apply(state, m_changes[i]);
            }
            states.push_back(std::move(state));
        }
        return states;
    }

    // Every change applied: must be the folder as it is on the disk.
    FolderState final() const
    {
        FolderState state = m_initial;
        for (const Change& change : m_changes)
            apply(state, change);
        return state;
    }
    FolderState onDisk() const { return FolderState::Read(m_root, m_leftOut); }

    void writeFile(const QString& path, const formats::Bytes& data) override
    {
        record(Change::Put, path, {}, data);
        DiskFileStore::writeFile(path, data);
    }
    // copyFile writes through writeFile.
    bool linkFile(const QString& from, const QString& to) override
    {
        const std::size_t mark = m_changes.size();
        record(Change::Put, to, {}, DiskFileStore::readFile(from));
        if (DiskFileStore::linkFile(from, to))
            return true;
        m_changes.resize(mark);
        return false;
    }
    void removeFile(const QString& path) override
    {
        record(Change::Remove, path);
        DiskFileStore::removeFile(path);
    }
    void renameFile(const QString& from, const QString& to) override
    {
        record(Change::Move, from, to);
        DiskFileStore::renameFile(from, to);
    }
    void replaceFile(const QString& from, const QString& to) override
    {
        record(Change::Move, from, to);
        DiskFileStore::replaceFile(from, to);
    }
    void makeFolder(const QString& path) override
    {
        // Each folder made is its own change in its parent.
        std::vector<std::string> made;
        for (std::string folder = relative(path); !folder.empty() && m_folderIds.count(folder) == 0;
             folder = Parent(folder))
            made.insert(made.begin(), folder);
        for (const std::string& folder : made) {
            m_folderIds[folder] = m_nextFolder++;
            push({Change::MakeFolder, folder, {}, {}, {FolderId(Parent(folder))}});
        }
        DiskFileStore::makeFolder(path);
    }
    void renameFolder(const QString& from, const QString& to) override
    {
        const std::string source = relative(from);
        const std::string target = relative(to);
        push({Change::MoveFolder, source, target, {}, {FolderId(Parent(source)), FolderId(Parent(target))}});
        std::map<std::string, int> renamed;
        for (const auto& [folder, id] : m_folderIds) {
            if (folder == source || folder.starts_with(source + '/'))
                renamed[target + folder.substr(source.size())] = id;
            else
                renamed[folder] = id;
        }
        m_folderIds = std::move(renamed);
        DiskFileStore::renameFolder(from, to);
    }
    void removeFolder(const QString& path) override
    {
        const std::string folder = relative(path);
        push({Change::RemoveFolder, folder, {}, {}, {FolderId(Parent(folder))}});
        m_folderIds.erase(folder);
        DiskFileStore::removeFolder(path);
    }

protected:
    void flushFolder(const QString& folder) override
    {
        DiskFileStore::flushFolder(folder);
        const auto id = m_folderIds.find(relative(folder));
        if (id == m_folderIds.end())
            return;
        const std::size_t event = m_events++;
        for (Change& change : m_changes) {
            change.awaiting.erase(id->second);
            if (change.awaiting.empty() && change.durableAt == kNever)
                change.durableAt = event + 1;
        }
    }

private:
    static constexpr std::size_t kNever = static_cast<std::size_t>(-1);

    struct Change {
        enum Kind { Put, Remove, Move, MakeFolder, MoveFolder, RemoveFolder };
        Kind kind = Put;
        std::string path;
        std::string to;
        std::shared_ptr<const formats::Bytes> content;
        std::set<int> awaiting; // the folders to be flushed before it is on the disk
        std::size_t event = 0;
        std::size_t durableAt = kNever; // the first crash point that keeps it for certain
    };

    static bool SharesName(const Change& a, const Change& b)
    {
        const auto named = [](const Change& change, const std::string& name) {
            return !name.empty() && (change.path == name || change.to == name);
        };
        return named(a, b.path) || named(a, b.to);
    }

    static std::string Parent(const std::string& path)
    {
        const auto slash = path.rfind('/');
        return slash == std::string::npos ? std::string() : path.substr(0, slash);
    }

    int FolderId(const std::string& folder)
    {
        const auto id = m_folderIds.find(folder);
        if (id != m_folderIds.end())
            return id->second;
        return m_folderIds[folder] = m_nextFolder++;
    }

    std::string relative(const QString& path) const
    {
        const QString root = QDir::cleanPath(QFileInfo(QString::fromStdString(m_root.string())).absoluteFilePath());
        QString relativePath = QDir(root).relativeFilePath(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
        if (relativePath == QStringLiteral("."))
            relativePath.clear();
        return relativePath.toStdString();
    }

    void record(Change::Kind kind, const QString& path, const QString& to = {}, formats::Bytes content = {})
    {
        Change change;
        change.kind = kind;
        change.path = relative(path);
        change.awaiting.insert(FolderId(Parent(change.path)));
        if (!to.isEmpty()) {
            change.to = relative(to);
            change.awaiting.insert(FolderId(Parent(change.to)));
        }
        change.content = std::make_shared<const formats::Bytes>(std::move(content));
        push(std::move(change));
    }

    void push(Change change)
    {
        change.event = m_events++;
        m_changes.push_back(std::move(change));
    }

    // A change whose folder a power cut lost, or whose file it never saw, does nothing.
    static void apply(FolderState& state, const Change& change)
    {
        const auto folderThere = [&](const std::string& path) {
            const std::string parent = Parent(path);
            return parent.empty() || state.folders.count(parent) != 0;
        };
        switch (change.kind) {
        case Change::Put:
            if (folderThere(change.path))
                state.files[change.path] = change.content;
            break;
        case Change::Remove: state.files.erase(change.path); break;
        case Change::Move: {
            const auto file = state.files.find(change.path);
            if (file == state.files.end() || !folderThere(change.to))
                break;
            auto content = file->second;
            state.files.erase(file);
            state.files[change.to] = std::move(content);
            break;
        }
        case Change::MakeFolder:
            if (folderThere(change.path))
                state.folders.insert(change.path);
            break;
        case Change::MoveFolder: {
            if (state.folders.count(change.path) == 0 || !folderThere(change.to) || state.folders.count(change.to) != 0)
                break;
            const auto moved = [&](const std::string& path) {
                return path.starts_with(change.path + '/') ? std::optional(change.to + path.substr(change.path.size()))
                                                           : std::nullopt;
            };
            FolderState next;
            for (const std::string& folder : state.folders)
                next.folders.insert(folder == change.path ? change.to : moved(folder).value_or(folder));
            for (auto& [path, content] : state.files)
                next.files[moved(path).value_or(path)] = content;
            state = std::move(next);
            break;
        }
        case Change::RemoveFolder: {
            const bool empty = std::none_of(state.files.begin(), state.files.end(),
                                            [&](const auto& file) { return file.first.starts_with(change.path + '/'); })
                && std::none_of(state.folders.begin(), state.folders.end(),
                                [&](const std::string& folder) { return folder.starts_with(change.path + '/'); });
            if (empty)
                state.folders.erase(change.path);
            break;
        }
        }
    }

    std::filesystem::path m_root;
    std::set<std::string> m_leftOut;
    FolderState m_initial;
    std::vector<Change> m_changes;
    std::map<std::string, int> m_folderIds;
    int m_nextFolder = 0;
    std::size_t m_events = 0;
};

} // namespace velmaro::test_support
