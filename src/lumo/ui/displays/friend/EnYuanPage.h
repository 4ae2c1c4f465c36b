/*
 * Keeps a tab bar, two mode buttons, a name search and a single list together in one window, so
 * the tabs and the add-friend mode share the same list widget. Data comes in through setData, and
 * the tab, add, return and search handlers change what is shown. The tabs and the layout rows are
 * static tables defined outside the header, and the widgets are held through handles that the
 * accessors expose for reading.
 */
#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::friend_ {

// The friends page "0109": friends, enemies and followed players on three tabs, each list
// shown from what the data centre holds and asked for only when nothing is held, and the
// add-friend mode that searches players by name.
class EnYuanPage : public UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.friend::EnYuanPage";
    static constexpr int32_t SEARCH_LIMIT = 10;

    // The page atlas, shared with the rows while the page lives.
    static inline runtime::Ref<engine::textures::TextureAtlas> atlas;

    EnYuanPage();
    std::string className() const override { return NAME; }

    void initUI() override;
    void setData(const std::string& key, const runtime::Value& data) override;
    void tabBar_changeHandler();
    void addFriendHandler();
    void returnHandler();
    void okHandler();
    void dispose() override;

    bool addFriendMode() const;
    int32_t currentIndex() const { return _currentIndex; }
    template <class T>
    using Handle = components::layout::Handle<T>;
    // The accessors return references to the page's own handles, not copies, so a reference taken
    // here must not outlive the page.
    const Handle<components::VQTitlePanel>& tabBar() const { return _tabPanel; }
    const Handle<components::VQButton>& addFriendButton() const { return _addFriendBtn; }
    const Handle<components::VQButton>& returnButton() const { return _returnBtn; }
    const Handle<engine::text::TextField>& prompt() const { return _promptText; }
    const Handle<toolkit::controls::TextInput>& searchField() const { return _textIput; }
    const Handle<components::VQButton>& searchButton() const { return _okBtn; }
    const Handle<components::VQList>& list() const { return _list; }

protected:
    void initialize() override;

private:
    // Tab is complete only where the tables are defined. A static array of unknown length may be
    // declared before that, but its size and elements cannot be used from the header alone.
    struct Tab;
    static const Tab kTabs[];
    static const components::layout::Row<EnYuanPage> kLayout[];

    void showList(const Tab& tab, const runtime::Value& res);
    void showAddFriendList(const runtime::Value& res);
    void updateList(const runtime::Value& res);
    void callSetListPosition();
    void setTabs(bool addFriend);
    void placeList(bool addFriend);
    void showSearch(bool searching);

    // Starts at -1, which is no valid position, so a caller of currentIndex() has to check it
    // before indexing with it.
    int32_t _currentIndex = -1;
    Handle<components::VQTitlePanel> _tabPanel;
    Handle<components::VQButton> _addFriendBtn;
    Handle<components::VQButton> _returnBtn;
    Handle<engine::text::TextField> _promptText;
    Handle<toolkit::controls::TextInput> _textIput;
    Handle<components::VQButton> _okBtn;
    Handle<components::VQList> _list;
    uint32_t _positionTimer = 0;
};

}
