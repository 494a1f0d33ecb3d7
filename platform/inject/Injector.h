#pragma once
// The injector: what the app's objects are given instead of reaching for globals.
//
// Configurations fill it at start-up (values, existing instances, lazy singletons, each under
// its type and an optional name); commands, mediators and singletons are then made through
// `create`, which resolves their constructor's dependencies (see Dependencies.h) and runs the
// class's `postConstruct` once those are satisfied.
//
// Ownership: the injector owns its values and singletons and destroys them in the reverse
// order of their creation. An instance mapping only borrows its object. Re-mapping or
// unmapping a key keeps an object the injector owned alive until the injector goes, so a
// reference handed out before stays valid.
//
// A request for a key that is not mapped, a circular dependency between singletons and a
// change to a key while its singleton is being made are programmer's errors: they throw
// InjectionError.

#include "platform/inject/Dependencies.h"

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

namespace inject {

class InjectionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Injector {
public:
    template <typename T> using Factory = std::function<std::unique_ptr<T>(Injector&)>;

    Injector() = default;
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;
    ~Injector();

    // The injector keeps a copy of the value.
    template <typename T> void mapValue(T value) { mapValue<T>({}, std::move(value)); }
    template <typename T> void mapValue(std::string_view name, T value) {
        mapOwned<T>(name, std::make_unique<T>(std::move(value)));
    }

    // The injector takes the object over and hands it out as a T.
    template <typename T, typename Impl> void mapOwned(std::unique_ptr<Impl> object) {
        mapOwned<T>({}, std::move(object));
    }
    template <typename T, typename Impl>
    void mapOwned(std::string_view name, std::unique_ptr<Impl> object) {
        static_assert(std::derived_from<Impl, T> || std::same_as<Impl, T>);
        T* pointer = object.get();
        keep(std::move(object));
        store(keyOf<T>(name), Mapping{std::any(pointer), {}});
    }

    // Borrowed: the object must outlive the injector or be unmapped first.
    template <typename T> void mapInstance(T& object) { mapInstance<T>({}, object); }
    template <typename T> void mapInstance(std::string_view name, T& object) {
        store(keyOf<T>(name), Mapping{std::any(&object), {}});
    }

    // One Impl, made through `create` on the first request for T.
    template <typename T, typename Impl = T> void mapSingleton(std::string_view name = {}) {
        static_assert(std::derived_from<Impl, T> || std::same_as<Impl, T>);
        mapSingleton<T>(name,
                        Factory<T>([](Injector& injector) { return injector.create<Impl>(); }));
    }
    // The factory builds the whole object: one made with std::make_unique gets no
    // postConstruct call, one made with `injector.create<Impl>()` does.
    template <typename T> void mapSingleton(Factory<T> factory) {
        mapSingleton<T>({}, std::move(factory));
    }
    template <typename T> void mapSingleton(std::string_view name, Factory<T> factory) {
        auto make = [factory = std::move(factory)](Injector& injector) {
            std::unique_ptr<T> object = factory(injector);
            T* pointer = object.get();
            injector.keep(std::move(object));
            return std::any(pointer);
        };
        store(keyOf<T>(name), Mapping{std::any(), std::move(make)});
    }

    template <typename T> void unmap(std::string_view name = {}) { erase(keyOf<T>(name)); }

    template <typename T> bool has(std::string_view name = {}) const {
        return contains(keyOf<T>(name));
    }

    // The object mapped under T and the name; a lazy singleton is made now.
    template <typename T> T& get(std::string_view name = {}) {
        T* object = getOrNull<T>(name);
        if (object == nullptr) {
            throw InjectionError("nothing is mapped for " + describe(keyOf<T>(name)));
        }
        return *object;
    }
    template <typename T> T* getOrNull(std::string_view name = {}) {
        const std::any* pointer = realize(keyOf<T>(name));
        return pointer == nullptr ? nullptr : std::any_cast<T*>(*pointer);
    }

    // A new T, not mapped: its dependencies are resolved from this injector, `prefix` comes
    // first in its constructor (a mediator's view), and its postConstruct runs last.
    template <typename T, typename... Prefix> std::unique_ptr<T> create(Prefix&&... prefix);

private:
    struct Key {
        std::type_index type;
        std::string name;
        bool operator<(const Key& other) const {
            return std::tie(type, name) < std::tie(other.type, other.name);
        }
    };
    struct Mapping {
        std::any pointer;                        // the T*, once the object exists
        std::function<std::any(Injector&)> make; // a singleton not made yet
        bool isMaking = false;
    };
    struct Owned {
        virtual ~Owned() = default;
    };
    template <typename U> struct OwnedObject : Owned {
        explicit OwnedObject(std::unique_ptr<U> owned) : object(std::move(owned)) {}
        std::unique_ptr<U> object;
    };

    template <typename T> static Key keyOf(std::string_view name) {
        return Key{std::type_index(typeid(T)), std::string(name)};
    }
    template <typename U> void keep(std::unique_ptr<U> object) {
        _owned.push_back(std::make_unique<OwnedObject<U>>(std::move(object)));
    }
    template <typename D> decltype(auto) resolve() {
        if constexpr (IsNamed<D>::value) {
            return get<typename D::Type>(D::NAME);
        } else {
            return get<D>();
        }
    }
    template <typename T, typename... D, typename... Prefix>
    std::unique_ptr<T> construct(Deps<D...>*, Prefix&&... prefix) {
        // A braced list resolves the dependencies from left to right, so lazy singletons
        // are made in the order the class lists them.
        std::tuple<decltype(resolve<D>())...> resolved{resolve<D>()...};
        return std::apply(
            [&](auto&... dependency) {
                return std::make_unique<T>(std::forward<Prefix>(prefix)..., dependency...);
            },
            resolved);
    }

    void store(Key key, Mapping mapping);
    void erase(const Key& key);
    bool contains(const Key& key) const;
    const std::any* realize(const Key& key);
    static std::string describe(const Key& key);

    std::map<Key, Mapping> _mappings;
    std::vector<std::unique_ptr<Owned>> _owned; // in the order made
};

template <typename T, typename... Prefix> std::unique_ptr<T> Injector::create(Prefix&&... prefix) {
    std::unique_ptr<T> object;
    if constexpr (DeclaresDependencies<T>) {
        object = construct<T>(static_cast<typename T::Dependencies*>(nullptr),
                              std::forward<Prefix>(prefix)...);
    } else if constexpr (std::is_constructible_v<T, Prefix..., Injector&>) {
        object = std::make_unique<T>(std::forward<Prefix>(prefix)..., *this);
    } else {
        static_assert(
            std::is_constructible_v<T, Prefix...>,
            "declare Dependencies, take an Injector& or be constructible from the prefix alone");
        object = std::make_unique<T>(std::forward<Prefix>(prefix)...);
    }
    if constexpr (DeclaresPostConstruct<T>) {
        object->postConstruct();
    }
    return object;
}

} // namespace inject
