// The online ranking against a real HTTP server on the loopback address that
// checks each post's signature with a test key: the exact request it gets,
// and what the player is shown for every kind of answer or failure.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <thread>

#include "battle/day/day_system.h"
#include "frontend/pause/pause_menu.h"
#include "frontend/ranking/ranking_settings.h"
#include "game_harness.h"

namespace {

using namespace frontend_test;

// The tag travels openly in the query, while the key goes only into the hash. Client and server
// are given the same pair, so a mismatch comes from how the request was built.
constexpr const char* kTag = "a1b2c3d4e5f60718293a4b5c6d7";
constexpr const char* kKey = "7e57c0ffee7e57c0ffee7e57c0f";

// Gives the digest as 40 lower-case hex digits, the form the posted hash is compared in.
std::string sha1_of(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(text.data(), text.size(), digest, &len, EVP_sha1(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // The high half of each byte comes first: 0xc8 gives 12 and 8, written "c8".
  for (unsigned int i = 0; i < len; ++i) out += {kHex[digest[i] >> 4], kHex[digest[i] & 15]};
  return out;
}

// The ranking service's stand-in: it keeps every request it gets and
// answers "thanks NAME" to a post whose hash matches, "bad hash" otherwise,
// unless the test gives an answer of its own.
class RankingServer {
 public:
  struct Seen {
    // The target is the path and query as sent, still percent-encoded, so tests can check the
    // exact encoding.
    std::string method, target, body;
    bool hash_ok;
  };

  // Takes the server by pointer so that a test can pass the TLS subclass and keep the same
  // handler.
  explicit RankingServer(
      std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : server_(std::move(server)) {
    server_->Post("/handle_score.php", [this](const httplib::Request& req, httplib::Response& res) {
      // Parameter values arrive decoded, so the hash is checked over the name as typed and not
      // over its encoded form.
      const std::string name = req.get_param_value("player");
      const std::string score = req.get_param_value("score");
      // Key, name and score are joined with nothing between them: the name "a b&c=d" on day 12 is
      // signed as the key followed by "a b&c=d12".
      const bool ok = req.get_param_value("tagid") == kTag &&
                      req.get_param_value("hash") == sha1_of(kKey + name + score);
      {
        std::lock_guard lock(mutex_);
        seen_.push_back({req.method, req.target, req.body, ok});
      }
      res.status = status_;
      // An empty answer_ selects the built-in reply, so answer_with cannot be used to send an
      // empty body.
      res.set_content(answer_.empty() ? (ok ? "thanks " + name : "bad hash") : answer_,
                      "text/plain");
    });
    // Binding happens before the thread starts, so the port is known and address() is valid once
    // the constructor returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    // Started in the constructor's body, when the members declared after the thread, which the
    // handler uses, are already initialised.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
  }
  ~RankingServer() {
    // Stopping makes the listening call return. Without it the join would wait forever, and
    // destroying an unjoined thread would end the program.
    server_->stop();
    thread_.join();
  }

  // Call this before the game posts: the handler reads both fields without taking the mutex.
  void answer_with(std::string text, int status = 200) {
    answer_ = std::move(text);
    status_ = status;
  }
  std::string address(const char* scheme = "http") const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_);
  }
  // Returns a copy made under the lock, so the test can go through it while the server is still
  // running.
  std::vector<Seen> seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<Seen> seen_;
  std::string answer_;
  int status_ = 200;
};

// A port on the loopback address: `listening` takes connections into its
// backlog and never answers them; otherwise nothing listens there.
class SilentPort {
 public:
  explicit SilentPort(bool listening) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and the system picks a free one. getsockname then reads back which
    // one it was.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // With a backlog the system completes the connection itself, so the client connects and then
    // waits in vain. Closing the socket keeps only the number, and connecting to it is refused.
    if (listening) {
      ::listen(fd_, 8);
    } else {
      ::close(fd_);
      // Marks the socket as closed, so the destructor does not close the same descriptor again.
      fd_ = -1;
    }
  }
  ~SilentPort() {
    if (fd_ >= 0) ::close(fd_);
  }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1;
  int port_ = 0;
};

class Ranking : public ::testing::Test {
 protected:
  // The settings live outside any Game, so they are cleared before and after each test to keep one
  // test's server out of the next.
  void SetUp() override { frontend::override_ranking_settings({}); }
  void TearDown() override { frontend::override_ranking_settings({}); }

