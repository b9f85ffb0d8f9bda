#pragma once
// A file store that makes chosen steps fail, to prove an edit survives any single failing step.

#include "operations/file_store.h"

#include <set>

namespace velmaro::test_support {

class FailingFileStore final : public operations::FileStore {
public:
    // Steps are counted from 1 over every call that touches the disk.
    explicit FailingFileStore(std::set<int> failingSteps = {})
        : m_failing(std::move(failingSteps))
    {
    }

    int steps() const { return m_step; }
    bool failed() const { return m_failed; }

private:
    template <typename F>
    auto step(F&& f)
    {
        ++m_step;
        if (m_failing.count(m_step) != 0) {
            m_failed = true;
            throw operations::FileStoreError(QStringLiteral("injected failure at step %1").arg(m_step));
        }
        return f();
    }


public:

    formats::Bytes readTable(const QString& path) override { return step([&] { return m_disk.readTable(path); }); }
    formats::Bytes readFile(const QString& path) override { return step([&] { return m_disk.readFile(path); }); }
    void writeFile(const QString& path, const formats::Bytes& data) override
    {
        step([&] { m_disk.writeFile(path, data); });
    }
    void copyFile(const QString& from, const QString& to) override { step([&] { m_disk.copyFile(from, to); }); }
    void removeFile(const QString& path) override { step([&] { m_disk.removeFile(path); }); }
    void renameFile(const QString& from, const QString& to) override { step([&] { m_disk.renameFile(from, to); }); }
    void setAttributesNormal(const QString& path) override { step([&] { m_disk.setAttributesNormal(path); }); }
    QStringList listFiles(const QString& folder) override { return step([&] { return m_disk.listFiles(folder); }); }
    void makeFolder(const QString& path) override { step([&] { m_disk.makeFolder(path); }); }
    bool fileExists(const QString& path) const override { return m_disk.fileExists(path); }
    bool folderExists(const QString& path) const override { return m_disk.folderExists(path); }
    bool isReadable(const QString& path) const override { return m_disk.isReadable(path); }

private:
    operations::DiskFileStore m_disk;
    std::set<int> m_failing;
    int m_step = 0;
    bool m_failed = false;
};

} // namespace velmaro::test_support
