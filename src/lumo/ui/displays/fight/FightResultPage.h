#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::fight {

// The fight's result (page code "0701"): win or failure, rounds and stars, prestige and silver,
// a row per crew member with experience and level (win) or the reason of the loss, the anchors
// of a won trial. Replay plays the report again with the skip open; close goes back to where
// the fight came from; after a loss, strengthen opens the equipment page.
class FightResultPage : public UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.fight::FightResultPage";

    FightResultPage();
    ~FightResultPage() override;
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    void initUI() override;
    void addToCache() override;
    void dispose() override;

    // Where close leads: `warData.fightFromPage`, else the report type's page ("" for none).
    static std::string fromPage(const net::data::fight::FightReport& report);

    template <class T>
    using Handle = components::layout::Handle<T>;
    const runtime::Ref<net::data::fight::FightReport>& report() const { return _data; }
    const std::vector<runtime::Ref<components::RoleHeadCell>>& cells() const { return _cells; }
    const std::vector<runtime::Ref<engine::display::DisplayObject>>& views() const { return _views; }
    // The drawn item of a name ("title", "art", "star0", "weiwang", "name1", "level1", ...).
    runtime::Ref<engine::display::DisplayObject> view(const std::string& name) const;
    int32_t entryIndex() const { return _entry; }
    // Of the member row being drawn: its role id, its loss reason, its gains (null without).
    int32_t memberRole() const;
    int32_t memberRounds() const;
    runtime::Ref<net::data::huodong::RoleExp> memberGain() const;
    int32_t memberPool() const { return poolid; }

    Handle<components::VQButton> _replayBtn;
    Handle<components::VQButton> _closeBtn;
    Handle<components::VQButton> _strengthBtn;

protected:
    bool buildsWithoutAtlases() const override { return false; }
    void createFromCache() override;

    virtual void initAtlas();
    virtual void reInitUI();
    virtual void drawUI();
    virtual void disposeViews();
    virtual void initFlatten();
    virtual void onReplay();
    virtual void onClose();
    virtual void onStrength();
    virtual void jumpToFromPage();
    virtual void showGuideView();
    virtual void onFinishGuide();

private:
    using Row = components::layout::Row<FightResultPage>;
    static const Row kBackground[];
    static const Row kButtons[];
    static const Row kWin[];
    static const Row kFail[];
    static const Row kPrize[];
    static const Row kStrength[];
    static const Row kTrial[];
    static const Row kMember[];
    static const Row kMemberExp[];
    static const Row kMemberLoss[];
    static const Row kLevelUp[];

    void keep(const std::vector<std::pair<std::string, runtime::Ref<engine::display::DisplayObject>>>& made,
        const std::string& suffix = "");
    void drawMember(size_t i);

    runtime::Ref<net::data::fight::FightReport> _data;
    bool _dataChanged = false;
    bool _isCreate = false;
    int32_t poolid = -1;
    std::vector<runtime::Ref<components::RoleHeadCell>> _cells;
    std::vector<runtime::Ref<engine::display::DisplayObject>> _views;
    std::vector<std::string> _viewNames;
    // The member row a table is being built for (its rows read it).
    int32_t _entry = 0;
};

}
