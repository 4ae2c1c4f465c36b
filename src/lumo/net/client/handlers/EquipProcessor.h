/*
 * Declares the action codes and requests of the equipment module, covering the bag, fragments and
 * stones. Arguments are either simple values that the method packs into fields or a runtime::Value
 * built by the caller. Outcomes go to an IEquipListener.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The equipment module: the bag, strengthening, selling, refining, forging, smelting, fragments and gems.
class EquipProcessor : public ModuleProcessor<listeners::IEquipListener> {
public:
    static constexpr int32_t ACTION_OPEN = 1;
    static constexpr int32_t ACTION_STRENGTH = 2;
    static constexpr int32_t ACTION_UPDATE = 3;
    static constexpr int32_t ACTION_SELL = 4;
    // The series jumps from 4 to 6, and later from 9 to 11, so the values must stay written out;
    // turning them into a counted sequence would shift the later codes.
    static constexpr int32_t ACTION_MERGE = 6;
    static constexpr int32_t ACTION_OPEN_FRAGMENT_BAG = 7;
    static constexpr int32_t ACTION_UPDATE_FRAGMENT = 8;
    static constexpr int32_t ACTION_JINGLIAN = 9;
    static constexpr int32_t ACTION_OPEN_STONE_BAG = 11;
    static constexpr int32_t ACTION_MERGE_STONE = 12;
    static constexpr int32_t ACTION_INLAY_STONE = 13;
    static constexpr int32_t ACTION_UNLAY_STONE = 14;
    static constexpr int32_t ACTION_SMELT_EQUIP = 15;
    static constexpr int32_t ACTION_RECART = 16;

    EquipProcessor();

    std::string className() const override { return "lumo.net.client.handlers::EquipProcessor"; }
    void onInit() override;

    void requestOpenBag();
    void requestStrength(int32_t teamMember, int32_t memberPos, const std::string& uid);
    void requestSellEquip(const runtime::Value& equips);
    void requestMergeFragment(int32_t fragmentId);
    void requestOpenFragmentBag();
    // Unlike the other runtime::Value parameters, which become the single field "equips", this one
    // is sent as the entire body, so the caller must supply every key.
    void requestEquipJingLian(const runtime::Value& request);
    void requestOpenStoneBag();
    void requestMergeStone(int32_t itemid, int32_t quantity);
    void requestInlayStone(int32_t stoneid, const std::string& uid, int32_t pos);
    void requestUnlayStone(const std::string& uid, int32_t pos);
    void requestSmeltEquip(const runtime::Value& equips);
    void requestRecast(int32_t teamMember, int32_t memberPos, const std::string& uid, int32_t type);

};

}
