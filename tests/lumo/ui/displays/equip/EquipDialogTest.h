#pragma once

// The equipment dialogs' fixture: the dialog world with a player of level 20, pieces made from
// JSON as a reply would make them, the regions pictures show, the selection record, and the
// whole stage against the feature's half-size pictures.

#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "runtime/JSON.h"

namespace equip_test {

class EquipDialogTest : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        auto player = runtime::make<lumo::net::data::player::PlayerData>();
        player->level = 20;
        hub()->data()->player = player;
    }

    static runtime::Ref<lumo::net::data::player::EquipData> piece(const std::string& json)
    {
        auto equip = runtime::make<lumo::net::data::player::EquipData>();
        equip->fromObject(runtime::JSON::parse(json));
        return equip;
    }
    runtime::Value& selectEquip() { return hub()->data()->equipData->selectEquip; }

    // The request data of every game request of that module and action since sign-in.
    std::vector<runtime::Value> sent(int mod, int act) const
    {
        std::vector<runtime::Value> out;
        for (auto& request : server.requestsTo("cmd.php")) {
            if (std::stoi(request.queryValue("moduleId")) != mod || std::stoi(request.queryValue("actId")) != act)
                continue;
            auto text = request.formValue("data");
            out.push_back(text.empty() ? runtime::Value() : runtime::JSON::parse(text));
        }
        return out;
    }

    // The region an image shows, looked up in `atlases`; "" for no image.
    std::string region(const engine::display::Image* image) const
    {
        auto sub = image ? std::dynamic_pointer_cast<engine::textures::SubTexture>(image->texture()) : nullptr;
        if (!sub)
            return "";
        for (const auto& atlas : atlases) {
            if (!atlas)
                continue;
            for (const std::string& name : atlas->getNames()) {
                auto candidate = std::dynamic_pointer_cast<engine::textures::SubTexture>(atlas->getTexture(name));
                if (candidate && candidate->parent() == sub->parent() && candidate->clipping().equals(sub->clipping()))
                    return name;
            }
        }
        return "?";
    }
    std::string region(const runtime::Ref<engine::display::DisplayObject>& object) const
    {
        return region(dynamic_cast<const engine::display::Image*>(object.get()));
    }

    // The whole stage drawn now, at half size, against tests/lumo/golden/equip/.
    void expectPageGolden(const std::string& name)
    {
        frames(2);
        engine->render();
        runtime::display::BitmapData whole(640, 960, true, 0);
        engine->context()->drawToBitmapData(whole);
        EXPECT_EQ(testing_support::compareHalfSizeWithGolden(whole, "lumo/golden/equip", name), "");
    }

    std::vector<runtime::Ref<engine::textures::TextureAtlas>> atlases;
};

}
