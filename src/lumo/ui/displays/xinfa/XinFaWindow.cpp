/*
 * Shows the aura list page: it asks for the list when the page starts, lays out a tip above a
 * vertical list and fills that list from what the data centre delivers. The constructor ties
 * XIN_FA_LIST_DATA to onList, and createFromCache passes the stored value to the same method, so
 * new and stored data are drawn alike. onList has xinFaData turn the raw data into rows. Nothing
 * can be drawn before initUI has built the list.
 */
#include "lumo/ui/displays/xinfa/XinFaWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/XinFaListRender.h"
#include "lumo/ui/data/XinFaDataManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::xinfa {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;
using runtime::Value;

// The later rows refer to "textSkin" by name for their place and size, so it stands first: the tip
// covers it exactly, and the list starts 5 below it at the same width.
const XinFaWindow::Row XinFaWindow::kLayout[] = {
    { .name = "textSkin", .region = "textSkin", .x = centred, .y = r(255) },
    { .name = "tip", .kind = Kind::Custom, .x = alignLeft("textSkin"),
        .y = alignTop("textSkin"), .bind = to<&XinFaWindow::_title>,
        .make = [](XinFaWindow&, const Ctx& c) -> DisplayRef {
            // toInt32 drops the fraction, so a skin 300.7 wide gives a field 300 wide.
            auto field = components::layout::text(double(runtime::ecma::toInt32(c["textSkin"].width())), double(runtime::ecma::toInt32(c["textSkin"].height())), TIP,
                FontSize::LITTLE_SMALL(), 0x442E13);
            field->setHAlign("center");
            field->setVAlign("center");
            field->setTouchable(false);
            return field;
        } },
    { .name = "list", .kind = Kind::List, .width = widthOf("textSkin"),
        .height = restAfter("textSkin", 5, nullptr, 45),
        .x = alignLeft("textSkin"),
        .y = below("textSkin", 5), .bind = to<&XinFaWindow::_list> },
};

XinFaWindow::XinFaWindow() : UIWindow(SPECIAL)
{
    forward(ClientDataType::XIN_FA_LIST_DATA, &XinFaWindow::onList);
}

void XinFaWindow::initialize()
{
    UIWindow::initialize();
    addAtlas("ui_xinfalist");
    loadAtlas();
    // Without a data centre or its aura data no request goes out, and the page opens with no rows.
    if (auto& data = center(); data && data->xinFaData)
        data->xinFaData->requestQueryJueInfo();
}

void XinFaWindow::initUI()
{
    UIWindow::initUI();
    auto atlas = getAtlas("ui_xinfalist");
    auto title = runtime::make<components::VQTitlePanel>("txt_xinfa");
    title->setMy(130);
    // Index 0 puts the panel behind the window's other children.
    addChildAt(title, 0);
    _bg = title;
    components::layout::Options options;
    options.atlas = atlas;
    components::layout::build(*this, kLayout, options);
    if (_list) {
        _list->atlas = atlas;
        _list->setItemRendererType(toolkit::controls::ItemRendererType::of<components::listRender::XinFaListRender>());
        auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
        // Justified rows fill the width of the list, which leaves nothing to scroll sideways.
        layout->setHorizontalAlign(toolkit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
        layout->setGap(20 * Constants::uiScale());
        layout->setPaddingBottom(20 * Constants::uiScale());
        _list->setLayout(layout);
        _list->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
        _list->scrollerProperties()->setProperty("verticalScrollPolicy", "on");
    }
}

void XinFaWindow::onList(const Value& data)
{
    // A null or otherwise falsy delivery leaves the present rows and _data untouched.
    if (!data.toBoolean())
        return;
    _data = data;
    auto& center = this->center();
    if (!_list || !center || !center->xinFaData)
        return;
    _list->setDataProvider(center->xinFaData->getJueList(_data));
}

void XinFaWindow::createFromCache()
{
    UIWindow::createFromCache();
    Value stored = storedValue(ClientDataType::XIN_FA_LIST_DATA);
    if (!stored.isNullish())
        onList(stored);
}

void XinFaWindow::dispose()
{
    _data = Value::null();
    UIWindow::dispose();
}

}
