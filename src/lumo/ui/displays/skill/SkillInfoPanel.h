#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::skill {

// A skill's attribute as its rows and panels show it, from its "Skill" record at a level.
struct SkillAttribute {
    std::string icon;     // the attribute icon of the common icon set; empty for none
    std::string typeName; // "%", "群体攻击" or "单体攻击"
    double value = 0;
    bool all = false;     // a whole-crew bonus: "(全体)" before the value
    bool additive = false;
    // The value with its "(全体)" prefix where it has one (a row's `attr`).
    runtime::Value attr() const;
};
SkillAttribute skillAttribute(const runtime::Value& record, int32_t level);

// The details of one skill: picture, level, attribute, training bonus, description, worth,
// the buttons of its mode and, with the engraving feature, its four engraving slots. While
// shown it is the panel the data managers refresh (the newest one shown).
class SkillInfoPanel : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.skill::SkillInfoPanel";
    using Row = components::layout::Row<SkillInfoPanel>;

    SkillInfoPanel(runtime::Ref<net::data::player::SkillData> skill, int32_t mode, std::string title = "技能信息",
        runtime::Value biguan = runtime::Value::null(), bool isMe = true, bool showTaBen = true);
    std::string className() const override { return NAME; }

    // Finds its skill in the list by uid and redraws the engraving slots from that record.
    void updateTabenData(const runtime::Value& skills);

    const runtime::Ref<net::data::player::SkillData>& skill() const { return _skill; }
    int32_t mode() const { return _index; }
    const std::string& titleText() const { return _titleStr; }
    const runtime::Value& extra() const { return _biguan; }
    bool isMe() const { return _isMe; }
    bool showTaBen() const { return _showTaBen; }

    void closeWindow() override;
    void dispose() override;

    // What tests and the fragment panels read.
    enum SlotState { OPEN = 0, LOCKED = 1, HOLDING = 2 };
    struct Slot {
        components::layout::Handle<engine::display::Image> cell;
        SlotState state = OPEN;
    };
    const std::array<Slot, 4>& slots() const { return _slots; }
    size_t slotCount() const { return _slotsDrawn ? _slots.size() : 0; }
    std::vector<std::string> descriptionTexts() const;
    components::VQButton* firstButton() const { return _changeBtn.get(); }
    components::VQButton* secondButton() const { return _transformBtn.get(); }
    components::VQIconLabel* attrLabel() const { return _lbAttr.get(); }
    components::VQIconLabel* biguanLabel() const { return _biguanAttr.get(); }
    components::VQIconLabel* priceLabel() const { return _lbPrice.get(); }
    engine::text::TextField* descText() const { return _txtDesc.get(); }
    toolkit::controls::ScrollContainer* content() const { return _scroll.get(); }

    // Per engraving entry being drawn (tables read them).
    const runtime::Value& entryRecord(size_t i) const { return _entries[i].record; }
    int32_t entryPos(size_t i) const { return _entries[i].pos; }
    bool entryDrawn(size_t i) const { return i < _entries.size() && _entries[i].pos >= 0; }

protected:
    // The fragment panels: no registration, no engraving area; `requestBag` asks for the bag
    // when none is stored whatever the switch says.
    struct FragmentPanel {};
    SkillInfoPanel(FragmentPanel, runtime::Ref<net::data::player::SkillData> skill, int32_t mode, std::string title,
        bool requestBag);

    // The fragment panels' part: the piece cells under the picture and the second button as
    // the synthesis button, enabled when every piece kind is owned.
    void buildFragmentPart(const runtime::Value& data);
    void onHeChengHandler();
    bool mergeEnabled() const { return _mergeEnabled; }
    const runtime::Value& fragmentData() const { return _fragmentData; }

    void initialize() override;
    void configUI() override;

    // The first and second button; the fragment panels take the second one over.
    virtual void onFirst();
    virtual void onSecond();

    // The atlas of the panel and its record.
    runtime::Ref<engine::textures::TextureAtlas> _atlasSkillInfoPanel;
    runtime::Value _record;
    int32_t _index = -1;
    components::layout::Handle<components::VQButton> _changeBtn;
    components::layout::Handle<components::VQButton> _transformBtn;
    components::layout::Handle<engine::display::Image> _infoBg;
    components::layout::Handle<toolkit::controls::ScrollContainer> _scroll;
    // What the fragment piece row reads while a piece is made.
    runtime::Value _pieceCell;
    int32_t _pieceIndex = 0;
    double _pieceWidth = 0;
    double _pieceGap = 0;
    runtime::Ref<net::data::player::SkillData> _skill;

private:
    friend struct InfoPanelMeasures;
    friend struct InfoPanelRows;
    friend struct EngravingRows;
    void onCellTouched(engine::events::TouchEvent& event);
    void removeEngraving(int32_t pos);
    void drawEngravings(const runtime::Value& tuoBen, bool refreshed);
    void clearEngravings();
    void registerSelf();
    void unregisterSelf();
    static runtime::Value thinkObject(const net::data::player::SkillData& skill, const runtime::Value& record);

    std::string _titleStr;
    runtime::Value _biguan;
    bool _isMe = true;
    bool _showTaBen = true;
    bool _registers = true;
    bool _slotsDrawn = false;
    bool _slotsTappable = false;
    bool _refreshLabels = false;
    bool _fragment = false;
    bool _mergeEnabled = false;
    runtime::Value _fragmentData = runtime::Value::null();

    components::layout::Handle<components::SkillBodyCell> _skillImg;
    components::layout::Handle<engine::display::Image> _txtBg;
    components::layout::Handle<engine::text::TextField> _txtDesc;
    components::layout::Handle<components::VQIconLabel> _lbPrice;
    components::layout::Handle<components::VQIconLabel> _level;
    components::layout::Handle<components::VQIconLabel> _lbAttr;
    components::layout::Handle<components::VQIconLabel> _biguanAttr;

    struct Entry {
        runtime::Value record = runtime::Value::null();
        int32_t pos = -1;
    };
    std::array<Slot, 4> _slots;
    std::vector<Entry> _entries;
    std::vector<runtime::Ref<engine::display::DisplayObject>> _engravingPieces;
    std::vector<runtime::Ref<engine::text::TextField>> _tabenDescriptions;
};

}
