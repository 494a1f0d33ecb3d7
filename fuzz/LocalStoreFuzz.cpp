// A store file from outside, found at start-up: a store that loads it flushes and opens again
// with the same data, and a file it cannot load is set aside byte for byte. The read limit is
// lowered far below the real one, so that the fuzzer's short inputs reach it.

#include "fuzz/FuzzCheck.h"
#include "platform/runtime/LocalStore.h"

#include <cstdlib>
#include <filesystem>

namespace {

constexpr std::size_t MAX_BYTES = 256;

const runtime::File& folder() {
    static const runtime::File made = [] {
        // In memory where there is such a file system: each write is synced, which a disk makes
        // slow.
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        std::string pattern = (base / "store-fuzz-XXXXXX").string();
        FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
        std::atexit([] { std::filesystem::remove_all(folder().path()); });
        return runtime::File(pattern);
    }();
    return made;
}

runtime::LocalStore open() {
    return runtime::LocalStore(folder(), "fuzz", {}, false, MAX_BYTES);
}

void checkReopens(runtime::LocalStore& store) {
    FUZZ_CHECK(store.flush(0).isOk());
    runtime::LocalStore reopened = open();
    FUZZ_CHECK(reopened.loadReport().outcome == runtime::StoreLoadReport::Outcome::Loaded);
    FUZZ_CHECK(reopened.data() == store.data());
}

void checkSetAside(const runtime::LocalStore& store, std::span<const std::uint8_t> input) {
    const runtime::StoreLoadReport& report = store.loadReport();
    FUZZ_CHECK(report.outcome == runtime::StoreLoadReport::Outcome::SetAside);
    FUZZ_CHECK(!report.status.isOk() && report.setAsideFile.has_value());
    FUZZ_CHECK(!store.file().exists());
    const runtime::ReadResult aside = runtime::readFile(*report.setAsideFile);
    FUZZ_CHECK(aside.isOk() &&
               std::equal(aside->begin(), aside->end(), input.begin(), input.end()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    std::filesystem::remove_all(folder().path());
    std::filesystem::create_directory(folder().path());
    FUZZ_CHECK(runtime::writeFileAtomically(folder().resolve("fuzz.json"), input).isOk());

    runtime::LocalStore store = open();
    if (store.loadReport().outcome == runtime::StoreLoadReport::Outcome::Loaded) {
        checkReopens(store);
    } else {
        checkSetAside(store, input);
    }
    return 0;
}
