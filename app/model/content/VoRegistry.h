#pragma once
// The storage shared by the content models: value objects by id, and the ids in the order in
// which they were registered, which is the order the scrollers list them in. A registry only
// grows; the models decide what a refused id means and log it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

// Vo is a value object with an `id()` getter.
template <typename Vo> class VoRegistry {
public:
    // Keeps `vo` unless its id is held already, in which case the first entry stays and this
    // returns false.
    bool add(Vo vo) {
        std::string id = vo.id();
        const auto [at, isNew] = _vos.try_emplace(id, std::move(vo));
        if (!isNew) {
            return false;
        }
        _ids.push_back(std::move(id));
        return true;
    }

    // Nothing for an empty or unregistered id.
    std::optional<Vo> find(std::string_view id) const {
        const auto at = _vos.find(id);
        if (at == _vos.end()) {
            return std::nullopt;
        }
        return at->second;
    }

    bool has(std::string_view id) const { return _vos.find(id) != _vos.end(); }

    const std::vector<std::string>& ids() const { return _ids; }

private:
    std::vector<std::string> _ids;
    std::map<std::string, Vo, std::less<>> _vos;
};

} // namespace app
