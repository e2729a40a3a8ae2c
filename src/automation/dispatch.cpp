#include "automation/dispatch.h"

#include <string>

namespace tarvin::automation {

std::string_view InvokeKindName(InvokeKind kind) {
    switch (kind) {
    case InvokeKind::Read:
        return "read";
    case InvokeKind::Set:
        return "set";
    case InvokeKind::Call:
        return "call";
    }
    return "invoke";
}

void ExpectArguments(std::string_view member, const Arguments& args, std::size_t count) {
    if (args.size() != count) {
        throw AutomationError("Wrong number of arguments: " + std::string(member) + " takes " +
                              std::to_string(count) + ", got " + std::to_string(args.size()));
    }
}

void ThrowUnknownMember(std::string_view className, std::string_view member) {
    throw AutomationError("Unknown name: " + std::string(className) + " has no member \"" +
                          std::string(member) + "\"");
}

void ThrowWrongKind(std::string_view className, std::string_view member, InvokeKind kind) {
    throw AutomationError("Member not found: " + std::string(className) + "." +
                          std::string(member) + " does not serve a " +
                          std::string(InvokeKindName(kind)));
}

} // namespace tarvin::automation
