/*
 * Reads the national classification of funding sources in two ways. The general search lists the
 * rows of the request's exercise and state version through BaseQuery and ReadLookup.
 * getAcertoFonteStn instead starts from a 2022 source and breakdown and finds a row of the
 * request's exercise with the same classification, running its own statement. Both take their
 * columns from Columns, and the breakdown format comes from PaddedBreakdownSql, shared with the
 * funding-source search.
 */
#include "domain/registries/FonterecursosStnDAO.hpp"

#include <cstdint>
#include <stdexcept>

#include "domain/registries/FonterecursosDAO.hpp"
#include "framework/StrictNumber.hpp"

const TModelTable& TTboFonterecursosStn::ModelTable() {
    using T = TTboFonterecursosStn;
    static const TModelTable table = MakeModelTable<T>(
        "TTboFonterecursosStn", std::nullopt, std::nullopt,
        {JsonField(&T::Falteracao, "alteracao", "alteracao"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fdesc_descricao, "desc_descricao", "descDescricao"),
         JsonField(&T::Fdesdobramento_fonte, "desdobramento_fonte", "desdobramentoFonte"),
         JsonField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo"),
         JsonField(&T::Fdestrec_descricao, "destrec_descricao", "destrecDescricao"),
         JsonField(&T::Fdetalhamento, "detalhamento", "detalhamento"),
         JsonField(&T::Fdresp_bloco, "dresp_bloco", "drespBloco"),
         JsonField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo"),
         JsonField(&T::Fdresp_descricao, "dresp_descricao", "drespDescricao"),
         JsonField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo"),
         JsonField(&T::Fdrgrp_descricao, "drgrp_descricao", "drgrpDescricao"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Ffonte, "fonte", "fonte"),
         JsonField(&T::Ffonte_descricao, "fonte_descricao", "fonteDescricao"),
         JsonField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fpadrao, "padrao", "padrao"),
         JsonField(&T::Fversao_estado, "versao_estado", "versaoEstado"),
         JsonField(&T::Ffonte_tce, "fonte_tce", "fonteTce")});
    return table;
}

namespace FonterecursosStnDAODetail {

constexpr const char* kMember = "tboFonterecursosStns";

// The STN columns of the alias A, every one but FONTE_TCE.
std::string Columns(const std::string& A) {
    // The alias is a parameter because the general search reads the table once, as S, while the
    // correction read joins it to itself and wants only the M side. A column added here reaches
    // both statements.
    return A + ".ID, " + A + ".FONTE, " + A + ".DRGRP_CODIGO, " + A + ".DRGRP_DESCRICAO, " + A +
           ".DRESP_CODIGO, " + A + ".DRESP_DESCRICAO, " + A + ".DRESP_BLOCO, " + A +
           ".DESTREC_CODIGO, " + A + ".DESTREC_DESCRICAO, " + A + ".DESCRICAO, " + A +
           ".EXE_ANO, " + A + ".VERSAO_ESTADO, " + A + ".ALTERACAO, " + A +
           ".DESDOBRAMENTO_FONTE, " + A + ".FONTE_RECURSOS, " + A + ".PADRAO, " + A +
           ".DETALHAMENTO, " + A + ".FONTE_DESCRICAO, " + A + ".DESC_DESCRICAO";
}

// FONTE_RECURSOS is the bare code here and FONTE_TCE carries the padded breakdown: "1500" with
// breakdown 1 gives "1500.0000001" in 2023. The funding-source search differs, padding
// FONTE_RECURSOS and leaving FONTE_TCE unpadded. A null breakdown makes FONTE_TCE null.
TLookupSql BaseQuery(const TLookupContext& AContext) {
    TLookupSql sql;
    sql.Source = "SELECT " + Columns("S") + ", S.FONTE_RECURSOS || '.' || " +
                 PaddedBreakdownSql(AContext.Dados.exercicio, "S.DESDOBRAMENTO_FONTE") +
                 " AS FONTE_TCE FROM TBO_FONTERECURSOS_STN S"
                 " WHERE S.EXE_ANO = :EXE_ANO AND S.VERSAO_ESTADO = :VERSAO_ESTADO"
                 " ORDER BY S.FONTE";
    // The names must match the two placeholders in the text above.
    sql.Values = {{"EXE_ANO", AContext.Dados.exercicio},
                  {"VERSAO_ESTADO", TFieldValue(AContext.VersaoEstado)}};
    return sql;
}

const TLookupSpec kSearch{.Member = kMember, .CountKey = "ID", .Build = BaseQuery};

}  // namespace FonterecursosStnDAODetail

