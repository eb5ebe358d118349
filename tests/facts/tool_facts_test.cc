// The facts document: what the tool writes is what the companion reads,
// field for field, and a document that is not the facts is refused.

#include "facts/tool_facts.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

#include "config/config_reading.h"
#include "facts/config_facts.h"
#include "json/json_writer.h"
#include "json/parse_json.h"
#include "support/kobo_fixture.h"
#include "support/tool_sandbox.h"

namespace lumbra::facts {
namespace {

// The tests below find and replace pieces of the JSON made from these values by their literal
// text, such as "status":503 or "leftOut":[1,2,3,4], so a value changed here has to be changed
// there too. The message and the row's title carry a quote, a line feed and characters outside
// ASCII, one of them beyond U+FFFF, to exercise the string escaping.
ToolFacts every_field_set() {
  ToolFacts facts;
  facts.command = "sync";
  facts.outcome = Outcome::Status;
  facts.message = "koboSyncBatch returned 503 Service Unavailable: busy \"now\"\n\u00e9";
  facts.config.path = "/mnt/onboard/.adds/LumbraSync/config.ini";
  facts.config.unread = UnreadKind::NotUtf8;
  facts.config.error = "invalid boolean `yes`";
  facts.config.error_line = 7;
  facts.config.error_key = "sync_ratings";
  facts.config.refused_key = "sync_ratings";
  facts.config.accepted = "true or false";
  facts.config.section = "Config";
  facts.config.byte_order_mark = true;
  facts.config.blank = true;
  facts.config.token_set = true;
  facts.config.token_fault = TokenFault::NoteAfter;
  facts.config.token_lines = {{3, TokenLine::Form::Commented, "", false, false},
                              {9, TokenLine::Form::Set, "Config", true, true}};
  facts.config.server_host = "api.lumbra.app";
  facts.config.sync_bookmarks = "finished";
  facts.config.sync_ratings = true;
  facts.server = ServerFacts{"koboSyncBatch", Transport::Tls, 503, "503 Service Unavailable", 120, "other.example"};
  facts.row = RowFacts{"bookmarks", "file:///a.epub", "A \U0001F600", "b-1", "Invalid column type Integer"};
  // The four numbers in the first inner braces are written as leftOut, and the closing 7 as
  // booksWithLeftOut. That 7 is a count of its own and need not match the length of the list
  // before it, which has one book.
  facts.selection = SelectionFacts{12, 340, 2, 1, {1, 2, 3, 4}, {{"x", "X", {1, 0, 0, 4}}}, 7};
  facts.answer = AnswerFacts{true, 12, 339, {{"file:///a.epub", "A"}}, 2};
  facts.selection_digest = "5f2b0c";
  return facts;
}

TEST(ToolFacts, EveryFieldComesBackAsWritten) {
  const ToolFacts written = every_field_set();
  const auto read = read_tool_facts(to_json(written));
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(*read, written);

  // The other extreme: parts that are absent have to come back absent, not as present ones with
  // default values.
  ToolFacts bare;
  bare.outcome = Outcome::Success;
  const auto read_bare = read_tool_facts(to_json(bare));
  ASSERT_TRUE(read_bare) << read_bare.error();
  EXPECT_EQ(*read_bare, bare);
}

// Facts written before the digest was one of them read as having none.
TEST(ToolFacts, FactsWithoutTheDigestReadAsHavingNone) {
  ToolFacts written = every_field_set();
  std::string text = to_json(written);
  const std::string member = ",\"selectionDigest\":\"5f2b0c\"";
  // If the member were not found, the erase below would throw; this check fails first and shows
  // the text. The leading comma belongs to the search so that the remaining text is still valid
  // JSON.
  ASSERT_NE(text.find(member), std::string::npos) << text;
  text.erase(text.find(member), member.size());
  const auto read = read_tool_facts(text);
  ASSERT_TRUE(read) << read.error();
  EXPECT_FALSE(read->selection_digest);
  // With the digest removed from the expected value too, equality shows that no other field was
  // disturbed.
  written.selection_digest.reset();
  EXPECT_EQ(*read, written);
}

TEST(ToolFacts, EveryKindKeepsItsName) {
  // Walks the numeric values from 0 up to Failed, so an enumerator placed after Failed would not
  // be visited until this bound is moved. The same holds for Other in the loop over Transport
  // below.
  for (int i = 0; i <= static_cast<int>(Outcome::Failed); ++i) {
    ToolFacts facts;
    facts.outcome = static_cast<Outcome>(i);
    const auto read = read_tool_facts(to_json(facts));
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->outcome, facts.outcome) << name_of(facts.outcome);
  }
  for (int i = 0; i <= static_cast<int>(Transport::Other); ++i) {
    ToolFacts facts;
    facts.server = ServerFacts{};
    facts.server->transport = static_cast<Transport>(i);
    const auto read = read_tool_facts(to_json(facts));
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->server->transport, facts.server->transport) << name_of(facts.server->transport);
  }
}

