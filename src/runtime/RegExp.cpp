/*
 * Runs the script's regular expressions on PCRE2 over UTF-8 text. PCRE2 speaks in byte offsets
 * while lastIndex and the reported positions count UTF-16 units, so the first helpers convert
 * between the two by walking the text from its start. Searching, replacing and splitting all go
 * through find(), which returns the byte spans of the groups, or an empty vector for no match. The
 * compiled code and its one match buffer belong to the object and are reused by each call.
 */
#include "runtime/RegExp.h"

// Must come before the include: it makes the unsuffixed pcre2 names mean the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "runtime/Errors.h"

namespace runtime {

namespace {

// Length in bytes and in UTF-16 units of the character at `i`; a malformed byte is one
// character of one unit.
struct CharSize {
    size_t bytes;
    int32_t units;
};

CharSize charAt(std::string_view s, size_t i)
{
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 110 for two bytes, 1110 for three, 11110 for
    // four. Anything else, a stray continuation byte included, counts as one.
    size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    if (len == 1 || i + len > s.size())
        return { 1, 1 };
    for (size_t k = 1; k < len; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return { 1, 1 };
    }
    // Four-byte characters lie above U+FFFF and take a surrogate pair in UTF-16.
    return { len, len == 4 ? 2 : 1 };
}

// Characters of 1, 2 and 4 bytes in a row make byte offset 7 into index 4. An offset inside a
// character counts that character whole.
int32_t unitsBefore(std::string_view s, size_t byteOffset)
{
    int32_t units = 0;
    for (size_t i = 0; i < byteOffset && i < s.size();) {
        CharSize c = charAt(s, i);
        i += c.bytes;
        units += c.units;
    }
    return units;
}

// Byte offset of a UTF-16 index; an index inside a surrogate pair rounds down to its start.
size_t byteOfUnits(std::string_view s, int32_t units)
{
    size_t i = 0;
    while (i < s.size()) {
        CharSize c = charAt(s, i);
        // With a four-byte character first, index 1 stops here and gives byte 0, while index 2
        // passes it and gives byte 4. An index past the end gives the text's size.
        if (units < c.units)
            break;
        units -= c.units;
        i += c.bytes;
    }
    return i;
}

// At the end of the text it still steps one further, which is what ends the callers' "from <=
// size" loops after an empty match there.
size_t advance(std::string_view s, size_t i) { return i < s.size() ? i + charAt(s, i).bytes : i + 1; }

}

struct RegExp::Code {
    pcre2_code* code = nullptr;
    pcre2_match_data* matchData = nullptr;

    // Either pointer may be null: a pattern that fails to compile throws from the constructor with
    // both unset.
    ~Code()
    {
        if (matchData)
            pcre2_match_data_free(matchData);
        if (code)
            pcre2_code_free(code);
    }
};

RegExp::RegExp(std::string_view pattern, std::string_view flags)
    : mSource(pattern)
    , mCode(std::make_unique<Code>())
{
    uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_ALT_BSUX | PCRE2_MATCH_UNSET_BACKREF | PCRE2_DOLLAR_ENDONLY;
    for (char f : flags) {
        switch (f) {
        // The g flag has no PCRE2 option; the methods below act on it themselves.
        case 'g':
            mGlobal = true;
            break;
        case 'i':
            mIgnoreCase = true;
            options |= PCRE2_CASELESS;
            break;
        case 'm':
            mMultiline = true;
            options |= PCRE2_MULTILINE;
            break;
        case 's':
            mDotall = true;
            options |= PCRE2_DOTALL;
            break;
        case 'x':
            mExtended = true;
            options |= PCRE2_EXTENDED;
            break;
        default:
            break;
        }
    }
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    mCode->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &errorCode, &errorOffset, nullptr);
    if (!mCode->code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(errorCode, message, sizeof message);
        throw Error("Invalid regular expression /" + mSource + "/: " + reinterpret_cast<const char*>(message) + " at offset "
            + std::to_string(errorOffset));
    }
    // The result can be ignored: without JIT code pcre2_match falls back to its interpreter.
    pcre2_jit_compile(mCode->code, PCRE2_JIT_COMPLETE);
    mCode->matchData = pcre2_match_data_create_from_pattern(mCode->code, nullptr);
}

// Defined here because destroying mCode needs the complete Code type.
RegExp::~RegExp() = default;

