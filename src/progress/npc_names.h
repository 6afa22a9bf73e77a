#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Reads the name list: a JSON array of objects, each with the text member "name_t".
// Entries without a non-empty text "name_t" are skipped with a Warning. Nothing
// (after a Warning) when the text is no JSON array.
std::optional<std::vector<std::string>> ParseNpcNames(std::string_view text);

}  // namespace game
