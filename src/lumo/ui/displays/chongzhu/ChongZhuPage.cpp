/*
 * Drives the forging page of one piece of equipment through its three stages. The piece comes from
 * the equip manager's forge record and its stage results from the matching entry of the stored
 * bag; both are looked up afresh on each update, so the page keeps no copy. selectStage sets
 * _type, redraws and puts the forge button in place of the stage's own. onclickHandler then asks
 * or sends the request, and onReply plays the effect and redraws. _type indexes the stage table,
 * bars, buttons and slide targets alike, so it has to stay from 0 to 2.
 */
#include "lumo/ui/displays/chongzhu/ChongZhuPage.h"

#include <utility>

#include "engine/animation/Transitions.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/EquipProcessor.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/RecastData.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "toolkit/display/Scale9Image.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/baoshi/GemStoneDataManger.h"
#include "lumo/ui/displays/chongzhu/EquipChongZhuData.h"
#include "lumo/ui/displays/chongzhu/Icon.h"
#include "lumo/ui/displays/chongzhu/ProgressBar.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "lumo/ui/displays/equip/EquipManager.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "runtime/Strings.h"
#include "toplevel/Lang.h"

namespace lumo::ui::displays::chongzhu {

using equip::equipManager;

using namespace components::layout::vocabulary;
using components::layout::Row;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using net::data::player::RecastData;
using runtime::Value;

namespace {

using ForgeRef = runtime::Ref<engine::display::DisplayObject>;
constexpr int32_t KEY_CHOUZHU = 27;

// The title panel under the forge's own content background. The panel sizes a background by
// its frame, which it makes only once its atlas is in, and would then draw its own built one
// over a background given earlier: this one is handed over right after the build.
class ForgePanel final : public components::VQTitlePanel {
public:
    ForgePanel(ForgeRef background) : VQTitlePanel("txt_zhuangbeiduanzao"), _background(std::move(background)) {}

