#pragma once

/// How much text the reader shows at once. The content tool sets the book to the same measure, and
/// refuses what would not fit.
namespace atlas {

inline constexpr int kPageColumns = 8;
/// Characters in a column: the `LineMax` of every page.
inline constexpr int kColumnLength = 18;
/// Characters in a subtitle, which is never wrapped.
inline constexpr int kSubtitleLength = 23;

}  // namespace atlas
