// HttpClient on libcurl: one worker thread runs the requests in the order
// they were posted; the game thread only queues and collects.
#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/net/http.h"

namespace eng {
namespace {

// The answer as far as the game keeps it: a service that sends more than
// `cap` bytes is cut off there rather than read to its end.
struct Body {
  std::string text;
  size_t cap;
  bool cut = false;
};

size_t append_body(char* data, size_t size, size_t count, void* out) {
  auto* body = static_cast<Body*>(out);
  const size_t n = size * count;
  const size_t room = body->cap - body->text.size();
  if (n > room) {
    body->text.append(data, room);
    body->cut = true;
    return 0;  // stops the transfer
  }
  body->text.append(data, n);
  return n;
}

class CurlClient : public HttpClient {
 public:
  CurlClient(long timeout_ms, size_t max_answer)
      : timeout_ms_(timeout_ms),
        max_answer_(max_answer),
        curl_(curl_easy_init()),
        worker_([this] { run(); }) {}

  ~CurlClient() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;  // queued requests are dropped; a running one is aborted
    }
    work_ready_.notify_all();
    worker_.join();
    if (curl_) curl_easy_cleanup(curl_);
  }

  long post(const std::string& url, const std::string& body) override {
    long id;
    {
      std::lock_guard lock(mutex_);
      id = ++last_id_;
      queue_.push_back(Request{id, url, body});
      ++in_flight_;
    }
    work_ready_.notify_one();
    return id;
  }

  std::vector<HttpReply> poll(bool wait) override {
    std::unique_lock lock(mutex_);
    if (wait) all_done_.wait(lock, [this] { return in_flight_ == 0; });
    std::vector<HttpReply> out;
    out.swap(done_);
    return out;
  }

 private:
  struct Request {
    long id;
    std::string url;
    std::string body;
  };

  void run() {
    for (;;) {
      Request req;
      {
        std::unique_lock lock(mutex_);
        work_ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        req = std::move(queue_.front());
        queue_.pop_front();
      }
      HttpReply reply = perform(req);
      {
        std::lock_guard lock(mutex_);
        done_.push_back(std::move(reply));
        --in_flight_;
      }
      all_done_.notify_all();
    }
  }

  static int abort_when_stopping(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<CurlClient*>(self)->stopping_ ? 1 : 0;
  }

  HttpReply perform(const Request& req) {
    HttpReply reply;
    reply.id = req.id;
    if (!curl_) return reply;
    curl_easy_reset(curl_);
    curl_easy_setopt(curl_, CURLOPT_URL, req.url.c_str());
    curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl_, CURLOPT_POST, 1L);
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, req.body.data());
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, timeout_ms_);
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT_MS, timeout_ms_);
    // Certificates are always checked, whatever libcurl's defaults may become.
    curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);  // signals would hit the game thread
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &append_body);
    Body body{{}, max_answer_};
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, &abort_when_stopping);
    curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, this);

    const CURLcode done = curl_easy_perform(curl_);
    // A half-received body is no answer, except one that we cut off ourselves.
    if (done != CURLE_OK && !(done == CURLE_WRITE_ERROR && body.cut)) return reply;
    long status = 0;
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
    reply.ok = true;
    reply.status = static_cast<int>(status);
    reply.text = std::move(body.text);
    return reply;
  }

  const long timeout_ms_;
  const size_t max_answer_;
  CURL* const curl_;  // used by the worker only

  std::mutex mutex_;
  std::condition_variable work_ready_;
  std::condition_variable all_done_;
  std::deque<Request> queue_;
  std::vector<HttpReply> done_;
  long last_id_ = 0;
  size_t in_flight_ = 0;
  std::atomic<bool> stopping_{false};

  std::thread worker_;  // last: starts once everything above exists
};

}  // namespace

std::unique_ptr<HttpClient> make_curl_client(long timeout_ms, size_t max_answer) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  return std::make_unique<CurlClient>(timeout_ms, max_answer);
}

}  // namespace eng
