#pragma once
// A fresh, empty asset tree for one test; the previous asset root comes back afterwards.

#include <string>

class TempAssetRoot {
public:
    TempAssetRoot();
    ~TempAssetRoot();
    TempAssetRoot(const TempAssetRoot&) = delete;
    TempAssetRoot& operator=(const TempAssetRoot&) = delete;

    // Writes an asset file, making its folders; name is relative to the root.
    void write(const std::string& name, const std::string& content) const;

private:
    std::string path_;
    std::string previous_;
};
