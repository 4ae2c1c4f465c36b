/*
 * Previews and requests the levelling of one shell that is paid for with others. The shell and the
 * picks are shared through RenDaoManager: initUI takes shengji_item from it, list rows and the
 * grade toggles fill the pick lists, and dispose clears them all. Each pick runs through levelUp,
 * which moves a preview progress and level without touching the shell itself. onSure sends the
 * picks, and the shell's real level and exp change only when onSuccess receives the reply for it.
 */
#include "lumo/ui/displays/rendao/RenDaoShengJiPage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/SpiritProcessor.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/net/data/player/SpiritPanelData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/RenDaoCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQProgressBar.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/rendao/PanelFlanks.h"
#include "lumo/ui/displays/rendao/RenDaoAttributes.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "lumo/ui/displays/rendao/RenDaoShengJiListRender.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/Log.h"
#include "toolkit/controls/List.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::rendao {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using runtime::Value;
namespace support = lumo::ui::data::support;

namespace {

constexpr const char* ATLAS = "ui2_rendao_shengji_page";
constexpr const char* PAGE_LOG = "RenDaoShengJiPage";

constexpr const char* TEXT_CURRENT = "当前：";
constexpr const char* TEXT_NEXT = "下一级：";
constexpr const char* TEXT_TOP = "   已达到最高等级!";
constexpr const char* TEXT_HINT = "点击下方贝壳升级";
constexpr const char* TEXT_AT_TOP = "天阙贝等级已达到最高";
constexpr const char* TEXT_CONFIRM_TITLE = "升级确认";
constexpr const char* TEXT_CONFIRM = "您选择了消耗A级以上的贝壳，确定么？";
constexpr const char* TEXT_PICK = "请选择消耗的天阙贝";

// Threshold columns by grade code 1 to 4.
constexpr const char* EXP_COLUMNS[] = { "expA", "expB", "expC", "expD" };
// Codes up to GRADE_B make onSure ask for confirmation. The two toggles select whole grades, with
// codes 3 and 4.
constexpr int32_t GRADE_B = 2;
constexpr int32_t GRADE_C = 3;
constexpr int32_t GRADE_D = 4;
// Each preview walk takes at most this many steps.
constexpr int32_t WALK_STEPS = 20;

// The table is keyed by level written as text, and each row holds one threshold column per grade.
Value levelTable() { return lumo::common::dat::DatTool::getDatObj("Spirit", Value("LevelUp")); }

// A missing label is skipped, since the labels of the second attribute exist only for shells that
// have two.
void setText(components::VQIconLabel* label, int32_t value)
{
    if (label)
        label->setText(std::to_string(value));
}

}

struct ShengJiParts {
    static RenDaoShengJiPage& page(const Ctx& c) { return c.owner<RenDaoShengJiPage>(); }
    // Needs a shell. Rows that call it are either guarded by hasItem or belong to kNext, which is
    // built only when _item is set.
    static const RenDaoItem& item(const Ctx& c) { return *page(c)._item; }
    static bool hasItem(const Ctx& c) { return bool(page(c)._item); }
    static bool twoAttributes(const Ctx& c) { return item(c).spiritType != 0; }

