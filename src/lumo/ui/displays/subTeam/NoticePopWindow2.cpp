/*
 * Builds a confirm window from a table of rows and, when an item is named, a count badge over the
 * item's icon. configUI() makes the rows once and keeps them; drawNumbg() can then drop and
 * rebuild the badge as often as the count changes. Both buttons can lead to closeWindow(), the OK
 * button after running the stored function.
 */
#include "lumo/ui/displays/subTeam/NoticePopWindow2.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/displays/subTeam/FramedItemIcon.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "toolkit/core/PopUpManager.h"
#include "toolkit/display/Scale9Image.h"
#include "engine/textures/TextureAtlas.h"

namespace lumo::ui::displays::subTeam {

using namespace components::layout::vocabulary;
using components::layout::Row;
using fonts::FontSize;
using lumo::common::Constants;
using lumo::common::VQUtil;
using runtime::ecma::toInt32;

namespace {

// An id below this gets no icon and therefore no badge: the default itemid of 0 gives a window of
// text and buttons only.
constexpr int32_t kFirstItemId = 101;

int32_t ownedOf(int32_t itemId)
{
    // Without a data centre or its bag data the count is 0, so the badge still has a number to
    // show.
    const auto& data = components::VQToolkitControl::center();
    return data && data->bagData ? data->bagData->getItemCount(itemId) : 0;
}

}

struct NoticePopWindow2::Layout {
    static NoticePopWindow2& win(const Ctx& c) { return c.owner<NoticePopWindow2>(); }
    // Made again for every count: the badge fits its text, on the icon's lower right.
    static double badgeWidth(const Ctx& c) { return 5 * c.u + VQUtil::getTextWidth(win(c)._shownCount, FontSize::LITTLE_SMALL(), false); }
    static constexpr Row<NoticePopWindow2> kCount[] = {
        { .name = "numBg", .kind = Kind::Scale9, .shared = &GameUI::atlas_icon, .region = "bg_point", .grid = { 10, 10, 15, 10 },
            .scale = components::layout::px(1), .width = badgeWidth, .height = 30,
            .x = [](const Ctx& c) { return win(c)._itemIcon->x() + 105 * c.u - c.it().width(); },
            .y = alignBottom("icon", -8),
            .bind = to<&NoticePopWindow2::_numBg> },
        { .name = "numTxt", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0xFFFFFE, .hAlign = "center", .vAlign = "center",
            .width = int32(widthOf("numBg")),
            .height = int32(heightOf("numBg")), .x = alignLeft("numBg"),
            .y = alignTop("numBg"), .bind = to<&NoticePopWindow2::_numtf> },
    };

    static constexpr Row<NoticePopWindow2> kRows[] = {
        { .name = "desc", .kind = Kind::Custom, .x = 45, .y = 80, .bind = to<&NoticePopWindow2::_desc>,
            .make = [](NoticePopWindow2& w, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
                // 90 units less than the window: 45 on the left, from the row's x, and 45 left
                // free on the right.
                auto field = components::layout::text(toInt32(w.width() - 90 * c.u), toInt32(80 * c.u), w._descStr, 12, 0x000000);
                field->setColor(0xFFFFFE);
                field->setFontSize(VQUtil::getFontDPI(7));
                field->setVAlign("top");
                field->setBold(true);
                field->setTouchable(false);
                return field;
            } },
        { .name = "icon", .kind = Kind::Custom, .x = wholeCentredIn(owner),
            .y = below("desc", 10),
            .when = [](const Ctx& c) { return win(c)._itemid >= kFirstItemId; }, .bind = to<&NoticePopWindow2::_itemIcon>,
            .make = [](NoticePopWindow2& w, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                return FramedItemIcon::create(w._itemid, w._poolid);
            } },
        { .name = "exit", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1", .down = "btn_upSkin1_down",
            .icon = "text_close", .x = fromRight(40, owner), .y = fromBottom(75, owner),
            .tap = &NoticePopWindow2::onClose, .bind = to<&NoticePopWindow2::_btnExit> },
        { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
            .icon = "text_ok", .x = 40, .y = fromBottom(75, owner), .tap = &NoticePopWindow2::clickOk, .bind = to<&NoticePopWindow2::_btnOk> },
    };
};

NoticePopWindow2::NoticePopWindow2(std::string title, std::string desc, std::function<void()> onOk, bool sureCloseWin,
    int32_t itemid, int32_t poolid)
    : VQPopupWindow(true, 0)
    , _titleStr(std::move(title))
    , _descStr(std::move(desc))
    , _onOkFun(std::move(onOk))
    , _sureCloseWin(sureCloseWin)
    , _itemid(itemid)
    , _poolid(poolid)
{
    const double u = Constants::uiScale();
    const size_t at = _descStr.find("守护之泪");
    // The height is settled here, before any row is built, because both buttons are placed from
    // the window's bottom edge.
    configSize(width(), (at != std::string::npos && at > 0 ? 460 : 430) * u);
}

std::string NoticePopWindow2::countText(int32_t count)
{
    // The division drops the rest: 9999 stays "9999", 10000 becomes "1万" and 25999 becomes "2万".
    return count / 10000.0 >= 1 ? std::to_string(count / 10000) + "万" : std::to_string(count);
}

void NoticePopWindow2::configUI()
{
    VQPopupWindow::configUI();
    setTitle(_titleStr);
    // Kept because the badge's rows look up "icon" among these when they are built later.
    _rows = components::layout::build(*this, Layout::kRows);
    if (_itemIcon)
        drawNumbg(ownedOf(_itemid));
}

// The badge sits on the icon: without it (no item, or a prompt already closed) there is none.
void NoticePopWindow2::drawNumbg(int32_t count)
{
    if (!_itemIcon)
        return;
    // Set before the build, since badgeWidth() measures this text to size the background.
    _shownCount = countText(count);
    // The old background and number go first, or each update would lay another badge over the last
    // one.
    components::layout::drop(_numBg);
    components::layout::drop(_numtf);
    components::layout::build(*this, Layout::kCount, { .earlier = &_rows });
    if (_numtf)
        _numtf->setText(_shownCount);
}

void NoticePopWindow2::updateNum()
{
    // Counts every call, also one where drawNumbg() finds no icon and draws nothing.
    ++_numUpdates;
    drawNumbg(ownedOf(_itemid));
}

void NoticePopWindow2::clickOk()
{
    // The function runs before this method closes anything; with _sureCloseWin false the closing
    // is not done here at all.
    if (_onOkFun)
        _onOkFun();
    if (_sureCloseWin)
        closeWindow();
}

void NoticePopWindow2::onClose()
{
    closeWindow();
}

void NoticePopWindow2::closeWindow()
{
    // Keeps the window alive until this method returns: removing the pop-up may let go of the last
    // other reference, and _descStr is read after that.
    auto keep = selfRef();
    toolkit::core::PopUpManager::removePopUp(this, true);
    // The exit question is known by its text alone, so a change to EXIT_MESSAGE must reach whoever
    // passes it as the description. Closing that window does not call popDelay().
    if (_descStr != EXIT_MESSAGE)
        common::VQPopUpManager::popDelay();
}

void NoticePopWindow2::dispose()
{
    // Lets go of whatever the function captured, which could otherwise live on as long as this
    // object does.
    _onOkFun = nullptr;
    _rows = {};
    _disposed = true;
    VQPopupWindow::dispose();
}

}
