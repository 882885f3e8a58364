#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Scour::Testing {

// An HTTP server on 127.0.0.1 for one test, answering from its own thread with what the test set for each
// path. Unknown paths get 404.
class LocalWebServer {
public:
    LocalWebServer();
    ~LocalWebServer();
    LocalWebServer(const LocalWebServer&) = delete;
    LocalWebServer& operator=(const LocalWebServer&) = delete;

    int Port() const { return m_port; }
    // "http://127.0.0.1:PORT" followed by the path.
    std::string Url(const std::string& path) const;

    void Serve(const std::string& path, std::string body, int status = 200,
               std::string contentType = "application/octet-stream");
    // Accepts the request and never answers while the server runs.
    void Stall(const std::string& path);
    // Claims `claimedLength` bytes, sends `body` (fewer) and drops the connection.
    void Truncate(const std::string& path, std::string body, size_t claimedLength);
    void Redirect(const std::string& path, const std::string& location);
    void Forget(const std::string& path);
    int Hits(const std::string& path) const;
    int TotalHits() const;

private:
    struct Route {
        enum class Kind { Body, Stall, Truncate, Redirect } kind = Kind::Body;
        std::string body;
        int status = 200;
        std::string contentType;
        size_t claimedLength = 0;
    };

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    std::map<std::string, Route> m_routes;
    std::map<std::string, int> m_hits;
};

}  // namespace Scour::Testing
