/*
 * Reads, writes and deletes the rows that split a revenue annulment by bank account and funding
 * source. A write first stamps the request's entity and exercise on the row, then derives the
 * codes used from 2023 on, numbers a new row, and copies back what the statement returns. The
 * caller's record is changed in place, so the caller can go on with the derived codes and the
 * final id and seq. The connection is borrowed by reference and must outlive the object.
 */
#include "domain/revenue/ConLancReceitaAnulFonteDAO.hpp"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "domain/creditors/CreditorValues.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConLancReceitaAnulFonteDAODetail {

// The two :RAF_ names are bound in getConLancReceitaAnulacao, so the query and its scope have to
// change together.
constexpr const char* kListQuery =
    "SELECT F.ID, F.ID_RECEITA_ANUL, F.RANU_CODIGO, F.ENT_CODIGO, F.EXE_ANO, F.SEQ, F.COC_CODIGO,"
    " F.FONTE_RECURSOS, F.DESDOBRAMENTO_FONTE, F.VALOR_ANULADO, F.FONTE_IDUSO, F.DRGRP_CODIGO,"
    " F.DRESP_CODIGO, F.DESTREC_CODIGO FROM CON_LANC_RECEITA_ANUL_FONTE F"
    " WHERE F.EXE_ANO = :RAF_EXE AND F.ENT_CODIGO = :RAF_ENT";

// The breakdown as the national source code writes it: at least seven digits.
std::string SevenDigits(int AValue) {
    // The longest 32-bit int takes twelve characters with its sign and terminator, so 16 are
    // enough. The precision pads with zeros and never cuts: 1234 becomes 0001234 and 12345678
    // stays as it is.
    char text[16];
    std::snprintf(text, sizeof text, "%.7d", AValue);
    return text;
}

}  // namespace ConLancReceitaAnulFonteDAODetail

std::shared_ptr<TConLancReceitaAnulFontesList>
TConLancReceitaAnulFonteDAO::getConLancReceitaAnulacao(TRequestRef Req) {
    using namespace ConLancReceitaAnulFonteDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("RAF_EXE", dados.exercicio);
    scope.Set("RAF_ENT", dados.entidade);
    return TEmpRecords::List<TConLancReceitaAnulFonte>(Req, FConnection, kListQuery,
                                                       kConLancReceitaAnulFontesMember,
                                                       std::move(scope), " ORDER BY TMP.ID", true);
}

