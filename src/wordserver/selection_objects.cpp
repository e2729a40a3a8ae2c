#include "wordserver/server_objects.h"

#include <limits>

namespace tarvin::wordserver {

using automation::ObjectPtr;

namespace {

std::int32_t Position(std::size_t position) {
    return static_cast<std::int32_t>(
        std::min<std::size_t>(position, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

const Member<SelectionObject> SelectionObject::kMembers[7] = {
    {"Start", InvokeKind::Read, &SelectionObject::GetStart},
    {"Start", InvokeKind::Set, &SelectionObject::SetStart},
    {"End", InvokeKind::Read, &SelectionObject::GetEnd},
    {"End", InvokeKind::Set, &SelectionObject::SetEnd},
    {"Find", InvokeKind::Read, &SelectionObject::Find},
    {"Delete", InvokeKind::Call, &SelectionObject::Delete},
    {"InsertAfter", InvokeKind::Call, &SelectionObject::InsertAfter},
};

Variant SelectionObject::GetStart(const Arguments&) {
    return Position(document_->Selection().start);
}

Variant SelectionObject::SetStart(const Arguments& args) {
    document_->SetSelectionStart(automation::ToInt32(OnlyArgument("Start", args), "Start"));
    return {};
}

Variant SelectionObject::GetEnd(const Arguments&) {
    return Position(document_->Selection().end);
}

Variant SelectionObject::SetEnd(const Arguments& args) {
    document_->SetSelectionEnd(automation::ToInt32(OnlyArgument("End", args), "End"));
    return {};
}

Variant SelectionObject::Find(const Arguments&) {
    return ObjectPtr(std::make_shared<FindObject>(state_, document_));
}

Variant SelectionObject::Delete(const Arguments& args) {
    automation::ExpectArguments("Delete", args, 0);
    return Position(document_->DeleteSelection());
}

Variant SelectionObject::InsertAfter(const Arguments& args) {
    document_->InsertAfterSelection(WideText(OnlyArgument("InsertAfter", args), "InsertAfter"));
    return {};
}

const Member<FindObject> FindObject::kMembers[5] = {
    {"Forward", InvokeKind::Read, &FindObject::GetForward},
    {"Forward", InvokeKind::Set, &FindObject::SetForward},
    {"Text", InvokeKind::Read, &FindObject::GetText},
    {"Text", InvokeKind::Set, &FindObject::SetText},
    {"Execute", InvokeKind::Call, &FindObject::Execute},
};

Variant FindObject::GetForward(const Arguments&) {
    return state_->findForward;
}

Variant FindObject::SetForward(const Arguments& args) {
    state_->findForward = automation::ToBoolean(OnlyArgument("Forward", args), "Forward");
    return {};
}

Variant FindObject::GetText(const Arguments&) {
    return pugi::as_utf8(state_->findText);
}

Variant FindObject::SetText(const Arguments& args) {
    state_->findText = WideText(OnlyArgument("Text", args), "Text");
    return {};
}

Variant FindObject::Execute(const Arguments& args) {
    // Word's optional arguments of Execute would override the settings; none is served here.
    automation::ExpectArguments("Execute", args, 0);
    return document_->Find(state_->findText, state_->findForward);
}

} // namespace tarvin::wordserver