TEST(ToolFacts, ADocumentThatIsNotTheFactsIsRefused) {
  std::string wrong_kind = to_json(every_field_set());
  // The comma in the search text picks out the value of the outcome: the server's member of the
  // same name is followed by a colon. The 9 is the length of the replaced text, with its quotes
  // and the comma.
  wrong_kind.replace(wrong_kind.find("\"status\","), 9, "\"nonsense\",");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"not JSON", "{\"command\":"},
      {"not an object", "[1,2]"},
      {"a member missing", R"({"command":"sync","outcome":"success","message":""})"},
      {"an unknown outcome", wrong_kind},
  };
  for (const auto& [name, text] : cases) {
    EXPECT_FALSE(read_tool_facts(text)) << name;
  }
}

// Counts are the tool's own: one that no run makes is refused before
// anything adds it up (the total of the highlights left out, say).
TEST(ToolFacts, ACountOutOfRangeIsRefused) {
  const std::string written = to_json(every_field_set());
  // Each pair swaps one valid member for a bad one. The first leftOut holds the largest 64-bit
  // value and a 1, whose sum would overflow. The bad status is 2^32 + 503, so a reader that
  // narrowed it to 32 bits before checking would see an ordinary 503.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\"leftOut\":[1,2,3,4]", "\"leftOut\":[9223372036854775807,1,0,0]"},
      {"\"leftOut\":[1,2,3,4]", "\"leftOut\":[1,-2,3,4]"},
      {"\"counts\":[1,0,0,4]", "\"counts\":[281474976710657,0,0,4]"},
      {"\"highlights\":340", "\"highlights\":-1"},
      {"\"booksWithLeftOut\":7", "\"booksWithLeftOut\":-9223372036854775808"},
      {"\"unmatchedUnknown\":2", "\"unmatchedUnknown\":-2"},
      {"\"status\":503", "\"status\":4294967799"},
  };
  for (const auto& [member, out_of_range] : cases) {
    std::string text = written;
    ASSERT_NE(text.find(member), std::string::npos) << member;
    text.replace(text.find(member), member.size(), out_of_range);
    const auto read = read_tool_facts(text);
    ASSERT_FALSE(read) << out_of_range;
    // The reason is checked as well, since a replacement that broke the JSON would also be
    // refused.
    EXPECT_NE(read.error().find("out of range"), std::string::npos) << read.error();
  }
  // The bound itself is a count.
  ToolFacts largest = every_field_set();
  // Four counts at the limit are accepted together, and their total below has to come out exact,
  // without overflow.
  largest.selection->left_out = {kCountLimit, kCountLimit, kCountLimit, kCountLimit};
  const auto read = read_tool_facts(to_json(largest));
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read->selection->left_out_total(), 4 * kCountLimit);
}

