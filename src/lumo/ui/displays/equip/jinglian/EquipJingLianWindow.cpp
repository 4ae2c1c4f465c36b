/*
 * Shows the refining progress of one piece, lets the player add materials tap by tap and sends all
 * picks in one request. Taps change only a preview: the picks in _reqclData, the running total
 * _jinduNumTmp, the stage _djTmp and the counts on the cells. Cancelling resets that preview from
 * the record and the bag, while a reply is written into the record and the content is rebuilt. The
 * running total counts from stage 0, whereas curJindu in the record counts within the current
 * stage, so the two are converted with getDjTotalJinDu.
 */
#include "lumo/ui/displays/equip/jinglian/EquipJingLianWindow.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/displays/equip/jinglian/EquipCaiLiaoCell.h"
#include "lumo/ui/displays/equip/jinglian/EquipJingLianCell.h"
#include "lumo/ui/displays/equip/jinglian/EquipJingLianData.h"
#include "lumo/ui/displays/equip/jinglian/JingLianCaiLiaoData.h"
#include "lumo/ui/fonts/FontSize.h"
#include "lumo/ui/displays/equip/EquipManager.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/Singletons.h"
#include "toolkit/controls/ProgressBar.h"

namespace lumo::ui::displays::equip::jinglian {

using namespace components::layout::vocabulary;
using components::layout::Row;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using runtime::Value;

namespace {

using RefineRef = runtime::Ref<engine::display::DisplayObject>;
// Stored in the manager as the page to go back to, and used directly by onCancel when there is no
// manager.
constexpr const char* EQUIP_PAGE = "0102";

// The atlas is a static member, so it does not go away with a window and needs its own reset.
const bool kRefineAtlasReset = (runtime::registerSingletonReset([] { EquipJingLianWindow::_atlas = nullptr; }), true);


}

// As a nested type it may bind members of the window that are not public. The helpers use
// _equipName and _equipData unchecked, so whoever builds these rows must make sure both exist.
struct EquipJingLianWindow::Layout {
    static EquipJingLianWindow& window(const Ctx& c) { return c.owner<EquipJingLianWindow>(); }
    // Under the piece's name, where the stage pictures stand.
    static double belowName(const Ctx& c) { return window(c)._equipName->y() + window(c)._equipName->height(); }
    // The place of the material being added: after those made before it.
    static int32_t slot(const Ctx& c) { return int32_t(window(c)._cailiaos.size()); }

