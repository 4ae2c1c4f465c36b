/*
 * Draws the training page of the selected crew member and sends the training request for the
 * option picked among four radio buttons. The static layout table is built once in initUI, and its
 * rows bind the widgets to the page's handles, which drawMember then fills from the selected
 * member and the bag. A tap on the train button goes through onFoster, which checks the member,
 * the item count and the gold before it asks the server. The answer comes back through onRoleData,
 * which rewrites the attributes and the potential in place. The picked option is kept in the
 * static selectIndex, so a page built anew or taken from the cache starts with the same radio
 * chosen.
 */
#include "lumo/ui/displays/team/DiscipleFostePager.h"

#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/components/LightGround.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/team/CrewRoles.h"
#include "lumo/ui/displays/team/SkinCaption.h"
#include "lumo/ui/displays/team/SlotBind.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "runtime/Singletons.h"
#include "toolkit/controls/Radio.h"
#include "toolkit/core/ToggleGroup.h"
#include "lumo/ui/displays/pop/DialogPlaces.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::team {

using namespace components::layout::vocabulary;
using components::kOnLightGround;
using data::support::fieldOf;
using data::support::textOf;
using fonts::FontSize;
using runtime::Value;

// The position in this table is the option's identity: it is the radio's index in the toggle
// group, the value kept in selectIndex and the number given to FOSTER_OPTION. Reordering the
// entries therefore changes what each radio sends. Each entry holds the caption, the type and the
// count; index 3, for example, sends type 1 with count 10. The layout below reads the captions, so
// the table is defined ahead of it.
const std::array<DiscipleFostePager::Option, 4> DiscipleFostePager::OPTIONS { {
    { "训练", 0, 1 },
    { "训练10次", 0, 10 },
    { "特别训练", 1, 1 },
    { "特别训练10次", 1, 10 },
} };

namespace {

// Shared maker for the attribute and price labels. With no label font at hand it passes an empty
// font name rather than reading through a null pointer. The label takes no touches, so a tap on it
// is not caught by the label itself.
runtime::Ref<components::VQIconLabel> iconLabel(double width, int32_t size, uint32_t color)
{
    auto font = fonts::FontManager::labelFont();
    auto label = runtime::make<components::VQIconLabel>(width, size, color, font ? font->name() : std::string());
    label->setTouchable(false);
    return label;
}

// The option of the last train tap lives as long as the application; each test case starts anew.
const bool kFosterResetRegistered = (runtime::registerSingletonReset([] { DiscipleFostePager::selectIndex = 0; }), true);

// The four attribute labels: their icon and the key of `total_attr` each shows.
constexpr const char* ATTR_ICONS[] = { "hp", "attack", "define", "mp" };
// Paired by index with ATTR_ICONS and with the slots of _attrs, so the three must keep one order:
// slot 2 shows the "define" icon and the value under "def".
constexpr const char* ATTR_KEYS[] = { "hp", "atk", "def", "mp" };

}

// Helpers that the layout rows call while they are being built. They read the page through the
// build context, so what they use, such as _playerLevel, has to be set before the build starts.
struct FosterParts {
    static DiscipleFostePager& page(const Ctx& c) { return c.owner<DiscipleFostePager>(); }
    // The limit itself counts as reached: a player exactly at TEN_TIMES_LEVEL gets the full rows.
    static bool fewOptions(const Ctx& c) { return page(c)._playerLevel < DiscipleFostePager::TEN_TIMES_LEVEL; }
    // Option rows in design units below the option background: one row low when only two show.
    static double rowY(const Ctx& c, size_t index)
    {
        // Odd indexes are the lower row at 100. Even ones are the upper row, at 36 when all
        // options show and at 66 when few do, which brings the remaining row nearer the middle of
        // the background.
        double offset = index % 2 == 1 ? 100 : (fewOptions(c) ? 66 : 36);
        return c["optionBg"].y() + offset * c.r;
    }
    // Indexes 0 and 1 share the left column and 2 and 3 the right one, so the options fill the
    // grid column by column: 0 above 1, then 2 above 3. Needs "optionBg" to be built already, as
    // rowY does.
    static double columnX(const Ctx& c, size_t index) { return c["optionBg"].x() + (index < 2 ? 28 : 195) * c.rw; }

