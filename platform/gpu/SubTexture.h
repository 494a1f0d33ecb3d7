#pragma once
// What an image shows: a rectangle of a page texture, with the trim of an atlas frame. An atlas
// packer cuts away transparent borders; `offsetX`/`offsetY` say where the kept region lies inside
// the untrimmed frame and `frameWidth`/`frameHeight` give that frame's size, all in the page's
// texels, so an image keeps the frame's size and its pivot stays where the artist put it.
//
// A SubTexture holds its page by handle: while the page is released it draws nothing; once the
// page is filled again, it draws again.

#include "platform/gpu/Geometry.h"
#include "platform/gpu/Texture.h"

namespace gpu {

class SubTexture {
public:
    SubTexture() = default;
    // The whole page.
    SubTexture(TexturePtr page); // implicit on purpose: a whole texture is a sub-texture
    // `region` is clipped to the page; a frame size of 0 means the region's own size.
    SubTexture(TexturePtr page, IntRect region, int offsetX = 0, int offsetY = 0,
               int frameWidth = 0, int frameHeight = 0);

    const TexturePtr& page() const { return _page; }
    const IntRect& region() const { return _region; }
    int offsetX() const { return _offsetX; }
    int offsetY() const { return _offsetY; }
    int frameWidth() const { return _frameWidth; }
    int frameHeight() const { return _frameHeight; }

    // The untrimmed frame's size in stage units.
    double width() const;
    double height() const;
    bool isNull() const { return _page == nullptr; }
    bool operator==(const SubTexture&) const = default;

private:
    TexturePtr _page;
    IntRect _region;
    int _offsetX = 0;
    int _offsetY = 0;
    int _frameWidth = 0;
    int _frameHeight = 0;
};

} // namespace gpu
