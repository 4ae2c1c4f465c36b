/*
 * Shows a training in one of two views over a fixed frame: a running countdown or the finished
 * state. create builds the frame first and keeps it in _frame, because both view tables place
 * their rows against its pieces. While counting, the timer calls updateTime, which lowers
 * _totalTime, redraws bar and text and moves to the finished view at zero. _timeTf also marks that
 * the countdown view exists and _counting that the timer listener is registered, so both view
 * methods can be called again without building or registering twice.
 */
#include "lumo/ui/displays/qiyu/xiulian/XiuLianPane.h"

#include <cmath>

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/data/player/RoleBiguanRes.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQProgressBar.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/qiyu/PieceText.h"
#include "lumo/ui/displays/qiyu/xiulian/XiuLianParts.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::displays::qiyu::xiulian {

using namespace components::layout::vocabulary;
using net::data::player::RoleBiguanRes;

struct PaneParts {
    // The head or the skill above its name plate.
    template <bool Role>
    static DisplayRef named(XiuLianPane& p, const Ctx&);
};

// Built twice, once for each icon box. The icon row's make also writes _iconName, so the name row
// carries no text here and gets it after the build.
const components::layout::Row<XiuLianPane> XiuLianPane::kNamed[] = {
    { .name = "plate", .region = "skillnamebg", .scaleX = 1.4, .scaleY = 1.2, .y = 110 },
    { .name = "icon", .kind = Kind::Custom,
        .x = wholeHalf(widthOf("plate", -100)), .below = "plate",
        .make = [](XiuLianPane& p, const Ctx& c) -> DisplayRef {
            // Both ids must be set before kLayout is built: roleId comes with the record, _skillId
            // is looked up in create.
            const int32_t id = p._naming ? p._dataObj->roleId : p._skillId;
            return parts::trainingIcon(id, p._poolid, p._naming, c.u, p._iconName);
        } },
    { .name = "name", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "center", .vAlign = "center",
        .width = wholePx(widthOf("plate")),
        .height = wholePx(heightOf("plate")), .x = alignLeft("plate"),
        .y = alignTop("plate") },
};

// _naming has to be set before the build, because the icon row reads it to choose between head and
// skill. The name is copied out right after, as the next call overwrites _iconName.
template <bool Role>
DisplayRef PaneParts::named(XiuLianPane& p, const Ctx&)
{
    auto box = runtime::make<engine::display::Sprite>();
    p._naming = Role;
    auto built = components::layout::build(p, XiuLianPane::kNamed, { .atlas = p._atlas, .root = box.get() });
    setPieceText(built["name"], p._iconName);
    return box;
}

const components::layout::Row<XiuLianPane> XiuLianPane::kLayout[] = {
    { .name = "bg", .region = "xiulianzhongbg", .bind = to<&XiuLianPane::_viewBg> },
    { .name = "role", .kind = Kind::Custom, .x = alignLeft("bg", 50),
        .y = alignTop("bg", 30), .bind = to<&XiuLianPane::_skillCell>,
        .make = PaneParts::named<true> },
    { .name = "skill", .kind = Kind::Custom,
        .x = rightOf("bg", -240),
        .y = alignTop("bg", 30), .bind = to<&XiuLianPane::_skillCell2>,
        .make = PaneParts::named<false> },
};

// The names "bg", "role" and "skill" are not rows of this table; they come from _frame, passed as
// `earlier`. Within the table "mask" is placed against "bar" and "time" against "mask", so that
// order has to stay.
const components::layout::Row<XiuLianPane> XiuLianPane::kRunning[] = {
    { .name = "right", .kind = Kind::Sprite, .x = alignLeft("skill", 21),
        .y = alignTop("skill", -5), .bind = to<&XiuLianPane::_rightBox> },
    { .name = "line", .kind = Kind::Sprite, .x = rightOf("role"),
        .y = alignTop("role"), .bind = to<&XiuLianPane::_lineBox> },
    { .name = "left", .kind = Kind::Sprite, .x = alignLeft("role", 21),
        .y = alignTop("role", -5), .bind = to<&XiuLianPane::_leftBox> },
    { .name = "caption", .region = "xiulianzhong", .x = wholeCentreX("bg"), .y = below("role", 10),
        .bind = to<&XiuLianPane::_xiulianzhong> },
    { .name = "bar", .kind = Kind::ProgressBar, .region = "jindubg", .down = "jindutiao", .scale = 1,
        .x = wholeHalf(widthOf("bg", -538)),
        .y = below("bg", -65),
        .bind = to<&XiuLianPane::_xiulianJindu> },
    { .name = "mask", .region = "jindumask", .x = alignLeft("bar"),
        .y = alignTop("bar", 2), .bind = to<&XiuLianPane::_jinduMaskImg> },
    { .name = "time", .kind = Kind::Text, .size = fonts::FontSize::H1, .color = 0xFFFFFE, .hAlign = "center", .vAlign = "center",
        .width = wholePx(widthOf("mask", -60)),
        .height = wholePx(heightOf("mask")),
        .x = alignLeft("mask", 30), .y = alignTop("mask"),
        .bind = to<&XiuLianPane::_timeTf> },
};

