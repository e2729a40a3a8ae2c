#include "wordserver/word_server.h"

#include "wordserver/server_objects.h"

namespace tarvin::wordserver {

namespace {

constexpr const char* kProgId = "Word.Application";

} // namespace

automation::Factory WordApplicationFactory(std::shared_ptr<DocumentOpener> opener) {
    return [opener = std::move(opener)] {
        return automation::ObjectPtr(std::make_shared<ApplicationObject>(opener));
    };
}

void RegisterWordApplication(std::shared_ptr<DocumentOpener> opener) {
    automation::RegisterClass(kProgId, WordApplicationFactory(std::move(opener)));
}

void RegisterInstalledWordOrOurs(std::shared_ptr<DocumentOpener> opener) {
    automation::RegisterClass(
        kProgId, automation::SystemClassOr(kProgId, WordApplicationFactory(std::move(opener))));
}

} // namespace tarvin::wordserver
