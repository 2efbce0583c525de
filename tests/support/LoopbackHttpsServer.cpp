/*
 * Runs a small TLS server on a background thread so that tests can make real HTTPS requests to
 * their own machine. The constructor prepares the certificate, the listening socket and a wake-up
 * pipe, then starts Serve, which passes clients one at a time to Handle. Answer and Silent change
 * the reply from the test's thread, and Handle copies it under the same lock. The destructor
 * raises a flag, wakes the thread through the pipe and joins it before closing the descriptors.
 */
#include "support/LoopbackHttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace sawari::test {

struct LoopbackHttpsServer::Tls {
    SSL_CTX* ctx = nullptr;
    ~Tls() {
        if (ctx) SSL_CTX_free(ctx);
    }
};

namespace {
// Takes the oldest entry off the calling thread's OpenSSL error queue, so it reports the first
// failure still queued, not the latest.
std::string OpenSslError(const char* what) {
    char text[256] = {};
    ERR_error_string_n(ERR_get_error(), text, sizeof text);
    return std::string(what) + ": " + text;
}

// The certificate is passed as both issuer and subject because it signs itself. The "hash" value
// is computed from the subject's public key, so the key must be set before this runs. X509_add_ext
// stores a copy, which is why the extension is freed here either way.
bool AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    bool added = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return added;
}

// A P-256 key and a day-long self-signed certificate naming 127.0.0.1.
std::string MakeCertificate(SSL_CTX* ctx, const std::string& pemPath) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    if (!key) return OpenSslError("key");
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    if (!cert) return OpenSslError("certificate");
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    if (!AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE") ||
        !AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1") ||
        !AddExtension(cert.get(), NID_subject_key_identifier, "hash")) {
        return OpenSslError("extension");
    }
    // Signing comes after every field is set because the signature covers them; a later change
    // would make it invalid.
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) return OpenSslError("signing");
    // The context takes its own references, so the local key and certificate can be released on
    // return.
    if (SSL_CTX_use_certificate(ctx, cert.get()) != 1 ||
        SSL_CTX_use_PrivateKey(ctx, key.get()) != 1) {
        return OpenSslError("server identity");
    }
    FILE* f = std::fopen(pemPath.c_str(), "w");
    if (!f) return "cannot write " + pemPath;
    bool written = PEM_write_X509(f, cert.get()) == 1;
    std::fclose(f);
    return written ? std::string() : OpenSslError("PEM");
}
}  // namespace

LoopbackHttpsServer::LoopbackHttpsServer() : caFile_(dir_ / "loopback-ca.pem") {
    // OpenSSL writes with write(): a client that hangs up early must not end the test program.
    signal(SIGPIPE, SIG_IGN);
    tls_ = std::make_unique<Tls>();
    tls_->ctx = SSL_CTX_new(TLS_server_method());
    if (!tls_->ctx) {
        error_ = OpenSslError("context");
        return;
    }
    error_ = MakeCertificate(tls_->ctx, caFile_);
    if (!error_.empty()) return;
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname reads the choice back into the same
    // struct for port_.
    at.sin_port = 0;
    socklen_t length = sizeof at;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
        listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &length) != 0 ||
        pipe(wake_) != 0) {
        error_ = "cannot listen on 127.0.0.1";
        return;
    }
    port_ = ntohs(at.sin_port);
    // Started last, once everything Serve reads is in place. After an earlier return thread_ is
    // not joinable, and the destructor skips the join.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpsServer::~LoopbackHttpsServer() {
    stop_.store(true);
    if (wake_[1] >= 0) {
        char byte = 1;
        [[maybe_unused]] ssize_t n = write(wake_[1], &byte, 1);
    }
    if (thread_.joinable()) thread_.join();
    for (int fd : {listener_, wake_[0], wake_[1]}) {
        if (fd >= 0) close(fd);
    }
}

std::string LoopbackHttpsServer::Address(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpsServer::Answer(std::string body, int status) {
    std::lock_guard<std::mutex> hold(lock_);
    body_ = std::move(body);
    status_ = status;
    silent_ = false;
}

void LoopbackHttpsServer::Silent() {
    std::lock_guard<std::mutex> hold(lock_);
    silent_ = true;
}

void LoopbackHttpsServer::Serve() {
    while (!stop_.load()) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) continue;
        // The byte is never read, so the pipe stays readable: it ends a wait in Handle and then
        // this one too.
        if (fds[1].revents) break;
        if (!(fds[0].revents & POLLIN)) continue;
        int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        Handle(client);
        close(client);
    }
}

void LoopbackHttpsServer::Handle(int client) {
    // A short limit on each read so a client that stops talking cannot hold the server.
    timeval limit{2, 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    SSL* ssl = SSL_new(tls_->ctx);
    if (!ssl) return;
    SSL_set_fd(ssl, client);
    if (SSL_accept(ssl) == 1) {
        std::string request;
        char buffer[2048];
        // Stops at the blank line that ends the headers, so a request body is not waited for.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            int n = SSL_read(ssl, buffer, sizeof buffer);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        requests_.fetch_add(1);
        std::string body;
        int status = 200;
        bool silent = false;
        {
            // Copied so that the lock is not held while writing, and Answer need not wait for a
            // slow client.
            std::lock_guard<std::mutex> hold(lock_);
            body = body_;
            status = status_;
            silent = silent_;
        }
        if (silent) {
            // Hold the connection open until the client gives up or the server stops.
            pollfd fds[2] = {{client, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            poll(fds, 2, 10000);
        } else {
            // Status 404 with the body {} gives "HTTP/1.1 404 Error" and a Content-Length of 2.
            std::string reply =
                "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Error") +
                "\r\nContent-Type: application/json\r\nContent-Length: " +
                std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
            SSL_write(ssl, reply.data(), static_cast<int>(reply.size()));
            SSL_shutdown(ssl);
        }
    }
    // SSL_set_fd does not hand over ownership of the descriptor, so Serve still closes it.
    SSL_free(ssl);
}

}  // namespace sawari::test
