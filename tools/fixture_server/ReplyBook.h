#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "runtime/Value.h"

namespace fixture {

// A world file that cannot answer: bad JSON, a missing "$file", a "by.json" naming no field,
// a reply form of the wrong shape. Carries the file (relative to the world's folder) so the
// log can name it.
class BadWorldFile : public std::runtime_error {
public:
    BadWorldFile(std::string file, const std::string& what) : std::runtime_error(file + ": " + what), mFile(std::move(file)) { }
    const std::string& file() const { return mFile; }

private:
    std::string mFile;
};

// The reply files of the game server's commands under "world/" of the world's folder, and
// the forms a reply file may take (docs/FIXTURE_WORLD.md). For one command the first of these
// answers, the player's own folder ("world/players/<open id>/") before the shared one:
//   <mod>/<act>/<value>.json   when <mod>/<act>/by.json names a request field holding value
//   <mod>/<act>/default.json   when by.json is there
//   <mod>/<act>.json
// A player's file {"_merge": {...}} is merged over what the shared folder answers.
class ReplyBook {
public:
    ReplyBook(std::string root, std::string origin) : mRoot(std::move(root)), mOrigin(std::move(origin)) { }

    // The data of the file answering mod/act for this player and request, "_merge" applied
    // and every {"$file": ...} replaced; none when no file answers. Throws BadWorldFile.
    std::optional<runtime::Value> find(const std::string& openId, int mod, int act, const runtime::Value& request) const;
    // A player's own file `<mod>/<name>.json` that no action answers (a module's seed state),
    // every {"$file": ...} replaced; none when the player has no such file.
    std::optional<runtime::Value> findOwn(const std::string& openId, int mod, const std::string& name) const;

    // The reply list [{mod, act, data}, ...] of the data a file (or a handler) gave: "_list"
    // is the whole list (`pushed` after it); "_act" sends the data under another action of the module; "_with"
    // messages follow it, after `pushed`. Throws BadWorldFile (naming `file`) for a form of
    // the wrong shape.
    static runtime::Value messages(int mod, int act, runtime::Value data, const runtime::Value& pushed, const std::string& file);

    // Objects merged key by key, recursively; anything else in `patch` replaces.
    static runtime::Value merged(const runtime::Value& base, const runtime::Value& patch);

    // The value with every {"$file": ...} replaced (a handler's reply takes the forms of a file's).
    runtime::Value expanded(runtime::Value value, const std::string& file) const { return expand(std::move(value), file, 0); }

    // A data table of the game, the tables the client's pack is built from: `<world
    // folder>/../respack/dat/<name>.json`, else the source tree's; undefined when missing or unreadable.
    runtime::Value table(const std::string& name) const;

    // The file that answered the last find (for messages and log lines).
    const std::string& lastFile() const { return mLastFile; }

private:
    // The file answering in one folder ("world/" or a player's), or "" when none.
    std::string pick(const std::string& folder, int mod, int act, const runtime::Value& request) const;
    runtime::Value load(const std::string& relative) const;
    runtime::Value expand(runtime::Value value, const std::string& file, int depth) const;

    std::string mRoot;
    std::string mOrigin;
    mutable std::string mLastFile;
};

// A relative path that stays inside its folder: no absolute path, no "..", no empty or hidden
// parts, no backslash or NUL.
bool isSafeRelative(const std::string& path);

}
