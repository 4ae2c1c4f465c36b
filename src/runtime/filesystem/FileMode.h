#pragma once

namespace runtime::filesystem {

struct FileMode {
    static constexpr const char* READ = "read";
    // Replaces the whole file when the stream is closed.
    static constexpr const char* WRITE = "write";
    static constexpr const char* APPEND = "append";
    static constexpr const char* UPDATE = "update";
};

}
