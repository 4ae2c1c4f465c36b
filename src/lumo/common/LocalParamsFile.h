#pragma once

#include <string>

#include "runtime/Value.h"

namespace lumo::common {

// The one reader and writer of "localParams.json", shared by the game's store and the
// start-up stage's copy. The file is one compact JSON object in UTF-8.
//
// Reading accepts a UTF-8 byte-order mark. A file that cannot be read, is not JSON or holds
// no object is moved aside as "localParams.json.broken" (".broken.1", ".broken.2", ... when
// taken) with a log line, and the defaults are written in its place, so nothing it held is
// destroyed. Writes go to a temporary file that is renamed into place.
class LocalParamsFile {
public:
    static constexpr const char* FILE_NAME = "localParams.json";

    // The file's path in the storage directory.
    static std::string path();

    // The stored object; a missing or broken file gives `defaults`, which are then written.
    static runtime::Value load(const runtime::Value& defaults);
    // Writes the whole object; false (with a log line) when the write failed.
    static bool save(const runtime::Value& params);

private:
    static void moveAside(const std::string& file, const std::string& why);
};

}
