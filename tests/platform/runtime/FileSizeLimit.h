#pragma once
// Makes writes past `bytes` fail in this process, with EFBIG rather than the signal that would
// end it, until the limit goes; then the old limit and signal handling are back. A way to make
// write() fail on any file system, as a full disk would.

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace runtime::testkit {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        _oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &_oldLimit), 0);
        rlimit limit = _oldLimit;
        limit.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_oldLimit);
        std::signal(SIGXFSZ, _oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _oldLimit{};
    void (*_oldHandler)(int) = nullptr;
};

} // namespace runtime::testkit
