/*
 * Makes textures on one SDL_Renderer and fills them again after the renderer has lost them. The
 * create functions check the size, register a handle through make, give it a way to get its pixels
 * back (an own copy, a solid colour, a kept bitmap or a callback) and end in upload, which builds
 * the SDL texture. The device keeps weak references, so the callers own the textures, and restore
 * remakes those still alive and not released. The constructor settles whether pixels are stored
 * premultiplied; uploads and vertex colours both follow that choice and must agree.
 */
#include "platform/gpu/RenderDevice.h"

#include "platform/base/ErrorSink.h"
#include "platform/gpu/DriverDescription.h"
#include "platform/native/BitmapData.h"
#include "platform/native/PixelKernels.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace gpu {
namespace {

// Beyond this a texture is refused whatever the renderer says: nothing the app draws comes
// near it, and it bounds what one bad bitmap can take.
constexpr int MAX_SIDE = 8192;

// Pixels converted or filled at a time: a band of rows, never a whole page, so that an upload
// costs no second copy of the picture beside the renderer's own.
constexpr size_t BAND_PIXELS = size_t(64) * 1024;

// A width of 1000 gives 65 rows and 8192 gives 8, while a 100x20 texture gives 655, cut to its 20.
// Both sides must be above 0, for the division and for std::clamp; checkSize has refused anything
// else.
int bandRows(int width, int height) {
    return std::clamp(int(BAND_PIXELS / size_t(width)), 1, height);
}

// Rounds to the nearest step, so 0.5 becomes 128.
uint8_t toByte(double v) {
    return uint8_t(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

} // namespace

RenderDevice::RenderDevice(SDL_Renderer* renderer)
    : _renderer(renderer), _driverDescription(describeDriver(renderer)) {
    SDL_RendererInfo info{};
    if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0) {
        // The smaller side counts, because one limit serves width and height alike: 16384x4096
        // gives 4096. A renderer that reports 0 names no limit, and MAX_SIDE applies.
        const int side = std::min(info.max_texture_width, info.max_texture_height);
        _maxTextureSize = side > 0 ? std::min(side, MAX_SIDE) : MAX_SIDE;
        _isSoftwareRenderer = info.name != nullptr && std::string_view(info.name) == "software";
    }
    // Probe the premultiplied blend on a scratch texture.
    SDL_Texture* probe = renderer == nullptr ? nullptr
                                             : SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                                 SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (probe != nullptr) {
        // For colour and alpha alike the result is source + target * (1 - source alpha), which is
        // right only when the source colour is already multiplied by its alpha.
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        // SDL refuses a custom blend that the renderer cannot do. Plain SDL_BLENDMODE_BLEND is
        // used then, and it expects straight alpha, so uploadRows and vertexColor look at this
        // flag.
        _isPremultipliedBlend = SDL_SetTextureBlendMode(probe, premultiplied) == 0;
        _textureBlendMode = _isPremultipliedBlend ? premultiplied : SDL_BLENDMODE_BLEND;
        SDL_DestroyTexture(probe);
    }
}

// Callers may hold handles longer than the device lives, so the ones still alive are released
// here.
RenderDevice::~RenderDevice() {
    for (const std::weak_ptr<Texture>& weak : _textures) {
        if (TexturePtr texture = weak.lock()) {
            texture->release();
        }
    }
}

platform::Status RenderDevice::checkSize(int width, int height) const {
    if (width <= 0 || height <= 0) {
        return platform::Error("texture size " + std::to_string(width) + "x" +
                               std::to_string(height) + " is empty");
    }
    if (width > _maxTextureSize || height > _maxTextureSize) {
        return platform::Error("texture size " + std::to_string(width) + "x" +
                               std::to_string(height) + " is over the limit of " +
                               std::to_string(_maxTextureSize));
    }
    return {};
}

// The list is swept of expired entries only when it reaches _sweepAt, which then moves to twice
// the survivors: 100 left put the next sweep at 200 entries. A texture whose upload fails after
// this needs no removal, as its entry just expires.
TexturePtr RenderDevice::make(int width, int height, double scale) {
    auto texture = std::make_shared<Texture>(Texture::Key{}, width, height, scale);
    if (_textures.size() >= _sweepAt) {
        std::erase_if(_textures, [](const std::weak_ptr<Texture>& t) { return t.expired(); });
        _sweepAt = std::max<size_t>(64, _textures.size() * 2);
    }
    _textures.push_back(texture);
    return texture;
}

TextureResult RenderDevice::createTexture(const native::BitmapData& bitmap, double scale) {
    if (bitmap.isDisposed()) {
        return platform::Error("texture source bitmap is released");
    }
    return createTexture(std::span<const uint32_t>(bitmap.pixels(), size_t(bitmap.width()) *
                                                                        size_t(bitmap.height())),
                         bitmap.width(), bitmap.height(), scale);
}

TextureResult RenderDevice::createTexture(std::span<const uint32_t> premultiplied, int width,
                                          int height, double scale) {
    if (platform::Status size = checkSize(width, height); !size.isOk()) {
        return size.error();
    }
    // The product is taken in size_t so that it cannot overflow an int. A longer span is accepted
    // and its tail ignored.
    if (premultiplied.size() < size_t(width) * size_t(height)) {
        return platform::Error("texture source holds too few pixels");
    }
    TexturePtr texture = make(width, height, scale);
    // The handle keeps its own copy, so the caller's pixels may go once this returns and a restore
    // can still upload.
    texture->_pixels.assign(premultiplied.begin(),
                            premultiplied.begin() + ptrdiff_t(width) * height);
    if (platform::Status uploaded = upload(*texture); !uploaded.isOk()) {
        return uploaded.error();
    }
    return texture;
}

TextureResult RenderDevice::createSolidTexture(int width, int height, uint32_t argb, double scale) {
    if (platform::Status size = checkSize(width, height); !size.isOk()) {
        return size.error();
    }
    TexturePtr texture = make(width, height, scale);
    // Only the colour is kept, with no pixel buffer; uploadSource makes the rows from it each
    // time.
    texture->_isSolid = true;
    texture->_solidArgb = argb;
    if (platform::Status uploaded = upload(*texture); !uploaded.isOk()) {
        return uploaded.error();
    }
    return texture;
}

TextureResult RenderDevice::createTextureKeeping(std::shared_ptr<const native::BitmapData> bitmap,
                                                 double scale) {
    if (bitmap == nullptr || bitmap->isDisposed()) {
        return platform::Error("texture source bitmap is released");
    }
    if (platform::Status size = checkSize(bitmap->width(), bitmap->height()); !size.isOk()) {
        return size.error();
    }
    TexturePtr texture = make(bitmap->width(), bitmap->height(), scale);
    // The bitmap is shared, not copied, so it has to stay undisposed: an upload that finds it
    // disposed releases the texture. The pointer is moved last, after its width and height were
    // read.
    texture->_keptBitmap = std::move(bitmap);
    if (platform::Status uploaded = upload(*texture); !uploaded.isOk()) {
        return uploaded.error();
    }
    return texture;
}

TextureResult RenderDevice::createTextureWithSource(const native::BitmapData& bitmap,
                                                    PixelSource source, double scale) {
    if (bitmap.isDisposed()) {
        return platform::Error("texture source bitmap is released");
    }
    if (platform::Status size = checkSize(bitmap.width(), bitmap.height()); !size.isOk()) {
        return size.error();
    }
    TexturePtr texture = make(bitmap.width(), bitmap.height(), scale);
    texture->_source = std::move(source);
    // The bitmap's pixels serve this first upload only and are not kept; a later remake asks the
    // source for them.
    if (platform::Status uploaded = upload(*texture, bitmap.pixels()); !uploaded.isOk()) {
        return uploaded.error();
    }
    return texture;
}

// Fills an existing handle with another picture, possibly of another size, so whoever holds the
// handle need not be given a new one. The release comes first, so the old picture is gone even
// when a check below fails.
platform::Status RenderDevice::reload(Texture& texture, const native::BitmapData& bitmap,
                                      double scale, PixelSource source) {
    texture.release();
    if (bitmap.isDisposed()) {
        return platform::Error("texture source bitmap is released");
    }
    if (platform::Status size = checkSize(bitmap.width(), bitmap.height()); !size.isOk()) {
        return size;
    }
    texture._width = bitmap.width();
    texture._height = bitmap.height();
    texture._scale = scale > 0 ? scale : 1.0;
    if (source) {
        texture._source = std::move(source);
    } else {
        texture._pixels.assign(bitmap.pixels(),
                               bitmap.pixels() + size_t(bitmap.width()) * size_t(bitmap.height()));
    }
    // A handle that nobody registered (made before this device) joins the restore list.
    const bool isKnown = std::any_of(_textures.begin(), _textures.end(), [&](const auto& weak) {
        return weak.lock().get() == &texture;
    });
    // A second entry for the same texture would make restore upload it and notify its listeners
    // twice.
    if (!isKnown) {
        _textures.push_back(texture.weak_from_this());
    }
    return upload(texture, bitmap.pixels());
}

void RenderDevice::uploadRows(SDL_Texture* sdl, const uint32_t* premultiplied, int width,
                              int height) {
    if (_isPremultipliedBlend) {
        SDL_UpdateTexture(sdl, nullptr, premultiplied, width * 4);
        return;
    }
    const int rows = bandRows(width, height);
    _scratch.resize(size_t(width) * size_t(rows));
    // At 1000x150 the bands start at rows 0, 65 and 130 and hold 65, 65 and 20 rows. SDL copies
    // each band during the call, so _scratch can be used again for the next.
    for (int y = 0; y < height; y += rows) {
        const int count = std::min(rows, height - y);
        native::kernels::unpremultiplyRow(_scratch.data(),
                                          premultiplied + size_t(y) * size_t(width), width * count);
        const SDL_Rect band{0, y, width, count};
        SDL_UpdateTexture(sdl, &band, _scratch.data(), width * 4);
    }
}

// Null `pixels` means the texture's own kept pixels or colour. The new SDL texture is filled
// before the old one is destroyed and replaced.
platform::Status RenderDevice::upload(Texture& texture, const uint32_t* pixels) {
    if (_renderer == nullptr) {
        return platform::Error("no renderer");
    }
    const native::BitmapData* kept = texture._keptBitmap.get();
    if (kept != nullptr && kept->isDisposed()) {
        texture.release();
        return platform::Error("texture source bitmap is released");
    }
    SDL_Texture* sdl = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, texture._width, texture._height);
    if (sdl == nullptr) {
        // Released as a whole: after a lost renderer the old SDL texture shows nothing valid.
        texture.release();
        return platform::Error(std::string("texture could not be made: ") + SDL_GetError());
    }
    SDL_SetTextureBlendMode(sdl, _textureBlendMode);
    SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
    uploadSource(texture, sdl, pixels);
    if (texture._sdl != nullptr) {
        SDL_DestroyTexture(texture._sdl);
    }
    texture._sdl = sdl;
    // Caches and the painter remember the generation they drew from, so this tells them that the
    // same handle now shows other pixels.
    ++texture._generation;
    return {};
}

