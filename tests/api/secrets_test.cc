// Keeping the configured token and the server URL's password out of what the
// tool prints: texts from the server, JSON answers, URLs in messages.

#include "api/secrets.h"

#include <gtest/gtest.h>

#include "json/parse_json.h"

namespace lumbra {
namespace {

Config with_secrets(std::string token, std::string server_url = "https://api.lumbra.app") {
  Config config;
  config.authorization = std::move(token);
  config.server_url = std::move(server_url);
  return config;
}

TEST(MaskSecretsTest, EveryOccurrenceOfTheTokenIsReplaced) {
  const Config config = with_secrets("lmb_0123456789abcdef");
  const struct {
    std::string text;
    std::string masked;
  } cases[] = {
      {"Authorization: Bearer lmb_0123456789abcdef\nHost: x\n",
       "Authorization: Bearer [token]\nHost: x\n"},
      {"lmb_0123456789abcdeflmb_0123456789abcdef", "[token][token]"},
      {R"({"echo":"Bearer lmb_0123456789abcdef","n":1})", R"({"echo":"Bearer [token]","n":1})"},
      // Escapes that spell the token inside a JSON string are seen through.
      {R"({"echo":"lmb_\u00301234567\u0038\u0039abcdef"})", R"({"echo":"[token]"})"},
      {R"(["\u006cmb_0123456789abcdef \"quoted\"\n"])", R"(["[token] \"quoted\"\n"])"},
      // The key of a member is a string like any other.
      {R"({"lmb_0123456789abcdef":true})", R"({"[token]":true})"},
      // Neither a shorter nor a longer neighbour is the token.
      {"lmb_0123456789abcde", "lmb_0123456789abcde"},
      {"<html>lmb_0123456789abcdef</html>", "<html>[token]</html>"},
      // As a redirect target or a host name gives it back: percent-encoded
      // (either hex case), in other letter cases, or both.
      {"error sending request for url (http://127.0.0.1:1/?t=lmb%5F0123456789abcdef)",
       "error sending request for url (http://127.0.0.1:1/?t=[token])"},
      {"%6c%6D%62%5f%30123456789ABCDEF", "[token]"},
      {"http://LMB_0123456789ABCDEF.example/", "http://[token].example/"},
      {R"({"location":"lmb%5f0123456789abcdef"})", R"({"location":"[token]"})"},
      {"lmb%5F0123456789abcde lmb%5G0123456789abcdef", "lmb%5F0123456789abcde lmb%5G0123456789abcdef"},
  };
  for (const auto& c : cases) EXPECT_EQ(mask_secrets(c.text, config), c.masked) << c.text;
}

TEST(MaskSecretsTest, TextWithoutASecretIsUnchangedByteForByte) {
  const Config config = with_secrets("lmb_0123456789abcdef");
  for (const std::string& text :
       {std::string(R"({"a":"\u006cmb_\"x\"","b":[1.5e3,-2]})"), std::string("plain \\ text \"open"),
        std::string("bad \xff bytes\0inside", 17), std::string()}) {
    EXPECT_EQ(mask_secrets(text, config), text);
  }
}

TEST(MaskSecretsTest, TokenShorterThanEightBytesIsLeftAlone) {
  // A short value would garble ordinary text; such a token is refused by
  // any real server anyway.
  EXPECT_EQ(mask_secrets("abcdefg and abcdefgh", with_secrets("abcdefg")), "abcdefg and abcdefgh");
  EXPECT_EQ(mask_secrets("abcdefg and abcdefgh", with_secrets("abcdefgh")), "abcdefg and [token]");
}

TEST(MaskSecretsTest, MaskedJsonStaysJsonOfTheSameShape) {
  const Config config = with_secrets("12345678");
  const struct {
    std::string text;
    std::string masked;
  } cases[] = {
      // A number that holds the token becomes the marker as a string.
      {R"({"id":1234567890,"ok":true})", R"({"id":"[token]","ok":true})"},
      {"[-12345678.5e1]", R"(["[token]"])"},
      {R"(["a\u0031\u00323456789z"])", R"(["a[token]9z"])"},
      {"[\n  \"x12345678\",\n  12\n]", "[\n  \"x[token]\",\n  12\n]"},
  };
  for (const auto& c : cases) {
    const std::string masked = mask_secrets(c.text, config);
    EXPECT_EQ(masked, c.masked) << c.text;
    EXPECT_TRUE(json::parse_json(masked)) << masked;
  }
}

