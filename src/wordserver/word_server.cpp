#include "wordserver/word_server.h"

#include "automation/registry.h"
#include "wordserver/server_objects.h"

namespace tarvin::wordserver {

void RegisterWordApplication(std::shared_ptr<DocumentOpener> opener) {
    automation::RegisterClass("Word.Application", [opener = std::move(opener)] {
        return automation::ObjectPtr(std::make_shared<ApplicationObject>(opener));
    });
}

} // namespace tarvin::wordserver
