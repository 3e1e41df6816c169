// TIntReader and TIntWriter: files of 32-bit little-endian integers, written atomically.
#pragma once

// Saved games and the settings file are plain sequences of 32-bit little-endian
// signed integers. Every failed operation, reading past the end included, raises
// EInOutError; a file that reads fine but cannot be a saved game raises
// EInvalidSave, so the window can tell "File I/O error." from "Invalid save file!".

#include <cstdint>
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

// Opens `path` (links followed) for reading only if it is an ordinary file,
// and never waits to do so: a named pipe would hold the game until some other
// program wrote to it, and a device might never end. Gives the descriptor, or
// -1 and, in `whyNot`, what was found instead ("it is a named pipe, not a
// file") or why the file could not be opened.
int OpenOrdinaryFile(const std::string &path, std::string &whyNot);

// Where a write of `path` lands: `path` itself, or, if it is a symbolic link,
// the file at the end of its chain of links (which need not exist yet), so
// that the link stays and the file it names is the one brought up to date.
std::string FinalTarget(const std::string &path);

class TIntReader {
public:
    // Opens an existing ordinary file for reading only (see OpenOrdinaryFile).
    explicit TIntReader(const std::string &path);
    // Reads from a stream that the caller keeps alive (tests, fuzzing).
    explicit TIntReader(std::istream &stream);
    ~TIntReader();
    TIntReader(const TIntReader &) = delete;
    TIntReader &operator=(const TIntReader &) = delete;

    std::int32_t Read();
    bool ReadBool() { return Read() == 1; }

private:
    struct TFileStream;
    std::unique_ptr<TFileStream> file;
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

// Removes what killed writes of `path` (ReplaceFile) left: hidden files beside
// the file a write lands in of exactly the temporary names the writes give
// (a dot, the name, a dot, six letters or digits), ordinary files only, none a
// living writer still holds. Every write does it after its rename; the start
// does it too, so that leftovers do not wait for the next write of that file.
// Failures are ignored: the next write tries again.
void RemoveLeftoverTemporaries(const std::string &path);

// Where a damaged file at `path` is kept: the same name with ".damaged".
std::string DamagedPath(const std::string &path);
// Sets a damaged file at `path` aside under DamagedPath, in one rename: it is
// either still under its own name or whole under the new one, an older damaged
// file (or link) goes only when this one takes its place, anything else under
// that name stays, and nothing is deleted, so what it held can still be
// recovered by hand. A link is itself moved aside, never what it leads to:
// nothing outside the folder of `path` is renamed, and the next write makes a
// file of the game's own under the name. Gives the name it now lies under. A
// failed rename raises EInOutError that begins with `damage` (what was wrong
// with the file) and says what failed.
std::string MoveAside(const std::string &path, const std::string &damage);
// What a symbolic link at `path` is, for messages: "a dangling link: ...",
// "a link to a folder (...), not to a file", "a link to the file ...";
// empty when `path` is no link.
std::string LinkFound(const std::string &path);

// Writes a whole file through `write` into a temporary file in the target's
// folder and renames it over the target only when everything was written and
// flushed to disk, so a failure at any point leaves the earlier file untouched.
// The rename keeps what a write into the file itself would have kept: a link
// stays a link (the file at its end is replaced, see FinalTarget), the new
// file gets the old one's permission bits, and its owner and group where the
// player may set them. A file the player may not write, or that is not an
// ordinary file, is refused with EInOutError and left as it was. A file with
// several hard links comes out of the rename as a file of its own.
void ReplaceFile(const std::string &path, const std::function<void(TIntWriter &)> &write);
// The same replacement for a file whose bytes are already made (a text file).
void ReplaceFileBytes(const std::string &path, const std::string &bytes);