    static runtime::Ref<engine::display::DisplayObject> label(const Ctx& c, const std::string& icon, int32_t value)
    {
        auto label = runtime::make<components::VQIconLabel>(200 * c.u, FontSize::getFontSizeFromPC(5), 0, "Verdana");
        label->setIcon(icon, Value("ICON"));
        label->setText(std::to_string(value));
        return label;
    }
    template <size_t I, int Ahead>
    static runtime::Ref<engine::display::DisplayObject> attribute(RenDaoShengJiPage&, const Ctx& c)
    {
        return label(c, attributeIcon(item(c), I), attributeAt(item(c), I, item(c).level + Ahead));
    }
    static runtime::Ref<engine::display::DisplayObject> text(double w, double h, const char* text)
    {
        // The text takes no touches, so it can't catch taps meant for something beneath it.
        auto field = components::layout::text(w, h, text, FontSize::NORMAL(), 0);
        field->setTouchable(false);
        field->setHAlign("left");
        return field;
    }
    static runtime::Ref<engine::display::DisplayObject> toggle(RenDaoShengJiPage& p, const char* up, const char* selected)
    {
        auto atlas = p.getAtlas(ATLAS);
        // The plain skin serves both up and down. The pressed look depends only on the selected
        // flag that pickGrade sets, so all three selected states get the same other image.
        auto button = components::layout::button(atlas, up, up);
        if (button) {
            button->setSelectedUpSkin(components::layout::image(atlas, selected));
            button->setSelectedDownSkin(components::layout::image(atlas, selected));
            button->setSelectedHoverSkin(components::layout::image(atlas, selected));
        }
        return button;
    }
    // Reads the finished "downBg", so rows using panelX or panelW have to stand after it in kLower
    // and carry the same hasItem guard.
    static double panelX(const Ctx& c) { return c["downBg"].x(); }
    static double panelW(const Ctx& c) { return c["downBg"].width(); }
};

// The part that can be built without a shell: the title always appears, while the cell and the
// name need _item.
const RenDaoShengJiPage::Row RenDaoShengJiPage::kLayout[] = {
    { .name = "titlePanel", .kind = Kind::Custom, .y = 130,
        .make = [](RenDaoShengJiPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::VQTitlePanel>("txt_rendao");
        } },
    { .name = "cell", .kind = Kind::Custom, 
        .x = towardZero(wholeHalf(240)), .y = 270, .when = ShengJiParts::hasItem, .bind = to<&RenDaoShengJiPage::_rendaoCell>,
        .make = [](RenDaoShengJiPage& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto cell = runtime::make<RenDaoCell>(p._item->itemid, p._poolid, false, true);
            cell->data = p._item;
            cell->setFengYin(false);
            cell->setShowCount(false);
            return cell;
        } },
    { .name = "name", .kind = Kind::Custom, 
        .x = alignLeft("cell", 120), .y = alignTop("cell", 10), .when = ShengJiParts::hasItem,
        .bind = to<&RenDaoShengJiPage::_nameTf>,
        .make = [](RenDaoShengJiPage& p, const Ctx& c) {
            return ShengJiParts::text(200 * c.u, 45 * c.u, p._item->name.c_str());
        } },
};

