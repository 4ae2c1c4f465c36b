#pragma once

#include <string>
#include <string_view>

#include "runtime/Object.h"
#include "runtime/utils/ByteArray.h"

namespace runtime {

// Named secrets (the saved password) kept apart from the ordinary parameter store. Where the
// desktop's secret service runs (a session bus and a service answering on it), items live
// there, protected by the user's login. Elsewhere (headless, CI) they live in one file in
// the storage directory, encrypted (AES-256-GCM) with a key kept apart from it: a 0600 file
// in the user's private configuration folder, made on first use. Both files are owner-only
// from their creation and replaced atomically. A store that cannot be read with the key is
// moved aside to "<file>.damaged" and the store starts empty rather than failing forever; a
// clear-text store of an earlier version is encrypted the first time it is read.
class SecureStore {
public:
    // Null when there is no such item.
    static Ref<utils::ByteArray> getItem(std::string_view name);
    // An empty name raises ArgumentError; a failed write raises IOError.
    static void setItem(std::string_view name, const utils::ByteArray& data);
    static void setItem(std::string_view name, const Ref<utils::ByteArray>& data);
    static void removeItem(std::string_view name);
    // Removes every item.
    static void reset();

    // The encrypted file inside the storage directory.
    static std::string path();
    // The key file: "secure-store.key" in $XDG_CONFIG_HOME/lumo, else ~/.config/lumo.
    static std::string keyPath();
};

}
