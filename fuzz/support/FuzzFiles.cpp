/*
 * Turns one fuzz input into named files and back, and gives the targets folders on disk to put
 * them in. splitFiles and joinFiles translate between the flat byte run and a list of FuzzFile,
 * and isPlainName tells which names can be used as a file directly inside a folder. scratchFolder
 * records each folder it makes in a list shared with an exit handler, which deletes them when the
 * process ends normally. Failures that a target cannot work around go through fail, which does not
 * return.
 */
#include "fuzz/support/FuzzFiles.h"

#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace fuzz {

namespace {

constexpr std::size_t kLongestName = 80;

// A function-local static, so the list exists from its first use on, whatever the order in which
// other globals are built.
std::vector<std::filesystem::path>& scratchFolders() {
    static std::vector<std::filesystem::path> folders;
    return folders;
}

void removeScratchFolders() {
    std::error_code error;
    for (const std::filesystem::path& folder : scratchFolders()) {
        std::filesystem::remove_all(folder, error);
    }
}

}  // namespace

std::vector<FuzzFile> splitFiles(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::size_t> index;
    std::vector<FuzzFile> files;
    std::size_t at = input.find(kFileSeparator);
    while (at != std::string::npos) {
        const std::size_t name_end = input.find('\n', at + 1);
        if (name_end == std::string::npos) {
            break;
        }
        const std::size_t next = input.find(kFileSeparator, name_end + 1);
        FuzzFile file{input.substr(at + 1, name_end - at - 1),
                      input.substr(name_end + 1, next == std::string::npos ? std::string::npos : next - name_end - 1)};
        const auto [found, added] = index.emplace(file.name, files.size());
        // A repeated name keeps the position of its first appearance but takes the later content:
        // files a, b, a give a with the second content, then b.
        if (added) {
            files.push_back(std::move(file));
        } else {
            files[found->second] = std::move(file);
        }
        at = next;
    }
    return files;
}

// splitFiles gives the same list back only when the names are distinct and hold no newline, and no
// content holds the separator byte.
std::string joinFiles(const std::vector<FuzzFile>& files) {
    std::string input;
    for (const FuzzFile& file : files) {
        input += kFileSeparator + file.name + "\n" + file.content;
    }
    return input;
}

bool isPlainName(const std::string& name) {
    if (name.empty() || name.size() > kLongestName || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and
        // count as control characters, which would reject UTF-8 names.
        if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

std::string scratchFolder(const std::string& purpose) {
    std::error_code error;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
    // The process id keeps targets that run in parallel apart; a folder left under the same id is
    // emptied by the removal below.
    const std::filesystem::path folder = base / ("tovel_fuzz_" + purpose + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    if (error) {
        fail("cannot make the scratch folder " + folder.string());
    }
    // Calling scratchFolders() here builds the static list before the handler is registered, so at
    // exit the handler runs before the list is destroyed. The empty list also marks the first
    // call, so the handler is registered once.
    if (scratchFolders().empty()) {
        std::atexit(removeScratchFolders);
    }
    scratchFolders().push_back(folder);
    return folder.string() + "/";
}

void emptyFolder(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::filesystem::remove_all(entry.path(), error);
    }
}

void writeRaw(const std::string& path, const std::string& content) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Also catches a parent folder that could not be made, since the file then fails to open and
    // the stream stays in its failed state.
    if (!out) {
        fail("cannot write " + path);
    }
}

std::map<std::string, std::string> readFolder(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return files;
}

void quietLog() {
    engine::Log::setSink([](const engine::LogLine&) {});
}

void fail(const std::string& reason) {
    std::fprintf(stderr, "fuzz check failed: %s\n", reason.c_str());
    // abort runs no exit handlers, so the scratch folders of a failed check stay on disk.
    std::abort();
}

}  // namespace fuzz
