#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace glintrove {

/// Code that takes bytes from outside. Whatever they are, it must neither crash, throw nor log an error.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    /// Well-formed inputs to start from.
    virtual std::vector<std::string> Seeds() = 0;
    virtual void Run(std::string_view input) = 0;
};

using FuzzTargets = std::map<std::string, std::unique_ptr<FuzzTarget> (*)()>;

/// By name, which is also the folder under `tests/fuzz/kept` of the inputs that once broke it.
FuzzTargets AllFuzzTargets();

}  // namespace glintrove
