#pragma once
// An HTTPS server on 127.0.0.1 for tests: a fresh self-signed certificate for "127.0.0.1" made
// at start (written as a PEM file a client can be told to trust), a port the system picks, and
// one canned answer for every request. Nothing leaves the machine.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "support/TempDir.h"

namespace sawari::test {

class LoopbackHttpsServer {
public:
    LoopbackHttpsServer();
    ~LoopbackHttpsServer();
    LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
    LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;

    // False (with the reason) when the certificate or the socket could not be made.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    std::string Address(const std::string& path = "/config.json") const;
    // The certificate to trust, in PEM.
    const std::string& caFile() const { return caFile_; }

    // Every following request gets `status` with `body`.
    void Answer(std::string body, int status = 200);
    // Requests are accepted and read but never answered (the client's time limit ends them).
    void Silent();
    int requests() const { return requests_.load(); }

private:
    struct Tls;
    void Serve();
    void Handle(int client);

    TempDir dir_;
    std::string caFile_;
    std::string error_;
    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};  // a pipe that ends the accept loop
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::mutex lock_;
    std::string body_;
    int status_ = 200;
    bool silent_ = false;
    std::unique_ptr<Tls> tls_;
    std::thread thread_;
};

}  // namespace sawari::test
