/*
 * Makes loggable copies of values and texts with the secrets replaced, leaving the originals as
 * they were. Structured values are walked recursively by key, and plain text is scanned for query
 * parameters. The two paths keep separate key lists, which have to be changed together.
 */
#include "lumo/net/client/SecretMask.h"

#include "runtime/Strings.h"

namespace lumo::net::client {

bool SecretMask::isSecretKey(std::string_view key)
{
    std::string lower = runtime::str::toLowerCase(key);
    return lower == "token" || lower == "password" || lower == "passwd" || lower == "pwd";
}

runtime::Value SecretMask::masked(const runtime::Value& value)
{
    if (value.isArray()) {
        runtime::Value copy = runtime::Value::newArray();
        for (const runtime::Value& item : value.asArray())
            copy.push(masked(item));
        return copy;
    }
    if (value.isObject()) {
        // The source's keys are its own already: each is appended, not looked up by set,
        // which would make a frame of n keys cost n² comparisons.
        const auto& from = value.asObject().entries();
        runtime::Value copy = runtime::Value::newObject();
        auto& to = copy.asObject().entries();
        to.reserve(from.size());
        // A secret key's whole value becomes the mask, even an array or object; other values are
        // searched further down.
        for (const auto& [key, item] : from)
            to.emplace_back(key, isSecretKey(key) ? runtime::Value(MASK) : masked(item));
        return copy;
    }
    return value;
}

// The key keeps its spelling: "?Token=ab&x=1" becomes "?Token=***&x=1".
std::string SecretMask::maskUrl(std::string_view text)
{
    static constexpr std::string_view KEYS[] = { "token", "password", "passwd", "pwd" };
    static constexpr std::string_view VALUE_END = "&# \t\r\n\"'";
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        out.push_back(c);
        ++i;
        if (c != '?' && c != '&')
            continue;
        for (std::string_view key : KEYS) {
            // The length test comes first, so the look at the character after the key stays inside
            // the text. Requiring '=' there keeps "tokenId=" from matching "token".
            if (text.size() - i <= key.size() || text[i + key.size()] != '=')
                continue;
            if (runtime::str::toLowerCase(text.substr(i, key.size())) != key)
                continue;
            out.append(text.substr(i, key.size() + 1)).append(MASK);
            i += key.size() + 1;
            // Stops on the ending character without consuming it, so an '&' is copied by the outer
            // loop and starts the next key check.
            while (i < text.size() && VALUE_END.find(text[i]) == std::string_view::npos)
                ++i;
            break;
        }
    }
    return out;
}

}
