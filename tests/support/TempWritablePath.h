#pragma once
// A fresh, empty writable directory for one test; the previous writable path comes back afterwards.

#include <string>

class TempWritablePath {
public:
    TempWritablePath();
    ~TempWritablePath();
    TempWritablePath(const TempWritablePath&) = delete;
    TempWritablePath& operator=(const TempWritablePath&) = delete;

    // The directory, ending with '/'.
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
};
