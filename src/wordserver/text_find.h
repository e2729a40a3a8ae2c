#pragma once

#include "wordserver/text_model.h"
#include "wordserver/text_range.h"

#include <optional>
#include <string_view>

namespace tarvin::wordserver {

// The next exact occurrence of `text` after the selection (forward) or before it, wherever the
// document's markup splits it. Occurrences never span paragraphs, so a text holding a paragraph
// mark, like an empty one, is never found.
std::optional<TextRange> FindText(const TextModel& model, std::wstring_view text,
                                  const TextRange& selection, bool forward);

} // namespace tarvin::wordserver
