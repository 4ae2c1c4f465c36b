/*
 * Asks for the guild ranking and shows it as a list, with the player's own guild on a separate
 * line above. initUI builds the page from kLayout and sends the request; onList splits the answer,
 * sending its first entry to showMyFamilyInfo and the others to the list. The five fields of the
 * own line come from kOwnLine, are built at the first answer and are only refilled afterwards.
 * Guild details that arrive while the page listens are shown as a card.
 */
#include "lumo/ui/displays/family/FamilyRankPage.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/banghui/Banghui.h"
#include "lumo/net/data/banghui/BanghuiDetail.h"
#include "lumo/net/data/banghui/BanghuiList.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyRankRender.h"
#include "lumo/ui/displays/family/FamilyRowList.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/FamilyText.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::family {

using game::dataCenter::ClientDataType;

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;

// Drops the fraction, so columns have whole widths: 151.6 becomes 151. The leader's field on the
// own line doubles the width before this step, so the same column gives 303 there and not 302.
double rankWhole(double v) { return double(runtime::ecma::toInt32(v)); }
double rankNarrow(const Ctx& c) { return rankWhole(joinNarrow(c)); }
double rankWide(const Ctx& c) { return rankWhole(joinWide(c)); }
// Measured from the level image, so kLayout must be built before kOwnLine. With u = 1 and the
// image at y 400 the line stands at 410.
double rankOwnY(const Ctx& c) { return c.owner<FamilyRankPage>().familyLevelY() + 10 * c.u; }

}

// The rows hang together from top to bottom: the line from the title, the band from the line, the
// level image from the band, and the list takes the height left under the band. Moving the title
// or the band therefore moves what is placed by it.
const components::layout::Row<FamilyRankPage> FamilyRankPage::kLayout[] = {
    { .name = "title", .kind = Kind::Custom, .x = 0, .y = 150, .bind = to<&FamilyRankPage::_tabPanel>,
        .make = [](FamilyRankPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::VQTitlePanel>("txt_familyrank");
        } },
    guildHead<FamilyRankPage>("h0", "排名", 0x43281C, rankNarrow, guildColumn<0>, alignTop("title", 120)),
    guildHead<FamilyRankPage>("h1", "联盟", 0x43281C, rankWide, guildColumn<1>, alignTop("title", 120)),
    guildHead<FamilyRankPage>("h2", "盟主", 0x43281C, rankNarrow, guildColumn<2>, alignTop("title", 120)),
    guildHead<FamilyRankPage>("h3", "等级", 0x43281C, rankNarrow, guildColumn<3>, alignTop("title", 120)),
    guildHead<FamilyRankPage>("h4", "人数", 0x43281C, rankNarrow, guildColumn<4>, alignTop("title", 120)),
    { .name = "line", .region = "hengxian", .x = wholeCentred, .y = alignTop("title", 165) },
    // The band spans the screen, not the design width.
    { .name = "band", .region = "myinfo_bg", .scale = components::layout::rw(1), .x = wholeCentred,
        .y = below("line"), .bind = to<&FamilyRankPage::_infoBg> },
    { .name = "levelBg", .region = "family_level_bg", .x = alignLeft("band", 30),
        .y = alignTop("band", 20), .bind = to<&FamilyRankPage::_familyLevelBg> },
    guildList<&FamilyRankPage::_familyList>(rest("band", nullptr, 15), below("band", 5)),
    { .name = "back", .kind = Kind::Button, .region = "btn_backfamily_click", .down = "btn_backfamily_clicked",
        .x = fromRight(50), .y = alignTop("title", 20),
        .tap = &FamilyRankPage::onBack, .bind = to<&FamilyRankPage::_backBtn> },
};

