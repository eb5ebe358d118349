#include "http/body_reader.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <new>

#include "common/ascii.h"

namespace lumbra {
BodyCoding body_coding(std::string_view content_encoding) {
  const std::string_view coding = trim_ascii_blanks(content_encoding);
  // A list ("gzip, br") or any other single coding is not what was asked for.
  if (equals_ignoring_ascii_case(coding, "gzip") || equals_ignoring_ascii_case(coding, "x-gzip")) {
    return BodyCoding::Gzip;
  }
  return BodyCoding::Identity;
}

struct BodyReader::Inflater {
  z_stream stream{};
  bool initialized = false;
  bool member_ended = false;  // the last byte taken completed a gzip member

  ~Inflater() {
    if (initialized) inflateEnd(&stream);
  }

  // Inflates `input` onto `out`, refusing to let `out` grow past `limit`.
  Outcome inflate(std::string_view input, std::string& out, std::size_t limit) {
    if (!initialized) {
      // 16 + window bits: a gzip wrapper is required, a bare zlib stream is refused.
      if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw std::bad_alloc();
      initialized = true;
    }
    std::array<char, 16384> buffer;
    while (!input.empty()) {
      const std::size_t portion = std::min<std::size_t>(input.size(), UINT_MAX);
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
      stream.avail_in = static_cast<uInt>(portion);
      while (stream.avail_in > 0) {
        if (member_ended) {
          // Another gzip member follows the one that ended.
          inflateReset(&stream);
          member_ended = false;
        }
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = static_cast<uInt>(buffer.size());
        const int rc = ::inflate(&stream, Z_NO_FLUSH);
        if (rc == Z_MEM_ERROR) throw std::bad_alloc();
        const std::size_t produced = buffer.size() - stream.avail_out;
        if (produced > limit - out.size()) return Outcome::TooLarge;
        out.append(buffer.data(), produced);
        if (rc == Z_STREAM_END) {
          member_ended = true;
        } else if (rc != Z_OK) {
          return Outcome::Undecodable;
        }
      }
      input.remove_prefix(portion);
    }
    return Outcome::Ok;
  }
};

BodyReader::BodyReader(BodyCoding coding, std::size_t limit) : limit_(limit) {
  if (coding == BodyCoding::Gzip) inflater_ = std::make_unique<Inflater>();
}

BodyReader::~BodyReader() = default;
BodyReader::BodyReader(BodyReader&&) noexcept = default;
BodyReader& BodyReader::operator=(BodyReader&&) noexcept = default;

BodyReader::Outcome BodyReader::add(std::string_view bytes) {
  if (failed_ != Outcome::Ok) return failed_;
  if (bytes.size() > limit_ - received_) return failed_ = Outcome::TooLarge;
  if (!inflater_) {
    if (received_ == 0 && announced_ > 0) text_.reserve(std::min(announced_, limit_) + kBodyFrameRoom);
    received_ += bytes.size();
    text_.append(bytes);
    return Outcome::Ok;
  }
  received_ += bytes.size();
  return failed_ = inflater_->inflate(bytes, text_, limit_);
}

BodyReader::Outcome BodyReader::finish() {
  if (failed_ != Outcome::Ok) return failed_;
  // Nothing at all is an empty body, whatever the announced coding; anything
  // else must end exactly at the end of a gzip member.
  if (inflater_ && received_ > 0 && !inflater_->member_ended) failed_ = Outcome::Undecodable;
  return failed_;
}

}  // namespace lumbra
