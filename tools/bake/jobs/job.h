#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace glintrove::bake {

/// A baked file; its path is relative to the output folder.
struct Output {
    std::string path;
    std::string bytes;
};

/// One unit of baking. It is redone when its inputs, its parameters or its code change.
struct Job {
    /// Unique, and shown with errors: usually the source's path below the content folder.
    std::string name;
    /// The folders of `tools/bake` whose code shapes the result.
    std::vector<std::string> code = {};
    std::vector<std::filesystem::path> inputs = {};
    /// Whatever else the result depends on.
    std::string parameters = {};
    /// Runs on any thread, beside other jobs. Throws with the reason when a source is broken.
    std::function<std::vector<Output>()> make;
};

using Jobs = std::vector<Job>;

}  // namespace glintrove::bake
