// Mail clients over loopback against an endless in-process server that
// answers at once, so the figures are the client's own cost.
// Aims: a message with a 1 MB attachment sent in 20 ms (50 a second), and
// received in 20 ms; a small message sent on an open session in 3.3 ms
// (300 a second); a 16 MB line without a break received as fast as 16 MB
// of normal lines; 16 MB received by the POP3 client within twice the time
// a plain socket read of the same bytes from the same server takes.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "office/mail/internet_mail.h"
#include "office/mail/pop3_client.h"
#include "office/mail/smtp_client.h"
#include "office/mail/wire_base64.h"

namespace {

using namespace qn::office;

// Answers SMTP or POP3 commands line by line for one connection at a time.
class EndlessServer {
 public:
  explicit EndlessServer(bool pop3, std::string message = {})
      : pop3_(pop3), message_(std::move(message)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 4);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { run(); });
    const auto path = std::filesystem::temp_directory_path() /
                      ("qn_mail_bench_services_" + std::to_string(::getpid()) + (pop3 ? "p" : "s"));
    std::ofstream(path) << (pop3 ? "pop3 " : "smtp ") << port_ << "/tcp\n";
    ::setenv("QN_SERVICES_FILE", path.c_str(), 1);
  }
  int port() const { return port_; }
  ~EndlessServer() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }

 private:
  void answer(int c, const std::string& text) { ::send(c, text.data(), text.size(), MSG_NOSIGNAL); }
  void run() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int c = ::accept(fd_, nullptr, nullptr);
      answer(c, pop3_ ? "+OK\r\n" : "220 ready\r\n");
      std::string in;
      bool data = false;
      char buf[1 << 16];
      while (!stop_) {
        pollfd q{c, POLLIN, 0};
        if (::poll(&q, 1, 20) <= 0) continue;
        const ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        in.append(buf, static_cast<std::size_t>(n));
        for (;;) {
          if (data) {
            const auto end = in.find("\r\n.\r\n");
            if (end == std::string::npos) break;
            in.erase(0, end + 5);
            data = false;
            answer(c, "250 queued\r\n");
            continue;
          }
          const auto lf = in.find('\n');
          if (lf == std::string::npos) break;
          const std::string line = in.substr(0, lf + 1);
          in.erase(0, lf + 1);
          if (pop3_) {
            if (line.rfind("LIST", 0) == 0) {
              answer(c, "+OK 1 " + std::to_string(message_.size()) + "\r\n");
            } else if (line.rfind("RETR", 0) == 0) {
              answer(c, "+OK\r\n" + message_ + ".\r\n");
            } else {
              answer(c, "+OK\r\n");
            }
          } else if (line == "DATA\r\n") {
            data = true;
            answer(c, "354 go\r\n");
          } else {
            answer(c, "250 ok\r\n");
          }
        }
      }
      ::close(c);
    }
  }

  bool pop3_;
  std::string message_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

std::string random_bytes(std::size_t n) {
  std::mt19937 rng(7);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(rng());
  return s;
}

void BM_SendWithMegabyteAttachment(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "qn_mail_bench";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "one.bin", std::ios::binary) << random_bytes(1 << 20);
  EndlessServer server(false);
  SmtpClient client(socket_connector());
  if (client.login("127.0.0.1", "Ann", "a@t", "", "", 10).code != 0) state.SkipWithError("login");
  for (auto _ : state) {
    if (client.send("b@t", "", "", "File", "Here it is.\n", "one.bin", dir.string() + "/").code !=
        0) {
      state.SkipWithError("send");
      break;
    }
  }
  client.logout();
}
BENCHMARK(BM_SendWithMegabyteAttachment)->Unit(benchmark::kMillisecond);

void BM_SendSmallOnOneSession(benchmark::State& state) {
  EndlessServer server(false);
  SmtpClient client(socket_connector());
  if (client.login("127.0.0.1", "Ann", "a@t", "", "", 10).code != 0) state.SkipWithError("login");
  for (auto _ : state) {
    if (client.send("b@t; c@t", "d@t", "", "Note", "A short note.\n", "", "").code != 0) {
      state.SkipWithError("send");
      break;
    }
  }
  client.logout();
}
BENCHMARK(BM_SendSmallOnOneSession)->Unit(benchmark::kMillisecond);

