// Reading a request URL before it is sent, and naming one in a message.

#include "http/url_check.h"

#include <gtest/gtest.h>

#include <string>

namespace lumbra {
namespace {

TEST(UrlForMessageTest, PasswordOfTheUserInformationIsHidden) {
  const struct {
    const char* url;
    const char* shown;
  } cases[] = {
      {"https://ann:secret@api.lumbra.app/koboLinkBook", "https://ann:[password]@api.lumbra.app/koboLinkBook"},
      {"http://:pw@127.0.0.1:8080", "http://:[password]@127.0.0.1:8080"},
      {"https://a:b@c@host/x?y=z:w@v", "https://a:[password]@host/x?y=z:w@v"},
      {"https://ann@api.lumbra.app/x", "https://ann@api.lumbra.app/x"},
      {"https://ann:@api.lumbra.app/x", "https://ann:@api.lumbra.app/x"},
      {"https://api.lumbra.app/a:b@c", "https://api.lumbra.app/a:b@c"},
      {"https://api.lumbra.app:443/?q=a:b@c", "https://api.lumbra.app:443/?q=a:b@c"},
      {"/koboLinkBook", "/koboLinkBook"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(url_for_message(c.url), c.shown) << c.url;
}

TEST(ParseAbsoluteUrlTest, NulCharacterMakesNoUrl) {
  EXPECT_TRUE(parse_absolute_url("http://127.0.0.1:8080/koboLinkBook"));
  EXPECT_FALSE(parse_absolute_url(std::string("http://127.0.0.1:8080\0/evil/koboLinkBook", 40)));
  EXPECT_FALSE(parse_absolute_url(std::string("http://127.0.0.1:8080/a\0", 24)));
}

TEST(ParseAbsoluteUrlTest, PortInEffectIsKnownForEitherScheme) {
  const struct {
    const char* url;
    const char* host;
    const char* port;
  } cases[] = {
      {"https://API.Lumbra.app/x", "api.lumbra.app", "443"},
      {"http://api.lumbra.app/x", "api.lumbra.app", "80"},
      {"https://api.lumbra.app:8443", "api.lumbra.app", "8443"},
  };
  for (const auto& c : cases) {
    const auto url = parse_absolute_url(c.url);
    ASSERT_TRUE(url) << c.url;
    EXPECT_EQ(url->host, c.host);
    EXPECT_EQ(url->port, c.port);
  }
}

}  // namespace
}  // namespace lumbra
