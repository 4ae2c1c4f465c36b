/*
 * Shows one reward event as a page: title, time left, description and a scrolling list of prize
 * rows. Building waits for two things that may come in either order, the event data through
 * setData and the texture atlas; whichever path finds both ready calls updateUI. That lays out the
 * table of parts, fills the texts, starts the countdown and adds the rows. An update tears the
 * view down and goes through the same path again, then restores the scroll position.
 */
#include "lumo/ui/displays/reward/RewardCell.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/lt/LTHuodongData.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RewardDataManager.h"
#include "lumo/ui/displays/reward/RewardElementRender.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::reward {

using namespace components::layout;
using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using lumo::ui::fonts::FontSize;
using net::data::huodong::lt::LTHuodongData;

namespace {

double eventSmallFont(const Ctx&) { return FontSize::LITTLE_SMALL(); }
double eventTitleFont(const Ctx&) { return FontSize::H2(); }
// The panel's lower edge, or 0 when no panel was laid out; the list's top and height both rest on
// it.
double listY(const Ctx& c) { return c.has("panel") ? c["panel"].y() + c["panel"].height() : 0; }

}

// Rows place themselves by the names of rows above them, so the order matters: the panel hangs
// from the title, the labels from the panel, the texts from their labels.
const Row<RewardCell> RewardCell::kEvent[] = {
    { .name = "title", .region = "reward_title", .x = centred, .y = -20, .bind = to<&RewardCell::_titleBg> },
    { .name = "titleText", .kind = Kind::Text, .size = eventTitleFont, .color = 0xFFFC00, .hAlign = "center", .vAlign = "center",
        .width = fill, .height = 70,
        .x = centreX("title"),
        .y = centreY("title"),
        .bind = to<&RewardCell::_titleText> },
    { .name = "panel", .region = "reward_intro_bg", .width = fillWidth(50), .x = centred,
        .y = below("title", -50), .bind = to<&RewardCell::_bg> },
    { .name = "leftLabel", .region = "txt_lefttime", .x = alignLeft("panel", 20),
        .y = alignTop("panel", 50), .bind = to<&RewardCell::_introLeftTime> },
    { .name = "leftTime", .kind = Kind::Text, .text = EventCountdown::START, .size = eventSmallFont, .color = 0xFFFFFF,
        .hAlign = "left", .width = 300, .height = 30,
        .x = rightOf("leftLabel", 5),
        .y = alignTop("leftLabel"), .bind = to<&RewardCell::_leftTime> },
    { .name = "introLabel", .region = "txt_intro", .x = alignLeft("leftLabel"),
        .y = below("leftLabel"), .bind = to<&RewardCell::_introContentBG> },
    { .name = "intro", .kind = Kind::Text, .size = eventSmallFont, .color = 0xFFFFFF, .hAlign = "left", .vAlign = "top",
        .width = widthOf("panel", -150), .height = 200,
        .x = rightOf("introLabel"),
        .y = alignTop("introLabel", 5), .bind = to<&RewardCell::_introContent> },
    // The prize lines below the panel, down to 15 units above the page's foot; sized before its
    // rows come in.
    { .name = "list", .kind = Kind::Custom, .width = fill,
        .height = [](const Ctx& c) {
            // With a page height of 900, a panel ending at 300 and a unit of 2, the list is 900 -
            // 300 - 30 = 570 high. A page height that is not finite is replaced by c.B.
            const double pageHeight = data::RewardDataManager::pageHeight;
            return (std::isfinite(pageHeight) ? pageHeight : c.B) - listY(c) - 15 * c.u;
        },
        .y = listY, .when = [](const Ctx& c) { return !c.owner<RewardCell>()._data.isNullish(); },
        .bind = to<&RewardCell::_layerScrollContainer>, .make = [](RewardCell&, const Ctx&) -> DisplayRef {
            auto list = runtime::make<common::layerScrollController::LayerScrollContainer>();
            list->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
            return list;
        } },
};

namespace {

// Missing text comes out as a single blank, the same as the text used when there is no event
// record.
std::string withBlank(const std::optional<std::string>& text) { return text.value_or("") + " "; }

}

RewardCell::RewardCell() : VQLayerPageListRender(false)
{
    // The pool reports to faceLoadComplete, and its id is handed to each prize row when the list
    // is filled.
    _poolid = bag().pool(runtime::listener(this, &RewardCell::faceLoadComplete));
}

RewardCell::~RewardCell() = default;

