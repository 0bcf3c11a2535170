/*
 * Reads and writes small text files in the writable folder and takes their text apart. Both
 * write_string forms end in replaceFile, which swaps in a finished file and reports a failure once
 * per spell. Values sit between two copies of a bracketed tag; key cuts them out, and the other
 * key functions convert or clean what it returns. Grids go through spilt and readGrid, which turns
 * the line order round, and key_tmx_matrix supplies such grid text from a map file.
 */
#include "common/PF.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// write may take fewer bytes than asked, so the loop moves on by what was taken: 10 bytes with 4
// written leaves 6 for the next call.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

const char* const kLogTag = "save";

// A failing save folder is reported once, not at every change; a save that works again ends the spell.
class SaveFailureReport {
public:
    static void failed(const std::string& path, int error) {
        if (!reported_) {
            reported_ = true;
            engine::Log::error(kLogTag, "progress cannot be saved: " + path + ": " + std::strerror(error) +
                                            "; the game goes on without saving");
        }
    }
    static void succeeded() { reported_ = false; }

private:
    // Shared by all paths: while one file's failure stands reported, another file's failure is not
    // logged.
    static inline bool reported_ = false;
};

// Writes a temporary file of its own beside the target (two processes on one folder never share one),
// syncs it and renames it over the target, so that a failure at any point leaves the previous content in
// place and a reader sees either the old file or the new one.
void replaceFile(const std::string& path, const std::string& text) {
    // Cuts the text at its first NUL byte, so "ab", NUL, "cd" is saved as "ab".
    const std::string content = text.substr(0, std::strlen(text.c_str()));
    if (engine::FileUtils::instance().writeToScratch(path, content)) {
        return;
    }
    std::string temporary = path + ".tmp.XXXXXX";
    // Fills in the X characters in place, so temporary then holds the real name that rename and
    // unlink need.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        SaveFailureReport::failed(path, errno);
        return;
    }
    int error = 0;
    // Keeps the errno of the first step that fails.
    const auto step = [&error](bool ok) {
        if (!ok && error == 0) {
            error = errno;
        }
        return ok;
    };
    // Synced before the rename, so that after a crash the target's name does not stand for content
    // that never reached the disk.
    bool ok = step(writeAll(fd, content.data(), content.size())) && step(::fsync(fd) == 0);
    // The close stands left of ok so that it runs even after a failed write; otherwise the
    // descriptor would leak.
    ok = step(::close(fd) == 0) && ok;
    ok = ok && step(::rename(temporary.c_str(), path.c_str()) == 0);
    if (ok) {
        SaveFailureReport::succeeded();
        return;
    }
    ::unlink(temporary.c_str());
    // Passes the kept error, since close and unlink may have changed errno by now.
    SaveFailureReport::failed(path, error);
}

// Row 0 is the last non-empty line of the text. With 2 rows, 2 columns, default 0 and separator
// ",", the lines "1,2", "" and "3" give row 0 = 3, 0 and row 1 = 1, 2. Surplus lines at the top
// are ignored.
template <typename T, typename Convert>
PF::Matrix<T> readGrid(std::string text, const std::string& separator, int rows, int columns,
                       const T& default_value, Convert convert) {
    // Negative counts are treated as 0 before anything is allocated.
    const int row_count = rows < 0 ? 0 : rows;
    const int column_count = columns < 0 ? 0 : columns;
    PF::Matrix<T> matrix = PF::create_matrix<T>(row_count, column_count, default_value);
    if (row_count == 0 || column_count == 0) {
        return matrix;
    }
    PF::replaceall(text, "\r\n", "\n");
    const std::vector<std::string> lines = PF::spilt(text, "\n");
    int row = 0;
    for (auto line = lines.rbegin(); line != lines.rend() && row < row_count; ++line) {
        if (line->empty()) {
            continue;
        }
        const std::vector<std::string> pieces = PF::spilt(*line, separator);
        // Surplus pieces are dropped and missing ones keep the default. An empty piece is still
        // converted, so for numbers "1,,3" gives 0 in the middle, not the default.
        for (std::size_t k = 0; k < pieces.size() && k < static_cast<std::size_t>(column_count); ++k) {
            matrix[row][k] = convert(pieces[k]);
        }
        ++row;
    }
    return matrix;
}

}  // namespace

std::string PF::read_string(const std::string& key) {
    return engine::FileUtils::instance().getStringFromFile(engine::FileUtils::instance().writablePath() + key);
}

bool PF::keep_aside(const std::string& key) {
    const std::string path = engine::FileUtils::instance().writablePath() + key;
    const std::string backup = path + ".bad";
    // The rename moves the file away from its key and replaces an earlier backup of the same name.
    if (std::rename(path.c_str(), backup.c_str()) != 0) {
        engine::Log::error(kLogTag, "save file " + path + " cannot be read and cannot be kept aside: " +
                                        std::strerror(errno));
        return false;
    }
    engine::Log::error(kLogTag, "save file " + path + " cannot be read; it is kept as " + backup);
    return true;
}

