/*
 * Shows the fates of one crew member as a scrolling list, with a head picture and a speech about
 * the inactive ones. The constructor sizes the window and takes a texture pool, configUI builds
 * the rows and fills in the texts, and dispose gives the pool back. fates() supplies the list to
 * both configUI and getYuanStr, so an index means the same entry in each.
 */
#include "lumo/ui/displays/pop/YuanPopWindow.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/Strings.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::pop {

using namespace components::layout::vocabulary;
using components::layout::Row;
using fonts::FontSize;
using lumo::common::Constants;

namespace {


// Splits the entry's combine text at each colon: "3:7" gives "3" and "7". The loop also runs when
// start equals the length, so "3:" gives "3" and "", and an empty or missing text gives one empty
// id. The result is therefore never empty, which getYuanStr relies on when it calls front().
std::vector<std::string> partnersOf(const runtime::Value& entry)
{
    std::vector<std::string> ids;
    std::string all = entry["combine"].isNullish() ? std::string() : entry["combine"].toString();
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find(':', start);
        ids.push_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return ids;
}

// Role records are looked up by number, those of other tables by the id as text. A missing record
// or name gives an empty string.
std::string nameIn(const char* table, const std::string& id)
{
    auto record = std::string(table) == "Role" ? ::lumo::common::dat::DatTool::getRoleObj(runtime::ecma::toInt32(runtime::ecma::toNumber(id)))
                                              : ::lumo::common::dat::DatTool::getDatObj(table, runtime::Value(id));
    return record.isObject() && !record["name"].isNullish() ? record["name"].toString() : std::string();
}

}

struct YuanPopWindow::Layout {
    static YuanPopWindow& win(const Ctx& c) { return c.owner<YuanPopWindow>(); }
    static engine::display::DisplayObject& panel(const Ctx& c) { return c["panel"]; }
    static double huaWenWidth(const Ctx& c) { return win(c)._huaWen ? win(c)._huaWen->width() : 0; }
    static double huaWenBottom(const Ctx& c)
    {
        auto& h = win(c)._huaWen;
        return h ? h->y() + h->height() : 0;
    }

    // The head is given the window's pool id, so the constructor must have taken the pool before
    // the rows are built.
    static runtime::Ref<engine::display::DisplayObject> makeHead(YuanPopWindow& w, const Ctx&)
    {
        return runtime::make<components::RoleHeadCell>(w._data["role_id"].toInt32(), w._poolid, false);
    }
    // The box takes its size from the panel, so the panel must be built and scaled first.
    static runtime::Ref<engine::display::DisplayObject> makeBox(YuanPopWindow&, const Ctx& c)
    {
        auto box = runtime::make<toolkit::controls::ScrollContainer>();
        box->setHeight(panel(c).height() - 270 * c.u);
        box->setWidth(panel(c).width() - 80 * c.u);
        box->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
        box->scrollerProperties()->setProperty("verticalScrollPolicy", "on");
        return box;
    }
    // The height of 400 is only a start: configUI sets it anew once the text is in and can be
    // measured.
    static runtime::Ref<engine::display::DisplayObject> makeList(YuanPopWindow& w, const Ctx& c)
    {
        auto text = components::layout::text(runtime::ecma::toInt32(panel(c).width() - 80 * c.u), runtime::ecma::toInt32(400 * c.u), "",
            FontSize::LITTLE_SMALL(), 0x000000);
        text->setVAlign("top");
        text->setHAlign("left");
        (void)w;
        return text;
    }

    // Order matters: the head is placed from the panel, the speech and the box from the head, and
    // the list goes inside the box.
    static constexpr Row<YuanPopWindow> kRows[] = {
        { .name = "panel", .atlas = "ui_yuan", .region = "yuanSkin",
            .scale = [](const Ctx& c) { return (huaWenWidth(c) - 70 * c.u) / c.unscaledWidth(); },
            .x = wholeCentredIn(owner),
            .y = [](const Ctx& c) { return (win(c)._huaWen ? win(c)._huaWen->y() : 0) + 35 * c.u; },
            .bind = to<&YuanPopWindow::_yuanSkin> },
        { .name = "head", .kind = Kind::Custom, .x = alignLeft("panel", 60),
            .y = alignTop("panel", 60), .bind = to<&YuanPopWindow::_head>, .make = makeHead },
        { .name = "talk", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0x442E13, .hAlign = "left",
            .vAlign = "top", .width = 315, .height = 170, .x = alignLeft("head", 120),
            .y = alignTop("head"), .bind = to<&YuanPopWindow::_talkTxt> },
        { .name = "box", .kind = Kind::Custom, .x = alignLeft("head", -10),
            .y = alignTop("panel", rw(235)), .bind = to<&YuanPopWindow::_box>, .make = makeBox },
        { .name = "list", .kind = Kind::Custom, .parent = "box", .bind = to<&YuanPopWindow::yuanText>, .make = makeList },
        { .name = "close", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
            .down = "btn_upSkin2_down", .icon = "text_close",
            .x = wholeCentredIn(owner),
            .y = [](const Ctx& c) { return huaWenBottom(c) - 40 * c.u - c.it().height(); }, .tap = &YuanPopWindow::onTrigger,
            .bind = to<&YuanPopWindow::_btn> },
    };
};

