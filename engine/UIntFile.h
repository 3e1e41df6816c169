// TIntReader and TIntWriter: files of 32-bit little-endian integers, written atomically.
#pragma once

// Saved games and the settings file are plain sequences of 32-bit little-endian
// signed integers. Every failed operation, reading past the end included, raises
// EInOutError; a file that reads fine but cannot be a saved game raises
// EInvalidSave, so the window can tell "File I/O error." from "Invalid save file!".

#include <cstdint>
#include <fstream>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EInvalidSave : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TIntReader {
public:
    // Opens an existing file for reading only.
    explicit TIntReader(const std::string &path);
    // Reads from a stream that the caller keeps alive (tests, fuzzing).
    explicit TIntReader(std::istream &stream);
    TIntReader(const TIntReader &) = delete;
    TIntReader &operator=(const TIntReader &) = delete;

    std::int32_t Read();
    bool ReadBool() { return Read() == 1; }

private:
    std::unique_ptr<std::ifstream> file;
    std::istream &in;
};

class TIntWriter {
public:
    explicit TIntWriter(std::ostream &stream);
    TIntWriter(const TIntWriter &) = delete;
    TIntWriter &operator=(const TIntWriter &) = delete;

    void Write(std::int32_t value);
    void WriteBool(bool value) { Write(value ? 1 : 0); }

private:
    std::ostream &out;
};

// Writes a whole file through `write` into a temporary file in the target's
// folder and renames it over the target only when everything was written and
// flushed to disk, so a failure at any point leaves the earlier file untouched.
void ReplaceFile(const std::string &path, const std::function<void(TIntWriter &)> &write);