// What the reader keeps: the members the facts have, each list within its
// bound; a value of the wrong kind is named as the whole of it would be.
TEST(ToolFacts, OnlyTheKnownMembersAreKeptAndEachListWithinItsBound) {
  const ToolFacts written = every_field_set();
  std::string text = to_json(written);
  // Members of no use to the reader, anywhere, cost nothing and change nothing.
  text.insert(text.find("\"command\""), R"("padding":[0,0,[0,{"a":1}],"x"],)");
  // Each inserted piece ends in a comma and goes in front of an existing member, which keeps the
  // JSON valid. The nesting shows that an unknown value is skipped as a whole, whatever it
  // contains.
  text.insert(text.find("\"exchange\""), R"("later":{"deep":[[[]]]},)");
  const auto read = read_tool_facts(text);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(*read, written);

  ToolFacts many = written;
  many.answer->unmatched.clear();
  // Numbered ids show which entries survive: the reader keeps the first kUnmatchedListed, so the
  // last one kept has the id kUnmatchedListed - 1.
  for (std::size_t i = 0; i < kUnmatchedListed + 7; ++i) many.answer->unmatched.push_back({std::to_string(i), ""});
  many.config.token_lines.assign(1500, many.config.token_lines.front());
  many.selection->left_out_by_book.assign(kLeftOutBooksListed + 3, many.selection->left_out_by_book.front());
  const auto bounded = read_tool_facts(to_json(many));
  ASSERT_TRUE(bounded) << bounded.error();
  EXPECT_EQ(bounded->answer->unmatched.size(), kUnmatchedListed);
  EXPECT_EQ(bounded->answer->unmatched.back().content_id, std::to_string(kUnmatchedListed - 1));
  // The seven entries past the bound are dropped from the list but still counted.
  EXPECT_EQ(bounded->answer->unmatched_not_listed, 7);
  // 1500 lines were written, so the bound for token lines is 1000.
  EXPECT_EQ(bounded->config.token_lines.size(), 1000u);
  EXPECT_EQ(bounded->selection->left_out_by_book.size(), kLeftOutBooksListed);
  // What was counted is written and read again as such.
  const auto again = read_tool_facts(to_json(*bounded));
  ASSERT_TRUE(again) << again.error();
  // On this second pass the list already fits its bound, so the 7 can only come from the written
  // count.
  EXPECT_EQ(*again, *bounded);

  // The tokenLines case gives that member an empty object and hands the old array to a new member
  // x, so the document still parses and only the kind is wrong.
  const std::vector<std::pair<std::string, std::string>> wrong_kinds = {
      {"\"command\":\"sync\"", "\"command\":{\"a\":[1,2]}"},
      {"\"tokenLines\":[", "\"tokenLines\":{},\"x\":["},
      {"\"leftOut\":[1,2,3,4]", "\"leftOut\":[1,2,3,4,5,6,7]"},
      {"\"leftOut\":[1,2,3,4]", "\"leftOut\":[1,[2],3,4]"},
  };
  // Matched to wrong_kinds by index, so both lists have to keep the same order. The word before
  // the colon names the object that holds the faulty member.
  const std::string messages[] = {"facts: command is not a string", "config: tokenLines is not an array",
                                  "selection: leftOut does not hold 4 counts", "selection: leftOut is not a whole number"};
  for (std::size_t i = 0; i < wrong_kinds.size(); ++i) {
    std::string wrong = to_json(written);
    const auto& [member, replaced] = wrong_kinds[i];
    ASSERT_NE(wrong.find(member), std::string::npos) << member;
    wrong.replace(wrong.find(member), member.size(), replaced);
    const auto refused = read_tool_facts(wrong);
    ASSERT_FALSE(refused) << replaced;
    EXPECT_EQ(refused.error(), messages[i]) << replaced;
  }
  EXPECT_EQ(read_tool_facts("[1,2]").error(), "facts: not an object");
}

#if !defined(__SANITIZE_ADDRESS__)
// A figure of this process's memory from /proc/self/status, in KiB.
long status_kib(const char* name) {
  const std::string status = testing::read_file_bytes("/proc/self/status");
  // The callers pass the name with its colon, so the text after the match starts with the blanks
  // before the number. std::stol skips those and stops at the unit; a missing name gives -1.
  const auto at = status.find(name);
  return at == std::string::npos ? -1 : std::stol(status.substr(at + std::string_view(name).size()));
}

// How far this process's resident size rises above where it was while it
// reads `text`, in a child of its own whose peak starts where it is.
long reading_costs_kib(const std::string& text, bool* read_ok) {
  int ends[2];
  if (::pipe(ends) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    // On Linux, writing 5 here resets the peak resident size to the current one. Without it VmHWM
    // could still hold a peak inherited from earlier work, and the difference below would say
    // nothing about this read.
    testing::write_file("/proc/self/clear_refs", "5");
    const long before = status_kib("VmRSS:");
    const bool ok = read_tool_facts(text).has_value();
    // The report is the cost and a flag, such as "1234 1" for 1234 KiB and an accepted document.
    // The child then leaves through _exit, which skips the exit handlers and stream flushing it
    // shares with the test program.
    const std::string report = std::to_string(status_kib("VmHWM:") - before) + (ok ? " 1" : " 0");
    (void)!::write(ends[1], report.data(), report.size());
    ::_exit(0);
  }
  ::close(ends[1]);
  // Zero-filled and read one byte short, so the report is always terminated for std::stol and for
  // the string_view.
  char buffer[64] = {};
  // Waits until the child has written or ended. This works because the parent has closed its own
  // write end: otherwise a child that died early would leave the read waiting for ever.
  const ssize_t got = ::read(ends[0], buffer, sizeof buffer - 1);
  ::close(ends[0]);
  ::waitpid(child, nullptr, 0);
  // No report means the child failed before writing. The caller sees -1 and read_ok keeps its
  // earlier value.
  if (got <= 0) return -1;
  *read_ok = std::string_view(buffer).ends_with(" 1");
  // Parsing stops at the blank, so the flag after it is not taken into the number.
  return std::stol(buffer);
}

