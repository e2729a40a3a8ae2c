#include "automation/apartment.h"

#include <objbase.h>

namespace tarvin::automation {

// Every CoInitializeEx that succeeds, S_FALSE (already initialised) included, is balanced by one
// CoUninitialize; RPC_E_CHANGED_MODE (a multithreaded apartment already) is not (Microsoft,
// CoInitializeEx). A later OleInitialize on this thread, as Qt's windows platform does for its
// clipboard and drag and drop, finds the single-threaded apartment and counts itself into it
// (Microsoft, OleInitialize: S_FALSE, "already initialized"); only a multithreaded one would make
// it fail.
Apartment::Apartment() {
    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    entered_ = SUCCEEDED(result);
}

Apartment::~Apartment() {
    if (entered_) {
        CoUninitialize();
    }
}

} // namespace tarvin::automation
