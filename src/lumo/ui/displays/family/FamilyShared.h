#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "engine/display/DisplayObject.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::family {

class FamilyDataManager;

// The guild module of the game client; null before the client is made.
net::client::handlers::BanghuiProcessor* banghui();
// The data centre's guild manager; null before the hub is made.
FamilyDataManager* familyData();
void systemNotice(const std::string& text);
void openPage(const std::string& code);
// Asks for a player's line-up; players of server 0 have none to show.
void showLineUp(int32_t serverId, int32_t playerId);
// A guild's details answer: its card, as a modal pop-up; nothing without one.
void showGuildCard(const runtime::Ref<net::data::banghui::BanghuiDetail>& detail);

// The guild list columns: the narrow one, (SW − 200u) / 5 − 20u, and the name column, 100u wider.
inline double joinNarrow(const components::layout::Ctx& c)
{
    return (c.W - 200 * c.u) / 5 - 20 * c.u;
}
inline double joinWide(const components::layout::Ctx& c)
{
    return (c.W - 200 * c.u) / 5 + 80 * c.u;
}

// Left edge of guild list column i (rank, name, leader, level, members), heads and rows alike.
inline double guildColumnX(const components::layout::Ctx& c, int i)
{
    const double edges[] = { 0, joinNarrow(c), joinNarrow(c) + joinWide(c), 2 * joinNarrow(c) + joinWide(c),
        3 * joinNarrow(c) + joinWide(c) };
    return 100 * c.u + edges[i];
}

// The member columns' base width, (SW − 200u) / 5, shared by the member rows and their heads.
inline double memberColumn(const components::layout::Ctx& c)
{
    return (c.W - 200 * c.u) / 5;
}

// Member list column I's left edge, rows and heads alike: 100u + I·base + 0, 20, 40, 20, 40u.
template <int I>
double memberColumnX(const components::layout::Ctx& c)
{
    constexpr double extra[] = { 0, 20, 40, 20, 40 };
    return 100 * c.u + I * memberColumn(c) + extra[I] * c.u;
}
// A member column as wide as the base and `Extra` units more.
template <int Extra>
double memberColumnPlus(const components::layout::Ctx& c)
{
    return memberColumn(c) + Extra * c.u;
}

// The guild list's leader column, twice as wide as its head.
inline double leaderColumn(const components::layout::Ctx& c)
{
    return 2 * joinNarrow(c);
}

// Guild list column I's left edge as a row's place.
template <int I>
double guildColumn(const components::layout::Ctx& c)
{
    return guildColumnX(c, I);
}

// A head over a guild list column: bold text of the normal size, 45 units high.
template <class Page>
constexpr components::layout::Row<Page> guildHead(const char* name, const char* text, uint32_t colour,
    components::layout::Len width, components::layout::Len x, components::layout::Len y)
{
    return { .name = name, .kind = components::layout::Kind::Text, .text = text, .size = fonts::FontSize::NORMAL,
        .color = colour, .bold = true, .width = width, .height = 45, .x = x, .y = y };
}

}
