/*
 * Keeps a list of the living expectations and checks each error line against their texts as it is
 * logged.
 */
#include "support/expected_errors.h"

#include <gtest/gtest.h>

#include <vector>

namespace glintrove {
namespace {

std::vector<ExpectedError*> expectations;

}  // namespace

ExpectedError::ExpectedError(std::string text) : text(std::move(text)) {
    expectations.push_back(this);
}

ExpectedError::~ExpectedError() {
    std::erase(expectations, this);
    EXPECT_TRUE(wasLogged) << "No error was logged that contains: " << text;
}

void FailOnUnexpectedError(LogLevel level, const std::string& line) {
    if (level != LogLevel::Error) return;
    bool isExpected = false;
    for (ExpectedError* expectation : expectations) {
        // The loop runs on after a match, so one line satisfies every living expectation whose
        // text it contains.
        if (line.find(expectation->text) != std::string::npos) isExpected = expectation->wasLogged = true;
    }
    EXPECT_TRUE(isExpected) << "An error was logged: " << line;
}

}  // namespace glintrove
