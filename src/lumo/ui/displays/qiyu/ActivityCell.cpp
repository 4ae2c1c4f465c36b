/*
 * Gives activity pages a life cycle in which data may arrive before there is a display to draw it
 * on. setData keeps the latest value for each key, and createUIWidthData asks for the display.
 * build runs once that request has been made and the atlas, if one is named, has loaded, then
 * replays the kept values through drawData. removeDisExceptData takes the display down but keeps
 * the values; dispose clears them too.
 */
#include "lumo/ui/displays/qiyu/ActivityCell.h"

#include <algorithm>
#include <cmath>

#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::qiyu {

double ActivityCell::pageHeight()
{
    double h = data::QiYuDataManager::pageHeight;
    return std::isfinite(h) ? h : lumo::common::Constants::StageHeight;
}

// Halves in whole numbers, dropping the fraction first and rounding the half down: 7.9 gives 3,
// and -3 gives -2.
double ActivityCell::halved(double value) { return double(runtime::ecma::toInt32(value) >> 1); }

namespace {

double cover(const components::layout::Ctx& c, double height)
{
    // Dividing by scaleY gives the unscaled height, so a scale already set does not distort the
    // result. A 400 by 600 piece on an 800 by 900 page gets max(2, 1.5) = 2: the width fits and
    // the height overflows.
    double w = c.unscaledWidth(), h = c.it().height() / c.it().scaleY();
    return std::max(c.W / w, height / h);
}

}

double ActivityCell::coverPage(const components::layout::Ctx& c) { return cover(c, pageHeight()); }
double ActivityCell::coverStage(const components::layout::Ctx& c) { return cover(c, c.H); }
double ActivityCell::spanStage(const components::layout::Ctx& c) { return c.W / c.unscaledWidth(); }
double ActivityCell::strip(const components::layout::Ctx& c, double lift)
{
    // Sets the piece's bottom edge on the page's, raised by `lift` in the piece's own units. Page
    // 900, height 200, lift 10 and scale 2 give 680.
    return pageHeight() - c.it().height() - lift * c.it().scaleY();
}

ActivityCell::ActivityCell(std::string atlas, bool canTouch, double pageCellHeight)
    : VQLayerPageListRender(canTouch), _atlasName(std::move(atlas)), _pageCellHeight(pageCellHeight)
{
}

double ActivityCell::width() { return _pageCellHeight > 0 ? lumo::common::Constants::StageWidth() : VQLayerPageListRender::width(); }

double ActivityCell::height() { return _pageCellHeight > 0 ? _pageCellHeight : VQLayerPageListRender::height(); }

runtime::Ref<engine::display::DisplayObject> ActivityCell::piece(std::string_view name, const std::optional<components::layout::Built>& over) const
{
    // A piece in `over` wins over one of the same name in the kept table; null when neither has
    // it.
    if (over)
        if (auto found = (*over)[name])
            return found;
    return _table ? (*_table)[name] : nullptr;
}

void ActivityCell::initialize()
{
    VQLayerPageListRender::initialize();
    if (!_atlasName.empty()) {
        addAtlas(_atlasName);
        loadAtlas();
    }
}

void ActivityCell::setData(const std::string& key, const runtime::Value& data)
{
    bool found = false;
    for (auto& [k, v] : _kept) {
        if (k == key) {
            // A known key keeps its place, so build replays values in the order their keys first
            // came.
            v = data;
            found = true;
        }
    }
    if (!found)
        _kept.emplace_back(key, data);
    if (_built)
        drawData(key, data);
}

runtime::Value ActivityCell::kept(const std::string& key) const
{
    for (const auto& [k, v] : _kept) {
        if (k == key)
            return v;
    }
    return runtime::Value();
}

void ActivityCell::createUIWidthData()
{
    if (_isCreate || isDisposed())
        return;
    _isCreate = true;
    if (_atlasName.empty() || atlasLoadComplete())
        build();
}

void ActivityCell::loadAtlasComplete()
{
    if (isDisposed())
        return;
    _atlasLoadComplete = true;
    // An atlas that loads before the display is asked for only sets the flag; createUIWidthData
    // then builds.
    if (_isCreate && !_built)
        build();
}

void ActivityCell::build()
{
    _built = true;
    initUI();
    // Items drawn in turn may replace the list being walked.
    auto items = _kept;
    for (const auto& [key, data] : items) {
        // drawData may take the display down, and the values left would then have nothing to draw
        // on.
        if (!_built)
            return;
        drawData(key, data);
    }
}

bool ActivityCell::dropDisplay()
{
    // Stopped even when nothing is built, as the tick does not depend on the display. The result
    // tells the caller whether there was a display to remove.
    stopTick();
    if (!_built)
        return false;
    _built = false;
    // Runs while _table is still there, so pieces can be looked up during the release.
    releaseDisplay();
    _table.reset();
    return true;
}

void ActivityCell::removeDisExceptData()
{
    if (dropDisplay())
        removeChildren(0, -1, true);
    VQLayerPageListRender::removeDisExceptData();
}

void ActivityCell::addToCache() { stopTick(); }

void ActivityCell::startTick(const runtime::Listener& tick, int32_t ticks)
{
    // Only one listener is remembered, so an earlier one has to leave the timer before it is
    // overwritten.
    stopTick();
    _tick = tick;
    lumo::common::TimerManager::getInstance().add(tick, false, ticks);
}

void ActivityCell::stopTick()
{
    if (!_tick)
        return;
    lumo::common::TimerManager::getInstance().remove(*_tick);
    _tick.reset();
}

void ActivityCell::dispose()
{
    dropDisplay();
    _kept.clear();
    VQLayerPageListRender::dispose();
}

}
