// The HTTPS client's paths that need no network: no address, no network, a closed loopback
// port, plain http refused, and a tiny loopback server for status and body handling.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/services/common/WorkerCompletion.h"
#include "platform/services/net/HttpsClient.h"
#include "tests/platform/services/StandInFixture.h"

using namespace platform::services;

namespace {

// A listening loopback socket; its port. Closed by the destructor.
class LoopbackSocket {
 public:
  // Binding to port 0 lets the kernel pick a free port, which getsockname then reads back, so
  // tests running side by side do not fight over a fixed number. Once listen has run, a client can
  // connect even before accept is called.
  LoopbackSocket() {
    _fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(_fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    ::listen(_fd, 4);
  }
  ~LoopbackSocket() { Close(); }
  // Setting the descriptor to -1 makes a second call do nothing, so the destructor can follow an
  // explicit Close without closing a number that has since been given to another file.
  void Close() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
  }
  int fd() const { return _fd; }
  int port() const { return _port; }

 private:
  int _fd = -1;
  int _port = 0;
};

// Answers one connection with the given raw response.
class OneShotServer {
 public:
  // The thread uses the socket, the response and the request through this, so it is started in the
  // body, when all members have been built.
  explicit OneShotServer(std::string response) : _response(std::move(response)) {
    _thread = std::thread([this] {
      // Blocks until a client connects or the destructor shuts the socket down; in the second case
      // the thread ends with the request still empty.
      int client = ::accept(_socket.fd(), nullptr, nullptr);
      if (client < 0) return;
      char buffer[4096];
      std::string request;
      // The headers may arrive in several pieces, so they are gathered until the blank line that
      // ends them.
      while (request.find("\r\n\r\n") == std::string::npos) {
        auto n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
        if (request[0] == '\x16') break;  // a TLS handshake: answer it with plain text at once
      }
      _request = request;
      ::send(client, _response.data(), _response.size(), MSG_NOSIGNAL);
      ::shutdown(client, SHUT_RDWR);
      ::close(client);
    });
  }
  // Tests whose client never connects leave the thread blocked in accept. The shutdown wakes it,
  // and without that the join would hang. The descriptor is closed only afterwards, by the socket
  // member's own destructor.
  ~OneShotServer() {
    ::shutdown(_socket.fd(), SHUT_RDWR);
    if (_thread.joinable()) _thread.join();
  }
  std::string Url(const char* scheme = "http") const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(_socket.port()) + "/country";
  }
  const std::string& request() const { return _request; }

 private:
  LoopbackSocket _socket;
  std::string _response;
  std::string _request;
  std::thread _thread;
};

class HttpsClientTest : public standins_test::StandInFixture {
 protected:
  // Runs one Get and frames until its response has been handed to the main thread.
  HttpsResponse Get(HttpsRequest request) {
    // The callback writes to these locals by reference, so the helper waits for the answer before
    // it returns.
    std::optional<HttpsResponse> response;
    bool onMain = false;
    HttpsClient::Get(request, [&](HttpsResponse r) {
      response = std::move(r);
      onMain = engine::MainThread::IsMainThread();
    });
    EXPECT_FALSE(response) << "answered inside the caller's call";
    // The wait is five seconds longer than the request's own time-out, so a slow request ends by
    // its own rule first. The frame that follows is what runs the callback.
    EXPECT_TRUE(WorkerCompletion::WaitIdle(request.timeoutSeconds + 5));
    Frames(1);
    EXPECT_TRUE(response) << "no response";
    EXPECT_TRUE(onMain);
    // An empty response stands in when none came, so the caller's checks can go on without reading
    // an empty optional.
    return response.value_or(HttpsResponse{});
  }
};

TEST_F(HttpsClientTest, EmptyAddressMakesNoRequestAndAnswersWithAFailure) {
  auto r = Get({""});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.error.find("no address"), std::string::npos);
}

TEST_F(HttpsClientTest, UnreachableNetworkAnswersWithAFailureWithoutARequest) {
  OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nDE");
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  HttpsRequest request{server.Url()};
  // With plain http allowed and a live server listening, only the reachability setting is left to
  // make this request fail.
  request.allowPlainHttp = true;
  auto r = Get(request);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "no network");
  EXPECT_TRUE(server.request().empty());
}

TEST_F(HttpsClientTest, ClosedLoopbackPortFailsWellWithinTheTimeOut) {
  int port;
  {
    // The inner block closes the socket before the request, which leaves a port number that was
    // just free and has no listener.
    LoopbackSocket socket;
    port = socket.port();
  }
  HttpsRequest request{"https://127.0.0.1:" + std::to_string(port) + "/"};
  request.timeoutSeconds = 5;
  auto r = Get(request);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpsClientTest, PlainHttpIsRefusedUnlessAllowedAndHttpsToAPlainServerFails) {
  {
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nDE");
    auto refused = Get({server.Url("http")});
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(server.request().empty());
  }
  {
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nDE");
    HttpsRequest request{server.Url("https")};
    request.timeoutSeconds = 5;
    auto r = Get(request);  // no TLS handshake possible
    EXPECT_FALSE(r.ok);
    // The server does send its plain "DE" answer to the handshake, and none of it may show up as a
    // body.
    EXPECT_TRUE(r.body.empty());
  }
}

TEST_F(HttpsClientTest, LoopbackServerAnswersAreTakenByStatusAndSize) {
  // A 404 is not ok but keeps its status and body. Ten bytes against a limit of 4 give status 0
  // and an empty body, not the first four bytes.
  struct Case {
    const char* response;
    std::size_t maxBytes;
    bool ok;
    long status;
    const char* body;
  } cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\nDE\n", 1 << 20, true, 200, "DE\n"},
      {"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnope", 1 << 20, false, 404, "nope"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\nConnection: close\r\n\r\n0123456789", 4, false, 0, ""},
  };
  for (const auto& c : cases) {
    // Each case needs a new server, as one answers a single connection.
    OneShotServer server(c.response);
    HttpsRequest request{server.Url()};
    request.allowPlainHttp = true;
    request.maxBytes = c.maxBytes;
    request.timeoutSeconds = 5;
    auto r = Get(request);
    EXPECT_EQ(r.ok, c.ok) << c.response << " " << r.error;
    EXPECT_EQ(r.status, c.status) << c.response;
    EXPECT_EQ(r.body, c.body) << c.response;
    EXPECT_NE(server.request().find("GET /country"), std::string::npos);
  }
}

}  // namespace
