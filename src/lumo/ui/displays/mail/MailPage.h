#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::mail {

// The mail page "0107": the first 30 mails of the mailbox under the tabs all, battles,
// friends and system, newest first as the server sends them. A held mailbox shows at once;
// only without one is it asked for.
class MailPage : public UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.mail::MailPage";
    static constexpr int32_t MAX_ITEM = 30;

    std::string className() const override { return NAME; }

    void initUI() override;
    void setData(const std::string& key, const runtime::Value& data) override;
    void tabBar_changeHandler();
    void dispose() override;

    // The rows of a tab (0 all, 1 battles, 2 friends, 3 system) from the held mailbox.
    runtime::Ref<toolkit::data::ListCollection> listData(int32_t tab) const;

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQTitlePanel>& tabBar() const { return _tabPanel; }
    const Handle<components::VQList>& list() const { return _list; }
    const runtime::Ref<net::data::mail::MailList>& mailList() const { return _mailList; }

protected:
    void initialize() override;

private:
    static const components::layout::Row<MailPage> kLayout[];

    void updateList(const runtime::Ref<toolkit::data::ListCollection>& collection);
    void callSetListPosition();

    runtime::Ref<net::data::mail::MailList> _mailList;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    Handle<components::VQTitlePanel> _tabPanel;
    Handle<components::VQList> _list;
    uint32_t _positionTimer = 0;
};

}
