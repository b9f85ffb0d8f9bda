/*
 * Passes every file operation through to the disk file store while counting each call that goes
 * through step(), and when that count reaches the chosen number the process kills itself. In
 * HalfWritten mode a write or copy first leaves half of its bytes at the target's temporary path,
 * so a test sees a torn write rather than one that never started. Flushes and existence checks
 * skip step() and never move the kill point.
 */
#pragma once
// A file store that kills its own process at a chosen step, as a crash or a power cut would cut
// an edit off: before the step, or half-way through writing a file.

#include "platform/files.h"
#include "operations/file_store.h"

#include <csignal>
#include <fstream>

namespace velmaro::test_support {

class KillingFileStore final : public operations::FileStore {
public:
    enum class Mode { BeforeStep, HalfWritten };

    KillingFileStore(int killAt, Mode mode)
        : m_killAt(killAt)
        , m_mode(mode)
    {}

    formats::Bytes readTable(const QString& path) override
    {
        step();
        return m_disk.readTable(path);
    }
    formats::Bytes readFile(const QString& path) override
    {
        step();
        return m_disk.readFile(path);
    }
    void writeFile(const QString& path, const formats::Bytes& data) override
    {
        step(path, data);
        m_disk.writeFile(path, data);
    }
    operations::FileState copyFile(const QString& from, const QString& to) override
    {
        // The source is read only so that a half-written copy holds the start of the copied
        // content.
        step(to, m_disk.readFile(from));
        return m_disk.copyFile(from, to);
    }
    bool linkFile(const QString& from, const QString& to) override
    {
        step();
        return m_disk.linkFile(from, to);
    }
    void removeFile(const QString& path) override
    {
        step();
        m_disk.removeFile(path);
    }
    void renameFile(const QString& from, const QString& to) override
    {
        step();
        m_disk.renameFile(from, to);
    }
    void replaceFile(const QString& from, const QString& to) override
    {
        step();
        m_disk.replaceFile(from, to);
    }
    void setAttributesNormal(const QString& path) override
    {
        step();
        m_disk.setAttributesNormal(path);
    }
    QStringList listFiles(const QString& folder) override
    {
        step();
        return m_disk.listFiles(folder);
    }
    void makeFolder(const QString& path) override
    {
        step();
        m_disk.makeFolder(path);
    }
    void renameFolder(const QString& from, const QString& to) override
    {
        step();
        m_disk.renameFolder(from, to);
    }
    void removeFolder(const QString& path) override
    {
        step();
        m_disk.removeFolder(path);
    }
    void holdFolderFlushes() override { m_disk.holdFolderFlushes(); }
    void flushFolders() override { m_disk.flushFolders(); }
    bool fileExists(const QString& path) const override { return m_disk.fileExists(path); }
    bool folderExists(const QString& path) const override { return m_disk.folderExists(path); }
    bool isReadable(const QString& path) const override { return m_disk.isReadable(path); }

private:
    void step(const QString& target = {}, const formats::Bytes& data = {})
    {
        // The count starts at 1, so killAt 3 dies on the third counted call, and killAt 0 or below
        // never fires.
        if (++m_step != m_killAt)
            return;
        // Only writeFile and copyFile pass a target; the other operations die before doing
        // anything.
        if (m_mode == Mode::HalfWritten && !target.isEmpty()) {
            std::ofstream out(platform::TemporaryPathFor(operations::FileSystemPath(target)), std::ios::binary);
            // Integer halving: 10 bytes leave 5 on disk, 7 leave 3.
            out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size() / 2));
        }
        // SIGKILL cannot be caught, so no destructor or cleanup runs, as in a real crash.
        std::raise(SIGKILL);
    }

    operations::DiskFileStore m_disk;
    int m_killAt;
    Mode m_mode;
    int m_step = 0;
};

} // namespace velmaro::test_support
