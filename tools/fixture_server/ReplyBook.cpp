/*
 * Finds the JSON that answers a game command in files under the world folder and shapes it into
 * the message list the client gets. A lookup runs in a fixed order: pick names the file, load
 * parses it, merged lays a player's patch over the shared answer, and expand swaps in the
 * {"$file"} objects. Files are read again on each lookup, so an edit counts from the next one. An
 * absent answer is an empty optional while a broken file raises BadWorldFile; table turns both
 * cases into undefined.
 */
#include "ReplyBook.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/JSON.h"

namespace fixture {

using runtime::Value;
namespace fs = std::filesystem;

namespace {

// "$file" inside "$file" is followed this deep; a loop stops here instead of the server.
constexpr int MAX_FILE_DEPTH = 8;

// The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, because an empty string is found at every position and the loop
// would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// One part of a path, taken from a request or an open id: no folder of its own.
bool isSafeName(const std::string& name) { return isSafeRelative(name) && name.find('/') == std::string::npos; }

// A number stored as a double counts when it survives the trip through int32: 3.0 passes, while
// 3.5 and values beyond the int32 range come back changed and are refused.
bool isInteger(const Value& value) { return value.isInt() || (value.isNumber() && value.toNumber() == static_cast<double>(value.toInt32())); }

}

bool isSafeRelative(const std::string& path)
{
    // An empty path counts as unfit as well, which lets callers pass "" for "no name" and have it
    // refused here.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
        return false;
    size_t pos = 0;
    // The bound is <= so that a trailing slash is noticed: for "a/" the second round starts at 2,
    // the size of the text, and finds an empty part. For "a/b" the last part moves pos to 4, past
    // the size of 3, and the loop ends.
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string::npos)
            slash = path.size();
        std::string part = path.substr(pos, slash - pos);
        // One test on the leading dot covers ".", ".." and hidden names alike.
        if (part.empty() || part.front() == '.')
            return false;
        pos = slash + 1;
    }
    return true;
}

Value ReplyBook::table(const std::string& name) const
{
    if (!isSafeName(name))
        return Value();
    // The ".." comes from this code and not from the caller; `name` has been checked to be a
    // single path part.
    std::ifstream in(fs::path(mRoot) / ".." / "respack" / "dat" / (name + ".json"), std::ios::binary);
    if (!in)
        in = std::ifstream(fs::path(FIXTURE_TABLES_DIR) / (name + ".json"), std::ios::binary);
    if (!in)
        return Value();
    std::ostringstream text;
    text << in.rdbuf();
    // Bad JSON reads the same as a missing table here, unlike load, which throws.
    try {
        return runtime::JSON::parse(text.str());
    } catch (const std::exception&) {
        return Value();
    }
}

std::optional<Value> ReplyBook::find(const std::string& openId, int mod, int act, const Value& request) const
{
    // Cleared first, so that a lookup without an answer, or one that throws in pick, does not
    // leave the name of an earlier file behind.
    mLastFile.clear();
    // An open id that is no plain name skips the player's folder and still gets the shared answer.
    std::string own = isSafeName(openId) ? pick("world/players/" + openId + "/", mod, act, request) : "";
    std::string shared = pick("world/", mod, act, request);
    if (own.empty() && shared.empty())
        return std::nullopt;
    Value data = load(own.empty() ? shared : own);
    mLastFile = own.empty() ? shared : own;
    // "_merge" has a meaning in a player's own file; in a shared file it stays ordinary data.
    // Shared {"a":{"x":1,"y":2}} under an own file {"_merge":{"a":{"x":5}},"b":3} gives
    // {"a":{"x":5,"y":2},"b":3}.
    if (!own.empty() && data.isObject() && data.has("_merge")) {
        const Value& patch = data["_merge"];
        if (!patch.isObject())
            throw BadWorldFile(own, "\"_merge\" is not an object");
        // With no shared answer the patch is laid over an empty object and so becomes the answer
        // by itself.
        Value base = shared.empty() ? Value::newObject() : load(shared);
        Value out = merged(base, patch);
        // Keys beside "_merge" are set after the merge and replace whole values; they are not
        // merged key by key.
        for (const auto& [key, value] : data.asObject().entries()) {
            if (key != "_merge")
                out.set(key, value);
        }
        data = out;
    }
    // Expansion comes after the merge, so a patch works on the {"$file"} object itself and not on
    // the content of the file it names.
    return expand(std::move(data), mLastFile, 0);
}

// Reads one exact file: there is no shared fallback, no "_merge", and lastFile keeps its value.
std::optional<Value> ReplyBook::findOwn(const std::string& openId, int mod, const std::string& name) const
{
    if (!isSafeName(openId) || !isSafeName(name))
        return std::nullopt;
    const std::string file = "world/players/" + openId + "/" + std::to_string(mod) + "/" + name + ".json";
    // The overload taking an error code reports a failed check as "no such file" instead of
    // throwing.
    std::error_code error;
    if (!fs::is_regular_file(fs::path(mRoot) / file, error))
        return std::nullopt;
    return expand(load(file), file, 0);
}

