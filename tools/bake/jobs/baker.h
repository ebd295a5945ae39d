#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "bake/jobs/job.h"

namespace glintrove::bake {

/// Texts by name, in name order: the SHA-256 of files or of folders of code.
using Digests = std::map<std::string, std::string>;

/// Runs jobs on every core into one output folder, and skips those whose outputs are up to date.
class Baker {
public:
    /// Told of each job that was redone, with how many of its batch are finished.
    using Progress = std::function<void(std::string_view job, size_t finished, size_t total)>;

    Baker(std::filesystem::path output, Digests code, Progress progress = {});

    /// Runs a batch to its end. A job that fails adds to `Errors` and does not stop the others.
    void Run(const Jobs& jobs);

    /// Saves what was baked for the next run. After a run without errors it also deletes the files that
    /// no job makes any more.
    void Finish();

    /// The outputs below a folder of all jobs run so far, by their path below it.
    Digests OutputsIn(std::string_view folder) const;

    const std::filesystem::path& OutputFolder() const { return output; }
    const std::vector<std::string>& Errors() const { return errors; }
    size_t RedoneCount() const { return redoneCount; }

private:
    struct Stamp {
        std::string fingerprint;
        Digests outputs;

        bool operator==(const Stamp&) const = default;
    };

    std::string Fingerprint(const Job& job) const;
    bool IsUpToDate(const Job& job, const std::string& fingerprint) const;
    Stamp Make(const Job& job, std::string fingerprint) const;
    /// True when the job had to be redone.
    bool RunOne(const Job& job);
    void LoadStamps();
    void SaveStamps() const;
    void DeleteLeftovers() const;

    std::filesystem::path output;
    Digests code;
    Progress progress;
    std::map<std::string, Stamp> previous;

    std::mutex mutex;
    std::map<std::string, Stamp> current;
    /// Which job made each output, so that two jobs cannot write one file.
    std::map<std::string, std::string> writers;
    std::vector<std::string> errors;
    size_t redoneCount = 0;
};

}  // namespace glintrove::bake
