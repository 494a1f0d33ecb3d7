#pragma once
// The GPU context's driver description: which SDL renderer draws and, for the GL renderers,
// which GL implementation. It contains "Software" whenever the pixels are drawn on the CPU
// (SDL's software renderer, or a GL that is a CPU rasteriser such as llvmpipe), which is what
// the app looks for before it lowers its frame rate.

#include <string>
#include <string_view>

struct SDL_Renderer;

namespace gpu {

// `rendererName` is SDL's renderer name ("software", "opengl", ...); `glRenderer` is
// GL_RENDERER for the GL renderers, empty otherwise.
std::string describeDriver(std::string_view rendererName, std::string_view glRenderer);
bool isCpuRasteriser(std::string_view glRenderer);

// Reads both from a live renderer (GL_RENDERER through SDL_GL_GetProcAddress).
std::string describeDriver(SDL_Renderer* renderer);

} // namespace gpu
