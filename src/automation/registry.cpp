#include "automation/registry.h"

#include "automation/member_name.h"
#include "automation/system_object.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace tarvin::automation {

namespace {

struct Registration {
    std::string progId;
    Factory factory;
};

struct Registry {
    std::mutex mutex;
    std::vector<Registration> classes;

    auto Find(std::string_view progId) {
        return std::ranges::find_if(
            classes, [&](const Registration& r) { return SameName(r.progId, progId); });
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void RegisterClass(const std::string& progId, Factory factory) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (auto it = registry.Find(progId); it != registry.classes.end()) {
        it->factory = std::move(factory);
    } else {
        registry.classes.push_back({progId, std::move(factory)});
    }
}

void UnregisterClass(const std::string& progId) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (auto it = registry.Find(progId); it != registry.classes.end()) {
        registry.classes.erase(it);
    }
}

Factory SystemClassOr(std::string progId, Factory fallback) {
    return [progId = std::move(progId), fallback = std::move(fallback)] {
        ObjectPtr system = CreateSystemObject(progId);
        return system ? system : fallback();
    };
}

ObjectPtr CreateObject(std::string_view progId) {
    Factory factory;
    {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        auto it = registry.Find(progId);
        if (it == registry.classes.end()) {
            throw AutomationError("Invalid class string: no class is registered as \"" +
                                  std::string(progId) + "\"");
        }
        factory = it->factory;
    }
    // The factory runs unlocked: a server may register further classes while it starts.
    ObjectPtr object;
    try {
        object = factory();
    } catch (const AutomationError&) {
        throw;
    } catch (const std::exception& e) {
        throw AutomationError("The class \"" + std::string(progId) +
                              "\" failed to start: " + e.what());
    }
    if (!object) {
        throw AutomationError("The class \"" + std::string(progId) + "\" created no object");
    }
    return object;
}

} // namespace tarvin::automation
