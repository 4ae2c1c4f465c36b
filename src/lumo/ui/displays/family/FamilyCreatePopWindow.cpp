/*
 * Runs the popup that founds a guild. configUI() builds the fixed part of the window, reads the
 * cost and the VIP level from the guild table, and then builds a second set of rows that shows
 * them. A tap on OK leads to onClick(), which checks the name, the VIP level, the gold and the
 * name's length in turn, sends the request and closes the window. The two requirements are kept as
 * strings, since they are both displayed and compared, and are turned into numbers only for the
 * checks.
 */
#include "lumo/ui/displays/family/FamilyCreatePopWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/FamilyText.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/controls/TextInput.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::family {

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;


// The result need not be an object, so configUI() tests it before reading any field.
runtime::Value infoRow() { return ::lumo::common::dat::DatTool::getDatObj("Banghui", runtime::Value("info")); }


}

// Paired offsets make the margins: "desc" is 30 narrower than "descbg" and starts 15 in, which
// leaves 15 on each side. The input does the same with 20 and 10 inside "inputbg".
const components::layout::Row<FamilyCreatePopWindow> FamilyCreatePopWindow::kLayout[] = {
    { .name = "img", .atlas = "ui2_family_create", .region = "img", .height = 700, .x = 30, .y = 92 },
    { .name = "descbg", .atlas = "ui2_family_create", .region = "descbg",
        .width = [](const Ctx& c) { return c.it().width() + 60 * c.u; },
        .x = rightOf("img", -95), .y = 100 },
    { .name = "desc", .kind = Kind::Text, .text = "海路觅挚友\n上船同生死\n结伴闯世界\n盟战有你我", .size = FontSize::NORMAL,
        .color = 0x442E13, .bold = true, .width = widthOf("descbg", -30),
        .height = heightOf("descbg", -40),
        .x = alignLeft("descbg", 15), .y = alignTop("descbg") },
    { .name = "inputbg", .atlas = "ui2_family_create", .region = "inputbg", .x = wholeCentred,
        .y = wholeHalf(fillHeight()) },
    { .name = "input", .kind = Kind::Custom, .width = widthOf("inputbg", -20),
        .height = heightOf("inputbg", -30),
        .x = alignLeft("inputbg", 10), .y = alignTop("inputbg", 15),
        .bind = to<&FamilyCreatePopWindow::_inputTf>,
        .make = [](FamilyCreatePopWindow&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The bind of this row stores the new input in _inputTf, which configUI() needs right
            // after the build to attach the hint.
            return centredInput(0x442E13);
        } },
    { .name = "bottom", .atlas = "ui2_family_create", .region = "bottom", .x = wholeCentred,
        .y = below("inputbg", 10) },
    { .name = "need", .kind = Kind::Text, .text = "需", .size = FontSize::H1, .color = 0xFF0000, .hAlign = "right",
        .width = 50, .height = 50, .x = alignLeft("inputbg", 10),
        .y = below("inputbg", 5) },
};

// The cost, once the table is read: "需", the VIP badge, "与", then the gold and its cost, left
// to right; the OK button above them.
const components::layout::Row<FamilyCreatePopWindow> FamilyCreatePopWindow::kCost[] = {
    { .name = "vip", .atlas = "ui_title",
        .regionOf = [](const Ctx& c) { return "icon_vip" + c.owner<FamilyCreatePopWindow>()._vipNeed; },
        .x = rightOf("need"), .y = alignTop("need", 10),
        .when = [](const Ctx& c) { return !c.owner<FamilyCreatePopWindow>()._vipNeed.empty(); } },
    { .name = "with", .kind = Kind::Text, .text = "与", .size = FontSize::H1, .color = 0xFF0000, .hAlign = "right", .width = 50,
        .height = 50,
        .x = [](const Ctx& c) {
            // The "vip" row is left out when no level is required, so this text then follows
            // "need" instead. With "need" at x 40, 50 wide and a scale of 1, it lands at 40 + 50 +
            // 20 = 110.
            auto& before = c.has("vip") ? c["vip"] : c["need"];
            return before.x() + before.width() + 20 * c.u;
        },
        .y = alignTop("need") },
    { .name = "gold", .kind = Kind::Custom, .x = rightOf("with"),
        .y = alignTop("with", 10), .bind = to<&FamilyCreatePopWindow::_goldLabel>,
        .make = [](FamilyCreatePopWindow& window, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // The label takes its text once, while the row is built, so _yuanbaoNum must be filled
            // before kCost is built.
            auto gold = runtime::make<components::VQIconLabel>(250 * c.u, FontSize::getFontSizeFromPC(8), 0xFFFFFE, "Verdana");
            gold->setIcon("gold", runtime::Value("ICON"));
            gold->setText(window._yuanbaoNum);
            return gold;
        } },
    { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_ok", .x = wholeCentred,
        .y = topFromBottom(170, owner),
        .tap = &FamilyCreatePopWindow::onClick, .bind = to<&FamilyCreatePopWindow::_btnOk> },
};