// What the page shows of its shell, built once the shell is known.
const RenDaoShengJiPage::Row RenDaoShengJiPage::kNext[] = {
    { .name = "apt", .kind = Kind::Custom,
        .x = [](const Ctx& c) {
            // Measures the drawn text, not the field, which is 200 units wide whatever the name.
            // With the name at 260, text 80 wide and a scale of 1, the grade icon lands at 350.
            auto* name = dynamic_cast<engine::text::TextField*>(&c["name"]);
            return c["name"].x() + (name ? name->textBounds().width : 0) + 10 * c.u;
        },
        .y = alignTop("name"),
        .make = [](RenDaoShengJiPage& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return components::layout::image(GameUI::atlas_icon, "icon_apt_" + std::to_string(p._item->apt));
        } },
    { .name = "level", .kind = Kind::Custom, .x = alignLeft("name", 10),
        .y = alignTop("apt", 45), .bind = to<&RenDaoShengJiPage::_curLevel>,
        .make = [](RenDaoShengJiPage& p, const Ctx& c) { return ShengJiParts::label(c, "level", p._item->level); } },
    { .name = "curCaption", .kind = Kind::Custom, .x = alignLeft("name", 140),
        .y = alignTop("name"), .bind = to<&RenDaoShengJiPage::_curGongTf>,
        .make = [](RenDaoShengJiPage&, const Ctx& c) { return ShengJiParts::text(200 * c.u, 45 * c.u, TEXT_CURRENT); } },
    { .name = "cur", .kind = Kind::Custom, .x = alignLeft("curCaption", 75),
        .y = alignTop("curCaption", 10), .bind = to<&RenDaoShengJiPage::_curGong>,
        .make = ShengJiParts::attribute<0, 0> },
    { .name = "cur2", .kind = Kind::Custom, .x = alignLeft("cur", 60),
        .y = alignTop("cur"), .when = ShengJiParts::twoAttributes,
        .bind = to<&RenDaoShengJiPage::_curGong2>, .make = ShengJiParts::attribute<1, 0> },
    { .name = "arrow", .kind = Kind::Custom, .x = leftOf("cur", -20),
        .y = alignTop("cur", 35),
        .make = [](RenDaoShengJiPage& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // Rotation is in radians, so pi / 2 is a quarter turn of the arrow, which stands
            // between the current and the next values.
            auto arrow = components::layout::image(p.getAtlas(ATLAS), "arrow");
            if (arrow)
                arrow->setRotation(std::numbers::pi / 2);
            return arrow;
        } },
    { .name = "nextCaption", .kind = Kind::Custom, .x = alignLeft("curCaption", -27),
        .y = below("arrow"), .bind = to<&RenDaoShengJiPage::_nextLevelTf>,
        .make = [](RenDaoShengJiPage&, const Ctx& c) { return ShengJiParts::text(280 * c.u, 60 * c.u, TEXT_NEXT); } },
    { .name = "next", .kind = Kind::Custom, .x = alignLeft("nextCaption", 100),
        .y = alignTop("nextCaption", 10), .bind = to<&RenDaoShengJiPage::_nextLevel>,
        .make = ShengJiParts::attribute<0, 1> },
    { .name = "next2", .kind = Kind::Custom, .x = alignLeft("next", 60),
        .y = alignTop("next"), .when = ShengJiParts::twoAttributes,
        .bind = to<&RenDaoShengJiPage::_nextLevel2>, .make = ShengJiParts::attribute<1, 1> },
    { .name = "frame", .region = "jingdu_bg2", .x = centred,
        .y = alignTop("cell", 150) },
    { .name = "hint", .kind = Kind::Text, .text = TEXT_HINT, .size = FontSize::LITTLE_SMALL, .color = 0x444444,
        .hAlign = "center", .vAlign = "center", .width = fill, .height = 60, .x = 0,
        .y = alignTop("frame", -45) },
    { .name = "bar", .kind = Kind::ProgressBar, .region = "jingdu_bg", .down = "jingdu_img",
        .x = alignLeft("frame"), .y = alignTop("frame"),
        .bind = to<&RenDaoShengJiPage::_jinDuBar> },
    { .name = "progress", .kind = Kind::Text, .text = "0/0", .size = FontSize::NORMAL, .color = 0,
        .width = fill, .height = 45, .x = 0, .y = alignTop("bar"),
        .bind = to<&RenDaoShengJiPage::_jinduTf> },
};

// The material panel, the top row of buttons and the grade toggles; a page without its shell
// keeps only the leave button.
inline constexpr char kDownBg[] = "downBg";
using DownFlanks = PanelFlanks<RenDaoShengJiPage, kDownBg>;

