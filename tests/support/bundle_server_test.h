#pragma once

#include "engine/scene/routine.h"
#include "platform/zip.h"
#include "support/engine_test.h"
#include "support/tls_server.h"

namespace glintrove {

/// A running engine whose bundle manager points at an asset server of the test's own.
class BundleServerTest : public EngineTest {
protected:
    struct Published {
        std::string name;
        std::vector<ZipEntry> files;
        std::string dependency = {};
    };

    BundleServerTest();

    /// Serves these bundles and a manifest of them.
    void Publish(const std::vector<Published>& bundles);
    int DownloadsOf(const std::string& bundle) const;

    void Run(Routine routine);

    template <class Work>
    void Await(const Work& work) {
        while (work.IsRunning()) Frames();
    }

    TlsServer server;
};

}  // namespace glintrove
