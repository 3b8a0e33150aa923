#pragma once
#include <memory>
#include <vector>

#include "domain/commitments/CommitmentShared.hpp"
#include "domain/document_flow/ChildRows.hpp"

// The payment forecast of a restos commitment (CON_PREVPAG_RESTOS): a commitment keeps one,
// numbered PREV_CODIGO within its number, year, exercise and entity, always of the commitment's
// whole value.
struct TConPrevpagRestos : TPrevpagComum<TConPrevpagRestos> {
    int Fprev_empano = kNullInt;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConPrevpagRestos>("TConPrevpagRestos");
    }
    static const std::vector<TEmpColumn>& Columns();
};

using TConPrevpagRestoss = std::vector<std::shared_ptr<TConPrevpagRestos>>;

// The forecasts (CON_PREVPAG_RESTOS) on the caller's connection and transaction; nothing is
// validated or logged here. Values are bound. DeleteRecordByIdMaster deletes the forecasts of the
// commitment with that ID.
inline const TChildRows::TTable kConPrevpagRestosRows{
    .Name = "CON_PREVPAG_RESTOS",
    .Matching = "PREV_EMP, PREV_EMPANO, PREV_ANO, PREV_ENT",
    .ByMaster = "ID_EMPENHO"};

class TConPrevPagRestosDAO : public TChildRows::TDAO<TConPrevpagRestos> {
public:
    explicit TConPrevPagRestosDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConPrevpagRestosRows) {}

    // Writes the commitment's one forecast (matched by number, year, exercise and entity, so a
    // later save overwrites it). tpPost numbers it prev_codigo when that is above 0, else the
    // next number of its commitment (1 first), computed in the statement; tpPut keeps
    // prev_codigo. USUARIO is the request's user. Sets id from the stored row.
    TConPrevpagRestos& AppendEditRecord(TConPrevpagRestos& AConPrevpag,
                                        TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
};
