#pragma once

#include "automation/com/com_ptr.h"
#include "automation/variant.h"

#include <cstddef>
#include <functional>
#include <oaidl.h>
#include <vector>

namespace tarvin::automation::com {

// VARIANTs that own what they hold (strings, interface references), cleared when they go. The
// values lie side by side, as DISPPARAMS takes them.
class ComVariants {
public:
    explicit ComVariants(std::size_t count);
    ~ComVariants();
    ComVariants(const ComVariants&) = delete;
    ComVariants& operator=(const ComVariants&) = delete;

    VARIANT* Data() { return values_.data(); }
    VARIANT& operator[](std::size_t i) { return values_[i]; }

private:
    std::vector<VARIANT> values_;
};

// How objects cross between the layer and COM: an object of the layer as the IDispatch that COM
// is given for it, and an IDispatch that COM gave as an object of the layer.
using DispatchOf = std::function<ComPtr<IDispatch>(const ObjectPtr&)>;
using ObjectOf = std::function<ObjectPtr(ComPtr<IDispatch>)>;

// Fills the empty out with value: a Boolean as VARIANT_TRUE or VARIANT_FALSE, a 32-bit integer
// as VT_I4, a double as VT_R8, a text as a BSTR, an object as VT_DISPATCH.
void ToComVariant(const Variant& value, VARIANT& out, const DispatchOf& dispatchOf);

// The value of a VARIANT, read through a reference; the integer types as a 32-bit integer when
// they fit and a double when not, the other numbers as a double. Throws AutomationError for a
// type the layer has no counterpart of.
Variant FromComVariant(const VARIANT& value, const ObjectOf& objectOf);

} // namespace tarvin::automation::com