// The two atlas names given to the base are the ones that the rows of kLayout and kCost refer to.
FamilyCreatePopWindow::FamilyCreatePopWindow() : GuildPopup("ui2_family_create", "ui_title") {}

// Defined here because the unique_ptr needs the complete HintInput to destroy it, and the header
// only declares that class.
FamilyCreatePopWindow::~FamilyCreatePopWindow() = default;

void FamilyCreatePopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("缔结盟约");
    setTitleColor(0xFFFFFE);
    // The result is kept because the rows of kCost are placed against "need" from this first
    // build; it is passed on below as the earlier set.
    auto built = components::layout::build(*this, kLayout);
    const runtime::Value info = infoRow();
    if (info.isObject()) {
        // A missing field becomes an empty string. For the VIP level that also hides the badge,
        // through the row's when test.
        _yuanbaoNum = info["createCost"].isNullish() ? "" : info["createCost"].toString();
        _vipNeed = info["createReqVip"].isNullish() ? "" : info["createReqVip"].toString();
    }
    if (_inputTf) {
        // Made only after the build, since it works on the input field that the build creates.
        _hint = std::make_unique<HintInput>(*_inputTf, defaultStr);
    }
    components::layout::build(*this, kCost, { .earlier = &built });
}

// The limit counts bytes, not characters. GB2312 takes two bytes for a Chinese character and one
// for an ASCII letter, so five Chinese characters (10 bytes) or ten letters pass and six Chinese
// characters (12 bytes) do not. An empty name also passes, which is why onClick() tests for that
// first.
bool FamilyCreatePopWindow::validateName(const std::string& name) const
{
    if (::lumo::common::VQUtil::getStringBytesLength(name, "gb2312") <= maxChar)
        return true;
    systemNotice("联盟名最长为五个汉字");
    return false;
}

void FamilyCreatePopWindow::onClick()
{
    // The hint left in the input is sent as the name, as the player sees it there.
    const std::string text = _inputTf ? _inputTf->text() : std::string();
    if (text.empty()) {
        systemNotice("请输入联盟名称");
        return;
    }
    auto& hub = game::handlers::GameHandle::getInstance();
    // With no player data both amounts count as 0, so a requirement above zero is refused.
    auto player = hub && hub->data() ? hub->data()->player : nullptr;
    const int32_t vip = player ? player->vip : 0;
    const int32_t gold = player ? runtime::ecma::toInt32(player->yuanbao) : 0;
    if (vip < runtime::ecma::toInt32(runtime::Value(_vipNeed).toNumber())) {
        systemNotice("VIP等级不足");
        return;
    }
    if (gold < runtime::ecma::toInt32(runtime::Value(_yuanbaoNum).toNumber())) {
        systemNotice("元宝不足");
        return;
    }
    // validateName() shows its own notice. As with the other failed checks, the window stays open
    // so the player can correct the input.
    if (!validateName(text))
        return;
    if (auto* guild = banghui())
        guild->requestCreateBanghui(text);
    // The window closes without waiting for an answer to the request.
    closeWindow();
}

void FamilyCreatePopWindow::closeWindow()
{
    // The hint was made on the input field, so it is released before the base class closes the
    // window.
    _hint.reset();
    VQPopupWindow::closeWindow();
}

}
