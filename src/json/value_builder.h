#pragma once
// The reader's handler that builds a generic Value: `parse_json` and the
// typed decoders that hold generic values are made of it.

#include <cstddef>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "json/json_parser.h"
#include "json/json_value.h"

namespace lumbra::json {

/// Builds the value read; objects keep the last of several members with the
/// same name. A number beyond the range of a double is refused with
/// "number out of range" right after it. After one value has been read,
/// `take` hands it over and the builder is ready for the next.
class ValueBuilder : public HandlerBase {
 public:
  Status null(Parser&) { return add(Value()); }
  Status boolean(Parser&, bool b) { return add(Value(b)); }
  Status number(Parser& parser, std::string_view token);
  Status string(Parser&, std::string_view text) { return add(Value(std::string(text))); }
  Result<Descend> begin_array(Parser&);
  Status end_array(Parser&);
  Result<Descend> begin_object(Parser&);
  Status name(Parser&, std::string_view name);
  Status end_object(Parser&);

  Value take() { return std::move(result_); }

 private:
  struct Open {
    bool object;
    std::size_t first;  ///< index of its first element in `elements_` or `members_`
  };
  Status add(Value value);

  // Everything built here lives in the arena of this document.
  detail::ArenaScope arena_;
  // The elements and members of the open containers, innermost last; a
  // container takes its own when it closes.
  std::vector<Open> open_;
  std::vector<Value> elements_;
  std::vector<Member> members_;
  Value result_;
};

}  // namespace lumbra::json