// A document as large as the companion reads, of the smallest values: it
// costs what the reader keeps of it, not a node per value.
TEST(ToolFacts, ALargeDocumentOfSmallValuesCostsWhatItKeeps) {
  const std::size_t size = (std::size_t{16} << 20) - 64;
  const std::string facts = to_json(every_field_set());
  // Drops the closing brace of the full document to append one more member, which the reader does
  // not know; the brace comes back after the loop.
  std::string zeros = facts.substr(0, facts.size() - 1) + R"(,"padding":[0)";
  while (zeros.size() < size) zeros += ",0";
  zeros += "]}";
  // The 13 is the length of the search text, so the cut falls right behind the opening bracket and
  // the original entry is left out.
  std::string books = facts.substr(0, facts.find("\"unmatched\":[") + 13);
  for (int i = 0; books.size() < size; ++i) books += R"({"contentId":"b)" + std::to_string(i) + R"(","title":""},)";
  // The entries of the loop end in a comma, so a last one without it is needed before the original
  // text resumes at the closing bracket.
  books += R"({"contentId":"x","title":""})" + facts.substr(facts.find("],\"unmatchedUnknown\""));
  std::string empty_lines = facts.substr(0, facts.find("\"tokenLines\":[") + 14);
  while (empty_lines.size() < size) empty_lines += "{},";
  // An empty object lacks the members a token line needs, so this document is refused, yet
  // refusing it has to stay as cheap as reading the others.
  empty_lines += "{}" + facts.substr(facts.find("],\"tokenSet\""));
  struct Case {
    const char* label;
    const std::string& text;
    bool valid;
  };
  for (const Case& c : {Case{"zeros", zeros, true}, Case{"unmatched books", books, true},
                        Case{"empty token lines", empty_lines, false}}) {
    bool ok = false;
    const long cost = reading_costs_kib(c.text, &ok);
    std::cout << "reading 16 MiB of facts of " << c.label << ": " << cost / 1024 << " MiB\n";
    EXPECT_EQ(ok, c.valid) << c.label;
    EXPECT_GE(cost, 0) << c.label;
    // The limit is 24 MiB for a text of about 16 MiB. The zeros take two bytes each, some eight
    // million values, so even 16 bytes kept per value would come to about 128 MiB and fail here.
    EXPECT_LT(cost, 24 * 1024) << c.label;
  }
}
#endif

// `value` without the member at `path` ("answer", "appliedBooks"): the
// objects on the way are copied with every other member.
json::Value without(const json::Value& value, std::vector<std::string_view> path) {
  // Recurses one object per path element and leaves out the member named by the last. The path
  // must not be empty, and the elements before the last must name objects. A name that does not
  // occur leaves the copy equal to the original.
  json::Object copy;
  for (const auto& [name, member] : value.as<json::Object>()) {
    if (name.view() != path.front()) {
      copy.emplace(name.view(), member);
    } else if (path.size() > 1) {
      copy.emplace(name.view(), without(member, {path.begin() + 1, path.end()}));
    }
  }
  return copy;
}

// The full document without the member at `path`, as text.
std::string facts_without(std::vector<std::string_view> path) {
  const auto document = json::parse_json(to_json(every_field_set()));
  EXPECT_TRUE(document) << document.error();
  // Written back as text so that the tests go through read_tool_facts like a real document.
  return json::to_text(without(*document, std::move(path)), json::Style::Compact);
}

struct LeftOut {
  std::vector<std::string_view> path;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  bool (*absent)(const ToolFacts&);
};

// A member whose type can be absent reads as absent when it is left out,
// and everything else still reads as written.
TEST(ToolFacts, AnOptionalMemberLeftOutIsAbsent) {
  const LeftOut cases[] = {
      {{"server"}, [](const ToolFacts& f) { return !f.server; }},
      {{"row"}, [](const ToolFacts& f) { return !f.row; }},
      {{"selection"}, [](const ToolFacts& f) { return !f.selection; }},
      {{"answer"}, [](const ToolFacts& f) { return !f.answer; }},
      {{"config", "path"}, [](const ToolFacts& f) { return !f.config.path; }},
      {{"config", "error"}, [](const ToolFacts& f) { return !f.config.error; }},
      {{"server", "retryAfterSeconds"}, [](const ToolFacts& f) { return !f.server->retry_after_seconds; }},
      {{"answer", "appliedBooks"}, [](const ToolFacts& f) { return !f.answer->applied_books; }},
      {{"answer", "appliedBookmarks"}, [](const ToolFacts& f) { return !f.answer->applied_bookmarks; }},
  };
  for (const LeftOut& c : cases) {
    // A path of one element gives its name twice, such as server.server.
    const std::string label = std::string(c.path.front()) + "." + std::string(c.path.back());
    const auto read = read_tool_facts(facts_without(c.path));
    ASSERT_TRUE(read) << label << ": " << read.error();
    EXPECT_TRUE(c.absent(*read)) << label;
    // Samples from the top level and from config show that leaving one member out did not disturb
    // the rest.
    EXPECT_EQ(read->message, every_field_set().message) << label;
    EXPECT_EQ(read->config.server_host, every_field_set().config.server_host) << label;
  }
}

