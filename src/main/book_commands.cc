// ping, search, create-book and link: one exchange each, the server's answer
// printed as received (objects with their members sorted).

#include "api/book_exchanges.h"
#include "api/secrets.h"
#include "json/json_writer.h"
#include "main/commands.h"
#include "main/console.h"

namespace lumbra {
namespace {

constexpr std::string_view kPingQuery = "__ping__";

// The answer is printed as received, but never with a secret in it. The
// exchange masked its text, escapes included; the printed form, laid out
// anew by the writer, is masked once more so that no layout can show one.
Status print_answer(Result<json::Value> answer, const Config& config) {
  if (!answer) return fail(answer.error());
  print_json_text(mask_secrets(json::to_text(*answer, json::Style::Indented), config));
  return {};
}

}  // namespace

Status ping_command(const ApiClient& client, const Config& config, const PingArgs&) {
  return print_answer(search_book(client, config, kPingQuery, false), config);
}

Status search_command(const ApiClient& client, const Config& config, const SearchArgs& args) {
  return print_answer(search_book(client, config, args.query, args.include_external), config);
}

Status create_book_command(const ApiClient& client, const Config& config,
                           const CreateBookArgs& args) {
  const CreateBookRequest book{args.kobo_content_id, args.title,       args.author,
                               args.isbn,            args.total_pages, args.cover_url};
  return print_answer(create_book(client, config, book), config);
}

Status link_command(const ApiClient& client, const Config& config, const LinkArgs& args) {
  return print_answer(link_book(client, config, args.kobo_content_id, args.lumbra_book_id), config);
}

}  // namespace lumbra
