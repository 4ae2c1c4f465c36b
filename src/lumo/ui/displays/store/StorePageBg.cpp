/*
 * Lays out the shop's background, header bar, two arrows and a horizontal list of tabs, and keeps
 * track of the current tab. The owner supplies the atlas and a callback; initUI() builds the rows,
 * fills the list from kTabs and then selects the first tab. Every selection goes through
 * changeType(), which ignores a repeat and reports a new type to the callback.
 */
#include "lumo/ui/displays/store/StorePageBg.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/StorePageBgListRender.h"
#include "runtime/Ecma.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/HorizontalLayout.h"

namespace lumo::ui::displays::store {

using namespace components::layout;

namespace {


// Names are lookup keys here: the bar is measured from "bg", the arrows from "listBg", and the
// list from the bar and both arrows. Renaming a row means changing the rows that refer to it.
const Row<StorePageBg> kFrame[] = {
    { .name = "bg", .kind = Kind::Scale9, .region = "store_bg", .grid = { 56, 56, 499, 658 },
        .width = fillWidth(30), .height = fillPage(120),
        .x = wholeCentred, .y = px(0),
        .bind = to<&StorePageBg::_bg> },
    { .name = "listBg", .region = "store_list_bg", .width = widthOf("bg", -60),
        .x = centreX("bg"),
        .y = alignTop("bg", 30), .bind = to<&StorePageBg::_listBg> },
    { .name = "leftArrow", .region = "store_header_leftArrow", .x = alignLeft("listBg"),
        .y = centreY("listBg"), .bind = to<&StorePageBg::_leftArrow> },
    { .name = "rightArrow", .region = "store_header_rightArrow",
        .x = alignRight("listBg"), .y = centreY("listBg"),
        .bind = to<&StorePageBg::_rightArrow> },
    { .name = "list", .kind = Kind::List,
        .width = [](const Ctx& c) {
            // Spans from the middle of one arrow to the middle of the other, less 20 units. With
            // c.u at 1, a bar of 600 and arrows of 40 this gives 600 - 20 - 20 - 20 = 540.
            return c["listBg"].width() - c["leftArrow"].width() / 2 - c["rightArrow"].width() / 2 - 20 * c.u;
        },
        .height = heightOf("listBg"),
        .x = middleOf("leftArrow", 10),
        .y = alignTop("listBg"), .bind = to<&StorePageBg::_list> },
};

struct Tab {
    const char* iconName;
    // One of the StorePageBg constants, which StorePage compares to pick the view.
    const char* type;
};

// Table order is the order of the tabs in the list. A further type also needs a branch in
// StorePage::typeChangeHandler(), which otherwise empties the content area and adds nothing.
constexpr Tab kTabs[] = {
    { "store_header_list_zhaomu", StorePageBg::ZHAOMU },
    { "store_header_list_daoju", StorePageBg::DAOJU },
    { "store_header_list_libao", StorePageBg::LIBAO },
};

}

StorePageBg::StorePageBg(runtime::Ref<engine::textures::TextureAtlas> atlas) : _storePageAtlas(std::move(atlas)) {}

void StorePageBg::initialize()
{
    VQToolkitControl::initialize();
    // Separate from _storePageAtlas, which the owner passes in and the rows below take their
    // pictures from.
    addAtlas("ui_tab");
    loadAtlas();
}

void StorePageBg::initUI()
{
    VQToolkitControl::initUI();
    build(*this, kFrame, { .atlas = _storePageAtlas });
    if (_list) {
        const double u = lumo::common::Constants::uiScale();
        auto layout = std::make_shared<toolkit::layout::HorizontalLayout>();
        layout->setVerticalAlign(toolkit::layout::HorizontalLayout::VERTICAL_ALIGN_JUSTIFY);
        layout->setGap(10 * u);
        layout->setPaddingLeft(10);
        layout->setPaddingRight(10);
        _list->setLayout(layout);
        // The strip scrolls sideways only.
        _list->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("on"));
        _list->scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("off"));
        _list->setItemRendererType(
            toolkit::controls::ItemRendererType::of<components::listRender::StorePageBgListRender>());
        auto items = runtime::Value::newArray();
        for (const auto& tab : kTabs) {
            auto item = runtime::Value::newObject();
            item.set("iconName", tab.iconName);
            item.set("atlas", runtime::Value(_storePageAtlas));
            item.set("type", tab.type);
            items.push(item);
        }
        _list->setDataProvider(runtime::make<toolkit::data::ListCollection>(items));
    }
    // Comes last because the callback reads listWidth(), which is 0 until _listBg is built.
    changeType(ZHAOMU);
}

void StorePageBg::setOnChangeFun(std::function<void(const std::string&)> fun)
{
    if (!_changeFun)
        _changeFun = std::move(fun);
}

void StorePageBg::changeType(const std::string& type)
{
    if (type == _currentType)
        return;
    // Stored before the callback runs, so currentType() already gives the new tab there, and a
    // nested call with the same type returns at once.
    _currentType = type;
    if (_changeFun)
        _changeFun(type);
}

double StorePageBg::listWidth() const { return _listBg ? _listBg->width() : 0; }

// The background alone decides the height; the other children do not add to it.
double StorePageBg::height() { return _bg ? _bg->height() : 0; }

void StorePageBg::swapPageComplete(bool) {}

void StorePageBg::dispose()
{
    // The callback is bound to the page, so it is dropped before the base class takes the frame
    // apart.
    _storePageAtlas = nullptr;
    _changeFun = nullptr;
    VQToolkitControl::dispose();
}

}