// Positions here refer to "frame" and "bar" from kNext, so the rows that use them are guarded by
// hasItem. "sure" and "quit" occupy the same spot and showPicked lets only one of them be seen.
// "back" keeps room for two buttons and the margin: at a width of 640, buttons 100 wide and a
// scale of 1 it stands at 400. The toggles are centred on the quarter points of the panel: with
// the panel at 20 and 600 wide, a button 100 wide starts at 120 and the other at 420.
const RenDaoShengJiPage::Row RenDaoShengJiPage::kLower[] = {
    { .name = "downBg", .region = "bg", 
        .width = widthOf("frame", 20),
        .height = restFromTop("bar", nullptr, 80),
        .x = alignLeft("frame", -10),
        .y = fromBottom(20), .when = ShengJiParts::hasItem, .bind = to<&RenDaoShengJiPage::_downBg> },
    DownFlanks::left("bg_border", ShengJiParts::hasItem),
    DownFlanks::right("bg_border", ShengJiParts::hasItem),
    { .name = "quit", .kind = Kind::Button, .region = "btn_quit", .down = "btn_quit_down", .x = fromRight(40),
        .y = 140, .tap = &RenDaoShengJiPage::onQuit, .bind = to<&RenDaoShengJiPage::_quitBtn> },
    { .name = "sure", .kind = Kind::Button, .region = "btn_ok", .down = "btn_ok_down", .x = fromRight(40),
        .y = 140, .when = ShengJiParts::hasItem, .hidden = true,
        .tap = &RenDaoShengJiPage::onSure, .bind = to<&RenDaoShengJiPage::_sureBtn> },
    { .name = "back", .kind = Kind::Button, .region = "btn_cancel", .down = "btn_cancel_down",
        .x = [](const Ctx& c) { return c.W - 2 * c.it().width() - 40 * c.u; }, .y = 140,
        .when = ShengJiParts::hasItem, .hidden = true,
        .tap = &RenDaoShengJiPage::onBack, .bind = to<&RenDaoShengJiPage::_backBtn> },
    // The grade C toggle wears the "d" skins and the grade D toggle the "c" skins.
    { .name = "cToggle", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return ShengJiParts::panelX(c) + ShengJiParts::panelW(c) * 0.25 - c.it().width() * 0.5; },
        .y = alignBottom("downBg"), .when = ShengJiParts::hasItem,
        .tap = &RenDaoShengJiPage::onCbtnHand, .bind = to<&RenDaoShengJiPage::_cBtn>,
        .make = [](RenDaoShengJiPage& p, const Ctx&) { return ShengJiParts::toggle(p, "btn_d", "btn_d_down"); } },
    { .name = "dToggle", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return ShengJiParts::panelX(c) + ShengJiParts::panelW(c) * 0.75 - c.it().width() * 0.5; },
        .y = alignBottom("downBg"), .when = ShengJiParts::hasItem,
        .tap = &RenDaoShengJiPage::onDbtnHand, .bind = to<&RenDaoShengJiPage::_dBtn>,
        .make = [](RenDaoShengJiPage& p, const Ctx&) { return ShengJiParts::toggle(p, "btn_c", "btn_c_down"); } },
};

RenDaoShengJiPage::RenDaoShengJiPage() : UIWindow(-1)
{
    _poolid = bag().pool(runtime::listener(this, &RenDaoShengJiPage::okFun));
    // The level-up reply comes in as an event, separate from the request that sendLevelUp makes.
    on(ClientDataType::SHENGJI_RENDAO_SUCCESS, &RenDaoShengJiPage::onSuccess);
}

void RenDaoShengJiPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void RenDaoShengJiPage::initUI()
{
    UIWindow::initUI();
    auto* shells = RenDaoManager::current();
    // The page keeps its own reference to the shell. Everything that depends on it checks _item,
    // as the page also opens without one.
    _item = shells ? shells->shengji_item : nullptr;
    if (!_item)
        support::logSkipped(PAGE_LOG, "no shell to level up; only the way back is shown");
    components::layout::Options options;
    options.atlas = getAtlas(ATLAS);
    auto top = components::layout::build(*this, kLayout, options);
    // Declared outside the branch because options.earlier points to it while kLower is built. The
    // chain lets each table refer to rows of the ones before it, so the build order is fixed:
    // kLayout, kNext, kLower.
    components::layout::Built shell;
    if (_item) {
        options.earlier = &top;
        shell = components::layout::build(*this, kNext, options);
        // From SHOWN_TOP on, the caption announces the top level instead of introducing a next
        // one.
        if (_item->level >= SHOWN_TOP) {
            if (_nextLevel)
                _nextLevel->removeFromParent(true);
            if (_nextLevelTf)
                _nextLevelTf->setText(TEXT_TOP);
        }
        options.earlier = &shell;
    }
    components::layout::build(*this, kLower, options);
    if (!_item)
        return;
    // The preview starts from what the shell really has, and later picks are added on top of it.
    _realJinDu = _curJinDu = _item->exp;
    _curLevelNum = _item->level;
    refreshProgress(_item->exp, _item->level);
    showList();
}

