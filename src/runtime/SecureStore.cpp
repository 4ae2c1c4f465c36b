/*
 * Reads, writes and removes named byte items, going to the desktop's secret service first and to
 * one sealed file otherwise. The file is handled whole: load turns it into a map, a method changes
 * the map, and save serialises, seals and replaces it. load has to come before save, because save
 * writes exactly the map it is given and anything else the file held is lost. The key sits in a
 * file of its own, checked by readKey and created by makeKey when save finds none. No item or key
 * is kept in memory between calls.
 */
#include "runtime/SecureStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/SecureStoreService.h"
#include "runtime/filesystem/AtomicWrite.h"
#include "runtime/filesystem/File.h"

namespace runtime {

namespace {

// File layout: "LSS2", a 12-byte nonce, the sealed item list, a 16-byte tag. The item list
// is, per item, a 32-bit big-endian name length, the name, a 32-bit big-endian data length
// and the data. An earlier version wrote "LSS1" and the item list in the clear.
constexpr std::string_view SEALED = "LSS2";
constexpr std::string_view CLEAR = "LSS1";
// AES-256 takes a 32-byte key, 12 bytes is the nonce length GCM uses unless told otherwise, and 16
// bytes is the full GCM tag. Changing one of these makes existing files unreadable.
constexpr size_t KEY_BYTES = 32;
constexpr size_t NONCE_BYTES = 12;
constexpr size_t TAG_BYTES = 16;

using Items = std::map<std::string, std::string, std::less<>>;

// Plain text and key bytes are wiped when they go.
struct Wiped {
    Wiped() = default;
    explicit Wiped(std::string b) : bytes(std::move(b)) {}
    // Declaring the moves removes the copies, so a secret cannot be duplicated by passing a Wiped
    // by value.
    Wiped(Wiped&&) = default;
    Wiped& operator=(Wiped&&) = default;
    // Wipes the capacity, not just the size, to reach bytes beyond the current end of the string.
    ~Wiped() { OPENSSL_cleanse(bytes.data(), bytes.capacity()); }
    std::string bytes;
};

// Appends the high byte first: 300 (0x012C) becomes 00 00 01 2C.
void putLength(std::string& out, size_t n)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((n >> shift) & 0xFF);
}

// Takes one length-prefixed part off the front of the view, which points into the caller's buffer.
// For 00 00 00 03 'a' 'b' 'c' it returns "abc" and leaves the view empty.
std::optional<std::string_view> take(std::string_view& in)
{
    if (in.size() < 4)
        return std::nullopt;
    size_t n = 0;
    for (int i = 0; i < 4; ++i)
        n = (n << 8) | static_cast<unsigned char>(in[static_cast<size_t>(i)]);
    in.remove_prefix(4);
    // Compares with what is left after the prefix, so a damaged length cannot read past the end.
    if (n > in.size())
        return std::nullopt;
    std::string_view part = in.substr(0, n);
    in.remove_prefix(n);
    return part;
}

// Empty input is a valid list of no items; a part that is cut short fails the whole list. If a
// name occurs twice, the later data wins.
std::optional<Items> parseItems(std::string_view in)
{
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

void serialise(const Items& items, std::string& out)
{
    for (auto& [name, data] : items) {
        putLength(out, name.size());
        out += name;
        putLength(out, data.size());
        out += data;
    }
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The result is 32 bytes longer than the plain text, as GCM does not pad: 10 bytes in give 4 + 12
// + 10 + 16 = 42 out.
std::string seal(const std::string& key, std::string_view plain)
{
    std::string out(SEALED);
    out.resize(SEALED.size() + NONCE_BYTES + plain.size() + TAG_BYTES);
    auto* nonce = reinterpret_cast<unsigned char*>(out.data() + SEALED.size());
    auto* body = nonce + NONCE_BYTES;
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int n = 0, tail = 0;
    // The nonce must be fresh for each sealing, since GCM loses its protection when a nonce
    // repeats under one key. The update with a null output adds the marker as authenticated data:
    // it is covered by the tag but not encrypted. The tag can be fetched only after the final
    // step.
    bool ok = ctx && RAND_bytes(nonce, NONCE_BYTES) == 1
        && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), nonce) == 1
        && EVP_EncryptUpdate(ctx.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(SEALED.data()), static_cast<int>(SEALED.size())) == 1
        && EVP_EncryptUpdate(ctx.get(), body, &n, reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size())) == 1
        && EVP_EncryptFinal_ex(ctx.get(), body + n, &tail) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TAG_BYTES, body + plain.size()) == 1;
    if (!ok)
        throw IOError("Error #2038: File I/O Error. The secure store could not be encrypted.", 2038);
    return out;
}

