#pragma once

#include <string>

#include "lumo/ui/components/VQListRender.h"

namespace engine::text {
class TextField;
}

namespace lumo::ui::displays::qiyu::luoxu {

// One row of a world-boss ranking: a head row ("desc", "worldBossDesc") or a fleet with its
// place (0 for the last blow), level, name and damage.
class PaiHangListRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.luoxu::PaiHangListRender";
    PaiHangListRender() : VQListRender(false) {}
    std::string className() const override { return NAME; }

    // The row's line; a missing name or number reads as nothing, never "undefined" or "NaN".
    static std::string lineOf(const runtime::Value& row);

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    double height() override;
    double width() override;
    void dispose() override;

    std::string text() const;

private:
    runtime::Ref<engine::text::TextField> _line;
};

}
