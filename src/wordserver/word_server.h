#pragma once

#include <memory>
#include <string>

namespace tarvin::wordserver {

// Shows a written document to the user. Open returns without waiting for the viewer and throws
// std::runtime_error with a description when no application can be started.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    virtual void Open(const std::string& absolutePath) = 0;
};

// Opens documents in the desktop's default application (xdg-open), without a shell.
std::shared_ptr<DocumentOpener> MakeDesktopOpener();

// Registers our "Word.Application", which edits .docx documents, for this process.
void RegisterWordApplication(std::shared_ptr<DocumentOpener> opener);

} // namespace tarvin::wordserver
