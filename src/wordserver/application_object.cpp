#include "wordserver/server_objects.h"

namespace tarvin::wordserver {

using automation::ObjectPtr;

const Member<ApplicationObject> ApplicationObject::kMembers[5] = {
    {"Documents", InvokeKind::Read, &ApplicationObject::Documents},
    {"Selection", InvokeKind::Read, &ApplicationObject::Selection},
    {"ActiveDocument", InvokeKind::Read, &ApplicationObject::ActiveDocument},
    {"Visible", InvokeKind::Read, &ApplicationObject::GetVisible},
    {"Visible", InvokeKind::Set, &ApplicationObject::SetVisible},
};

ApplicationObject::ApplicationObject(std::shared_ptr<DocumentOpener> opener)
    : state_(std::make_shared<ServerState>(std::move(opener))) {}

Variant ApplicationObject::Documents(const Arguments&) {
    return ObjectPtr(std::make_shared<DocumentsObject>(state_));
}

Variant ApplicationObject::Selection(const Arguments&) {
    return ObjectPtr(std::make_shared<SelectionObject>(state_, state_->ActiveDocument()));
}

Variant ApplicationObject::ActiveDocument(const Arguments&) {
    return ObjectPtr(std::make_shared<DocumentObject>(state_->ActiveDocument()));
}

Variant ApplicationObject::GetVisible(const Arguments&) {
    return state_->visible;
}

Variant ApplicationObject::SetVisible(const Arguments& args) {
    state_->SetVisible(automation::ToBoolean(OnlyArgument("Visible", args), "Visible"));
    return {};
}

} // namespace tarvin::wordserver
