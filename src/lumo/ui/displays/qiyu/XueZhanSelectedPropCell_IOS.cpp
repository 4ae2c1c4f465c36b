/*
 * Builds a view where one of four attributes is picked for a bonus, and sends the choice to the
 * server. The layout table does nearly all the work: it places the texts and ornaments, fills in
 * the two figures from the record, and binds each button to a member and a handler. The four
 * handlers differ only in the type constant they hand to choose(), which makes the request.
 * Nothing here changes the view after a choice.
 */
#include "lumo/ui/displays/qiyu/XueZhanSelectedPropCell_IOS.h"

#include "engine/text/TextField.h"
#include "lumo/common/VQUtil.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/BattleProcessor.h"
#include "lumo/net/data/battle/BattleYestodayBuff.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/XueZhanDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using data::XueZhanDataManager;
using namespace xuezhan;

namespace {


// Shortens the conversion for the many text box sizes below.
double dpi(double n) { return lumo::common::VQUtil::numberDPITransPC(n); }
// Takes an unused Ctx so that it can stand directly in a row's size entry.
double fontDpi11(const Ctx&) { return double(lumo::common::VQUtil::getFontDPI(11)); }
// Gives the height of the drawn glyphs for a text field, and the plain height of any other piece.
// A text box can be taller than its glyphs, so measuring the box would push the prompt further
// down than the label's text calls for. The named piece must already be built, as it is used by
// reference.
double textHeightOf(const Ctx& c, const char* name)
{
    auto* field = dynamic_cast<engine::text::TextField*>(&c[name]);
    return field ? field->textBounds().height : c[name].height();
}
// The four attribute buttons stand side by side, 3 units apart, centred as a block.
double firstButtonX(const Ctx& c) { return (c.W - 4 * c.it().width() - 9 * c.u) / 2; }

}

// Where a row names another piece, that piece stands higher in the table, so keep this order when
// moving rows. The buttons form a chain: hp is placed from the block's total width and the other
// three follow their left neighbour. With a page of 640, buttons of 140 and a unit of 1, hp starts
// at (640 - 560 - 9) / 2 = 35.5, where 9 is the three gaps of 3.
const components::layout::Row<XueZhanSelectedPropCell_IOS> XueZhanSelectedPropCell_IOS::kLayout[] = {
    { .name = "bg", .region = "bg", .scale = coverScale, .x = centred, .y = centredOnPage(0, pageHeight) },
    { .name = "title", .region = "text_xingyudazhan", .x = wholeCentred, .y = r(10) },
    { .name = "bg22", .atlas = PROP_ATLAS, .region = "bg22", .x = wholeCentred,
        .y = alignBottomGapFirst("bg", -60) },
    { .name = "textBg1", .region = "text_bg1", .x = wholeCentred, .y = below("title") },
    { .name = "titleField", .kind = Kind::Custom, .x = 0, .y = alignTop("textBg1"),
        .make = [](XueZhanSelectedPropCell_IOS& v, const Ctx& c) {
            // Made in code rather than as a fixed text row because the star count comes from the
            // record.
            return text("您昨天单场作战最高得星 " + std::to_string(v.record().yestodayStars) + ",可提前为一项属性", c.W, dpi(20),
                fonts::FontSize::NORMAL(), 0xFFFFFE, true, "center");
        } },
    { .name = "textBg2", .region = "text_bg2", .x = wholeCentred, .y = alignTop("textBg1", r(50)) },
    { .name = "rightHuawen", .atlas = PROP_ATLAS, .region = "right_huawen", .x = rw(130),
        .y = centreY("textBg2") },
    { .name = "leftHuawen", .atlas = PROP_ATLAS, .region = "left_huawen", .x = fromRightGapFirst(130),
        .y = alignTop("rightHuawen") },
    { .name = "label", .kind = Kind::Text, .text = "加成", .size = fontDpi11, .color = 0xFFFFFE, .bold = true, .hAlign = "left", .vAlign = "top",
        .width = [](const Ctx&) { return dpi(70); }, .height = [](const Ctx&) { return dpi(30); },
        .x = rightOf("rightHuawen", 70), .y = alignTop("textBg2", r(2)) },
    { .name = "prop", .kind = Kind::Custom, .x = [](const Ctx& c) { return textEnd(c, "label") + 10 * c.u; },
        .y = alignTop("label", r(6)), .make = [](XueZhanSelectedPropCell_IOS& v, const Ctx&) {
            // A separate piece from the label so that it can have its own colour; a buffValue of
            // 10 shows as "10%". It starts where the label's text ends, not at the edge of the
            // label's box.
            return text(std::to_string(v.record().buffValue) + "%", dpi(70), dpi(30), lumo::common::VQUtil::getFontDPI(11), 0xFFFF00, true, "left",
                labelFont());
        } },
    { .name = "prompt", .kind = Kind::Text, .text = "选择一项后开始战斗", .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .bold = true,
        .hAlign = "center", .vAlign = "top", .width = fill, .height = 60, .x = 0,
        .y = [](const Ctx& c) { return c["label"].y() + textHeightOf(c, "label") + 5 * c.r; } },
    { .name = "hp", .kind = Kind::Button, .atlas = PROP_ATLAS, .region = "prop1_skin", .down = "prop1_downSkin", .x = firstButtonX, .y = alignTop("prompt", 50),
        .tap = &XueZhanSelectedPropCell_IOS::touchHpBtnHandler, .bind = to<&XueZhanSelectedPropCell_IOS::_hpBtn> },
    { .name = "atk", .kind = Kind::Button, .atlas = PROP_ATLAS, .region = "prop2_skin", .down = "prop2_downSkin",
        .x = rightOf("hp", 3), .y = alignTop("prompt", 50), .tap = &XueZhanSelectedPropCell_IOS::touchAtkBtnHandler,
        .bind = to<&XueZhanSelectedPropCell_IOS::_atkBtn> },
    { .name = "def", .kind = Kind::Button, .atlas = PROP_ATLAS, .region = "prop3_skin", .down = "prop3_downSkin",
        .x = rightOf("atk", 3), .y = alignTop("prompt", 50), .tap = &XueZhanSelectedPropCell_IOS::touchDefendBtnHandler,
        .bind = to<&XueZhanSelectedPropCell_IOS::_defendBtn> },
    { .name = "mp", .kind = Kind::Button, .atlas = PROP_ATLAS, .region = "prop4_skin", .down = "prop4_downSkin",
        .x = rightOf("def", 3), .y = alignTop("prompt", 50), .tap = &XueZhanSelectedPropCell_IOS::touchMpBtnHandler,
        .bind = to<&XueZhanSelectedPropCell_IOS::_mpBtn> },
};

