#include "reports/engine/filterReportClass.hpp"

#include <cstddef>

#include "framework/Ascii.hpp"

namespace filterReportDetail {

std::vector<TModelField> Fields() {
    return {
#define TORVANE_FILTER_REPORT_LINE(AType, AMember, AKey, ADefault) \
    JsonField(&TFilterReport::AMember, #AMember, AKey),
        TORVANE_FILTER_REPORT_FIELDS(TORVANE_FILTER_REPORT_LINE)
#undef TORVANE_FILTER_REPORT_LINE
    };
}

const TModelTable& Table() {
    static const TModelTable table =
        MakeModelTable<TFilterReport>("TFilterReport", std::nullopt, std::nullopt, Fields());
    return table;
}

const std::vector<TFieldValue>& Defaults() {
    static const std::vector<TFieldValue> defaults = {
#define TORVANE_FILTER_REPORT_DEFAULT(AType, AMember, AKey, ADefault) \
    TFieldValue(filter_report::AType(ADefault)),
        TORVANE_FILTER_REPORT_FIELDS(TORVANE_FILTER_REPORT_DEFAULT)
#undef TORVANE_FILTER_REPORT_DEFAULT
    };
    return defaults;
}

// The fields whose key another key of the table equals but for letter case: the generic binder
// would feed them from that other key when the body lacks their own.
const std::vector<size_t>& CaseTwinFields() {
    static const std::vector<size_t> twins = [] {
        std::vector<size_t> found;
        const auto& fields = Table().Fields;
        for (size_t i = 0; i < fields.size(); ++i) {
            for (size_t j = 0; j < fields.size(); ++j) {
                if (fields[i].JsonName != fields[j].JsonName &&
                    TAscii::EqualsNoCase(fields[i].JsonName, fields[j].JsonName)) {
                    found.push_back(i);
                    break;
                }
            }
        }
        return found;
    }();
    return twins;
}

}  // namespace filterReportDetail

TFilterReport::TFilterReport() {
    const auto& fields = filterReportDetail::Table().Fields;
    const auto& defaults = filterReportDetail::Defaults();
    for (size_t i = 0; i < fields.size(); ++i) fields[i].Set(*this, defaults[i]);
}

const TModelTable& TFilterReport::ModelTable() {
    return filterReportDetail::Table();
}

const std::vector<TFieldValue>& TFilterReport::Defaults() {
    return filterReportDetail::Defaults();
}

template <>
std::shared_ptr<TFilterReport> JsonToModel<TFilterReport>(const TJson& AJson) {
    if (!AJson.is_object())
        return nullptr;
    auto filter = std::make_shared<TFilterReport>();
    TLibRtti::JsonToFields(*filter, AJson);
    FillNullSentinels(filter.get(), AJson);
    const auto& fields = filterReportDetail::Table().Fields;
    for (size_t index : filterReportDetail::CaseTwinFields()) {
        if (!AJson.contains(fields[index].JsonName))
            fields[index].Set(*filter, filterReportDetail::Defaults()[index]);
    }
    return filter;
}

template <>
std::shared_ptr<TFilterReport> JsonStringToModel<TFilterReport>(std::string_view AText) {
    const TJson json = TJsonText::Parse(AText);
    if (json.is_discarded())
        return nullptr;
    return JsonToModel<TFilterReport>(json);
}

namespace {
const TFilterReport& DefaultFilter() {
    static const TFilterReport defaults;
    return defaults;
}
}  // namespace

std::string HeadingStartDate(const TFilterReport& AFilter, int AExercicio) {
    return AFilter.data_inicial == DefaultFilter().data_inicial
               ? "01/01/" + std::to_string(AExercicio)
               : AFilter.data_inicial;
}

std::string HeadingEndDate(const TFilterReport& AFilter, int AExercicio) {
    return AFilter.data_final == DefaultFilter().data_final ? "31/12/" + std::to_string(AExercicio)
                                                            : AFilter.data_final;
}

std::string RangeBound(const TFilterReport& AFilter, std::string TFilterReport::*ABound) {
    const std::string text = TAscii::Trim(AFilter.*ABound);
    return text.empty() ? DefaultFilter().*ABound : text;
}

std::string HeadingPeriod(const TFilterReport& AFilter, int AExercicio) {
    return TAscii::Trim(HeadingStartDate(AFilter, AExercicio)) + " a " +
           TAscii::Trim(HeadingEndDate(AFilter, AExercicio));
}
