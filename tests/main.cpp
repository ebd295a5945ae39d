#include <gmock/gmock.h>

#include "support/expected_errors.h"

int main(int argc, char** argv) {
    setenv("LC_ALL", "C.UTF-8", 1);  // The game follows the system's language, and the tests read its English.
    testing::InitGoogleMock(&argc, argv);
    const glintrove::LogListener listener(glintrove::FailOnUnexpectedError);
    return RUN_ALL_TESTS();
}
