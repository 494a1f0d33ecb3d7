#pragma once
// The device's photo library as the photo library service uses it: what it supports, and
// adding a picture, unnamed (the library names the entry). The library must have taken what
// it needs of the picture when `addBitmapData` returns; the service releases the picture then.

#include <memory>

namespace native {
class BitmapData;
} // namespace native

namespace app {

class IPhotoLibrary {
public:
    virtual ~IPhotoLibrary() = default;

    virtual bool supportsBrowseForImage() const = 0;
    virtual bool supportsAddBitmapData() const = 0;
    // Whether the library took the picture.
    virtual bool addBitmapData(const native::BitmapData& picture) = 0;
};

// The desktop has no photo library: it supports nothing and takes nothing. The desktop build
// saves through the service's test mode instead.
class NoPhotoLibrary : public IPhotoLibrary {
public:
    bool supportsBrowseForImage() const override { return false; }
    bool supportsAddBitmapData() const override { return false; }
    bool addBitmapData(const native::BitmapData&) override { return false; }
};

} // namespace app
