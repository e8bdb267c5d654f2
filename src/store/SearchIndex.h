#pragma once

// How the full-text index reads text: words split at anything that is not a
// letter or digit, case folded, accents removed. Every index that must match
// as item_search does tokenizes with it.
namespace SearchIndex {

inline constexpr auto tokenizer = "unicode61 remove_diacritics 2";

}
