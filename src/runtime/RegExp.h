#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Object.h"

namespace runtime {

// The script's regular expression over PCRE2 in UTF mode. Flags: "g" global, "i" ignore
// case, "m" multiline, "s" dot matches newlines, "x" extended. Indexes (lastIndex, a
// match's index) count UTF-16 code units like every other text index; texts are UTF-8.
// "$" matches only at the very end unless multiline, as in the script. A pattern that does
// not compile raises Error with PCRE2's reason and the offset.
class RegExp : public Object {
public:
    struct Match {
        // [0] the whole match, then each group: its text, or undefined when it took no part.
        ValueArray groups;
        int32_t index = 0;
        std::string input;

        size_t size() const { return groups.size(); }
        bool matched(size_t i) const { return i < groups.size() && groups[i].isString(); }
        // The group's text, "" when unset.
        std::string group(size_t i) const { return matched(i) ? groups[i].asString() : std::string(); }
    };

    explicit RegExp(std::string_view pattern, std::string_view flags = "");
    ~RegExp() override;

    std::string className() const override { return "RegExp"; }

    const std::string& source() const { return mSource; }
    bool global() const { return mGlobal; }
    bool ignoreCase() const { return mIgnoreCase; }
    bool multiline() const { return mMultiline; }
    bool dotall() const { return mDotall; }
    bool extended() const { return mExtended; }
    int32_t lastIndex() const { return mLastIndex; }
    void setLastIndex(int32_t index) { mLastIndex = index; }

    // A global expression searches from lastIndex and moves it past the match (back to 0
    // when nothing matches); otherwise the search starts at 0 and lastIndex stays.
    bool test(std::string_view text);
    std::optional<Match> exec(std::string_view text);

    // The String methods that take an expression.
    // Global: every match's text, or null when none; otherwise exec's groups or null.
    Value match(std::string_view text);
    // Replaces the first match (every match when global). The replacement understands $1..$99,
    // $& (the match), $` (before it), $' (after it) and $$.
    std::string replace(std::string_view text, std::string_view replacement);
    std::string replace(std::string_view text, const std::function<std::string(const Match&)>& replacer);
    // Pieces between matches, with the groups of each match spliced in, at most `limit`.
    std::vector<std::string> split(std::string_view text, uint32_t limit = UINT32_MAX);
    // Index of the first match (UTF-16 units), -1 when none. Ignores global and lastIndex.
    int32_t search(std::string_view text);

    static const PropertyTable& staticPropertyTable();

protected:
    const PropertyTable& propertyTable() const override { return staticPropertyTable(); }

private:
    struct Code;
    struct Span {
        size_t start, end;
    };
    // Byte spans of the match and its groups found at or after byte `from`; empty when none.
    // Anchored: only a match that starts exactly at `from`.
    std::vector<std::optional<Span>> find(std::string_view text, size_t from, bool anchored = false) const;
    Match toMatch(std::string_view text, const std::vector<std::optional<Span>>& spans) const;
    std::string replaceWith(std::string_view text, const std::function<std::string(const Match&, const std::vector<std::optional<Span>>&)>& make);

    std::string mSource;
    bool mGlobal = false;
    bool mIgnoreCase = false;
    bool mMultiline = false;
    bool mDotall = false;
    bool mExtended = false;
    int32_t mLastIndex = 0;
    std::unique_ptr<Code> mCode;
};

}