    // Built once by initUI and outside _content, so the title stays when a reply has the content
    // dropped and rebuilt.
    static constexpr Row<EquipJingLianWindow> kFrame[] = {
        { .name = "titlePanel", .kind = Kind::Custom, .y = components::layout::r(120), .at = 0,
            .make = [](EquipJingLianWindow&, const Ctx&) -> RefineRef { return runtime::make<components::VQTitlePanel>("txt_jinglian"); } },
    };
    // Rebuilt with every reply.
    static constexpr Row<EquipJingLianWindow> kContent[] = {
        { .name = "content", .kind = Kind::Sprite, .bind = to<&EquipJingLianWindow::_content> },
    };
    // Built by showDengJie from stage 1 on; stage 3 asks for "dengjie_3".
    static constexpr Row<EquipJingLianWindow> kCurStage[] = {
        { .name = "stage", .regionOf = [](const Ctx& c) { return "dengjie_" + std::to_string(window(c)._equipData->curStage); },
            .x = [](const Ctx& c) { return window(c)._equipName->x(); }, .y = belowName, .bind = to<&EquipJingLianWindow::_curStageIcon> },
    };
    // The arrow to the stage the picks reach, built for that stage.
    static constexpr Row<EquipJingLianWindow> kNextStage[] = {
        { .name = "arrow", .region = "jiantou", .x = [](const Ctx& c) { return window(c)._equipName->x() + 129 * c.u; },
            .y = [](const Ctx& c) { return belowName(c) + 12 * c.u; }, .bind = to<&EquipJingLianWindow::_jiantouIcon> },
        { .name = "stage", .regionOf = [](const Ctx& c) { return "dengjie_" + std::to_string(c.index); },
            .x = [](const Ctx& c) { return (c.has("arrow") ? c["arrow"].x() + c["arrow"].width() : window(c)._equipName->x()) + 20 * c.u; },
            .y = belowName, .bind = to<&EquipJingLianWindow::_nextStageIcon> },
    };
    // A material of the piece, three to a row inside the materials panel.
    static constexpr Row<EquipJingLianWindow> kMaterial[] = {
        { .name = "material", .kind = Kind::Custom,
            .x = [](const Ctx& c) { return window(c)._cailiaoContainerBbg->x() + (15 + 120 * (slot(c) % 3)) * c.u; },
            .y = [](const Ctx& c) { return window(c)._cailiaoContainerBbg->y() + (15 + 120 * (slot(c) / 3)) * c.u; },
            .make = [](EquipJingLianWindow& w, const Ctx& c) -> RefineRef {
                // c.index is the place in items, while slot() counts the cells already made. They
                // differ once a null item was skipped, which keeps the grid free of gaps. The
                // fourth cell has slot 3: 3 % 3 = 0 puts it 15 units from the panel's left edge
                // and 3 / 3 = 1 puts it 135 units down.
                return runtime::make<EquipCaiLiaoCell>(w._equipData->items[size_t(c.index)], w._poolid, EquipJingLianWindow::_atlas);
            } },
    };
    static constexpr Row<EquipJingLianWindow> kRows[] = {
        { .name = "cell", .kind = Kind::Custom, .x = 150, .y = r(120) + 150,
            .make = [](EquipJingLianWindow& p, const Ctx&) -> RefineRef {
                // This local r is the record and hides the layout helper r used by the rows around
                // it.
                const auto& r = *p._equipData;
                // The cell's last number, which it calls jindu, is given the strengthen level
                // here, not the refine points.
                return runtime::make<EquipJingLianCell>(r.equipid, p._poolid, r.curStage, r.qianhuaLevel, EquipJingLianWindow::_atlas);
            } },
        { .name = "name", .kind = Kind::Custom, .x = alignLeft("cell", 110),
            .y = r(120) + 155, .bind = to<&EquipJingLianWindow::_equipName>,
            .make = [](EquipJingLianWindow& p, const Ctx& c) -> RefineRef {
                auto field = components::layout::text(200 * c.u, 45 * c.u, p._equipData->equipName, fonts::FontSize::NORMAL(), 0);
                field->setHAlign("left");
                return field;
            } },
        { .name = "grade", .kind = Kind::Custom,
            .x = [](const Ctx& c) {
                // The name field is 200 units wide however short the name is, so the grade icon is
                // placed by the bounds of the text instead of the field's width.
                auto* name = dynamic_cast<engine::text::TextField*>(&c["name"]);
                return c["name"].x() + (name ? name->textBounds().width : 0) + 10 * c.u;
            },
            .y = alignTop("name", 1),
            .make = [](EquipJingLianWindow& p, const Ctx& c) -> RefineRef {
                const int32_t grade = p._equipData->pinJi;
                // Other grades have no icon; an empty sprite is returned so that the row still
                // yields an object.
                if (grade < 1 || grade > 4)
                    return runtime::make<engine::display::Sprite>();
                auto icon = components::layout::image(GameUI::atlas_icon, "icon_apt_" + std::to_string(grade));
                if (icon)
                    icon->setScale(c.u);
                return icon;
            } },
        { .name = "bar", .kind = Kind::Custom, .x = 90, .y = alignTop("cell", 120),
            .bind = to<&EquipJingLianWindow::_jindubar>,
            .make = [](EquipJingLianWindow& p, const Ctx& c) -> RefineRef {
                auto bar = runtime::make<toolkit::controls::ProgressBar>();
                bar->setDirection(toolkit::controls::ProgressBar::DIRECTION_HORIZONTAL);
                bar->setTouchable(false);
                bar->setScale(c.u);
                auto fill = components::layout::image(EquipJingLianWindow::_atlas, "bar_mask");
                if (fill)
                    fill->setWidth(0);
                bar->setFillSkin(fill);
                bar->setBackgroundSkin(components::layout::image(EquipJingLianWindow::_atlas, "bar_maskbg"));
                bar->setMinimum(0);
                bar->setMaximum(p._equipData->maxJindu);
                bar->setValue(p._equipData->curJindu);
                return bar;
            } },
        { .name = "barFrame", .region = "bar_bg", .x = alignLeft("bar"), .y = alignTop("bar") },
        { .name = "numbers", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = 0xFFFFFE, .hAlign = "center",
            .vAlign = "center", .width = widthOf("barFrame"),
            .height = heightOf("barFrame"), .x = alignLeft("barFrame"),
            .y = alignTop("barFrame"), .bind = to<&EquipJingLianWindow::_jinduNumtf> },
        { .name = "cancel", .kind = Kind::Button, .region = "btn_fangqi_click", .down = "btn_fangqi_clicked",
            .disabled = "btn_fangqi_disable", .x = alignLeft("bar", 390),
            .y = alignTop("bar"), .tap = &EquipJingLianWindow::onCancel,
            .bind = to<&EquipJingLianWindow::_cancleBtn> },
        { .name = "panel", .region = "cailiao_container_bg", .x = alignLeft("bar", 10),
            .y = alignTop("bar", 60), .bind = to<&EquipJingLianWindow::_cailiaoContainerBbg> },
        { .name = "refine", .kind = Kind::Button, .region = "btn_jinglian_click", .down = "btn_jinglian_clicked",
            .disabled = "btn_jinglian_disable", .x = rightOf("panel", 1),
            .y = alignTop("panel", 80), .tap = &EquipJingLianWindow::onJingLian,
            .bind = to<&EquipJingLianWindow::_jinglianBtn> },
    };
};

// Without a manager _equipData stays unset, and the methods that draw, pick or send then return
// early.
EquipJingLianWindow::EquipJingLianWindow() : UIWindow(-1)
{
    if (auto* equip = equipManager()) {
        _equipData = equip->equipJLData;
        equip->equipOperateFromPage = EQUIP_PAGE;
    }
    _poolid = bag().pool(runtime::listener(this, &EquipJingLianWindow::faceLoadComplete));
    // Registered before the atlas is requested, so a reply may arrive while there is no page yet;
    // updateView checks for that.
    always(ClientDataType::EQUIP_JINGLIAN, &EquipJingLianWindow::updateView);
}

void EquipJingLianWindow::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void EquipJingLianWindow::initUI()
{
    UIWindow::initUI();
    // Has to be set before createUI, because the row makers read the static _atlas directly for
    // the bar and the cells.
    _atlas = getAtlas(ATLAS);
    components::layout::build(*this, Layout::kFrame);
    createUI();
}

// Gives the points needed to get from the stage before to this one. An empty result means that no
// cost is known, which differs from a cost of 0: the two loops over stages stop at the first and
// carry on past the second.
std::optional<int32_t> EquipJingLianWindow::req(int32_t stage) const
{
    // Costs are looked up for grades 1 and 2 alone; any other grade ends here, so its totals are 0
    // and no higher stage is previewed.
    if (!_equipData || (_equipData->pinJi != 1 && _equipData->pinJi != 2))
        return std::nullopt;
    Value refine = lumo::common::dat::DatTool::getDatObj("Etc", Value("ZhuangBei_jingLian"));
    Value rows = refine.isObject() ? refine["jingLianReq"] : Value();
    Value row = rows.isObject() ? rows[std::to_string(stage)] : Value();
    if (!row.isObject())
        return std::nullopt;
    return row[_equipData->pinJi == 1 ? "A" : "B"].toInt32();
}

// Adds up the costs of stages 1 to the given one. With costs of 10, 20 and 30, stage 2 gives 30;
// stage 0 gives 0 because the loop does not run.
int32_t EquipJingLianWindow::getDjTotalJinDu(int32_t stage) const
{
    const int32_t n = std::min(stage, MAXLV);
    int32_t total = 0;
    for (int32_t s = 1; s <= n; ++s) {
        auto need = req(s);
        // Stops at the first unknown cost, as getUpDengJie does, so the sum taken off in pick
        // matches the stages that walk went through.
        if (!need)
            break;
        total += *need;
    }
    return total;
}

// The cap matters when pick asks for the stage after the last one: the cost of the last stage is
// then used. An unknown cost becomes 0.
int32_t EquipJingLianWindow::getDjMaxJinDu(int32_t stage) const
{
    return req(std::min(stage, MAXLV)).value_or(0);
}

// Stages are reached in order: a stage the points do not fill ends the walk, so no later
// stage is previewed and the points never run negative.
int32_t EquipJingLianWindow::getUpDengJie(int32_t total) const
{
    // The total counts from stage 0. With costs of 10, 20 and 30 a total of 35 leaves 25, then 5,
    // and 5 does not pay for stage 3, so the result is 2.
    int32_t remaining = total, reached = 0;
    for (int32_t stage = 1; stage <= MAXLV; ++stage) {
        auto need = req(stage);
        if (!need || remaining < *need)
            break;
        remaining -= *need;
        reached = stage;
    }
    // The result never falls below the stage already held, also when no cost could be looked up.
    return std::max(reached, _equipData ? _equipData->curStage : 0);
}

// Has three outcomes: without a row for the stage the maximum becomes 0, with a row and grade 1 or
// 2 it becomes the cost, and with a row but another grade it keeps its former value.
void EquipJingLianWindow::getNewMaxJinDu(int32_t stage)
{
    if (!_equipData)
        return;
    Value refine = lumo::common::dat::DatTool::getDatObj("Etc", Value("ZhuangBei_jingLian"));
    Value rows = refine.isObject() ? refine["jingLianReq"] : Value();
    if (!rows.isObject() || !rows[std::to_string(stage)].isObject())
        _equipData->maxJindu = 0;
    else if (auto need = req(stage))
        _equipData->maxJindu = *need;
}

void EquipJingLianWindow::createUI()
{
    if (!_equipData)
        return;
    // The list is emptied before the content is dropped, since slot() derives the place of new
    // cells from its length.
    removeAllCaiLiao();
    components::layout::drop(_content);
    components::layout::build(*this, Layout::kContent);
    _djTmp = _equipData->curStage;
    // These rows must come before the two calls below them: showDengJie needs the name field, and
    // showCaiLiao needs the materials panel.
    components::layout::build(*this, Layout::kRows, { .atlas = _atlas, .root = _content.get() });
    showDengJie();
    setBar(_equipData->curJindu, _equipData->maxJindu);
    // Turns points within the stage into a total from stage 0. At stage 2 with 5 points and costs
    // of 10 and 20 this is 5 + 30 = 35.
    _jinduNumTmp = _equipData->curJindu + getDjTotalJinDu(_equipData->curStage);
    showCaiLiao();
}

void EquipJingLianWindow::setBar(int32_t shown, int32_t needed)
{
    if (_jinduNumtf)
        _jinduNumtf->setText(std::to_string(shown) + "/" + std::to_string(needed));
    if (_jindubar) {
        // The maximum is set first, because the new value would otherwise meet the range of the
        // previous stage.
        _jindubar->setMaximum(needed);
        _jindubar->setValue(shown);
    }
}

std::string EquipJingLianWindow::barText() const { return _jinduNumtf ? _jinduNumtf->text() : ""; }
double EquipJingLianWindow::barValue() const { return _jindubar ? _jindubar->value() : 0; }
double EquipJingLianWindow::barMaximum() const { return _jindubar ? _jindubar->maximum() : 0; }

// Removes the arrow and the previewed stage along with the current picture, which is why
// resectView can use it to clear a preview. Stage 0 gets no picture.
void EquipJingLianWindow::showDengJie()
{
    for (auto* icon : { &_curStageIcon, &_jiantouIcon, &_nextStageIcon })
        components::layout::drop(*icon);
    if (!_equipData || _equipData->curStage < 1 || !_equipName || !_content)
        return;
    components::layout::build(*this, Layout::kCurStage, { .atlas = _atlas, .root = _content.get() });
}

void EquipJingLianWindow::showCaiLiao()
{
    removeAllCaiLiao();
    if (!_equipData || !_cailiaoContainerBbg || !_content)
        return;
    for (size_t i = 0; i < _equipData->items.size(); ++i) {
        if (!_equipData->items[i])
            continue;
        auto made = components::layout::build(*this, Layout::kMaterial, { .root = _content.get(), .index = int(i) })["material"];
        auto cell = std::dynamic_pointer_cast<EquipCaiLiaoCell>(made);
        if (!cell)
            continue;
        // A cell built with none held can never gain a count, so it gets no listener.
        if (cell->count() > 0)
            cell->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &EquipJingLianWindow::onCellTouch));
        // Added only after the build, so that slot() does not yet count the cell being placed: the
        // first one sees 0.
        _cailiaos.push_back(cell);
    }
}

