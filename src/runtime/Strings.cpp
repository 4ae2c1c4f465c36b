/*
 * Converts UTF-8 text to UTF-16 and back so that positions are measured in 16-bit units while the
 * text itself stays UTF-8. The functions that cut or search by position widen the whole text
 * through toUtf16, work there, and bring a cut piece back through fromUtf16, so their cost grows
 * with the length of the text. Splitting on a non-empty separator, join, replaceAll, trim, the
 * case changes and the prefix and suffix tests work on the bytes directly. No state is kept
 * between calls.
 */
#include "runtime/Strings.h"

#include <algorithm>

namespace runtime::str {

namespace {

// Decodes one code point at s[i], advancing i; invalid sequences yield U+FFFD for one byte.
char32_t decode(std::string_view s, size_t& i)
{
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The bound is tested before the byte is read, so a sequence cut short at the end of the text
    // fails instead of reading past it.
    auto cont = [&](size_t k) { return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; };
    if (c < 0x80) {
        ++i;
        return c;
    }
    // Leads 0xC0 and 0xC1 could only spell values below 0x80 in two bytes, so they are refused. C3
    // A9 gives (3 << 6) | 0x29 = 0xE9.
    if ((c & 0xE0) == 0xC0 && c >= 0xC2 && cont(1)) {
        char32_t cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
        i += 2;
        return cp;
    }
    if ((c & 0xF0) == 0xE0 && cont(1) && cont(2)) {
        char32_t cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
        // A smaller value would have fitted in two bytes; such an overlong form falls through to
        // the replacement below.
        if (cp >= 0x800) {
            i += 3;
            return cp;
        }
    }
    if ((c & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
        char32_t cp = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            i += 4;
            return cp;
        }
    }
    // Stepping one byte keeps the callers' loops moving and lets the next byte be tried as a lead:
    // E2 82 at the end of a text yields two U+FFFD.
    ++i;
    return 0xFFFD;
}

// Appends the shortest UTF-8 form. Surrogates are not filtered here; fromUtf16 replaces lone ones
// before calling.
void encode(char32_t cp, std::string& out)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The result lies in [0, len], so narrowing back to 32 bits loses nothing.
int32_t clampIndex(int64_t i, int32_t len) { return static_cast<int32_t>(std::clamp<int64_t>(i, 0, len)); }

}

std::u16string toUtf16(std::string_view s)
{
    std::u16string out;
    // The byte count is an upper bound on the units: one to three bytes give one unit and four
    // give two, so appending never has to reallocate.
    out.reserve(s.size());
    appendUtf16(s, out);
    return out;
}

void appendUtf16(std::string_view s, std::u16string& out)
{
    for (size_t i = 0; i < s.size();) {
        char32_t cp = decode(s, i);
        if (cp >= 0x10000) {
            // Leaves 20 bits, ten for each half. U+1F600 becomes 0xF600, whose halves 0x3D and
            // 0x200 give D83D DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
}

std::string fromUtf16(std::u16string_view s)
{
    std::string out;
    // Only a starting size, since one unit can need three bytes.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            // The low half is consumed here, on top of the loop's own step.
            ++i;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            // A half without its partner has no valid UTF-8 form.
            cp = 0xFFFD;
        }
        encode(cp, out);
    }
    return out;
}

int32_t length(std::string_view s)
{
    int32_t n = 0;
    // Counts the units appendUtf16 would produce without building them, so the two must agree on
    // what takes two units.
    for (size_t i = 0; i < s.size();)
        n += decode(s, i) >= 0x10000 ? 2 : 1;
    return n;
}

std::string charAt(std::string_view s, int32_t index) { return substr(s, index, 1); }

// Each call converts the whole text; a loop over many positions is cheaper on one toUtf16 result.
int32_t charCodeAt(std::string_view s, int32_t index)
{
    std::u16string u = toUtf16(s);
    if (index < 0 || index >= static_cast<int32_t>(u.size()))
        return -1;
    // A unit is 0 to 65535, so it cannot be confused with the -1 above.
    return u[static_cast<size_t>(index)];
}

std::string fromCharCode(uint32_t code)
{
    // Only the low 16 bits count: 0x10041 gives "A". A surrogate code comes back as U+FFFD, so two
    // calls cannot be joined into a pair.
    std::u16string u(1, static_cast<char16_t>(code & 0xFFFF));
    return fromUtf16(u);
}

std::string substr(std::string_view s, int32_t start, int32_t count)
{
    std::u16string u = toUtf16(s);
    int32_t len = static_cast<int32_t>(u.size());
    // With a length of 5, a start of -3 gives 2, -9 gives 0 and 7 gives 5.
    int64_t from = start < 0 ? std::max<int64_t>(0, int64_t(len) + start) : std::min<int64_t>(start, len);
    // Since from never exceeds len, the upper bound is not negative; the default count shrinks to
    // whatever is left.
    int64_t n = std::clamp<int64_t>(count, 0, len - from);
    return fromUtf16(std::u16string_view(u).substr(static_cast<size_t>(from), static_cast<size_t>(n)));
}

std::string substring(std::string_view s, int32_t start, int32_t end)
{
    std::u16string u = toUtf16(s);
    int32_t len = static_cast<int32_t>(u.size());
    int32_t a = clampIndex(start, len), b = clampIndex(end, len);
    // Keeps b - a from going negative, which the cast to size_t would turn into a huge count.
    if (a > b)
        std::swap(a, b);
    return fromUtf16(std::u16string_view(u).substr(static_cast<size_t>(a), static_cast<size_t>(b - a)));
}

std::string slice(std::string_view s, int32_t start, int32_t end)
{
    std::u16string u = toUtf16(s);
    int32_t len = static_cast<int32_t>(u.size());
    int32_t a = start < 0 ? clampIndex(int64_t(len) + start, len) : clampIndex(start, len);
    int32_t b = end < 0 ? clampIndex(int64_t(len) + end, len) : clampIndex(end, len);
    // Unlike substring, reversed bounds give an empty text. For "hello", -3 and -1 become 2 and 4,
    // giving "ll".
    if (b <= a)
        return {};
    return fromUtf16(std::u16string_view(u).substr(static_cast<size_t>(a), static_cast<size_t>(b - a)));
}

int32_t indexOf(std::string_view s, std::string_view needle, int32_t from)
{
    std::u16string u = toUtf16(s), n = toUtf16(needle);
    // A negative start searches from 0, and one past the end finds nothing, even for an empty
    // needle.
    size_t at = u.find(n, static_cast<size_t>(std::max(0, from)));
    return at == std::u16string::npos ? -1 : static_cast<int32_t>(at);
}

int32_t lastIndexOf(std::string_view s, std::string_view needle)
{
    std::u16string u = toUtf16(s), n = toUtf16(needle);
    // An empty needle matches at the very end, so the result is then the length.
    size_t at = u.rfind(n);
    return at == std::u16string::npos ? -1 : static_cast<int32_t>(at);
}

std::vector<std::string> split(std::string_view s, std::string_view sep)
{
    std::vector<std::string> parts;
    // One piece per UTF-16 unit, so the halves of a surrogate pair each become U+FFFD. An empty
    // text gives no pieces here, but one empty piece with a real separator.
    if (sep.empty()) {
        std::u16string u = toUtf16(s);
        for (char16_t c : u)
            parts.push_back(fromUtf16(std::u16string_view(&c, 1)));
        return parts;
    }
    size_t pos = 0;
    while (true) {
        size_t at = s.find(sep, pos);
        if (at == std::string_view::npos) {
            // The tail is added even when empty, so n separators give n + 1 parts: "a,,b" split on
            // "," is "a", "", "b".
            parts.emplace_back(s.substr(pos));
            return parts;
        }
        parts.emplace_back(s.substr(pos, at - pos));
        pos = at + sep.size();
    }
}

std::string join(const std::vector<std::string>& parts, std::string_view sep)
{
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out += sep;
        out += parts[i];
    }
    return out;
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to)
{
    // An empty pattern would match at pos forever without moving on.
    if (from.empty())
        return std::string(s);
    std::string out;
    size_t pos = 0;
    while (true) {
        size_t at = s.find(from, pos);
        if (at == std::string_view::npos) {
            out += s.substr(pos);
            return out;
        }
        out += s.substr(pos, at - pos);
        out += to;
        // The search resumes in the source after the match, so inserted text is never searched
        // again: "aaa" with "aa" replaced by "b" gives "ba".
        pos = at + from.size();
    }
}

std::string trim(std::string_view s)
{
    // ASCII blanks only; a no-break space stays.
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

std::string toLowerCase(std::string_view s)
{
    std::string out(s);
    for (char& c : out) {
        // Bytes of multi-byte characters lie outside this range, so only ASCII letters change and
        // the UTF-8 stays intact.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string toUpperCase(std::string_view s)
{
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// The size test comes first because the subtraction would wrap for a text shorter than p.
bool endsWith(std::string_view s, std::string_view p) { return s.size() >= p.size() && s.substr(s.size() - p.size()) == p; }

}
