/*
 * Reads, stores and deletes the funding sources of a revenue, kept in TBO_RECEITA_FONTE. The list
 * reads each build a select and hand it to TRegisterListRead::Read together with the request and
 * the values to bind, while the save and the deletes go straight to the connection. A source is
 * tied to its revenue by reduced code, exercise and entity, so those three travel through nearly
 * every statement. The methods share no state but the connection, and none of them starts or
 * commits a transaction.
 */
#include "domain/budget/TboReceitaFonteDAO.hpp"

#include <cstdio>
#include <stdexcept>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Ascii.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace TboReceitaFonteDAODetail {

using TLibFunctionsDatabase::TBoundValues;

// Shared by the select of getTboReceitaFonte and the insert of AppendEditRecord, whose VALUES list
// follows this order. A column added here needs a value at the same position there and a parameter
// of its own. ID stays out because the insert gets it back through RETURNING.
const char* const kSourceColumns =
    "REO_CODREDUZIDO, EXE_ANO, ENT_CODIGO, FONTE_RECURSOS, VERSAO_ESTADO_FONTE, FONTE_IDUSO,"
    " VALOR_PREV, DESDOBRAMENTO_FONTE, PERC_FONTE, PERC_FONTE_PREVISTO, DRGRP_CODIGO,"
    " DRESP_CODIGO, DESTREC_CODIGO";

// Tries the name as written, then in lower case, and trims what it finds. A missing parameter and
// a blank one both come back empty, so the caller applies its default to either.
std::string QueryValue(const TQueryDict& AQuery, const std::string& AName) {
    auto it = AQuery.find(AName);
    if (it == AQuery.end())
        it = AQuery.find(TAscii::Lower(AName));
    return it == AQuery.end() ? std::string() : TAscii::Trim(it->second);
}

}  // namespace TboReceitaFonteDAODetail

std::shared_ptr<TTboReceitaFontesList> TTboReceitaFonteDAO::getTboReceitaFonte(TRequestRef Req) {
    using namespace TboReceitaFonteDAODetail;
    static const std::string kSql =
        std::string("SELECT ") + kSourceColumns + ", ID FROM TBO_RECEITA_FONTE";
    return TRegisterListRead::Read<TTboReceitaFonte>(
        Req, FConnection, kSql, kTboReceitaFontesMember, TRegisterListRead::TListPaging::Paged);
}