void EquipJingLianWindow::removeAllCaiLiao()
{
    for (auto& cell : _cailiaos) {
        if (cell)
            cell->removeFromParent(true);
    }
    _cailiaos.clear();
}

void EquipJingLianWindow::onCellTouch(engine::events::TouchEvent& event)
{
    // A touch reports several phases; acting on the last one alone makes a tap count once.
    if (!event.getTouch(this, "ended"))
        return;
    for (auto& cell : _cailiaos) {
        // currentTarget is the object the listener was added to, so it is the cell even if the
        // touch landed on a picture inside it. The cast gives both pointers the same base type for
        // the comparison.
        if (cell && event.currentTarget() == static_cast<engine::events::EventDispatcher*>(cell.get()) && cell->count() >= 1) {
            if (_jinglianBtn)
                _jinglianBtn->setIsEnabled(true);
            pick(*cell);
            return;
        }
    }
}

void EquipJingLianWindow::setReqData(int32_t itemid)
{
    // The object is created with the first pick. Until then the value is no object, which onCancel
    // and onJingLian take to mean that nothing was picked.
    if (!_reqclData.isObject())
        _reqclData = Value::newObject();
    const std::string key = std::to_string(itemid);
    // Keys are item ids and values are piece counts: two taps on 501 and one on 502 give {"501":
    // 2, "502": 1}.
    _reqclData.set(key, Value(_reqclData.has(key) ? _reqclData[key].toInt32() + 1 : 1));
}

