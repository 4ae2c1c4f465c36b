/*
 * Wraps libsecret's blocking calls behind a small text-based store, or supplies stubs that report
 * failure when the build lacks the library. Items are found by one attribute, "name", under a
 * shared schema. The calls pass their GError through report, which logs and frees it, so failures
 * come back as plain return values.
 */
#include "runtime/SecureStoreService.h"

#ifdef LUMO_HAVE_LIBSECRET

#include <cstdlib>
#include <libsecret/secret.h>

#include "runtime/Log.h"

namespace runtime::secret_service {

namespace {

const SecretSchema* schema()
{
    // The null entry ends the attribute list. Items stored under this schema name are found only
    // by it, so renaming it would orphan them.
    static const SecretSchema s = {
        "lumo.SecureStore", SECRET_SCHEMA_NONE,
        { { "name", SECRET_SCHEMA_ATTRIBUTE_STRING }, { nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING } },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr
    };
    return &s;
}

// The service keeps text: items are kept base64-encoded.
std::string encode(std::string_view data)
{
    // Base64 lets zero bytes survive in a NUL-terminated string.
    gchar* text = g_base64_encode(reinterpret_cast<const guchar*>(data.data()), data.size());
    std::string out(text);
    g_free(text);
    return out;
}

// True means no error was set; otherwise the error is consumed here and must not be used again.
bool report(GError* error, const char* what)
{
    if (!error)
        return true;
    trace(std::string("SecureStore: secret service ") + what + " failed: " + error->message);
    g_error_free(error);
    return false;
}

}

bool available()
{
    // Runs once per process, so a service that starts later is not noticed.
    static const bool answers = [] {
        // Without a session bus there is nothing to ask, and asking would wait on activation.
        const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        if (!bus || !*bus)
            return false;
        GError* error = nullptr;
        SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
        if (service)
            g_object_unref(service);
        return report(error, "connection") && service;
    }();
    return answers;
}

std::optional<std::string> lookup(std::string_view name)
{
    GError* error = nullptr;
    std::string key(name);
    gchar* text = secret_password_lookup_sync(schema(), nullptr, &error, "name", key.c_str(), nullptr);
    // An absent item gives null text without an error, so nothing is logged for it.
    if (!report(error, "lookup") || !text)
        return std::nullopt;
    gsize size = 0;
    guchar* bytes = g_base64_decode(text, &size);
    secret_password_free(text);
    std::string out(reinterpret_cast<const char*>(bytes), size);
    g_free(bytes);
    return out;
}

bool store(std::string_view name, std::string_view data)
{
    GError* error = nullptr;
    std::string key(name);
    std::string text = encode(data);
    std::string label = "Lumo: " + key;
    gboolean ok = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), text.c_str(), nullptr, &error,
        "name", key.c_str(), nullptr);
    // report goes first so that the error is logged and freed whatever ok says.
    return report(error, "store") && ok;
}

bool clear(std::string_view name)
{
    GError* error = nullptr;
    std::string key(name);
    // The call's own result is not used: clearing a name that was not there still returns true.
    secret_password_clear_sync(schema(), nullptr, &error, "name", key.c_str(), nullptr);
    return report(error, "clear");
}

bool clearAll()
{
    GError* error = nullptr;
    // An empty attribute table matches every item of the schema.
    GHashTable* none = g_hash_table_new(g_str_hash, g_str_equal);
    secret_password_clearv_sync(schema(), none, nullptr, &error);
    g_hash_table_unref(none);
    return report(error, "clear");
}

}

#else

namespace runtime::secret_service {

// With this answer, SecureStore works on its file alone.
bool available() { return false; }
std::optional<std::string> lookup(std::string_view) { return std::nullopt; }
bool store(std::string_view, std::string_view) { return false; }
bool clear(std::string_view) { return false; }
bool clearAll() { return false; }

}

#endif
