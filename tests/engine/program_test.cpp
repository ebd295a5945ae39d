/*
 * Starts the built game with options or surroundings that must stop it, and checks its exit code
 * and its one line of error output. Preferences are tested on a file of their own, reopened once
 * intact and once cut short.
 */
#include <gmock/gmock.h>

#include "engine/assets/preferences.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "support/temp_folder.h"

namespace glintrove {
namespace {

using namespace std::chrono_literals;

TEST(GameProgram, WhatKeepsItFromStartingIsToldInOneLine) {
    const TempFolder folder;
    // A plain file, so no folder can be made at "file/home" below it.
    WriteFile(folder / "file", "");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--home", folder / "home"}, "no display"},
        {{"--home", folder / "file/home"}, "cannot write to the folder"},
        {{"--home", folder / "home", "--profile", "../other"}, "cannot be a path"},
        {{"--sideways"}, "--sideways"},
    };
    for (const auto& [options, reason] : cases) {
        // env -i clears the environment, so the game inherits no display setting from whoever runs
        // the tests.
        std::vector<std::string> command{"env", "-i", ProgramFolder() / "glintrove"};
        command.insert(command.end(), options.begin(), options.end());
        // Emptied for each case, so the line count covers one run only.
        WriteFile(folder / "errors", "");
        Process game(command, {.errorFile = folder / "errors"});
        // Optional also fails when Wait returns no exit code.
        EXPECT_THAT(game.Wait(60s), testing::Optional(testing::AnyOf(1, 2)));
        const std::string errors = *ReadFile(folder / "errors");
        EXPECT_THAT(errors, testing::HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
}

TEST(Preferences, OutliveTheProgramAndSurviveDamage) {
    const TempFolder folder;
    const std::filesystem::path file = folder / "preferences.json";
    {
        Preferences preferences(file);
        preferences.SetFloat("Music", 1);
        preferences.SetInt("count", 3);
        preferences.SetString("name", "小安");
    }
    // The first object is gone by now, so these values can only come from the file.
    const Preferences again(file);
    EXPECT_EQ(again.GetFloat("Music"), 1);
    EXPECT_EQ(again.GetInt("count"), 3);
    EXPECT_EQ(again.GetString("name"), "小安");
    // A value of another type counts as missing and gives the default.
    EXPECT_EQ(again.GetInt("name", -1), -1);

    // Twenty bytes end in the middle of the JSON; loading must then start without the old values
    // rather than throw.
    WriteFile(file, ReadFile(file)->substr(0, 20));
    EXPECT_FALSE(Preferences(file).HasKey("Music"));
}

}  // namespace
}  // namespace glintrove
