#pragma once

#include <utility>
#include <windows.h>

namespace tarvin::automation::com {

// One reference to a COM interface, released when the holder goes; a copy holds a reference of
// its own.
template <class T> class ComPtr {
public:
    ComPtr() = default;
    ComPtr(const ComPtr& other) : p_(other.p_) {
        if (p_) {
            p_->AddRef();
        }
    }
    ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(p_, other.p_);
        return *this;
    }
    ~ComPtr() {
        if (p_) {
            p_->Release();
        }
    }

    // Takes over the reference that a COM call handed to the caller.
    static ComPtr Adopt(T* p) {
        ComPtr held;
        held.p_ = p;
        return held;
    }
    // Adds a reference of its own to a pointer that someone else holds.
    static ComPtr Share(T* p) {
        if (p) {
            p->AddRef();
        }
        return Adopt(p);
    }

    T* Get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

    // The slot for a COM out parameter, emptied first.
    void** Out() {
        *this = ComPtr();
        return reinterpret_cast<void**>(&p_);
    }
    // Gives the reference to a holder that releases it itself, such as a VARIANT.
    T* Detach() { return std::exchange(p_, nullptr); }

private:
    T* p_ = nullptr;
};

} // namespace tarvin::automation::com
