// ping, search, create-book and link: one exchange each, the server's answer
// printed as received (objects with their members sorted).

#include "api/book_exchanges.h"
#include "main/commands.h"
#include "main/console.h"

namespace lumbra {
namespace {

constexpr std::string_view kPingQuery = "__ping__";

// The answer is printed as received, straight from its text: an answer of
// any shape costs about its size. The exchange masked the secrets in that
// text, escapes included.
Status print_answer(Result<json::TextDocument> answer) {
  // The message may quote a whole error page: moved, not copied.
  if (!answer) return fail(std::move(answer.error()));
  print_json_with([&](json::Writer& writer) { answer->write(writer); });
  return {};
}

}  // namespace

Status ping_command(const HttpClient& client, const Config& config, const PingArgs&) {
  return print_answer(search_book_answer(client, config, kPingQuery, false));
}

Status search_command(const HttpClient& client, const Config& config, const SearchArgs& args) {
  return print_answer(search_book_answer(client, config, args.query, args.include_external));
}

Status create_book_command(const HttpClient& client, const Config& config,
                           const CreateBookArgs& args) {
  const CreateBookRequest book{args.kobo_content_id, args.title,       args.author,
                               args.isbn,            args.total_pages, args.cover_url};
  return print_answer(create_book_answer(client, config, book));
}

Status link_command(const HttpClient& client, const Config& config, const LinkArgs& args) {
  return print_answer(link_book_answer(client, config, args.kobo_content_id, args.lumbra_book_id));
}

}  // namespace lumbra
