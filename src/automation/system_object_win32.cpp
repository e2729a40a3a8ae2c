#include "automation/com/com_object.h"
#include "automation/com/com_text.h"
#include "automation/system_object.h"
#include "platform/wide_text_win32.h"

#include <objbase.h>
#include <string>

namespace tarvin::automation {

ObjectPtr CreateSystemObject(std::string_view progId) {
    CLSID id{};
    const HRESULT found = CLSIDFromProgID(platform::WideOfUtf8(progId).c_str(), &id);
    if (found == CO_E_CLASSSTRING || found == REGDB_E_CLASSNOTREG) {
        return nullptr;
    }
    const std::string name = "The class \"" + std::string(progId) + "\"";
    if (FAILED(found)) {
        throw AutomationError(name + " cannot be looked up: " + com::HresultText(found));
    }
    // Word is a local server; other classes live in a DLL.
    com::ComPtr<IDispatch> dispatch;
    const HRESULT created = CoCreateInstance(
        id, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch, dispatch.Out());
    if (FAILED(created)) {
        throw AutomationError(name + " failed to start: " + com::HresultText(created));
    }
    return com::ComObjectOf(std::move(dispatch));
}

} // namespace tarvin::automation
