// The answer body as it comes off the wire: which coding is decoded, a gzip
// stream that must be whole, and the bound on what is kept.

#include "http/body_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/test_http_server.h"

namespace lumbra {
namespace {

using testing::gzip_bytes;
using testing::zlib_bytes;
using Outcome = BodyReader::Outcome;

// Feeds `wire` in pieces of `piece` bytes, as libcurl hands them over.
Outcome read_all(BodyReader& reader, std::string_view wire, std::size_t piece) {
  for (std::size_t at = 0; at < wire.size(); at += piece) {
    const Outcome outcome = reader.add(wire.substr(at, piece));
    if (outcome != Outcome::Ok) return outcome;
  }
  return reader.finish();
}

TEST(BodyCodingTest, OnlyGzipIsDecoded) {
  const struct {
    const char* header;
    BodyCoding coding;
  } cases[] = {
      {"gzip", BodyCoding::Gzip},      {"GZIP", BodyCoding::Gzip},
      {"Gzip", BodyCoding::Gzip},      {" gzip\t", BodyCoding::Gzip},
      {"x-gzip", BodyCoding::Gzip},    {"X-Gzip", BodyCoding::Gzip},
      {"", BodyCoding::Identity},      {"identity", BodyCoding::Identity},
      {"deflate", BodyCoding::Identity}, {"br", BodyCoding::Identity},
      {"zstd", BodyCoding::Identity},  {"compress", BodyCoding::Identity},
      {"gzip, br", BodyCoding::Identity}, {"gzip, gzip", BodyCoding::Identity},
      {"gzipx", BodyCoding::Identity}, {"x-gzip2", BodyCoding::Identity},
  };
  for (const auto& c : cases) EXPECT_EQ(body_coding(c.header), c.coding) << "'" << c.header << "'";
}

TEST(BodyReaderTest, WholeGzipStreamIsDecodedInAnyPieces) {
  const std::string text = R"({"books":[)" + std::string(70000, ' ') + "1]}";
  const std::string wire = gzip_bytes(text);
  for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{16384}, wire.size()}) {
    BodyReader reader(BodyCoding::Gzip);
    ASSERT_EQ(read_all(reader, wire, piece), Outcome::Ok) << piece;
    EXPECT_EQ(reader.text(), text) << piece;
  }
}

TEST(BodyReaderTest, GzipStreamCutShortIsUndecodable) {
  const std::string text = R"({"ok":true,"applied":{"books":12,"bookmarks":40}})" + std::string(3000, ' ');
  const std::string wire = gzip_bytes(text);
  // The trailer (CRC-32 and length) is the last 8 bytes.
  const struct {
    const char* what;
    std::size_t kept;
  } cases[] = {
      {"no trailer", wire.size() - 8},
      {"half a trailer", wire.size() - 4},
      {"one trailer byte short", wire.size() - 1},
      {"cut inside the compressed data", wire.size() / 2},
      {"only the member header", 10},
      {"part of the member header", 3},
  };
  for (const auto& c : cases) {
    BodyReader reader(BodyCoding::Gzip);
    EXPECT_EQ(read_all(reader, std::string_view(wire).substr(0, c.kept), 5), Outcome::Undecodable)
        << c.what;
  }
}

TEST(BodyReaderTest, DataThatIsNoGzipIsUndecodable) {
  const std::string plain = R"({"a":1})";
  for (const std::string& wire :
       {plain, zlib_bytes(plain), gzip_bytes(plain) + "trailing garbage", gzip_bytes(plain) + '\0'}) {
    BodyReader reader(BodyCoding::Gzip);
    EXPECT_EQ(read_all(reader, wire, 4096), Outcome::Undecodable) << wire.size();
  }
}

TEST(BodyReaderTest, ConsecutiveGzipMembersAreOneBody) {
  BodyReader reader(BodyCoding::Gzip);
  ASSERT_EQ(read_all(reader, gzip_bytes("[1,") + gzip_bytes("2]"), 3), Outcome::Ok);
  EXPECT_EQ(reader.text(), "[1,2]");
}

TEST(BodyReaderTest, EmptyBodyIsEmptyInEveryCoding) {
  for (const BodyCoding coding : {BodyCoding::Identity, BodyCoding::Gzip}) {
    BodyReader reader(coding);
    EXPECT_EQ(reader.finish(), Outcome::Ok);
    EXPECT_EQ(reader.text(), "");
  }
}