TConLancReceitaAnulFonte& TConLancReceitaAnulFonteDAO::AppendEditRecord(
    TConLancReceitaAnulFonte& AConLancReceitaAnulFonte, TTipoAcaoGravar ATipoAcaoGravar,
    TRequestRef Req) {
    using namespace ConLancReceitaAnulFonteDAODetail;
    namespace V = TCreditorValues;
    TConLancReceitaAnulFonte& m = AConLancReceitaAnulFonte;
    TKvDadosCompetencia dados = ContextOf(Req);
    m.Fent_codigo = dados.entidade;
    m.Fexe_ano = dados.exercicio;
    // For 2023 and later, whatever the body sent in these three members is overwritten: use
    // identifier 1, source 500 and breakdown 1234 give 1, 500 and 0001234. Rows of 2022 and before
    // keep the values they came with. A breakdown sent as null is caught before formatting, or the
    // sentinel would be written out as digits.
    if (m.Fexe_ano > 2022) {
        m.Fdrgrp_codigo = m.Ffonte_iduso;
        m.Fdresp_codigo = m.Ffonte_recursos;
        m.Fdestrec_codigo = m.Fdesdobramento_fonte == kNullInt
                                ? std::string()
                                : SevenDigits(m.Fdesdobramento_fonte);
    }
    const bool insert = ATipoAcaoGravar == TTipoAcaoGravar::tpPost;
    // The rows of one annulment are numbered within it, so that two sources on different
    // accounts never share a number (and one never writes over the other).
    if (insert) {
        auto next = FConnection.GetDataSet(
            "SELECT COALESCE(MAX(SEQ), 0) + 1 AS SEQ FROM CON_LANC_RECEITA_ANUL_FONTE"
            " WHERE RANU_CODIGO = :RANU AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
            false);
        next->addParameter("RANU", V::Integer(m.Franu_codigo))
            .addParameter("ENT", m.Fent_codigo)
            .addParameter("EXE", m.Fexe_ano)
            .open();
        // An aggregate without GROUP BY yields one row even for an annulment that has none, hence
        // no check for an empty result: the first number is then 1, and stored numbers 1, 2 and 5
        // give 6.
        TClientDataSet& row = next->DataSet();
        row.First();
        m.Fseq = TEmpRecords::IntOf(row.ValueByName("SEQ"));
    }
    // The amount as the column keeps it: one with more decimals is refused, never rounded (a
    // row of 60.005 would be kept as 60.01 and the rows would no longer add up to the
    // annulment).
    const std::string sql =
        insert ? "INSERT INTO CON_LANC_RECEITA_ANUL_FONTE (RANU_CODIGO, ENT_CODIGO, EXE_ANO, SEQ,"
                 " COC_CODIGO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, VALOR_ANULADO, FONTE_IDUSO,"
                 " DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO, ID_RECEITA_ANUL)"
                 " VALUES (:RANU, :ENT, :EXE, :SEQ, :COC, :FONTE, :DESDOBRAMENTO, :VALOR, :IDUSO,"
                 " :DRGRP, :DRESP, :DESTREC, :ID_ANUL) RETURNING ID, SEQ"
               : "UPDATE CON_LANC_RECEITA_ANUL_FONTE SET COC_CODIGO = :COC,"
                 " FONTE_RECURSOS = :FONTE, DESDOBRAMENTO_FONTE = :DESDOBRAMENTO,"
                 " VALOR_ANULADO = :VALOR, FONTE_IDUSO = :IDUSO, DRGRP_CODIGO = :DRGRP,"
                 " DRESP_CODIGO = :DRESP, DESTREC_CODIGO = :DESTREC, ID_RECEITA_ANUL = :ID_ANUL"
                 " WHERE RANU_CODIGO = :RANU AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE"
                 " AND SEQ = :SEQ RETURNING ID, SEQ";
    // Opened as a query although it writes, because RETURNING hands back the stored id and seq.
    // Insert and update use the same parameter names, so one list of bindings serves both.
    auto stored = FConnection.GetDataSet(sql, false);
    stored->addParameter("RANU", V::Integer(m.Franu_codigo))
        .addParameter("ENT", m.Fent_codigo)
        .addParameter("EXE", m.Fexe_ano)
        .addParameter("SEQ", V::Integer(m.Fseq))
        .addParameter("COC", V::Integer(m.Fcoc_codigo))
        .addParameter("FONTE", V::Integer(m.Ffonte_recursos))
        .addParameter("DESDOBRAMENTO", V::Integer(m.Fdesdobramento_fonte))
        .addParameter("VALOR", TEmpRecords::CheckAmount(FConnection,
                                                        "CON_LANC_RECEITA_ANUL_FONTE",
                                                        {"VALOR_ANULADO", "valorAnulado"},
                                                        TFieldValue(m.Fvalor_anulado)))
        .addParameter("IDUSO", V::Integer(m.Ffonte_iduso))
        .addParameter("DRGRP", V::Integer(m.Fdrgrp_codigo))
        .addParameter("DRESP", V::Integer(m.Fdresp_codigo))
        .addParameter("DESTREC", V::Text(m.Fdestrec_codigo))
        .addParameter("ID_ANUL", V::Integer(m.Fid_receita_anul))
        .open();
    // When no row comes back, the record keeps the id and seq it had.
    if (TClientDataSet& row = stored->DataSet(); !row.IsEmpty()) {
        row.First();
        m.Fid = TEmpRecords::IntOf(row.ValueByName("ID"));
        m.Fseq = TEmpRecords::IntOf(row.ValueByName("SEQ"));
    }
    return m;
}

// Goes by the annulment's ID and not by its number, which is unique only within an entity and
// exercise.
bool TConLancReceitaAnulFonteDAO::DeleteRecordByIdAnulacao(int AIdAnulacao) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_LANC_RECEITA_ANUL_FONTE", "ID_RECEITA_ANUL",
                                    AIdAnulacao);
}