// Joins two exclusive selects: ordinary sources must match the requested code and count at 100 %,
// while split sources come back whatever the code is, with a percentage chosen by source and
// breakdown. The rows carry no ID, so they cannot be handed on to DeleteRecordById.
std::shared_ptr<TTboReceitaFontesList> TTboReceitaFonteDAO::getTboReceitaFonteLote(
    TRequestRef Req, const std::string& Afontereceita, double Aperc, double Aperc1, double Aperc2,
    int Acodigo, int AExeAno, int AEntCodigo) {
    std::string code = TAscii::Trim(Afontereceita);
    if (code.empty())
        code = "0000000";
    // An explicit "0000000" is replaced as well as an empty code: for 2025 both become "0007000",
    // for 2024 both stay "0000000".
    if (AExeAno > 2024 && code == "0000000")
        code = "0007000";
    // Eighteen digits always fit a signed 64-bit integer, and the code is neither empty nor
    // anything but digits after this test, so the std::stoll below cannot throw.
    if (code.size() > 18 || code.find_first_not_of("0123456789") != std::string::npos)
        throw std::runtime_error("Fonte de recursos inválida: '" + code + "'");
    // A split source: the free resources, education and health, by source (100, 500) and,
    // after 2022, by breakdown.
    const std::string split =
        "F.FONTE_RECURSOS IN ('100', '500') AND (F.EXE_ANO < 2023 OR"
        " F.DESDOBRAMENTO_FONTE IN (0, 7000, 1001000, 1002000))";
    // The F. prefix is required: the joined TBO_RECEITA has the exercise, entity and reduced code
    // under the same names, and bare names would be ambiguous.
    const std::string columns =
        "F.REO_CODREDUZIDO, F.EXE_ANO, F.ENT_CODIGO, F.FONTE_RECURSOS, F.VERSAO_ESTADO_FONTE,"
        " F.FONTE_IDUSO, F.VALOR_PREV, F.DESDOBRAMENTO_FONTE, ";
    // Both halves of the UNION ALL use the same columns and tail, which keeps their columns
    // aligned; a column added to only one half breaks the statement. The inner join drops a source
    // whose ID_RECEITA points to no revenue.
    const std::string tail =
        ", F.DRGRP_CODIGO, F.DRESP_CODIGO, F.DESTREC_CODIGO, R.REO_CATECONOMICA"
        " FROM TBO_RECEITA_FONTE F INNER JOIN TBO_RECEITA R ON F.ID_RECEITA = R.ID"
        " WHERE F.EXE_ANO = :EXE_ANO AND F.ENT_CODIGO = :ENT_CODIGO AND"
        " F.REO_CODREDUZIDO = :REO_CODREDUZIDO";
    // The first half excludes exactly the split condition that the second half requires, so UNION
    // ALL cannot return a source twice. For example, in 2024 source 500 with breakdown 1001000
    // falls in the second half and gets Aperc1, and with breakdown 1002000 it gets Aperc2. The
    // casts around PERC, PERC1 and PERC2 give the bare parameters a type.
    const std::string sql =
        "SELECT " + columns + "CAST(100 AS NUMERIC(15, 2)) AS PERC_FONTE" + tail +
        " AND F.FONTE_IDUSO || F.FONTE_RECURSOS = CAST(:FONTE_CODIGO AS BIGINT) AND NOT (" + split +
        ") UNION ALL SELECT " + columns +
        "CAST(CASE WHEN F.FONTE_RECURSOS = '100' OR (F.FONTE_RECURSOS = '500' AND"
        " F.DESDOBRAMENTO_FONTE IN (0, 7000)) THEN CAST(:PERC AS NUMERIC(15, 2)) WHEN "
        "F.FONTE_RECURSOS = '101' OR"
        " (F.FONTE_RECURSOS = '500' AND F.DESDOBRAMENTO_FONTE = 1001000) THEN CAST(:PERC1 AS "
        "NUMERIC(15, 2)) WHEN"
        " F.FONTE_RECURSOS = '102' OR (F.FONTE_RECURSOS = '500' AND F.DESDOBRAMENTO_FONTE ="
        " 1002000) THEN CAST(:PERC2 AS NUMERIC(15, 2)) ELSE F.PERC_FONTE END AS NUMERIC(15, 2)) AS "
        "PERC_FONTE" +
        tail + " AND " + split;
    TLibFunctionsDatabase::TBoundValues values;
    values.Set("EXE_ANO", AExeAno);
    values.Set("ENT_CODIGO", AEntCodigo);
    values.Set("REO_CODREDUZIDO", Acodigo);
    // Bound as a number because the select compares use and source joined as digits: use 1 and
    // source 500 give 1500, which "0001500" also matches once its leading zeros are gone.
    values.Set("FONTE_CODIGO", static_cast<int64_t>(std::stoll(code)));
    values.Set("PERC", Aperc);
    values.Set("PERC1", Aperc1);
    values.Set("PERC2", Aperc2);
    return TRegisterListRead::Read<TTboReceitaFonte>(Req, FConnection, sql, kTboReceitaFontesMember,
                                                     TRegisterListRead::TListPaging::Paged, values);
}