TEST(BodyReaderTest, IdentityBodyIsKeptByteForByte) {
  const std::string wire = zlib_bytes("not decoded") + std::string("\0\xff", 2);
  BodyReader reader(BodyCoding::Identity);
  ASSERT_EQ(read_all(reader, wire, 3), Outcome::Ok);
  EXPECT_EQ(reader.text(), wire);
}

// What a server announces may be wrong: the body is the same whatever it
// says. A body no longer than announced is kept in the one piece of memory
// made at its first bytes, with room for a message around it; that piece is
// never larger than the bound allows, whatever was announced.
TEST(BodyReaderTest, AnnouncedBodyIsKeptInOnePieceWithRoomAfterIt) {
  std::string body;
  for (int line = 0; body.size() < 300000; ++line) body += "<p>line " + std::to_string(line) + "</p>\n";
  constexpr std::size_t kLimit = 1 << 20;
  const struct {
    const char* what;
    std::size_t announced;
    bool one_piece;
  } cases[] = {
      {"exactly", body.size(), true},
      {"more", body.size() + 5000, true},
      {"beyond the bound", kLimit * 4, true},
      {"beyond any memory", std::size_t{1} << 60, true},
      {"less", body.size() / 3, false},
      {"nothing", 0, false},
  };
  for (const auto& c : cases) {
    BodyReader reader(BodyCoding::Identity, kLimit);
    reader.announce(c.announced);
    ASSERT_EQ(reader.add(std::string_view(body).substr(0, 100)), Outcome::Ok) << c.what;
    const char* const storage = reader.text().data();
    ASSERT_EQ(read_all(reader, std::string_view(body).substr(100), 16384), Outcome::Ok) << c.what;
    EXPECT_EQ(reader.text(), body) << c.what;
    EXPECT_LE(reader.text().capacity(), std::max(body.size(), kLimit + kBodyFrameRoom)) << c.what;
    if (c.one_piece) {
      EXPECT_EQ(reader.text().data(), storage) << c.what;
      EXPECT_GE(reader.text().capacity(), body.size() + kBodyFrameRoom) << c.what;
    }
  }
}

TEST(BodyReaderTest, BodyUpToTheBoundIsKeptAndOneByteMoreIsRefused) {
  constexpr std::size_t kLimit = 100000;
  const std::string exact(kLimit, 'a');
  for (const BodyCoding coding : {BodyCoding::Identity, BodyCoding::Gzip}) {
    const std::string at_limit = coding == BodyCoding::Gzip ? gzip_bytes(exact) : exact;
    const std::string over = coding == BodyCoding::Gzip ? gzip_bytes(exact + "a") : exact + "a";

    BodyReader fits(coding, kLimit);
    ASSERT_EQ(read_all(fits, at_limit, 1000), Outcome::Ok);
    EXPECT_EQ(fits.text().size(), kLimit);

    BodyReader too_large(coding, kLimit);
    EXPECT_EQ(read_all(too_large, over, 1000), Outcome::TooLarge);
    EXPECT_LE(too_large.text().size(), kLimit);
  }
}

TEST(BodyReaderTest, GzipBombStopsAtTheBoundWithoutInflatingFurther) {
  // 64 MiB of zeros compress to about 64 KiB; the reader keeps at most the
  // bound and refuses everything after the first byte past it.
  const std::string wire = gzip_bytes(std::string(kMaxBodyBytes + 1, '\0'));
  ASSERT_LT(wire.size(), std::size_t{1} << 20);
  BodyReader reader(BodyCoding::Gzip);
  EXPECT_EQ(read_all(reader, wire, 16384), Outcome::TooLarge);
  EXPECT_LE(reader.text().size(), kMaxBodyBytes);
  EXPECT_EQ(reader.add("more"), Outcome::TooLarge);
  EXPECT_EQ(reader.finish(), Outcome::TooLarge);
}

TEST(BodyReaderTest, WireBytesAreBoundedEvenWhenTheyInflateToNothing) {
  // Gzip members of an empty text: bytes that never grow the body.
  const std::string empty_member = gzip_bytes("");
  std::string wire;
  while (wire.size() <= 1000) wire += empty_member;
  BodyReader reader(BodyCoding::Gzip, 1000);
  EXPECT_EQ(read_all(reader, wire, empty_member.size()), Outcome::TooLarge);
}

}  // namespace
}  // namespace lumbra