    void initUI() override
    {
        VQTitlePanel::initUI();
        // The exchange empties the member, so the background is handed over once and dispose()
        // leaves it alone from then on.
        if (auto background = std::exchange(_background, nullptr))
            updateContentBg(background);
    }
    void dispose() override
    {
        // Still set only when initUI() has not handed it over; no panel owns it then, so it is
        // disposed here.
        if (auto background = std::exchange(_background, nullptr))
            background->dispose();
        VQTitlePanel::dispose();
    }

private:
    ForgeRef _background;
};

// The main attribute, its label icon and the cost column of an equipment kind.
struct ForgeKind {
    const char* attr;
    const char* icon;
    const char* costColumn;
};
constexpr ForgeKind FORGE_KINDS[] = { { "ATK", "attack_white", "Equip" }, { "DEF", "define_white", "Armor" },
    { "HP", "hp_white", "Accessories" } };

// Kind 0 goes by ATK, 1 by DEF, and every other value falls to HP, so the index never leaves the
// table.
const ForgeKind& kindOf(int32_t equipId)
{
    const int32_t kind = data::EquipDataManager::getEquipType(equipId);
    return FORGE_KINDS[kind == 0 ? 0 : kind == 1 ? 1 : 2];
}

// Grade S and A read their own cost columns.
std::string costColumn(int32_t grade, int32_t equipId)
{
    // Grade 2 on a piece of kind 1 reads "aArmor", grade 1 "sArmor", and any other grade plain
    // "Armor".
    const char* prefix = grade == 1 ? "s" : grade == 2 ? "a" : "";
    return prefix + std::string(kindOf(equipId).costColumn);
}

// Null without a manager or without a record; callers have to check, or fall back to id 0 as the
// layout rows do.
runtime::Ref<EquipChongZhuData> forgeRecord()
{
    auto* equip = equipManager();
    return equip ? equip->equipChongZhuData : nullptr;
}

Value forgeTable()
{
    return lumo::common::dat::DatTool::getDatObj("ZhuangBei_recast", Value("type"));
}

// The word "null" as text counts as no attribute, just like a missing or empty one.
bool hasSecondAttr(const std::optional<std::string>& attr) { return attr && !attr->empty() && *attr != "null"; }

// These names are both the rows' own names and the anchors other rows refer to. Their order is
// that of STAGE_TABLE: index 0 is the first stage.
constexpr const char* LABEL_NAMES[] = { "zhuLabel", "zhiLabel", "lianLabel" };
constexpr const char* RING_NAMES[] = { "zhuRing", "zhiRing", "lianRing" };
constexpr const char* BAR_NAMES[] = { "zhuBar", "zhiBar", "lianBar" };
constexpr const char* TEXT_NAMES[] = { "zhuText", "zhiText", "lianText" };
constexpr const char* HELD_NAMES[] = { "zhuHeld", "zhiHeld", "lianHeld" };

}

// The position in this table is the stage number used across the page and sent with the request,
// and the number plus one is the stage's row in the recast table. The order therefore cannot
// change on its own.
const std::array<ChongZhuPage::Stage, ChongZhuPage::STAGES> ChongZhuPage::STAGE_TABLE { {
    { "修铸", "zhu", "btn_xiuzhu_1", "btn_xiuzhu_2", "lvQuan", "lvYuan", 20, "shanhu", 24000071, "修铸",
        "修铸是精致的基础，对装备的精制、百炼都有影响，重新修铸将清除已有精制、百炼属性", "重新修铸将清空精制、百炼属性，是否进行修铸？" },
    { "精制", "zhi", "btn_jingzhi_1", "btn_jingzhi_2", "lanQuan", "lanYuan", 20, "zhenzhu", 24000072, "精制",
        "精制是百炼的基础，对装备百炼具有影响，重新精制将清除已有百炼属性", "重新精制将清空百炼属性，是否进行精制？" },
    { "百炼", "lian", "btn_bailian_1", "btn_bailian_2", "ziQuan", "ziYuan", 30, "shuijing", 24000073, "百炼",
        "百炼以修铸、精制为基础，进一步提升装备属性", "" },
} };

// The rows of one stage: its ring, its bar over the ring and its text over the bar.
template <int K>
struct StageRows {
    static bool bindBar(ChongZhuPage& page, const ForgeRef& e)
    {
        page._bars[K] = std::dynamic_pointer_cast<ProgressBar>(e);
        return page._bars[K] != nullptr;
    }
    static bool bindText(ChongZhuPage& page, const ForgeRef& e)
    {
        page._attrTf[K] = std::dynamic_pointer_cast<engine::text::TextField>(e);
        return page._attrTf[K] != nullptr;
    }
    static bool bindHeld(ChongZhuPage& page, const ForgeRef& e)
    {
        page._heldIcons[K] = std::dynamic_pointer_cast<Icon>(e);
        return page._heldIcons[K] != nullptr;
    }
    // The order matters: the ring stands on the frame's label, the bar on the ring and the text on
    // the bar, so each piece finds its anchor already built.
    static inline const Row<ChongZhuPage> kRows[] = {
        { .name = RING_NAMES[K], .region = ChongZhuPage::STAGE_TABLE[K].ring,
            .x = alignRight("sanse", -20),
            .y = alignTop(LABEL_NAMES[K]) },
        { .name = BAR_NAMES[K], .kind = Kind::Custom, .x = alignLeft(RING_NAMES[K]),
            .y = alignTop(RING_NAMES[K]), .bind = bindBar,
            .make = [](ChongZhuPage& page, const Ctx& c) -> ForgeRef {
                auto bar = runtime::make<ProgressBar>();
                bar->setDirection(toolkit::controls::ProgressBar::DIRECTION_VERTICAL);
                bar->setTouchable(false);
                bar->setMinimum(0);
                // A first scale only. updateView() replaces it with the table's maxBase plus
                // maxRandom once this stage is the selected one, and the value below with the
                // stage's `add`.
                bar->setMaximum(ChongZhuPage::STAGE_TABLE[K].firstMaximum);
                bar->setValue(10);
                if (auto disc = components::layout::image(page.getAtlas(ChongZhuPage::ATLAS), ChongZhuPage::STAGE_TABLE[K].disc)) {
                    disc->setScale(c.u);
                    bar->setFillSkin(disc);
                }
                return bar;
            } },
        { .name = TEXT_NAMES[K], .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL_2, .color = 0xFFFFFE, .hAlign = "center",
            .vAlign = "center", .width = widthOf(RING_NAMES[K]),
            .height = heightOf(RING_NAMES[K]), .x = alignLeft(BAR_NAMES[K]),
            .y = alignTop(BAR_NAMES[K]), .bind = bindText },
    };
    // Three icons in a line, 0, 100 and 200 units to the right of the "have" text. They are built
    // after kCell, which makes that text.
    static constexpr Row<ChongZhuPage> kHeld[] = {
        { .name = HELD_NAMES[K], .kind = Kind::Custom, .x = rightOf("have", 100 * K),
            .y = alignTop("have"), .bind = bindHeld,
            .make = [](ChongZhuPage& page, const Ctx&) -> ForgeRef {
                return runtime::make<Icon>(ChongZhuPage::STAGE_TABLE[K].material, 0, page.getAtlas(ChongZhuPage::ATLAS));
            } },
    };
};

struct ChongZhuPage::Layout {
    template <int K>
    static bool bindLabel(ChongZhuPage& page, const ForgeRef& e)
    {
        page._labels[K] = std::dynamic_pointer_cast<engine::display::Image>(e);
        return page._labels[K] != nullptr;
    }
    template <int K>
    static bool bindButton(ChongZhuPage& page, const ForgeRef& e)
    {
        page._stageBtns[K] = std::dynamic_pointer_cast<components::VQButton>(e);
        return page._stageBtns[K] != nullptr;
    }
    // The equipment's 100 units in the middle of its ring (110 without the ring picture).
    static double ringInsetX(const Ctx& c) { return ((c.has("ring") ? c["ring"].width() : 110 * c.u) - 100 * c.u) / 2; }
    // At scale 1 a ring 130 high gives (130 - 100) / 2 = 15, and a missing ring (110 - 100) / 2 =
    // 5. imgListFlatten() centres the picture again once it has its size.
    static double ringInsetY(const Ctx& c) { return ((c.has("ring") ? c["ring"].height() : 110 * c.u) - 100 * c.u) / 2; }

