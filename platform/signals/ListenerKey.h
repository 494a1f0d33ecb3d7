#pragma once
// The identity of a signal listener: an object and its member function, or an object and a tag.

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace signals {

class ListenerKey {
public:
    ListenerKey() = default;
    ListenerKey(const void* object, std::size_t tag) : _object(object) {
        std::memcpy(_member.data(), &tag, sizeof tag);
    }
    template <typename T, typename Fn>
    requires std::is_member_function_pointer_v<Fn T::*> ListenerKey(const T* object, Fn T::*member)
        : _object(object) {
        static_assert(sizeof member <= sizeof(_member));
        std::memcpy(_member.data(), &member, sizeof member);
    }
    bool operator==(const ListenerKey&) const = default;

private:
    const void* _object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> _member{};
};

} // namespace signals
