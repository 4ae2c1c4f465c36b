// Lines pushed to an open chat page: a line adds its row and drops the oldest, the other rows
// keep their textures, and a burst of a thousand lines holds what a burst of a dozen does.

#include <gtest/gtest.h>

#include <malloc.h>

#include "ChatTest.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "lumo/common/Constants.h"
#include "runtime/gpu/textures/TextureBase.h"

using ChatRow = lumo::ui::displays::chat::ChatElementRender;

namespace {

// Bytes the C library holds from the system, in use or not: what a burst leaves resident.
size_t heldHeap()
{
    const struct mallinfo2 info = mallinfo2();
    return info.arena + info.hblkhd;
}

size_t liveTextureBytes() { return runtime::gpu::textures::TextureBase::liveBytes(); }

class ChatBurst : public chat_test::ChatTest {
protected:
    std::vector<runtime::Ref<ChatRow>> rows()
    {
        std::vector<runtime::Ref<ChatRow>> shown;
        auto list = page<lumo::ui::displays::chat::ChatPage>()->currentView()->list();
        for (int32_t i = 0; i < list->numElements(); ++i)
            shown.push_back(std::dynamic_pointer_cast<ChatRow>(list->getElementAt(i)));
        return shown;
    }
    // n world lines as one reply brings them, between two frames.
    void burst(int from, int n)
    {
        for (int i = from; i < from + n; ++i)
            line(2, "p" + std::to_string(i), "line " + std::to_string(i) + " of the burst");
        frames(1);
    }
    // The texture a natively drawn text shows, held by its one image.
    static std::weak_ptr<engine::textures::Texture> textureOf(engine::text::TextField& field)
    {
        for (int32_t i = 0; i < field.numChildren(); ++i) {
            if (auto image = std::dynamic_pointer_cast<engine::display::Image>(field.getChildAt(i)))
                return image->texture();
        }
        return {};
    }
    static bool same(const std::weak_ptr<engine::textures::Texture>& a, const std::weak_ptr<engine::textures::Texture>& b)
    {
        return !a.expired() && !a.owner_before(b) && !b.owner_before(a);
    }
};

}

TEST_F(ChatBurst, EachLineAddsOneRowDropsTheOldestAndTheOthersKeepTheirTextures)
{
    auto chat = openChat();
    ASSERT_TRUE(chat);
    burst(0, 12);
    const double u = lumo::common::Constants::uiScale();
    struct Seen {
        std::weak_ptr<ChatRow> row;
        std::weak_ptr<engine::textures::Texture> name, message;
        bool shown;
    };
    for (int n = 12; n < 16; ++n) {
        SCOPED_TRACE("line " + std::to_string(n));
        std::vector<Seen> before;
        for (auto& row : rows())
            before.push_back({ row, textureOf(*row->nameField()), textureOf(*row->contentField()),
                row->nameField()->scrollVisible() && row->contentField()->scrollVisible() });
        ASSERT_EQ(before.size(), 12u);
        burst(n, 1);
        auto after = rows();
        ASSERT_EQ(after.size(), 12u);
        EXPECT_TRUE(before.front().row.expired());
        for (size_t i = 0; i < after.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            EXPECT_EQ(after[i]->nameField()->text(), "p" + std::to_string(n - 11 + int(i)) + "：");
            EXPECT_DOUBLE_EQ(after[i]->nameField()->y(), double(i) * 135 * u);
            if (i + 1 == after.size())
                break;
            const Seen& was = before[i + 1];
            EXPECT_EQ(was.row.lock(), after[i]);
            // A row in view before and after the line draws from the texture it had.
            if (was.shown && after[i]->nameField()->scrollVisible() && after[i]->contentField()->scrollVisible()) {
                EXPECT_TRUE(same(textureOf(*after[i]->nameField()), was.name));
                EXPECT_TRUE(same(textureOf(*after[i]->contentField()), was.message));
            }
        }
        // The newest line stands at the bottom of the list, in view.
        EXPECT_TRUE(after.back()->nameField()->scrollVisible());
        EXPECT_TRUE(after.back()->contentField()->scrollVisible());
    }
}

TEST_F(ChatBurst, AThousandLinesInOneFrameHoldWhatADozenDo)
{
    auto chat = openChat();
    ASSERT_TRUE(chat);
    burst(0, 12);
    frames(2);
    const size_t textures = liveTextureBytes();
    const size_t heap = heldHeap();
    burst(100, 1000);
    frames(2);
    auto shown = rows();
    ASSERT_EQ(shown.size(), 12u);
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i]->nameField()->text(), "p" + std::to_string(1088 + i) + "：");
    EXPECT_EQ(store()->chatListAndTime.asArray().size(), 12u);
    // The rows' textures differ only by the widths of their texts.
    EXPECT_LE(liveTextureBytes(), textures + textures / 4);
    EXPECT_LT(heldHeap(), heap + (16u << 20)) << "held " << heap << " before, " << heldHeap() << " after";
}
