#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// A fresh directory under the system's temporary folder ("lumo-test-<pid>-XXXXXX"), removed
// with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return mPath; }
    // path() + "/" + relative.
    std::string operator/(const std::string& relative) const { return mPath + "/" + relative; }

    // Whole-file helpers for fixtures.
    static void write(const std::string& path, const std::string& content);
    static std::string read(const std::string& path);
    static std::vector<uint8_t> readBytes(const std::string& path);

private:
    std::string mPath;
};

}