void RewardCell::initialize()
{
    VQLayerPageListRender::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

double RewardCell::width() { return Constants::StageWidth(); }

// Fixed, not scaled.
double RewardCell::height() { return 700; }

void RewardCell::initUI()
{
    // Covers data that came before the atlas: _isCreate is already set then, and the built check
    // prevents a second layout.
    if (_isCreate && _atlasLoadComplete && !built())
        updateUI();
}

// Marks the page as wanted even if the atlas is not loaded yet; initUI then does the building.
// While the mark is set, further calls do nothing.
void RewardCell::createUIWidthData()
{
    if (_isCreate || isDisposed())
        return;
    _isCreate = true;
    if (_atlasLoadComplete)
        updateUI();
}

void RewardCell::setData(const std::string& key, const runtime::Value& data)
{
    if (data.isNullish())
        return;
    // A page message that arrives while _isCreate is set replaces _data without rebuilding the
    // view.
    if (key == ClientDataType::REWARD_PAGE) {
        _data = data;
        createUIWidthData();
    } else if (key == ClientDataType::REWARD_UPDATE) {
        _data = data;
        // The old view has to go before the new one is built, or the rows of both would stay in
        // _cells.
        removeDisExceptData();
        createUIWidthData();
        auto center = components::VQToolkitControl::center();
        // Done last because the position belongs to the newly filled list; there is no list yet if
        // the atlas is still loading.
        if (_layerScrollContainer && center && center->rewardData)
            _layerScrollContainer->setVerticalScrollPosition(center->rewardData->scrollPos);
    }
}

void RewardCell::updateUI()
{
    atlas = getAtlas(ATLAS);
    build(*this, kEvent, { .atlas = atlas });
    auto event = _data.as<LTHuodongData>();
    if (_titleText)
        _titleText->setText(event ? withBlank(event->title) : " ");
    if (_introContent)
        _introContent->setText(event ? withBlank(event->desc) : " ");
    // A rebuild may find the previous countdown still registered. Removing it first also covers an
    // event with no time left, which starts no new timer.
    stopTimer();
    // The event's time is in milliseconds, and data that is no event record counts as 0, which
    // shows the expiry text at once.
    if (_countdown.start(event ? event->remainTime : 0))
        lumo::common::TimerManager::getInstance().add(runtime::listener(this, &RewardCell::updateTime), false, 10);
    else if (_leftTime)
        _leftTime->setText(EventCountdown::EXPIRED);
    // The layout makes the list only for non-null data, so without data no rows are created.
    if (_layerScrollContainer)
        createBagList(_data);
}

// Rows are stacked by hand. With a first row 120.7 high, later rows 100 high and a scale of 2, the
// first height is cut to 120, the second row sits at 120 + 0 + 10 = 130 and the third at 120 + 100
// + 20 = 240.
void RewardCell::createBagList(const runtime::Value& event)
{
    const double u = Constants::uiScale();
    runtime::Value rows = data::RewardDataManager::getRewardsWithData(event);
    auto record = event.as<LTHuodongData>();
    double firstHeight = 0;
    for (size_t i = 0; rows.isArray() && i < rows.length(); ++i) {
        auto row = RewardElementRender::create<RewardElementRender>(rows[i], atlas, _poolid);
        // Every row after the first is taken to be as high as itself, the first as its own.
        if (i == 0)
            firstHeight = std::trunc(row->renderHeight());
        else
            row->setY(firstHeight + double(i - 1) * row->renderHeight() + 5 * u * double(i));
        row->setId(record ? record->id : 0);
        // Kept here as well as in the list so that removeDisExceptData can dispose each row.
        _cells.push_back(row);
        _layerScrollContainer->addElement(row);
    }
    // Follows the loop so that the backgrounds of all rows are in the layer when it is flattened.
    // That layer is also taken out of touch handling.
    _layerScrollContainer->flattenLayer(components::VQLayerElementRender::LAYER_BG);
    _layerScrollContainer->unTouchableLayers({ components::VQLayerElementRender::LAYER_BG });
}

void RewardCell::faceLoadComplete()
{
    // The pool can report before the list exists or after it is gone. The button layer is left out
    // of the flattening.
    if (_layerScrollContainer)
        _layerScrollContainer->flattenAllLayersExcept({ RewardElementRender::LAYER_BTN });
}

void RewardCell::updateTime()
{
    // The tick also writes the remaining time into _data, so a rebuild from the same data
    // continues the count; once it reports nothing left, the timer is removed.
    if (!_countdown.tick(_data, _leftTime.get()))
        stopTimer();
}

void RewardCell::stopTimer()
{
    // The listener must name the same object and method as the one added in updateUI for the
    // removal to match.
    lumo::common::TimerManager::getInstance().remove(runtime::listener(this, &RewardCell::updateTime));
}

// Clears what is drawn but leaves _data and the timer alone; updateUI or dispose stops the timer.
// The rows go first, and _cells is emptied so that no disposed row is kept.
void RewardCell::removeDisExceptData()
{
    for (auto& row : _cells)
        row->dispose();
    _cells.clear();
    removeChildren(0, -1, true);
    VQLayerPageListRender::removeDisExceptData();
}

void RewardCell::dispose()
{
    // The timer stops before the view and _data are released, so no further tick works on a page
    // that is being taken apart.
    stopTimer();
    removeDisExceptData();
    atlas = nullptr;
    _data = runtime::Value::null();
    VQLayerPageListRender::dispose();
}

}
