#pragma once

#include <cstdint>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::store {

// One recruit offer of the cash shop (grade 1 to 3): its picture, the aptitudes it may give,
// the gold price, and the free recruits left today or the time to the next free one.
class GetPartnerCell : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.store::GetPartnerCell";
    static constexpr const char* USED_UP = "今日免费次数已用完";

    GetPartnerCell(int32_t type, runtime::Ref<engine::textures::TextureAtlas> atlas, double width);
    std::string className() const override { return NAME; }

    double width() override;
    double height() override;
    // The key is not read; the record is a RecruitInfo or an object of its fields; anything
    // else changes nothing.
    void setData(const std::string& key, const runtime::Value& record) override;
    void showGuide(double offsetX, double offsetY);
    void onFinishGuide();
    void run();
    void stopTimer();
    void dispose() override;

    int32_t type() const { return _type; }
    double scaleK() const { return _k; }
    int32_t seconds() const { return _seconds; }

    components::layout::Handle<engine::display::Image> _bg, _role, flag;
    components::layout::Handle<components::VQButton> _btn;
    components::layout::Handle<components::VQIconLabel> price;
    components::layout::Handle<engine::text::TextField> desc;

    // The recruit button.
    void touchEventHandle();

private:
    void showFreeCount();

    int32_t _type;
    int32_t _seconds = 0;
    runtime::Ref<net::data::cashshop::RecruitInfo> _data;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    double _bgWidth;
    double _k = 1;
};

}
