/*
 * Runs the runtime's regular expressions through flags, exec, replace, match, search and split,
 * mostly from tables with a fresh RegExp for each row. Text goes in as UTF-8, but reported indexes
 * count UTF-16 units, so an emoji shifts what follows by two. With the g flag, lastIndex carries
 * over from one exec or test call to the next on the same object, so the order of those calls
 * matters.
 */
#include <gtest/gtest.h>

#include "runtime/Errors.h"
#include "runtime/RegExp.h"

using runtime::RegExp;

TEST(RegExpTest, FlagsChangeWhatMatches)
{
    struct Case {
        const char* pattern;
        const char* flags;
        const char* text;
        bool matches;
    };
    // Without m, $ matches at the very end and not before a final newline, so "a$" fails on "a\n".
    // The dot takes a whole code point, so one emoji fits "^.$".
    const Case cases[] = {
        { "abc", "", "xABCx", false },
        { "abc", "i", "xABCx", true },
        { "^b$", "", "a\nb\nc", false },
        { "^b$", "m", "a\nb\nc", true },
        { "a.c", "", "a\nc", false },
        { "a.c", "s", "a\nc", true },
        { "a b # comment", "x", "ab", true },
        { "a$", "", "a\n", false },
        { "^\\d+$", "", "12345", true },
        { "\\u00e9", "", "café", true },
        { "^.$", "", "😀", true },
        { "^[充值]+$", "", "充值充", true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegExp(c.pattern, c.flags).test(c.text), c.matches) << c.pattern << " /" << c.flags;
}

TEST(RegExpTest, ExecReportsGroupsAndUtf16Indexes)
{
    RegExp re("(\\d+)-(x)?(\\w+)");
    auto m = re.exec("😀é 12-abc");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->index, 4); // the emoji counts two units
    EXPECT_EQ(m->group(0), "12-abc");
    EXPECT_EQ(m->group(1), "12");
    // The optional group took no part in the match, so it is undefined and not an empty string,
    // and the group after it keeps number 3.
    EXPECT_FALSE(m->matched(2));
    EXPECT_TRUE(m->groups[2].isUndefined());
    EXPECT_EQ(m->group(3), "abc");
    EXPECT_EQ(re.lastIndex(), 0);
    EXPECT_FALSE(re.exec("none"));
}

TEST(RegExpTest, GlobalExecWalksLastIndexAndResets)
{
    RegExp re("\\d", "g");
    std::string text = "a1😀2";
    auto first = re.exec(text);
    ASSERT_TRUE(first);
    EXPECT_EQ(re.lastIndex(), 2);
    auto second = re.exec(text);
    ASSERT_TRUE(second);
    // The emoji fills units 2 and 3, so the second digit is at 4 and lastIndex moves to 5, the end
    // of the text. The third call finds nothing and resets it.
    EXPECT_EQ(second->index, 4);
    EXPECT_EQ(re.lastIndex(), 5);
    EXPECT_FALSE(re.exec(text));
    EXPECT_EQ(re.lastIndex(), 0);
    re.setLastIndex(99);
    EXPECT_FALSE(re.test(text));
    EXPECT_EQ(re.lastIndex(), 0);
}

TEST(RegExpTest, ReplaceSubstitutions)
{
    struct Case {
        const char* pattern;
        const char* flags;
        const char* text;
        const char* replacement;
        const char* expected;
    };
    // $2 stays as written when the pattern has no second group, while $11 means group 11 when
    // there are that many. x* matches empty at 0, 1, 2 and 3 in "abc", hence four dashes.
    const Case cases[] = {
        { "o", "", "foo", "0", "f0o" },
        { "o", "g", "foo", "0", "f00" },
        { "(\\w+) (\\w+)", "", "hello world", "$2 $1", "world hello" },
        { "b", "", "abc", "[$&|$`|$']", "a[b|a|c]c" },
        { "b", "", "abc", "$$", "a$c" },
        { "(a)", "", "a", "$2$1", "$2a" },
        { "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)", "", "abcdefghijk", "$11-$10-$1", "k-j-a" },
        { "x*", "g", "abc", "-", "-a-b-c-" },
        { "", "g", "😀é", "|", "|😀|é|" },
        { "\\s+$", "", "trim  ", "", "trim" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegExp(c.pattern, c.flags).replace(c.text, c.replacement), c.expected) << c.pattern;

    RegExp upper("[a-z]", "g");
    EXPECT_EQ(upper.replace("a1b", [](const RegExp::Match& m) { return "<" + m.group(0) + std::to_string(m.index) + ">"; }), "<a0>1<b2>");
}

TEST(RegExpTest, MatchSearchAndSplit)
{
    RegExp digits("\\d+", "g");
    runtime::Value all = digits.match("a12b3c");
    ASSERT_TRUE(all.isArray());
    EXPECT_EQ(all.length(), 2u);
    EXPECT_EQ(all.asArray()[1].asString(), "3");
    EXPECT_TRUE(digits.match("none").isNull());
    EXPECT_EQ(RegExp("(b)(c)").match("abc").asArray()[2].asString(), "c");
    EXPECT_EQ(RegExp("c").search("😀abc"), 4);
    EXPECT_EQ(RegExp("z").search("abc"), -1);

    using V = std::vector<std::string>;
    struct Case {
        const char* pattern;
        const char* text;
        uint32_t limit;
        V expected;
    };
    // An empty match at the start cuts nothing, so b* on "abc" gives "a" and "c". Captured
    // separators join the result, and a limit of 2 drops the rest instead of leaving it in the
    // last piece.
    const Case cases[] = {
        { ",\\s*", "a, b,c", UINT32_MAX, V { "a", "b", "c" } },
        { "", "ab😀", UINT32_MAX, V { "a", "b", "😀" } },
        { "b*", "abc", UINT32_MAX, V { "a", "c" } },
        { "(-)", "a-b", UINT32_MAX, V { "a", "-", "b" } },
        { ",", "a,b,c", 2, V { "a", "b" } },
        { ",", "", UINT32_MAX, V { "" } },
        { "", "", UINT32_MAX, V {} },
        { ",", ",a,", UINT32_MAX, V { "", "a", "" } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegExp(c.pattern).split(c.text, c.limit), c.expected) << c.pattern << " on " << c.text;
}

TEST(RegExpTest, BadPatternsAndBadTextAreClean)
{
    try {
        RegExp re("(unclosed");
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_NE(std::string(e.what()).find("(unclosed"), std::string::npos);
    }
    // Invalid UTF-8 in the subject neither crashes nor hides valid text after it.
    RegExp re("ok");
    EXPECT_TRUE(re.test("\xff\xfe ok"));
    // The expected literal is in two parts because "\xff0" would be read as one longer hex escape.
    EXPECT_EQ(RegExp("o").replace("\xffo", "0"), "\xff" "0");
}
