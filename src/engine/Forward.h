/*
 * Lets a header hold pointers or references to engine classes without including their headers,
 * which avoids include cycles; code that calls members of these classes, or derives from them,
 * still has to include the defining header.
 */
#pragma once

// Declarations of the classes headers name without needing their definitions.

namespace engine::animation {
class DelayedCall;
class Juggler;
class Tween;
}
namespace engine::core {
class Engine;
class RenderSupport;
class SharedQuadBuffer;
}
namespace engine::display {
class DisplayObject;
class DisplayObjectContainer;
class Image;
class Quad;
class QuadBatch;
class Sprite;
class Stage;
}
namespace engine::events {
class EnterFrameEvent;
class Event;
class EventDispatcher;
class Touch;
class TouchEvent;
class TouchProcessor;
}
namespace engine::filters {
class FragmentFilter;
}
namespace engine::text {
class BitmapChar;
class BitmapFont;
class TextField;
}
namespace engine::textures {
class Texture;
class TextureAtlas;
}