// nullopt when the data was not sealed with this key or was changed since.
std::optional<Wiped> unseal(const std::string& key, std::string_view sealed)
{
    if (sealed.size() < SEALED.size() + NONCE_BYTES + TAG_BYTES)
        return std::nullopt;
    auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data() + SEALED.size());
    auto* body = nonce + NONCE_BYTES;
    // Cannot wrap below zero thanks to the length check above; a 42-byte file gives 10.
    size_t size = sealed.size() - SEALED.size() - NONCE_BYTES - TAG_BYTES;
    Wiped plain;
    plain.bytes.resize(size);
    std::string tag(reinterpret_cast<const char*>(body + size), TAG_BYTES);
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int n = 0, tail = 0;
    // Mirrors seal step by step, with the same marker as authenticated data. The tag has to be set
    // before the final call, which is where it is compared; until that succeeds the decrypted
    // bytes are unproven, and on failure they are wiped with plain.
    bool ok = ctx
        && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), nonce) == 1
        && EVP_DecryptUpdate(ctx.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(SEALED.data()), static_cast<int>(SEALED.size())) == 1
        && EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.bytes.data()), &n, body, static_cast<int>(size)) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TAG_BYTES, tag.data()) == 1
        && EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.bytes.data()) + n, &tail) == 1;
    if (!ok)
        return std::nullopt;
    return plain;
}

std::string keyDirectory()
{
    // A relative XDG_CONFIG_HOME is ignored and HOME is tried. The throw passes through readKey,
    // so loading a sealed store without either folder raises an error rather than moving the store
    // aside.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return std::string(config) + "/lumo";
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/')
        throw IOError("Error #2038: File I/O Error. No configuration folder for the secure store's key.", 2038);
    return std::string(home) + "/.config/lumo";
}

// The key when its file holds one that only this user can read; nullopt when there is none.
// A file opened up to others is closed again first, as the store itself is.
std::optional<Wiped> readKey()
{
    std::string file = SecureStore::keyPath();
    // O_NOFOLLOW refuses a symbolic link in the key's place. The checks below use the open
    // descriptor, so they concern the very file that is read.
    int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    // One byte more than a key, so that a longer file reads as 33 bytes and is rejected instead of
    // being cut to 32.
    unsigned char bytes[KEY_BYTES + 1];
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid();
    // 077 covers the group and other bits: 0644 leaves 044 and is tightened, 0600 leaves 0.
    if (ok && (st.st_mode & 077) != 0)
        ok = ::fchmod(fd, 0600) == 0;
    ssize_t n = ok ? ::read(fd, bytes, sizeof bytes) : -1;
    ::close(fd);
    std::optional<Wiped> key;
    if (n == static_cast<ssize_t>(KEY_BYTES))
        key.emplace(std::string(reinterpret_cast<const char*>(bytes), KEY_BYTES));
    else
        trace("SecureStore: the key file " + file + " is not a key of this user");
    OPENSSL_cleanse(bytes, sizeof bytes);
    return key;
}

// Made once: written whole to a temporary file, then linked into place, so two processes
// starting together end with the same key. A key file that holds no key is replaced.
Wiped makeKey()
{
    std::string dir = keyDirectory();
    filesystem::createDirectories(dir, 0700);
    // In the same folder as the final file, because link and rename do not work across file
    // systems.
    std::string temp = dir + "/.secure-store.key.XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        throw IOError("Error #2038: File I/O Error. The secure store's key could not be made in " + dir, 2038);
    unsigned char bytes[KEY_BYTES];
    // The sync comes before the link, so the key's name does not appear ahead of its contents.
    bool written = RAND_bytes(bytes, KEY_BYTES) == 1 && ::fchmod(fd, 0600) == 0
        && ::write(fd, bytes, KEY_BYTES) == static_cast<ssize_t>(KEY_BYTES) && ::fsync(fd) == 0;
    OPENSSL_cleanse(bytes, KEY_BYTES);
    ::close(fd);
    std::string file = SecureStore::keyPath();
    // link does not overwrite: EEXIST means a key file is already there, and the readKey that
    // follows picks up that one instead of ours.
    bool placed = written && (::link(temp.c_str(), file.c_str()) == 0 || errno == EEXIST);
    std::optional<Wiped> key = placed ? readKey() : std::nullopt;
    // Reached when the file in place is no usable key, or when link failed for another reason;
    // rename overwrites it.
    if (!key && written && ::rename(temp.c_str(), file.c_str()) == 0)
        key = readKey();
    ::unlink(temp.c_str());
    if (!key)
        throw IOError("Error #2038: File I/O Error. The secure store's key could not be made in " + dir, 2038);
    // Wiped cannot be copied, so the value has to be moved out of the optional.
    return std::move(*key);
}