void RenDaoShengJiPage::showList()
{
    // Any earlier list is removed first, so the page never holds two.
    if (_list)
        _list->removeFromParent(true);
    auto* shells = RenDaoManager::current();
    if (!_downBg || !shells)
        return;
    const double u = lumo::common::Constants::uiScale();
    auto list = runtime::make<components::VQList>();
    list->setWidth(lumo::common::Constants::StageWidth());
    // The list starts 10 units below the panel's top and is 90 shorter. For a panel 500 high at a
    // scale of 1 it is 410 high and leaves 80 free at the bottom, where the toggles sit.
    list->setHeight(_downBg->height() - 90 * u);
    list->setY(_downBg->y() + 10 * u);
    // Drawn under the toggles, which sit on the panel's lower edge.
    addChildAt(list, getChildIndex(_cBtn.get()));
    list->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
    list->scrollerProperties()->setProperty("verticalScrollPolicy", "on");
    list->setItemRendererType(toolkit::controls::ItemRendererType::of<RenDaoShengJiListRender>());
    list->setDataProvider(shells->getRenDaoShengJiListData(_poolid));
    auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
    layout->setVerticalAlign(toolkit::layout::VerticalLayout::VERTICAL_ALIGN_TOP);
    layout->setHorizontalAlign(toolkit::layout::VerticalLayout::HORIZONTAL_ALIGN_CENTER);
    layout->setGap(lumo::common::VQUtil::numberDPITransPC(2));
    list->setLayout(layout);
    _list = list;
}

// Gives the threshold at which the level counts as passed, for the item's own grade: an apt of 3
// reads "expC". An unknown grade or a missing row gives 0.
int32_t RenDaoShengJiPage::getLevelUpTotalExpByLevel(int32_t level, const RenDaoItem& item) const
{
    // Callers may ask for a level outside the table, such as level - 1 at level 1; that 0 is
    // raised to 1 and reads the first row.
    level = std::clamp(level, 1, PREVIEW_CAP);
    const Value row = levelTable()[std::to_string(level)];
    if (item.apt < 1 || item.apt > 4)
        return 0;
    return row.isObject() ? row[EXP_COLUMNS[item.apt - 1]].toInt32() : 0;
}

// Climbs from the current preview level while the progress reaches the threshold of the level it
// stands on. With thresholds 100, 250 and 500 for levels 1 to 3 and a progress of 300, it goes
// from 1 to 2 to 3 and stays there, as 500 isn't reached. The remaining steps then change nothing.
// The result is also stored in _curLevelNum, where the next walk begins.
int32_t RenDaoShengJiPage::getMaxLevelByCurJinDu(int32_t progress)
{
    int32_t level = _curLevelNum;
    for (int32_t step = 0; step < WALK_STEPS && _item; ++step) {
        if (getLevelUpTotalExpByLevel(level, *_item) <= progress) {
            ++level;
            if (level >= PREVIEW_CAP) {
                level = PREVIEW_CAP;
                break;
            }
        }
    }
    _curLevelNum = level;
    return level;
}