// Checks from the most specific file to the least. With mod 4, act 2, a by.json naming "id" and a
// request {"id":7}, it tries 4/2/7.json, then 4/2/default.json, then 4/2.json.
std::string ReplyBook::pick(const std::string& folder, int mod, int act, const Value& request) const
{
    std::string base = folder + std::to_string(mod) + "/" + std::to_string(act);
    fs::path root(mRoot);
    std::error_code error;
    if (fs::is_regular_file(root / (base + "/by.json"), error)) {
        Value by = load(base + "/by.json");
        if (!by.isObject() || !by["field"].isString() || by["field"].asString().empty())
            throw BadWorldFile(base + "/by.json", "names no request field (want {\"field\": \"name\"})");
        const Value& value = request.isObject() ? request[by["field"].asString()] : Value();
        // Only a plain name chooses a file: the request cannot steer the path out of the folder.
        std::string chosen = value.isString() || value.isNumber() || value.isBool() ? value.toString() : "";
        // A field that is missing or holds an object or a list leaves `chosen` empty, which
        // isSafeName refuses, so the search moves on to default.json.
        if (isSafeName(chosen) && fs::is_regular_file(root / (base + "/" + chosen + ".json"), error))
            return base + "/" + chosen + ".json";
        if (fs::is_regular_file(root / (base + "/default.json"), error))
            return base + "/default.json";
    }
    if (fs::is_regular_file(root / (base + ".json"), error))
        return base + ".json";
    return {};
}

Value ReplyBook::load(const std::string& relative) const
{
    if (!isSafeRelative(relative))
        throw BadWorldFile(relative, "not a path inside the world's folder");
    std::ifstream in(fs::path(mRoot) / relative, std::ios::binary);
    if (!in)
        throw BadWorldFile(relative, "no such file");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    try {
        // The origin is filled in before parsing, so "{origin}" works anywhere in the text, inside
        // longer strings and keys too.
        return runtime::JSON::parse(replaceAll(bytes.str(), "{origin}", mOrigin));
    } catch (const std::exception& e) {
        throw BadWorldFile(relative, std::string("bad JSON: ") + e.what());
    }
}

// Walks lists and objects to the bottom. `file` is the file the value came from and serves the
// error texts; `depth` counts files entered through "$file", not levels of nesting within one
// file.
Value ReplyBook::expand(Value value, const std::string& file, int depth) const
{
    if (value.isArray()) {
        for (auto& item : value.asArray())
            item = expand(item, file, depth);
        return value;
    }
    if (!value.isObject())
        return value;
    // "$file" has to be the sole key. An object with further keys is kept and its members are
    // walked like those of others.
    if (value.asObject().size() == 1 && value.has("$file")) {
        const Value& name = value["$file"];
        if (!name.isString() || !isSafeRelative(name.asString()))
            throw BadWorldFile(file, "\"$file\" is not a path inside world/");
        // The starting file has depth 0, so a chain may enter eight further files; a "$file" found
        // in the eighth of them throws.
        if (depth >= MAX_FILE_DEPTH)
            throw BadWorldFile(file, "\"$file\" nested deeper than " + std::to_string(MAX_FILE_DEPTH));
        std::string inner = "world/" + name.asString();
        std::error_code error;
        if (!fs::is_regular_file(fs::path(mRoot) / inner, error))
            throw BadWorldFile(inner, "no such file (\"$file\" of " + file + ")");
        // The loaded content is expanded under its own name, so an error further down names the
        // inner file.
        return expand(load(inner), inner, depth + 1);
    }
    for (auto& [key, item] : value.asObject().entries())
        item = expand(item, file, depth);
    return value;
}

// Lists are replaced whole, and a null in the patch replaces the value rather than removing the
// key. Keys found in just one of the two objects are kept.
Value ReplyBook::merged(const Value& base, const Value& patch)
{
    if (!base.isObject() || !patch.isObject())
        return patch;
    Value out = Value::newObject();
    for (const auto& [key, value] : base.asObject().entries())
        out.set(key, value);
    for (const auto& [key, value] : patch.asObject().entries())
        out.set(key, base.has(key) ? merged(base[key], value) : value);
    return out;
}

// Without "_list" the order is the data itself, then `pushed`, then the "_with" messages. With
// "_list" the given mod and act are not used, since each item brings its own.
Value ReplyBook::messages(int mod, int act, Value data, const Value& pushed, const std::string& file)
{
    auto message = [](int m, int a, Value d) {
        Value out = Value::newObject();
        out.set("mod", m);
        out.set("act", a);
        out.set("data", std::move(d));
        return out;
    };
    Value list = Value::newArray();
    if (data.isObject() && data.has("_list")) {
        const Value& given = data["_list"];
        if (!given.isArray())
            throw BadWorldFile(file, "\"_list\" is not a list");
        for (size_t i = 0; i < given.length(); ++i) {
            const Value& m = given[i];
            if (!m.isObject() || !isInteger(m["mod"]) || !isInteger(m["act"]))
                throw BadWorldFile(file, "\"_list\" item " + std::to_string(i) + " is not {mod, act, data}");
            list.push(message(m["mod"].toInt32(), m["act"].toInt32(), m["data"]));
        }
        for (size_t i = 0; pushed.isArray() && i < pushed.length(); ++i)
            list.push(pushed[i]);
    } else {
        Value with = Value::newArray();
        if (data.isObject()) {
            if (data.has("_act")) {
                if (!isInteger(data["_act"]))
                    throw BadWorldFile(file, "\"_act\" is not an action id");
                // With mod 5 and act 1, {"_act":9,"x":1} goes out as {mod 5, act 9, data {"x":1}}.
                // The key is removed so that the client does not see it as data.
                act = data["_act"].toInt32();
                data.asObject().remove("_act");
            }
            if (data.has("_with")) {
                if (!data["_with"].isArray())
                    throw BadWorldFile(file, "\"_with\" is not a list");
                // Taken out before the data is moved into its message, then appended at the end as
                // it stands.
                with = data["_with"];
                data.asObject().remove("_with");
            }
        }
        list.push(message(mod, act, std::move(data)));
        for (size_t i = 0; pushed.isArray() && i < pushed.length(); ++i)
            list.push(pushed[i]);
        for (size_t i = 0; i < with.length(); ++i)
            list.push(with[i]);
    }
    return list;
}

}
