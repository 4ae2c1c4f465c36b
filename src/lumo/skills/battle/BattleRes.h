#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"

namespace lumo::skills::battle {

class BattleResItem;

// The resources of one battle: requirements without duplicates, loaded one after another,
// served to the skills while they play and released together by clear(). Loading reads the
// local files in order on later loop turns, as many a turn as fit in LOAD_BUDGET_MS, so a fight
// neither stalls a frame nor waits a frame per file.
class BattleRes : public runtime::Object {
public:
    static constexpr double LOAD_BUDGET_MS = 8;

    BattleRes();
    ~BattleRes() override;

    std::string className() const override { return "lumo.skills.battle::BattleRes"; }

    void setOkFunc(std::function<void()> func) { _okFunc = std::move(func); }
    void startLoad();
    void addRes(int32_t type, const std::string& resUrl);
    bool resurlExist(const std::string& resUrl) const;
    BattleResItem* getResItem(const std::string& resUrl) const;
    runtime::Ref<engine::textures::TextureAtlas> getAtlas(const std::string& resUrl) const;
    // Built once per pair and kept until clear(); none (and nothing kept) when either half is missing.
    runtime::Ref<engine::textures::TextureAtlas> getAtlasByPNGXML(const std::string& pngUrl, const std::string& xmlUrl);
    runtime::Ref<runtime::utils::ByteArray> getBitmapOrCtfdata(const std::string& resUrl) const;
    // The texture of texture data, uploaded once (by the load, for every texture file) and kept
    // until clear(): every clip of one document shares it. None when the data is missing or no
    // texture.
    runtime::Ref<engine::textures::Texture> getTexture(const std::string& resUrl);
    runtime::Ref<runtime::xml::XML> getXML(const std::string& resUrl) const;
    void clear();

    void addTotalDamageTextResNeed();
    static std::string resUrlTotalDamagePng();
    static std::string resUrlTotalDamageXml();
    runtime::Ref<engine::textures::Texture> getOneTextureTotalDamage();

    int32_t nowloadingIndex = -1;
    size_t size() const { return _vecResItem.size(); }
    const std::vector<runtime::Ref<BattleResItem>>& items() const { return _vecResItem; }

private:
    void itemOkFunc();
    static bool isTextureUrl(const std::string& resUrl);
    void loadTurn();
    void postTurn();

    std::vector<runtime::Ref<BattleResItem>> _vecResItem;
    std::map<std::string, runtime::Ref<engine::textures::TextureAtlas>> _dicPngXMLToAtlas;
    std::map<std::string, runtime::Ref<engine::textures::Texture>> _textures;
    std::function<void()> _okFunc;
    bool _turnPosted = false;
    uint32_t _generation = 0;
};

}
