// StorageTestDir: a fresh temporary folder per test, removed with everything in it afterwards.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace qb {

// Creates a uniquely named folder under the system's temporary directory and deletes it in the
// destructor, so tests running side by side do not share files.
class StorageTestDir {
  public:
    StorageTestDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qb-storage-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
        if (!mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        root_ = pattern;
    }
    ~StorageTestDir() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    StorageTestDir(const StorageTestDir&) = delete;
    StorageTestDir& operator=(const StorageTestDir&) = delete;

    std::string file(const std::string& relative) const { return (root_ / relative).string(); }

  private:
    std::filesystem::path root_;
};

}  // namespace qb
