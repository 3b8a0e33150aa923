/*
 * Gives the fuzz targets one model to bind and filter against and one scanner to judge the SQL
 * that comes out. The model mixes integers, text, dates, times, a number and a flag, so that one
 * input can reach the handling of different field types. The scanner keeps no state between calls
 * and takes whole statements and bare conditions alike; it reports a breach by aborting the
 * process.
 */
#pragma once
// The model and the statement check the fuzz targets share.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/ModelBase.hpp"

namespace fuzz_support {

struct TFuzzModel : TModel<TFuzzModel> {
    int Fcodigo = kNullInt;
    int64_t Fgrande = kNullInt;
    std::string Fnome;
    std::string Fdata;
    double Fvalor = 0;
    bool Fativo = false;
    TDateTime Fmomento;
    std::string Fhora;

    static const TModelTable& ModelTable() {
        // Built on the first call and then shared, so the reference stays valid for the whole run.
        static const TModelTable table = MakeModelTable<TFuzzModel>(
            "TFuzzModel", TTableName{"CON_FUZZ", true}, std::nullopt,
            {Field(&TFuzzModel::Fcodigo, "codigo", "codigo", fstInteger, pfKey | pfRequired),
             Field(&TFuzzModel::Fgrande, "grande", "grande", fstInteger),
             Field(&TFuzzModel::Fnome, "nome", "nome", fstString, pfRequired, "Nome"),
             Field(&TFuzzModel::Fdata, "data", "data", fstDate),
             Field(&TFuzzModel::Fvalor, "valor", "valor", fstDouble),
             Field(&TFuzzModel::Fativo, "ativo", "ativo", fstInteger),
             Field(&TFuzzModel::Fmomento, "momento", "momento", fstDateTime, pfSuppressZero),
             Field(&TFuzzModel::Fhora, "hora", "hora", fstTTime)});
        return table;
    }
};

// Outside text can only ever be inside quoted literals: outside them a statement built from it
// has no statement separator, no comment and no unbalanced quote.
inline void CheckStatement(std::string_view ASql, std::string_view AInput) {
    bool quoted = false;
    for (size_t i = 0; i < ASql.size(); ++i) {
        const char c = ASql[i];
        if (quoted) {
            if (c == '\'') {
                // Two quotes in a row are one quote inside the literal: in 'a''b' the scan skips
                // the second and stays inside. A single quote ends the literal.
                if (i + 1 < ASql.size() && ASql[i + 1] == '\'')
                    ++i;
                else
                    quoted = false;
            }
            continue;
        }
        const bool comment = (c == '-' && i + 1 < ASql.size() && ASql[i + 1] == '-') ||
                             (c == '/' && i + 1 < ASql.size() && ASql[i + 1] == '*');
        if (c == '\'') {
            quoted = true;
        } else if (c == ';' || c == '"' || comment) {
            std::fprintf(stderr, "statement changed by the input\ninput: %.*s\nsql: %.*s\n",
                         static_cast<int>(AInput.size()), AInput.data(),
                         static_cast<int>(ASql.size()), ASql.data());
            std::abort();
        }
    }
    // A literal still open at the end would swallow whatever text is appended after it.
    if (quoted) {
        std::fprintf(stderr, "unterminated literal\nsql: %.*s\n", static_cast<int>(ASql.size()),
                     ASql.data());
        std::abort();
    }
}

}  // namespace fuzz_support
