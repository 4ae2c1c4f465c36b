#pragma once

#include <string>

namespace fixture {

// A rule that makes the server misbehave for the requests it matches.
//
// Written as TARGET:KIND[=N][:TIMES], for example "2/2:status=500:1", "*.zip:cut=100",
// "/yunfan/entrance/*:drop", "version.json:badmd5". TARGET is a module action "MOD/ACT" of
// the command script, or a path pattern: with a leading "/" or "*" a glob over the whole
// path ("*" crosses "/"), otherwise a path suffix ("cmd.php", ".zip"). TIMES counts the next
// matching requests; without it the rule holds for good.
struct Fault {
    enum class Kind {
        Delay,    // =N milliseconds before the answer
        Hang,     // never answers (until the server stops)
        Drop,     // closes the connection without an answer
        NotJson,  // answers 200 with a body that is not JSON
        Status,   // =N: answers with that HTTP status
        Cut,      // =N: the first N bytes of the body as the whole answer; the version file
                  // describes the cut file (a truncated archive, as a bad upload leaves it)
        BadSize,  // the version file names wrong sizes
        BadMd5,   // the version file names wrong digests
        File,     // =NAME: a static file asked is answered with static/NAME instead (a switch
                  // of the server that no tap turns, for one start: "chongzhipaihang.json:file=x.json:1")
    };

    std::string target;
    Kind kind = Kind::Drop;
    long value = 0;
    // The file a File rule answers with: a plain name of the static folder.
    std::string file;
    // Requests left to spoil; negative: every one.
    int remaining = -1;

    // Throws std::invalid_argument with the reason for a malformed rule.
    static Fault parse(const std::string& rule);
    std::string text() const;

    // `mod` and `act` are negative for requests that are not module actions.
    bool matches(const std::string& path, int mod, int act) const;
};

}
