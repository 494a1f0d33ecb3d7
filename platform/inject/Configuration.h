#pragma once
// A configuration of the context: maps models, services and signals and binds commands.
// The context applies its configurations in the order they were given, when it initialises.

namespace inject {

class Context;

class Configuration {
public:
    Configuration() = default;
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;
    virtual ~Configuration() = default;

    virtual void configure(Context& context) = 0;
};

} // namespace inject
