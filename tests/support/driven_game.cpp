/*
 * Drives a game in a child process: each command goes out as one line of JSON, and one line of
 * JSON comes back. Waits, taps and queries go through Send, which turns a missing or failed answer
 * into an exception. The process pointer is the state they share: Launch sets it, while Quit, Kill
 * and an unanswered Send clear it. The home folder outlives the process, so a relaunched game
 * finds what the last run left there.
 */
#include "support/driven_game.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>

#include "platform/files.h"
#include "platform/paths.h"

namespace glintrove {

using namespace std::chrono_literals;
using nlohmann::json;

DrivenGame::DrivenGame(std::filesystem::path settingsFile, Options options)
    : settingsFile(std::move(settingsFile)), options(std::move(options)) {
    Launch();
}

DrivenGame::~DrivenGame() {
    // Evidence comes before Quit, since a screenshot needs a process that still answers. An
    // exception must not leave a destructor, least of all while another one unwinds the stack, so
    // it becomes a test failure here.
    try {
        // An exception in flight is not yet recorded as a failure of the test, so HasFailure alone
        // would miss it.
        if (std::uncaught_exceptions() > 0 || testing::Test::HasFailure()) KeepEvidence();
        Quit();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

std::filesystem::path DrivenGame::ArtifactFolder() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "unnamed";
    return ProgramFolder().parent_path() / "journeys" / name;
}

void DrivenGame::Launch() {
    std::vector<std::string> command{"env",
                                     "LC_ALL=" + options.locale,
                                     ProgramFolder() / "glintrove-drive",
                                     "--settings",
                                     settingsFile,
                                     "--home",
                                     Home(),
                                     "--seed",
                                     std::to_string(options.seed)};
    // The account is passed once only: the exchange empties the option, so a Relaunch starts the
    // game without this argument.
    if (!options.account.empty()) command.insert(command.end(), {"--account", std::exchange(options.account, {})});
    if (options.isRealTime) command.emplace_back("--realtime");
    if (options.isDeveloperMode) command.emplace_back("--dev");
    process = std::make_unique<Process>(command, Process::Options{.isPiped = true, .errorFile = home / "stderr.txt"});
}

void DrivenGame::Quit() {
    if (!process) return;
    // Moving the process out first leaves the member null, so a second Quit, such as the
    // destructor's, returns at once.
    const std::unique_ptr<Process> ending = std::move(process);
    ending->WriteLine(R"({"do":"quit"})");
    EXPECT_EQ(ending->Wait(60s), 0) << ReadFile(home / "stderr.txt").value_or("");
    // A test that has already failed is spared a second failure with the whole log in it.
    if (!testing::Test::HasFailure()) {
        EXPECT_EQ(LogText().find("[error]"), std::string::npos) << LogText();
    }
}

void DrivenGame::KillDuring(const json& command, std::chrono::milliseconds delay) {
    process->WriteLine(command.dump());
    // The answer to the command is left unread, as the process goes away with it in Kill.
    process->Wait(delay);
    Kill();
}

void DrivenGame::Kill() {
    process->Signal(SIGKILL);
    process.reset();
}

void DrivenGame::Relaunch() {
    // After Kill or KillDuring there is no process and Quit does nothing, so this restarts a
    // crashed game as well as a running one.
    Quit();
    Launch();
}

json DrivenGame::Send(const json& command) {
    // No process, a failed write and a missing line all come out as nullopt. The process is then
    // dropped, so that the destructor neither asks it for a screenshot nor waits for it to quit.
    const auto line = process && process->WriteLine(command.dump()) ? process->ReadLine(600s) : std::nullopt;
    if (!line) {
        process.reset();
        throw std::runtime_error("The game did not answer " + command.dump() + "\n" +
                                 ReadFile(home / "stderr.txt").value_or(""));
    }
    json answer = json::parse(*line);
    // This comes before the check of "ok", so that the errors are reported even when the command
    // failed and the throw below ends the test.
    if (answer.contains("logged_errors")) ADD_FAILURE() << "The game logged " << answer["logged_errors"].dump(2);
    if (!answer.at("ok"))
        throw std::runtime_error(command.dump() + " failed: " + answer.at("error").get<std::string>());
    return answer;
}

void DrivenGame::Step(float seconds) {
    Send({{"do", "step"}, {"seconds", seconds}});
}

void DrivenGame::WaitFor(const std::string& name, float seconds) {
    Send({{"do", "wait"}, {"name", name}, {"seconds", seconds}});
}

void DrivenGame::WaitForText(const std::string& text, float seconds) {
    Send({{"do", "wait"}, {"text", text}, {"seconds", seconds}});
}

void DrivenGame::WaitUntilGone(const std::string& name, float seconds) {
    Send({{"do", "wait"}, {"name", name}, {"until", "gone"}, {"seconds", seconds}});
}

void DrivenGame::WaitUntilTappable(const std::string& name, float seconds) {
    Send({{"do", "wait"}, {"name", name}, {"until", "tappable"}, {"seconds", seconds}});
}

void DrivenGame::Tap(const std::string& name, float seconds) {
    WaitUntilTappable(name, seconds);
    Send({{"do", "tap"}, {"name", name}});
}

void DrivenGame::TapText(const std::string& text, float seconds) {
    Send({{"do", "wait"}, {"text", text}, {"until", "tappable"}, {"seconds", seconds}});
    Send({{"do", "tap"}, {"text", text}});
}

void DrivenGame::TapAt(Vec2 pixel) {
    Send({{"do", "tap"}, {"x", pixel.x}, {"y", pixel.y}});
}

void DrivenGame::Drag(Vec2 from, Vec2 to, float seconds) {
    Send({{"do", "drag"}, {"from", {from.x, from.y}}, {"to", {to.x, to.y}}, {"seconds", seconds}});
}

void DrivenGame::Type(const std::string& text) {
    Send({{"do", "type"}, {"text", text}});
}

void DrivenGame::PressKey(const std::string& key) {
    Send({{"do", "key"}, {"key", key}});
}

void DrivenGame::Pause() {
    Send({{"do", "pause"}});
}

void DrivenGame::Resume() {
    Send({{"do", "resume"}});
}

std::vector<SeenNode> DrivenGame::Nodes(const json& command) {
    const json answer = Send(command);
    std::vector<SeenNode> nodes;
    for (const json& node : answer.at("nodes")) {
        const json& rect = node.at("rect");
        nodes.push_back({node.at("path"), node.at("name"), node.at("tag"), node.at("text"),
                         Rect{rect.at(0), rect.at(1), rect.at(2), rect.at(3)}, node.at("tappable"), node.at("fill")});
    }
    return nodes;
}

std::vector<SeenNode> DrivenGame::Tree() {
    return Nodes({{"do", "tree"}});
}

std::vector<SeenNode> DrivenGame::FindAll(const std::string& name) {
    return Nodes({{"do", "tree"}, {"name", name}});
}

SeenNode DrivenGame::Find(const std::string& name) {
    const std::vector<SeenNode> all = FindAll(name);
    // When several nodes share the name, the first one in the game's answer is taken.
    if (all.empty()) throw std::runtime_error("\"" + name + "\" is not shown");
    return all.front();
}

bool DrivenGame::ShowsText(const std::string& text) {
    return !Nodes({{"do", "tree"}, {"text", text}}).empty();
}

void DrivenGame::Shot(const std::string& name) {
    Send({{"do", "shot"}, {"file", ArtifactFolder() / (name + ".png")}});
}

std::string DrivenGame::LogText() const {
    return ReadFile(home / "glintrove.log").value_or("");
}

void DrivenGame::KeepEvidence() {
    // The home folder's name keeps the evidence of two games apart when one test runs both.
    const std::string name = "failure-" + Home().filename().string();
    WriteFile(ArtifactFolder() / (name + ".log"), LogText());
    // A game that was killed or stopped answering leaves only its log.
    if (process) Shot(name);
    std::cerr << "Kept " << (ArtifactFolder() / name).string() << ".log and .png\n";
}

}  // namespace glintrove
