#pragma once
// What the test objects did, in order, for tests that check an order of events.

#include <string>
#include <vector>

namespace inject::testkit {

struct Journal {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
};

} // namespace inject::testkit
