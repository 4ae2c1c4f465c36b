/*
 * Runs the part of a fusion page that its subclasses share: the face is built once, and the
 * materials and product are redrawn for the data it is given. initUI() and setData() both go
 * through creatUI(), so the first of them to find an atlas does the building. The subclasses fill
 * in buildLayout(), creatHeadCell() and drawTarget(), which setData() relies on in that order.
 */
#include "lumo/ui/components/FusionPageCell.h"

#include <utility>

#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "toolkit/core/ToolkitControl.h"

namespace lumo::ui::components {

using namespace layout::vocabulary;
using runtime::Value;

// The ring stands in the middle of the stage's width and the page's height, the stage's middle
// moved by the page's offset of the cell; the name plate under it.
const layout::Row<FusionPageCell> FusionPageCell::kFace[] = {
    { .name = "centerSkin", .region = "centerSkin",
        .x = [](const Ctx& c) { return (c.W - c.it().width()) * 0.5 - c.owner<FusionPageCell>()._offsetX; },
        .y = [](const Ctx& c) { return (c.owner<FusionPageCell>()._ownerHeight - c.it().height()) * 0.5; },
        .bind = to<&FusionPageCell::_centerSkin> },
    { .name = "circle", .region = "img_circle", .x = centreX("centerSkin"), .y = centreY("centerSkin"),
        .bind = to<&FusionPageCell::_circle> },
    { .name = "nameSkin", .region = "targetNameSkin", .scaleX = [](const Ctx& c) { return 1.1 * c.rw * c.u; },
        .x = centreX("circle"), .y = alignTop("circle", 170), .bind = to<&FusionPageCell::_targetNameSkin> },
};

FusionPageCell::FusionPageCell(runtime::Ref<engine::textures::TextureAtlas> atlas, double ownerHeight, double offsetX)
    : VQLayerPageListRender(false)
    , _atlas(std::move(atlas))
    , _offsetX(offsetX)
{
    // The field belongs to the base class, so it can't stand in the initializer list.
    _ownerHeight = ownerHeight;
}

void FusionPageCell::initUI()
{
    VQLayerPageListRender::initUI();
    creatUI();
}

void FusionPageCell::creatUI()
{
    if (_built || !_atlas)
        return;
    // Set before the build, so a call that comes back here from buildLayout() doesn't build a
    // second time.
    _built = true;
    buildLayout();
}

layout::Built FusionPageCell::buildFace()
{
    layout::Options options;
    options.atlas = _atlas;
    return layout::build(*this, kFace, options);
}

void FusionPageCell::setData(const std::string&, const Value& data)
{
    // Data that is no object leaves the page as it was drawn.
    if (!data.isObject())
        return;
    creatUI();
    _data = data;
    _poolId = data["poolId"].toInt32();
    // Changes to the children of a flattened page would not show, so it is opened here and
    // flattened again after the last part is drawn.
    unflatten();
    creatHeadCell(data["cailiaoDataArr"]);
    int32_t targetId = data["targetId"].toInt32();
    // The target id is written into this value next, so it must be an object even when the data
    // brings none.
    _popData = data["popData"].isObject() ? data["popData"] : Value::newObject();
    _popData.set("targetId", targetId);
    drawTarget(targetId);
    flatten();
}

void FusionPageCell::showButtonIcon()
{
    // The name is kept even without a button, so buttonIcon() can be asked either way.
    _buttonIcon = _hasEnoughCaiLiao ? "btn_ronghe1" : "btn_ronghe3";
    if (_rongHeBtn) {
        _rongHeBtn->setDefaultIcon(layout::image(_atlas, _buttonIcon));
        // Shown before the page is flattened again.
        _rongHeBtn->invalidate(toolkit::core::ToolkitControl::INVALIDATION_FLAG_SKIN);
        _rongHeBtn->validate();
    }
}

double FusionPageCell::width() { return lumo::common::Constants::StageWidth(); }

double FusionPageCell::height() { return _ownerHeight; }

void FusionPageCell::dispose()
{
    _data = Value::null();
    _popData = Value::null();
    _atlas = nullptr;
    VQLayerPageListRender::dispose();
}

}
