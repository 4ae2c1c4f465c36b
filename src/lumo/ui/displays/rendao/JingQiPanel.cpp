/*
 * Runs the exchange tab: it supplies the list's rows and their renderer, adds a soul line above
 * the banner and takes in the server's answers. built() lays out that line with empty text and
 * then asks for the total. setData() writes the total into the line, both for that query and after
 * an exchange, so both replies share one label format. An exchange that brings a shell also
 * extends the owned list kept under OPEN_RENDAO_PAGE.
 */
#include "lumo/ui/displays/rendao/JingQiPanel.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/SpiritProcessor.h"
#include "lumo/net/data/player/SpiritExchangeRes.h"
#include "lumo/net/data/player/SpiritPanelData.h"
#include "lumo/net/data/player/SpiritSoulRes.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "lumo/ui/displays/rendao/RenDaoOwenListRender.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::displays::rendao {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using game::dataCenter::ClientDataType;
using runtime::Value;
namespace support = lumo::ui::data::support;

namespace {

constexpr const char* EXCHANGED = "成功兑换天阙贝";

}

// The layout functions below are plain lambdas, so they reach the panel's protected and private
// fields through this friend struct.
struct JingQiParts {
    static JingQiPanel& panel(const Ctx& c) { return c.owner<JingQiPanel>(); }
};

// The soul line above the banner; its label leaves a gap where the icon sits.
const components::layout::Row<JingQiPanel> JingQiPanel::kSoul[] = {
    { .name = "soulIcon", .region = "icon_jingqi", .x = 290,
        .y = [](const Ctx& c) {
            // With u = 1, a banner at y 200 and an icon 50 high, this gives 200 - 60 + 10 = 150,
            // so the icon ends right at the banner's y. A missing banner counts as y 0.
            auto* banner = JingQiParts::panel(c)._descBg.get();
            return (banner ? banner->y() : 0) - 1.2 * c.it().height() + 10 * c.u;
        } },
    { .name = "soul", .kind = Kind::Custom, .x = [](const Ctx& c) { auto* f = JingQiParts::panel(c)._descField.get(); return f ? f->x() : 0; },
        .y = alignTop("soulIcon"), .bind = to<&JingQiPanel::_jingqiTf>,
        .make = [](JingQiPanel& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The field borrows its width from the caption and its height from the banner; either
            // size is 0 when that part is missing.
            auto* caption = p._descField.get();
            auto* banner = p._descBg.get();
            auto field = components::layout::text(caption ? caption->width() : 0, banner ? banner->height() : 0, "",
                FontSize::LITTLE_SMALL(), 0x000000);
            field->setHAlign("left");
            field->setVAlign("top");
            return field;
        } },
};

JingQiPanel::JingQiPanel() : ShellListPanel("ui2_rendao_jingqi", "使用彩钻兑换天阙贝") {}

runtime::Ref<toolkit::data::ListCollection> JingQiPanel::rows(const runtime::Ref<engine::textures::TextureAtlas>& atlas)
{
    auto* shells = RenDaoManager::current();
    // Without a manager the list gets an empty collection and not null.
    return shells ? shells->getRenDaoItemsByCanDuiHuan(_poolid, atlas) : runtime::make<toolkit::data::ListCollection>();
}

void JingQiPanel::setRenderer(components::VQList& list)
{
    list.setItemRendererType(toolkit::controls::ItemRendererType::of<JingQiListRender>());
}

const char* JingQiPanel::verticalAlign() const { return toolkit::layout::VerticalLayout::VERTICAL_ALIGN_MIDDLE; }

void JingQiPanel::built()
{
    components::layout::Options options;
    options.atlas = getAtlas(_atlasName);
    components::layout::build(*this, kSoul, options);
    // Sent after the build, so the bound field is already there when setData() gets the total.
    support::send([](net::client::VQClient& client) { client.modSpirit()->requestQuerySoul(); });
}

// Handles two keys and ignores all others. A payload of another type changes nothing under either
// key.
void JingQiPanel::setData(const std::string& key, const Value& data)
{
    if (key == ClientDataType::REQUEST_JINGQI_RENDAO_PAGE) {
        auto res = data.as<net::data::player::SpiritSoulRes>();
        if (res && _jingqiTf)
            _jingqiTf->setText(SOUL_LABEL + std::to_string(res->soul));
    } else if (key == ClientDataType::DUIHUAN_JINGQI_SUCCESS) {
        auto res = data.as<net::data::player::SpiritExchangeRes>();
        // Leaving here keeps the success notice from showing for a payload that isn't an exchange
        // result.
        if (!res)
            return;
        if (auto hub = game::handlers::GameHandle::getInstance())
            hub->addSystemNotice(EXCHANGED);
        if (_jingqiTf)
            _jingqiTf->setText(SOUL_LABEL + std::to_string(res->soul));
        // A reply without a shell adds nothing.
        support::Stored<net::data::player::SpiritPanelData> stored(ClientDataType::OPEN_RENDAO_PAGE);
        // The notice and the new total are already out at this point, so a reply with no shell, or
        // with itemid 0, still updates the soul line. The owned list grows only if it has been
        // stored before.
        if (stored && res->spirit && res->spirit->itemid > 0) {
            stored->spirits.push_back(res->spirit);
            stored.store();
        }
    }
}

}
