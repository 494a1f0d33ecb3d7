#pragma once
// The hook through which views get their assets before their mediators set them up.
//
// The state map makes each state view, hands a PreparedView to the ViewPreparer mapped in the
// injector (when one is), and only then places the view and makes its mediator. The hook
// names no asset type: it gives the addresses of the view's public fields `gfx`, `snd` and
// `txt`, typed as the view declares them, and the preparer fills those it knows:
//
//     if (auto* field = std::any_cast<TextureAssets**>(&prepared.gfx)) { **field = &_textures; }

#include <any>
#include <typeindex>

namespace navigation {

struct PreparedView {
    std::type_index viewType;
    // A pointer to the field (a `TextureAssets* gfx` gives a `TextureAssets**`); empty when the
    // view has no public field of that name.
    std::any gfx;
    std::any snd;
    std::any txt;

    template <typename View> static PreparedView of(View& view);
};

class ViewPreparer {
public:
    virtual ~ViewPreparer() = default;
    virtual void prepare(const PreparedView& view) = 0;
};

template <typename View> PreparedView PreparedView::of(View& view) {
    PreparedView prepared{std::type_index(typeid(View)), {}, {}, {}};
    if constexpr (requires { &view.gfx; }) {
        prepared.gfx = &view.gfx;
    }
    if constexpr (requires { &view.snd; }) {
        prepared.snd = &view.snd;
    }
    if constexpr (requires { &view.txt; }) {
        prepared.txt = &view.txt;
    }
    return prepared;
}

} // namespace navigation
