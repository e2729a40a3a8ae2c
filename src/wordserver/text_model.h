#pragma once

#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace tarvin::wordserver {

// One stretch of a paragraph's visible text: the content of a w:t, or one character that an
// element stands for (w:tab, w:br, ...).
struct TextPiece {
    pugi::xml_node node;
    std::size_t start = 0; // position in the document's text
    std::size_t length = 0;
    bool editable = false; // a w:t, whose text can be cut and extended

    std::size_t end() const { return start + length; }
};

struct TextParagraph {
    pugi::xml_node node;
    std::size_t start = 0;  // position of its first character
    std::size_t length = 0; // without the paragraph mark, which sits at start + length
    std::vector<TextPiece> pieces;

    std::size_t end() const { return start + length; }
};

// The main text of a document as a selection sees it: the paragraphs of the body and of its
// table cells, in document order, each followed by a paragraph mark ('\r'). Deleted text, field
// codes, and the text of drawings and text boxes are no part of it. Positions count wchar_t
// units of the text.
class TextModel {
public:
    static constexpr wchar_t kParagraphMark = L'\r';

    explicit TextModel(pugi::xml_node body);

    const std::wstring& Text() const { return text_; }
    const std::vector<TextParagraph>& Paragraphs() const { return paragraphs_; }
    // The paragraph holding the position or ending with its mark there; null past the text.
    const TextParagraph* ParagraphAt(std::size_t position) const;

private:
    void AddParagraphs(pugi::xml_node container);
    void AddParagraph(pugi::xml_node paragraph);
    void AddPieces(pugi::xml_node node, TextParagraph& paragraph);
    void AddPiece(pugi::xml_node node, std::wstring_view text, bool editable,
                  TextParagraph& paragraph);

    std::wstring text_;
    std::vector<TextParagraph> paragraphs_;
};

} // namespace tarvin::wordserver
