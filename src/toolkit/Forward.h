/*
 * Forward-declares toolkit types by namespace, so headers can refer to them without including one
 * another; code that calls a member or needs the size of one must still include its definition.
 */
#pragma once

// Declarations of the classes headers name without needing their definitions.

namespace toolkit::controls {
class ImageLoader;
struct ItemRendererType;
class List;
class ProgressBar;
class Radio;
class ScrollContainer;
class TextInput;
}
namespace toolkit::core {
class ITextEditor;
class ITextRenderer;
class PropertyProxy;
class ToggleGroup;
class ToolkitControl;
}
namespace toolkit::data {
class ListCollection;
}
namespace toolkit::display {
class Scale3Image;
class Scale9Image;
}
namespace toolkit::layout {
class TiledRowsLayout;
}
namespace toolkit::text {
class BitmapFontTextFormat;
}
namespace toolkit::textures {
class Scale3Textures;
class Scale9Textures;
}
