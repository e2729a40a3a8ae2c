#include "wordserver/server_state.h"

#include <algorithm>
#include <stdexcept>

namespace tarvin::wordserver {

std::shared_ptr<WordDocument> ServerState::ActiveDocument() const {
    if (documents.empty()) {
        throw std::runtime_error("this command is not available because no document is open");
    }
    return documents.back();
}

std::shared_ptr<WordDocument> ServerState::Open(const std::string& path) {
    documents.push_back(std::make_shared<WordDocument>(path));
    return documents.back();
}

void ServerState::SetVisible(bool show) {
    if (!show) {
        visible = false;
        return;
    }
    for (const std::shared_ptr<WordDocument>& document : documents) {
        document->Save();
        if (std::ranges::find(shown, document) != shown.end()) {
            continue;
        }
        try {
            opener->Open(document->Path());
        } catch (const std::exception& e) {
            throw std::runtime_error("the document was saved as " + document->Path() +
                                     " but cannot be shown: " + e.what());
        }
        shown.push_back(document);
    }
    visible = true;
}

} // namespace tarvin::wordserver
