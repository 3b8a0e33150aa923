/*
 * Builds and runs the searches on funding sources. The general search goes through BaseQuery,
 * which turns the request's path, exercise and state version into one SELECT whose column list
 * keeps the same names and positions in each variant. The two withholding reads share Retencao, a
 * separate statement that returns at most one row. The exercise changes the SQL in several places:
 * how a breakdown is padded, whether the commitment join applies and where the use of a source is
 * looked up.
 */
#include "domain/registries/FonterecursosDAO.hpp"

#include <stdexcept>

#include "framework/StrictNumber.hpp"

const TModelTable& TTboFonterecursos::ModelTable() {
    using T = TTboFonterecursos;
    // Built on the first call and shared by later ones. "fonte_tce" is given for both names here,
    // while the STN model pairs it with "fonteTce".
    static const TModelTable table = MakeModelTable<T>(
        "TTboFonterecursos", std::nullopt, std::nullopt,
        {JsonField(&T::Fativo, "ativo", "ativo"),
         JsonField(&T::Fcod_desdobramento, "cod_desdobramento", "codDesdobramento"),
         JsonField(&T::Fcod_fonte, "cod_fonte", "codFonte"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fdesc_desdobramento, "desc_desdobramento", "descDesdobramento"),
         JsonField(&T::Fdetalhamento, "detalhamento", "detalhamento"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"), JsonField(&T::Fiduso, "iduso", "iduso"),
         JsonField(&T::Fretencao_extra, "retencao_extra", "retencaoExtra"),
         JsonField(&T::Fversao_estado, "versao_estado", "versaoEstado"),
         JsonField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos"),
         JsonField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo"),
         JsonField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo"),
         JsonField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo"),
         JsonField(&T::Ffonte_tce, "fonte_tce", "fonte_tce"),
         JsonField(&T::Ffonte, "fonte", "fonte")});
    return table;
}

// Breakdown 1 becomes "001" for 2021, "1" for 2022 and "0000001" for 2023. A null breakdown fails
// the comparison, takes the ELSE branch and stays null, which also makes null any code
// concatenated with it.
std::string PaddedBreakdownSql(int AExercicio, const std::string& AColumn) {
    const std::string text = "CAST(" + AColumn + " AS VARCHAR(20))";
    // 2022 itself shows the number as it is.
    if (AExercicio == 2022)
        return text;
    // The limit is the smallest number that already fills the width less one pad, or the width
    // itself: 1000 is past three digits, while 1000000 has exactly seven. The CASE matters because
    // LPAD cuts text longer than its width, so 7000 before 2022 would otherwise lose a digit.
    const bool before = AExercicio < 2022;
    return "CASE WHEN " + AColumn + (before ? " < 1000" : " < 1000000") + " THEN LPAD(" + text +
           (before ? ", 3, '0')" : ", 7, '0')") + " ELSE " + text + " END";
}

namespace FonterecursosDAODetail {

enum class TVariant { Default, SomenteFonte, SomenteDesdobramento };

constexpr const char* kMember = "tboFonterecursoss";

// The first match wins, so a path with both words is read as "somentefonte".
TVariant VariantOf(const TLookupContext& AContext) {
    if (AContext.PathHas("somentefonte"))
        return TVariant::SomenteFonte;
    if (AContext.PathHas("somentedesdobramento"))
        return TVariant::SomenteDesdobramento;
    return TVariant::Default;
}

// The commitment variant exists from 2022 on.
bool IsCommitmentVariant(const TLookupContext& AContext) {
    // This test is separate from VariantOf: the join it brings can go with any of the column
    // lists. For 2021 or earlier the same path runs the ordinary search and idDespesa is not asked
    // for.
    return AContext.PathHas("desdobramentoemp") && AContext.Dados.exercicio > 2021;
}

// The national classification of a source and breakdown (the first TBO_FONTERECURSOS_STN row,
// as the retention read takes it), so that the answer's "drgrpCodigo", "drespCodigo" and
// "destrecCodigo" are columns a filter can name; the variants without a whole source list null.
std::string Classification(bool AKeep, const char* AColumn, const char* AType) {
    // The cast gives the null a type and the alias keeps the column's name in the result.
    if (!AKeep)
        return std::string("CAST(NULL AS ") + AType + ") AS " + AColumn;
    // FIRST 1 is needed because a subquery used as a column may return only one row; ORDER BY S.ID
    // makes it the one with the lowest ID.
    return std::string("(SELECT FIRST 1 S.") + AColumn +
           " FROM TBO_FONTERECURSOS_STN S WHERE S.EXE_ANO = F.EXE_ANO"
           " AND S.FONTE_RECURSOS = CAST(F.IDUSO AS VARCHAR(10)) || F.COD_FONTE"
           " AND S.DESDOBRAMENTO_FONTE = F.COD_DESDOBRAMENTO"
           " AND S.VERSAO_ESTADO = F.VERSAO_ESTADO ORDER BY S.ID) AS " + AColumn;
}

// Columns a variant does not use are replaced by typed nulls rather than removed. DISTINCT treats
// those nulls as equal, so a source stored with breakdowns 0, 1 and 2 becomes one row under
// "somentefonte". EXE_ANO, VERSAO_ESTADO and ATIVO are kept in each variant, so rows that differ
// in one of them stay apart.
TLookupSql BaseQuery(const TLookupContext& AContext) {
    const TVariant variant = VariantOf(AContext);
    // The default variant sets all three flags, "somentefonte" only the first and
    // "somentedesdobramento" only the second.
    const bool fonte = variant != TVariant::SomenteDesdobramento;
    const bool desdobramento = variant != TVariant::SomenteFonte;
    const bool all = variant == TVariant::Default;
    const auto column = [](bool AKeep, const char* AColumn, const char* AType) {
        return AKeep ? std::string("F.") + AColumn
                     : std::string("CAST(NULL AS ") + AType + ") AS " + AColumn;
    };
    // Use 1 with source "500" gives "1500".
    const std::string source = "CAST(F.IDUSO AS VARCHAR(10)) || F.COD_FONTE";
    const std::string padded = PaddedBreakdownSql(AContext.Dados.exercicio, "F.COD_DESDOBRAMENTO");
    const std::string plain = "CAST(COALESCE(F.COD_DESDOBRAMENTO, 0) AS VARCHAR(20))";

    std::string fonteRecursos, fonteTce;
    // In 2023, use 1, source "500" and breakdown 1 give FONTE_RECURSOS "1500.0000001" and
    // FONTE_TCE "1500.1". With a null breakdown the first is null and the second ends in ".0".
    if (variant == TVariant::Default) {
        fonteRecursos = source + " || '.' || " + padded;
        fonteTce = source + " || '.' || " + plain;
    } else if (variant == TVariant::SomenteFonte) {
        fonteRecursos = fonteTce = source;
    } else {
        fonteRecursos = padded;
        fonteTce = plain;
    }

    TLookupSql sql;
    sql.Source = "SELECT DISTINCT F.EXE_ANO, " + column(fonte, "IDUSO", "INTEGER") + ", " +
                 column(fonte, "COD_FONTE", "VARCHAR(3)") + ", " +
                 column(desdobramento, "COD_DESDOBRAMENTO", "INTEGER") + ", F.VERSAO_ESTADO, " +
                 column(fonte, "DESCRICAO", "VARCHAR(250)") + ", " +
                 column(desdobramento, "DESC_DESDOBRAMENTO", "VARCHAR(250)") + ", " +
                 column(all, "RETENCAO_EXTRA", "VARCHAR(1)") + ", F.ATIVO, " +
                 column(desdobramento, "DETALHAMENTO", "INTEGER") + ", " +
                 column(all, "ID", "INTEGER") + ", " +
                 (fonte ? source : std::string("CAST(NULL AS VARCHAR(10))")) + " AS FONTE, " +
                 fonteRecursos + " AS FONTE_RECURSOS, " + fonteTce + " AS FONTE_TCE, " +
                 Classification(all, "DRGRP_CODIGO", "INTEGER") + ", " +
                 Classification(all, "DRESP_CODIGO", "INTEGER") + ", " +
                 Classification(all, "DESTREC_CODIGO", "VARCHAR(10)") +
                 " FROM TBO_FONTERECURSOS F";
    // An installation of no configured state reads the sources of the empty version, which
    // the exercise's opening installs beside "MS" and "MT".
    sql.Values = {{"EXE_ANO", AContext.Dados.exercicio},
                  {"VERSAO_ESTADO", TFieldValue(AContext.VersaoEstado)}};
    // Kept apart from the source because the commitment variant still has to add its join, which
    // must come before WHERE.
    std::string where = " WHERE F.EXE_ANO = :EXE_ANO AND F.VERSAO_ESTADO = :VERSAO_ESTADO";
    if (IsCommitmentVariant(AContext)) {
        if (!AContext.HasQuery("idDespesa"))
            throw std::invalid_argument("O QueryParams idDespesa é obrigatório");
        // The appropriation's breakdown is compared with DETALHAMENTO, not with COD_DESDOBRAMENTO,
        // and null counts as 0 on both sides.
        sql.Source +=
            " INNER JOIN TBO_DESPESA D ON D.EXE_ANO = F.EXE_ANO"
            " AND D.FONTE_IDUSO = F.IDUSO AND D.FONTE_RECURSOS = F.COD_FONTE"
            " AND COALESCE(D.DESDOBRAMENTO_FONTE, 0) = COALESCE(F.DETALHAMENTO, 0)";
        where += " AND D.ID = :ID_DESPESA";
        // Bound only in this branch, the one that adds :ID_DESPESA to the text. The 0 is the
        // fallback handed to the conversion.
        sql.Values.emplace_back("ID_DESPESA",
                                TStrictNumber::ToIntDef(AContext.QueryValue("idDespesa"), 0));
    }
    // WHERE closes the filter, so ordering can follow. It goes by position: a column inserted
    // ahead of the fourth would silently change the sort.
    sql.Source += where;
    // Positions in the select list: 2 IDUSO, 3 COD_FONTE, 4 COD_DESDOBRAMENTO.
    if (variant == TVariant::SomenteFonte)
        sql.Source += " ORDER BY 2, 3";
    else if (variant == TVariant::SomenteDesdobramento)
        sql.Source += " ORDER BY 4";
    else
        sql.Source += " ORDER BY 2, 3, 4";
    // The restricted variants have no ID: they count their rows.
    if (variant != TVariant::Default)
        sql.CountKey = "*";
    return sql;
}

// ID serves as the count key for the default variant only; in the restricted ones that column is
// null in each row, and counting it would give 0.
const TLookupSpec kSearch{.Member = kMember, .CountKey = "ID", .Build = BaseQuery};

// ABreakdowns becomes part of the SQL text, not a bound value, so it must be a list of number
// literals fixed in the code, as both callers pass.
TLookupResult<TTboFonterecursos> Retencao(IConnection& AConnection, TRequestRef Req, int Aidfonte,
                                          const char* ABreakdowns) {
    const TLookupContext context = TLookup::MakeContext(Req);
    const int exercicio = context.Dados.exercicio;
    // Until 2022 the use was the first digit of the source code.
    const std::string use =
        exercicio < 2023 ? "SUBSTRING(F.COD_FONTE FROM 1 FOR 1) = :IDFONTE" : "F.IDUSO = :IDFONTE";
    // The left join keeps a source that has no STN row; its three classification codes then come
    // back null.
    const std::string sql =
        "SELECT FIRST 1 F.IDUSO, F.COD_FONTE, F.COD_DESDOBRAMENTO, S.DRGRP_CODIGO,"
        " S.DRESP_CODIGO, S.DESTREC_CODIGO FROM TBO_FONTERECURSOS F"
        " LEFT JOIN TBO_FONTERECURSOS_STN S ON S.EXE_ANO = F.EXE_ANO"
        " AND S.FONTE_RECURSOS = CAST(F.IDUSO AS VARCHAR(10)) || F.COD_FONTE"
        " AND S.DESDOBRAMENTO_FONTE = F.COD_DESDOBRAMENTO AND S.VERSAO_ESTADO = F.VERSAO_ESTADO"
        " WHERE F.EXE_ANO = :EXE_ANO AND COALESCE(F.RETENCAO_EXTRA, '') = 'S'"
        " AND F.COD_DESDOBRAMENTO IN (" +
        std::string(ABreakdowns) + ") AND " + use;
    // The type follows the condition chosen above. With Aidfonte 1, 2022 compares the text "1"
    // with the first character of COD_FONTE, while 2023 compares the number 1 with IDUSO.
    const TFieldValue idFonte =
        exercicio < 2023 ? TFieldValue(std::to_string(Aidfonte)) : TFieldValue(Aidfonte);
    return ReadStatement<TTboFonterecursos>(kMember, AConnection, sql,
                                            {{"EXE_ANO", exercicio}, {"IDFONTE", idFonte}});
}

}  // namespace FonterecursosDAODetail

TLookupResult<TTboFonterecursos> TFonterecursosDAO::getTboFonterecursos(TRequestRef Req) {
    return ReadLookup<TTboFonterecursos>(FonterecursosDAODetail::kSearch, Connection(), Req);
}

// Uses the same specification as the overload without a filter, so both rest on the statement of
// BaseQuery.
TLookupResult<TTboFonterecursos> TFonterecursosDAO::getTboFonterecursos(TRequestRef Req,
                                                                        const TQueryDict& AFilter) {
    return ReadLookup<TTboFonterecursos>(FonterecursosDAODetail::kSearch, Connection(), Req,
                                         AFilter);
}

TLookupResult<TTboFonterecursos> TFonterecursosDAO::getFonteRetencao(TRequestRef Req,
                                                                     int Aidfonte) {
    return FonterecursosDAODetail::Retencao(Connection(), Req, Aidfonte, "0, 7000");
}

TLookupResult<TTboFonterecursos> TFonterecursosDAO::getFonteRetencaoLote(TRequestRef Req,
                                                                         int Aidfonte) {
    return FonterecursosDAODetail::Retencao(Connection(), Req, Aidfonte, "0");
}

std::string TFonterecursosDAO::getSQLBase(TRequestRef Req) {
    // Only the text is returned, not its values: whoever runs it must bind :EXE_ANO and
    // :VERSAO_ESTADO, plus :ID_DESPESA for the commitment variant. The text already ends in ORDER
    // BY, and a missing idDespesa raises here too.
    return FonterecursosDAODetail::BaseQuery(TLookup::MakeContext(Req)).Source;
}
