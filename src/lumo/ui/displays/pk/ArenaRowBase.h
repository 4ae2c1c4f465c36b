#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// What the ranked and the cross-server ranking rows share: the own row (banner, refresh,
// points) or a player row (background, touch area of real players, the button of its type,
// up to three faces), then the row's own name, level and rank lines, flattened once built.
class ArenaRowBase : public VQListRender {
public:
    static constexpr double ROW_HEIGHT = 150;
    static constexpr double ME_HEIGHT = 195;
    static constexpr int32_t MAX_FACES = 3;

    // The arena page's "ui_pk" while the page lives; every arena row draws from it.
    static inline runtime::Ref<engine::textures::TextureAtlas> atlas;

    ArenaRowBase();

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    double height() override;
    void flatten() override;
    void dispose() override;

    // A crew face of a row: a framed face picture for an opponent of no server (0), else the
    // head of role face mod 1000000 + 10000000.
    static runtime::Ref<engine::display::DisplayObject> faceCell(double face, int32_t serverid, int32_t poolid);
    // "[z区]name" for zone z = serverid mod 1000 when it is not 0, cut to `limit` UTF-16 units.
    static std::string zoneName(int32_t serverid, std::string_view name, int32_t limit);
    // Before any arena fight: no challenge left (in the stored panel) opens the ticket window,
    // no energy asks for the meal offer (13/8), else the loading indicator and the fight.
    static void fightGate(int32_t storedChallenge, bool panelStored, const std::function<void()>& fight);

    bool isMe() const;
    const std::string& type() const { return _type; }
    template <class T>
    using Handle = layout::Handle<T>;
    const Handle<VQButton>& button() const { return _btn; }
    const Handle<engine::display::Image>& hotArea() const { return _hotBg; }
    const std::vector<runtime::Ref<engine::display::DisplayObject>>& faces() const { return _cells; }
    runtime::Ref<engine::display::DisplayObject> piece(std::string_view name) const;

    // The skins of a row's button by its type.
    struct Skin {
        const char* type;
        const char* up;
        const char* down;
        const char* icon;
        const char* downIcon;
    };
    static const Skin* skinOf(std::string_view type);

protected:
    using Row = layout::Row<ArenaRowBase>;
    static const Row kMe[];
    static const Row kOther[];

    // Whether a player row of this type shows its button.
    virtual bool hasButton() const { return _type != "lower"; }
    // How far right of the background's right edge a player row's button stands.
    virtual double buttonNudge() const { return 0; }
    // The name, level, rank and points lines, built on the base table's pieces.
    virtual void buildDetails(const layout::Built& base) = 0;
    // The buttons, by the row's type.
    virtual void attack() = 0;
    virtual void showTeam() = 0;
    virtual void refresh();
    virtual void invite() = 0;

    void onTrigger();
    void onTouch(engine::events::TouchEvent& event) override;
    void setText(std::string_view name, const std::string& text) const;

    std::optional<layout::Built> _built;
    std::optional<layout::Built> _details;
    std::string _type;

private:
    void clear();
    static runtime::Ref<engine::display::DisplayObject> makeButton(ArenaRowBase& row, const layout::Ctx& c);
    template <int I>
    static bool hasFace(const layout::Ctx& c);
    template <int I>
    static runtime::Ref<engine::display::DisplayObject> makeFace(ArenaRowBase& row, const layout::Ctx& c);

    Handle<engine::display::Image> _bg;
    Handle<engine::display::Image> _hotBg;
    Handle<VQButton> _btn;
    std::vector<runtime::Ref<engine::display::DisplayObject>> _cells;
};

}
