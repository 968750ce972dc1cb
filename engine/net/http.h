#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct HttpReply {
  long id = 0;       // the id that post() gave the request
  bool ok = false;   // the request completed with an HTTP answer, of any status
  int status = 0;    // HTTP status, 0 when there was none
  std::string text;  // the answer's body
};

// HTTP POST off the game thread. post() returns at once; the answer is picked
// up by poll() on the game thread, which the world turns into an asynchronous
// event. With wait = true, poll() first waits for every request in flight
// (up to its timeout), which makes headless runs deterministic: an answer
// always arrives in the frame after the request.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual long post(const std::string& url, const std::string& body) = 0;
  virtual std::vector<HttpReply> poll(bool wait) = 0;
};

// A client backed by libcurl on a worker thread, with a timeout per request.
// TLS certificates and host names are always verified. An answer longer than
// `max_answer` bytes is kept only up to there.
std::unique_ptr<HttpClient> make_curl_client(long timeout_ms = 10000,
                                             size_t max_answer = 64 * 1024);

}  // namespace eng