    template <size_t I>
    static runtime::Ref<engine::display::DisplayObject> attr(DiscipleFostePager&, const Ctx&)
    {
        // The text stays unset here; showAttrs fills it once a member is drawn.
        auto label = iconLabel(150, FontSize::LITTLE_SMALL(), 0);
        label->setIcon(ATTR_ICONS[I], Value("ICON"));
        return label;
    }
    // The member's head under the title; a page taken from the cache makes it again there.
    static runtime::Ref<engine::display::DisplayObject> head(DiscipleFostePager& p, const Ctx&)
    {
        // The role id goes in at construction, which is why a change of member is met with a new
        // cell and not with an update of the old one.
        return runtime::make<components::RoleHeadCell>(fieldOf(selectedCrewMember(), "role_id").toInt32(), p._poolid, false);
    }
    // Read anew at each call, so the grade row follows the member selected at the moment it is
    // built.
    static int32_t quality() { return fieldOf(selectedCrewMember(), "quality").toInt32(); }
    template <size_t I>
    static runtime::Ref<engine::display::DisplayObject> price(DiscipleFostePager&, const Ctx&)
    {
        // Shows the option's count beside a gold icon, so price<3> reads 10. Rows exist for
        // options 2 and 3 alone; slots 0 and 1 of _prices get no label from this layout.
        auto label = iconLabel(100, FontSize::NORMAL(), 0x704711);
        label->setIcon("gold", Value("ICON"));
        label->setText(std::to_string(DiscipleFostePager::OPTIONS[I].cnt));
        return label;
    }
};

