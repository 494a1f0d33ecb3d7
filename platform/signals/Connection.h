#pragma once
// A listener's link to its signal, held by the listener's owner. When the connection goes (its
// owner is destroyed, or it is disconnected or replaced), the listener is removed; when the
// signal goes first, the connection is simply cut. So an owner that holds its connections never
// removes a listener by hand and never leaves one behind on a signal that outlives it.

#include "platform/signals/ListenerKey.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace signals {

namespace detail {

// What a connection needs of its signal: removal by key. The signal owns its anchor, so a
// connection's weak handle to it expires exactly when the signal is destroyed.
class Removable {
public:
    virtual ~Removable() = default;
    virtual bool removeListener(const ListenerKey& key) = 0;
};

struct Anchor {
    Removable* signal;
};

} // namespace detail

class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::Anchor> anchor, const ListenerKey& key)
        : _anchor(std::move(anchor)), _key(key), _isLinked(true) {}
    Connection(Connection&& other) noexcept
        : _anchor(std::move(other._anchor)), _key(other._key),
          _isLinked(std::exchange(other._isLinked, false)) {}
    // A connection given the very listener it holds already (the same signal and key, as
    // connecting an owner's listener anew returns) keeps it: the signal holds a key once.
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            if (!isSameLink(other)) {
                disconnect();
            }
            _anchor = std::move(other._anchor);
            _key = other._key;
            _isLinked = std::exchange(other._isLinked, false);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    // Removes the listener, when its signal still exists; safe to call more than once.
    void disconnect() {
        if (!std::exchange(_isLinked, false)) {
            return;
        }
        if (auto anchor = _anchor.lock()) {
            anchor->signal->removeListener(_key);
        }
        _anchor.reset();
    }
    // Whether the signal still exists and this connection has not been let go; a once-only
    // listener that has already run still counts as connected.
    bool isConnected() const { return _isLinked && !_anchor.expired(); }

private:
    bool isSameLink(const Connection& other) const {
        return _isLinked && other._isLinked && _key == other._key &&
               !_anchor.owner_before(other._anchor) && !other._anchor.owner_before(_anchor);
    }

    std::weak_ptr<detail::Anchor> _anchor;
    ListenerKey _key;
    bool _isLinked = false;
};

// The connections of one owner, released together when the owner goes (or on clear()).
class ConnectionList {
public:
    ConnectionList() = default;
    ConnectionList(const ConnectionList&) = delete;
    ConnectionList& operator=(const ConnectionList&) = delete;

    ConnectionList& operator+=(Connection connection) {
        _connections.push_back(std::move(connection));
        return *this;
    }
    void clear() { _connections.clear(); }
    std::size_t size() const { return _connections.size(); }

private:
    std::vector<Connection> _connections;
};

} // namespace signals
