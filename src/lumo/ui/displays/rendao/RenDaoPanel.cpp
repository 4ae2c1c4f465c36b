/*
 * Builds a panel with a captioned banner over a scrolling list of shells, and fills it with the
 * shells the player owns. The base class does the common work in order: pool id in the
 * constructor, atlas in `initialize`, layout and list in `initUI`. A derived panel supplies the
 * rows, the row renderer and the vertical alignment through methods that `initUI` calls.
 */
#include "lumo/ui/displays/rendao/RenDaoPanel.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "lumo/ui/displays/rendao/RenDaoOwenListRender.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::displays::rendao {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;

struct ShellPanelParts {
    static ShellListPanel& panel(const Ctx& c) { return c.owner<ShellListPanel>(); }
};

// The caption and the list are both placed and sized from "banner", so a change to its region or
// position moves them too.
const ShellListPanel::Row ShellListPanel::kLayout[] = {
    { .name = "banner", .region = "textSkin", .x = centred, .y = 60,
        .bind = to<&ShellListPanel::_descBg> },
    { .name = "caption", .kind = Kind::Custom, .x = alignLeft("banner", 50),
        .y = alignTop("banner", 5), .bind = to<&ShellListPanel::_descField>,
        .make = [](ShellListPanel& p, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // The width loses 100 units while the field starts 50 in, which leaves equal margins:
            // at scale 1 a banner 600 wide gives a field 500 wide.
            auto field = components::layout::text(std::trunc(c["banner"].width() - 100 * c.u), std::trunc(c["banner"].height()),
                p._captionText, FontSize::LITTLE_SMALL(), 0x442E13);
            field->setHAlign("center");
            field->setVAlign("center");
            return field;
        } },
    { .name = "list", .kind = Kind::List, .width = widthOf("banner", 20),
        .height = restAfter("banner", 10, nullptr, 260),
        .x = alignLeft("banner", -10),
        .y = below("banner", 10), .bind = to<&ShellListPanel::_list> },
};

ShellListPanel::ShellListPanel(std::string atlas, std::string caption)
    : _atlasName(std::move(atlas)), _captionText(std::move(caption))
{
    // Taken here because `initUI` later calls `rows`, which passes this id on to the records.
    _poolid = bag().pool(runtime::listener(this, &ShellListPanel::okFun));
}

void ShellListPanel::initialize()
{
    VQToolkitControl::initialize();
    addAtlas(_atlasName);
    loadAtlas();
}

// The calls to the derived class belong here and not in the constructor, where a virtual call
// would not yet reach the derived version.
void ShellListPanel::initUI()
{
    VQToolkitControl::initUI();
    auto atlas = getAtlas(_atlasName);
    components::layout::Options options;
    options.atlas = atlas;
    components::layout::build(*this, kLayout, options);
    if (_list) {
        _list->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
        _list->scrollerProperties()->setProperty("verticalScrollPolicy", "on");
        // The row type is set before the data, so the list already knows which renderer to make
        // when the rows arrive.
        setRenderer(*_list);
        _list->setDataProvider(rows(atlas));
        auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
        layout->setVerticalAlign(verticalAlign());
        layout->setHorizontalAlign(toolkit::layout::VerticalLayout::HORIZONTAL_ALIGN_CENTER);
        layout->setGap(lumo::common::VQUtil::numberDPITransPC(2));
        _list->setLayout(layout);
    }
    // Called even when the list is missing, so an override must check `_list` before it uses it.
    built();
}

RenDaoPanel::RenDaoPanel() : ShellListPanel("ui2_rendao_rendao", "您所拥有的天阙贝") {}

runtime::Ref<toolkit::data::ListCollection> RenDaoPanel::rows(const runtime::Ref<engine::textures::TextureAtlas>& atlas)
{
    // Without a manager the list gets an empty collection instead of null. The rows are a snapshot
    // taken when the panel is built, and a shell that changes later does not alter them.
    auto* shells = RenDaoManager::current();
    return shells ? shells->getOwenRenDaoItems(_poolid, atlas) : runtime::make<toolkit::data::ListCollection>();
}

void RenDaoPanel::setRenderer(components::VQList& list)
{
    list.setItemRendererType(toolkit::controls::ItemRendererType::of<RenDaoOwenListRender>());
}

const char* RenDaoPanel::verticalAlign() const { return toolkit::layout::VerticalLayout::VERTICAL_ALIGN_TOP; }

}
