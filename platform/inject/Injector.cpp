#include "platform/inject/Injector.h"

#include <cstdlib>
#include <cxxabi.h>

namespace inject {

namespace {

std::string readableTypeName(const std::type_index& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status != 0 || demangled == nullptr) {
        return type.name();
    }
    std::string name(demangled);
    std::free(demangled);
    return name;
}

} // namespace

Injector::~Injector() {
    // Newest first: a singleton goes before the objects it was made from.
    while (!_owned.empty()) {
        _owned.pop_back();
    }
}

void Injector::store(Key key, Mapping mapping) {
    auto found = _mappings.find(key);
    if (found == _mappings.end()) {
        _mappings.emplace(std::move(key), std::move(mapping));
        return;
    }
    if (found->second.isMaking) {
        throw InjectionError("re-mapped while being made: " + describe(key));
    }
    found->second = std::move(mapping);
}

void Injector::erase(const Key& key) {
    auto found = _mappings.find(key);
    if (found == _mappings.end()) {
        return;
    }
    if (found->second.isMaking) {
        throw InjectionError("unmapped while being made: " + describe(key));
    }
    _mappings.erase(found);
}

bool Injector::contains(const Key& key) const {
    return _mappings.contains(key);
}

const std::any* Injector::realize(const Key& key) {
    auto found = _mappings.find(key);
    if (found == _mappings.end()) {
        return nullptr;
    }
    // A map node stays in place while other keys are added, and this one cannot change
    // while it is being made, so the reference holds across the factory call.
    Mapping& mapping = found->second;
    if (mapping.pointer.has_value()) {
        return &mapping.pointer;
    }
    if (mapping.isMaking) {
        throw InjectionError("circular dependency on " + describe(key));
    }
    mapping.isMaking = true;
    try {
        mapping.pointer = mapping.make(*this);
    } catch (...) {
        mapping.isMaking = false;
        throw;
    }
    mapping.isMaking = false;
    mapping.make = nullptr;
    return &mapping.pointer;
}

std::string Injector::describe(const Key& key) {
    std::string text = readableTypeName(key.type);
    if (!key.name.empty()) {
        text += " named \"" + key.name + "\"";
    }
    return text;
}

} // namespace inject
