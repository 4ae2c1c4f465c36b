/*
 * Builds a framed panel once its texture atlas is loaded. `initialize` declares the atlas and
 * starts the load; when it is there the base class calls `initUI`, which lays out frame, content
 * and title, then the tabs, then the flourishes. A title and tabs exclude each other, and an empty
 * title name decides for tabs. List and background may also be given after the build, and the
 * panel is then flattened anew.
 */
#include "lumo/ui/components/VQTitlePanel.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Ecma.h"
#include "runtime/Log.h"
#include "toolkit/display/Scale9Image.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::components {

using engine::display::DisplayObject;
using lumo::common::Constants;

VQTitlePanel::VQTitlePanel(std::string titleName) : TabbedPanel("VQTitlePanel"), _titleName(std::move(titleName)) {}

void VQTitlePanel::initialize()
{
    VQToolkitControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

runtime::Ref<engine::textures::TextureAtlas> VQTitlePanel::tabAtlas() { return getAtlas(ATLAS); }

namespace {

using namespace layout::vocabulary;

// An explicit width is taken as it is; otherwise a width of 640 at scale 0.5 gives 640 - 10 = 630.
double frameWidth(const Ctx& c)
{
    const auto& panel = c.owner<VQTitlePanel>();
    return std::isnan(panel.bgWidth) ? c.W - 20 * c.u : panel.bgWidth;
}

// The automatic height runs from the panel's y, so the panel has to be positioned before the
// build: a bottom of 900 and a y of 120 give 780.
double frameHeight(const Ctx& c)
{
    auto& panel = c.owner<VQTitlePanel>();
    return std::isnan(panel.bgHeight) ? c.B - panel.y() : panel.bgHeight;
}

}

bool VQTitlePanel::titled(const Ctx& c) { return !c.owner<VQTitlePanel>()._titleName.empty(); }

// The frame goes beneath whatever the owner put into the panel before it was built.
const VQTitlePanel::Row VQTitlePanel::kLayout[] = {
    { .name = "frame", .kind = Kind::Scale9, .region = "pk_bg", .grid = { 20, 20, 543, 700 }, .scale = layout::px(1),
        .width = frameWidth, .height = frameHeight,
        .x = wholeCentred, .at = 0,
        .bind = to<&VQTitlePanel::_bg> },
    contentRow<VQTitlePanel>(widthOf("frame", -40), heightOf("frame", -r(70) - 10), alignLeft("frame", 20), r(70)),
    cornerRow<VQTitlePanel>(),
    // The tab's width follows the title drawn on it.
    { .name = "titleBg", .region = "tab_skin3", .width = widthOf("title", 30),
        .x = alignLeft("content", 10),
        .y = alignTop("content", -43),
        .when = titled, .late = true },
    { .name = "title", .kind = Kind::Custom, .x = alignLeft("titleBg", 10),
        .y = centreY("titleBg"),
        .when = titled, .late = true,
        .bind = to<&VQTitlePanel::_title>, .make = [](VQTitlePanel& panel, const Ctx& c) -> DisplayRef {
            // The title is a texture name in the tab atlas, not text to print; the check covers a
            // name that yields no image.
            auto title = layout::image(panel.tabAtlas(), panel._titleName);
            if (title)
                title->setScale(c.u);
            return title;
        } },
};

// The right flourish is the left one mirrored.
const VQTitlePanel::Row VQTitlePanel::kFlourishes[] = {
    { .name = "left", .region = "huawen", .x = alignLeft("frame", -5),
        .y = fromBottom(0, "frame") },
    { .name = "right", .region = "huawen", .scaleX = -1, .scaleY = 1,
        .x = rightOf("frame", 5),
        .y = alignTop("left") },
};

void VQTitlePanel::initUI()
{
    VQToolkitControl::initUI();
    const auto built = layout::build(*this, kLayout, { .atlas = tabAtlas() });
    if (_contentBg)
        _contentBg->setTouchable(false);
    // Tabs are made here only if the list came before the build; a later one is handled by
    // `setDataProvider`.
    if (_titleName.empty() && _dataProvider && _contentBg)
        createBtns();
    // `earlier` passes on the rows already built, so that these can align to `frame`.
    layout::build(*this, kFlourishes, { .atlas = tabAtlas(), .earlier = &built });
    deferFlatten();
}

double VQTitlePanel::contentBgWidth()
{
    if (_contentBg)
        return _contentBg->width();
    // 20 scaled units for the frame's margins and 40 for the content's inset within it: 640 at
    // scale 1 gives 580.
    return Constants::StageWidth() - 60 * Constants::uiScale();
}

double VQTitlePanel::contentBgHeight()
{
    if (_contentBg)
        return _contentBg->height();
    return Constants::MainBoardHeight() - y() - 100 * Constants::uiScale();
}

void VQTitlePanel::updateContentBg(const runtime::Ref<DisplayObject>& background)
{
    // The current background must be turned away here, or it would be dropped and then used again.
    if (!background || background == _contentBg)
        return;
    const double u = Constants::uiScale();
    layout::drop(_contentBg);
    _contentBg = background;
    _contentBg->setMy(70);
    if (_bg) {
        _contentBg->setX(_bg->x() + 10 * u);
        // Reads the y just set: a frame 800 high, a y of 70 and scale 1 leave 800 - 70 - 10 = 720.
        _contentBg->setHeight(_bg->height() - _contentBg->y() - 10 * u);
        _contentBg->setWidth(_bg->width() - 20 * u);
    }
    _contentBg->setTouchable(false);
    addChildAt(background, _bg ? getChildIndex(_bg.get()) + 1 : 0);
    deferFlatten();
}

void VQTitlePanel::setDataProvider(const runtime::Ref<toolkit::data::ListCollection>& list)
{
    _dataProvider = list;
    // With a title there are no tabs; before the build, initUI makes them.
    if (_atlasLoadComplete && stage() && _titleName.empty() && _contentBg) {
        createBtns();
        deferFlatten();
    }
}

double VQTitlePanel::height() { return _bg ? _bg->height() : 0; }

// Does nothing, so the panel, being a part of a page, does not report a switch as finished when
// its atlas arrives.
void VQTitlePanel::swapPageComplete(bool) {}

void VQTitlePanel::dispose()
{
    // The owner may keep the panel after it is gone: its pieces go with it.
    layout::drop(_bg);
    layout::drop(_contentBg);
    layout::drop(_title);
    TabbedPanel::dispose();
}

}
