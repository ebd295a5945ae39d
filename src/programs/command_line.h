#pragma once

#include <CLI/CLI.hpp>

#include <iostream>

#include "platform/paths.h"

namespace glintrove {

/// Reads the command line into the options of `app` and runs `body`. Whatever goes wrong is told in one line.
inline int RunProgram(CLI::App& app, int argc, char** argv, const std::function<void()>& body) {
    app.set_version_flag("--version", app.get_name() + " " + std::string(ProgramVersion()));
    try {
        app.parse(argc, argv);
        body();
        return 0;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << app.get_name() << ": " << error.what() << " (see --help)\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return 1;
    }
}

}  // namespace glintrove
