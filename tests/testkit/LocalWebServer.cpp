/*
 * Answers HTTP requests on the loopback address with replies that a test sets per path, including
 * stalled, cut-off and redirected ones. The constructor installs one handler for all GET paths,
 * binds a port and starts the listening thread; the destructor wakes stalled requests, stops the
 * server and joins that thread. Routes, hit counts and the stop flag are shared between the test's
 * thread and the server's, so they are accessed under one mutex.
 */
#include "testkit/LocalWebServer.h"

#include <httplib.h>

#include <chrono>
#include <thread>

namespace Scour::Testing {

LocalWebServer::LocalWebServer() : m_server(std::make_unique<httplib::Server>()) {
    m_server->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        Route route;
        bool found = false;
        {
            // The route is copied under the lock and answered after its release. The test can
            // change or forget the path meanwhile without touching this reply, and the stall case
            // below can take the same mutex again.
            std::lock_guard<std::mutex> lock(m_mutex);
            // Counted before the lookup, so requests that end in 404 count as hits too.
            ++m_hits[req.path];
            auto it = m_routes.find(req.path);
            if (it != m_routes.end()) {
                route = it->second;
                found = true;
            }
        }
        if (!found) {
            res.status = 404;
            res.set_content("not here", "text/plain");
            return;
        }
        switch (route.kind) {
            case Route::Kind::Body:
                res.status = route.status;
                res.set_content(route.body, route.contentType.c_str());
                return;
            case Route::Kind::Redirect:
                res.set_redirect(route.body);
                return;
            case Route::Kind::Stall: {
                // Bounded: the server ends with its test.
                std::unique_lock<std::mutex> lock(m_mutex);
                // The wait releases the mutex, so other requests and the test's calls go on during
                // a stall. The predicate also covers a stop that was flagged before the wait
                // began.
                m_stopped.wait_for(lock, std::chrono::seconds(20), [this] { return m_stopping; });
                res.status = 500;
                return;
            }
            case Route::Kind::Truncate: {
                // The provider runs after this handler has returned and `route` is gone, so it
                // captures its own copy of the body.
                const std::string body = route.body;
                res.set_content_provider(route.claimedLength, route.contentType.c_str(),
                                         [body](size_t offset, size_t, httplib::DataSink& sink) {
                                             // With a body of 100 bytes and a claimed length of
                                             // 1000, the call at offset 0 sends the 100 bytes, and
                                             // the next call, at offset 100, returns false and
                                             // ends the transfer 900 bytes short.
                                             if (offset < body.size()) {
                                                 sink.write(body.data() + offset, body.size() - offset);
                                                 return true;
                                             }
                                             return false;  // drops the connection short of the length
                                         });
                return;
            }
        }
    });
    // One request per connection: a kept-alive one would hold the server for seconds when it stops.
    m_server->set_keep_alive_max_count(1);
    // The system picks a free port, so servers of parallel tests do not collide. Binding before
    // the thread starts means m_port is known when the constructor returns.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A stop that comes before the thread is listening is ignored by the server, which then listens for ever
    // (seen: a short test hung at its end). Bounded, in case the listen fails at once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!m_server->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
}

LocalWebServer::~LocalWebServer() {
    {
        // Set under the mutex, so a stalled request cannot miss the wake-up between testing the
        // flag and going to sleep. Without the flag and the notification, the shutdown could wait
        // for the stall's full 20 seconds.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_stopped.notify_all();
    m_server->stop();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

std::string LocalWebServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void LocalWebServer::Serve(const std::string& path, std::string body, int status, std::string contentType) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Route r;
    r.body = std::move(body);
    r.status = status;
    r.contentType = std::move(contentType);
    // Replaces whatever route the path had, of whichever kind. Its hit count is kept apart and
    // goes on.
    m_routes[path] = std::move(r);
}

void LocalWebServer::Stall(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Route r;
    r.kind = Route::Kind::Stall;
    m_routes[path] = std::move(r);
}

void LocalWebServer::Truncate(const std::string& path, std::string body, size_t claimedLength) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Route r;
    r.kind = Route::Kind::Truncate;
    r.body = std::move(body);
    r.claimedLength = claimedLength;
    r.contentType = "application/octet-stream";
    m_routes[path] = std::move(r);
}

void LocalWebServer::Redirect(const std::string& path, const std::string& location) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Route r;
    r.kind = Route::Kind::Redirect;
    r.body = location;
    m_routes[path] = std::move(r);
}

void LocalWebServer::Forget(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Later requests get 404, while the hits counted so far remain.
    m_routes.erase(path);
}

int LocalWebServer::Hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Looked up with find, because the map's index operator would add an entry and cannot be used
    // in a const method.
    auto it = m_hits.find(path);
    return it == m_hits.end() ? 0 : it->second;
}

int LocalWebServer::TotalHits() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    int n = 0;
    for (const auto& [path, hits] : m_hits) {
        n += hits;
    }
    return n;
}

}  // namespace Scour::Testing
