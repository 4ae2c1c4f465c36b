/*
 * Pins down the Lang text table: how placeholders are filled, the order and number of keys, the
 * exact wording of chosen texts, and the form of every placeholder. The brace check supports the
 * substitution test, because a text with another brace form would reach the player unfilled.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "runtime/Value.h"
#include "toplevel/Lang.h"

using runtime::Value;

namespace {

TEST(Lang, SubstituteFillsPlaceholdersInIndexOrder)
{
    // Indexes are filled one after another over the whole text, so an inserted value can be filled
    // again: "{0}-{1}" with "{1}" and "b" becomes "{1}-{1}", then "b-b". A leading array is spread
    // into the values, so [1] followed by 2 gives "1|2". A placeholder without a value stays as it
    // is.
    struct Case {
        const char* text;
        runtime::ValueArray values;
        const char* expected;
    } cases[] = {
        { "{0}/{1}", { Value(3), Value(10) }, "3/10" },
        { "{0}/{1}", { Value(3) }, "3/{1}" },
        { "plain", { Value(1), Value(2) }, "plain" },
        { "{0}+{0}", { Value("x") }, "x+x" },
        { "{0}-{1}", { Value("{1}"), Value("b") }, "b-b" },
        { "{0}{1}", { Value::newArray({ Value("a"), Value("b") }) }, "ab" },
        { "{0}", { Value::newArray() }, "{0}" },
        { "{0}|{1}", { Value::newArray({ Value(1) }), Value(2) }, "1|2" },
        { "{0}", { Value(1.5) }, "1.5" },
        { "{a}{0 }{}", { Value(1) }, "{a}{0 }{}" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lang::substitute(c.text, c.values), c.expected) << c.text;
    EXPECT_EQ(Lang::substitute(static_cast<const char*>(nullptr), { Value(1) }), "");
    EXPECT_EQ(Lang::substitute(Lang::QEUTIL_TIME_MS, { Value(5), Value(30) }), "5分钟30秒");
}

TEST(Lang, KeysInDeclarationOrder)
{
    auto texts = Lang::texts();
    ASSERT_EQ(texts.size(), 1043u);
    EXPECT_STREQ(texts.front().key, "GAME_NOTICE_TISHI");
    EXPECT_STREQ(texts[1].key, "GAME_NOTICE_EXIT");
    EXPECT_STREQ(texts.back().key, "GAMEUI_NOTICE_DAMAGED");
    std::set<std::string> unique;
    for (const auto& e : texts)
        unique.insert(e.key);
    // The set drops repeats, so a size equal to the list's proves that no key occurs twice.
    EXPECT_EQ(unique.size(), 1043u);
    // This compares pointers, not characters: find must return the constant itself.
    EXPECT_EQ(Lang::find("LOADING_TIMEOUT"), Lang::LOADING_TIMEOUT);
    EXPECT_EQ(Lang::find("NO_SUCH_KEY"), nullptr);
    ASSERT_EQ(Lang::lists().size(), 12u);
    EXPECT_STREQ(Lang::lists().front().key, "QEUTIL_NUMBER");
    EXPECT_STREQ(Lang::lists().back().key, "SUBTEAMCELLRENDER_TITLE_3");
}

TEST(Lang, QuotedTextsAreExact)
{
    EXPECT_STREQ(Lang::GAME_NOTICE_TISHI, "提示");
    EXPECT_STREQ(Lang::LOADING_TIMEOUT, "亲,响应超时，请稍后再试试！");
    EXPECT_STREQ(Lang::PKLISTVIEW_NOTICE_1, "当前排名：{0}         当前剩余挑战次数：{1}");
    EXPECT_STREQ(Lang::CHONGZHISUREPAGE_MONEY, "您的充值面额是                   元");
    EXPECT_STREQ(Lang::CONTINUOUSLANDINGLISTRENDER_LAB_1, "连续登录      天");
    // The gap is an ideographic space, escaped because it is hard to tell from ordinary spaces in
    // source.
    EXPECT_STREQ(Lang::LEVELPRIZEELEMENTRENDER_LAB, "升级到\u3000级送");
    EXPECT_STREQ(Lang::ITEMICON2_LINGHUN, " 灵魂");
    EXPECT_STREQ(Lang::ITEMICON2_SUIPIAN, " 碎片");
    EXPECT_STREQ(Lang::VERSION_UPDATE_KUAIYONG, Lang::GAMEHANDLE_NOTICE_1);
    EXPECT_STREQ(Lang::XUEZHANTEAMCELL_IOS_1,
        "每关作战不死不休，只要获胜就能一直挑战\r今日单场最多：闯关  {0}  得船锚 {1}\r已闯过 {2} 关    累计得船锚{3}   剩{4}");
    EXPECT_STREQ(Lang::GUIDEMANAGER_INFO, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    for (const char* key : { "UCSDKMANAGER_SERVERNAME", "CHONGZHIPAGE_NAME_1", "CHONGZHIPAGE_NAME_2",
             "CHONGZHIPOPELEMENTRENDER_TITLE_2", "FIRSTCHONGZHIMOREWINDOW_TITLE_6" })
        EXPECT_STREQ(Lang::find(key), "云帆录") << key;
    EXPECT_EQ(Lang::SUBTEAMCELLRENDER_TITLE_3.size(), 8u);
    EXPECT_STREQ(Lang::QEUTIL_NUMBER[9], "九");
    EXPECT_EQ(Lang::GUIDEMANAGER_SAIS.size(), 20u);
}

TEST(Lang, NoTextUsesAnotherBraceForm)
{
    for (const auto& e : Lang::texts()) {
        std::string s = e.text;
        // The search resumes just after the last opening brace, so a nested one is checked too.
        for (size_t i = s.find('{'); i != std::string::npos; i = s.find('{', i + 1)) {
            size_t close = s.find('}', i);
            ASSERT_NE(close, std::string::npos) << e.key;
            std::string inside = s.substr(i + 1, close - i - 1);
            // One digit from 0 to 4 is allowed: "{10}" fails on length, "{5}" on range.
            EXPECT_TRUE(inside.size() == 1 && inside[0] >= '0' && inside[0] <= '4') << e.key;
        }
    }
}

TEST(Lang, HelpGlossaryHas24Entries)
{
    Value help = Lang::HelpItemRender_getHelpData();
    ASSERT_EQ(help.length(), 24u);
    EXPECT_EQ(help[size_t(0)]["name"].toString(), "战船等级");
    EXPECT_EQ(help[size_t(23)]["name"].toString(), "活动-掠夺技能");
    // Each call builds a new value, so two results are never strictly equal even with the same
    // entries.
    EXPECT_FALSE(help.strictEquals(Lang::HelpItemRender_getHelpData()));
}

}