// Built once and refilled by each answer, so a second answer never draws a line over the first.
const components::layout::Row<FamilyRankPage> FamilyRankPage::kOwnLine[] = {
    { .name = "o0", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0xFFFFFE, .width = rankNarrow, .height = 45,
        .x = guildColumn<0>, .y = rankOwnY },
    { .name = "o1", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0xFF0000, .width = rankWide, .height = 45,
        .x = guildColumn<1>, .y = rankOwnY },
    { .name = "o2", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x000000, .hAlign = "left",
        .width = [](const Ctx& c) { return rankWhole(2 * joinNarrow(c)); }, .height = 45,
        .x = guildColumn<2>, .y = rankOwnY },
    { .name = "o3", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x000000, .width = rankNarrow, .height = 45,
        .x = guildColumn<3>, .y = rankOwnY },
    { .name = "o4", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x000000, .width = rankNarrow, .height = 45,
        .x = guildColumn<4>, .y = rankOwnY },
};

FamilyRankPage::FamilyRankPage() : GuildPage(-1, ATLAS)
{
    on(ClientDataType::FAMILY_RANK_LIST, &FamilyRankPage::onList);
    on(ClientDataType::FAMILY_DETAIL, &FamilyRankPage::onDetail);
}

void FamilyRankPage::initUI()
{
    buildOnAtlas(kLayout);
    ask(&net::client::handlers::BanghuiProcessor::requestBanghuiList);
}

// Gives 0 until kLayout has been built.
double FamilyRankPage::familyLevelY() const { return _familyLevelBg ? _familyLevelBg->y() : 0; }

void FamilyRankPage::showMyFamilyInfo(const std::vector<std::string>& texts)
{
    // An empty _ownLine means the fields have not been built yet. Later answers skip this block
    // and reuse them.
    if (_ownLine.empty()) {
        auto built = components::layout::build(*this, kOwnLine);
        // The order here is the order of the texts that onList passes: rank, name, leader, level,
        // member count. A cast that fails still adds a null entry, so the later fields keep their
        // index.
        for (const char* name : { "o0", "o1", "o2", "o3", "o4" })
            _ownLine.push_back(std::dynamic_pointer_cast<engine::text::TextField>(built[name]));
    }
    // Writes to each field, also those without a text, so nothing of an earlier answer stays
    // behind. An empty vector clears all five, and texts beyond the fifth are ignored.
    for (size_t i = 0; i < _ownLine.size(); ++i)
        if (_ownLine[i])
            _ownLine[i]->setText(i < texts.size() ? texts[i] : std::string());
}

void FamilyRankPage::onList(const runtime::Ref<net::data::banghui::BanghuiList>& list)
{
    if (!list || !_familyList)
        return;
    // A copy, so taking out the first entry does not change the received list.
    auto guilds = list->banghuis;
    // The answer starts with the player's own guild; without one the line stays empty.
    std::vector<std::string> own;
    if (!guilds.empty()) {
        // A reference into the vector, valid only until the erase below; the texts have to be made
        // before it.
        const auto& first = guilds.front();
        if (first)
            own = { std::to_string(first->rank), first->name.value_or(""), cutName(first->leader_name.value_or(""), 3),
                std::to_string(first->level), std::to_string(first->memberCount) };
        // The first entry is removed even when it is null, so it never becomes a row. From A, B, C
        // the own line shows A and the list gets B and C.
        guilds.erase(guilds.begin());
    }
    showMyFamilyInfo(own);
    auto atlas = pageAtlas();
    _familyList->setRowsOf(guilds, [&](const auto& guild) { return FamilyRankRender::create(atlas, guild); });
}

void FamilyRankPage::onDetail(const runtime::Ref<net::data::banghui::BanghuiDetail>& detail) { showGuildCard(detail); }

std::vector<std::string> FamilyRankPage::ownLine() const
{
    // Before the first answer there are no fields and the result is empty; afterwards it has five
    // entries, with an empty string for a missing field.
    std::vector<std::string> texts;
    for (const auto& field : _ownLine)
        texts.push_back(field ? field->text() : std::string());
    return texts;
}

std::vector<runtime::Ref<FamilyRankRender>> FamilyRankPage::cells() const
{
    return _familyList ? _familyList->rowsOf<FamilyRankRender>() : std::vector<runtime::Ref<FamilyRankRender>> {};
}

}
