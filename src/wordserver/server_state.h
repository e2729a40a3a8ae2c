#pragma once

#include "wordserver/word_document.h"
#include "wordserver/word_server.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvin::wordserver {

// What one application object of our "Word.Application" holds; its automation objects share it.
struct ServerState {
    explicit ServerState(std::shared_ptr<DocumentOpener> opener) : opener(std::move(opener)) {}

    // The document that was opened last; throws when none is open.
    std::shared_ptr<WordDocument> ActiveDocument() const;
    std::shared_ptr<WordDocument> Open(const std::string& path);
    // Showing writes every open document back to its file and opens each in the viewer once.
    void SetVisible(bool visible);

    std::shared_ptr<DocumentOpener> opener;
    std::vector<std::shared_ptr<WordDocument>> documents;
    std::vector<std::shared_ptr<WordDocument>> shown;
    bool visible = false;
    // The search settings are the application's, as in Word: every Find object sees them.
    std::wstring findText;
    bool findForward = true;
};

} // namespace tarvin::wordserver
