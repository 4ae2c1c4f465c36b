#pragma once

namespace runtime::net {

struct URLRequestMethod {
    static constexpr const char* GET = "GET";
    static constexpr const char* POST = "POST";
};

}