const components::layout::Row<XiuLianPane> XiuLianPane::kComplete[] = {
    { .name = "done", .region = "xiulianwancheng", .x = wholeCentreX("bg"), .y = below("role", 10),
        .bind = to<&XiuLianPane::_completeImg> },
    { .name = "finish", .kind = Kind::Button, .region = "btn_wancheng_click", .down = "btn_wancheng_clicked", .x = wholeCentreX("bg"),
        .y = below("bg", -10),
        .tap = &XiuLianPane::onlistener, .bind = to<&XiuLianPane::_completeBtn> },
};

// Atlas, record, pool and skill id are filled in before kLayout is built, since its rows read
// them. A null record is replaced by an empty one, so the later code can read _dataObj without a
// check. A mode other than XIULIAN_COMPLETE starts the countdown view.
runtime::Ref<XiuLianPane> XiuLianPane::create(const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t mode,
    const runtime::Ref<RoleBiguanRes>& data)
{
    auto pane = runtime::make<XiuLianPane>();
    pane->_atlas = atlas;
    pane->_dataObj = data ? data : runtime::make<RoleBiguanRes>();
    pane->_poolid = pane->_bag.pool(runtime::listener(pane.get(), &XiuLianPane::imgFlatten));
    pane->_tick = runtime::listener(pane.get(), &XiuLianPane::updateTime);
    const auto& center = data::support::center();
    if (center && center->roleData)
        pane->_skillId = center->roleData->getXiuLianInfoByRoleId(pane->_dataObj->roleId)["skillId"].toInt32();
    pane->_frame = components::layout::build(*pane, kLayout, { .atlas = atlas });
    if (mode == XIULIAN_COMPLETE)
        pane->initCompleteView();
    else
        pane->initDoView();
    return pane;
}

int32_t XiuLianPane::trainingTime()
{
    runtime::Value record = lumo::common::dat::DatTool::getDatObj("Biguan", runtime::Value("biguan"));
    return record.isObject() ? int32_t(data::support::fieldOf(record["info"], "time").toNumber()) : 0;
}

// From 1000 ms to 3500 ms gives 2. A clock that stands still or runs backwards gives 0, so a step
// cannot add time to the countdown.
int32_t XiuLianPane::elapsedSeconds(double fromMs, double toMs)
{
    double seconds = (toMs - fromMs) / 1000;
    return std::isfinite(seconds) && seconds > 0 ? int32_t(seconds) : 0;
}

// A null record keeps the previous one. A mode that is neither running nor complete stores the
// record and leaves the view as it is.
void XiuLianPane::updateView(int32_t mode, const runtime::Ref<RoleBiguanRes>& data)
{
    if (data)
        _dataObj = data;
    if (mode == XIULIAN_COMPLETE)
        initCompleteView();
    else if (mode == XIULIAN_ZHONG)
        initDoView();
}

// Takes the seconds already trained, not those left, and hands the bar a fraction: 2700 of 3600
// seconds gives 0.75. A training length of 0 gives an empty bar instead of a division by zero.
void XiuLianPane::setBar(double seconds)
{
    _barValue = seconds;
    const int32_t time = trainingTime();
    if (_xiulianJindu)
        _xiulianJindu->setValue(time > 0 ? seconds / time : 0);
}

