#pragma once
// What the C++20 library of Debian's emscripten (3.1.6) lacks and the game uses, filled from the
// compiler's own builtins; included before every source of the web build. Elsewhere unused.
#include <version>

#if defined(__EMSCRIPTEN__) && !defined(__cpp_lib_bit_cast)
#include <type_traits>

namespace std {

template <class To, class From>
  requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

}  // namespace std
#endif
