/*
 * Builds the text that names the drawing backend, with "Software" as the mark of CPU drawing. The
 * overload taking an SDL_Renderer gathers the two names and hands them to the text overload, which
 * does the formatting. GL is queried only when SDL's name says the renderer is a GL one.
 */
#include "platform/gpu/DriverDescription.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace gpu {
namespace {

constexpr unsigned int GL_RENDERER_NAME = 0x1F01;

std::string lowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// A prefix test, so "opengles2" matches too.
bool isGlRenderer(std::string_view name) {
    return name.substr(0, 6) == "opengl";
}

// Asks the GL context current on the calling thread, so the renderer's own context has to be
// current; empty when the function or its answer is missing.
std::string readGlRenderer() {
    using GetString = const unsigned char* (*)(unsigned int);
    void* address = SDL_GL_GetProcAddress("glGetString");
    if (address == nullptr) {
        return {};
    }
    // Copying the pointer's bytes avoids a direct cast from an object pointer to a function
    // pointer.
    GetString getString = nullptr;
    std::memcpy(&getString, &address, sizeof getString);
    const unsigned char* text = getString(GL_RENDERER_NAME);
    return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}

} // namespace

bool isCpuRasteriser(std::string_view glRenderer) {
    static constexpr std::array<std::string_view, 4> CPU_RASTERISERS{"llvmpipe", "softpipe",
                                                                     "swrast", "software"};
    const std::string lower = lowerCase(glRenderer);
    return std::any_of(CPU_RASTERISERS.begin(), CPU_RASTERISERS.end(), [&](std::string_view name) {
        return lower.find(name) != std::string::npos;
    });
}

std::string describeDriver(std::string_view rendererName, std::string_view glRenderer) {
    if (rendererName == "software") {
        return "Software (SDL software renderer)";
    }
    std::string description(rendererName.empty() ? std::string_view("unknown") : rendererName);
    if (!glRenderer.empty()) {
        description += ": ";
        description += glRenderer;
    }
    // The search is case-sensitive: "opengl" with "llvmpipe" gives "opengl: llvmpipe (Software)",
    // while a GL name already containing "Software" gets no second mark.
    if (isCpuRasteriser(glRenderer) && description.find("Software") == std::string::npos) {
        description += " (Software)";
    }
    return description;
}

std::string describeDriver(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) {
        return describeDriver("", "");
    }
    const std::string_view name(info.name);
    return describeDriver(name, isGlRenderer(name) ? readGlRenderer() : std::string());
}

} // namespace gpu
