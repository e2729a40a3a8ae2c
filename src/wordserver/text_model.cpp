#include "wordserver/text_model.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tarvin::wordserver {

namespace {

// Subtrees whose text the reader does not see as the story's text.
constexpr std::array<std::string_view, 12> kHiddenElements = {
    "w:pPr",      "w:rPr",     "w:sectPr", "w:delText", "w:instrText",         "w:del",
    "w:moveFrom", "w:drawing", "w:pict",   "w:object",  "mc:AlternateContent", "w:fldData",
};

struct CharacterElement {
    std::string_view name;
    wchar_t character;
};

// Elements that stand for one character each, as Word counts them.
constexpr std::array<CharacterElement, 6> kCharacterElements = {{
    {"w:tab", L'\t'},
    {"w:br", L'\v'},
    {"w:cr", L'\v'},
    {"w:noBreakHyphen", L'\x2011'},
    {"w:softHyphen", L'\xAD'},
    {"w:sym", L'\xFFFC'},
}};

bool IsHidden(std::string_view name) {
    return std::ranges::find(kHiddenElements, name) != kHiddenElements.end();
}

} // namespace

TextModel::TextModel(pugi::xml_node body) {
    AddParagraphs(body);
}

const TextParagraph* TextModel::ParagraphAt(std::size_t position) const {
    const auto it = std::ranges::lower_bound(paragraphs_, position, {}, &TextParagraph::end);
    return it == paragraphs_.end() ? nullptr : &*it;
}

void TextModel::AddParagraphs(pugi::xml_node container) {
    for (pugi::xml_node child : container.children()) {
        if (child.type() != pugi::node_element || IsHidden(child.name())) {
            continue;
        }
        if (std::string_view(child.name()) == "w:p") {
            AddParagraph(child);
        } else {
            AddParagraphs(child); // tables, rows, cells, content controls, ...
        }
    }
}

void TextModel::AddParagraph(pugi::xml_node node) {
    TextParagraph paragraph{node, text_.size(), 0, {}};
    AddPieces(node, paragraph);
    paragraph.length = text_.size() - paragraph.start;
    text_.push_back(kParagraphMark);
    paragraphs_.push_back(std::move(paragraph));
}

void TextModel::AddPieces(pugi::xml_node node, TextParagraph& paragraph) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element || IsHidden(child.name())) {
            continue;
        }
        const std::string_view name = child.name();
        if (name == "w:t") {
            AddPiece(child, pugi::as_wide(child.text().get()), true, paragraph);
            continue;
        }
        const auto character = std::ranges::find(kCharacterElements, name, &CharacterElement::name);
        if (character != kCharacterElements.end()) {
            AddPiece(child, std::wstring_view(&character->character, 1), false, paragraph);
        } else {
            AddPieces(child, paragraph); // runs, hyperlinks, smart tags, insertions, ...
        }
    }
}

void TextModel::AddPiece(pugi::xml_node node, std::wstring_view text, bool editable,
                         TextParagraph& paragraph) {
    paragraph.pieces.push_back({node, text_.size(), text.size(), editable});
    text_.append(text);
}

} // namespace tarvin::wordserver
