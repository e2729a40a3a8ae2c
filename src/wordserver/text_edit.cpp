#include "wordserver/text_edit.h"

#include <algorithm>
#include <stdexcept>

namespace tarvin::wordserver {

namespace {

std::wstring PieceText(const TextPiece& piece) {
    return pugi::as_wide(piece.node.text().get());
}

void SetText(pugi::xml_node element, const std::wstring& text) {
    element.text().set(pugi::as_utf8(text).c_str());
    // Leading or trailing spaces would be dropped by readers without it.
    if (!element.attribute("xml:space")) {
        element.append_attribute("xml:space") = "preserve";
    }
}

const TextParagraph& ParagraphOf(const TextModel& model, const TextRange& range) {
    const TextParagraph* paragraph = model.ParagraphAt(range.start);
    if (!paragraph || range.end > paragraph->end()) {
        throw std::runtime_error("the text to be changed must lie within one paragraph");
    }
    return *paragraph;
}

// The w:t that an insertion at `position` extends, or null when the paragraph has none there.
const TextPiece* InsertionPiece(const TextParagraph& paragraph, const TextRange& selection) {
    const std::size_t position = selection.end;
    std::vector<const TextPiece*> candidates;
    for (const TextPiece& piece : paragraph.pieces) {
        if (piece.editable && piece.start <= position && position <= piece.end()) {
            candidates.push_back(&piece);
        }
    }
    if (candidates.empty()) {
        return nullptr;
    }
    if (!selection.empty()) {
        const auto last = std::ranges::find_if(
            candidates, [&](const TextPiece* p) { return p->start < position; });
        return last != candidates.end() ? *last : candidates.front();
    }
    // An insertion point: the run whose text goes on from here, including one emptied by a
    // deletion at this place, before the run that merely ends here.
    const auto following = std::ranges::find_if(
        candidates, [&](const TextPiece* p) { return p->end() > position || p->length == 0; });
    return following != candidates.end() ? *following : candidates.back();
}

// A new run for text where the paragraph holds no w:t, formatted as its neighbour.
pugi::xml_node NewTextElement(const TextParagraph& paragraph, std::size_t position) {
    const auto next = std::ranges::find_if(paragraph.pieces,
                                           [&](const TextPiece& p) { return p.start >= position; });
    pugi::xml_node run;
    if (next != paragraph.pieces.end()) {
        pugi::xml_node neighbour = next->node.parent();
        run = neighbour.parent().insert_child_before("w:r", neighbour);
        if (pugi::xml_node format = neighbour.child("w:rPr")) {
            run.append_copy(format);
        }
    } else {
        pugi::xml_node container = paragraph.node;
        run = container.append_child("w:r");
    }
    return run.append_child("w:t");
}

} // namespace

std::size_t DeleteText(const TextModel& model, const TextRange& range) {
    if (range.empty()) {
        return 0;
    }
    const TextParagraph& paragraph = ParagraphOf(model, range);
    for (const TextPiece& piece : paragraph.pieces) {
        const std::size_t from = std::max(piece.start, range.start);
        const std::size_t to = std::min(piece.end(), range.end);
        if (from >= to) {
            continue;
        }
        if (piece.editable) {
            std::wstring text = PieceText(piece);
            text.erase(from - piece.start, to - from);
            SetText(piece.node, text);
        } else {
            pugi::xml_node element = piece.node;
            element.parent().remove_child(element);
        }
    }
    return range.end - range.start;
}

void InsertText(const TextModel& model, const TextRange& selection, std::wstring_view text) {
    const TextParagraph& paragraph = ParagraphOf(model, {selection.end, selection.end});
    if (const TextPiece* piece = InsertionPiece(paragraph, selection)) {
        std::wstring content = PieceText(*piece);
        content.insert(selection.end - piece->start, text);
        SetText(piece->node, content);
        return;
    }
    SetText(NewTextElement(paragraph, selection.end), std::wstring(text));
}

} // namespace tarvin::wordserver
