/*
 * Decodes query and form text into ordered pairs and looks values up in a received request.
 * parsePairs splits the raw text first and then passes each half through formDecode; the lookups
 * share one linear search in which the first match wins.
 */
#include "Request.h"

#include <strings.h>

namespace fixture {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // A negative result marks a character that is no hex digit, which formDecode relies on to
    // leave malformed escapes alone.
    return -1;
}

// A pointer lets callers tell an absent key from one with an empty value, which hasForm needs.
const std::string* find(const Pairs& pairs, const std::string& key)
{
    for (const auto& [k, v] : pairs) {
        if (k == key)
            return &v;
    }
    return nullptr;
}

}

std::string formDecode(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            // "%41" becomes 4 * 16 + 1 = 65, the letter A. The bounds test before it keeps an
            // escape cut off by the end of the text as plain characters.
            out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

Pairs parsePairs(const std::string& text)
{
    Pairs pairs;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t amp = text.find('&', pos);
        if (amp == std::string::npos)
            amp = text.size();
        // Splitting comes before decoding, so an escaped "%26" or "%3D" inside a value does not
        // act as a separator.
        std::string pair = text.substr(pos, amp - pos);
        if (!pair.empty()) {
            // The first "=" divides the pair: "a=b=c" gives key "a" and value "b=c".
            size_t eq = pair.find('=');
            if (eq == std::string::npos)
                pairs.emplace_back(formDecode(pair), "");
            else
                pairs.emplace_back(formDecode(pair.substr(0, eq)), formDecode(pair.substr(eq + 1)));
        }
        pos = amp + 1;
    }
    return pairs;
}

std::string Request::queryValue(const std::string& key) const
{
    auto* value = find(query, key);
    return value ? *value : std::string();
}

std::string Request::formValue(const std::string& key) const
{
    auto* value = find(form, key);
    return value ? *value : std::string();
}

bool Request::hasForm(const std::string& key) const { return find(form, key) != nullptr; }

std::vector<std::string> Request::queryKeys() const
{
    std::vector<std::string> keys;
    for (const auto& entry : query)
        keys.push_back(entry.first);
    return keys;
}

std::string Request::header(const std::string& name) const
{
    for (const auto& [key, value] : headers) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0)
            return value;
    }
    return {};
}

}
