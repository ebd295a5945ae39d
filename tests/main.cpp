#include <gmock/gmock.h>

#include "support/expected_errors.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const glintrove::LogListener listener(glintrove::FailOnUnexpectedError);
    return RUN_ALL_TESTS();
}
