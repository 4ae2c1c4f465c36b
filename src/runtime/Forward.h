/*
 * Lets headers use these classes through pointers and references without including their
 * definitions, which cuts include cycles. Code that creates one, derives from it or calls its
 * members still needs the real header.
 */
#pragma once

// Declarations of the classes headers name without needing their definitions.

namespace runtime {
class Object;
class Value;
}
namespace runtime::display {
class Bitmap;
class BitmapData;
class GpuStage;
class Loader;
class Sprite;
class Stage;
}
namespace runtime::events {
class ErrorEvent;
class Event;
class EventDispatcher;
class KeyboardEvent;
}
namespace runtime::filesystem {
class File;
}
namespace runtime::geom {
class ColorTransform;
class Matrix;
class Matrix3D;
class Point;
class Rectangle;
}
namespace runtime::gpu {
class GpuContext;
// Declared with struct, unlike its neighbours; some compilers warn when declaration and definition
// use different keywords.
struct GpuContextState;
class GpuIndexBuffer;
class GpuProgram;
class GpuVertexBuffer;
}
namespace runtime::gpu::textures {
class Texture;
}
namespace runtime::media {
class Sound;
class SoundChannel;
class SoundTransform;
class StageWebView;
}
namespace runtime::net {
class Socket;
class URLLoader;
class URLRequest;
class URLVariables;
}
namespace runtime::text {
class TextField;
class TextFormat;
}
namespace runtime::utils {
class ByteArray;
class Timer;
}
namespace runtime::xml {
class XML;
}