void PF::write_string(const std::string& key, const std::string& text) {
    replaceFile(engine::FileUtils::instance().writablePath() + key, text);
}

void PF::write_string(const std::string& directory, const std::string& file_name, const std::string& text) {
    if (directory.empty()) {
        return;
    }
    replaceFile(engine::withTrailingSeparator(directory) + file_name, text);
}

// The same tag opens and closes a value: "[a]5[a]" with key "a" gives "5". A missing tag, a lone
// tag and an empty value all give "", so callers cannot tell them apart.
std::string PF::key(const std::string& text, const std::string& key) {
    const std::string tag = "[" + key + "]";
    const std::size_t first = text.find(tag);
    if (first == std::string::npos) {
        return "";
    }
    const std::size_t value_start = first + tag.size();
    const std::size_t second = text.find(tag, value_start);
    if (second == std::string::npos) {
        return "";
    }
    return text.substr(value_start, second - value_start);
}

// Reads up to the first character that is no digit: "12x" gives 12, and text without a leading
// number gives 0, which is therefore also what key_decimal gives for a missing key.
std::int64_t PF::decimal(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

std::int64_t PF::key_decimal(const std::string& text, const std::string& key) {
    return decimal(PF::key(text, key));
}

std::string PF::key_format(const std::string& text, const std::string& key) {
    std::string value = PF::key(text, key);
    format_string(value);
    return value;
}

// Drops the characters that would break a saved text: brackets could form a tag for key, and a NUL
// would end the file early in replaceFile.
std::string PF::key_saved_text(const std::string& text, const std::string& key) {
    std::string value = PF::key(text, key);
    // Cleaned after the removal, which may leave blank lines or a line break at an end.
    value.erase(std::remove_if(value.begin(), value.end(), [](char c) { return c == '\0' || c == '[' || c == ']'; }),
                value.end());
    format_string(value);
    return value;
}

void PF::format_string(std::string& text) {
    replaceall(text, "\r", "");
    replaceall(text, "\t", "");
    replaceall(text, " ", "");
    if (text.size() >= 2) {
        // One pass is not enough: three line breaks become two, because the search resumes behind
        // each replacement.
        while (text.find("\n\n") != std::string::npos) {
            replaceall(text, "\n\n", "\n");
        }
    }
    // Runs are single by now, so removing one line break at each end is enough.
    if (!text.empty() && text.front() == '\n') {
        text.erase(0, 1);
    }
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
}

void PF::replaceall(std::string& text, const std::string& pattern, const std::string& replacement) {
    if (pattern.empty()) {
        return;
    }
    // Resumes behind the inserted text, so a replacement that contains the pattern cannot loop
    // forever.
    for (std::size_t at = text.find(pattern); at != std::string::npos;
         at = text.find(pattern, at + replacement.size())) {
        text.replace(at, pattern.size(), replacement);
    }
}

std::vector<std::string> PF::spilt(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        for (char character : text) {
            pieces.emplace_back(1, character);
        }
        return pieces;
    }
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The rest after the last separator counts even when empty: "a,b," split at "," gives "a", "b"
    // and "", and an empty text gives one empty piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

PF::Matrix<int> PF::spilt_matrix_int(std::string text, const std::string& separator, int rows, int columns,
                                     int default_value) {
    return readGrid<int>(std::move(text), separator, rows, columns, default_value,
                         [](const std::string& piece) { return std::atoi(piece.c_str()); });
}

PF::Matrix<std::string> PF::spilt_matrix_string(std::string text, const std::string& separator, int rows,
                                                int columns, const std::string& default_value) {
    return readGrid<std::string>(std::move(text), separator, rows, columns, default_value,
                                 [](const std::string& piece) { return piece; });
}

std::string PF::key_tmx_matrix(const std::string& tmx, const std::string& layer_name) {
    const std::size_t layer = tmx.find("<layer name=\"" + layer_name + "\"");
    if (layer == std::string::npos) {
        return "";
    }
    const std::string data_tag = "<data encoding=\"csv\">";
    // Searched from the layer's tag onward, so the data of earlier layers is passed over.
    const std::size_t data = tmx.find(data_tag, layer);
    if (data == std::string::npos) {
        return "";
    }
    const std::size_t grid_start = data + data_tag.size();
    const std::size_t grid_end = tmx.find("</data>", grid_start);
    if (grid_end == std::string::npos) {
        return "";
    }
    std::string grid = tmx.substr(grid_start, grid_end - grid_start);
    format_string(grid);
    return grid;
}

// Draws k different indices below n by taking each one out of the pool. With k above n it returns
// all n in ascending order without calling rand; with k equal to n it returns them shuffled.
std::vector<int> PF::of_random_indices(int n, int k) {
    std::vector<int> result;
    if (n <= 0 || k <= 0) {
        return result;
    }
    std::vector<int> pool;
    for (int index = 0; index < n; ++index) {
        pool.push_back(index);
    }
    if (n < k) {
        return pool;
    }
    while (static_cast<int>(result.size()) < k) {
        const std::size_t at = static_cast<std::size_t>(std::rand()) % pool.size();
        result.push_back(pool[at]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return result;
}
