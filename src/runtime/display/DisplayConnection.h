#pragma once

struct SDL_Window;

namespace runtime::display {

// The file descriptor of the window's connection to its display server, or -1 where the
// video driver does not expose one. Kept apart from the host because the windowing system's
// headers define names that clash with ours.
int displayConnectionOf(SDL_Window* window);

}
