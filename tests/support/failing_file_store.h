#pragma once
// A file store that makes chosen steps fail, to prove an edit survives any single failing step.

#include "operations/file_store.h"

#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace velmaro::test_support {

class FailingFileStore final : public operations::FileStore {
public:
    // Steps are counted from 1 over every call that touches the disk.
    explicit FailingFileStore(std::set<int> failingSteps = {})
        : m_failing(std::move(failingSteps))
    {}

    int steps() const { return m_step; }
    struct Step {
        QString call;
        QString path;   // the file the step works on (a copy's target)
        QString source; // a copy's source
    };
    // Every step so far.
    const std::vector<Step>& log() const { return m_log; }
    // The number of the first step at or after `from` that `call` made on a path ending in `suffix`.
    int stepOf(const QString& call, const QString& suffix, int from = 1) const
    {
        for (int i = from; i <= static_cast<int>(m_log.size()); ++i) {
            if (m_log[static_cast<std::size_t>(i - 1)].call == call
                && m_log[static_cast<std::size_t>(i - 1)].path.endsWith(suffix))
                return i;
        }
        return -1;
    }
    bool failed() const { return m_failed; }
    // Runs before every step, with its number: the place for another program to act meanwhile.
    std::function<void(int)> beforeStep;

private:
    template <typename F>
    auto step(const char* call, const QString& path, F&& f, const QString& source = {})
    {
        ++m_step;
        m_log.push_back({QLatin1String(call), path, source});
        if (beforeStep)
            beforeStep(m_step);
        if (m_failing.count(m_step) != 0) {
            m_failed = true;
            throw operations::FileStoreError(QStringLiteral("injected failure at step %1").arg(m_step));
        }
        return f();
    }

public:
    formats::Bytes readTable(const QString& path) override
    {
        return step("readTable", path, [&] { return m_disk.readTable(path); });
    }
    formats::Bytes readFile(const QString& path) override
    {
        return step("readFile", path, [&] { return m_disk.readFile(path); });
    }
    void writeFile(const QString& path, const formats::Bytes& data) override
    {
        step("writeFile", path, [&] { m_disk.writeFile(path, data); });
    }
    operations::FileState copyFile(const QString& from, const QString& to) override
    {
        return step(
            "copyFile", to, [&] { return m_disk.copyFile(from, to); }, from);
    }
    bool linkFile(const QString& from, const QString& to) override
    {
        return step(
            "linkFile", to, [&] { return m_disk.linkFile(from, to); }, from);
    }
    void removeFile(const QString& path) override
    {
        step("removeFile", path, [&] { m_disk.removeFile(path); });
    }
    void renameFile(const QString& from, const QString& to) override
    {
        step("renameFile", from, [&] { m_disk.renameFile(from, to); });
    }
    void replaceFile(const QString& from, const QString& to) override
    {
        step("replaceFile", to, [&] { m_disk.replaceFile(from, to); });
    }
    void setAttributesNormal(const QString& path) override
    {
        step("setAttributesNormal", path, [&] { m_disk.setAttributesNormal(path); });
    }
    QStringList listFiles(const QString& folder) override
    {
        return step("listFiles", folder, [&] { return m_disk.listFiles(folder); });
    }
    void makeFolder(const QString& path) override
    {
        step("makeFolder", path, [&] { m_disk.makeFolder(path); });
    }
    void renameFolder(const QString& from, const QString& to) override
    {
        step("renameFolder", from, [&] { m_disk.renameFolder(from, to); });
    }
    void removeFolder(const QString& path) override
    {
        step("removeFolder", path, [&] { m_disk.removeFolder(path); });
    }
    void holdFolderFlushes() override { m_disk.holdFolderFlushes(); }
    void flushFolders() override { m_disk.flushFolders(); }
    bool fileExists(const QString& path) const override { return m_disk.fileExists(path); }
    bool folderExists(const QString& path) const override { return m_disk.folderExists(path); }
    bool isReadable(const QString& path) const override { return m_disk.isReadable(path); }

private:
    operations::DiskFileStore m_disk;
    std::set<int> m_failing;
    std::vector<Step> m_log;
    int m_step = 0;
    bool m_failed = false;
};

} // namespace velmaro::test_support
