/*
 * Runs the page on which a player looks through guilds, searches them by name and applies to one.
 * The constructor ties four kinds of server data to handlers, and initUI() builds the elements
 * before it asks for the guild list. List and search answers both pass through addFamilyCell(),
 * which replaces the rows. An application's answer is handed to the one row whose guild it names,
 * and a detail answer opens the guild card.
 */
#include "lumo/ui/displays/family/FamilyJoinPage.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/banghui/BangApplyRes.h"
#include "lumo/net/data/banghui/Banghui.h"
#include "lumo/net/data/banghui/BanghuiDetail.h"
#include "lumo/net/data/banghui/BanghuiList.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyJoinCell.h"
#include "lumo/ui/displays/family/FamilyRowList.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/FamilyText.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "toolkit/controls/TextInput.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::family {

using game::dataCenter::ClientDataType;

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;

}

// Rows that place or size themselves by another element name one listed above them: the heads hang
// on "title", the input on "searchBg" and the guild list on "line". Keep that order when adding or
// moving rows.
const components::layout::Row<FamilyJoinPage> FamilyJoinPage::kLayout[] = {
    { .name = "title", .kind = Kind::Custom, .x = 0, .y = 145, .bind = to<&FamilyJoinPage::_tabPanel>,
        .make = [](FamilyJoinPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::VQTitlePanel>("txt_joinfamily");
        } },
    guildHead<FamilyJoinPage>("h0", "排名", 0x442E13, joinNarrow, 100, alignTop("title", 180)),
    guildHead<FamilyJoinPage>("h1", "联盟", 0x442E13, joinWide, guildColumn<1>, alignTop("title", 180)),
    guildHead<FamilyJoinPage>("h2", "盟主", 0x442E13, joinNarrow, guildColumn<2>, alignTop("title", 180)),
    guildHead<FamilyJoinPage>("h3", "等级", 0x442E13, joinNarrow, guildColumn<3>, alignTop("title", 180)),
    guildHead<FamilyJoinPage>("h4", "人数", 0x442E13, joinNarrow, guildColumn<4>, alignTop("title", 180)),
    { .name = "line", .region = "line", .x = wholeCentred,
        .y = aboveGapFirst("title", -250) },
    { .name = "searchBg", .region = "findTf_bg", .x = 80, .y = alignTop("title", 120) },
    { .name = "search", .kind = Kind::Custom, .width = widthOf("searchBg"),
        .height = heightOf("searchBg"), .x = alignLeft("searchBg", 5),
        .y = alignTop("searchBg", 5), .bind = to<&FamilyJoinPage::_searchTf>,
        .make = [](FamilyJoinPage&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            auto input = centredInput(0xFFFFFE);
            input->setPaddingBottom(5 * c.u);
            return input;
        } },
    { .name = "find", .kind = Kind::Button, .region = "btn_find_click", .down = "btn_find_clicked",
        .x = rightOf("searchBg", 30),
        .y = alignTop("searchBg", -15), .tap = &FamilyJoinPage::onSearch,
        .bind = to<&FamilyJoinPage::_searchBtn> },
    guildList<&FamilyJoinPage::_searchResult>(rest("line", nullptr, 20), below("line", 10)),
    { .name = "back", .kind = Kind::Button, .region = "btn_back_click", .down = "btn_back_clicked",
        .x = fromRight(60), .y = alignTop("title", 30),
        .tap = &FamilyJoinPage::onBack, .bind = to<&FamilyJoinPage::_backBtn> },
};

// The handlers are tied here, ahead of initUI(), so they are in place before the page sends its
// first request.
FamilyJoinPage::FamilyJoinPage() : GuildPage(UIWindow::SPECIAL, "ui2_family_join")
{
    on(ClientDataType::FAMILY_RANK_LIST, &FamilyJoinPage::onList);
    on(ClientDataType::FAMILY_JOIN_SEARCH_RES, &FamilyJoinPage::onSearchRes);
    on(ClientDataType::FAMILY_APPLY_RES, &FamilyJoinPage::onApplyRes);
    on(ClientDataType::FAMILY_DETAIL, &FamilyJoinPage::onDetail);
}

// Defined here and not in the header, because destroying the unique_ptr needs the full HintInput
// type, which the header only forward-declares.
FamilyJoinPage::~FamilyJoinPage() = default;

void FamilyJoinPage::initUI()
{
    // Comes first: it fills _searchTf, which the hint wraps, and _searchResult, without which
    // addFamilyCell() would drop an answer.
    buildOnAtlas(kLayout);
    if (_searchTf) {
        _hint = std::make_unique<HintInput>(*_searchTf, DEFAULT_TXT);
    }
    ask(&net::client::handlers::BanghuiProcessor::requestBanghuiList);
}

// Shared end of both answers. A null list, or a page without its list element, changes nothing; an
// empty answer still goes through and leaves no rows from it.
void FamilyJoinPage::addFamilyCell(const runtime::Ref<net::data::banghui::BanghuiList>& list, bool dropOwn)
{
    if (!list || !_searchResult)
        return;
    // A copy, so erasing the first entry leaves the received record whole. With dropOwn set, an
    // answer of three guilds gives two rows; a search answer of three gives three.
    auto guilds = list->banghuis;
    // A list answer starts with the player's own guild row.
    if (dropOwn && !guilds.empty())
        guilds.erase(guilds.begin());
    auto atlas = pageAtlas();
    _searchResult->setRowsOf(guilds, [&](const auto& guild) { return FamilyJoinCell::create(atlas, guild); });
}

void FamilyJoinPage::onList(const runtime::Ref<net::data::banghui::BanghuiList>& list) { addFamilyCell(list, true); }
void FamilyJoinPage::onSearchRes(const runtime::Ref<net::data::banghui::BanghuiList>& list) { addFamilyCell(list, false); }

// Answers are matched by guild id and not by position, since the rows may have been replaced by a
// search after the request went out. If the guild is no longer listed, no row changes.
void FamilyJoinPage::onApplyRes(const runtime::Ref<net::data::banghui::BangApplyRes>& res)
{
    if (!res)
        return;
    for (const auto& cell : cells()) {
        if (cell->dataCell()->banghui_id == res->banghuiId) {
            cell->updateStatsTf(res->applied);
            return;
        }
    }
}

void FamilyJoinPage::onDetail(const runtime::Ref<net::data::banghui::BanghuiDetail>& detail) { showGuildCard(detail); }

// Collected anew on each call and empty while there is no list element, so callers can loop over
// it without a check.
std::vector<runtime::Ref<FamilyJoinCell>> FamilyJoinPage::cells() const
{
    return _searchResult ? _searchResult->rowsOf<FamilyJoinCell>() : std::vector<runtime::Ref<FamilyJoinCell>> {};
}

void FamilyJoinPage::onSearch()
{
    // The text goes as typed, as plain data of the request.
    const std::string text = _searchTf ? _searchTf->text() : std::string();
    // The hint sits in the field as ordinary text, so an untouched field reads as DEFAULT_TXT and
    // must not be sent as a name. An emptied field differs from it and does go out as a search.
    if (text == DEFAULT_TXT)
        return;
    if (auto* guild = banghui())
        guild->requestSearchBanghui(text);
}

void FamilyJoinPage::dispose()
{
    // The hint was built on the input field, so it goes before the base class takes the page's
    // elements down.
    _hint.reset();
    UIWindow::dispose();
}

}
