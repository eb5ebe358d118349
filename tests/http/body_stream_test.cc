// A request body made while it is sent (BodyStream), against a real
// loopback server: sent whole with its length announced, read from its first
// byte by every request that carries it (a 307 or 308 redirect), left behind
// by one that turns into a GET (303), and a stream that stops the request
// stops it before the body is whole, with its own message.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "http/http_client.h"
#include "support/test_http_server.h"

namespace lumbra {
namespace {

using testing::RecordedRequest;
using testing::Reply;
using testing::TestHttpServer;

// `text`, handed out in pieces of at most `piece` bytes; with `fail_at`,
// stops the request once that many bytes were handed out.
class TextStream final : public BodyStream {
 public:
  TextStream(std::string text, std::size_t piece, std::size_t fail_at = std::string::npos)
      : text_(std::move(text)), piece_(piece), fail_at_(fail_at) {}

  std::uint64_t size() const override { return text_.size(); }
  bool rewind() override {
    ++rewinds_;
    at_ = 0;
    return true;
  }
  std::ptrdiff_t read(std::span<char> buffer) override {
    if (at_ >= fail_at_) {
      failure_ = "the body could not be made again";
      return -1;
    }
    const std::size_t length = std::min({buffer.size(), piece_, text_.size() - at_, fail_at_ - at_});
    std::memcpy(buffer.data(), text_.data() + at_, length);
    at_ += length;
    return static_cast<std::ptrdiff_t>(length);
  }
  const std::string& failure() const override { return failure_; }
  int rewinds() const { return rewinds_; }

 private:
  std::string text_;
  std::size_t piece_;
  std::size_t fail_at_;
  std::size_t at_ = 0;
  int rewinds_ = 0;
  std::string failure_;
};

std::string large_text() {
  std::string text;
  for (int i = 0; text.size() < (std::size_t{3} << 20); ++i) text += "{\"n\":" + std::to_string(i) + "},";
  return text;
}

HttpRequest post(const TestHttpServer& server, std::string_view path, BodyStream& stream) {
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = server.url(path);
  request.headers.emplace_back("Content-Type", "application/json");
  request.body_stream = &stream;
  return request;
}

// (http_client_test.cc keeps the machine's proxy variables out of the whole
// program.)
class BodyStreamTest : public ::testing::Test {
 protected:
  HttpClient client_ = HttpClient::create({"body-stream-test/1.0", ""}).value();
};

TEST_F(BodyStreamTest, TheBodyIsSentWholeWithItsLengthAnnounced) {
  TestHttpServer server;
  const std::string text = large_text();
  for (const std::size_t piece : {std::size_t{1} << 20, std::size_t{7}}) {
    TextStream stream(text.substr(0, piece == 7 ? 100000 : text.size()), piece);
    const auto response = client_.send(post(server, "/sink", stream));
    ASSERT_TRUE(response) << response.error().description;
    const RecordedRequest request = server.last_request();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("Content-Length"), std::to_string(stream.size()));
    EXPECT_FALSE(request.header("Transfer-Encoding"));
    EXPECT_FALSE(request.header("Expect"));
    EXPECT_TRUE(request.body == text.substr(0, stream.size()));
  }
}

TEST_F(BodyStreamTest, ARedirectThatKeepsTheMethodReadsTheBodyFromItsFirstByte) {
  const std::string text = large_text();
  for (const int status : {307, 308}) {
    SCOPED_TRACE(status);
    TestHttpServer server;
    server.set_handler([&](const RecordedRequest& request) {
      if (request.path() == "/first") return Reply::redirect(server.url("/second"), status);
      return Reply::json("{}");
    });
    TextStream stream(text, 64 << 10);
    const auto response = client_.send(post(server, "/first", stream));
    ASSERT_TRUE(response) << response.error().description;
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_TRUE(requests[0].body == text);
    EXPECT_TRUE(requests[1].body == text);
    EXPECT_EQ(stream.rewinds(), 2);
  }
}

TEST_F(BodyStreamTest, ARedirectToAGetLeavesTheBodyBehind) {
  TestHttpServer server;
  server.set_handler([&](const RecordedRequest& request) {
    if (request.path() == "/first") return Reply::redirect(server.url("/second"), 303);
    return Reply::json("{}");
  });
  TextStream stream("{\"a\":1}", 64);
  const auto response = client_.send(post(server, "/first", stream));
  ASSERT_TRUE(response) << response.error().description;
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].method, "GET");
  EXPECT_EQ(requests[1].body, "");
  EXPECT_FALSE(requests[1].header("Content-Type"));
}

TEST_F(BodyStreamTest, AStreamThatStopsTheRequestLeavesTheServerNoCompleteRequest) {
  TestHttpServer server;
  const std::string text = large_text();
  for (const std::size_t fail_at : {std::size_t{0}, std::size_t{1} << 20, text.size() - 1}) {
    SCOPED_TRACE(fail_at);
    TextStream stream(text, 64 << 10, fail_at);
    const auto response = client_.send(post(server, "/sink", stream));
    ASSERT_FALSE(response);
    EXPECT_EQ(response.error().stage, HttpFailure::Stage::Source);
    EXPECT_EQ(response.error().description, "the body could not be made again");
  }
  EXPECT_EQ(server.request_count(), 0u);
  // The client serves the next request as before.
  TextStream whole("{}", 64);
  ASSERT_TRUE(client_.send(post(server, "/sink", whole)));
  EXPECT_EQ(server.last_request().body, "{}");
}

}  // namespace
}  // namespace lumbra
