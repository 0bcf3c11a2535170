#pragma once
// Helpers of the fuzz targets: inputs that carry several files (a run of files, each opened by a line of
// the separator byte and its name, followed by its bytes up to the next such line), scratch folders, a
// quiet log and the failure of a check.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fuzz {

// Opens each file's name line (0x1E, the record separator).
constexpr char kFileSeparator = '\x1e';

struct FuzzFile {
    std::string name;
    std::string content;
};

// The files of an input; bytes before the first name line are ignored, and a later file of a name seen
// before replaces the earlier one.
std::vector<FuzzFile> splitFiles(const std::uint8_t* data, std::size_t size);
// The input that splitFiles turns into these files (for seeds).
std::string joinFiles(const std::vector<FuzzFile>& files);
// A plain file name: no '/', not "." or "..", not empty, no control characters, at most 80 bytes.
bool isPlainName(const std::string& name);

// A fresh empty folder for this process, in memory when the machine has /dev/shm; ends with '/'.
std::string scratchFolder(const std::string& purpose);
// Removes everything inside the folder.
void emptyFolder(const std::string& folder);
// Writes the bytes as they are, NUL bytes included, making the folders on the way.
void writeRaw(const std::string& path, const std::string& content);
// Every regular file directly in the folder, by name.
std::map<std::string, std::string> readFolder(const std::string& folder);

// Drops the game's log lines: bad input makes the game report a lot, which is right but only slows the run.
void quietLog();

// Prints the reason and aborts, so that the fuzzer keeps the input.
[[noreturn]] void fail(const std::string& reason);
inline void require(bool condition, const char* what) {
    if (!condition) {
        fail(what);
    }
}

}  // namespace fuzz
