#include "automation/com/com_object.h"
#include "automation/com/com_text.h"
#include "automation/com/com_variant.h"
#include "automation/dispatch.h"

#include <string>

namespace tarvin::automation::com {
namespace {

// The three kinds as IDispatch::Invoke takes them. A read carries both flags because a member
// such as "Documents" may be a property to one server and a method to another.
WORD FlagsOf(InvokeKind kind) {
    switch (kind) {
    case InvokeKind::Read:
        return DISPATCH_METHOD | DISPATCH_PROPERTYGET;
    case InvokeKind::Set:
        return DISPATCH_PROPERTYPUT;
    case InvokeKind::Call:
        return DISPATCH_METHOD;
    }
    return DISPATCH_METHOD;
}

// The exception a server raised, its strings freed when it goes.
class Exception {
public:
    Exception() = default;
    ~Exception() {
        SysFreeString(info.bstrSource);
        SysFreeString(info.bstrDescription);
        SysFreeString(info.bstrHelpFile);
    }
    Exception(const Exception&) = delete;
    Exception& operator=(const Exception&) = delete;

    // The server's description; its error code's text where it gave none.
    std::string Description() {
        if (info.pfnDeferredFillIn != nullptr) {
            info.pfnDeferredFillIn(&info);
        }
        if (SysStringLen(info.bstrDescription) > 0) {
            return TextOf(info.bstrDescription);
        }
        if (info.scode != 0) {
            return HresultText(info.scode);
        }
        return "error " + std::to_string(info.wCode);
    }

    EXCEPINFO info{};
};

std::string Subject(std::string_view member, InvokeKind kind) {
    return std::string(InvokeKindName(kind)) + " " + std::string(member);
}

// Why an invoke failed. For an argument that COM refused, puArgErr counts from the last one.
std::string FailureOf(std::string_view member, InvokeKind kind, HRESULT result,
                      Exception& exception, UINT argumentError, std::size_t argumentCount) {
    if (result == DISP_E_EXCEPTION) {
        return Subject(member, kind) + ": " + exception.Description();
    }
    std::string text = Subject(member, kind) + ": " + HresultText(result);
    if ((result == DISP_E_TYPEMISMATCH || result == DISP_E_PARAMNOTFOUND) &&
        argumentError < argumentCount) {
        text += ", argument " + std::to_string(argumentCount - argumentError);
    }
    return text;
}

} // namespace

ComObject::ComObject(ComPtr<IDispatch> dispatch) : dispatch_(std::move(dispatch)) {}

DISPID ComObject::IdOf(std::string_view member) const {
    Bstr name(member);
    LPOLESTR names[] = {name.Get()};
    DISPID id = DISPID_UNKNOWN;
    const HRESULT result = dispatch_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (result == DISP_E_UNKNOWNNAME) {
        ThrowUnknownMember("the object", member);
    }
    if (FAILED(result)) {
        throw AutomationError("Looking up \"" + std::string(member) + "\": " + HresultText(result));
    }
    return id;
}

Variant ComObject::Invoke(std::string_view member, InvokeKind kind,
                          const std::vector<Variant>& args) {
    if (kind == InvokeKind::Set) {
        ExpectArguments(member, args, 1);
    }
    const DISPID id = IdOf(member);
    // COM takes the positional arguments last one first.
    ComVariants values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        ToComVariant(args[i], values[args.size() - 1 - i], DispatchOfComObject);
    }
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS params{values.Data(), nullptr, static_cast<UINT>(args.size()), 0};
    if (kind == InvokeKind::Set) {
        params.rgdispidNamedArgs = &putId;
        params.cNamedArgs = 1;
    }
    ComVariants result(1);
    Exception exception;
    UINT argumentError = 0;
    const HRESULT outcome = dispatch_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, FlagsOf(kind),
                                              &params, &result[0], &exception.info, &argumentError);
    if (FAILED(outcome)) {
        throw AutomationError(
            FailureOf(member, kind, outcome, exception, argumentError, args.size()));
    }
    return FromComVariant(result[0], ComObjectOf);
}

ComPtr<IDispatch> DispatchOfComObject(const ObjectPtr& object) {
    if (const auto* com = dynamic_cast<const ComObject*>(object.get())) {
        return ComPtr<IDispatch>::Share(com->Dispatch());
    }
    throw AutomationError("Type mismatch: only an object that came from COM can be passed to one");
}

ObjectPtr ComObjectOf(ComPtr<IDispatch> dispatch) {
    return std::make_shared<ComObject>(std::move(dispatch));
}

} // namespace tarvin::automation::com