TEST(MaskSecretsTest, TokenWithCharactersThatJsonEscapesIsFoundInStrings) {
  const Config config = with_secrets("lmb_\"quo\\ted\"\t");
  const std::string masked = mask_secrets(R"({"echo":"Bearer lmb_\"quo\\ted\"\t"})", config);
  EXPECT_EQ(masked, R"({"echo":"Bearer [token]"})");
}

TEST(MaskSecretsTest, PasswordOfTheServerUrlIsMaskedAsWrittenAndDecoded) {
  const Config config = with_secrets("lmb_token_value", "https://ann:s3cr%40t-pass@api.lumbra.app/");
  EXPECT_EQ(mask_secrets("url https://ann:s3cr%40t-pass@api; pw s3cr@t-pass; t lmb_token_value", config),
            "url https://ann:[password]@api; pw [password]; t [token]");
}

// A server's text can be most of the run's memory (a whole error page): it is
// masked in its own storage when no marker is longer than what it replaces,
// and given back as it came when it holds no secret, backslashes or not.
TEST(MaskSecretsTest, TextIsMaskedInItsOwnStorage) {
  const std::string trace(20000, '.');
  const struct {
    Config config;
    std::string text;
    std::string masked;
  } cases[] = {
      {with_secrets("lmb_0123456789abcdef"), R"(<pre>at C:\app\Sync.cs: \"refused\")" + trace,
       R"(<pre>at C:\app\Sync.cs: \"refused\")" + trace},
      {with_secrets("lmb_0123456789abcdef"), "Authorization: Bearer lmb_0123456789abcdef " + trace,
       "Authorization: Bearer [token] " + trace},
      {with_secrets("lmb_0123456789abcdef"),
       R"({"echo":"lmb_\u00301234567\u0038\u0039abcdef","t":")" + trace + "\"}",
       R"({"echo":"[token]","t":")" + trace + "\"}"},
      {with_secrets("1234567890"), "[1234567890, 91234567890, \"\\\"\"] " + trace,
       R"(["[token]", "[token]", "\""] )" + trace},
      {with_secrets("lmb_token_value", "https://ann:s3cret-pass@api.lumbra.app/"),
       "pw s3cret-pass and lmb_token_value " + trace, "pw [password] and [token] " + trace},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    const char* const storage = text.data();
    const std::string masked = mask_secrets(std::move(text), c.config);
    EXPECT_EQ(masked, c.masked) << c.text.substr(0, 60);
    EXPECT_EQ(masked.data(), storage) << c.text.substr(0, 60);
  }
}

// Markers longer than what they replace, alone or among shorter ones, in
// either order: the masked text is the same as ever.
TEST(MaskSecretsTest, MarkersLongerThanTheirSecretsFitWherever) {
  const struct {
    Config config;
    std::string text;
    std::string masked;
  } cases[] = {
      // A number of eight digits becomes a quoted marker of nine bytes.
      {with_secrets("12345678"), "[12345678]", R"(["[token]"])"},
      {with_secrets("12345678"), R"([12345678,"\u0031\u00323456789"])", R"(["[token]","[token]9"])"},
      {with_secrets("12345678"), R"(["\u0031\u00323456789",12345678])", R"(["[token]9","[token]"])"},
      {with_secrets("12345678"), R"(["\u0031\u00323456789",12345678,12345678,12345678,12345678])",
       R"(["[token]9","[token]","[token]","[token]","[token]"])"},
      // A password of eight bytes is shorter than its marker.
      {with_secrets("lmb_token_value", "https://ann:pa55word@api.lumbra.app/"),
       "user ann:pa55word, token lmb_token_value, again pa55word",
       "user ann:[password], token [token], again [password]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mask_secrets(c.text, c.config), c.masked) << c.text;
  }
}

}  // namespace
}  // namespace lumbra
