#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::mail {

// A row of the mail page: the sender, a text by the mail's type and status, its age, and the
// buttons that act on it. Built anew on every data; an answer or claim is written into the
// mail's status at once, so a row rebuilt before the next mail list shows it.
class MailItemRender2 : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.mail::MailItemRender2";

    // What the text under the sender says.
    enum class Body { Empty, Content, Request, ArenaWin, ArenaLoss, RaidHeld, RaidLost };
    // What the main button does.
    enum class Act { None, Challenge, CounterAttack, Reply, Claim, Reject, Hide };
    // The status label's place and text.
    enum class Label { None, System, Request };
    // One (type, status) case of the row.
    struct Look {
        int32_t type;      // ANY: any other type
        int32_t status;    // ANY: any other status
        Body body;
        Act act;
        const char* icon;  // the main button's icon and pressed icon
        const char* downIcon;
        bool agree;        // the agree button left of the main one, the reply button hidden
        Label label;
        const char* labelText;
        bool labelShown;
    };
    static constexpr int32_t ANY = INT32_MIN;
    static const Look& lookOf(int32_t type, int32_t status);
    static std::string bodyText(Body body, const net::data::mail::MailItem& mail);

    MailItemRender2();
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& data) override;
    using VQListRender::setData;
    double height() override;
    void dispose() override;

    void onMainTap();
    void onAgreeHandler();
    void onLiuYanHandler();

    const runtime::Ref<net::data::mail::MailItem>& mailItem() const { return _mailItem; }
    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<engine::text::TextField>& text() const { return _tfText; }
    const Handle<engine::text::TextField>& timeText() const { return _tfTime; }
    const Handle<components::VQButton>& mainButton() const { return _btn; }
    const Handle<components::VQButton>& agreeButton() const { return _btn2; }
    const Handle<components::VQButton>& replyButton() const { return _btn3; }
    const Handle<engine::text::TextField>& label() const { return _label; }

protected:
    void owner_scrollHandler() override;

private:
    friend struct MailRowParts;
    static const components::layout::Row<MailItemRender2> kLayout[];
    static const components::layout::Row<MailItemRender2> kButtons[];
    static const components::layout::Row<MailItemRender2> kSystemLabel[];
    static const components::layout::Row<MailItemRender2> kRequestLabel[];

    void createUI();
    void clear();
    void buildLabel(Label kind);
    void updateFriendStatus();
    void hideMain();
    // A touch on the row or its buttons starts; a drag of the list during it taps nothing.
    void onRowTouch(engine::events::TouchEvent& event);
    bool scrolledSinceTouch() const { return _listScrolled; }

    runtime::Ref<net::data::mail::MailItem> _mailItem;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    const Look* _look = nullptr;
    bool _listScrolled = false;
    int32_t bgWidth = 0;
    Handle<engine::display::Image> _bg;
    // The row's elements by name, for the buttons and the label built after them.
    components::layout::Built _parts;
    Handle<engine::text::TextField> _tfText;
    Handle<engine::text::TextField> _tfTime;
    Handle<components::VQButton> _btn;
    Handle<components::VQButton> _btn2;
    Handle<components::VQButton> _btn3;
    Handle<engine::text::TextField> _label;
};

}
