/*
 * Opens good and bad addresses through a subclass whose Show only records them, so the test sees
 * what Open lets through without displaying anything.
 */
#include "platform/services/address_opener.h"

#include <gtest/gtest.h>

namespace glintrove {
namespace {

class RecordingOpener : public AddressOpener {
public:
    std::vector<std::string> shown;

private:
    void Show(const std::string& address) override { shown.push_back(address); }
};

TEST(AddressOpener, ShowsOnlyWebAddressesWithoutBlanksOrControls) {
    RecordingOpener opener;
    for (const char* address : {"https://example.org/a?b=1", "http://127.0.0.1:80"}) {
        EXPECT_TRUE(opener.Open(address)) << address;
    }
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://a", "HTTPS://a", "https",
                                "https://a b", "https://a;\nrm -rf ~", "https://a\t", " https://a"}) {
        EXPECT_FALSE(opener.Open(address)) << address;
    }
    // Comparing the whole list also proves that no refused address reached Show, which the return
    // values alone would not tell.
    EXPECT_EQ(opener.shown, (std::vector<std::string>{"https://example.org/a?b=1", "http://127.0.0.1:80"}));
}

}  // namespace
}  // namespace glintrove
