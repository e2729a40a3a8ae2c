#include "report/report_data_fills.h"

#include "platform/local_time.h"

#include <ctime>

namespace tarvin {
namespace {

std::string OrBlank(const std::string& text) {
    return text.empty() ? kReportBlank : text;
}

} // namespace

std::string DateText(std::chrono::system_clock::time_point now) {
    const std::tm local = platform::LocalTime(now);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%d.%m.%Y", &local)};
}

void WriteReportDataFills(const TReportData& data, std::chrono::system_clock::time_point now,
                          PlaceholderFiller& filler) {
    filler.FillOptional("##obj&", OrBlank(data.Object));
    filler.FillOptional("##fid&", OrBlank(data.Feeder));
    filler.FillOptional("##avt&", OrBlank(data.PerformedBy));
    filler.FillOptional("##prv&", OrBlank(data.CheckedBy));
    filler.FillOptional("##dat&", data.Date.empty() ? DateText(now) : data.Date);
}

} // namespace tarvin
