// TTempFolder: a private folder for one test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <stdexcept>
#include <vector>

#include <unistd.h>

// Named after the test, so a folder left by a crash says whose it was.
class TTempFolder {
public:
    TTempFolder()
    {
        // This is null outside a running test, so build the object in a test body or fixture.
        const auto *info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "plenko_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name();
        // Parameterized tests have slashes in their names; kept, they would nest folders, and the
        // destructor would remove only the innermost.
        std::replace(name.begin(), name.end(), '/', '_');
        path = std::filesystem::temp_directory_path() / name;
        // The name depends only on process and test, so a second TTempFolder in the same test
        // wipes the first one's files.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TTempFolder()
    {
        std::error_code ignored;
        // A test may have made the folder read-only, which would stop the removal of its entries.
        // Errors are dropped because a destructor must not throw.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(path, ignored);
    }
    TTempFolder(const TTempFolder &) = delete;
    TTempFolder &operator=(const TTempFolder &) = delete;

    std::string File(const std::string &name) const { return (path / name).string(); }
    std::vector<std::string> Names() const { return NamesIn(path); }

    // The names in `folder`, sorted.
    static std::vector<std::string> NamesIn(const std::filesystem::path &folder)
    {
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no specified order.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path path;
};

// A folder of its own under /tmp, named `prefix` and six random characters,
// removed with all it holds afterwards: for a folder that is no one test's
// (a bot's, one a killed writer shares with its test).
class TScratchFolder {
public:
    explicit TScratchFolder(const std::string &prefix)
    {
        std::string pattern = "/tmp/" + prefix + "XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    ~TScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TScratchFolder(const TScratchFolder &) = delete;
    TScratchFolder &operator=(const TScratchFolder &) = delete;

    std::string path;
};

// The whole of the file at `path`, as bytes; empty when there is none.
inline std::string FileText(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Writes `text` as the whole of the file at `path`.
inline void WriteFileText(const std::string &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}
