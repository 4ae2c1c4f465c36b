/*
 * Keeps the table of action handlers and kept parts, and gives each turn its view of the reply
 * files and the player's kept state. Static registrars fill the table at start, and handlerFor
 * looks up the handler for a command. A kept part is copied out of its listing file once, changed
 * in place by handlers, and written back over the file's data whenever that listing is answered.
 * The free functions at the end copy, search and edit the lists that handlers work on.
 */
#include "world/Handlers.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ReplyBook.h"
#include "runtime/JSON.h"

namespace fixture::world {

using runtime::Value;

namespace {

struct Registry {
    std::map<std::pair<int, int>, Handler> actions;
    // Kept in registration order. A pointer from partNamed holds only until the next part is
    // added, as the vector may move its elements.
    std::vector<Part> parts;
};

// Built on first use: the registrars of other files run before main in no set order.
Registry& registry()
{
    static Registry instance;
    return instance;
}

// Splits at the dots: "team.members" gives "team" from 0 to 4 and "members" from 5 to 12, then pos
// 13 ends the loop. At least one key comes back, so putAt may take the last.
std::vector<std::string> keysOf(const std::string& path)
{
    std::vector<std::string> keys;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t dot = std::min(path.find('.', pos), path.size());
        keys.push_back(path.substr(pos, dot - pos));
        pos = dot + 1;
    }
    return keys;
}

Value at(const Value& data, const std::string& path)
{
    Value here = data;
    for (const auto& key : keysOf(path))
        here = here[key];
    return here;
}

// Writes into data itself: each step holds a handle to the nested object, not a copy. A step on
// the way that is missing or no object is replaced by a new object.
void putAt(const Value& data, const std::string& path, Value value)
{
    auto keys = keysOf(path);
    Value here = data;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        if (!here[keys[i]].isObject())
            here.set(keys[i], Value::newObject());
        here = here[keys[i]];
    }
    here.set(keys.back(), std::move(value));
}

const Part* partNamed(const std::string& name)
{
    for (const auto& part : registry().parts) {
        if (part.name == name)
            return &part;
    }
    return nullptr;
}

// Two files answering one action would make the answer depend on the order of static
// initialisation; the server refuses to start instead.
void add(std::pair<int, int> key, Handler handler)
{
    // emplace leaves an existing entry as it was and reports false, which is how a duplicate
    // shows.
    if (!registry().actions.emplace(key, std::move(handler)).second) {
        std::fprintf(stderr, "fixture world: two handlers for %d/%d\n", key.first, key.second);
        std::abort();
    }
}

}

Registrar::Registrar(std::initializer_list<Action> actions, std::initializer_list<Part> parts)
{
    Registry& r = registry();
    for (const auto& part : parts) {
        // Parts of one listing share its one handler.
        bool listed = std::any_of(r.parts.begin(), r.parts.end(),
            [&](const Part& other) { return other.mod == part.mod && other.act == part.act; });
        r.parts.push_back(part);
        if (listed)
            continue;
        add(std::pair(part.mod, part.act), [](Turn& turn) {
            // Nothing kept and no file: unscripted, as any action without a file.
            bool kept = false;
            // The registry is read when the request comes, so parts registered later for the same
            // action count too.
            for (const auto& p : registry().parts)
                kept = kept || (p.mod == turn.mod() && p.act == turn.act() && turn.isKept(p.name));
            return kept || turn.hasFile(turn.mod(), turn.act()) ? turn.listing(turn.mod(), turn.act()) : Value();
        });
    }
    for (const auto& action : actions)
        add(std::pair(action.mod, action.act), action.handler);
}

// The pointer stays good while the entry exists, since adding to a std::map does not move its
// elements.
const Handler* handlerFor(int mod, int act)
{
    auto found = registry().actions.find({ mod, act });
    return found == registry().actions.end() ? nullptr : &found->second;
}

Value Turn::file(int mod, int act) const
{
    auto data = mBook.find(mOpenId, mod, act, mRequest);
    return data && data->isObject() ? *data : Value::newObject();
}