// Moves one piece from the cell into the picks and redraws the preview; nothing is sent. Take
// costs of 10, 20 and 30 and a piece at stage 1 with 5 points, so the total is 15. A material
// worth 20 makes it 35, which reaches stage 2; the arrow to "dengjie_2" appears and the bar reads
// 35 - 30 = 5 of 30.
void EquipJingLianWindow::pick(EquipCaiLiaoCell& cell)
{
    if (cell.count() < 1 || !_equipData)
        return;
    setReqData(cell.itemid());
    cell.setCount(cell.count() - 1);
    _jinduNumTmp += cell.cellData()->addJindu;
    const int32_t dj = getUpDengJie(_jinduNumTmp);
    // _djTmp is the highest stage previewed so far, so the arrow is rebuilt only when a tap lifts
    // the stage further and not on taps that merely fill the bar.
    if (_jinduNumTmp >= _equipData->maxJindu && dj != 0 && dj > _djTmp && _equipName && _content) {
        components::layout::drop(_jiantouIcon);
        components::layout::drop(_nextStageIcon);
        // The reached stage travels as the row index, from which kNextStage forms the name of the
        // picture.
        components::layout::build(*this, Layout::kNextStage, { .atlas = _atlas, .root = _content.get(), .index = dj });
    }
    _djTmp = std::max(_djTmp, dj);
    // Takes off what the reached stages cost, so that the bar shows only the points towards the
    // next one. At stage 0 nothing has been spent and the total is shown as it is.
    const int32_t shown = dj >= 1 ? _jinduNumTmp - getDjTotalJinDu(dj) : _jinduNumTmp;
    setBar(shown, getDjMaxJinDu(dj + 1));
}

