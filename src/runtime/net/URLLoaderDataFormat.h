#pragma once

namespace runtime::net {

struct URLLoaderDataFormat {
    static constexpr const char* TEXT = "text";
    static constexpr const char* BINARY = "binary";
    static constexpr const char* VARIABLES = "variables";
};

}
