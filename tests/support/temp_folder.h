#pragma once
// A folder of its own below the system's temporary folder, removed with everything in it at the
// end of the test. Standard library only, for the tests of the Qt-free platform library.

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace velmaro::test_support {

class TempFolder {
public:
    TempFolder()
    {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path()
            / ("velmaro-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace velmaro::test_support