// Counts an answer of whatever type, while file() turns one that is no object into an empty
// object.
bool Turn::hasFile(int mod, int act) const { return mBook.find(mOpenId, mod, act, mRequest).has_value(); }

Value Turn::table(const std::string& name) const { return mBook.table(name); }

Value Turn::ownFile(int mod, const std::string& name) const
{
    auto data = mBook.findOwn(mOpenId, mod, name);
    return data ? *data : Value();
}

Value Turn::sharedFile(int mod, int act) const
{
    auto data = mBook.find("", mod, act, mRequest);
    return data && data->isObject() ? *data : Value::newObject();
}

Value Turn::listing(int mod, int act) const
{
    Value data = file(mod, act);
    for (const auto& part : registry().parts) {
        // Looks in the map directly, because kept() would seed the part and a mere listing would
        // then count as a change.
        auto kept = mKept.find(part.name);
        // Copied, so that later changes to the kept list cannot reach a reply already built.
        if (part.mod == mod && part.act == act && kept != mKept.end())
            putAt(data, part.path, copyOf(kept->second));
    }
    return data;
}

// The first call fixes the seed; later ones return the same list without reading the file. A name
// with no registered part, or a path that holds no array, starts as an empty list.
Value Turn::kept(const std::string& name)
{
    auto found = mKept.find(name);
    if (found != mKept.end())
        return found->second;
    Value list = Value::newArray();
    if (const Part* part = partNamed(name)) {
        // Seeded as a plain listing would see it, whatever the request that changes it.
        auto listed = mBook.find(mOpenId, part->mod, part->act, Value::newObject());
        Value seed = listed ? at(*listed, part->path) : Value();
        if (seed.isArray())
            list = copyOf(seed);
    }
    // The stored and the returned value share one list, so a handler's push or edit needs no
    // saving step.
    mKept[name] = list;
    return list;
}

void Turn::push(int mod, int act, Value data)
{
    Value message = Value::newObject();
    message.set("mod", mod);
    message.set("act", act);
    message.set("data", std::move(data));
    mPushed.push(std::move(message));
}

// Goes through JSON text to get a deep copy that shares no object or array with the source; plain
// values are returned as they are.
Value copyOf(const Value& value)
{
    return value.isObject() || value.isArray() ? runtime::JSON::parse(runtime::JSON::stringify(value)) : value;
}

// Returns the record in the list, not a copy, so setting a field on it changes the list; useTokens
// lowers the token count this way. Loose equality lets the number 5 match the text "5".
Value findBy(const Value& list, const std::string& key, const Value& value)
{
    for (size_t i = 0; list.isArray() && i < list.length(); ++i) {
        if (list[i].isObject() && list[i][key].looseEquals(value))
            return list[i];
    }
    return Value();
}

size_t removeBy(const Value& list, const std::string& key, const Value& value)
{
    if (!list.isArray())
        return 0;
    // Takes out every match, not just the first as findBy does, and leaves entries that are no
    // objects.
    return erase_if(list.asArray(), [&](const Value& item) { return item.isObject() && item[key].looseEquals(value); });
}

void updateWorn(Turn& turn, const char* memberKey, const Value& item)
{
    // A negative teamMember means no member wears the item, so the line-up is left alone.
    if (item["teamMember"].toInt32() < 0)
        return;
    Value member = findBy(turn.kept("members"), "teamMember", item["teamMember"]);
    const Value& worn = member[memberKey];
    for (size_t i = 0; worn.isArray() && i < worn.length(); ++i) {
        // The worn entry is a separate copy of the bag's record, so this must be called after each
        // change to the item for the two to agree.
        if (worn[i]["uid"].looseEquals(item["uid"]))
            worn.asArray()[i] = copyOf(item);
    }
}

std::string md5Hex(const std::string& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static const char* HEX = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < length; ++i) {
        // High half first: byte 0xA7 becomes "a7". MD5 gives 16 bytes, so the result has 32
        // characters.
        out.push_back(HEX[digest[i] >> 4]);
        out.push_back(HEX[digest[i] & 15]);
    }
    return out;
}

}
