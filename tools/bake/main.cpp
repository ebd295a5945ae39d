/*
 * Reads the command line, bakes the content into the output folder and then, if a sheets folder is
 * given and nothing failed, draws the contact sheets. Each of these passes has its own Baker, so
 * their errors and counts stay apart. One failed job is enough to make the exit code a failure.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>

#include "bake/jobs/baker.h"
#include "bake/steps.h"
#include "bake_code_digests.h"

namespace glintrove::bake {
namespace {

namespace fs = std::filesystem;

/// A terminal gets one line that is rewritten; a log gets a line for each tenth of the work.
void ShowProgress(std::string_view job, size_t finished, size_t total) {
    // With 250 jobs a log gets a line whenever the reported count is a multiple of 25. Batches of
    // ten or fewer log nothing, which also keeps the divisor above zero.
    constexpr size_t LOGGED_LINES = 10;
    if (isatty(STDOUT_FILENO)) {
        fmt::print("\r\033[K[{}/{}] Baking {}{}", finished, total, job, finished == total ? "\n" : "");
    } else if (total > LOGGED_LINES && finished % (total / LOGGED_LINES) == 0) {
        fmt::print("[{}/{}] Baking {}\n", finished, total, job);
    }
    // The terminal line has no newline until the end, so it could stay in the buffer unseen.
    std::fflush(stdout);
}

bool Bake(void (*steps)(Baker&, const fs::path&), const fs::path& content, const fs::path& output) {
    const auto start = std::chrono::steady_clock::now();
    Baker baker(output, CODE_DIGESTS, ShowProgress);
    steps(baker, content);
    // The progress line ends with a newline only if the batch's last job was redone, so what may
    // be left of it is wiped before other text.
    if (isatty(STDOUT_FILENO)) fmt::print("\r\033[K");
    for (const std::string& error : baker.Errors()) fmt::print(stderr, "bake error: {}\n", error);
    if (baker.RedoneCount() > 0) {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        fmt::print("Baked {} job(s) into {} in {:.1f} s\n", baker.RedoneCount(), output.string(), elapsed.count());
    }
    return baker.Errors().empty();
}

int Main(int argc, char** argv) {
    std::string source;
    std::string output;
    std::string sheets;
    CLI::App options("Bakes Glintrove's content into bundles and built-in resources.");
    options.add_option("--source", source, "The content folder")->required()->check(CLI::ExistingDirectory);
    options.add_option("--output", output, "The folder to bake into")->required();
    options.add_option("--sheets", sheets, "Also draw contact sheets into this folder");
    CLI11_PARSE(options, argc, argv);

    const bool succeeded = Bake(BakeContent, source, output) && (sheets.empty() || Bake(BakeSheets, source, sheets));
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace glintrove::bake

int main(int argc, char** argv) {
    // Failed jobs are collected in `Errors`; this catches what is thrown outside them, such as
    // while the steps are planned.
    try {
        return glintrove::bake::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
