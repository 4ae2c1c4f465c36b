#pragma once

#include "toolkit/core/ToolkitControl.h"
#include "engine/Forward.h"

namespace lumo::skills::biping {

// One bar of a contest bar set, clipped to a percentage of its length from its origin out.
class XueTiaoItem final : public toolkit::core::ToolkitControl {
public:
    static constexpr const char* TYPE_RED = "xue";
    static constexpr const char* TYPE_BLUE = "qihai";
    static constexpr const char* TYPE_GREY = "tiao";

    XueTiaoItem(std::string type, runtime::Ref<engine::textures::TextureAtlas> atlas);

    std::string className() const override { return "lumo.skills.biping::XueTiaoItem"; }

    int32_t value() const { return _value; }
    void setValue(int32_t value);
    bool reverse() const { return _reverse; }
    void setReverse(bool value);
    void setclipData();
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    std::string _type;
    bool _reverse = false;
    int32_t _value = 100;
    runtime::Ref<engine::display::Image> _image;
    // Borrowed from the resource set.
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
};

}