YuanPopWindow::YuanPopWindow(runtime::Value data) : VQPopupWindow(true, 0), _data(std::move(data))
{
    configSize(width(), 830 * Constants::uiScale());
    // The listener is registered before configUI has made the head, which is why imgFlatten tests
    // for it.
    _poolid = ::lumo::common::image::ResTexturePool::getInstance().addOnePool(runtime::listener(this, &YuanPopWindow::imgFlatten));
}

void YuanPopWindow::initialize()
{
    addAtlas("ui_yuan");
    VQPopupWindow::initialize();
}

// Gives an empty Value when the window's data is no object; callers test isArray before they use
// the result.
runtime::Value YuanPopWindow::fates() const
{
    if (!_data.isObject())
        return runtime::Value();
    return ::lumo::common::dat::DatTool::getDatObj("Combine", runtime::Value(_data["role_id"].toInt32()));
}

void YuanPopWindow::configUI()
{
    VQPopupWindow::configUI();
    const double u = Constants::uiScale();
    // The decoration is resized before the build because the panel's scale and the close button's
    // place are read from it. Its bottom edge ends 50 units above the window's: at 780 in a window
    // 830 high.
    if (_huaWen) {
        _huaWen->setMy(45);
        _huaWen->setHeight(height() - _huaWen->y() - 50 * u);
    }
    if (_titleField)
        _titleField->setMy(15);
    components::layout::build(*this, Layout::kRows);
    if (_head && _head->dat().isObject())
        setTitle(_head->dat()["name"].toString() + "的義");

    auto list = fates();
    // Holds the positions of the active fates in the list. Without a team member in the data it
    // stays empty, and every fate counts as inactive.
    std::vector<int32_t> active;
    if (auto m = _data.isObject() ? _data["content"].as<net::data::player::TeamMember>() : nullptr) {
        for (const auto& v : *m->combines)
            active.push_back(v.toInt32());
    }
    std::string text, talk;
    int32_t inactive = 0;
    for (size_t i = 0; list.isArray() && i < list.length(); ++i) {
        const auto& entry = list[i];
        // A skipped entry still uses up its position, so i keeps matching the positions in active.
        if (!entry.isObject())
            continue;
        text += entry["name"].toString() + "：" + entry["desc"].toString()
            + data::TeamDataManager::getCombineString(entry["attrType"].toString(), entry["attrValue"].toNumber()) + "\n";
        // Only the first two inactive fates add to the speech. With five fates, of which 0 and 2
        // are active, 1 and 3 speak and 4 is merely counted.
        if (std::find(active.begin(), active.end(), int32_t(i)) == active.end()) {
            if (inactive <= 1)
                talk += getYuanStr(int32_t(i));
            ++inactive;
        }
    }
    if (yuanText) {
        // The text goes in first, since the new height is measured from its bounds.
        yuanText->setText(text);
        yuanText->setHeight(yuanText->textBounds().height + 40);
    }
    if (_talkTxt)
        _talkTxt->setText(talk);
}

// A key outside the list gives an empty string, as does an unknown type. Whether the fate is
// inactive is not tested here; configUI asks only for such ones. A Role fate names all its
// partners, joined by 、, while Equip and Skill name the first id alone.
std::string YuanPopWindow::getYuanStr(int32_t key) const
{
    auto list = fates();
    if (!list.isArray() || key < 0 || size_t(key) >= list.length() || !list[key].isObject())
        return "";
    const auto& entry = list[key];
    const std::string type = entry["type"].isNullish() ? std::string() : entry["type"].toString();
    const auto ids = partnersOf(entry);
    if (type == "Role") {
        std::string names;
        for (size_t i = 0; i < ids.size(); ++i)
            names += (i ? "、" : "") + nameIn("Role", ids[i]);
        return "报告船长，我和" + names + "相熟甚久，若是结伴而行定能如虎添翼。\n";
    }
    if (type == "Equip")
        return "报告船长，" + nameIn("ZhuangBei", ids.front()) + "是我梦寐以求的东西，请您多费些心思。\n";
    if (type == "Skill")
        return nameIn("Skill", ids.front()) + "是我梦寐以求的东西，请您多费些心思。\n";
    return "";
}

void YuanPopWindow::imgFlatten()
{
    if (_head)
        _head->flatten();
}

void YuanPopWindow::onTrigger() { closeWindow(); }

// Releases the pool under the id that the constructor stored, before the base window is disposed
// of.
void YuanPopWindow::dispose()
{
    ::lumo::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    VQPopupWindow::dispose();
}

}
