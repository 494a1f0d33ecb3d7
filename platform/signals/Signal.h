#pragma once
// Typed signals: the way objects of the app tell each other that something happened.
//
// A listener has an identity (a ListenerKey: an object and its member function, or an object
// and a tag), so adding it twice holds it once and removing it by the same identity works.
// Listeners run from the highest priority to the lowest; equal priorities in the order added.
//
// Changes during a dispatch are safe and well defined: a listener removed during a dispatch is
// not called after its removal; a listener added during a dispatch is first called by the next
// dispatch. Dispatches may nest.
//
// connect() adds a listener and returns its Connection: an owner that keeps its connections
// (one Connection or a ConnectionList) has its listeners removed when it goes. add() is for
// listeners that live as long as the signal.

#include "platform/signals/Connection.h"
#include "platform/signals/ListenerKey.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace signals {

template <typename... Args> class Signal : private detail::Removable {
public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Adds a listener; does nothing when one with the same key is held already.
    void add(const ListenerKey& key, Callback callback, int priority = 0) {
        insert(key, std::move(callback), priority, false);
    }
    // Adds a listener that is removed just before its first call.
    void addOnce(const ListenerKey& key, Callback callback, int priority = 0) {
        insert(key, std::move(callback), priority, true);
    }
    template <typename T> void add(T* object, void (T::*member)(Args...), int priority = 0) {
        add(
            ListenerKey(object, member),
            [object, member](Args... args) { (object->*member)(args...); }, priority);
    }
    template <typename T> void addOnce(T* object, void (T::*member)(Args...), int priority = 0) {
        addOnce(
            ListenerKey(object, member),
            [object, member](Args... args) { (object->*member)(args...); }, priority);
    }
    [[nodiscard]] Connection connect(const ListenerKey& key, Callback callback, int priority = 0) {
        add(key, std::move(callback), priority);
        return connection(key);
    }
    [[nodiscard]] Connection connectOnce(const ListenerKey& key, Callback callback,
                                         int priority = 0) {
        addOnce(key, std::move(callback), priority);
        return connection(key);
    }
    template <typename T>
    [[nodiscard]] Connection connect(T* object, void (T::*member)(Args...), int priority = 0) {
        add(object, member, priority);
        return connection(ListenerKey(object, member));
    }
    template <typename T>
    [[nodiscard]] Connection connectOnce(T* object, void (T::*member)(Args...), int priority = 0) {
        addOnce(object, member, priority);
        return connection(ListenerKey(object, member));
    }
    template <typename T> bool remove(T* object, void (T::*member)(Args...)) {
        return remove(ListenerKey(object, member));
    }

    // Removes the listener with this key; returns whether one was held.
    bool remove(const ListenerKey& key) {
        for (auto* list : {&_entries, &_pending}) {
            for (auto& e : *list) {
                if (e.isLive && e.key == key) {
                    kill(e);
                    return true;
                }
            }
        }
        return false;
    }

    void removeAll() {
        for (auto* list : {&_entries, &_pending}) {
            for (auto& e : *list) {
                e.isLive = false;
            }
        }
        if (_depth == 0) {
            settle();
        }
    }

    bool has(const ListenerKey& key) const { return findLive(key) != nullptr; }

    std::size_t numListeners() const {
        std::size_t n = 0;
        for (const auto* list : {&_entries, &_pending}) {
            n += static_cast<std::size_t>(
                std::count_if(list->begin(), list->end(), [](const Entry& e) { return e.isLive; }));
        }
        return n;
    }

    // Virtual, so a signal class that keeps state or guards its dispatch (a last status, a
    // once-only start) is dispatched the same through a reference to this base.
    virtual void dispatch(Args... args) {
        ++_depth;
        // The entry list keeps its structure while a dispatch runs: removals only mark entries,
        // additions wait in _pending. So an index stays valid across the callbacks.
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (!_entries[i].isLive) {
                continue;
            }
            if (_entries[i].isOnce) {
                Callback callback = std::move(_entries[i].callback);
                kill(_entries[i]);
                callback(args...);
            } else {
                // Called in place: during a dispatch entries are only marked, never erased or
                // moved, so the closure outlives its own call even when it removes itself. A copy
                // here would allocate for every larger closure on every dispatch.
                _entries[i].callback(args...);
            }
        }
        if (--_depth == 0) {
            settle();
        }
    }

private:
    bool removeListener(const ListenerKey& key) override { return remove(key); }

    Connection connection(const ListenerKey& key) { return Connection(_anchor, key); }

    struct Entry {
        ListenerKey key;
        Callback callback;
        int priority = 0;
        bool isOnce = false;
        bool isLive = true;
    };

    const Entry* findLive(const ListenerKey& key) const {
        for (const auto* list : {&_entries, &_pending}) {
            for (const auto& e : *list) {
                if (e.isLive && e.key == key) {
                    return &e;
                }
            }
        }
        return nullptr;
    }

    void insert(const ListenerKey& key, Callback callback, int priority, bool isOnce) {
        if (findLive(key) != nullptr) {
            return;
        }
        Entry entry{key, std::move(callback), priority, isOnce, true};
        if (_depth > 0) {
            _pending.push_back(std::move(entry));
            return;
        }
        place(std::move(entry));
    }

    void place(Entry entry) {
        auto at = std::find_if(_entries.begin(), _entries.end(),
                               [&](const Entry& e) { return e.priority < entry.priority; });
        _entries.insert(at, std::move(entry));
    }

    void kill(Entry& e) {
        e.isLive = false;
        if (_depth == 0) {
            settle();
        }
    }

    void settle() {
        std::erase_if(_entries, [](const Entry& e) { return !e.isLive; });
        for (auto& e : _pending) {
            if (e.isLive) {
                place(std::move(e));
            }
        }
        _pending.clear();
    }

    std::vector<Entry> _entries;
    std::vector<Entry> _pending;
    int _depth = 0;
    std::shared_ptr<detail::Anchor> _anchor =
        std::make_shared<detail::Anchor>(static_cast<detail::Removable*>(this));
};

} // namespace signals
