/*
 * Shows a popup card for the guild detail given to the constructor, which fills any gaps so that
 * the rest can read it freely. `configUI` does the work in one pass: it builds the layout inside
 * the window's frame, looks up the member limit for the guild's level, writes the texts and hands
 * the members to the list. The rows are drawn by `FamilyInfoRender`. Both button handlers end by
 * closing the window.
 */
#include "lumo/ui/displays/family/FamilyInfoPopWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/net/data/banghui/Banghui.h"
#include "lumo/net/data/banghui/BanghuiDetail.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyCurLevelInfo.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "lumo/ui/displays/family/FamilyInfoRender.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::family {

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;

// Drops the fraction, so a width of 150.5 becomes 150.
double infoWhole(double v) { return double(runtime::ecma::toInt32(v)); }
// A quarter of the member panel's width after 30 units are taken off for the left margin: a panel
// 630 wide at u = 1 gives 150 for each heading.
double infoHeadWidth(const Ctx& c) { return (c["member"].width() - 30 * c.u) * 0.25; }

}

// The order matters, since elements are measured from ones above them. "di" is the exception: it
// is sized from the frame `_huaWen`, inset by 30 units on each side and therefore 60 smaller both
// ways, so the frame must exist before the build. The headings start 30 units into the member
// panel and step by one heading width: for a panel 630 wide at u = 1 they sit at 30, 180, 330 and
// 480, and the last ends at the panel's right edge. The list starts 60 down and is 70 shorter,
// leaving 10 at the bottom.
const components::layout::Row<FamilyInfoPopWindow> FamilyInfoPopWindow::kLayout[] = {
    { .name = "di", .kind = Kind::Scale9, .region = "bg", .grid = { 200, 200, 200, 200 },
        .width = [](const Ctx& c) { return c.owner<FamilyInfoPopWindow>()._huaWen->width() - 60 * c.u; },
        .height = [](const Ctx& c) { return c.owner<FamilyInfoPopWindow>()._huaWen->height() - 60 * c.u; },
        .x = [](const Ctx& c) { return c.owner<FamilyInfoPopWindow>()._huaWen->x() + 30 * c.u; },
        .y = [](const Ctx& c) { return c.owner<FamilyInfoPopWindow>()._huaWen->y() + 30 * c.u; },
        .bind = to<&FamilyInfoPopWindow::_diBg> },
    { .name = "info", .region = "info_bg", .x = wholeCentred, .y = alignTop("di", 75),
        .bind = to<&FamilyInfoPopWindow::_infoBg> },
    { .name = "titlebg", .region = "titlebg", .x = wholeCentred, .y = alignTop("info", -5),
        .bind = to<&FamilyInfoPopWindow::_familyNameBg> },
    { .name = "levelbg", .region = "level_bg",
        .x = leftOf("titlebg", -10),
        .y = alignTop("titlebg", -10), .bind = to<&FamilyInfoPopWindow::_levelbg> },
    { .name = "noticebg", .region = "notice_bg", .x = wholeCentred, .y = below("levelbg"),
        .bind = to<&FamilyInfoPopWindow::_noticebg> },
    { .name = "level", .kind = Kind::Text, .size = FontSize::H1, .color = 0xFFFFFE,
        .width = int32(widthOf("levelbg")),
        .height = int32(heightOf("levelbg")), .x = alignLeft("levelbg"),
        .y = alignTop("levelbg"), .bind = to<&FamilyInfoPopWindow::_levelTf> },
    { .name = "name", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "center",
        .width = int32(widthOf("titlebg")),
        .height = int32(heightOf("titlebg")), .x = alignLeft("titlebg"),
        .y = alignTop("titlebg", -5), .bind = to<&FamilyInfoPopWindow::_nameTf> },
    { .name = "count", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0xE87400, .hAlign = "left",
        .vAlign = "bottom", .width = [](const Ctx& c) { return infoWhole(c["noticebg"].width() / 2); }, .height = 45,
        .x = rightOf("name"), .y = alignTop("name"),
        .bind = to<&FamilyInfoPopWindow::_countTf> },
    { .name = "notice", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0xE87400, .hAlign = "left", .vAlign = "top",
        .width = int32(widthOf("noticebg", -50)),
        .height = int32(heightOf("noticebg", -30)),
        .x = alignLeft("noticebg", 25), .y = alignTop("noticebg", 15),
        .bind = to<&FamilyInfoPopWindow::_noticeTf> },
    { .name = "duixing", .kind = Kind::Button, .region = "btn_zuzhang_duixing_click", .down = "btn_zuzhang_duixing_clicked",
        .icon = "zuahng_txt_up", .downIcon = "zuahng_txt_down",
        .x = leftOfShare(0.5, 1, 20),
        .y = below("info", 5), .tap = &FamilyInfoPopWindow::onDuixing,
        .bind = to<&FamilyInfoPopWindow::_duixingBtn> },
    { .name = "quit", .kind = Kind::Button, .region = "btn_close_up_skin", .down = "btn_close_down_skin", .icon = "txt_close_up",
        .downIcon = "txt_close_down", .x = share(0.5, 1, 20),
        .y = alignTop("duixing"), .tap = &FamilyInfoPopWindow::onQuit,
        .bind = to<&FamilyInfoPopWindow::_quitBtn> },
    { .name = "member", .region = "member_bg", .x = wholeCentred, .y = below("quit", 10),
        .bind = to<&FamilyInfoPopWindow::_memberbg> },
    { .name = "h0", .kind = Kind::Text, .text = "成员", .size = FontSize::NORMAL, .color = 0x442E13, .bold = true, .hAlign = "center",
        .width = infoHeadWidth, .height = 45, .x = alignLeft("member", 30), .y = alignTop("member", 10) },
    { .name = "h1", .kind = Kind::Text, .text = "职务", .size = FontSize::NORMAL, .color = 0x442E13, .bold = true, .hAlign = "center",
        .width = infoHeadWidth, .height = 45, .x = [](const Ctx& c) { return c["member"].x() + infoHeadWidth(c) + 30 * c.u; }, .y = alignTop("member", 10) },
    { .name = "h2", .kind = Kind::Text, .text = "船长级别", .size = FontSize::NORMAL, .color = 0x442E13, .bold = true,
        .hAlign = "center", .width = infoHeadWidth, .height = 45,
        .x = [](const Ctx& c) { return c["member"].x() + 2 * infoHeadWidth(c) + 30 * c.u; }, .y = alignTop("member", 10) },
    { .name = "h3", .kind = Kind::Text, .text = "竞技排名", .size = FontSize::NORMAL, .color = 0x442E13, .bold = true,
        .hAlign = "center", .width = infoHeadWidth, .height = 45,
        .x = [](const Ctx& c) { return c["member"].x() + 3 * infoHeadWidth(c) + 30 * c.u; }, .y = alignTop("member", 10) },
    { .name = "line1", .region = "line1", .x = alignLeft("member"),
        .y = alignTop("member", 50) },
    { .name = "list", .kind = Kind::List, .width = widthOf("member", -20),
        .height = heightOf("member", -70),
        .x = alignLeft("member", 10), .y = alignTop("member", 60),
        .bind = to<&FamilyInfoPopWindow::_familyInfoList> },
};

