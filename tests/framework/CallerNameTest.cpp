/*
 * Feeds compiler-made function signatures to callerName() and checks the short "Class.method" text
 * that comes back.
 */
#include "framework/runtime/CallerName.h"

#include <gtest/gtest.h>

TEST(CallerName, KeepsClassAndMethodOfACompilerSignature) {
    struct Case {
        const char* signature;
        const char* name;
    };
    // Namespaces, return types, parameters and template arguments are dropped, and of nested
    // classes the innermost stays. A constructor gives the class alone, a destructor both parts.
    // Free functions, lambdas and an empty signature give the text "null", not a null pointer. The
    // operators are here because their own brackets must not be taken for template arguments or a
    // parameter list.
    const Case cases[] = {
        {"void app::view::HomeScreen::show(int, double)", "HomeScreen.show"},
        {"app::view::HomeScreen::HomeScreen()", "HomeScreen"},
        {"app::view::HomeScreen::~HomeScreen()", "HomeScreen.~HomeScreen"},
        {"void Global::run() const", "Global.run"},
        {"static std::vector<int> app::Foo<T>::make() [with T = int]", "Foo.make"},
        {"app::Foo<T>::Foo() [with T = std::map<int, int>]", "Foo"},
        {"std::map<int, std::basic_string<char> > app::Model::table() &", "Model.table"},
        {"const char* app::Model::name()", "Model.name"},
        {"bool app::Point::operator<(const app::Point&) const", "Point.operator<"},
        {"void app::Functor::operator()(int)", "Functor.operator()"},
        {"void app::Outer<T>::Inner::go() [with T = int]", "Inner.go"},
        {"void {anonymous}::Local::m()", "Local.m"},
        {"void app::helper()", "null"},
        {"void {anonymous}::helper()", "null"},
        {"int main()", "null"},
        {"app::Model::load()::<lambda()>", "null"},
        {"", "null"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(framework::callerName(c.signature), c.name) << c.signature;
    }
}