// The action is ignored, since one statement both inserts and updates. The ID in the model plays
// no part in finding the row; only the MATCHING columns do.
TTboReceitaFonte& TTboReceitaFonteDAO::AppendEditRecord(TTboReceitaFonte& ATboReceitaFonte,
                                                        TTipoAcaoGravar) {
    using namespace TCreditorValues;
    TTboReceitaFonte& m = ATboReceitaFonte;
    // From 2023 the national code is the source itself: group = use, detail code = source,
    // complement = the breakdown in seven digits.
    if (m.Fexe_ano != kNullInt && m.Fexe_ano > 2022) {
        // These three assignments must come before the statement below, because the national code
        // is part of its MATCHING key. Whatever the caller had put in these fields is overwritten.
        m.Fdrgrp_codigo = m.Ffonte_iduso;
        m.Fdresp_codigo = m.Ffonte_recursos;
        // An unset breakdown counts as 0, so that the null marker is not printed as digits.
        const int breakdown = m.Fdesdobramento_fonte == kNullInt ? 0 : m.Fdesdobramento_fonte;
        char text[32];
        // Pads with zeros to seven digits: 0 gives "0000000", 7000 gives "0007000" and 1001000
        // stays as it is. The buffer holds any int.
        std::snprintf(text, sizeof text, "%.7d", breakdown);
        m.Fdestrec_codigo = text;
    }
    // Only VALOR_PREV, PERC_FONTE and PERC_FONTE_PREVISTO are outside the MATCHING list, so only
    // they change on an existing row. Saving a source with another breakdown therefore adds a
    // second row and leaves the first one in place.
    auto stored = FConnection.GetDataSet(
        std::string("UPDATE OR INSERT INTO TBO_RECEITA_FONTE (") +
            TboReceitaFonteDAODetail::kSourceColumns +
            ") VALUES (:REO_CODREDUZIDO, :EXE_ANO, :ENT_CODIGO, :FONTE_RECURSOS,"
            " :VERSAO_ESTADO_FONTE, :FONTE_IDUSO, :VALOR_PREV, :DESDOBRAMENTO_FONTE, :PERC_FONTE,"
            " :PERC_FONTE_PREVISTO, :DRGRP_CODIGO, :DRESP_CODIGO, :DESTREC_CODIGO)"
            " MATCHING (REO_CODREDUZIDO, EXE_ANO, ENT_CODIGO, FONTE_RECURSOS,"
            " VERSAO_ESTADO_FONTE, FONTE_IDUSO, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
            " DESTREC_CODIGO) RETURNING ID",
        false);
    stored->addParameter("REO_CODREDUZIDO", Integer(m.Freo_codreduzido))
        .addParameter("EXE_ANO", Integer(m.Fexe_ano))
        .addParameter("ENT_CODIGO", Integer(m.Fent_codigo))
        .addParameter("FONTE_RECURSOS", Integer(m.Ffonte_recursos))
        .addParameter("VERSAO_ESTADO_FONTE", Text(m.Fversao_estado_fonte))
        .addParameter("FONTE_IDUSO", Integer(m.Ffonte_iduso))
        .addParameter("VALOR_PREV", m.Fvalor_prev)
        .addParameter("DESDOBRAMENTO_FONTE", Integer(m.Fdesdobramento_fonte))
        .addParameter("PERC_FONTE", m.Fperc_fonte)
        .addParameter("PERC_FONTE_PREVISTO", m.Fperc_fonte_previsto)
        .addParameter("DRGRP_CODIGO", Integer(m.Fdrgrp_codigo))
        .addParameter("DRESP_CODIGO", Integer(m.Fdresp_codigo))
        .addParameter("DESTREC_CODIGO", Text(m.Fdestrec_codigo))
        .open();
    // The returned row holds just the ID, which FillRecord brings into the caller's model. Without
    // a row the model stays as it was sent.
    if (!stored->DataSet().IsEmpty()) {
        stored->DataSet().First();
        TDAOFunctions::FillRecord(m, stored->DataSet());
    }
    return m;
}

bool TTboReceitaFonteDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM TBO_RECEITA_FONTE WHERE ID = ?", {Aid}) > 0;
}

// Aid is the revenue's reduced code here, not a row ID as in DeleteRecordById. Reduced codes are
// compared within one exercise and entity, so all three values are needed to spare other revenues.
// False means that the revenue had no sources.
bool TTboReceitaFonteDAO::DeleteRecordByReceita(int Aid, int AExeAno, int AEntCodigo) {
    return FConnection.ExecuteSql(
               "DELETE FROM TBO_RECEITA_FONTE WHERE REO_CODREDUZIDO = ? AND EXE_ANO = ? AND"
               " ENT_CODIGO = ?",
               {Aid, AExeAno, AEntCodigo}) > 0;
}

std::shared_ptr<TTboReceitaFontesList> TTboReceitaFonteDAO::getFonteReceitaContaCorrente(
    int Aid, int AcocCodigo, TRequestRef Req) {
    return getFonteReceitaContaCorrente(Aid, AcocCodigo, Req, RequestQuery(Req));
}