void RenderDevice::uploadSource(const Texture& texture, SDL_Texture* sdl, const uint32_t* pixels) {
    if (texture._isSolid) {
        // In the straight form any fully transparent colour is stored as 0, as premultiplying
        // would give: 0x00FFFFFF becomes 0.
        const uint32_t stored = _isPremultipliedBlend
                                    ? native::kernels::premultiply(texture._solidArgb)
                                    : (texture._solidArgb >> 24 == 0 ? 0 : texture._solidArgb);
        const int rows = bandRows(texture._width, texture._height);
        _scratch.assign(size_t(texture._width) * size_t(rows), stored);
        for (int y = 0; y < texture._height; y += rows) {
            const SDL_Rect band{0, y, texture._width, std::min(rows, texture._height - y)};
            SDL_UpdateTexture(sdl, &band, _scratch.data(), texture._width * 4);
        }
        return;
    }
    // A texture with a callback source has neither of these, so its pixels must be passed in, as
    // remake does.
    if (pixels == nullptr) {
        pixels =
            texture._keptBitmap != nullptr ? texture._keptBitmap->pixels() : texture._pixels.data();
    }
    uploadRows(sdl, pixels, texture._width, texture._height);
}

platform::Status RenderDevice::remake(Texture& texture) {
    if (!texture._source) {
        return upload(texture);
    }
    // This local holds the callback's result until upload has read the pixels.
    const auto pixels = texture._source();
    if (!pixels.isOk()) {
        texture.release();
        return pixels.error();
    }
    const native::BitmapData* bitmap = pixels.value().get();
    if (bitmap == nullptr || bitmap->isDisposed()) {
        texture.release();
        return platform::Error("texture source bitmap is released");
    }
    // The upload reads width * height pixels by the texture's own size, so a smaller bitmap would
    // be read past its end.
    if (bitmap->width() != texture._width || bitmap->height() != texture._height) {
        texture.release();
        return platform::Error("texture source gives " + std::to_string(bitmap->width()) + "x" +
                               std::to_string(bitmap->height()) + " pixels, not the texture's " +
                               std::to_string(texture._width) + "x" +
                               std::to_string(texture._height));
    }
    return upload(texture, bitmap->pixels());
}