// PROP_ATLAS is handed to the base here, and the rows that name this atlas depend on it.
XueZhanSelectedPropCell_IOS::XueZhanSelectedPropCell_IOS(runtime::Ref<engine::textures::TextureAtlas> parentAtlas,
    runtime::Ref<net::data::battle::BattleYestodayBuff> data)
    : XueZhanRecordView(std::move(parentAtlas), { PROP_ATLAS }, std::move(data))
{
}

// The index follows the order on screen. The members are filled by the table's bind entries, so
// ask for a button only after initUI has built the view.
components::layout::Handle<components::VQButton> XueZhanSelectedPropCell_IOS::button(int32_t index) const
{
    switch (index) {
    case 0:
        return _hpBtn;
    case 1:
        return _atkBtn;
    case 2:
        return _defendBtn;
    case 3:
        return _mpBtn;
    // An index outside 0 to 3 gives an empty handle, so the caller has to check the result.
    default:
        return nullptr;
    }
}

void XueZhanSelectedPropCell_IOS::initUI()
{
    XueZhanView::initUI();
    // The table fills in everything, the record's figures included, so no further step is needed
    // after it.
    buildView(*this, kLayout);
}

// The one path from all four buttons to the server. type must not be null, because a std::string
// is made from it.
void XueZhanSelectedPropCell_IOS::choose(const char* type)
{
    // The closure keeps its own copy of the type and no pointer to the view, so it stays valid
    // whatever happens to the view.
    data::support::send([type = std::string(type)](net::client::VQClient& client) { client.modBattle()->requestSelectYestodayBuff(type); },
        data::support::Indicator {});
}

// The handlers take no argument because the layout's tap entries don't pass one; each adds the
// constant for its button. A new attribute needs a constant, a handler, a member and a row in the
// table.
void XueZhanSelectedPropCell_IOS::touchHpBtnHandler() { choose(XueZhanDataManager::HP_TYPE); }
void XueZhanSelectedPropCell_IOS::touchAtkBtnHandler() { choose(XueZhanDataManager::ATK_TYPE); }
void XueZhanSelectedPropCell_IOS::touchDefendBtnHandler() { choose(XueZhanDataManager::DEF_TYPE); }
void XueZhanSelectedPropCell_IOS::touchMpBtnHandler() { choose(XueZhanDataManager::MP_TYPE); }

}