// Also serves as a restart: if the countdown view already stands, its pieces and effects are kept
// and just the times are set anew from the record's delay. With a length of 3600 and a delay of
// 900, the bar starts at 2700 seconds.
void XiuLianPane::initDoView()
{
    components::layout::drop(_completeImg);
    components::layout::drop(_completeBtn);
    if (!_timeTf) {
        components::layout::build(*this, kRunning, { .atlas = _atlas, .earlier = &_frame });
        startEffects();
    }
    const int32_t delay = _dataObj->delay;
    setBar(trainingTime() - delay);
    _totalTime = delay;
    _startTime = runtime::utils::getTimer();
    // The listener is added once; a second registration would make updateTime run twice per step.
    if (!_counting) {
        lumo::common::TimerManager::getInstance().add(_tick, true, 10);
        _counting = true;
    }
    if (_timeTf)
        _timeTf->setText(lumo::common::VQUtil::getFormatTime(delay));
}

// The three effects form a ring in which each one's last callback starts the next. The right
// circle and the line are halted at 0 by their first callback until their turn comes; the left
// circle has no such callback, so it is the one that sets the ring going.
void XiuLianPane::startEffects()
{
    // Left circle, then the line, then the right circle, and round again.
    auto box = [](const components::layout::Handle<engine::display::DisplayObject>& h) {
        return std::dynamic_pointer_cast<engine::display::DisplayObjectContainer>(h.ref());
    };
    auto start = [](tanbao::EffectHolder& holder) { holder.start(); };
    auto wait = [](tanbao::EffectHolder& holder) {
        if (holder.set())
            holder.set()->stop(0);
    };
    _rightQuanQuan.play(KEY_QUANQUAN, runtime::Value::null(), box(_rightBox), [this, wait] { wait(_rightQuanQuan); },
        [this, start] { start(_leftQuanQuan); });
    _hengxian.play(KEY_HENGXIAN, runtime::Value::null(), box(_lineBox), [this, wait] { wait(_hengxian); },
        [this, start] { start(_rightQuanQuan); });
    _leftQuanQuan.play(KEY_QUANQUAN, runtime::Value::null(), box(_leftBox), {}, [this, start] { start(_hengxian); });
}

void XiuLianPane::stopCountdown()
{
    if (!_counting)
        return;
    lumo::common::TimerManager::getInstance().remove(_tick);
    _counting = false;
}

// _startTime moves up to the current reading, so each step subtracts just the time since the step
// before. With 90 seconds left and 1040 ms passed, 89 remain, and of a 3600 second training the
// bar shows 3511.
void XiuLianPane::updateTime()
{
    _lastTime = runtime::utils::getTimer();
    _totalTime -= elapsedSeconds(_startTime, _lastTime);
    _startTime = _lastTime;
    setBar(trainingTime() - _totalTime);
    if (_timeTf)
        _timeTf->setText(lumo::common::VQUtil::getFormatTime(int32_t(_totalTime)));
    if (_totalTime <= 0)
        initCompleteView();
}

// Reached from the countdown, from updateView and from create, so it must cope with pieces that
// were never built. The effects are cleared before the boxes they play in are dropped. Dropping
// _timeTf is what lets a later initDoView build the countdown view again.
void XiuLianPane::initCompleteView()
{
    stopCountdown();
    components::layout::drop(_timeTf);
    components::layout::drop(_xiulianzhong);
    components::layout::drop(_xiulianJindu);
    components::layout::drop(_jinduMaskImg);
    _leftQuanQuan.clear();
    _rightQuanQuan.clear();
    _hengxian.clear();
    components::layout::drop(_leftBox);
    components::layout::drop(_lineBox);
    components::layout::drop(_rightBox);
    // Without this check a repeated call would lay a second picture and button over the first.
    if (!_completeImg && !_completeBtn)
        components::layout::build(*this, kComplete, { .atlas = _atlas, .earlier = &_frame });
}

// Sends the request and changes nothing in the pane itself.
void XiuLianPane::onlistener()
{
    data::support::send([](net::client::VQClient& client) { client.modPlayer()->requestRoleChuguan(); });
}

// Listener of the image pool made in create. The casts give null for a box that is not there,
// which is then skipped.
void XiuLianPane::imgFlatten()
{
    if (auto* cell = dynamic_cast<engine::display::Sprite*>(_skillCell.get()))
        cell->flatten();
    if (auto* cell = dynamic_cast<engine::display::Sprite*>(_skillCell2.get()))
        cell->flatten();
}

// The timer manager is shared and holds _tick, so the countdown is taken off it before the pane
// goes. The base class is disposed last, after effects and pool are released.
void XiuLianPane::dispose()
{
    stopCountdown();
    _leftQuanQuan.clear();
    _rightQuanQuan.clear();
    _hengxian.clear();
    _bag.release();
    Sprite::dispose();
}

}