    // The stage labels run upwards: the last stage stands on top, the second below it and the
    // first at the bottom. Each is placed from one above it, so the rows start with the last.
    static constexpr Row<ChongZhuPage> kFrame[] = {
        { .name = "tab", .kind = Kind::Custom, .y = r(130),
            .make = [](ChongZhuPage& page, const Ctx&) -> ForgeRef {
                return runtime::make<ForgePanel>(lumo::common::VQUtil::getScale9Image("chouzhubg",
                    Value(std::static_pointer_cast<runtime::Object>(page.getAtlas(ATLAS))), { 70, 108, 398, 427 }));
            } },
        { .name = "back", .kind = Kind::Button, .region = "btn_fanhui_upSkin", .down = "btn_fanhui_downSkin",
            .x = fromRight(40), .y = alignTop("tab", 25),
            .tap = &ChongZhuPage::onBack, .bind = to<&ChongZhuPage::_backBtn> },
        { .name = "sanse", .region = "sanse_bg", .x = alignLeft("tab", 50),
            .y = alignTop("tab", 125), .bind = to<&ChongZhuPage::_sanSeBg> },
        { .name = LABEL_NAMES[2], .region = "lian", .x = alignLeft("sanse", 10),
            .y = alignTop("sanse", 5), .touchable = true, .touch = &ChongZhuPage::touchListener,
            .bind = bindLabel<2> },
        { .name = LABEL_NAMES[1], .region = "zhi", .x = alignLeft(LABEL_NAMES[2]),
            .y = below(LABEL_NAMES[2], 10), .touchable = true,
            .touch = &ChongZhuPage::touchListener, .bind = bindLabel<1> },
        { .name = LABEL_NAMES[0], .region = "zhu", .x = alignLeft(LABEL_NAMES[2]),
            .y = below(LABEL_NAMES[1], 10), .touchable = true,
            .touch = &ChongZhuPage::touchListener, .bind = bindLabel<0> },
    };