bool RenderDevice::handleEvent(const SDL_Event& event) {
    if (event.type != SDL_RENDER_TARGETS_RESET && event.type != SDL_RENDER_DEVICE_RESET) {
        return false;
    }
    restore();
    return true;
}

void RenderDevice::restore() {
    std::erase_if(_textures, [](const std::weak_ptr<Texture>& t) { return t.expired(); });
    std::vector<TexturePtr> restored;
    for (const std::weak_ptr<Texture>& weak : _textures) {
        TexturePtr texture = weak.lock();
        // Released textures are skipped, so a restore does not bring back what was let go on
        // purpose.
        if (texture == nullptr || texture->isReleased()) {
            continue;
        }
        // Nobody waits for a restore: a texture that does not come back is reported and stays
        // released, and whatever shows it draws nothing.
        if (platform::Status uploaded = remake(*texture); !uploaded.isOk()) {
            platform::reportError(uploaded.error());
            continue;
        }
        restored.push_back(std::move(texture));
    }
    // Listeners run only after the whole list was remade, so they can draw from any restored
    // texture, and a texture they create cannot disturb the loop above. The strong references keep
    // each one alive until its turn.
    for (const TexturePtr& texture : restored) {
        texture->_onRestored.dispatch(*texture);
    }
    _onRestored.dispatch();
}

SDL_Color RenderDevice::vertexColor(uint32_t rgb, double alpha) const {
    const double a = std::clamp(alpha, 0.0, 1.0);
    // With premultiplied blending the colour is scaled by alpha too: 0xFF8000 at 0.5 gives 128,
    // 64, 0, 128, against 255, 128, 0, 128 in the straight form.
    const double k = _isPremultipliedBlend ? a : 1.0;
    return SDL_Color{toByte(((rgb >> 16) & 0xFF) / 255.0 * k),
                     toByte(((rgb >> 8) & 0xFF) / 255.0 * k), toByte((rgb & 0xFF) / 255.0 * k),
                     toByte(a)};
}

} // namespace gpu
