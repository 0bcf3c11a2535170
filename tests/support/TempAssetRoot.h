#pragma once
// A fresh, empty asset root for one test, with a helper to put files in it; the previous root comes back
// afterwards.

#include <string>
#include <vector>

class TempAssetRoot {
public:
    TempAssetRoot();
    ~TempAssetRoot();
    TempAssetRoot(const TempAssetRoot&) = delete;
    TempAssetRoot& operator=(const TempAssetRoot&) = delete;

    // The directory, ending with '/'.
    const std::string& path() const { return path_; }
    // Writes an asset (folders are made as needed).
    void write(const std::string& name, const std::string& text) const;
    void write(const std::string& name, const std::vector<unsigned char>& bytes) const;

private:
    std::string path_;
    std::string previous_;
};
