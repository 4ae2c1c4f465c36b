#pragma once

#include "runtime/Object.h"
#include "engine/Forward.h"

namespace lumo::ui::fonts {

// The client's four bitmap fonts, each built on first request and registered with the
// engine's text field under its own name.
class FontManager {
public:
    FontManager() = delete;

    static runtime::Ref<engine::text::BitmapFont> labelFont();
    static runtime::Ref<engine::text::BitmapFont> commonFont();
    static runtime::Ref<engine::text::BitmapFont> equipFont();
    static runtime::Ref<engine::text::BitmapFont> fightBloodFont();
    static bool CreateByFontManager() { return _CreateByFontManager; }
    // Unregisters and releases every built font; later requests build them again.
    static void dispose();
    // Drops the built fonts without touching the engine, whose context may be gone (tests).
    static void forgetForTests();

private:
    template <class F>
    static runtime::Ref<engine::text::BitmapFont> get(runtime::Ref<engine::text::BitmapFont>& field);

    static inline bool _CreateByFontManager = false;
    static inline runtime::Ref<engine::text::BitmapFont> _fightBloodFont;
    static inline runtime::Ref<engine::text::BitmapFont> _equipFont;
    static inline runtime::Ref<engine::text::BitmapFont> _labelFont;
    static inline runtime::Ref<engine::text::BitmapFont> _commonFont;
};

}