    // These rows lean on the frame's pieces, so kFrame has to be built first. The x of the stage
    // buttons is a start value: placeButtons() sets it again and decides which of them are seen.
    // The cell's start height equals the slide target of stage 0, 20 units above the first label.
    static constexpr Row<ChongZhuPage> kCell[] = {
        // The ring, the equipment in it and its base value; centred under the stage labels once
        // its pieces are in.
        { .name = "cell", .kind = Kind::Sprite,
            .x = centreX("sanse", 20),
            .y = alignTop(LABEL_NAMES[0], -20), .late = true, .bind = to<&ChongZhuPage::_equipCell> },
        { .name = "ring", .region = "huangYuan", .parent = "cell", .bind = to<&ChongZhuPage::_ring> },
        { .name = "equip", .kind = Kind::Custom, .scale = 1, .x = ringInsetX, .y = ringInsetY, .parent = "cell",
            .bind = to<&ChongZhuPage::_equipIcon>, .make = [](ChongZhuPage& page, const Ctx&) -> ForgeRef {
                // Made through create(): a picture made bare never asks its pool for the atlas.
                auto record = forgeRecord();
                return lumo::common::image::ResTextureImageBase::create<lumo::common::image::RIItemSmallIcon>(
                    record ? record->equipid : 0, page._poolid);
            } },
        { .name = "baseAttr", .kind = Kind::Custom, .y = alignTop("equip", 100), .parent = "cell",
            .bind = to<&ChongZhuPage::_baseAttr>, .make = [](ChongZhuPage&, const Ctx& c) -> ForgeRef {
                auto record = forgeRecord();
                auto label = runtime::make<components::VQIconLabel>(120 * c.u, fonts::FontSize::LITTLE_SMALL(), 0xFFFFFE);
                label->setIcon(kindOf(record ? record->equipid : 0).icon, Value("ICON"));
                label->setText("0");
                return label;
            } },
        { .name = "effect", .kind = Kind::Sprite, .x = alignLeft("cell"),
            .y = alignTop("cell"), .below = "cell", .late = true, .bind = to<&ChongZhuPage::_effectSp> },
        { .name = "zhuBtn", .kind = Kind::Button, .region = "btn_xiuzhu_1", .down = "btn_xiuzhu_2", .x = alignLeft("sanse"),
            .y = alignBottomGapFirst("tab", -70), .tap = &ChongZhuPage::onZhu, .bind = bindButton<0> },
        { .name = "zhiBtn", .kind = Kind::Button, .region = "btn_jingzhi_1", .down = "btn_jingzhi_2",
            .x = rightOf("zhuBtn", 30), .y = alignBottomGapFirst("tab", -70), .hidden = true,
            .tap = &ChongZhuPage::onZhi, .bind = bindButton<1> },
        { .name = "lianBtn", .kind = Kind::Button, .region = "btn_bailian_1", .down = "btn_bailian_2",
            .x = rightOf("zhiBtn", 30), .y = alignBottomGapFirst("tab", -70), .hidden = true,
            .tap = &ChongZhuPage::onLian, .bind = bindButton<2> },
        { .name = "forge", .kind = Kind::Button, .region = "btn_duanzao_1", .down = "btn_duanzao_2", .y = alignBottomGapFirst("tab", -70), .hidden = true,
            .tap = &ChongZhuPage::onclickHandler, .bind = to<&ChongZhuPage::_duanZaoBtn> },
        { .name = "xu", .region = "xu", .x = rightOf("zhuBtn"),
            .y = below("zhuBtn") },
        { .name = "cost", .kind = Kind::Custom, .x = rightOf("xu"),
            // Level with "xu": any higher and its count reaches into the button beside it.
            .y = alignTop("xu"), .bind = to<&ChongZhuPage::_tongYongIcon>,
            .make = [](ChongZhuPage& page, const Ctx&) -> ForgeRef { return runtime::make<Icon>("shanhu", 0, page.getAtlas(ATLAS)); } },
        { .name = "have", .kind = Kind::Text, .text = "现有：", .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .width = 100, .height = 40,
            .x = alignLeft("sanse"), .y = below("xu", 5) },
    };
};

ChongZhuPage::ChongZhuPage() : UIWindow(1)
{
    always(ClientDataType::CHONGZHU_PAGE_RES, &ChongZhuPage::onReply);
}

void ChongZhuPage::initialize()
{
    UIWindow::initialize();
    // The pool is taken before the atlas is loaded, as kCell hands _poolid to the equipment
    // picture. imgListFlatten() is its callback and centres that picture.
    _poolid = bag().pool(runtime::listener(this, &ChongZhuPage::imgListFlatten));
    addAtlas(ATLAS);
    loadAtlas();
}

void ChongZhuPage::initUI()
{
    UIWindow::initUI();
    namespace layout = components::layout;
    auto atlas = getAtlas(ATLAS);
    auto frame = layout::build(*this, Layout::kFrame, { .atlas = atlas });
    // To the very back, so the panel's background does not cover the other pieces.
    if (auto tab = frame["tab"])
        setChildIndex(tab.get(), 0);
    // The stage rows refer to "sanse" and the labels, so they get the frame as earlier pieces. The
    // held icons further down need "have" and get the cell's result instead.
    layout::build(*this, StageRows<0>::kRows, { .atlas = atlas, .earlier = &frame });
    layout::build(*this, StageRows<1>::kRows, { .atlas = atlas, .earlier = &frame });
    layout::build(*this, StageRows<2>::kRows, { .atlas = atlas, .earlier = &frame });
    auto cell = layout::build(*this, Layout::kCell, { .atlas = atlas, .earlier = &frame });
    layout::build(*this, StageRows<0>::kHeld, { .atlas = atlas, .earlier = &cell });
    layout::build(*this, StageRows<1>::kHeld, { .atlas = atlas, .earlier = &cell });
    layout::build(*this, StageRows<2>::kHeld, { .atlas = atlas, .earlier = &cell });
    if (_effectSp) {
        runtime::ValueArray entries;
        // The only entry, so index 0 in onReply() is this effect. It plays in _effectSp, which
        // stands beneath the cell rather than inside it.
        Value entry = Value::newObject();
        entry.set("effectKey", Value(KEY_CHOUZHU));
        entry.set("data", Value::null());
        entries.push_back(entry);
        _chongzhuEffect = runtime::make<skills::effects::EffectSet>(std::move(entries), _effectSp.ref());
        _chongzhuEffect->loadRes([] {});
    }
    // A label at y 300 gives a target of 280 at scale 1. The targets have to be filled before the
    // first moveEcquipCell() below reads them.
    for (int32_t k = 0; k < STAGES; ++k)
        _moveYArr[k] = _labels[k] ? _labels[k]->y() - 20 * Constants::uiScale() : 0;
    _type = getEquipOpenMaxLevel();
    moveEcquipCell(_moveYArr[_type]);
    updateView();
}

// Finds the piece in the bag by uid and copies out its stage results, with the index as stage
// number. The list is empty when the record, the bag or the piece is missing, and it may be
// shorter than three, so callers check its size and each entry.
std::vector<runtime::Ref<RecastData>> ChongZhuPage::recasts() const
{
    auto record = forgeRecord();
    auto bag = storedValue(ClientDataType::EQUIP_BAG_DATA).as<net::data::player::EquipBagData>();
    if (!record || !bag)
        return {};
    for (const auto& piece : bag->equips) {
        if (piece && piece->uid && *piece->uid == record->uid)
            return { piece->recasts.begin(), piece->recasts.end() };
    }
    return {};
}

int32_t ChongZhuPage::getEquipOpenMaxLevel() const
{
    auto records = recasts();
    // Runs from the top down, so the first hit is the highest: open, open, closed gives 1. An
    // empty list starts at -1 and skips the loop. The 0 at the end also stands for "none open",
    // which placeButtons() has to tell apart itself.
    for (int32_t i = std::min<int32_t>(int32_t(records.size()), STAGES) - 1; i >= 0; --i) {
        if (records[size_t(i)] && records[size_t(i)]->open == 1)
            return i;
    }
    return 0;
}

std::string ChongZhuPage::getAttrStr(const std::string& attr, const Value& value)
{
    const auto* row = baoshi::GemStoneDataManger::attrOf(attr);
    return row ? Lang::substitute(std::string(row->forgeLine), { value }) : std::string();
}

void ChongZhuPage::updateView()
{
    auto record = forgeRecord();
    if (!record)
        return;
    auto records = recasts();
    const ForgeKind& kind = kindOf(record->equipid);
    Value table = forgeTable();
    // Read for the selected stage only: _type 0 takes row "1". Without a table the bar's scale and
    // the cost are left as they were.
    Value row = table.isObject() ? table[std::to_string(_type + 1)] : Value();
    // With maxBase 20 and maxRandom 10 the bar is full at 30.
    if (row.isObject() && _bars[_type])
        _bars[_type]->setMaximum(row["maxBase"].toNumber() + row["maxRandom"].toNumber());
    // Every text goes back to 0 first, so a stage without a result does not keep its earlier
    // numbers.
    for (auto& text : _attrTf) {
        if (text)
            text->setText(getAttrStr(kind.attr, Value(0)));
    }
    for (int32_t i = std::min<int32_t>(int32_t(records.size()), STAGES) - 1; i >= 0; --i) {
        const auto& stage = records[size_t(i)];
        if (!stage)
            continue;
        std::string line = getAttrStr(kind.attr, Value(stage->add));
        if (hasSecondAttr(stage->attr)) {
            line += "\n" + getAttrStr(*stage->attr, Value(stage->attrValue));
            // The second line shows without its "%".
            line = runtime::str::substr(line, 0, runtime::str::length(line) - 1);
        }
        if (_attrTf[i])
            _attrTf[i]->setText(line);
        if (_bars[i])
            _bars[i]->setValue(stage->add);
    }
    if (!records.empty() && _baseAttr) {
        // With two records and _type 2 the last one, index 1, is used. The check for an empty list
        // above keeps size() - 1 from wrapping round.
        const size_t at = std::min(size_t(_type), records.size() - 1);
        _baseAttr->setText(" +" + std::to_string(records[at] ? records[at]->addValue : 0));
        // The cell is kept flattened, so the changed text needs a new flatten to show.
        imgListFlatten();
    }
    auto& center = components::VQToolkitControl::center();
    for (int32_t k = 0; k < STAGES; ++k) {
        if (_heldIcons[k])
            _heldIcons[k]->update(STAGE_TABLE[k].material,
                center && center->bagData ? center->bagData->getItemCount(STAGE_TABLE[k].materialId) : 0);
    }
    // Called before the check of the cost row, so the buttons are placed even without one. It also
    // hides the forge button, which selectStage() has to bring back afterwards.
    placeButtons(records);
    if (row.isObject() && _tongYongIcon)
        _tongYongIcon->update(STAGE_TABLE[_type].material, row[costColumn(record->pinJi, record->equipid)].toInt32());
}

// Shows one, two or three stage buttons by how far the piece has come: a stage can be chosen up to
// one past the highest open one.
void ChongZhuPage::placeButtons(const std::vector<runtime::Ref<RecastData>>& records)
{
    for (auto& button : _stageBtns)
        if (button)
            button->setVisible(false);
    if (_duanZaoBtn)
        _duanZaoBtn->setVisible(false);
    const double u = Constants::uiScale();
    const double cellX = _equipCell ? _equipCell->x() : 0;
    const double left = _sanSeBg ? _sanSeBg->x() : 0;
    const int32_t highest = getEquipOpenMaxLevel();
    // Separates "nothing open" from "first stage open", as getEquipOpenMaxLevel() gives 0 for
    // both.
    const bool anyOpen = std::any_of(records.begin(), records.end(), [](const auto& r) { return r && r->open == 1; });
    auto show = [](const components::layout::Handle<components::VQButton>& button, double x) {
        if (button) {
            button->setX(x);
            button->setVisible(true);
        }
    };
    if (records.empty() || !anyOpen) {
        show(_stageBtns[0], cellX);
    } else if (highest == 0) {
        // One button at each end, 20 units in: with the background at 50 and 400 wide and a second
        // button 120 wide, they stand at 70 and 310 at scale 1.
        show(_stageBtns[0], left + 20 * u);
        if (_stageBtns[1] && _sanSeBg)
            show(_stageBtns[1], left + _sanSeBg->width() - _stageBtns[1]->width() - 20 * u);
    } else {
        // With left at 50, scale 1 and buttons 120 wide, they stand at 60, 210 and 360. A missing
        // button takes no room.
        double x = left + 10 * u;
        for (auto& button : _stageBtns) {
            show(button, x);
            if (button)
                x += button->width() + 30 * u;
        }
    }
}

void ChongZhuPage::selectStage(int32_t stage)
{
    auto self = selfRef();
    // A stage out of range is pulled to the nearest end, as _type is used as an index without
    // further checks.
    _type = std::clamp(stage, 0, STAGES - 1);
    updateView();
    // Has to follow updateView(), because that call hides the forge button and shows the stage
    // buttons again; the other way round the forge button would vanish at once.
    if (auto& button = _stageBtns[_type]; button && _duanZaoBtn) {
        button->setVisible(false);
        _duanZaoBtn->setX(button->x());
        _duanZaoBtn->setY(button->y());
        _duanZaoBtn->setVisible(true);
    }
    moveEcquipCell(_moveYArr[_type]);
}

void ChongZhuPage::onBack()
{
    auto* equip = equipManager();
    // Goes back to the page the equip manager noted, or to "0102" without a manager.
    if (auto& hub = game::handlers::GameHandle::getInstance(); hub && hub->ui())
        hub->ui()->swapPage(equip ? equip->equipOperateFromPage : "0102");
}

// A new slide takes the one still running off the juggler, so two never pull the cell apart.
void ChongZhuPage::moveEcquipCell(double y)
{
    if (!_equipCell)
        return;
    if (_tween) {
        if (auto* juggler = engine::core::Engine::currentJuggler())
            juggler->remove(_tween.get());
    }
    _tween = runtime::make<engine::animation::Tween>(_equipCell.ref(), 0.3, engine::animation::Transitions::EASE_IN_OUT);
    _tween->animate("y", y);
    bag().tween(_tween);
}

double ChongZhuPage::cellY() const { return _equipCell ? _equipCell->y() : 0; }

void ChongZhuPage::onclickHandler()
{
    auto& hub = game::handlers::GameHandle::getInstance();
    // Asks only when a stage past the selected one is open, as forging again clears those: with
    // stage 2 open, stage 0 asks while stage 2 goes straight on.
    if (_type < getEquipOpenMaxLevel() && hub && *STAGE_TABLE[_type].reforge) {
        hub->addPopNoticeWindow2("提示", STAGE_TABLE[_type].reforge, runtime::bind(this, &ChongZhuPage::requestChouZhu), 0);
        return;
    }
    requestChouZhu();
}

void ChongZhuPage::requestChouZhu()
{
    auto record = forgeRecord();
    if (!record)
        return;
    // Plain copies, so the callback needs neither this page nor the record when it runs, and a
    // stage chosen meanwhile does not change the request.
    const int32_t teamMember = record->teamMember, memberPos = record->memberPos, stage = _type;
    const std::string uid = record->uid;
    data::support::send([=](net::client::VQClient& client) { client.modEquip()->requestRecast(teamMember, memberPos, uid, stage); });
}

void ChongZhuPage::onReply(const Value& data)
{
    // Before the atlas is in there are no pieces to redraw. Nothing is lost, as initUI() ends in
    // updateView(), which reads the stored data itself.
    if (data.isUndefined() || !atlasLoadComplete())
        return;
    if (_chongzhuEffect && _effectSp) {
        // The effect sprite does not slide with the cell, so it is put level with it just before
        // playing.
        _effectSp->setY(cellY());
        _chongzhuEffect->startByIndex(0);
    }
    // Picks up the new results and brings the stage buttons back in place of the forge button.
    updateView();
}

void ChongZhuPage::touchListener(engine::events::TouchEvent& event)
{
    if (!event.getTouch(this, "ended"))
        return;
    auto& hub = game::handlers::GameHandle::getInstance();
    for (int32_t k = 0; k < STAGES && hub; ++k) {
        if (_labels[k] && event.currentTarget() == static_cast<engine::events::EventDispatcher*>(_labels[k].get())) {
            hub->addPopNoticeWindow2(STAGE_TABLE[k].title, STAGE_TABLE[k].explanation,
                [] {
                    // Looked up at the tap, since the window does not exist yet when this closure
                    // is made.
                    if (auto notice = common::VQPopUpManager::getPopUpByClassName<pop::NoticePopWindow2>())
                        notice->closeWindow();
                }, 1);
            return;
        }
    }
}

// The picture's size is known only once its atlas is in: it is centred in the ring then.
void ChongZhuPage::imgListFlatten()
{
    if (_equipIcon && _ring) {
        _equipIcon->setX(_ring->x() + (_ring->width() - _equipIcon->width() * _equipIcon->scaleX()) / 2);
        _equipIcon->setY(_ring->y() + (_ring->height() - _equipIcon->height() * _equipIcon->scaleY()) / 2);
    }
    if (_equipCell)
        _equipCell->flatten();
}

// These five give null outside 0 to 2 instead of reading past the arrays.
components::VQButton* ChongZhuPage::stageButton(int32_t stage) const { return stage >= 0 && stage < STAGES ? _stageBtns[stage].get() : nullptr; }
engine::text::TextField* ChongZhuPage::stageText(int32_t stage) const { return stage >= 0 && stage < STAGES ? _attrTf[stage].get() : nullptr; }
ProgressBar* ChongZhuPage::stageBar(int32_t stage) const { return stage >= 0 && stage < STAGES ? _bars[stage].get() : nullptr; }
Icon* ChongZhuPage::heldIcon(int32_t stage) const { return stage >= 0 && stage < STAGES ? _heldIcons[stage].get() : nullptr; }
engine::display::Image* ChongZhuPage::stageLabel(int32_t stage) const { return stage >= 0 && stage < STAGES ? _labels[stage].get() : nullptr; }

void ChongZhuPage::dispose()
{
    if (_chongzhuEffect) {
        // The effect plays inside _effectSp, a piece of this page, so it is cleared before the
        // base dispose.
        _chongzhuEffect->clear();
        _chongzhuEffect = nullptr;
    }
    _tween = nullptr;
    UIWindow::dispose();
}

}
