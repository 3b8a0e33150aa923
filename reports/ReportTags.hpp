#pragma once
#include <optional>
#include <string>
#include <vector>

// The report tags: which print operation (the key an area registers in TReportOperations,
// "TConEmpenhoController.doPrint") prints the report a request names by "tagRelatorio".
//
// The table is data, one row per operation: the tags (single tags and ranges) and the key.
// A few statements changed with the chart of accounts: their row carries an exercise rule, an
// exercise above AboveExercise takes Key and any other KeyUpTo. Tags without a report (0, 1,
// 33, 35, ..., any negative tag and any tag above 430) are in no row.
namespace TReportTags {

struct TTagRange {
    int First = 0;
    int Last = 0;
    TTagRange(int ATag) : First(ATag), Last(ATag) {}  // a single tag
    TTagRange(int AFirst, int ALast) : First(AFirst), Last(ALast) {}
    bool Contains(int ATag) const { return ATag >= First && ATag <= Last; }
};

struct TTagRow {
    TTagRow(std::vector<TTagRange> ATags, std::string AKey, int AAboveExercise = 0,
            std::string AKeyUpTo = {})
        : Tags(std::move(ATags)), Key(std::move(AKey)), AboveExercise(AAboveExercise),
          KeyUpTo(std::move(AKeyUpTo)) {}
    std::vector<TTagRange> Tags;
    std::string Key;
    int AboveExercise = 0;  // 0: no exercise rule
    std::string KeyUpTo;    // the key of the exercises up to AboveExercise
};

const std::vector<TTagRow>& Table();

// The tags whose signatures carry the filter's final date (the others sign on the last day of
// the final month).
bool SignsOnFinalDate(int ATag);

}  // namespace TReportTags

// The operation key of a tag for the exercise (the request's "exercicio" header as text);
// nullopt when the tag has no report. Only the rows with an exercise rule read the exercise:
// for them a text that is not an integer raises "'<text>' não é um valor inteiro válido.".
std::optional<std::string> FindReportOperationKey(int ATag, const std::string& AExerciseText);
