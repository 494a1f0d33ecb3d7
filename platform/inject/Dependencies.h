#pragma once
// The wiring contract of a class that the injector creates: it names the types its
// constructor takes, in order, and the injector passes each one by reference.
//
//     class ArtService {
//     public:
//         using Dependencies = inject::Deps<ArtModel, inject::Named<std::string, "dataRootPath">>;
//         ArtService(ArtModel& model, std::string& dataRootPath);
//     };
//
// A class without this list is made from the injector itself (a constructor taking
// `Injector&`) or, failing that, with its default constructor.

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace inject {

// A string literal usable as a template argument: the name of a named mapping.
template <std::size_t N> struct Name {
    constexpr Name(const char (&text)[N]) { std::copy_n(text, N, chars); }
    constexpr std::string_view view() const { return {chars, N - 1}; }
    char chars[N]{};
};

// A dependency on the mapping of T under a name.
template <typename T, Name N> struct Named {
    using Type = T;
    static constexpr std::string_view NAME = N.view();
};

template <typename... Ts> struct Deps {};

template <typename T> struct IsNamed : std::false_type {};
template <typename T, Name N> struct IsNamed<Named<T, N>> : std::true_type {};

template <typename T>
concept DeclaresDependencies = requires {
    typename T::Dependencies;
};

template <typename T>
concept DeclaresPostConstruct = requires(T& object) {
    object.postConstruct();
};

} // namespace inject
