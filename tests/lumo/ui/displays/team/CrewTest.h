#pragma once

// The crew views' fixture: the dialogs' world (real hub and shell on the resource pack, the
// fixture world's server, manual clock), an atlas holder for views that take an atlas from
// their opener, and crew records made in the test.

#include <string>
#include <vector>

#include "engine/textures/TextureAtlas.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/displays/pop/DialogTest.h"

namespace crew_test {

// Declares atlases and holds them loaded, as a page would for the views it hosts.
class AtlasHolder : public lumo::ui::components::VQToolkitControl {
public:
    explicit AtlasHolder(std::vector<std::string> names) : mNames(std::move(names)) {}
    bool built = false;
    void initUI() override
    {
        VQToolkitControl::initUI();
        built = true;
    }

protected:
    void initialize() override
    {
        VQToolkitControl::initialize();
        for (const std::string& n : mNames)
            addAtlas(n);
        loadAtlas();
    }

private:
    std::vector<std::string> mNames;
};

class CrewTest : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        if (HasFatalFailure())
            return;
        player = runtime::make<lumo::net::data::player::PlayerData>();
        player->level = 20;
        hub()->data()->player = player;
    }
    void TearDown() override
    {
        if (holder)
            holder->dispose();
        DialogTest::TearDown();
    }

    // The loaded atlas of that name, through a holder on the stage.
    runtime::Ref<engine::textures::TextureAtlas> atlas(const std::string& name)
    {
        holder = runtime::make<AtlasHolder>(std::vector<std::string> { name });
        engine->stage()->addChild(holder);
        if (!waitFor([&] { return holder->built; }))
            return nullptr;
        return holder->getAtlas(name);
    }

    static runtime::Ref<lumo::net::data::player::RoleData> role(int32_t id, int32_t level, int32_t exp = 0)
    {
        auto r = runtime::make<lumo::net::data::player::RoleData>();
        r->role_id = id;
        r->level = level;
        r->exp = exp;
        r->total_attr->hp = 1200;
        r->total_attr->atk = 300;
        r->total_attr->def = 150;
        r->total_attr->mp = 80;
        return r;
    }

    runtime::Ref<lumo::net::data::player::PlayerData> player;
    runtime::Ref<AtlasHolder> holder;
};

}
