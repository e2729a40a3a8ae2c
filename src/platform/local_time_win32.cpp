#include "platform/local_time.h"

namespace tarvin::platform {

// The C runtime's thread-safe form takes its arguments the other way round from localtime_r.
std::tm LocalTime(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_s(&local, &seconds);
    return local;
}

} // namespace tarvin::platform