// AFilter is consulted for "rateia" alone; the list read below still receives the request itself.
// Aid is the revenue's reduced code, and exercise and entity come from the request's context.
std::shared_ptr<TTboReceitaFontesList> TTboReceitaFonteDAO::getFonteReceitaContaCorrente(
    int Aid, int AcocCodigo, TRequestRef Req, const TQueryDict& AFilter) {
    TKvDadosCompetencia dados = ContextOf(Req);
    std::string rateia = TboReceitaFonteDAODetail::QueryValue(AFilter, "rateia");
    if (rateia.empty())
        rateia = "1";
    // The account conditions sit in the ON clause, not in WHERE, so a source without a link stays
    // in the list. A link whose ATIVO is null counts as active; only 'N' turns it off. The
    // COALESCE pairs let two null national codes match, which a plain equality would not.
    // FONTE_STN joins the parts as text: group 1, code 500 and detail "1001000" give
    // "1500.1001000", and one null part makes it null.
    std::string sql =
        "SELECT F.REO_CODREDUZIDO, F.EXE_ANO, F.ENT_CODIGO, F.FONTE_RECURSOS,"
        " F.VERSAO_ESTADO_FONTE, F.FONTE_IDUSO, F.VALOR_PREV, F.DESDOBRAMENTO_FONTE,"
        " F.PERC_FONTE, F.PERC_FONTE_PREVISTO, F.DRGRP_CODIGO, F.DRESP_CODIGO,"
        " F.DESTREC_CODIGO, F.ID,"
        // Without an active link to the account the source shows account -1.
        " CASE WHEN CC.FONTE_RECURSOS IS NULL OR COALESCE(CC.ATIVO, '') = 'N' THEN -1 ELSE"
        " COALESCE(CC.COC_CODIGO, 0) END AS COC_CODIGO, D.DESCRICAO, D.DESC_DESDOBRAMENTO,"
        " C.COC_DESCRICAO, C.PNL_CODREDUZIDO, D.CODIGO,"
        " F.DRGRP_CODIGO || F.DRESP_CODIGO || '.' || F.DESTREC_CODIGO AS FONTE_STN"
        " FROM TBO_RECEITA_FONTE F"
        " LEFT JOIN SP_TBO_FONTE_RECURSOS(F.EXE_ANO, F.FONTE_IDUSO, F.FONTE_RECURSOS) D ON"
        " F.FONTE_RECURSOS = D.COD_FONTE AND F.DESDOBRAMENTO_FONTE = D.COD_DESDOBRAMENTO AND"
        " F.FONTE_IDUSO = D.IDUSO"
        " LEFT JOIN CON_CONTA_CORRENTE_FONTE CC ON (F.EXE_ANO = CC.EXE_ANO AND"
        " COALESCE(CC.COC_CODIGO, 0) = :COC_CODIGO AND F.ENT_CODIGO = CC.ENT_CODIGO AND"
        " F.FONTE_RECURSOS = CC.FONTE_RECURSOS AND F.DESDOBRAMENTO_FONTE ="
        " CC.DESDOBRAMENTO_FONTE AND F.FONTE_IDUSO = CC.FONTE_IDUSO AND"
        " COALESCE(F.DRGRP_CODIGO, 0) = COALESCE(CC.DRGRP_CODIGO, 0) AND"
        " COALESCE(F.DRESP_CODIGO, 0) = COALESCE(CC.DRESP_CODIGO, 0) AND"
        " COALESCE(F.DESTREC_CODIGO, '0') = COALESCE(CC.DESTREC_CODIGO, '0'))"
        " LEFT JOIN CON_CONTA_CORRENTE C ON (C.COC_CODIGO = CC.COC_CODIGO AND"
        " CC.ENT_CODIGO = C.ENT_CODIGO)"
        " WHERE F.EXE_ANO = :EXE_ANO AND F.REO_CODREDUZIDO = :REO_CODREDUZIDO AND"
        " F.ENT_CODIGO = :ENT_CODIGO";
    std::string order;
    // A "rateia" other than "1" keeps the sources at 0 % and sets no default order. The added
    // condition also drops a null percentage, since comparing null is never true in SQL.
    if (rateia == "1") {
        sql += " AND F.PERC_FONTE <> 0";
        // The split gives the rest to the last source: the order is part of the answer.
        order = " ORDER BY FONTE_RECURSOS, ID";
    }
    TLibFunctionsDatabase::TBoundValues values;
    values.Set("COC_CODIGO", AcocCodigo);
    values.Set("EXE_ANO", dados.exercicio);
    values.Set("REO_CODREDUZIDO", Aid);
    values.Set("ENT_CODIGO", dados.entidade);
    auto list = TRegisterListRead::Read<TTboReceitaFonte>(
        Req, FConnection, sql, kTboReceitaFontesMember, TRegisterListRead::TListPaging::Paged,
        values, order);
    // Read may return nullptr, but callers of this method are promised a list, so an empty one
    // under the same member name takes its place.
    if (!list)
        list = std::make_shared<TTboReceitaFontesList>(kTboReceitaFontesMember);
    return list;
}