  static void point_at(const std::string& address) {
    frontend::override_ranking_settings({address, kTag, kKey});
  }

  // Day `day` reached; the pause menu opened; the post button released
  // with `name` typed into the prompt; one frame more for the answer.
  static void post(Game& g, const std::string& name, double day) {
    enter_level(g);
    // The day is what gets posted as the score, so day 12 appears as score=12.
    g.w().first<battle::o_daysystem>()->day = day;
    g.back_key();
    // A failed assertion here returns from this helper only, and the calling test goes on.
    ASSERT_TRUE(g.w().exists<frontend::o_AddRankingButton>());
    // Queued before the tap, because the prompt takes its text while the button is being handled.
    g.platform().typed.push_back(name);
    tap(g, kPostDay);
    g.step();
  }
  // The placeholder differs from "null", so a test can tell no message at all from a reported
  // failure.
  static std::string shown(Game& g) {
    return g.platform().messages.empty() ? "(nothing)" : g.platform().messages.back();
  }
};

TEST_F(Ranking, ANameWithSpacesAndSeparatorsReachesTheServiceAsOneSignedValue) {
  RankingServer server;
  point_at(server.address());
  Game g;
  post(g, "a b&c=d", 12);
  ASSERT_EQ(g.platform().prompts.size(), 1u);
  EXPECT_EQ(g.platform().prompts[0], "Add Your Colony Name Below");
  const auto seen = server.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  // The space, & and = must arrive as %20, %26 and %3D. Left raw, the last two would split the
  // name into further parameters.
  EXPECT_EQ(seen[0].target, std::string("/handle_score.php?tagid=") + kTag +
                                "&player=a%20b%26c%3Dd&score=12"
                                "&hash=c8e40caffa2b290b886f258d11f82a3fbdb52fd0");
  EXPECT_TRUE(seen[0].body.empty());
  EXPECT_TRUE(seen[0].hash_ok);
  EXPECT_EQ(shown(g), "thanks a b&c=d");
  EXPECT_EQ(g.w().first<frontend::o_AddRankingButton>()->hash,
            "c8e40caffa2b290b886f258d11f82a3fbdb52fd0");
  for (const auto& r : g.w().journal().http) {
    EXPECT_EQ(r.url.find(kKey), std::string::npos) << "the key is never sent";
  }
}

TEST_F(Ranking, AnEmptyNameIsSignedOverTheKeyAndTheScoreAlone) {
  RankingServer server;
  point_at(server.address());
  Game g;
  post(g, "", 12);
  const auto seen = server.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].target, std::string("/handle_score.php?tagid=") + kTag +
                                "&player=&score=12&hash=9d11935671487c6ed65f983d5cccde4263fa38f3");
  EXPECT_TRUE(seen[0].hash_ok);
}

TEST_F(Ranking, EveryByteOfTheNameIsEncodedAndTheNameIsCapped) {
  RankingServer server;
  point_at(server.address());
  Game g;
  // The accented letter is two bytes but one character, so the part before the run of x is 11
  // characters. A cap of 32 leaves room for 21 of the 60.
  const std::string name = "Caf\xC3\xA9\t#%+/?\x01" + std::string(60, 'x');
  post(g, name, 3);
  const auto seen = server.seen();
  ASSERT_EQ(seen.size(), 1u);
  const std::string& t = seen[0].target;
  // Cuts out the text between the two markers; 8 is the length of "&player=".
  const std::string player =
      t.substr(t.find("&player=") + 8, t.find("&score=") - t.find("&player=") - 8);
  // Three plain letters, nine encoded bytes of three characters each and four x make 34.
  EXPECT_EQ(player.substr(0, 34), "Caf%C3%A9%09%23%25%2B%2F%3F%01xxxx");
  // Only hex digits, percent signs and x may remain, so a separator or control byte left raw
  // anywhere in the value would be found.
  EXPECT_EQ(player.find_first_not_of("ABCDEFabcdef0123456789%x"), std::string::npos) << player;
  EXPECT_TRUE(seen[0].hash_ok) << "signed over the name as posted";
  // 32 characters posted; in the box the tab is a space and \x01 is gone.
  EXPECT_EQ(shown(g), "thanks Caf\xC3\xA9 #%+/?" + std::string(21, 'x'));
}

