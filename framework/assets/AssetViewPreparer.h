#pragma once
// The asset service's side of the state map's preparation hook (navigation/ViewPreparer.h): a
// state view that declares public fields `gfx`, `snd` or `txt` gets the texture, sound and text
// assets in them when the state map makes it, before its mediator's `initialize`.
//
// The fields are plain pointers, typed as the assets they hold:
//
//     assets::TextureAssets* gfx = nullptr;
//     assets::SoundAssets* snd = nullptr;
//     assets::TextAssets* txt = nullptr;
//
// A field of one of those names with another type is a mistake in the view: it is left alone
// and costs one error line, naming the view and the field.

#include "platform/navigation/ViewPreparer.h"

namespace assets {

class SoundAssets;
class TextAssets;
class TextureAssets;

class AssetViewPreparer : public navigation::ViewPreparer {
public:
    // The assets outlive the preparer.
    AssetViewPreparer(TextureAssets& textures, SoundAssets& sounds, TextAssets& texts)
        : _textures(textures), _sounds(sounds), _texts(texts) {}

    void prepare(const navigation::PreparedView& view) override;

private:
    TextureAssets& _textures;
    SoundAssets& _sounds;
    TextAssets& _texts;
};

} // namespace assets
