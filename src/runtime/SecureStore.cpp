#include "runtime/SecureStore.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/filesystem/AtomicWrite.h"
#include "runtime/filesystem/File.h"

namespace runtime {

namespace {

// File layout: "LSS1", then per item a 32-bit big-endian name length, the name, a 32-bit
// big-endian data length and the data, to the end of the file.
constexpr std::string_view MAGIC = "LSS1";
using Items = std::map<std::string, std::string, std::less<>>;

void putLength(std::string& out, size_t n)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((n >> shift) & 0xFF);
}

std::optional<std::string_view> take(std::string_view& in)
{
    if (in.size() < 4)
        return std::nullopt;
    size_t n = 0;
    for (int i = 0; i < 4; ++i)
        n = (n << 8) | static_cast<unsigned char>(in[static_cast<size_t>(i)]);
    in.remove_prefix(4);
    if (n > in.size())
        return std::nullopt;
    std::string_view part = in.substr(0, n);
    in.remove_prefix(n);
    return part;
}

std::optional<Items> parse(std::string_view in)
{
    if (!in.starts_with(MAGIC))
        return std::nullopt;
    in.remove_prefix(MAGIC.size());
    Items items;
    while (!in.empty()) {
        auto name = take(in);
        auto data = name ? take(in) : std::nullopt;
        if (!data)
            return std::nullopt;
        items[std::string(*name)] = std::string(*data);
    }
    return items;
}

Items load()
{
    std::string file = SecureStore::path();
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return {};
    // A file someone opened up to others is closed again before it is read.
    if ((st.st_mode & 077) != 0)
        ::chmod(file.c_str(), 0600);
    auto items = parse(filesystem::readWholeFile(file));
    if (!items) {
        std::string aside = file + ".damaged";
        ::rename(file.c_str(), aside.c_str());
        trace("SecureStore: damaged store moved to " + aside);
        return {};
    }
    return *items;
}

void save(const Items& items)
{
    std::string out(MAGIC);
    for (auto& [name, data] : items) {
        putLength(out, name.size());
        out += name;
        putLength(out, data.size());
        out += data;
    }
    std::string file = SecureStore::path();
    filesystem::createDirectories(file.substr(0, file.find_last_of('/')), 0700);
    filesystem::writeFileAtomically(file, out, true);
}

void requireName(std::string_view name)
{
    if (name.empty())
        throw ArgumentError("Error #2007: Parameter name must be non-null.", 2007);
}

}

std::string SecureStore::path() { return filesystem::File::applicationStorageDirectoryPath() + "/secure-store.bin"; }

Ref<utils::ByteArray> SecureStore::getItem(std::string_view name)
{
    requireName(name);
    Items items = load();
    auto it = items.find(name);
    if (it == items.end())
        return nullptr;
    return make<utils::ByteArray>(reinterpret_cast<const uint8_t*>(it->second.data()), it->second.size());
}

void SecureStore::setItem(std::string_view name, const utils::ByteArray& data)
{
    requireName(name);
    Items items = load();
    items[std::string(name)] = std::string(data.bytes().begin(), data.bytes().end());
    save(items);
}

void SecureStore::setItem(std::string_view name, const Ref<utils::ByteArray>& data)
{
    if (!data)
        throw ArgumentError("Error #2007: Parameter data must be non-null.", 2007);
    setItem(name, *data);
}

void SecureStore::removeItem(std::string_view name)
{
    requireName(name);
    Items items = load();
    if (items.erase(std::string(name)))
        save(items);
}

void SecureStore::reset()
{
    std::string file = path();
    ::unlink(file.c_str());
}

}
