// File names from outside (the stickers' folder listing): a file's URL percent-encodes every
// byte outside the unreserved set and decodes back to the absolute path; its name and
// extension are parts of its path; and the listing filter keeps exactly the files whose
// extension it asks for, in order.

#include "framework/runtime/FileUtil.h"
#include "fuzz/FuzzCheck.h"
#include "platform/runtime/File.h"

#include <algorithm>
#include <cctype>

namespace {

// Nothing below it exists, so no name inside it is a folder.
constexpr std::string_view ABSENT_FOLDER = "/absent-fuzz-folder";

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

bool isUnreserved(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.' || c == '_' ||
           c == '~' || c == '/';
}

// The path a file URL names; none when it is not one in the encoded form.
std::optional<std::string> decodedUrl(std::string_view url) {
    constexpr std::string_view SCHEME = "file://";
    if (!url.starts_with(SCHEME)) {
        return std::nullopt;
    }
    std::string path;
    for (std::size_t i = SCHEME.size(); i < url.size(); ++i) {
        if (isUnreserved(url[i])) {
            path += url[i];
            continue;
        }
        if (url[i] != '%' || i + 2 >= url.size() || hexValue(url[i + 1]) < 0 ||
            hexValue(url[i + 2]) < 0) {
            return std::nullopt;
        }
        path += char(hexValue(url[i + 1]) * 16 + hexValue(url[i + 2]));
        i += 2;
    }
    return path;
}

void checkFile(const runtime::File& file) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(file.path(), ec);
    FUZZ_CHECK(decodedUrl(file.url()) == (ec ? file.path() : absolute).string());

    const std::string name = file.name();
    const std::string extension = file.extension();
    FUZZ_CHECK(name.find('/') == std::string::npos);
    FUZZ_CHECK(file.path().string().ends_with(name));
    FUZZ_CHECK(extension.find('.') == std::string::npos);
    FUZZ_CHECK(extension.empty() ||
               (name.ends_with("." + extension) && name.size() > extension.size() + 1));
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::textOf(data, size);
    checkFile(runtime::File(std::string(input)));

    // One name a line, as a folder lists them; a listed name holds no separator.
    std::string names(input);
    std::replace(names.begin(), names.end(), '/', '_');
    const std::string_view lines = names;
    const runtime::File folder{std::string(ABSENT_FOLDER)};
    std::vector<runtime::File> files;
    std::vector<runtime::File> expected;
    const std::vector<std::string> extensions = {"png", "jpg", "jpeg"};
    for (std::size_t start = 0; start <= lines.size();) {
        const std::size_t end = std::min(lines.find('\n', start), lines.size());
        files.push_back(folder.resolve(lines.substr(start, end - start)));
        checkFile(files.back());
        const std::string extension = lowered(files.back().extension());
        if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end()) {
            expected.push_back(files.back());
        }
        start = end + 1;
    }
    FUZZ_CHECK(framework::FileUtil::getAllSpecifiedFilesFromArray(files, extensions) == expected);
    return 0;
}