// The way back down: a level is given up while the progress lies below the threshold of the level
// beneath it. With the same thresholds and a progress of 120, level 3 falls to 2 because 120 is
// less than 250, and stays at 2 because 100 is still reached. The shell's real level is the floor.
int32_t RenDaoShengJiPage::getMinLevelByCurJinDu(int32_t progress)
{
    int32_t level = _curLevelNum;
    for (int32_t step = 0; step < WALK_STEPS && _item; ++step) {
        if (progress < getLevelUpTotalExpByLevel(level - 1, *_item)) {
            --level;
            if (level <= _item->level) {
                level = _item->level;
                break;
            }
        }
    }
    _curLevelNum = level;
    return level;
}

int32_t RenDaoShengJiPage::getRenDaoMaxLevel()
{
    const Value table = levelTable();
    int32_t top = 0;
    if (!table.isObject())
        return top;
    // Keys are compared as numbers, because as text "9" would rank above "10". A table that can't
    // be read gives 0.
    for (const auto& [key, row] : table.asObject().entries())
        top = std::max(top, Value(key).toInt32());
    return top;
}

// Shows the values for any given level, real or previewed, and leaves _item->level alone. The
// "next" labels are always one level ahead of the argument.
void RenDaoShengJiPage::refreshShell(int32_t level)
{
    if (!_item)
        return;
    if (_curLevel)
        _curLevel->setText(std::to_string(level));
    setText(_curGong.get(), attributeAt(*_item, 0, level));
    setText(_nextLevel.get(), attributeAt(*_item, 0, level + 1));
    if (_item->spiritType != 0) {
        setText(_curGong2.get(), attributeAt(*_item, 1, level));
        setText(_nextLevel2.get(), attributeAt(*_item, 1, level + 1));
    }
}

void RenDaoShengJiPage::refreshProgress(int32_t progress, int32_t level)
{
    if (!_item)
        return;
    // The threshold belongs to the level passed in, so level and progress must match. A progress
    // of 150 against 200 reads "150/200" and fills the bar to 0.75.
    const int32_t threshold = getLevelUpTotalExpByLevel(level, *_item);
    if (_jinduTf)
        _jinduTf->setText(std::to_string(progress) + "/" + std::to_string(threshold));
    // A missing threshold shows a full bar once anything is gained, never a broken one.
    if (_jinDuBar)
        _jinDuBar->setValue(threshold > 0 ? double(progress) / threshold : (progress > 0 ? 1.0 : 0.0));
}

// Confirm and cancel appear together and take the place of the leave button; hiding them brings it
// back.
void RenDaoShengJiPage::showPicked(bool picked)
{
    if (_backBtn)
        _backBtn->setVisible(picked);
    if (_sureBtn)
        _sureBtn->setVisible(picked);
    if (_quitBtn)
        _quitBtn->setVisible(!picked);
}

// Takes one change of the picks into the preview. The record's amounts are signed by the row's
// toggle, so the same sum serves picks and drops.
void RenDaoShengJiPage::levelUp(const runtime::Ref<RenDaoItem>& record)
{
    // Changes are ignored until the atlas has loaded.
    if (!record || !_item || !atlasLoadComplete())
        return;
    showPicked(true);
    _curJinDu += record->exp + record->addExp;
    // A gain may lift the level and a loss may lower it. With thresholds 100, 250 and 500, a shell
    // at level 1 with 60 that gains 240 reaches 300 and shows level 3; losing the 240 again brings
    // it to 60, below both 250 and 100, and back to level 1. Both walks update _curLevelNum, so
    // the progress has to be redrawn after them.
    if (_curJinDu >= getLevelUpTotalExpByLevel(_curLevelNum, *_item))
        refreshShell(getMaxLevelByCurJinDu(_curJinDu));
    if (_curLevelNum > _item->level && _curJinDu < getLevelUpTotalExpByLevel(_curLevelNum - 1, *_item))
        refreshShell(getMinLevelByCurJinDu(_curJinDu));
    refreshProgress(_curJinDu, _curLevelNum);
}

// Expects _item to be set, which both callers check first. Besides the labels it resets the two
// running values, or the next pick would build on the old preview.
void RenDaoShengJiPage::resetPreview()
{
    refreshShell(_item->level);
    refreshProgress(_item->exp, _item->level);
    _curJinDu = _item->exp;
    _curLevelNum = _item->level;
}

