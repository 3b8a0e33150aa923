// Filters from arbitrary query strings: each line "key=value" is one query parameter. Every
// outcome must be a refusal (std::invalid_argument) or a condition whose outside text stays
// inside literals; in the bound form, a condition made of the builder's own words, the
// model's columns (the query's keys in the custom-column mode) and parameters only, one value
// for each parameter.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "FuzzModels.hpp"

namespace {

// Aborts instead of throwing: the catch blocks of the target take exceptions as refusals, and an
// abort cannot be swallowed by them.
[[noreturn]] void Fail(const char* AWhat, const std::string& AInput, const std::string& ASql) {
    std::fprintf(stderr, "%s\ninput: %s\nsql: %s\n", AWhat, AInput.c_str(), ASql.c_str());
    std::abort();
}

// The words a bound condition may hold besides the columns.
const std::set<std::string>& BuilderWords() {
    // The words are kept in upper case because CheckBound raises each word of the condition before
    // it looks it up. A new keyword in the builder's output has to be added here, or the target
    // stops on it.
    static const std::set<std::string> words = {
        "IN",       "NOT",   "BETWEEN", "AND",   "OR",      "IS", "NULL", "COALESCE",
        "UPPER",    "CONTAINING", "STARTING", "WITH", "COLLATE", "PT_BR", "ORDER", "BY",
        "ASC",      "DESC"};
    return words;
}

// Works by subtraction: the parameters and the fixed texts are cut out of the condition, and what
// is left may only be known words, blanks and a few operators. A quote or a loose digit left over
// is therefore taken as text from the input.
void CheckBound(const std::string& ASql, const TLibFunctionsDatabase::TBoundValues& AValues,
                const TQueryDict& AQuery, const std::string& AInput) {
    fuzz_support::CheckStatement(ASql, AInput);
    // The parameters, each of its own name and with a value; then the fixed texts around
    // them and the one value that stays a literal.
    static const std::regex parameter(
        R"(CAST\(:FLT_([0-9]+) AS (VARCHAR\(8191\)|BIGINT|DOUBLE PRECISION|NUMERIC\(18,[0-9]+\))\))");
    // Each parameter is stored by its bare name, so "CAST(:FLT_1 AS BIGINT)" adds "FLT_1"; a
    // second one with the same number fails the insert.
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(ASql.begin(), ASql.end(), parameter);
         it != std::sregex_iterator(); ++it) {
        if (!names.insert("FLT_" + (*it)[1].str()).second)
            Fail("parameter written twice", AInput, ASql);
    }
    // Equal counts together with the loop below, which finds each value's name among the
    // parameters, make the two sets the same.
    if (names.size() != AValues.Values().size())
        Fail("parameters and values differ", AInput, ASql);
    for (const auto& [name, value] : AValues.Values())
        if (!names.contains(name))
            Fail("value without its parameter", AInput, ASql);
    static const std::regex fixed(R"(, 0\)|1=1|'-987654321'|-987654321)");
    // A blank replaces each removed piece so that the words on its two sides cannot join into a
    // new one.
    const std::string rest =
        std::regex_replace(std::regex_replace(ASql, parameter, " "), fixed, " ");

    std::set<std::string> columns;
    for (const TModelField& field : fuzz_support::TFuzzModel::ModelTable().Fields)
        columns.insert(TAscii::Upper(field.Column));
    // The name ends at the first dash, and a dotted name gives both of its parts: the key
    // "a.codigo-1" allows the words "A" and "CODIGO".
    for (const auto& [key, value] : AQuery) {
        const std::string name = key.substr(0, key.find('-'));
        const size_t dot = name.find('.');
        columns.insert(TAscii::Upper(name.substr(0, dot)));
        if (dot != std::string::npos)
            columns.insert(TAscii::Upper(name.substr(dot + 1)));
    }
    for (size_t at = 0; at < rest.size();) {
        const unsigned char c = static_cast<unsigned char>(rest[at]);
        // A word starts with a letter or underscore and may go on with digits. A digit that starts
        // no word falls through to the last branch and fails.
        if (std::isalpha(c) || c == '_') {
            size_t end = at;
            while (end < rest.size() &&
                   (std::isalnum(static_cast<unsigned char>(rest[end])) || rest[end] == '_'))
                ++end;
            const std::string word = TAscii::Upper(rest.substr(at, end - at));
            if (!BuilderWords().contains(word) && !columns.contains(word))
                Fail("unknown word in a bound condition", AInput, ASql);
            at = end;
        } else if (std::string_view(" (),=<>.").find(static_cast<char>(c)) !=
                   std::string_view::npos) {
            ++at;
        } else {
            Fail("outside text in a bound condition", AInput, ASql);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
    const std::string input(reinterpret_cast<const char*>(AData), ASize);
    TQueryDict query;
    size_t start = 0;
    while (start <= input.size()) {
        size_t end = input.find('\n', start);
        if (end == std::string::npos)
            end = input.size();
        const std::string line = input.substr(start, end - start);
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            query.emplace(line.substr(0, equals), line.substr(equals + 1));
        start = end + 1;
    }
    const TModelTable& model = fuzz_support::TFuzzModel::ModelTable();
    for (int version : {2, 3}) {
        // Each form has its own try block, so that a refusal by one does not keep the others from
        // running on the same input.
        try {
            const std::string where =
                TLibFunctionsDatabase::getFilter(model, &query, true, version);
            fuzz_support::CheckStatement(where, input);
        } catch (const std::invalid_argument&) {
        }
        try {
            TLibFunctionsDatabase::TBoundValues values;
            const std::string where =
                TLibFunctionsDatabase::getFilter(model, &query, true, values, version);
            CheckBound(where, values, query, input);
        } catch (const std::invalid_argument&) {
        }
        for (bool isDate : {false, true}) {
            try {
                fuzz_support::CheckStatement(
                    TLibFunctionsDatabase::MakeFilter("codigo", input, false, isDate, version),
                    input);
            } catch (const std::invalid_argument&) {
            }
            try {
                TLibFunctionsDatabase::TBoundValues values;
                // The query is passed empty here, so only the model's own columns may appear as
                // names.
                CheckBound(TLibFunctionsDatabase::MakeFilter("codigo", input, false, isDate,
                                                             values, version),
                           values, {}, input);
            } catch (const std::invalid_argument&) {
            }
        }
    }
    return 0;
}