// A member whose type has no absent form is refused when it is left out,
// with the error naming it (not a fault of some other kind).
TEST(ToolFacts, ARequiredMemberLeftOutIsNamed) {
  const std::vector<std::vector<std::string_view>> cases = {
      {"message"},          {"command"},          {"outcome"},          {"config"},
      {"row", "detail"},    {"row", "contentId"}, {"config", "serverHost"}, {"config", "tokenLines"},
      {"server", "status"}, {"server", "answeredBy"}, {"selection", "leftOut"}, {"answer", "unmatched"},
      {"answer", "unmatchedUnknown"}, {"answer", "ok"},
  };
  for (const auto& path : cases) {
    const auto read = read_tool_facts(facts_without(path));
    // This also catches a misspelt path: nothing would be removed, and the complete document would
    // be accepted.
    ASSERT_FALSE(read) << path.back();
    EXPECT_NE(read.error().find(": no member " + std::string(path.back())), std::string::npos)
        << path.back() << ": " << read.error();
  }
}

TEST(ConfigFacts, TokenLinesTheirSectionsAndTheOneInUse) {
  const std::string text =
      ";authorization = lmb_old\n"
      "authorization = lmb_top\n"
      "[Config]\n"
      "Authorization = lmb_case\n"
      "authorization: lmb_colon\n"
      "authorization = lmb_first\n"
      "authorization = lmb_second ; my token\n";
  const ConfigFacts facts = config_facts(read_config_reading_from_text("config.ini", text));
  const std::vector<TokenLine> expected = {
      {1, TokenLine::Form::Commented, "", false, false}, {2, TokenLine::Form::Set, "", false, false},
      {4, TokenLine::Form::OtherCase, "Config", true, false}, {5, TokenLine::Form::Colon, "Config", true, false},
      {6, TokenLine::Form::Set, "Config", true, false},      {7, TokenLine::Form::Set, "Config", true, true},
  };
  EXPECT_EQ(facts.token_lines, expected);
  EXPECT_EQ(facts.section, "Config");
  // The fault belongs to the line in use, whose value still carries "; my token" after the token.
  EXPECT_EQ(facts.token_fault, TokenFault::NoteAfter);
  EXPECT_TRUE(facts.token_set);
}

TEST(ConfigFacts, ARefusedValueNamesItsKeyAndWhatItAccepts) {
  const ConfigFacts facts =
      config_facts(read_config_reading_from_text("config.ini", "authorization = lmb_x\nsync_ratings = yes\n"));
  ASSERT_TRUE(facts.error);
  EXPECT_EQ(facts.refused_key, "sync_ratings");
  EXPECT_EQ(facts.accepted, "true or false");
  // The token line itself is well formed, but the refused rating value makes the whole
  // configuration unusable, so no token counts as set. The line is still listed, only not marked
  // as used.
  EXPECT_FALSE(facts.token_set);
  EXPECT_FALSE(facts.token_lines.at(0).used);
}

TEST(ConfigFacts, HowTheTokenIsWritten) {
  // Some values would fit two kinds, and the more telling one is expected: "Bearer lmb_x" and
  // "lmb_x # note" both contain a space, yet only "lmb_x y" is reported as SpaceInside.
  const std::vector<std::pair<std::string, TokenFault>> cases = {
      {"lmb_fine", TokenFault::None},
      {"\"lmb_x\"", TokenFault::Quoted},
      {"Bearer lmb_x", TokenFault::BearerPrefix},
      {"lmb_x # note", TokenFault::NoteAfter},
      {"lmb_x y", TokenFault::SpaceInside},
      {"REPLACE_WITH_YOUR_TOKEN", TokenFault::Placeholder},
  };
  for (const auto& [token, fault] : cases) {
    const ConfigFacts facts = config_facts(read_config_reading_from_text("config.ini", "authorization = " + token + "\n"));
    EXPECT_EQ(facts.token_fault, fault) << token;
  }
}

}  // namespace
}  // namespace lumbra::facts