TLookupResult<TTboFonterecursosStn> TFonterecursosStnDAO::getTboFonterecursosStn(TRequestRef Req) {
    return ReadLookup<TTboFonterecursosStn>(FonterecursosStnDAODetail::kSearch, Connection(), Req);
}

// O is the 2022 row described by the query parameters and M the row of the request's exercise;
// they are tied by the three classification codes and the state version. In exercise 2023, "1500"
// with breakdown 0 finds the 2022 default row (PADRAO 1) of that source and answers a 2023 row
// with the same codes. Equality never matches nulls, so a 2022 row lacking one of the codes finds
// nothing.
TLookupResult<TTboFonterecursosStn> TFonterecursosStnDAO::getAcertoFonteStn(TRequestRef Req) {
    using namespace FonterecursosStnDAODetail;
    const TLookupContext context = TLookup::MakeContext(Req);
    // Both parameters are checked before any SQL is run, so a missing one raises its own message.
    if (!context.HasQuery("fonteRecursos"))
        throw std::invalid_argument("O query params fonteRecursos é obrigatório");
    if (!context.HasQuery("desdobramentoFonte"))
        throw std::invalid_argument("O query params desdobramento é obrigatório");
    const std::string text = context.QueryValue("desdobramentoFonte");
    // Converted to a number because the statement compares it with an integer expression, in which
    // a null stored breakdown counts as 0.
    const int desdobramento = TStrictNumber::ToIntOrRaise(text);
    const std::string sql =
        "SELECT FIRST 1 " + Columns("M") +
        " FROM TBO_FONTERECURSOS_STN M INNER JOIN TBO_FONTERECURSOS_STN O"
        " ON O.DRGRP_CODIGO = M.DRGRP_CODIGO AND O.DRESP_CODIGO = M.DRESP_CODIGO"
        " AND O.DESTREC_CODIGO = M.DESTREC_CODIGO AND O.VERSAO_ESTADO = M.VERSAO_ESTADO"
        " WHERE M.EXE_ANO = :EXE_ANO AND O.EXE_ANO = 2022 AND O.PADRAO = 1"
        " AND O.FONTE_RECURSOS = :FONTE_RECURSOS"
        " AND COALESCE(O.DESDOBRAMENTO_FONTE, 0) = :DESDOBRAMENTO_FONTE";
    // The rows carry no FONTE_TCE, since Columns leaves it out and this statement does not add it.
    return ReadStatement<TTboFonterecursosStn>(
        kMember, Connection(), sql,
        {{"EXE_ANO", context.Dados.exercicio},
         {"FONTE_RECURSOS", context.QueryValue("fonteRecursos")},
         {"DESDOBRAMENTO_FONTE", desdobramento}});
}

std::string TFonterecursosStnDAO::getSQLBase(TRequestRef Req) {
    // The values are dropped, so :EXE_ANO and :VERSAO_ESTADO remain for the caller to bind, and
    // the text ends in ORDER BY.
    return FonterecursosStnDAODetail::BaseQuery(TLookup::MakeContext(Req)).Source;
}

TLookupResult<TTboFonterecursosStn> TFonterecursosStnDAO::getTboFonterecursosStn(
    TRequestRef Req, const TQueryDict& AFilter) {
    // The filter is passed beside the same kSearch, so the base statement stays that of the
    // unfiltered search.
    return ReadLookup<TTboFonterecursosStn>(FonterecursosStnDAODetail::kSearch, Connection(), Req,
                                            AFilter);
}