std::vector<std::optional<RegExp::Span>> RegExp::find(std::string_view text, size_t from, bool anchored) const
{
    std::vector<std::optional<Span>> spans;
    // PCRE2 reports a start beyond the text as an error; here it is simply no match.
    if (from > text.size())
        return spans;
    int rc = pcre2_match(mCode->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), from, anchored ? PCRE2_ANCHORED : 0,
        mCode->matchData, nullptr);
    if (rc <= 0) {
        if (rc != PCRE2_ERROR_NOMATCH && rc != 0)
            throw Error("Regular expression /" + mSource + "/ failed: error " + std::to_string(rc));
        return spans;
    }
    uint32_t groups = 0;
    pcre2_pattern_info(mCode->code, PCRE2_INFO_CAPTURECOUNT, &groups);
    PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(mCode->matchData);
    spans.resize(groups + 1);
    // rc is one more than the highest group that took part. For (a)|(b) on "a" it is 2, so group 2
    // stays empty; on "b" it is 3 and group 1 is marked unset.
    for (uint32_t i = 0; i <= groups && i < static_cast<uint32_t>(rc); ++i) {
        if (ovector[2 * i] != PCRE2_UNSET)
            spans[i] = Span { ovector[2 * i], ovector[2 * i + 1] };
    }
    return spans;
}

RegExp::Match RegExp::toMatch(std::string_view text, const std::vector<std::optional<Span>>& spans) const
{
    Match m;
    m.input = std::string(text);
    // Needs a successful find(): spans[0], the whole match, is read unchecked.
    m.index = unitsBefore(text, spans[0]->start);
    m.groups.reserve(spans.size());
    for (const auto& span : spans) {
        if (span)
            m.groups.emplace_back(std::string(text.substr(span->start, span->end - span->start)));
        else
            m.groups.emplace_back();
    }
    return m;
}

std::optional<RegExp::Match> RegExp::exec(std::string_view text)
{
    size_t from = 0;
    if (mGlobal) {
        // The bound is in UTF-16 units. An index equal to the length is still tried, since a
        // pattern may match empty at the end.
        if (mLastIndex < 0 || mLastIndex > unitsBefore(text, text.size())) {
            mLastIndex = 0;
            return std::nullopt;
        }
        from = byteOfUnits(text, mLastIndex);
    }
    auto spans = find(text, from);
    if (spans.empty()) {
        if (mGlobal)
            mLastIndex = 0;
        return std::nullopt;
    }
    if (mGlobal)
        mLastIndex = unitsBefore(text, spans[0]->end);
    return toMatch(text, spans);
}

// Goes through exec(), so with the g flag it moves lastIndex too.
bool RegExp::test(std::string_view text) { return exec(text).has_value(); }

int32_t RegExp::search(std::string_view text)
{
    // Neither reads nor changes lastIndex, whatever the flags.
    auto spans = find(text, 0);
    return spans.empty() ? -1 : unitsBefore(text, spans[0]->start);
}

Value RegExp::match(std::string_view text)
{
    if (!mGlobal) {
        auto m = exec(text);
        return m ? Value::newArray(std::move(m->groups)) : Value(nullptr);
    }
    ValueArray found;
    for (size_t from = 0; from <= text.size();) {
        auto spans = find(text, from);
        if (spans.empty())
            break;
        found.emplace_back(std::string(text.substr(spans[0]->start, spans[0]->end - spans[0]->start)));
        // An empty match must step on one character or the loop would find it for ever. For x* on
        // "axb" the starts are 0, 1, 2 and 3, giving "", "x", "" and "".
        from = spans[0]->end == spans[0]->start ? advance(text, spans[0]->end) : spans[0]->end;
    }
    mLastIndex = 0;
    return found.empty() ? Value(nullptr) : Value::newArray(std::move(found));
}

std::string RegExp::replaceWith(std::string_view text, const std::function<std::string(const Match&, const std::vector<std::optional<Span>>&)>& make)
{
    std::string out;
    size_t copied = 0;
    for (size_t from = 0; from <= text.size();) {
        auto spans = find(text, from);
        if (spans.empty())
            break;
        out.append(text.substr(copied, spans[0]->start - copied));
        // The spans are copies, so a callback that runs this same expression and overwrites the
        // match buffer does not disturb them.
        out += make(toMatch(text, spans), spans);
        // Kept apart from the search position: a character stepped over after an empty match is
        // still copied next time. Replacing x* by "-" throughout "ab" gives "-a-b-".
        copied = spans[0]->end;
        if (!mGlobal)
            break;
        from = spans[0]->end == spans[0]->start ? advance(text, spans[0]->end) : spans[0]->end;
    }
    if (mGlobal)
        mLastIndex = 0;
    out.append(text.substr(std::min(copied, text.size())));
    return out;
}

