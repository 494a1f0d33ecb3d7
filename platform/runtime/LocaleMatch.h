#pragma once
// Matching the user's preferred languages against the locales an app offers. The boot asks it
// which of its supported locales suit the user best; the first answer becomes the active locale.
//
// Tags are compared without regard to case, with "-" and "_" as the same separator. For each
// preferred tag in turn, the supported locales of its language are added, best first:
//   1. the same tag ("en-GB" for "en-GB");
//   2. a shorter form of it ("en" for "en-GB"), longer forms first;
//   3. any other form of the language ("en-US" for "en-GB"), those that share more subtags
//      first, then in the supported list's order.
// A locale is listed once, where it first matches. A language that no supported locale has adds
// nothing.

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace runtime {

// The supported locales that match, best first, each as written in `supported`.
std::vector<std::string> matchLocales(std::span<const std::string> preferred,
                                      std::span<const std::string> supported);

// The best match, or none when no preferred language is supported.
std::optional<std::string> bestLocale(std::span<const std::string> preferred,
                                      std::span<const std::string> supported);

} // namespace runtime
