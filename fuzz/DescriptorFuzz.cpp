// An application descriptor from outside: it is read or refused with a reason, and the
// descriptor model answers every question about it without failing, with values of the forms
// it promises.

#include "framework/runtime/AppDescriptorModel.h"
#include "fuzz/FuzzCheck.h"
#include "platform/runtime/Descriptor.h"
#include "platform/runtime/XmlNamespace.h"

namespace {

// Puts one space between parts and none at the ends: "en" and "de" give "en de", and an empty list
// gives an empty string.
std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        out += (i == 0 ? "" : " ") + parts[i];
    }
    return out;
}

void checkWindow(const framework::InitialWindow& window) {
    FUZZ_CHECK(!window.aspectRatio().empty() || window.element());
    // A missing size counts as 1 and passes; one that is given must be positive.
    FUZZ_CHECK(window.width().value_or(1) > 0 && window.height().value_or(1) > 0);
    // The results are discarded; the calls only run the accessors on this input.
    static_cast<void>(window.content());
    static_cast<void>(window.renderMode());
    static_cast<void>(window.title());
    static_cast<void>(window.fullScreen() || window.autoOrients() || window.visible());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto descriptor = runtime::Descriptor::parse(fuzz::textOf(data, size));
    // Even unreadable text must yield an object, with the failure held in its status.
    FUZZ_CHECK(descriptor != nullptr);
    if (!descriptor->status().isOk()) {
        FUZZ_CHECK(!descriptor->root() && !descriptor->status().error().message().empty());
    } else {
        FUZZ_CHECK(bool(descriptor->root()));
    }

    // Built for refused descriptors as well, so the model is also questioned without a root.
    const framework::AppDescriptorModel model(descriptor);
    const std::string number = model.versionNumber().value_or("");
    const std::string label = model.versionLabel().value_or("");
    const std::string pretty = model.prettyVersion();
    // An absent number or label becomes an empty string, which any text starts and ends with, so
    // only the parts present constrain the result.
    FUZZ_CHECK(pretty.starts_with(number) && pretty.ends_with(label));
    static_cast<void>(model.id());
    static_cast<void>(model.name());

    const auto languages = model.supportedLanguages();
    // The element's text, read separately from the model, is the reference: joining the languages
    // must reproduce it exactly. Without a root the list must join to nothing.
    const std::string written =
        model.descriptor().root() ? runtime::childTextIn(model.descriptor().root(),
                                                         model.namespaceUri(), "supportedLanguages")
                                        .value_or("")
                                  : "";
    FUZZ_CHECK(joined(languages) == written);
    for (const std::string& language : languages) {
        // The joined comparison cannot see this: a single entry "en de" joins to the same text as
        // "en" and "de".
        FUZZ_CHECK(language.find(' ') == std::string::npos);
    }
    checkWindow(model.initialWindow());
    return 0;
}
