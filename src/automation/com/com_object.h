#pragma once

#include "automation/com/com_ptr.h"
#include "automation/object.h"

#include <oaidl.h>

namespace tarvin::automation::com {

// An object of a COM server, reached by late binding: every invoke looks its member up by name
// (GetIDsOfNames) and goes through IDispatch::Invoke. Used on the thread, and so in the apartment,
// that obtained it.
class ComObject : public Object {
public:
    explicit ComObject(ComPtr<IDispatch> dispatch);

    Variant Invoke(std::string_view member, InvokeKind kind,
                   const std::vector<Variant>& args) override;

    IDispatch* Dispatch() const { return dispatch_.Get(); }

private:
    DISPID IdOf(std::string_view member) const;

    ComPtr<IDispatch> dispatch_;
};

// The IDispatch of an object that came from COM, to pass it back; any other object has none, and
// throws AutomationError.
ComPtr<IDispatch> DispatchOfComObject(const ObjectPtr& object);

// An IDispatch that COM gave, as a ComObject.
ObjectPtr ComObjectOf(ComPtr<IDispatch> dispatch);

} // namespace tarvin::automation::com
