// A chat line: the sender line with the VIP level, the message cut past 60 UTF-16 units
// (never inside a character of two units, and kept cut in the store), and other players' text
// drawn as it was sent.

#include <gtest/gtest.h>

#include <algorithm>

#include "ChatTest.h"
#include "lumo/ui/common/layerScrollController/LayerElementBase.h"
#include "runtime/Strings.h"

using Row = lumo::ui::displays::chat::ChatElementRender;

namespace {

class ChatElementRender : public chat_test::ChatTest {
protected:
    runtime::Ref<Row> row(const runtime::Ref<lumo::net::data::message::MessageChat>& record)
    {
        auto entry = runtime::Value::newObject();
        entry.set("content", runtime::Value(record));
        return lumo::ui::common::layerScrollController::LayerElementBase::create<Row>(entry);
    }
    static runtime::Ref<lumo::net::data::message::MessageChat> chat(const std::string& json)
    {
        auto record = runtime::make<lumo::net::data::message::MessageChat>();
        record->fromObject(runtime::JSON::parse(json));
        return record;
    }
};

std::string units(int n, char c = 'a') { return std::string(size_t(n), c); }

}

TEST_F(ChatElementRender, SenderLinesShowTheVipLevelFromOne)
{
    EXPECT_EQ(Row::senderLine("A", 3), "A(VIP3)：");
    EXPECT_EQ(Row::senderLine("A", 0), "A：");
    EXPECT_EQ(Row::senderLine("", -1), "：");
}

// The rows stand on the tab's cream content: the sender reads in the captions' brown, the
// message in black, both bold (white would not show there).
TEST_F(ChatElementRender, TheSenderAndMessageReadDarkOnTheCreamContent)
{
    auto shown = row(chat(R"({"name":"A","vip":3,"message":"hi"})"));
    EXPECT_EQ(shown->nameField()->color(), 0x442E13u);
    EXPECT_EQ(shown->contentField()->color(), 0x000000u);
    EXPECT_TRUE(shown->nameField()->bold());
}

TEST_F(ChatElementRender, MessagesPastSixtyUnitsAreCutToFiftyNine)
{
    const std::string emoji = "\xF0\x9F\x98\x80"; // two UTF-16 units
    struct Case {
        std::string message;
        std::string shown;
    };
    const Case cases[] = {
        { units(59), units(59) },
        { units(60), units(60) },
        { units(61), units(59) },
        { units(58) + emoji + "b", units(58) },           // the cut would split the emoji
        { units(57) + emoji + "bc", units(57) + emoji },  // the emoji ends at unit 59
        { units(30, 'x') + "海" + units(40), units(30, 'x') + "海" + units(28) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Row::shortened(c.message), c.shown);
        auto record = chat("{}");
        record->message = c.message;
        auto shown = row(record);
        EXPECT_EQ(shown->contentField()->text(), c.shown);
        EXPECT_EQ(record->message.value_or(""), c.shown);
    }
}

TEST_F(ChatElementRender, OtherPlayersTextShowsAsSent)
{
    const std::string sent = "<b>bold</b> &amp; a\nline";
    auto shown = row(chat(runtime::JSON::stringify(runtime::JSON::parse(
        R"({"position":2,"name":"<i>A</i>","vip":1,"message":")" + std::string("<b>bold</b> &amp; a\\nline") + "\"}"))));
    EXPECT_EQ(shown->contentField()->text(), sent);
    EXPECT_EQ(shown->nameField()->text(), "<i>A</i>(VIP1)：");
    EXPECT_EQ(shown->renderHeight(), 130 * lumo::common::Constants::uiScale());
    // Missing or mistyped fields read as empty, never as words.
    auto bare = row(chat(R"({"name":null,"vip":"x","message":null})"));
    EXPECT_EQ(bare->nameField()->text(), "：");
    EXPECT_EQ(bare->contentField()->text(), "");
}

// One player's long name or a message of many lines stays in its own row: the fields are
// bounded to the row's 130 units and clipped, so the rows under it stay readable.
TEST_F(ChatElementRender, ALongNameOrManyLinesStayInTheirRow)
{
    const double u = lumo::common::Constants::uiScale();
    std::string lines;
    for (int i = 0; i < 29; ++i)
        lines += "a\n";
    struct Case {
        const char* what;
        std::string name, message;
    };
    const Case cases[] = {
        { "long name", units(3000, 'n'), "hi" },
        { "many lines", "A", lines },
        { "both", units(3000, 'n'), lines },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto record = chat("{}");
        record->name = c.name;
        record->message = c.message;
        auto shown = row(record);
        auto& name = *shown->nameField();
        auto& message = *shown->contentField();
        EXPECT_EQ(shown->renderHeight(), 130 * u);
        EXPECT_LE(name.y() + name.height(), message.y());
        EXPECT_LE(message.y() + message.height(), shown->renderHeight());
        EXPECT_LE(name.x() + name.width(), lumo::common::Constants::StageWidth());
        EXPECT_EQ(message.text(), c.message) << "cut by the field, not in the text";
    }
    // A short line keeps its own measure: the name its line, the message its lines and 50 units.
    auto record = chat(R"({"name":"A","message":"hi"})");
    auto shown = row(record);
    EXPECT_LT(shown->nameField()->width(), 200 * u);
    EXPECT_NEAR(shown->contentField()->height(), shown->contentField()->textBounds().height + 50 * u, 1);
}

// The sender line holds its whole text and the message starts under it: at 30 units where the
// line fits above, lower where the font's line is taller (the two were drawn over each other).
TEST_F(ChatElementRender, TheMessageStartsUnderTheWholeSenderLine)
{
    const double u = lumo::common::Constants::uiScale();
    for (const char* name : { "A", "大副", "副舵(VIP2)" }) {
        SCOPED_TRACE(name);
        auto record = chat(R"({"vip":2,"message":"联盟今晚集合"})");
        record->name = name;
        auto shown = row(record);
        auto& sender = *shown->nameField();
        auto& message = *shown->contentField();
        EXPECT_GE(sender.height(), sender.textBounds().height) << "the sender's text within its box";
        EXPECT_GE(message.y(), 30 * u);
        EXPECT_GE(message.y(), sender.y() + sender.height());
        EXPECT_GE(message.y(), sender.y() + sender.textBounds().height) << "the message drawn over the sender's text";
        EXPECT_DOUBLE_EQ(message.y(), std::max(30 * u, sender.y() + sender.height())) << "no lower than it needs";
        EXPECT_LE(message.y() + message.height(), shown->renderHeight());
    }
}
