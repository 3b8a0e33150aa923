#pragma once
#include <functional>
#include <initializer_list>
#include <source_location>
#include <string>
#include <vector>

#include "server/core/ReportParams.hpp"

class TLibFastReport;

// The print operations of the reports, by the tags a request names in "tagRelatorio". The
// area that owns a report registers its operation at start-up with its tags, written beside the
// print's code; the dispatch finds the operation of a tag there. A report operation binds its
// filter, adds its datasets and variables to the report object, loads its template, prints it
// and leaves the written file's path in AReportParams.response.
using TReportOperation = std::function<void(TLibFastReport& objReport, TReportParams& AReportParams)>;

struct TTagRange {
    int First = 0;
    int Last = 0;
    TTagRange(int ATag) : First(ATag), Last(ATag) {}  // a single tag
    TTagRange(int AFirst, int ALast) : First(AFirst), Last(ALast) {}
    bool Contains(int ATag) const { return ATag >= First && ATag <= Last; }
    bool operator==(const TTagRange&) const = default;
};

// Tags of one print for the exercises of one rule: every exercise (both years 0), the
// exercises from FromExercise, or those up to UpToExercise. A few statements changed with the
// chart of accounts: their tags go to one print up to a year and to another after it.
struct TTagSpan {
    TTagRange Tags;
    int FromExercise = 0;
    int UpToExercise = 0;
    bool HasRule() const { return FromExercise != 0 || UpToExercise != 0; }
    bool Admits(int AExercise) const {
        return (FromExercise == 0 || AExercise >= FromExercise) &&
               (UpToExercise == 0 || AExercise <= UpToExercise);
    }
    bool operator==(const TTagSpan&) const = default;
};

// The tags of one print, and where they are written (the print's own source).
class TPrintTags {
public:
    TPrintTags(std::initializer_list<TTagRange> ATags = {},
               std::source_location AWhere = std::source_location::current());
    TPrintTags(const std::vector<int>& ATags,
               std::source_location AWhere = std::source_location::current());
    // The tags of the list printed here only from (up to) the exercise AExercise.
    TPrintTags& From(int AExercise, std::initializer_list<TTagRange> ATags);
    TPrintTags& UpTo(int AExercise, std::initializer_list<TTagRange> ATags);

    const std::vector<TTagSpan>& Spans() const { return FSpans; }
    std::vector<int> All() const;  // every tag, in the order written
    bool Contains(int ATag) const;
    const std::source_location& Where() const { return FWhere; }

private:
    std::vector<TTagSpan> FSpans;
    std::source_location FWhere;
};

struct TReportRegistration {
    TPrintTags Tags;
    TReportOperation Operation;
};

class TReportOperations {
public:
    // A second registration of the same tags (same spans) replaces the first, so registering
    // again at a second start, or a test server's own print for those tags, keeps one.
    static void Register(TPrintTags ATags, TReportOperation AOperation);
    // The registration that prints ATag in the exercise (the request's "exercicio" header as
    // text); nullptr when none does. Only a tag with an exercise rule reads the exercise: for it
    // a text that is not an integer raises "'<text>' não é um valor inteiro válido.".
    static const TReportRegistration* Find(int ATag, const std::string& AExerciseText);
    static std::vector<TReportRegistration> Registrations();
};