std::string RegExp::replace(std::string_view text, std::string_view replacement)
{
    return replaceWith(text, [&](const Match& m, const std::vector<std::optional<Span>>& spans) {
        std::string out;
        size_t groupCount = m.groups.size() - 1;
        for (size_t i = 0; i < replacement.size(); ++i) {
            char c = replacement[i];
            // A "$" at the very end stands for itself.
            if (c != '$' || i + 1 == replacement.size()) {
                out += c;
                continue;
            }
            char n = replacement[i + 1];
            if (n == '$') {
                out += '$';
                ++i;
            } else if (n == '&') {
                out += m.group(0);
                ++i;
            } else if (n == '`') {
                out.append(text.substr(0, spans[0]->start));
                ++i;
            } else if (n == '\'') {
                out.append(text.substr(spans[0]->end));
                ++i;
            } else if (n >= '0' && n <= '9') {
                size_t one = static_cast<size_t>(n - '0');
                // Two digits are preferred if such a group exists. With 3 groups, "$03" is group
                // 3, but "$12" is group 1 followed by the text "2".
                bool hasTwo = i + 2 < replacement.size() && replacement[i + 2] >= '0' && replacement[i + 2] <= '9';
                size_t two = hasTwo ? one * 10 + static_cast<size_t>(replacement[i + 2] - '0') : 0;
                if (hasTwo && two >= 1 && two <= groupCount) {
                    out += m.group(two);
                    i += 2;
                } else if (one >= 1 && one <= groupCount) {
                    out += m.group(one);
                    ++i;
                } else {
                    // Only the "$" is written; the digit follows as plain text on the next turn.
                    out += c;
                }
            } else {
                out += c;
            }
        }
        return out;
    });
}

std::string RegExp::replace(std::string_view text, const std::function<std::string(const Match&)>& replacer)
{
    // The replacer's text goes in as it stands, with no "$" expansion.
    return replaceWith(text, [&](const Match& m, const std::vector<std::optional<Span>>&) { return replacer(m); });
}

std::vector<std::string> RegExp::split(std::string_view text, uint32_t limit)
{
    std::vector<std::string> out;
    if (limit == 0)
        return out;
    if (text.empty()) {
        // Empty text gives no pieces if the pattern can match it, otherwise one empty piece.
        if (find(text, 0, true).empty())
            out.emplace_back();
        return out;
    }
    size_t p = 0;
    size_t q = 0;
    while (q < text.size()) {
        auto spans = find(text, q, true);
        // p is where the current piece starts and q where a separator is tried. A match ending at
        // p is empty and would cut off nothing, so q moves on; an empty pattern thus splits "abc"
        // into "a", "b", "c".
        if (spans.empty() || spans[0]->end == p) {
            q = advance(text, q);
            continue;
        }
        out.emplace_back(text.substr(p, q - p));
        if (out.size() == limit)
            return out;
        // Captured groups go between the pieces and count towards the limit: "a1b" split by (\d)
        // gives "a", "1", "b".
        for (size_t i = 1; i < spans.size(); ++i) {
            out.push_back(spans[i] ? std::string(text.substr(spans[i]->start, spans[i]->end - spans[i]->start)) : std::string());
            if (out.size() == limit)
                return out;
        }
        p = spans[0]->end;
        q = p;
    }
    // The tail is added even when empty, so "a," split by a comma ends with "".
    out.emplace_back(text.substr(p));
    return out;
}

const PropertyTable& RegExp::staticPropertyTable()
{
    // Static because the table keeps only a span over the entries. Those without a setter make
    // setProperty() throw.
    static constexpr PropertyEntry entries[] = {
        property<&RegExp::lastIndex, &RegExp::setLastIndex>("lastIndex"),
        property<&RegExp::global>("global"),
        property<&RegExp::ignoreCase>("ignoreCase"),
        property<&RegExp::multiline>("multiline"),
        property<&RegExp::dotall>("dotall"),
        property<&RegExp::extended>("extended"),
    };
    static const PropertyTable table { &Object::staticPropertyTable(), entries };
    return table;
}

}