// Makes the radio and caption rows of one option. The argument must be a plain digit, because it
// is turned into text for the row names as well as used as index and template argument: 2 gives
// "radio2" and "caption2". The radio row comes first since the caption is placed from it.
#define FOSTER_OPTION(I)                                                                                                  \
    { .name = "radio" #I, .kind = Kind::Custom, .x = [](const Ctx& c) { return FosterParts::columnX(c, I); },                \
        .y = [](const Ctx& c) { return FosterParts::rowY(c, I); }, .bind = &intoSlot<&DiscipleFostePager::_radios, I>,                     \
        .make = [](DiscipleFostePager& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {                   \
            return common::VQCommonUI::getQERadio(p.getAtlas("ui_foster"));                                               \
        } },                                                                                                              \
    { .name = "caption" #I, .kind = Kind::Text, .text = DiscipleFostePager::OPTIONS[I].label, .size = FontSize::LITTLE_SMALL, \
        .color = 0x704711, .hAlign = "left", .vAlign = "top", .width = 200, .height = 40,                                  \
        .x = alignLeft("radio" #I, rw(44)),                                                                                \
        .y = alignTop("radio" #I, r(4)), .bind = &intoSlot<&DiscipleFostePager::_captions, I> }

// Repeats the place of the "cell" row in kLayout, so a change to that row's offsets belongs here
// too. It is built against the earlier result, where "title" is found, and binds the new head to
// the same handle.
const DiscipleFostePager::Row DiscipleFostePager::kHeadAgain[] = {
    { .name = "freshCell", .kind = Kind::Custom, .x = alignLeft("title", 10), .y = below("title", 35),
        .bind = to<&DiscipleFostePager::_cell>, .make = FosterParts::head },
};

// The grade letter after the quality caption, for grades 1 to 4.
const DiscipleFostePager::Row DiscipleFostePager::kGrade[] = {
    { .name = "grade", .shared = &GameUI::atlas_icon,
        .regionOf = [](const Ctx&) { return "icon_apt_" + std::to_string(FosterParts::quality()); },
        .x = rightOf("qualityCaption"),
        .y = alignTop("qualityCaption", 3),
        .when = [](const Ctx&) { return hasGradeMark(FosterParts::quality()); },
        .bind = to<&DiscipleFostePager::_qualityIcon> },
};

// Rows are placed from rows named above them, so a row has to follow those it refers to: "hp"
// takes its x from "name" and its y from "cell". The four attributes form a grid in which "attack"
// sets the x of "mp" and "level" sets the y of "define", so moving one of these shifts its
// dependants.
const DiscipleFostePager::Row DiscipleFostePager::kLayout[] = {
    { .name = "frame", .kind = Kind::Custom, .y = r(130),
        .make = [](DiscipleFostePager&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto panel = runtime::make<components::VQTitlePanel>("txt_disciplefoster");
            panel->setTouchable(false);
            return panel;
        } },
    { .name = "title", .region = "txt_title", .x = centred, .y = r(255),
        .bind = to<&DiscipleFostePager::_title> },
    { .name = "desc", .kind = Kind::Custom, .x = alignLeft("title"), .y = alignTop("title"),
        .make = [](DiscipleFostePager&, const Ctx& c) { return skinCaption(c, "title", "每次消耗5个秘制朱玉球调整船员属性\r还能把潜力变成属性"); } },
    { .name = "foster", .kind = Kind::Button, .region = "btn_left", .down = "btn_left_down", .icon = "txt_foster",
        .downIcon = "txt_foster_down", .x = pop::places::rightOfStageMiddle,
        .y = fromBottom(65), .tap = &DiscipleFostePager::onFoster,
        .bind = to<&DiscipleFostePager::_fosterBtn> },
    { .name = "close", .kind = Kind::Button, .region = "btn_right", .down = "btn_right_down", .icon = "txt_exit",
        .downIcon = "txt_exit_dwon", .x = pop::places::leftOfStageMiddle,
        .y = alignTop("foster"), .tap = &DiscipleFostePager::onClose,
        .bind = to<&DiscipleFostePager::_closeBtn> },
    { .name = "cell", .kind = Kind::Custom, .x = alignLeft("title", 10), .y = below("title", 35), .bind = to<&DiscipleFostePager::_cell>,
        .make = FosterParts::head },
    { .name = "name", .kind = Kind::Text, .size = FontSize::H2, .color = kOnLightGround, .bold = true, .hAlign = "left", .vAlign = "top",
        .width = 200, .height = 50, .x = alignLeft("cell", 120),
        .y = alignTop("cell", -5), .bind = to<&DiscipleFostePager::_nameTxt> },
    { .name = "qualityCaption", .kind = Kind::Text, .text = "品质：", .size = FontSize::NORMAL, .color = kOnLightGround, .width = 90,
        .height = 40, .x = alignLeft("name"), .y = alignTop("name", 50),
        .bind = to<&DiscipleFostePager::_qualityLabel> },
    { .name = "level", .kind = Kind::Custom, .x = alignLeft("name", 2),
        .y = alignTop("qualityCaption", 38), .bind = to<&DiscipleFostePager::_levelLabel>,
        .make = [](DiscipleFostePager&, const Ctx&) { return levelLabel(0); } },
    { .name = "hp", .kind = Kind::Custom, .x = alignLeft("name", 160),
        .y = alignTop("cell", 40), .bind = &intoSlot<&DiscipleFostePager::_attrs, 0>, .make = &FosterParts::attr<0> },
    { .name = "attack", .kind = Kind::Custom, .x = alignLeft("hp", 100),
        .y = alignTop("hp"), .bind = &intoSlot<&DiscipleFostePager::_attrs, 1>, .make = &FosterParts::attr<1> },
    { .name = "define", .kind = Kind::Custom, .x = alignLeft("hp"),
        .y = alignTop("level"), .bind = &intoSlot<&DiscipleFostePager::_attrs, 2>, .make = &FosterParts::attr<2> },
    { .name = "mp", .kind = Kind::Custom, .x = alignLeft("attack"),
        .y = alignTop("define"), .bind = &intoSlot<&DiscipleFostePager::_attrs, 3>, .make = &FosterParts::attr<3> },
    { .name = "potential", .kind = Kind::Text, .size = FontSize::NORMAL, .color = kOnLightGround, .bold = true, .width = 200, .height = 40,
        .x = rw(140), .y = alignTop("level", 65), .bind = to<&DiscipleFostePager::_attrTxt> },
    { .name = "items", .kind = Kind::Text, .size = FontSize::NORMAL, .color = kOnLightGround, .bold = true, .width = 300, .height = 40,
        .x = rw(320), .y = alignTop("potential"), .bind = to<&DiscipleFostePager::_danTxt> },
    { .name = "optionBg", .region = "attr_bg", .scale = rw(1), .x = centred,
        .y = alignTop("level", 130), .bind = to<&DiscipleFostePager::_optionBg> },
    FOSTER_OPTION(0),
    FOSTER_OPTION(1),
    FOSTER_OPTION(2),
    FOSTER_OPTION(3),
    // Its count inside the radio's touch area, not across that area's right edge.
    { .name = "price2", .kind = Kind::Custom, .x = alignLeft("radio2", rw(150)),
        .y = alignTop("radio2", -3), .bind = &intoSlot<&DiscipleFostePager::_prices, 2>, .make = &FosterParts::price<2> },
    { .name = "price3", .kind = Kind::Custom, .x = alignLeft("radio3", rw(185)),
        .y = alignTop("radio3", -3), .bind = &intoSlot<&DiscipleFostePager::_prices, 3>, .make = &FosterParts::price<3> },
};

#undef FOSTER_OPTION

DiscipleFostePager::DiscipleFostePager() : CrewMemberWindow({ "ui_foster" })
{
    forward(ClientDataType::ROLE_SINGLE_DATA, &DiscipleFostePager::onRoleData);
}

void DiscipleFostePager::initUI()
{
    UIWindow::initUI();
    auto& center = this->center();
    // Has to come before the build, because rowY asks for the level while placing the radios.
    // Without a player the level is 0.
    _playerLevel = center && center->player ? center->player->level : 0;
    components::layout::Options options;
    options.atlas = getAtlas("ui_foster");
    _built = components::layout::build(*this, kLayout, options);
    _radioGroup = runtime::make<toolkit::core::ToggleGroup>();
    for (size_t i = 0; i < _radios.size(); ++i) {
        bool shown = optionShown(i, _playerLevel);
        if (_radios[i]) {
            // Hidden radios join the group as well; leaving one out would shift the indexes after
            // it away from OPTIONS.
            _radioGroup->addItem(_radios[i].get());
            _radios[i]->setVisible(shown);
        }
        if (_captions[i])
            _captions[i]->setVisible(shown);
        // Tested because not every option has a price label.
        if (_prices[i])
            _prices[i]->setVisible(shown);
    }
    // The range test guards against a stored -1, which onFoster keeps when no radio was chosen.
    if (selectIndex >= 0 && selectIndex < _radioGroup->numItems())
        _radioGroup->setSelectedIndex(selectIndex);
    drawMember();
}

// Fills the built widgets from the selected member; used after the first build and again on return
// from the cache. A missing member is traced but does not stop the drawing.
void DiscipleFostePager::drawMember()
{
    Value member = selectedCrewMember();
    if (member.isNullish())
        lumo::common::Debug::qeTrace("training page: no crew member selected");
    showNameLevel(member);
    // The old grade image goes first, since kGrade adds a new one and may add none for the new
    // member. The caption is tested because the row is placed from it.
    components::layout::drop(_qualityIcon);
    if (_qualityLabel)
        components::layout::build(*this, kGrade, { .earlier = &_built });
    showAttrs(fieldOf(member, "total_attr"));
    if (_attrTxt)
        _attrTxt->setText("潜力：" + textOf(fieldOf(member, "qianli")));
    if (_danTxt)
        _danTxt->setText("秘制朱玉球：" + std::to_string(ownedItems()));
}

void DiscipleFostePager::showAttrs(const Value& attrs)
{
    for (size_t i = 0; i < _attrs.size(); ++i) {
        if (_attrs[i])
            _attrs[i]->setText(textOf(fieldOf(attrs, ATTR_KEYS[i])));
    }
}

// Gives 0 when there is no centre, no bag or no such item in it, so callers need no test of their
// own.
int32_t DiscipleFostePager::ownedItems()
{
    auto& center = components::VQToolkitControl::center();
    if (!center || !center->bagData)
        return 0;
    auto item = center->bagData->getItemInBag(ITEM_ID);
    return item ? item->quantity : 0;
}

void DiscipleFostePager::onFoster()
{
    if (!_radioGroup)
        return;
    int32_t index = _radioGroup->selectedIndex();
    // Stored before any check, so the choice is remembered even when the request is turned down
    // below.
    selectIndex = index;
    if (index < 0 || index >= int32_t(OPTIONS.size()))
        return;
    const Option& option = OPTIONS[size_t(index)];
    auto* roles = crewRoles();
    Value roleId = fieldOf(selectedCrewMember(), "role_id");
    if (!roles || roleId.isNullish()) {
        lumo::common::Debug::qeTrace("training page: no crew member to train");
        return;
    }
    // Owning exactly the needed number is enough.
    if (ownedItems() < option.items()) {
        hub()->addSystemNotice("亲，没有足够的秘制朱玉球了");
        return;
    }
    common::Loading::showLoading(10, "");
    if (!center()->checkYuanBaoEnough(option.gold()))
        return;
    roles->requestRoleTrain(roleId.toInt32(), option.type, option.cnt);
}

// Ignores an answer that arrives while the page is off the stage, before its atlas is loaded, or
// for a member other than the selected one, so another member's values are not drawn here. The
// potential is read from "potential" in this record, while drawMember reads "qianli" from the
// stored member.
void DiscipleFostePager::onRoleData(const Value& data)
{
    if (data.isNullish() || !inStage || !atlasLoadComplete())
        return;
    if (!fieldOf(data, "role_id").looseEquals(fieldOf(selectedCrewMember(), "role_id")))
        return;
    showAttrs(fieldOf(data, "total_attr"));
    if (_attrTxt)
        _attrTxt->setText("潜力：" + textOf(fieldOf(data, "potential")));
}

// The selection may have changed while the page lay in the cache, so the head is replaced, the
// radio is set from selectIndex and the texts are drawn again before the base class continues.
void DiscipleFostePager::createFromCache()
{
    if (_cell) {
        components::layout::drop(_cell);
        components::layout::build(*this, kHeadAgain, { .earlier = &_built });
    }
    if (_radioGroup && selectIndex >= 0 && selectIndex < _radioGroup->numItems())
        _radioGroup->setSelectedIndex(selectIndex);
    drawMember();
    UIWindow::createFromCache();
}

void DiscipleFostePager::dispose()
{
    // The group lets go of its radios before the base class tears the page down, and clearing the
    // pointer makes a later onFoster return at once.
    if (_radioGroup) {
        _radioGroup->removeAllItems();
        _radioGroup = nullptr;
    }
    UIWindow::dispose();
}

}
