/*
 * Keeps the cursor settings in one process-wide state and passes shape and visibility on to SDL,
 * touching SDL only once its video subsystem is up.
 */
#include "runtime/ui/Mouse.h"

#include <SDL.h>

#include "runtime/Singletons.h"

namespace runtime::ui {

namespace {

struct State {
    bool supportsCursor = true;
    std::string cursor = "auto";
    SDL_Cursor* sdlCursor = nullptr;
};

State& state()
{
    // The lambda runs on first use only, so the reset is registered once. The reset leaves
    // sdlCursor set, so the next setCursor() can still free it.
    static State& s = [] () -> State& {
        static State state;
        // The cursor shown stays (the window keeps it); the settings start afresh.
        registerSingletonReset([] {
            state.supportsCursor = true;
            state.cursor = "auto";
        });
        return state;
    }();
    return s;
}

}

bool Mouse::supportsCursor() { return state().supportsCursor; }
void Mouse::setSupportsCursor(bool value) { state().supportsCursor = value; }
std::string Mouse::cursor() { return state().cursor; }

void Mouse::setCursor(const std::string& value)
{
    auto& s = state();
    s.cursor = value;
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    // "auto", "arrow" and unknown names all end up as the arrow.
    SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
    if (value == "button" || value == "hand")
        id = SDL_SYSTEM_CURSOR_HAND;
    else if (value == "ibeam")
        id = SDL_SYSTEM_CURSOR_IBEAM;
    SDL_Cursor* next = SDL_CreateSystemCursor(id);
    // The new cursor is set before the old one is freed, so the one in use is not destroyed.
    SDL_SetCursor(next);
    if (s.sdlCursor)
        SDL_FreeCursor(s.sdlCursor);
    s.sdlCursor = next;
}

void Mouse::hide()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_ShowCursor(SDL_DISABLE);
}

void Mouse::show()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_ShowCursor(SDL_ENABLE);
}

}
