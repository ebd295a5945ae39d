#pragma once

#include "backend/api/web_server.h"
#include "backend/rooms/room_service.h"
#include "platform/backend_folder.h"
#include "platform/file_lock.h"

namespace glintrove::backend {

/// The whole backend: it serves from construction to destruction, and tells clients how to reach it.
class Backend {
public:
    struct Options {
        /// An IPv4 address; "0.0.0.0" stands for every one of this machine's.
        std::string listenAddress = "127.0.0.1";
        /// For HTTPS and for the rooms. 0 takes the ports of the last run if they are free, and else any.
        uint16_t port = 0;
    };

    /// Throws, with a message for the user, when it cannot serve.
    Backend(const BackendFolder& folder, const Options& options);

private:
    void WriteClientSettings(const BackendFolder& folder, const std::string& host, const Identity& identity) const;

    std::optional<FileLock> ownership;
    std::optional<Catalogue> catalogue;
    std::optional<Database> database;
    std::optional<GameApi> api;
    std::optional<RoomService> rooms;
    std::optional<WebServer> web;
    std::optional<FileLock> serving;
};

}  // namespace glintrove::backend
