/*
 * Runs jobs on several threads and skips those whose fingerprint matches the last bake and whose
 * files still exist. `previous` holds the stamps loaded at the start and is not changed by a run,
 * so workers read it without the lock; results, errors and counts are gathered under `mutex`.
 * `Run` may be called repeatedly, with `OutputsIn` between calls to plan jobs from earlier
 * results. `Finish` comes last, to remove leftovers and save the stamps.
 */
#include "bake/jobs/baker.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "bake/jobs/sources.h"
#include "platform/digest.h"
#include "platform/files.h"

namespace glintrove::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* STAMP_FILE = ".stamps.json";

void Write(const fs::path& file, std::string_view bytes) {
    if (!WriteFile(file, bytes)) Fail("cannot write {}", file.string());
}

}  // namespace

Baker::Baker(fs::path output, Digests code, Progress progress)
    : output(std::move(output)), code(std::move(code)), progress(std::move(progress)) {
    LoadStamps();
}

void Baker::Run(const Jobs& jobs) {
    std::atomic<size_t> next = 0;
    size_t finished = 0;
    const auto work = [&] {
        // The atomic counter hands each index to a single worker, and a worker stops when it draws
        // one past the end.
        for (size_t index = next++; index < jobs.size(); index = next++) {
            const bool wasRedone = RunOne(jobs[index]);
            const std::scoped_lock lock(mutex);
            ++finished;
            // Skipped and failed jobs both end here: they count as finished but are not reported.
            if (!wasRedone) continue;
            ++redoneCount;
            if (progress) progress(jobs[index].name, finished, jobs.size());
        }
    };
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying a `jthread` joins it, so this waits for the workers, which use the local
    // variables above and `errors`.
    workers.clear();
    // Failures arrive in the order of thread timing; sorting makes the report repeatable.
    std::ranges::sort(errors);
}

bool Baker::RunOne(const Job& job) {
    try {
        std::string fingerprint = Fingerprint(job);
        const bool isUpToDate = IsUpToDate(job, fingerprint);
        Stamp stamp = isUpToDate ? previous.at(job.name) : Make(job, std::move(fingerprint));
        // Taken after `Make`, so that jobs can work in parallel and just the bookkeeping is
        // serial.
        const std::scoped_lock lock(mutex);
        for (const auto& [path, digest] : stamp.outputs) {
            const auto [writer, isFirst] = writers.emplace(path, job.name);
            if (!isFirst) Fail("{} is made by \"{}\" too", path, writer->second);
        }
        if (!current.emplace(job.name, std::move(stamp)).second) Fail("two jobs have this name");
        return !isUpToDate;
    } catch (const std::exception& error) {
        // The lock in the `try` block is released before this handler starts, so taking the same
        // mutex again does not deadlock.
        const std::scoped_lock lock(mutex);
        errors.push_back(fmt::format("{}: {}", job.name, error.what()));
        return false;
    }
}

// Joins the parameters, the digests of the code folders and the name and content hash of each
// input. Inputs count by file name without their folder, so renaming a file redoes the job but
// moving the whole tree does not.
std::string Baker::Fingerprint(const Job& job) const {
    std::string facts = job.parameters;
    for (const std::string& folder : job.code) {
        if (!code.contains(folder)) Fail("the bake has no code folder \"{}\"", folder);
        facts += code.at(folder);
    }
    for (const fs::path& input : job.inputs) facts += input.filename().string() + Sha256Hex(ReadSource(input));
    return Sha256Hex(facts);
}

// Outputs are tested for presence, not content. A job without outputs depends on its fingerprint
// alone.
bool Baker::IsUpToDate(const Job& job, const std::string& fingerprint) const {
    const auto found = previous.find(job.name);
    return found != previous.end() && found->second.fingerprint == fingerprint &&
           std::ranges::all_of(found->second.outputs,
                               [&](const auto& file) { return fs::exists(output / file.first); });
}

Baker::Stamp Baker::Make(const Job& job, std::string fingerprint) const {
    Stamp stamp{std::move(fingerprint), {}};
    for (const Output& file : job.make()) {
        Write(output / file.path, file.bytes);
        stamp.outputs[file.path] = Sha256Hex(file.bytes);
    }
    return stamp;
}

Digests Baker::OutputsIn(std::string_view folder) const {
    // The slash keeps out folders that merely begin alike. For "server", the output
    // "server/texts/en.json" is found as "texts/en.json".
    const std::string prefix = fmt::format("{}/", folder);
    Digests found;
    for (const auto& [name, stamp] : current) {
        for (const auto& [path, digest] : stamp.outputs) {
            if (path.starts_with(prefix)) found[path.substr(prefix.size())] = digest;
        }
    }
    return found;
}

void Baker::Finish() {
    if (errors.empty()) {
        DeleteLeftovers();
    } else {
        // After an error nothing is deleted. `insert` keeps the new stamps and adds the old ones
        // of jobs that have none, so their files remain known to the next bake.
        current.insert(previous.begin(), previous.end());
    }
    if (current != previous) SaveStamps();
}

void Baker::DeleteLeftovers() const {
    std::set<std::string> wanted;
    for (const auto& [name, stamp] : current) {
        for (const auto& [path, digest] : stamp.outputs) wanted.insert(path);
    }
    for (const auto& [name, stamp] : previous) {
        for (const auto& [path, digest] : stamp.outputs) {
            // Considers paths from old stamps alone, so files the baker did not record stay
            // untouched.
            if (!wanted.contains(path)) fs::remove(output / path);
        }
    }
}

void Baker::LoadStamps() {
    try {
        // Without a stamp file the bake starts from an empty set and makes everything.
        const nlohmann::json stamps = nlohmann::json::parse(ReadFile(output / STAMP_FILE).value_or("{}"));
        for (const auto& [name, stamp] : stamps.items()) {
            previous[name] = {stamp.at("fingerprint").get<std::string>(), stamp.at("outputs").get<Digests>()};
        }
    } catch (const nlohmann::json::exception&) {
        // Entries read before the error are dropped too, so a damaged file leads to a full bake
        // instead of a failure.
        previous.clear();
    }
}

void Baker::SaveStamps() const {
    nlohmann::json stamps = nlohmann::json::object();
    for (const auto& [name, stamp] : current)
        stamps[name] = {{"fingerprint", stamp.fingerprint}, {"outputs", stamp.outputs}};
    Write(output / STAMP_FILE, stamps.dump());
}

}  // namespace glintrove::bake
