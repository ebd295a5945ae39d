#pragma once

#include <string>

#include "platform/log.h"

namespace glintrove {

/// An error in the log fails the running test, unless one of these is alive and the line contains its text.
/// It fails the test in turn when no such line came.
class ExpectedError {
public:
    explicit ExpectedError(std::string text);
    ~ExpectedError();
    ExpectedError(const ExpectedError&) = delete;
    ExpectedError& operator=(const ExpectedError&) = delete;

private:
    friend void FailOnUnexpectedError(LogLevel level, const std::string& line);

    std::string text;
    bool wasLogged = false;
};

void FailOnUnexpectedError(LogLevel level, const std::string& line);

}  // namespace glintrove
