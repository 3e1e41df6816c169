// The working folder and the fault report that the file fuzz targets share.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace FuzzFolder {

namespace fs = std::filesystem;

// Stops the run on a fault of the file format under test, saying which.
[[noreturn]] inline void Fail(const char *file, const std::string &what)
{
    std::fprintf(stderr, "\n*** %s fault: %s\n", file, what.c_str());
    std::fflush(stderr);
    std::abort();
}

// The same for a text format: the fault, then the text that shows it, quoted.
[[noreturn]] inline void FailOnText(const char *format, const char *what, const std::string &text)
{
    Fail(format, std::string(what) + ": \"" + text + "\"");
}

// One folder per fuzzing process. Memory-backed when possible: every write of
// a replaced file is flushed to disk, which would otherwise set the pace.
inline fs::path &Folder()
{
    static fs::path folder;
    return folder;
}

inline void RemoveFolder()
{
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
}

// Makes the process's folder, named for the target, and removes it at exit.
inline void Make(const std::string &target)
{
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    Folder() = base / ("plenko_fuzz_" + target + "_" + std::to_string(::getpid()));
    fs::create_directories(Folder());
    std::atexit(RemoveFolder);
}

inline std::string ReadWholeFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace FuzzFolder
