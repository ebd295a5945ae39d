// The libFuzzer program. `scripts/fuzz` runs it as: glintrove-fuzz CORPUS --target=NAME [libFuzzer's options]

#include <iostream>

#include "fuzz/fuzz_target.h"
#include "platform/files.h"
#include "platform/log.h"

using namespace glintrove;

// Declared by hand because this program has its own main and starts libFuzzer from it.
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*run)(const uint8_t* data, size_t size));

int main(int argc, char** argv) {
    constexpr std::string_view OPTION = "--target=";
    const FuzzTargets targets = AllFuzzTargets();
    // The option is read from the second argument alone, so the corpus must come first.
    const std::string option = argc > 2 ? argv[2] : "";
    const auto chosen = option.starts_with(OPTION) ? targets.find(option.substr(OPTION.size())) : targets.end();
    if (chosen == targets.end()) {
        for (const auto& [name, create] : targets) std::cout << name << '\n';
        // Listing the names is a success when nothing was asked for, and an error when the target
        // is missing or unknown.
        return argc == 1 ? 0 : 2;
    }

    Log::SetConsoleLevel(LogLevel::Error);
    const LogListener listener([](LogLevel level, const std::string&) {
        // Aborting turns a logged error into a crash, which libFuzzer reports with its input.
        if (level == LogLevel::Error) std::abort();
    });
    // Static, so that the callback needs no capture and converts to a plain function pointer.
    static const std::unique_ptr<FuzzTarget> target = chosen->second();
    if (const std::filesystem::path corpus = argv[1]; std::filesystem::is_directory(corpus)) {
        int number = 0;
        for (const std::string& seed : target->Seeds()) WriteFile(corpus / ("seed-" + std::to_string(++number)), seed);
    }
    return LLVMFuzzerRunDriver(&argc, &argv, [](const uint8_t* data, size_t size) {
        target->Run({reinterpret_cast<const char*>(data), size});
        return 0;
    });
}
