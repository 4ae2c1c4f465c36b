#pragma once

namespace runtime::system {

// Keeps freed memory in the process instead of handing it back to the kernel. The graphics
// driver frees and allocates megabytes every synchronised frame; with the C library's default
// thresholds each frame would fault those pages in again (several times slower at a few
// thousand sprites). Call once at start-up, before the GPU context exists.
void keepHeap();

}
