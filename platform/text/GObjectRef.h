#pragma once
// A counted reference to a GLib object (a Pango font map, context or layout): copying adds a
// reference, destruction drops one. Pango's own objects keep what they need alive the same way
// (a layout holds its context, a context its font map), so a layout stays valid on its own.

#include <glib-object.h>

#include <utility>

namespace text {

template <typename T> class GObjectRef {
public:
    GObjectRef() = default;
    // Adopts a reference the caller owns (what a `..._new` call returns).
    static GObjectRef adopt(T* object) {
        GObjectRef r;
        r._object = object;
        return r;
    }
    GObjectRef(const GObjectRef& o) : _object(o._object) {
        if (_object != nullptr) {
            g_object_ref(_object);
        }
    }
    GObjectRef(GObjectRef&& o) noexcept : _object(std::exchange(o._object, nullptr)) {}
    GObjectRef& operator=(GObjectRef o) noexcept {
        std::swap(_object, o._object);
        return *this;
    }
    ~GObjectRef() {
        if (_object != nullptr) {
            g_object_unref(_object);
        }
    }

    T* get() const { return _object; }
    explicit operator bool() const { return _object != nullptr; }

private:
    T* _object = nullptr;
};

} // namespace text
