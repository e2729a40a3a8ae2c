#include "automation/com/com_text.h"
#include "automation/com/com_variant.h"
#include "automation/object.h"

#include <limits>
#include <string>

namespace tarvin::automation::com {
namespace {

bool IsInteger(VARTYPE type) {
    switch (type) {
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_I8:
    case VT_UI8:
        return true;
    default:
        return false;
    }
}

bool IsReal(VARTYPE type) {
    return type == VT_R4 || type == VT_CY || type == VT_DECIMAL || type == VT_DATE;
}

// The conversions only read their source, though they are not declared to.
VARIANT* Source(const VARIANT& value) {
    return const_cast<VARIANT*>(&value);
}

// A number of one of COM's other types, through COM's own conversion to a double; an integer
// comes back as a 32-bit integer where it fits. Not through VT_I4: Wine's conversion wraps an
// unsigned value above 2^31 round instead of refusing it.
Variant NumberOf(const VARIANT& value) {
    ComVariants converted(1);
    const HRESULT result = VariantChangeType(&converted[0], Source(value), 0, VT_R8);
    if (FAILED(result)) {
        throw AutomationError("Type mismatch: a number of VARIANT type " +
                              std::to_string(V_VT(&value)) +
                              " does not convert to a double: " + HresultText(result));
    }
    const double number = V_R8(&converted[0]);
    if (IsInteger(V_VT(&value)) && number >= std::numeric_limits<std::int32_t>::min() &&
        number <= std::numeric_limits<std::int32_t>::max()) {
        return static_cast<std::int32_t>(number);
    }
    return number;
}

// A null reference is automation's Nothing, which the layer holds as an empty value.
Variant ObjectOfUnknown(IUnknown* unknown, const ObjectOf& objectOf) {
    if (unknown == nullptr) {
        return {};
    }
    ComPtr<IDispatch> dispatch;
    if (FAILED(unknown->QueryInterface(IID_IDispatch, dispatch.Out()))) {
        throw AutomationError("Type mismatch: the object has no automation interface");
    }
    return objectOf(std::move(dispatch));
}

} // namespace

ComVariants::ComVariants(std::size_t count) : values_(count) {
    for (VARIANT& value : values_) {
        VariantInit(&value);
    }
}

ComVariants::~ComVariants() {
    for (VARIANT& value : values_) {
        VariantClear(&value);
    }
}

void ToComVariant(const Variant& value, VARIANT& out, const DispatchOf& dispatchOf) {
    struct Filler {
        VARIANT& out;
        const DispatchOf& dispatchOf;
        void operator()(std::monostate) const { V_VT(&out) = VT_EMPTY; }
        void operator()(bool b) const {
            V_VT(&out) = VT_BOOL;
            V_BOOL(&out) = b ? VARIANT_TRUE : VARIANT_FALSE;
        }
        void operator()(std::int32_t i) const {
            V_VT(&out) = VT_I4;
            V_I4(&out) = i;
        }
        void operator()(double d) const {
            V_VT(&out) = VT_R8;
            V_R8(&out) = d;
        }
        void operator()(const std::string& s) const {
            Bstr text(s);
            V_VT(&out) = VT_BSTR;
            V_BSTR(&out) = text.Detach();
        }
        void operator()(const ObjectPtr& object) const {
            ComPtr<IDispatch> dispatch = object ? dispatchOf(object) : ComPtr<IDispatch>();
            V_VT(&out) = VT_DISPATCH;
            V_DISPATCH(&out) = dispatch.Detach();
        }
    };
    std::visit(Filler{out, dispatchOf}, value);
}

Variant FromComVariant(const VARIANT& value, const ObjectOf& objectOf) {
    if (V_VT(&value) & VT_BYREF) {
        ComVariants direct(1);
        const HRESULT result = VariantCopyInd(&direct[0], Source(value));
        if (FAILED(result)) {
            throw AutomationError("Type mismatch: a reference that cannot be read: " +
                                  HresultText(result));
        }
        return FromComVariant(direct[0], objectOf);
    }
    const VARTYPE type = V_VT(&value);
    switch (type) {
    case VT_EMPTY:
    case VT_NULL:
        return {};
    case VT_BOOL:
        return V_BOOL(&value) != VARIANT_FALSE;
    case VT_I4:
        return std::int32_t{V_I4(&value)};
    case VT_R8:
        return V_R8(&value);
    case VT_BSTR:
        return TextOf(V_BSTR(&value));
    case VT_DISPATCH:
        return ObjectOfUnknown(V_DISPATCH(&value), objectOf);
    case VT_UNKNOWN:
        return ObjectOfUnknown(V_UNKNOWN(&value), objectOf);
    default:
        if (IsInteger(type) || IsReal(type)) {
            return NumberOf(value);
        }
        throw AutomationError("Type mismatch: a value of VARIANT type " + std::to_string(type) +
                              " has no counterpart here");
    }
}

} // namespace tarvin::automation::com
