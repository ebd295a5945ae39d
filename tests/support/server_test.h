#pragma once

#include <nlohmann/json.hpp>

#include <thread>

#include "core/general_config.h"
#include "platform/files.h"
#include "support/engine_test.h"
#include "support/tls_server.h"

namespace glintrove {

/// An engine whose settings point at a scripted HTTPS server.
class ServerTest : public EngineTest {
protected:
    static constexpr int TS_DIFF = 12345678;
    static constexpr const char* SIGNING_TEXT = "0123456789abcdef";

    ServerTest() {
        Configure({{"RPC_SERVER_BASE_URL", server.Address()},
                   {"[LIVE]APP_SERVER_PUBLIC_KEY_HASH", "another server's"},
                   {"APP_SERVER_PUBLIC_KEY_HASH", server.Pin()},
                   {"CA_CERTIFICATE", server.CertificatePem()},
                   {"RPC_TS_DIFF", TS_DIFF},
                   {"RPC_SA", SIGNING_TEXT}});
    }

    void Configure(const nlohmann::json& settings) {
        WriteFile(home / "settings.json", settings.dump());
        GeneralConfig::Load(home / "settings.json");
    }

    /// Runs frames until nothing has been in flight for a few of them.
    void Settle() {
        for (int quiet = 0; quiet < 4; quiet = engine.IsBusy() ? 0 : quiet + 1) {
            Frames();
            if (engine.IsBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    TlsServer server;
};

}  // namespace glintrove
