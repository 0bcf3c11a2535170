#pragma once
// How hard a PNG file is squeezed: Small for files that are kept (the generated art), Fast for screenshots,
// which take about a tenth of the time for files a little larger.

namespace engine {

enum class PngCompression { Small, Fast };

}  // namespace engine
