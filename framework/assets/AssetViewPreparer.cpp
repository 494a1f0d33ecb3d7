/*
 * Writes the asset pointers straight into a view's own fields, which arrive as type-erased
 * addresses and are matched by exact type.
 */
#include "framework/assets/AssetViewPreparer.h"

#include "framework/basis/Log.h"

#include <any>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace assets {

namespace {

std::string readableName(const std::type_index& type) {
    int status = 0;
    // `__cxa_demangle` returns a buffer from `malloc`, so the owner must release it with `free`,
    // not `delete`.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled != nullptr ? std::string(demangled.get())
                                               : std::string(type.name());
}

// Fills the field when it holds the assets' type; an empty field is a view without one.
template <typename Assets>
void fill(const std::any& field, Assets& assets, const navigation::PreparedView& view,
          std::string_view name) {
    if (!field.has_value()) {
        return;
    }
    // The `any` holds the address of the view's pointer field, hence `Assets**`; `any_cast` on a
    // pointer gives null on a mismatch instead of throwing, which leads to the error line below.
    if (auto* const* pointer = std::any_cast<Assets**>(&field)) {
        **pointer = &assets;
        return;
    }
    framework::log().error("The field " + std::string(name) + " of " + readableName(view.viewType) +
                           " is not a pointer to the assets it names; left unset.");
}

} // namespace

void AssetViewPreparer::prepare(const navigation::PreparedView& view) {
    fill(view.gfx, _textures, view, "gfx");
    fill(view.snd, _sounds, view, "snd");
    fill(view.txt, _texts, view, "txt");
}

} // namespace assets
