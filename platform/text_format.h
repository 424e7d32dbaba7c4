#pragma once
// Filling catalogue texts and comparing texts without regard to case.
#include <concepts>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Replaces the "%s" fields of `pattern` with `args` in order. As in C's
// printf, "%%" writes one "%"; any other '%' (also a lone one at the end) is
// kept as written. Fields beyond the last argument become empty and
// arguments beyond the last field are ignored.
std::u16string FormatText(std::u16string_view pattern, std::span<const std::u16string_view> args);

template <typename... Args>
requires(std::convertible_to<const Args&, std::u16string_view>&&...) std::u16string
    FormatText(std::u16string_view pattern, const Args&... args) {
  const std::u16string_view views[] = {std::u16string_view(args)..., std::u16string_view()};
  return FormatText(pattern, std::span<const std::u16string_view>(views, sizeof...(Args)));
}

// The number of characters CompareTextNoCase looks at; later differences
// do not count.
inline constexpr std::size_t kCompareTextLimit = 257;

// Compares the first kCompareTextLimit UTF-16 units of `a` and `b` with
// letters folded to upper case (ASCII, Latin-1, Latin Extended-A and the
// full-width Latin letters), then by code unit. Returns <0, 0 or >0 like
// strcmp.
int CompareTextNoCase(std::u16string_view a, std::u16string_view b);

}  // namespace platform
