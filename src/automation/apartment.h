#pragma once

namespace tarvin::automation {

// This thread's place among the system's automation objects, from construction to destruction:
// on Windows a single-threaded COM apartment, which objects of COM servers need on the thread
// that uses them; nothing elsewhere. Made before anything else on the thread touches COM, so that
// it decides the thread's kind; a thread that is in the multithreaded apartment already stays
// there, and COM objects work there too.
class Apartment {
public:
    Apartment();
    ~Apartment();
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;

private:
    bool entered_ = false;
};

} // namespace tarvin::automation
