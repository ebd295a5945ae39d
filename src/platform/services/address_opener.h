#pragma once

#include <string>
#include <string_view>

namespace glintrove {

/// Whether the text is an http or https address without blanks or control characters.
bool IsWebAddress(std::string_view address);

/// Shows a web address to the player.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    /// Refuses anything but a web address, since addresses come from the server.
    bool Open(const std::string& address);

private:
    virtual void Show(const std::string& address) = 0;
};

/// The desktop's stand-in: the game contacts no outside service, so the address goes to the log.
class LoggingAddressOpener : public AddressOpener {
    void Show(const std::string& address) override;
};

}  // namespace glintrove