// Throws away the picks without asking the server: stage, total and bar come from the record
// again, and the cells take their counts from the bag.
void EquipJingLianWindow::resectView()
{
    if (!_equipData)
        return;
    _djTmp = _equipData->curStage;
    _jinduNumTmp = _equipData->curJindu + getDjTotalJinDu(_equipData->curStage);
    setBar(_equipData->curJindu, _equipData->maxJindu);
    // Set to null and not to an empty object, because an object would count as picks in onCancel
    // and onJingLian.
    _reqclData = Value::null();
    for (auto& cell : _cailiaos) {
        if (cell)
            cell->recsetCount();
    }
    showDengJie();
}

void EquipJingLianWindow::onCancel()
{
    // With picks pending the button only takes them back; it leaves the page when there are none.
    if (_reqclData.isObject()) {
        resectView();
        return;
    }
    auto* equip = equipManager();
    if (auto& hub = game::handlers::GameHandle::getInstance(); hub && hub->ui())
        hub->ui()->swapPage(equip ? equip->equipOperateFromPage : EQUIP_PAGE);
}

void EquipJingLianWindow::onJingLian()
{
    auto& hub = game::handlers::GameHandle::getInstance();
    if (!_equipData || !hub)
        return;
    // Checked before the picks, so a piece at the top stage gets that notice whether or not
    // materials were chosen.
    if (_equipData->curStage >= MAXLV) {
        hub->addSystemNotice(TOP_NOTICE);
        return;
    }
    if (!_reqclData.isObject()) {
        hub->addSystemNotice(PICK_NOTICE);
        return;
    }
    common::Loading::showLoading(10, "");
    // Keeps a second tap from sending the same picks again. The button is not enabled again here:
    // a rebuilt page brings a new one, and onCellTouch enables it too.
    if (_jinglianBtn)
        _jinglianBtn->setIsEnabled(false);
    _reqData = Value::newObject();
    _reqData.set("materials", _reqclData);
    _reqData.set("teamMember", Value(_equipData->teamMember));
    _reqData.set("memberPos", Value(_equipData->memberPos));
    _reqData.set("uid", Value(_equipData->uid));
    if (auto* equip = equipManager())
        equip->requestEquipJingLian(_reqData);
}

