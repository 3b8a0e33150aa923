#include "reports/engine/ReportOperations.hpp"

#include <algorithm>
#include <list>
#include <mutex>

#include "framework/StrictNumber.hpp"

TPrintTags::TPrintTags(std::initializer_list<TTagRange> ATags, std::source_location AWhere)
    : FWhere(AWhere) {
    for (const TTagRange& range : ATags) FSpans.push_back({range});
}

TPrintTags::TPrintTags(const std::vector<int>& ATags, std::source_location AWhere)
    : FWhere(AWhere) {
    for (int tag : ATags) FSpans.push_back({TTagRange(tag)});
}

TPrintTags& TPrintTags::From(int AExercise, std::initializer_list<TTagRange> ATags) {
    for (const TTagRange& range : ATags) FSpans.push_back({range, AExercise, 0});
    return *this;
}

TPrintTags& TPrintTags::UpTo(int AExercise, std::initializer_list<TTagRange> ATags) {
    for (const TTagRange& range : ATags) FSpans.push_back({range, 0, AExercise});
    return *this;
}

std::vector<int> TPrintTags::All() const {
    std::vector<int> tags;
    for (const TTagSpan& span : FSpans)
        for (int tag = span.Tags.First; tag <= span.Tags.Last; ++tag) tags.push_back(tag);
    return tags;
}

bool TPrintTags::Contains(int ATag) const {
    return std::any_of(FSpans.begin(), FSpans.end(),
                       [ATag](const TTagSpan& span) { return span.Tags.Contains(ATag); });
}

namespace {

struct TRegistry {
    std::mutex Lock;
    // A list: Find hands out pointers that a later registration must not move.
    std::list<TReportRegistration> Registrations;
};

TRegistry& Registry() {
    static TRegistry registry;
    return registry;
}

}  // namespace

void TReportOperations::Register(TPrintTags ATags, TReportOperation AOperation) {
    std::lock_guard guard(Registry().Lock);
    for (TReportRegistration& registration : Registry().Registrations)
        if (registration.Tags.Spans() == ATags.Spans()) {
            registration = {std::move(ATags), std::move(AOperation)};
            return;
        }
    Registry().Registrations.push_back({std::move(ATags), std::move(AOperation)});
}

const TReportRegistration* TReportOperations::Find(int ATag, const std::string& AExerciseText) {
    std::lock_guard guard(Registry().Lock);
    bool ruled = false;
    for (const TReportRegistration& registration : Registry().Registrations)
        for (const TTagSpan& span : registration.Tags.Spans())
            if (span.Tags.Contains(ATag) && span.HasRule())
                ruled = true;
    const int exercise = ruled ? TStrictNumber::ToIntOrRaise(AExerciseText) : 0;
    for (const TReportRegistration& registration : Registry().Registrations)
        for (const TTagSpan& span : registration.Tags.Spans())
            if (span.Tags.Contains(ATag) && (!ruled || span.Admits(exercise)))
                return &registration;
    return nullptr;
}

std::vector<TReportRegistration> TReportOperations::Registrations() {
    std::lock_guard guard(Registry().Lock);
    return {Registry().Registrations.begin(), Registry().Registrations.end()};
}
