#include "report/template_location.h"

#include "platform/executable_folder.h"
#include "platform/utf8_path.h"

namespace tarvin {

std::filesystem::path ProgramReportTemplate(std::error_code& error) {
    const std::filesystem::path folder = platform::ExecutableFolder(error);
    if (error) {
        return {};
    }
    const std::filesystem::path name = platform::PathFromUtf8(kReportTemplateName);
    const std::filesystem::path beside = folder / name;
    // Installed as bin/tarvin beside share/tarvin/.
    const std::filesystem::path installed = folder.parent_path() / "share" / "tarvin" / name;
    std::error_code ignored;
    if (!std::filesystem::exists(beside, ignored) && std::filesystem::exists(installed, ignored)) {
        return installed;
    }
    return beside;
}

} // namespace tarvin
