#pragma once

#include <string>

namespace fixture {

// How the server answers one request.
struct Reply {
    enum class Kind {
        Body,
        // Holds the request open until the server is released or stopped.
        Hang,
        // Drops the connection after the request was read, before any answer.
        Reset,
    };

    Kind kind = Kind::Body;
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    // Waits this long before answering.
    int delayMs = 0;
    // With a Body: sends only this many bytes of it, then holds the connection without a
    // byte more until the server is released, and drops it (a transfer that stalls).
    long stallAfter = -1;
    // Sent as the Location header when not empty (a redirect's target).
    std::string location = {};

    static Reply text(std::string body, int status = 200) { return { Kind::Body, status, std::move(body) }; }
    static Reply json(std::string body) { return { Kind::Body, 200, std::move(body), "application/json; charset=utf-8" }; }
};

}