void RenDaoShengJiPage::onCbtnHand() { pickGrade(GRADE_C, _cBtn.get(), _dBtn.get()); }

void RenDaoShengJiPage::onDbtnHand() { pickGrade(GRADE_D, _dBtn.get(), _cBtn.get()); }

// Replaces all picks by the whole grade, or by none when the toggle is switched off. Shells picked
// one by one before are lost as well.
void RenDaoShengJiPage::pickGrade(int32_t apt, components::VQButton* toggled, components::VQButton* other)
{
    auto* shells = RenDaoManager::current();
    if (!_item || !shells || !toggled)
        return;
    // The two toggles exclude each other, so at most one grade is selected this way.
    if (other)
        other->setIsSelected(false);
    toggled->setIsSelected(!toggled->isSelected());
    // Has to come before the loop, because levelUp adds each record to the running progress.
    resetPreview();
    shells->shengji_item_arr = std::make_shared<std::vector<std::string>>();
    shells->shengji_apt_arr = std::make_shared<std::vector<int32_t>>();
    auto rows = shells->getRenDaoShengJiListData(_poolid);
    // The data is an array of rows that are arrays of shells themselves, hence the two loops.
    // Entries that hold no shell record are passed over.
    const Value all = rows->data();
    for (size_t r = 0; all.isArray() && r < all.length(); ++r) {
        const Value& row = all[r];
        for (size_t i = 0; row.isArray() && i < row.length(); ++i) {
            auto record = row[i].as<RenDaoItem>();
            if (!record)
                continue;
            // Written for every record, not just the matching ones, so switching off or changing
            // the grade also clears marks on the others.
            record->selected = record->apt == apt && toggled->isSelected();
            if (!record->selected)
                continue;
            shells->shengji_item_arr->push_back(record->uid);
            shells->shengji_apt_arr->push_back(record->apt);
            levelUp(record);
        }
    }
    // The list receives the same rows whose records were marked above, and the row renderer dims
    // cells by that mark.
    if (_list)
        _list->setDataProvider(rows);
}

void RenDaoShengJiPage::onSure()
{
    auto* shells = RenDaoManager::current();
    if (!_item || !shells)
        return;
    // Checked against the highest level in the table and before the picks are looked at, so a
    // shell at the top gets this notice even with nothing picked.
    if (_item->level >= getRenDaoMaxLevel()) {
        hub()->addSystemNotice(TEXT_AT_TOP);
        return;
    }
    auto item = shells->shengji_item ? shells->shengji_item : _item;
    // A copy of the picks. The confirmation below captures it by value, so later changes to the
    // manager's list don't alter what is sent.
    std::vector<std::string> consumes = shells->shengji_item_arr ? *shells->shengji_item_arr : std::vector<std::string>();
    bool high = false;
    // One pick with code 1 or 2 is enough to ask: grades 3, 4 and 2 ask, while 3 and 4 alone are
    // sent directly.
    if (shells->shengji_apt_arr) {
        high = std::any_of(shells->shengji_apt_arr->begin(), shells->shengji_apt_arr->end(),
            [](int32_t apt) { return apt <= GRADE_B; });
    }
    if (consumes.empty()) {
        hub()->addSystemNotice(TEXT_PICK);
        return;
    }
    if (!high) {
        sendLevelUp(item, consumes);
        return;
    }
    hub()->addPopNoticeWindow(TEXT_CONFIRM_TITLE, TEXT_CONFIRM,
        runtime::bind(this, [this, item, consumes] { sendLevelUp(item, consumes); }), 0);
}

