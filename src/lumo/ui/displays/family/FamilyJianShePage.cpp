/*
 * Runs the page on which a player contributes to the guild in one of two ways and sees a list of
 * recent events. The constructor subscribes to the two replies, and `initUI` builds the page and
 * asks for the status. `onStatus` stores the contribution in `_contrib`, which `build` checks
 * before sending a request. A successful result greys the buttons and asks for the status again,
 * so the stored value and the events are renewed by the same path as at the start.
 */
#include "lumo/ui/displays/family/FamilyJianShePage.h"
#include "lumo/common/Constants.h"

#include "engine/display/Image.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/banghui/BangContribRes.h"
#include "lumo/net/data/banghui/BangContribStatus.h"
#include "lumo/net/data/banghui/BangEvent.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "lumo/ui/displays/family/FamilyEventsInfoRender.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"
#include "lumo/common/Constants.h"

namespace lumo::ui::displays::family {

using game::dataCenter::ClientDataType;

namespace {

using namespace components::layout::vocabulary;


}

// Elements are placed from ones above them in a chain: "bg" fixes "jianshe", that fixes "ksjs",
// then "exp300" and last the gold label. Moving one therefore shifts what follows it, and
// reordering the rows breaks the lookups.
const components::layout::Row<FamilyJianShePage> FamilyJianShePage::kLayout[] = {
    { .name = "bg", .region = "bg", .width = fill, .height = fillPage(130),
        .x = 0, .y = 150, .bind = to<&FamilyJianShePage::_bgImg> },
    { .name = "titleBg", .region = "004", .x = 0, .y = 42, .bind = to<&FamilyJianShePage::_titleInfoBg> },
    { .name = "back", .kind = Kind::Button, .region = "btn_backfamily_click", .down = "btn_backfamily_clicked",
        .x = fromRight(20), .y = 180, .tap = &FamilyJianShePage::onBack,
        .bind = to<&FamilyJianShePage::_backBtn> },
    { .name = "desc", .region = "desc", .x = wholeCentred, .y = below("back") },
    { .name = "jianshe", .kind = Kind::Button, .region = "btn_jianshe_click", .down = "btn_jianshe_clicked", .x = 55,
        .y = alignBottom("bg", -250), .tap = &FamilyJianShePage::onJianshe,
        .bind = to<&FamilyJianShePage::_jiansheBtn> },
    { .name = "ksjs", .kind = Kind::Button, .region = "btn_csjs_click", .down = "btn_csjs_clicked",
        .x = fromRight(45), .y = alignTop("jianshe"),
        .tap = &FamilyJianShePage::onKsjs, .bind = to<&FamilyJianShePage::_ksjsBtn> },
    { .name = "exp100", .region = "100exp", .x = alignLeft("jianshe", 40),
        .y = below("jianshe", -15), .bind = to<&FamilyJianShePage::_exp100> },
    { .name = "exp300", .region = "300exp", .x = alignLeft("ksjs", 35),
        .y = below("ksjs", -15), .bind = to<&FamilyJianShePage::_exp300> },
    // 20 units right of the bar, clear of the quick construction's corner it ran into.
    { .name = "gold", .kind = Kind::Custom, .x = rightOf("exp300", 20),
        .y = alignTop("exp300", -7), .bind = to<&FamilyJianShePage::_goldLabel>,
        .make = [](FamilyJianShePage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The label is a component and not a picture from the atlas, so it is made by hand and
            // scaled here. It gets only its icon now; `initUI` writes the price once the layout
            // has bound it.
            auto label = runtime::make<components::VQIconLabel>(150 * ::lumo::common::Constants::uiScale(),
                fonts::FontSize::getFontSizeFromPC(5), 0xFFFFFE, "Verdana");
            label->setIcon("gold", runtime::Value("ICON"));
            return label;
        } },
    { .name = "frame", .region = "bg1", .x = wholeCentred, .y = below("exp100", 10) },
    { .name = "frame1", .region = "bg2", .x = wholeCentred, .y = alignTop("frame", 10) },
    { .name = "events", .kind = Kind::List, .width = fill,
        .height = heightOf("frame1", -40), .x = 50,
        .y = alignTop("frame1", 20), .bind = to<&FamilyJianShePage::_jiansheDynamicInfo> },
};

// Subscribing here, ahead of the request in `initUI`, means a listener is in place for the first
// reply. A reply could also come before the page is built, so the handlers check the elements they
// use.
FamilyJianShePage::FamilyJianShePage() : GuildPage(-1, "ui2_family_jianshe_page")
{
    on(ClientDataType::FAMILY_JIANSHE, &FamilyJianShePage::onStatus);
    on(ClientDataType::FAMILY_JIANSHE_RES, &FamilyJianShePage::onResult);
}

void FamilyJianShePage::initUI()
{
    buildOnAtlas(kLayout);
    // The price is read from the entry with key "1", the same number `onKsjs` sends as its type.
    // If the price is missing, the label keeps its icon and no text is set.
    const runtime::Value price = ::lumo::common::dat::DatTool::getDatObj("Banghui", runtime::Value("contrib"))["1"]["yuanbao"];
    if (_goldLabel && !price.isNullish())
        _goldLabel->setText(price.toString());
    if (_jiansheDynamicInfo) {
        // The list is given its renderer, scrolling and layout here, before the request below, so
        // that it is ready when `onStatus` supplies the events.
        _jiansheDynamicInfo->setItemRendererType(toolkit::controls::ItemRendererType::of<FamilyEventsInfoRender>());
        _jiansheDynamicInfo->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
        _jiansheDynamicInfo->scrollerProperties()->setProperty("verticalScrollPolicy", "on");
        auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
        layout->setHorizontalAlign(toolkit::layout::VerticalLayout::HORIZONTAL_ALIGN_CENTER);
        layout->setGap(::lumo::common::VQUtil::numberDPITransPC(2));
        _jiansheDynamicInfo->setLayout(layout);
    }
    // Asked last, when the buttons and the list that the reply changes already exist.
    ask(&net::client::handlers::BanghuiProcessor::requestContributeStats);
}

// Changes only the look of the buttons and sets the flag. Their tap handlers stay attached, so a
// tap still reaches `build`, which answers with a notice when `_contrib` is above zero.
void FamilyJianShePage::showUsedUp()
{
    _usedUp = true;
    auto atlas = pageAtlas();
    const std::pair<components::VQButton*, const char*> looks[] = {
        { _jiansheBtn.get(), "btn_jianshe_disable" },
        { _ksjsBtn.get(), "btn_csjs_disable" },
    };
    for (auto [button, skin] : looks) {
        if (!button)
            continue;
        // The normal and the pressed state get the same disabled picture, so pressing shows no
        // change. Each has an image object of its own instead of sharing one.
        button->setDefaultSkin(components::layout::image(atlas, skin));
        button->setDownSkin(components::layout::image(atlas, skin));
    }
}

// An empty reply is ignored and the last known contribution is kept.
void FamilyJianShePage::onStatus(const runtime::Ref<net::data::banghui::BangContribStatus>& status)
{
    if (!status)
        return;
    _contrib = status->contrib;
    if (_contrib > 0)
        showUsedUp();
    // Both the list and the data manager must be there; otherwise the events are left as they
    // were, but the contribution above has already been stored.
    if (_jiansheDynamicInfo && familyData())
        _jiansheDynamicInfo->setDataProvider(familyData()->getEventsInfoList(nullptr, status->events, 0));
}

void FamilyJianShePage::onResult(const runtime::Ref<net::data::banghui::BangContribRes>& res)
{
    // A contribution below 1 counts as not made: there is no notice, no greying and no new
    // request.
    if (!res || res->contrib < 1)
        return;
    systemNotice("成功建设联盟，联盟经验增加了");
    showUsedUp();
    // `_contrib` is not set from this result. It is renewed by the status reply in `onStatus`,
    // which brings the current events along with it.
    ask(&net::client::handlers::BanghuiProcessor::requestContributeStats);
}

// With a contribution already recorded, the player gets a notice and nothing is sent. Otherwise
// the request goes out and the page changes only when the reply reaches `onResult`.
void FamilyJianShePage::build(int32_t type)
{
    if (_contrib > 0) {
        systemNotice("你今天已经建设过联盟了");
        return;
    }
    if (auto* guild = banghui())
        guild->requestContribute(type);
}

// The two buttons differ only in the type they send, 0 here and 1 for the one with the gold price
// beside it.
void FamilyJianShePage::onJianshe() { build(0); }
void FamilyJianShePage::onKsjs() { build(1); }

}