TEST_F(Ranking, AHugeAnswerIsShownCutAndWithoutControlCharacters) {
  RankingServer server;
  // Holds a bell, an escape sequence and a line break. The first two control bytes must vanish and
  // the line break must show as a space, which gives "rank[2J 1 " before the filler.
  std::string huge = "rank\x07\x1b[2J 1\n";
  huge.resize(10 * 1024 * 1024, 'z');
  server.answer_with(huge);
  point_at(server.address());
  Game g;
  post(g, "big", 5);
  const std::string text = shown(g);
  EXPECT_EQ(text.substr(0, 12), "rank[2J 1 zz");
  EXPECT_EQ(text.size(), 203u) << "200 characters and the mark of the cut";
  EXPECT_EQ(text.substr(200), "...");
}

TEST_F(Ranking, FailuresShowNullAndNeverHangTheGame) {
  struct Case {
    const char* what;
    bool listening;
  };
  // The silent server fails by running into the timeout and the refused one fails at connecting,
  // yet the player must see the same text.
  for (const Case c :
       {Case{"a server that never answers", true}, Case{"a refused connection", false}}) {
    SilentPort port(c.listening);
    point_at(port.address());
    Game g(false, /*http_timeout_ms=*/1000);
    const auto t0 = std::chrono::steady_clock::now();
    post(g, "late", 4);
    EXPECT_EQ(shown(g), "null") << c.what;
    // The limit also covers entering the level and opening the menu, so it is well above the
    // one-second timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5)) << c.what;
    g.step(3);
    EXPECT_TRUE(g.w().exists<frontend::object_menu_frame>()) << "the menu runs on";
  }
}

// An answer with an error status is the service failing, whatever its body.
TEST_F(Ranking, AnErrorStatusShowsNullNotItsBody) {
  for (const int status : {500, 404, 403}) {
    RankingServer server;
    server.answer_with("<html>Internal Server Error</html>", status);
    point_at(server.address());
    Game g;
    post(g, "err", 3);
    EXPECT_EQ(shown(g), "null") << status;
    // The request did arrive, and just once: an error status is not tried again.
    EXPECT_EQ(server.seen().size(), 1u) << status;
  }
}

TEST_F(Ranking, ACertificateThatDoesNotVerifyIsRefused) {
  // The process id keeps test runs going on at the same time out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("colony-tls-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
  // Needs the openssl program on the path. The certificate is self-signed, so its name matches the
  // address but no known authority vouches for it.
  const std::string cmd =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
      "-keyout " +
      key + " -out " + cert + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << "openssl makes the certificate";
  {
    // The inner block ends the game and the server before the directory with their certificate is
    // removed.
    RankingServer server(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()));
    point_at(server.address("https"));
    Game g;
    post(g, "secure", 7);
    EXPECT_EQ(shown(g), "null");
    // The handshake fails before a request is sent, so neither the name nor the hash leaves the
    // client.
    EXPECT_TRUE(server.seen().empty()) << "nothing reached the service";
  }
  fs::remove_all(dir);
}

TEST_F(Ranking, WithoutSettingsBothButtonsSaySoAndNothingIsSent) {
  Game g;
  enter_level(g);
  g.back_key();
  tap(g, kPostDay);
  tap(g, kTopColonies);
  ASSERT_EQ(g.platform().messages.size(), 2u);
  EXPECT_EQ(g.platform().messages[0], frontend::kNoRankingText);
  EXPECT_EQ(g.platform().messages[1], frontend::kNoRankingText);
  // The post button checks the settings first and does not ask for a name it could not send.
  EXPECT_TRUE(g.platform().prompts.empty());
  EXPECT_TRUE(g.w().journal().http.empty());
  EXPECT_TRUE(g.platform().urls.empty());
}

TEST_F(Ranking, ThePageButtonOpensTheTop50AndBothWaitForAnOpenQuestion) {
  // No server is needed: the page address is handed to the platform, which records it.
  point_at("https://ranking.test");
  Game g;
  enter_level(g);
  g.back_key();
  tap(g, kSaveAndQuit);
  tap(g, kTopColonies);
  tap(g, kPostDay);
  EXPECT_TRUE(g.platform().urls.empty());
  EXPECT_TRUE(g.platform().prompts.empty());
  // Closing the question is all that changes before the same button works, so it was the question
  // that held it back.
  tap(g, kNo);
  tap(g, kTopColonies);
  ASSERT_EQ(g.platform().urls.size(), 1u);
  EXPECT_EQ(g.platform().urls[0], "https://ranking.test/Tessarine-TOP-50");
}

}  // namespace
