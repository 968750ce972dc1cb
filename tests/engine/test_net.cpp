/*
 * Checks hashing, percent-encoding and the curl-based HTTP client, the last against real sockets
 * on loopback. The hashing and encoding tests compare tables of inputs with fixed results. The
 * client tests start a small server on its own thread, post to the address it reports, and collect
 * the outcomes with a blocking poll. The server and the test thread share a stop flag and a locked
 * list of received requests, which a test can read to see what went over the wire. A server has to
 * outlive the clients that talk to it, except where a dead port is the point.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/http.h"
#include "engine/net/sha1.h"
#include "engine/net/url.h"

namespace {

TEST(Sha1, HexDigestOfUtf8Bytes) {
  struct Case {
    const char* text;
    const char* hex;
  };
  // The third text ends in the two UTF-8 bytes of one accented letter, so its digest holds only if
  // the hash runs over the bytes as stored.
  const Case cases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"Colony \xC3\xA9", "8b08cf7d4c197aa4d36007227e1fef80958143bd"},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::sha1_hex(c.text), c.hex) << c.text;
}

TEST(PercentEncode, KeepsOnlyUnreservedBytes) {
  struct Case {
    // A std::string rather than a pointer, because one case begins with a zero byte. Its explicit
    // length of 2 keeps that byte and the 0xFF after it.
    std::string text;
    const char* encoded;
  };
  const Case cases[] = {
      {"a b&c=d", "a%20b%26c%3Dd"}, {"", ""},
      {"AZaz09-._~", "AZaz09-._~"}, {"/?#+%", "%2F%3F%23%2B%25"},
      {"caf\xC3\xA9", "caf%C3%A9"}, {std::string("\0\xff", 2), "%00%FF"},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::percent_encode(c.text), c.encoded) << c.text;
}

// A one-connection-at-a-time HTTP server on 127.0.0.1 with a random port.
// It answers each request through `answer`, or holds the connection open
// without answering when `answer` is empty.
class LocalServer {
 public:
  struct Request {
    std::string head;
    std::string body;
  };
  using Answer = std::function<std::string(const Request&)>;

  // The port stays 0 in the address, so the kernel picks a free one and getsockname reads it back.
  // Listening starts before the constructor returns, so a client may connect at once and wait in
  // the backlog.
  explicit LocalServer(Answer answer) : answer_(std::move(answer)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
      ADD_FAILURE() << "cannot start the local server";
    }
    port_ = ntohs(addr.sin_port);
    // Started last, when the listener and port are set, since serve() uses the listener straight
    // away.
    thread_ = std::thread([this] { serve(); });
  }
  ~LocalServer() {
    // The flag must be set before the join, or serve() would loop for ever. The listener is closed
    // after the join, so the thread never polls a descriptor that is gone.
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Returns a copy made under the lock, because the server thread may be appending at the same
  // moment.
  std::vector<Request> requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  // Waits at most 20 ms, which bounds how long a loop takes to notice stop_. A hang-up also counts
  // as readable; the recv that follows then reports it.
  bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 20) > 0;
  }

  // The next connection is accepted after handle() returns, so a held connection keeps later ones
  // waiting in the backlog.
  void serve() {
    while (!stop_) {
      if (!readable(listener_)) continue;
      int conn = ::accept(listener_, nullptr, nullptr);
      if (conn < 0) continue;
      handle(conn);
      ::close(conn);
    }
  }

  // Collects bytes until the head and the announced body are complete, records the request, then
  // replies or holds. A client that leaves before that is not recorded.
  void handle(int conn) {
    std::string data;
    size_t head_end = std::string::npos;
    size_t body_size = 0;
    while (!stop_) {
      if (!readable(conn)) continue;
      char buf[4096];
      ssize_t n = ::recv(conn, buf, sizeof buf, 0);
      if (n <= 0) return;  // the client hung up
      data.append(buf, static_cast<size_t>(n));
      // The search stops once the blank line is found, so a blank line inside the body cannot move
      // head_end.
      if (head_end == std::string::npos &&
          (head_end = data.find("\r\n\r\n")) != std::string::npos) {
        size_t cl = data.find("Content-Length: ");
        // The name, colon and space take 16 characters, so the number starts at cl + 16. A match
        // beyond head_end belongs to the body and is ignored; without the header the body size
        // stays 0.
        if (cl != std::string::npos && cl < head_end) body_size = std::stoul(data.substr(cl + 16));
      }
      // The 4 is the blank line's "\r\n\r\n". A head of 100 bytes with a body of 3 is complete at
      // 107 bytes.
      if (head_end != std::string::npos && data.size() >= head_end + 4 + body_size) break;
    }
    // The loop also ends on stop_, and then head_end may still be npos and must not be used for
    // slicing.
    if (stop_) return;
    Request req{data.substr(0, head_end), data.substr(head_end + 4, body_size)};
    {
      // Recorded before the answer goes out, so a client that has its reply can count on
      // requests() listing it. The braces release the lock before the answer is made.
      std::lock_guard lock(mutex_);
      requests_.push_back(req);
    }
    if (!answer_) {
      while (!stop_) {  // hold the connection until the client gives up
        char buf[256];
        if (readable(conn) && ::recv(conn, buf, sizeof buf, 0) <= 0) return;
      }
      return;
    }
    // Runs on the server thread, not the test's. MSG_NOSIGNAL on the send makes a client that has
    // hung up an error return instead of a SIGPIPE that would end the test program.
    const std::string reply = answer_(req);
    ::send(conn, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  Answer answer_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<Request> requests_;
  std::thread thread_;
};

// The length counts the body's bytes, and "Connection: close" matches serve(), which closes the
// connection after one reply.
std::string http_reply(int status, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) +
         " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
         body;
}

class CurlClientTest : public ::testing::Test {
 protected:
  // Loopback traffic must not go to a proxy that the environment names.
  static void SetUpTestSuite() {
    for (const char* var :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
      ::unsetenv(var);
    }
  }
};

TEST_F(CurlClientTest, PostsAndDeliversEachAnswerOnceWithItsId) {
  LocalServer server([](const LocalServer::Request& req) {
    // Echoes the request line and the body, so the reply text alone shows what the client sent.
    const std::string path = req.head.substr(0, req.head.find("\r\n"));
    return http_reply(200, path + "|" + req.body);
  });
  auto client = eng::make_curl_client(5000);
  EXPECT_EQ(client->poll(true).size(), 0u) << "nothing in flight: returns at once";
  EXPECT_EQ(client->post(server.url("/handle_score.php?player=a%20b&score=12"), ""), 1);
  EXPECT_EQ(client->post(server.url("/second"), "x=1"), 2);

  // This one call must bring both answers, in the order they were posted.
  const auto replies = client->poll(true);
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0].id, 1);
  EXPECT_TRUE(replies[0].ok);
  EXPECT_EQ(replies[0].status, 200);
  EXPECT_EQ(replies[0].text, "POST /handle_score.php?player=a%20b&score=12 HTTP/1.1|");
  EXPECT_EQ(replies[1].id, 2);
  EXPECT_EQ(replies[1].text, "POST /second HTTP/1.1|x=1");
  EXPECT_TRUE(client->poll(true).empty());

  const auto seen = server.requests();
  ASSERT_EQ(seen.size(), 2u);
  // An empty body is still a POST with an explicit zero length.
  EXPECT_NE(seen[0].head.find("Content-Length: 0"), std::string::npos);
}

TEST_F(CurlClientTest, ErrorStatusIsAnAnswer) {
  LocalServer server([](const LocalServer::Request&) { return http_reply(404, "nope"); });
  auto client = eng::make_curl_client(5000);
  client->post(server.url("/x"), "");
  const auto replies = client->poll(true);
  ASSERT_EQ(replies.size(), 1u);
  // Here ok means that an answer arrived, whatever its status says.
  EXPECT_TRUE(replies[0].ok);
  EXPECT_EQ(replies[0].status, 404);
  EXPECT_EQ(replies[0].text, "nope");
}

TEST_F(CurlClientTest, TransportFailuresGiveNoAnswer) {
  // A port that was just free: the connection is refused.
  std::string refused_url;
  {
    // The inner scope ends before any post, which closes the listener and leaves a port where
    // nobody listens.
    LocalServer closed([](const LocalServer::Request&) { return std::string(); });
    refused_url = closed.url("/x");
  }
  LocalServer silent(nullptr);  // accepts, never answers: the timeout ends it
  auto client = eng::make_curl_client(300);
  const long refused = client->post(refused_url, "");
  const long timed_out = client->post(silent.url("/x"), "");
  // Even a scheme that is refused gets an id, and its failure arrives through poll() like the
  // others, in its place in the order.
  const long bad_scheme = client->post("file:///etc/hostname", "");

  const auto replies = client->poll(true);
  ASSERT_EQ(replies.size(), 3u);
  for (const auto& r : replies) {
    EXPECT_FALSE(r.ok) << r.id;
    EXPECT_EQ(r.status, 0) << r.id;
    EXPECT_EQ(r.text, "") << r.id;
  }
  EXPECT_EQ(replies[0].id, refused);
  EXPECT_EQ(replies[1].id, timed_out);
  EXPECT_EQ(replies[2].id, bad_scheme);
}

TEST_F(CurlClientTest, DestroyingWithRequestsInFlightStopsCleanly) {
  LocalServer silent(nullptr);
  {
    auto client = eng::make_curl_client(5000);
    // With a silent server and a long timeout, these requests are still pending when the scope
    // ends, so the client's destructor has to end them.
    for (int i = 0; i < 3; ++i) client->post(silent.url("/x"), "");
  }  // aborts the running request, drops the queued ones
  // The count is 0 when the client goes away before the server has read a whole request, and 1
  // otherwise.
  EXPECT_LE(silent.requests().size(), 1u);
}

}  // namespace