// The message as a real server hands it out: headers, a text part and a
// 1 MB base64 attachment.
std::string megabyte_message() {
  std::string m =
      "From: \"Ann\" <a@t>\r\nTo: b@t\r\nSubject: File\r\nMIME-Version: 1.0\r\n"
      "Content-Type: multipart/mixed; boundary=\"XX\"\r\n\r\n--XX\r\nContent-Type: "
      "text/plain\r\n\r\n"
      "Here it is.\r\n--XX\r\nContent-Type: application/octet-stream; name=\"one.bin\"\r\n"
      "Content-Transfer-Encoding: base64\r\n\r\n";
  append_base64_lines(m, random_bytes(1 << 20));
  m += "--XX--\r\n";
  return m;
}

// Received, parsed by the MIME parser and its attachment saved.
void BM_ReceiveMegabyteMessage(benchmark::State& state) {
  EndlessServer server(true, megabyte_message());
  const auto dir = std::filesystem::temp_directory_path() / "qn_mail_bench_in";
  std::filesystem::create_directories(dir);
  internet_set_attach_dir(dir.string());
  for (auto _ : state) {
    state.PauseTiming();
    internet_logout();
    if (internet_login_pop3("127.0.0.1", "ann", "pw", false, false, 10).code != 0) {
      state.SkipWithError("login");
      break;
    }
    state.ResumeTiming();
    InternetMessage m;
    if (internet_receive(m).code != 0 || m.attachs != "one.bin") {
      state.SkipWithError("receive");
      break;
    }
  }
  internet_logout();
}
BENCHMARK(BM_ReceiveMegabyteMessage)->Unit(benchmark::kMillisecond);

// A 16 MB body as one line without a break (argument 0) or as lines of 76
// characters (1): each byte is looked at once as it arrives, however long
// the line. Aim: the single line no slower than the normal lines.
void BM_ReceiveLineWithoutBreak(benchmark::State& state) {
  std::string body(16 << 20, 'x');
  if (state.range(0) == 1) {
    for (std::size_t i = 76; i + 2 < body.size(); i += 78) body.replace(i, 2, "\r\n");
  }
  std::string message = "Subject: long\r\n\r\n" + body + "\r\n";
  EndlessServer server(true, message);
  for (auto _ : state) {
    state.PauseTiming();
    Pop3Client client(socket_connector());
    if (client.login("127.0.0.1", "ann", "pw", false, false, 10).code != 0) {
      state.SkipWithError("login");
      break;
    }
    state.ResumeTiming();
    std::size_t size = 0;
    const auto r = client.receive([&](std::string_view m) {
      size = m.size();
      return MailResult{};
    });
    if (r.code != 0 || size != message.size()) {
      state.SkipWithError("receive");
      break;
    }
    state.PauseTiming();
    client.logout();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(message.size()));
}
BENCHMARK(BM_ReceiveLineWithoutBreak)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The yardstick of the POP3 read: the reply to RETR of the same 16 MB of
// lines read from the same server by plain receives into one buffer that
// is reused, nothing kept. Aim of BM_ReceiveLineWithoutBreak: within twice
// this time.
void BM_SocketReadSameBytes(benchmark::State& state) {
  std::string body(16 << 20, 'x');
  for (std::size_t i = 76; i + 2 < body.size(); i += 78) body.replace(i, 2, "\r\n");
  const std::string message = "Subject: long\r\n\r\n" + body + "\r\n";
  EndlessServer server(true, message);
  const std::size_t reply = 5 + message.size() + 3;  // "+OK\r\n", the message, ".\r\n"
  std::vector<char> buffer(1 << 16);
  for (auto _ : state) {
    state.PauseTiming();
    auto connection = socket_connector()("127.0.0.1", server.port(), 1000);
    char greeting[16];
    if (!connection || connection->receive(greeting, sizeof greeting) <= 0) {
      state.SkipWithError("connect");
      break;
    }
    state.ResumeTiming();
    connection->send("RETR 1\r\n", 1000);
    std::size_t got = 0;
    while (got < reply) {
      if (connection->wait(10000) != qn::platform::WaitResult::kReadable) break;
      const long n = connection->receive(buffer.data(), buffer.size());
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (got != reply) {
      state.SkipWithError("read");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(message.size()));
}
BENCHMARK(BM_SocketReadSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