// Keeps the unreadable bytes, which the next save would otherwise overwrite. An earlier ".damaged"
// file is replaced.
void moveAside(const std::string& file, const char* why)
{
    std::string aside = file + ".damaged";
    ::rename(file.c_str(), aside.c_str());
    trace(std::string("SecureStore: ") + why + "; store moved to " + aside);
}

// Declared early because load seals a clear store through save.
void save(const Items& items);

Items load()
{
    std::string file = SecureStore::path();
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return {};
    // A file someone opened up to others is closed again before it is read.
    if ((st.st_mode & 077) != 0)
        ::chmod(file.c_str(), 0600);
    // Held in a Wiped since a clear store has the secrets in it as they are.
    Wiped content(filesystem::readWholeFile(file));
    std::string_view in = content.bytes;
    if (in.starts_with(CLEAR)) {
        auto items = parseItems(in.substr(CLEAR.size()));
        if (!items) {
            moveAside(file, "damaged store");
            return {};
        }
        // Written by an earlier version in the clear: sealed now, so the clear copy goes.
        try {
            // If sealing fails, the items already parsed are still returned and the clear file is
            // tried again at the next load. A clear store without items is simply deleted by save.
            save(*items);
        } catch (const Error& e) {
            trace(std::string("SecureStore: a clear-text store could not be sealed: ") + e.what());
        }
        return *items;
    }
    if (!in.starts_with(SEALED)) {
        moveAside(file, "damaged store");
        return {};
    }
    // Only reads: a newly made key could not open this file.
    std::optional<Wiped> key = readKey();
    if (!key) {
        moveAside(file, "no key for the store");
        return {};
    }
    std::optional<Wiped> plain = unseal(key->bytes, in);
    auto items = plain ? parseItems(plain->bytes) : std::nullopt;
    if (!items) {
        moveAside(file, "store not sealed with this key, or changed");
        return {};
    }
    return *items;
}

void save(const Items& items)
{
    std::string file = SecureStore::path();
    // An empty store is the absence of the file, so no key is needed or made.
    if (items.empty()) {
        ::unlink(file.c_str());
        return;
    }
    // An existing key is reused. In setItem and removeItem, load has already moved aside a sealed
    // store that had no key, so a new key does not replace one still in use.
    std::optional<Wiped> key = readKey();
    if (!key)
        key = makeKey();
    Wiped plain;
    serialise(items, plain.bytes);
    std::string sealed = seal(key->bytes, plain.bytes);
    filesystem::createDirectories(file.substr(0, file.find_last_of('/')), 0700);
    filesystem::writeFileAtomically(file, sealed, true);
}

void requireName(std::string_view name)
{
    if (name.empty())
        throw ArgumentError("Error #2007: Parameter name must be non-null.", 2007);
}

}

std::string SecureStore::path() { return filesystem::File::applicationStorageDirectoryPath() + "/secure-store.bin"; }

std::string SecureStore::keyPath() { return keyDirectory() + "/secure-store.key"; }

Ref<utils::ByteArray> SecureStore::getItem(std::string_view name)
{
    requireName(name);
    std::optional<std::string> found;
    if (secret_service::available())
        found = secret_service::lookup(name);
    // The file is also searched when the service is running but has no such item or failed, as it
    // may hold items saved while there was no service.
    if (!found) {
        Items items = load();
        // The map's std::less<> lets find take the view without building a string.
        if (auto it = items.find(name); it != items.end())
            found = it->second;
    }
    // The optional separates absent from empty: an item of no bytes gives an empty array, not
    // null.
    if (!found)
        return nullptr;
    auto bytes = make<utils::ByteArray>(reinterpret_cast<const uint8_t*>(found->data()), found->size());
    OPENSSL_cleanse(found->data(), found->size());
    return bytes;
}

void SecureStore::setItem(std::string_view name, const utils::ByteArray& data)
{
    requireName(name);
    std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.length());
    // When the service refuses the item, control goes on to the file below.
    if (secret_service::available() && secret_service::store(name, bytes)) {
        // One place holds an item: an older copy in the file goes.
        Items items = load();
        // The file is rewritten only if it held the name.
        if (items.erase(std::string(name)))
            save(items);
        return;
    }
    Items items = load();
    items[std::string(name)] = std::string(bytes);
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
    // Both places are cleared, or getItem could still find a copy in the file.
    if (secret_service::available())
        secret_service::clear(name);
    Items items = load();
    if (items.erase(std::string(name)))
        save(items);
}

void SecureStore::reset()
{
    if (secret_service::available())
        secret_service::clearAll();
    // The key file stays, and the next save uses it again.
    std::string file = path();
    ::unlink(file.c_str());
}

}