// A null detail becomes a blank one, so `_data` is set for the window's whole life.
FamilyInfoPopWindow::FamilyInfoPopWindow(runtime::Ref<net::data::banghui::BanghuiDetail> detail)
    : GuildPopup(ATLAS), _data(detail ? std::move(detail) : runtime::make<net::data::banghui::BanghuiDetail>())
{
    // A detail may come without its guild. `configUI` and `onDuixing` both dereference it
    // unchecked, so a blank guild is put into the detail here.
    if (!_data->banghui)
        _data->banghui = runtime::make<net::data::banghui::Banghui>();
}

// Both numbers are printed as given, with no clamping: 12 members and a limit of 30 give
// "人数：12/30".
std::string FamilyInfoPopWindow::memberCount(int32_t members, int32_t limit)
{
    return "人数：" + std::to_string(members) + "/" + std::to_string(limit);
}

// A missing notice and an empty one are treated alike; a notice of spaces only is shown as it is.
std::string FamilyInfoPopWindow::noticeOf(const std::optional<std::string>& notice)
{
    return notice && !notice->empty() ? *notice : "暂无公告";
}

// The base class runs first, and the frame is tested only after that. Each later part is guarded
// on its own, so a missing text field or manager costs only the part of the card that depends on
// it.
void FamilyInfoPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("联盟信息");
    setTitleColor(0xFFFFFE);
    // The first layout row reads the frame's size and position without a check, so the build must
    // not run without it. The title is already set by then.
    if (!_huaWen)
        return;
    auto atlas = popupAtlas();
    components::layout::build(*this, kLayout, { .atlas = atlas });
    const auto& guild = *_data->banghui;
    auto* manager = familyData();
    // Stays 0 when there is no manager or no entry for the guild's level; the count then reads,
    // for example, "12/0".
    int32_t limit = 0;
    if (manager)
        if (auto info = manager->getCurLevelFamilyInfoByCurFamilyLevel(guild.level))
            limit = info->maxMemmber;
    // Names and notices are outside input: plain text.
    const std::pair<components::layout::Handle<engine::text::TextField>*, std::string> texts[] = {
        { &_levelTf, std::to_string(guild.level) },
        { &_nameTf, guild.name.value_or("") },
        { &_countTf, memberCount(guild.memberCount, limit) },
        { &_noticeTf, noticeOf(guild.notice) },
    };
    // Each entry holds a pointer to a handle, hence the double dereference: `*field` asks whether
    // the layout bound the element, `**field` reaches the text field.
    for (auto& [field, text] : texts)
        if (*field)
            (*field)->setText(text);
    if (!_familyInfoList)
        return;
    // The rows scroll up and down only, as the columns have to stay under the fixed headings.
    _familyInfoList->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
    _familyInfoList->scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("on"));
    // The renderer type is chosen before the data is set, so the rows are made as
    // `FamilyInfoRender` from the start.
    _familyInfoList->setItemRendererType(toolkit::controls::ItemRendererType::of<FamilyInfoRender>());
    // The atlas goes along with the members because `FamilyInfoRender` reads its images from an
    // "atlas" field of each row's value. Without a manager the list gets no rows, though the rest
    // of the card is filled.
    if (manager)
        _familyInfoList->setDataProvider(manager->getFamilyInfoList(atlas, _data->members));
}

// The leader's ids are taken from `_data` before the window closes; closing stays last so that no
// member is used after it.
void FamilyInfoPopWindow::onDuixing()
{
    showLineUp(_data->banghui->leader_server_id, _data->banghui->leader_player_id);
    closeWindow();
}

void FamilyInfoPopWindow::onQuit() { closeWindow(); }

// These four return what is on display, or an empty string while the field is unbound, as it is
// before `configUI` has built the layout.
std::string FamilyInfoPopWindow::levelText() const { return _levelTf ? _levelTf->text() : std::string(); }
std::string FamilyInfoPopWindow::nameText() const { return _nameTf ? _nameTf->text() : std::string(); }
std::string FamilyInfoPopWindow::countText() const { return _countTf ? _countTf->text() : std::string(); }
std::string FamilyInfoPopWindow::noticeText() const { return _noticeTf ? _noticeTf->text() : std::string(); }

}
