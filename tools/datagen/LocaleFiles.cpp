/*
 * Makes the locale files one locale at a time: the source text is read whole, parsed into entries,
 * rendered to XML and handed to the output folder. Each step runs only when the ones before it
 * gave no error, so a faulty locale never reaches the folder. Errors travel back as plain strings,
 * and the loop over the locales gathers them without stopping.
 */
#include "tools/datagen/LocaleFiles.h"

#include "tools/datagen/LocaleSource.h"
#include "tools/datagen/LocaleXml.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace datagen {

namespace {

// Each name serves both as the source's file name and as the output folder's name, so a new locale
// needs a matching text under the data source.
constexpr std::array<std::string_view, 13> LOCALES{
    "en-GB", "es", "es-MX", "fr", "de", "it", "nl", "pl", "pt", "ru", "zh-CHT", "zh-TW", "ko-KR",
};

// A locale's texts take a few kilobytes; a source far past this is not one.
constexpr std::uintmax_t MAX_SOURCE_BYTES = 1024 * 1024;

std::filesystem::path sourceOf(const std::filesystem::path& dataSource, std::string_view locale) {
    return dataSource / "locale" / (std::string(locale) + ".txt");
}

// The file's text, or none with the reason in `error`.
std::optional<std::string> readSource(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    // The size is asked first, so a file past the limit is refused before any of it is loaded; one
    // of exactly 1048576 bytes still passes.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read " + path.string() + ": " + ec.message();
        return std::nullopt;
    }
    if (size > MAX_SOURCE_BYTES) {
        error = path.string() + " is larger than " + std::to_string(MAX_SOURCE_BYTES) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    return text;
}

std::vector<std::string> writeLocale(const OutputFolder& folder,
                                     const std::filesystem::path& dataSource,
                                     std::string_view locale) {
    const std::filesystem::path path = sourceOf(dataSource, locale);
    std::string error;
    const std::optional<std::string> text = readSource(path, error);
    if (!text) {
        return {error};
    }
    // Parsing does not fail by itself: its errors stay in the parsed source, and render hands them
    // on along with its own.
    const LocaleXml::Result result = LocaleXml::render(locale, LocaleSource::parse(*text));
    std::vector<std::string> errors;
    for (const std::string& line : result.errors) {
        errors.push_back(path.string() + ": " + line);
    }
    if (!errors.empty()) {
        return errors;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(result.xml.data());
    std::string written = folder.write(localeFileOf(locale), std::span(bytes, result.xml.size()));
    if (!written.empty()) {
        errors.push_back(std::move(written));
    }
    return errors;
}

} // namespace

std::span<const std::string_view> localesWithFiles() {
    return LOCALES;
}

std::filesystem::path localeFileOf(std::string_view locale) {
    return std::filesystem::path("data/loc") / std::string(locale) / "locale.xml";
}

std::vector<std::string> writeLocaleFiles(const OutputFolder& folder,
                                          const std::filesystem::path& dataSource) {
    std::vector<std::string> errors;
    for (const std::string_view locale : LOCALES) {
        const std::vector<std::string> more = writeLocale(folder, dataSource, locale);
        errors.insert(errors.end(), more.begin(), more.end());
    }
    return errors;
}

} // namespace datagen