void RenDaoShengJiPage::sendLevelUp(const runtime::Ref<RenDaoItem>& item, const std::vector<std::string>& consumes)
{
    // The uids travel as an array value, along with the shell's uid and its place in the team,
    // given by teamMember and memberPos.
    Value list = Value::newArray();
    for (const auto& uid : consumes)
        list.push(Value(uid));
    support::send([&](net::client::VQClient& client) {
        client.modSpirit()->requestLevelUp(item->teamMember, item->memberPos, item->uid, list);
    }, support::Indicator {});
}

// Cancels the picks and stays on the page: the buttons swap back, the manager gets new empty lists
// and the preview returns to the shell's real values. Leaving the page is left to onQuit.
void RenDaoShengJiPage::onBack()
{
    auto* shells = RenDaoManager::current();
    if (!_item || !shells)
        return;
    showPicked(false);
    shells->shengji_item_arr = std::make_shared<std::vector<std::string>>();
    shells->shengji_apt_arr = std::make_shared<std::vector<int32_t>>();
    resetPreview();
    if (_list)
        _list->setDataProvider(shells->getRenDaoShengJiListData(_poolid));
    else
        showList();
}

void RenDaoShengJiPage::onQuit()
{
    auto* shells = RenDaoManager::current();
    // Returns to the page that the manager recorded in enterType, or to "0503" when there is no
    // manager.
    hub()->ui()->swapPage(shells ? shells->enterType : std::string("0503"));
}

void RenDaoShengJiPage::onSuccess(const runtime::Ref<net::data::player::SpiritData>& spirit)
{
    auto* shells = RenDaoManager::current();
    if (!spirit || !_item || !shells)
        return;
    // A reply about another shell is no answer to this page's request: its level is not this
    // shell's and the picks may not be the ones it consumed.
    if (spirit->uid.value_or("") != _item->uid) {
        runtime::trace("RenDaoShengJiPage: a level-up reply for shell \"" + spirit->uid.value_or("") + "\", not \"" + _item->uid
            + "\", ignored");
        return;
    }
    support::Stored<net::data::player::SpiritPanelData> panel(ClientDataType::OPEN_RENDAO_PAGE);
    if (panel && shells->shengji_item_arr) {
        // Each consumed shell is taken out of the stored panel by its uid; one that isn't there is
        // skipped. Only then is the levelled shell looked up, because removals shift the entries.
        for (const auto& uid : *shells->shengji_item_arr) {
            support::editFirst(panel->spirits, [&](const net::data::player::SpiritData& held) { return held.uid == uid; },
                spirit, support::Mark::Remove, support::WhenMissing::Skip);
        }
        auto levelled = support::findFirst(panel->spirits,
            [&](const net::data::player::SpiritData& held) { return held.uid == spirit->uid; });
        if (levelled != panel->spirits.end()) {
            (*levelled)->level = spirit->level;
            (*levelled)->exp = spirit->exp;
        }
        panel.store();
    }
    // The page's own record is updated as well, since the preview, the level check in onSure and
    // the floor of the downward walk all read it.
    _item->level = spirit->level;
    _item->exp = spirit->exp;
    refreshShell(spirit->level);
    refreshProgress(spirit->exp, spirit->level);
    showPicked(false);
    if (_list)
        _list->setDataProvider(shells->getRenDaoShengJiListData(_poolid));
    else
        showList();
    // Emptied only at the end, because the removal loop above still needs the picks to know what
    // was consumed.
    shells->shengji_item_arr = std::make_shared<std::vector<std::string>>();
    shells->shengji_apt_arr = std::make_shared<std::vector<int32_t>>();
}

void RenDaoShengJiPage::dispose()
{
    // The manager outlives the page, so the shell and the picks are cleared there, or a later page
    // would start with them. Null lists are a valid state: the row's toggle creates them on the
    // next pick, and onSure treats them as nothing picked.
    if (auto* shells = RenDaoManager::current()) {
        shells->shengji_item = nullptr;
        shells->shengji_item_arr = nullptr;
        shells->shengji_apt_arr = nullptr;
    }
    _item = nullptr;
    UIWindow::dispose();
}

}
