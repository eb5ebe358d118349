#pragma once
// One visitor made of several lambdas, for std::visit over a variant:
//   std::visit(Dispatch{[](const A&) {...}, [](const B&) {...}}, value);

namespace lumbra {

template <typename... Handlers>
struct Dispatch : Handlers... {
  using Handlers::operator()...;
};
// clang before 17 does not deduce an aggregate's arguments by itself.
template <typename... Handlers>
Dispatch(Handlers...) -> Dispatch<Handlers...>;

}  // namespace lumbra
