// An exception raised inside one of libcurl's callbacks (the body growing
// while memory runs out) must not unwind through libcurl: it is caught there,
// the transfer is ended, and it is thrown again from send(), with the client
// still in a state to serve the next request.

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <new>

#include "http/http_client.h"
#include "support/test_http_server.h"

namespace {

// Allocations of this calling thread from this size on fail, while it is set.
thread_local std::size_t fail_allocations_from = std::numeric_limits<std::size_t>::max();

void* allocate(std::size_t size) {
  if (size >= fail_allocations_from) throw std::bad_alloc();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

// The program's own global allocation functions, so that a test can make an
// allocation fail on its thread; every form is replaced so that each pair of
// new and delete stays matched (the sanitizer build checks that).
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace lumbra {
namespace {

using testing::Reply;
using testing::TestHttpServer;

class AllocationsFailFrom {
 public:
  explicit AllocationsFailFrom(std::size_t size) { fail_allocations_from = size; }
  ~AllocationsFailFrom() { fail_allocations_from = std::numeric_limits<std::size_t>::max(); }
  AllocationsFailFrom(const AllocationsFailFrom&) = delete;
  AllocationsFailFrom& operator=(const AllocationsFailFrom&) = delete;
};

HttpClient make_client() { return HttpClient::create({"callback-exception-test/1.0", ""}).value(); }

TEST(CallbackExceptionTest, AllocationFailureWhileTheBodyArrivesIsThrownFromSend) {
  TestHttpServer server;
  const HttpClient client = make_client();
  for (const Reply& large : {Reply::text(200, std::string(4 << 20, 'x')),
                             Reply::gzip(std::string(4 << 20, ' '))}) {
    server.set_reply(large);
    HttpRequest request;
    request.url = server.url("/large");
    {
      // Only the body grows past a megabyte; libcurl's own buffers are smaller.
      AllocationsFailFrom guard(1 << 20);
      EXPECT_THROW((void)client.send(request), std::bad_alloc);
    }
    server.set_reply(Reply::json(R"({"after":"failure"})"));
    request.url = server.url("/next");
    const auto next = client.send(request);
    ASSERT_TRUE(next) << next.error().description;
    EXPECT_EQ(next->body, R"({"after":"failure"})");
  }
}

}  // namespace
}  // namespace lumbra