// A reply without its stage or points keeps the record as it was; the page is rebuilt so the
// refine button takes taps again.
void EquipJingLianWindow::updateView(const Value& data)
{
    // Comes before the check for an empty reply, so the loading display is closed in that case as
    // well.
    common::Loading::hideLoading();
    if (data.isNullish() || !_equipData)
        return;
    // The picks belong to the request just answered, so they are dropped even if the reply lacks
    // its numbers; the rebuilt cells show the bag's counts.
    _reqclData = Value::null();
    const Value& level = data["jingLianLevel"];
    const Value& points = data["currJingLianValue"];
    if (level.isNumber() && points.isNumber()) {
        // Keeps the stage within the range the loops and the button check work with, whatever
        // number the reply holds.
        const int32_t stage = std::clamp(level.toInt32(), 0, MAXLV);
        _equipData->curJindu = points.toInt32();
        if (data["strength"].isNumber())
            _equipData->qianhuaLevel = data["strength"].toInt32();
        _equipData->curStage = stage;
        // At the top stage there is no further one, so nextStage stays at MAXLV and the maximum
        // below is that stage's own cost.
        _equipData->nextStage = stage > MAXLV - 1 ? MAXLV : stage + 1;
        getNewMaxJinDu(_equipData->nextStage);
    }
    // Before the atlas is loaded only the record is updated; initUI draws from it later.
    if (atlasLoadComplete())
        createUI();
}

// Called through the listener handed to the picture pool in the constructor. A flattened cell does
// not show pictures that arrive afterwards, so the cells are flattened again.
void EquipJingLianWindow::faceLoadComplete()
{
    for (auto& cell : _cailiaos) {
        if (cell)
            cell->flatten();
    }
}

void EquipJingLianWindow::dispose()
{
    removeAllCaiLiao();
    // The atlas reference is static and would otherwise outlive the window.
    _atlas = nullptr;
    UIWindow::dispose();
}

}
