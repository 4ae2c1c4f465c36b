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
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/displays/equip/jinglian/EquipCaiLiaoCell.h"
#include "lumo/ui/displays/equip/jinglian/EquipJingLianCell.h"
#include "lumo/ui/displays/equip/jinglian/EquipJingLianData.h"
#include "lumo/ui/displays/equip/jinglian/JingLianCaiLiaoData.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/Singletons.h"
#include "toolkit/controls/ProgressBar.h"

namespace lumo::ui::displays::equip::jinglian {

using components::layout::Ctx;
using components::layout::Kind;
using components::layout::Row;
using components::layout::to;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using runtime::Value;

namespace {

using RefineRef = runtime::Ref<engine::display::DisplayObject>;
constexpr const char* EQUIP_PAGE = "0102";

const bool kRefineAtlasReset = (runtime::registerSingletonReset([] { EquipJingLianWindow::_atlas = nullptr; }), true);

data::EquipDataManager* refineEquips()
{
    auto& center = components::VQToolkitControl::center();
    return center ? center->equipData.get() : nullptr;
}

double panelTop() { return 120 * Constants::RationScreenHeight; }

}

struct EquipJingLianWindow::Layout {
    static constexpr Row<EquipJingLianWindow> kRows[] = {
        { .name = "cell", .kind = Kind::Custom, .x = 150, .y = [](const Ctx& c) { return panelTop() + 150 * c.u; },
            .make = [](EquipJingLianWindow& p, const Ctx&) -> RefineRef {
                const auto& r = *p._equipData;
                return runtime::make<EquipJingLianCell>(r.equipid, p._poolid, r.curStage, r.qianhuaLevel, EquipJingLianWindow::_atlas);
            } },
        { .name = "name", .kind = Kind::Custom, .x = [](const Ctx& c) { return c["cell"].x() + 110 * c.u; },
            .y = [](const Ctx& c) { return panelTop() + 155 * c.u; }, .bind = to<&EquipJingLianWindow::_equipName>,
            .make = [](EquipJingLianWindow& p, const Ctx& c) -> RefineRef {
                auto field = components::layout::text(200 * c.u, 45 * c.u, p._equipData->equipName, fonts::FontSize::NORMAL(), 0);
                field->setHAlign("left");
                return field;
            } },
        { .name = "grade", .kind = Kind::Custom,
            .x = [](const Ctx& c) {
                auto* name = dynamic_cast<engine::text::TextField*>(&c["name"]);
                return c["name"].x() + (name ? name->textBounds().width : 0) + 10 * c.u;
            },
            .y = [](const Ctx& c) { return c["name"].y() + 1 * c.u; },
            .make = [](EquipJingLianWindow& p, const Ctx& c) -> RefineRef {
                const int32_t grade = p._equipData->pinJi;
                if (grade < 1 || grade > 4)
                    return runtime::make<engine::display::Sprite>();
                auto icon = components::layout::image(GameUI::atlas_icon, "icon_apt_" + std::to_string(grade));
                if (icon)
                    icon->setScale(c.u);
                return icon;
            } },
        { .name = "bar", .kind = Kind::Custom, .x = 90, .y = [](const Ctx& c) { return c["cell"].y() + 120 * c.u; },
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
        { .name = "barFrame", .region = "bar_bg", .x = [](const Ctx& c) { return c["bar"].x(); }, .y = [](const Ctx& c) { return c["bar"].y(); } },
        { .name = "numbers", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = 0xFFFFFE, .hAlign = "center",
            .vAlign = "center", .width = [](const Ctx& c) { return c["barFrame"].width(); },
            .height = [](const Ctx& c) { return c["barFrame"].height(); }, .x = [](const Ctx& c) { return c["barFrame"].x(); },
            .y = [](const Ctx& c) { return c["barFrame"].y(); }, .bind = to<&EquipJingLianWindow::_jinduNumtf> },
        { .name = "cancel", .kind = Kind::Button, .region = "btn_fangqi_click", .down = "btn_fangqi_clicked",
            .disabled = "btn_fangqi_disable", .x = [](const Ctx& c) { return c["bar"].x() + 390 * c.u; },
            .y = [](const Ctx& c) { return c["bar"].y(); }, .tap = &EquipJingLianWindow::onCancel,
            .bind = to<&EquipJingLianWindow::_cancleBtn> },
        { .name = "panel", .region = "cailiao_container_bg", .x = [](const Ctx& c) { return c["bar"].x() + 10 * c.u; },
            .y = [](const Ctx& c) { return c["bar"].y() + 60 * c.u; }, .bind = to<&EquipJingLianWindow::_cailiaoContainerBbg> },
        { .name = "refine", .kind = Kind::Button, .region = "btn_jinglian_click", .down = "btn_jinglian_clicked",
            .disabled = "btn_jinglian_disable", .x = [](const Ctx& c) { return c["panel"].x() + c["panel"].width() + 1 * c.u; },
            .y = [](const Ctx& c) { return c["panel"].y() + 80 * c.u; }, .tap = &EquipJingLianWindow::onJingLian,
            .bind = to<&EquipJingLianWindow::_jinglianBtn> },
    };
};

EquipJingLianWindow::EquipJingLianWindow() : UIWindow(-1), _uiscale(Constants::uiScale())
{
    if (auto* equip = refineEquips()) {
        _equipData = equip->equipJLData;
        equip->equipOperateFromPage = EQUIP_PAGE;
    }
    _poolid = ::lumo::common::image::ResTexturePool::getInstance().addOnePool(runtime::listener(this, &EquipJingLianWindow::faceLoadComplete));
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
    _atlas = getAtlas(ATLAS);
    auto panel = runtime::make<components::VQTitlePanel>("txt_jinglian");
    panel->setMy(120);
    addChildAt(panel, 0);
    createUI();
}

std::optional<int32_t> EquipJingLianWindow::req(int32_t stage) const
{
    if (!_equipData || (_equipData->pinJi != 1 && _equipData->pinJi != 2))
        return std::nullopt;
    Value refine = lumo::common::dat::DatTool::getDatObj("Etc", Value("ZhuangBei_jingLian"));
    Value rows = refine.isObject() ? refine["jingLianReq"] : Value();
    Value row = rows.isObject() ? rows[std::to_string(stage)] : Value();
    if (!row.isObject())
        return std::nullopt;
    return row[_equipData->pinJi == 1 ? "A" : "B"].toInt32();
}

int32_t EquipJingLianWindow::getDjTotalJinDu(int32_t stage) const
{
    const int32_t n = std::min(stage, MAXLV);
    int32_t total = 0;
    for (int32_t s = 1; s <= n; ++s) {
        auto need = req(s);
        if (!need)
            break;
        total += *need;
    }
    return total;
}

int32_t EquipJingLianWindow::getDjMaxJinDu(int32_t stage) const
{
    return req(std::min(stage, MAXLV)).value_or(0);
}

// Stages are reached in order: a stage the points do not fill ends the walk, so no later
// stage is previewed and the points never run negative.
int32_t EquipJingLianWindow::getUpDengJie(int32_t total) const
{
    int32_t remaining = total, reached = 0;
    for (int32_t stage = 1; stage <= MAXLV; ++stage) {
        auto need = req(stage);
        if (!need || remaining < *need)
            break;
        remaining -= *need;
        reached = stage;
    }
    return std::max(reached, _equipData ? _equipData->curStage : 0);
}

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
    removeAllCaiLiao();
    _curStageIcon = _jiantouIcon = _nextStageIcon = nullptr;
    if (_content)
        _content->removeFromParent(true);
    _content = runtime::make<engine::display::Sprite>();
    addChild(_content);
    _djTmp = _equipData->curStage;
    components::layout::build(*this, Layout::kRows, { .atlas = _atlas, .root = _content.get() });
    showDengJie();
    setBar(_equipData->curJindu, _equipData->maxJindu);
    _jinduNumTmp = _equipData->curJindu + getDjTotalJinDu(_equipData->curStage);
    showCaiLiao();
}

void EquipJingLianWindow::setBar(int32_t shown, int32_t needed)
{
    if (_jinduNumtf)
        _jinduNumtf->setText(std::to_string(shown) + "/" + std::to_string(needed));
    if (_jindubar) {
        _jindubar->setMaximum(needed);
        _jindubar->setValue(shown);
    }
}

std::string EquipJingLianWindow::barText() const { return _jinduNumtf ? _jinduNumtf->text() : ""; }
double EquipJingLianWindow::barValue() const { return _jindubar ? _jindubar->value() : 0; }
double EquipJingLianWindow::barMaximum() const { return _jindubar ? _jindubar->maximum() : 0; }

void EquipJingLianWindow::showDengJie()
{
    for (auto* icon : { &_curStageIcon, &_jiantouIcon, &_nextStageIcon }) {
        if (*icon) {
            (*icon)->removeFromParent(true);
            *icon = nullptr;
        }
    }
    if (!_equipData || _equipData->curStage < 1 || !_equipName || !_content)
        return;
    if ((_curStageIcon = components::layout::image(_atlas, "dengjie_" + std::to_string(_equipData->curStage)))) {
        _curStageIcon->setScale(_uiscale);
        _curStageIcon->setX(_equipName->x());
        _curStageIcon->setY(_equipName->y() + _equipName->height());
        _content->addChild(_curStageIcon);
    }
}

void EquipJingLianWindow::showCaiLiao()
{
    removeAllCaiLiao();
    if (!_equipData || !_cailiaoContainerBbg || !_content)
        return;
    const double x0 = _cailiaoContainerBbg->x(), y0 = _cailiaoContainerBbg->y();
    int32_t k = 0;
    for (const auto& material : _equipData->items) {
        if (!material)
            continue;
        auto cell = runtime::make<EquipCaiLiaoCell>(material, _poolid, _atlas);
        cell->setX(x0 + (15 + 120 * (k % 3)) * _uiscale);
        cell->setY(y0 + (15 + 120 * (k / 3)) * _uiscale);
        if (cell->count() > 0)
            cell->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &EquipJingLianWindow::onCellTouch));
        _content->addChild(cell);
        _cailiaos.push_back(cell);
        ++k;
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
    if (!event.getTouch(this, "ended"))
        return;
    for (auto& cell : _cailiaos) {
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
    if (!_reqclData.isObject())
        _reqclData = Value::newObject();
    const std::string key = std::to_string(itemid);
    _reqclData.set(key, Value(_reqclData.has(key) ? _reqclData[key].toInt32() + 1 : 1));
}

void EquipJingLianWindow::pick(EquipCaiLiaoCell& cell)
{
    if (cell.count() < 1 || !_equipData)
        return;
    setReqData(cell.itemid());
    cell.setCount(cell.count() - 1);
    _jinduNumTmp += cell.cellData()->addJindu;
    const int32_t dj = getUpDengJie(_jinduNumTmp);
    if (_jinduNumTmp >= _equipData->maxJindu && dj != 0 && dj > _djTmp && _equipName && _content) {
        for (auto* icon : { &_jiantouIcon, &_nextStageIcon }) {
            if (*icon) {
                (*icon)->removeFromParent(true);
                *icon = nullptr;
            }
        }
        const double below = _equipName->y() + _equipName->height();
        if ((_jiantouIcon = components::layout::image(_atlas, "jiantou"))) {
            _jiantouIcon->setScale(_uiscale);
            _jiantouIcon->setX(_equipName->x() + 129 * _uiscale);
            _jiantouIcon->setY(below + 12 * _uiscale);
            _content->addChild(_jiantouIcon);
        }
        if ((_nextStageIcon = components::layout::image(_atlas, "dengjie_" + std::to_string(dj)))) {
            _nextStageIcon->setScale(_uiscale);
            _nextStageIcon->setX((_jiantouIcon ? _jiantouIcon->x() + _jiantouIcon->width() : _equipName->x()) + 20 * _uiscale);
            _nextStageIcon->setY(below);
            _content->addChild(_nextStageIcon);
        }
    }
    _djTmp = std::max(_djTmp, dj);
    const int32_t shown = dj >= 1 ? _jinduNumTmp - getDjTotalJinDu(dj) : _jinduNumTmp;
    setBar(shown, getDjMaxJinDu(dj + 1));
}

void EquipJingLianWindow::resectView()
{
    if (!_equipData)
        return;
    _djTmp = _equipData->curStage;
    _jinduNumTmp = _equipData->curJindu + getDjTotalJinDu(_equipData->curStage);
    setBar(_equipData->curJindu, _equipData->maxJindu);
    _reqclData = Value::null();
    for (auto& cell : _cailiaos) {
        if (cell)
            cell->recsetCount();
    }
    showDengJie();
}

void EquipJingLianWindow::onCancel()
{
    if (_reqclData.isObject()) {
        resectView();
        return;
    }
    auto* equip = refineEquips();
    if (auto& hub = game::handlers::GameHandle::getInstance(); hub && hub->ui())
        hub->ui()->swapPage(equip ? equip->equipOperateFromPage : EQUIP_PAGE);
}

void EquipJingLianWindow::onJingLian()
{
    auto& hub = game::handlers::GameHandle::getInstance();
    if (!_equipData || !hub)
        return;
    if (_equipData->curStage >= MAXLV) {
        hub->addSystemNotice(TOP_NOTICE);
        return;
    }
    if (!_reqclData.isObject()) {
        hub->addSystemNotice(PICK_NOTICE);
        return;
    }
    common::Loading::showLoading(10, "");
    if (_jinglianBtn)
        _jinglianBtn->setIsEnabled(false);
    _reqData = Value::newObject();
    _reqData.set("materials", _reqclData);
    _reqData.set("teamMember", Value(_equipData->teamMember));
    _reqData.set("memberPos", Value(_equipData->memberPos));
    _reqData.set("uid", Value(_equipData->uid));
    if (auto* equip = refineEquips())
        equip->requestEquipJingLian(_reqData);
}

// A reply without its stage or points keeps the record as it was; the page is rebuilt so the
// refine button takes taps again.
void EquipJingLianWindow::updateView(const Value& data)
{
    common::Loading::hideLoading();
    if (data.isNullish() || !_equipData)
        return;
    _reqclData = Value::null();
    const Value& level = data["jingLianLevel"];
    const Value& points = data["currJingLianValue"];
    if (level.isNumber() && points.isNumber()) {
        const int32_t stage = std::clamp(level.toInt32(), 0, MAXLV);
        _equipData->curJindu = points.toInt32();
        if (data["strength"].isNumber())
            _equipData->qianhuaLevel = data["strength"].toInt32();
        _equipData->curStage = stage;
        _equipData->nextStage = stage > MAXLV - 1 ? MAXLV : stage + 1;
        getNewMaxJinDu(_equipData->nextStage);
    }
    if (atlasLoadComplete())
        createUI();
}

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
    _atlas = nullptr;
    ::lumo::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    UIWindow::dispose();
}

}
