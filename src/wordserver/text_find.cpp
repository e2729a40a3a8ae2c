#include "wordserver/text_find.h"

namespace tarvin::wordserver {

std::optional<TextRange> FindText(const TextModel& model, std::wstring_view text,
                                  const TextRange& selection, bool forward) {
    const std::wstring& story = model.Text();
    if (text.empty() || text.find(TextModel::kParagraphMark) != std::wstring_view::npos) {
        return std::nullopt;
    }
    std::size_t found = std::wstring::npos;
    if (forward) {
        found = story.find(text, selection.end);
    } else if (selection.start >= text.size()) {
        found = story.rfind(text, selection.start - text.size());
    }
    if (found == std::wstring::npos) {
        return std::nullopt;
    }
    return TextRange{found, found + text.size()};
}

} // namespace tarvin::wordserver
