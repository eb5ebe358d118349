#pragma once
// Collects an answer's body as it arrives from the wire: decodes the gzip
// coding (the only one the client advertises) and bounds what it keeps, so a
// hostile or broken server can neither exhaust memory nor pass off a cut-short
// compressed body as complete.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace lumbra {

/// The largest answer body the client keeps, decoded, and the most bytes it
/// reads from the wire for one answer. Larger answers fail while they arrive.
inline constexpr std::size_t kMaxBodyBytes = std::size_t{64} * 1024 * 1024;

/// Room kept after an announced body (see BodyReader::announce), so that a
/// message can be made around the text without moving it.
inline constexpr std::size_t kBodyFrameRoom = 1024;

/// How the body on the wire is to be read.
enum class BodyCoding { Identity, Gzip };

/// The coding of an answer whose Content-Encoding header values, joined with
/// ", ", are `content_encoding`: Gzip when it names exactly one coding that is
/// "gzip" or "x-gzip" in any letter case; otherwise Identity, and the bytes
/// are kept as they arrive (a coding that was not asked for is not decoded).
BodyCoding body_coding(std::string_view content_encoding);

class BodyReader {
 public:
  enum class Outcome {
    Ok,
    TooLarge,     ///< more than `limit` bytes arrived or would be kept
    Undecodable,  ///< not gzip data, or a gzip stream that ended early
  };

  explicit BodyReader(BodyCoding coding, std::size_t limit = kMaxBodyBytes);
  ~BodyReader();
  BodyReader(BodyReader&&) noexcept;
  BodyReader& operator=(BodyReader&&) noexcept;

  /// The length the answer announced (its Content-Length), which may be wrong.
  /// A body read as it arrives is then kept in one piece of memory made at its
  /// first bytes: the announced length (at most the limit) and kBodyFrameRoom,
  /// instead of one that grows by copying, which for a while needs the body's
  /// size two or three times. The length of a gzip body on the wire says
  /// nothing of its decoded size and is not used.
  void announce(std::size_t length) { announced_ = length; }

  /// Takes the next bytes from the wire. After a failure nothing more is taken
  /// and the same failure is returned again.
  Outcome add(std::string_view bytes);

  /// The body is complete on the wire: a gzip body must have ended with a whole
  /// member (trailer included). An empty body is an empty text in any coding.
  Outcome finish();

  /// The body as kept so far (decoded).
  const std::string& text() const { return text_; }
  std::string take_text() { return std::move(text_); }

 private:
  struct Inflater;

  std::size_t limit_;
  std::size_t announced_ = 0;
  std::size_t received_ = 0;
  Outcome failed_ = Outcome::Ok;
  std::unique_ptr<Inflater> inflater_;  // null for Identity
  std::string text_;
};

}  // namespace lumbra
