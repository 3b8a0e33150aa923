/*
 * Builds and runs the query that lists an entity's rubrics of one exercise with their split
 * sources and percentages. BaseQuery grows the SQL from the inside out: level1 spreads source rows
 * over columns, level2 folds them per rubric, level3 adds code, description and fallbacks. kLookup
 * carries BaseQuery to ReadLookup, while getSQLBase hands out the same text without running it.
 */
#include "domain/registries/TboReceitaLoteDAO.hpp"

const TModelTable& TTboReceitaLote::ModelTable() {
    using T = TTboReceitaLote;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The first name of each field is a column of level3 in lower case; the two have
    // to change together.
    static const TModelTable table = MakeModelTable<T>(
        "TTboReceitaLote", std::nullopt, std::nullopt,
        {JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"), JsonField(&T::Ffonte, "fonte", "fonte"),
         JsonField(&T::Ffonte1, "fonte1", "fonte1"), JsonField(&T::Ffonte2, "fonte2", "fonte2"),
         JsonField(&T::Fperc_fonte, "perc_fonte", "percFonte"),
         JsonField(&T::Fperc_fonte1, "perc_fonte1", "percFonte1"),
         JsonField(&T::Fperc_fonte2, "perc_fonte2", "percFonte2"),
         JsonField(&T::Fcdrubrica, "cdrubrica", "cdrubrica"),
         JsonField(&T::Freo_descricao, "reo_descricao", "reoDescricao"),
         JsonField(&T::Frubrica, "rubrica", "rubrica"),
         JsonField(&T::Ffonte100, "fonte100", "fonte100")});
    return table;
}

namespace TboReceitaLoteDAODetail {

// The three split sources of a rubric: free resources, education (1001) and health (1002).
struct TSplit {
    const char* Sources;    // the source codes of the split
    std::string Breakdown;  // the breakdown it must have after 2022, as a number
    std::string Suffix;     // what follows the source code in its text after 2022
};

TLookupSql BaseQuery(const TLookupContext& AContext) {
    const int exercicio = AContext.Dados.exercicio;
    const bool after2022 = exercicio > 2022;
    // MS clients keep the free resources under the breakdown 7000 from 2025 on.
    const bool ms2025 = AContext.VersaoEstado == "MS" && exercicio > 2024;
    // One breakdown in two spellings: seven digits to match the padded code in expected, four
    // digits for the displayed suffix.
    const std::string freeLong = ms2025 ? "0007000" : "0000000";
    const std::string freeShort = ms2025 ? "7000" : "0000";
    const TSplit splits[3] = {{"'100', '500'", ms2025 ? "7000" : "0", "." + freeShort},
                              {"'101', '500'", "1001000", ".1001"},
                              {"'102', '500'", "1002000", ".1002"}};
    // Shared by level1 (alias RF) and the FONTE100 subquery (alias W), so both recognise the same
    // rows. For 2023 the second split on RF gives RF.FONTE_RECURSOS IN ('101', '500') AND
    // RF.DESDOBRAMENTO_FONTE = 1001000.
    const auto condition = [&](const TSplit& ASplit, const std::string& AAlias) {
        std::string text = AAlias + ".FONTE_RECURSOS IN (" + ASplit.Sources + ")";
        if (after2022)
            text += " AND " + AAlias + ".DESDOBRAMENTO_FONTE = " + ASplit.Breakdown;
        return text;
    };

    // 1. One row per source row, its split source and percentage in the column of its kind.
    std::string level1 = "SELECT RF.REO_CODREDUZIDO, RF.ENT_CODIGO, RF.EXE_ANO";
    const char* const fonte[3] = {"FONTE", "FONTE1", "FONTE2"};
    const char* const perc[3] = {"PERC_FONTE", "PERC_FONTE1", "PERC_FONTE2"};
    // A column whose split does not match stays NULL, and MAX in level2 skips NULLs when it folds
    // the rows. In 2023, source 500 with breakdown 1001000 gives FONTE1 = '500.1001' and leaves
    // FONTE and FONTE2 NULL.
    for (int i = 0; i < 3; ++i)
        level1 += ", CASE WHEN " + condition(splits[i], "RF") + " THEN RF.FONTE_RECURSOS" +
                  (after2022 ? " || '" + splits[i].Suffix + "'" : std::string()) + " END AS " +
                  fonte[i];
    // PERC_FONTE_PREVISTO wins whenever it is not NULL, even at 0.
    for (int i = 0; i < 3; ++i)
        level1 += ", CASE WHEN " + condition(splits[i], "RF") +
                  " THEN COALESCE(RF.PERC_FONTE_PREVISTO, RF.PERC_FONTE) END AS " + perc[i];
    level1 +=
        " FROM TBO_RECEITA_FONTE RF WHERE RF.EXE_ANO = :EXE_ANO AND RF.ENT_CODIGO = :ENT_CODIGO";

    // The split counts only when the entity's split source codes are exactly the expected
    // three (compared as a set, whatever order the database lists them in).
    const std::string code =
        after2022 ? "COALESCE(X.FONTE_IDUSO, 0) || X.FONTE_RECURSOS || '.' || "
                    "LPAD(CAST(COALESCE(X.DESDOBRAMENTO_FONTE, 0) AS VARCHAR(20)), 7, '0')"
                  : "COALESCE(X.FONTE_IDUSO, 0) || X.FONTE_RECURSOS";
    // These literals have to follow the form that code builds: after 2022, FONTE_IDUSO 1, source
    // 500 and breakdown 1001000 become '1500.1001000'.
    const std::string expected = after2022
                                     ? "'1500." + freeLong + "', '1500.1001000', '1500.1002000'"
                                     : "'0100', '0101', '0102'";
    // The breakdown is tested only for source 500; sources 100, 101 and 102 enter with whatever
    // breakdown they have.
    const std::string splitRows =
        " FROM TBO_RECEITA_FONTE X INNER JOIN TBO_RECEITA XR ON XR.REO_CODREDUZIDO ="
        " X.REO_CODREDUZIDO AND XR.ENT_CODIGO = X.ENT_CODIGO AND XR.EXE_ANO = X.EXE_ANO"
        " WHERE X.EXE_ANO = :EXE_ANO AND X.ENT_CODIGO = :ENT_CODIGO AND XR.REO_CATECONOMICA = '1'"
        " AND XR.REO_FONTE IN ('1', '9') AND XR.REO_ANAL = 'S' AND (X.FONTE_RECURSOS IN ('100',"
        " '101', '102') OR (X.FONTE_RECURSOS = '500' AND X.DESDOBRAMENTO_FONTE IN (" +
        splits[0].Breakdown + ", 1001000, 1002000)))";
    // Comparing sets takes two counts: the first proves there are exactly three distinct codes,
    // the second that all three are expected. A fourth code makes the first count 4 and leaves
    // EXISTEFONTE NULL. The subqueries look at the whole entity and exercise, so every rubric gets
    // the same answer.
    const std::string existeFonte = "CASE WHEN (SELECT COUNT(DISTINCT " + code + ")" + splitRows +
                                    ") = 3 AND (SELECT COUNT(DISTINCT " + code + ")" + splitRows +
                                    " AND " + code + " IN (" + expected +
                                    ")) = 3 THEN 'S' END AS EXISTEFONTE";

    // 2. One row per rubric.
    const std::string level2 =
        "SELECT L1.REO_CODREDUZIDO AS CDRUBRICA, L1.ENT_CODIGO, L1.EXE_ANO, MAX(L1.FONTE) AS FONTE,"
        " MAX(L1.FONTE1) AS FONTE1, MAX(L1.FONTE2) AS FONTE2, MAX(L1.PERC_FONTE) AS PERC_FONTE,"
        " MAX(L1.PERC_FONTE1) AS PERC_FONTE1, MAX(L1.PERC_FONTE2) AS PERC_FONTE2, " +
        existeFonte + " FROM (" + level1 +
        ") L1 GROUP BY L1.REO_CODREDUZIDO, L1.ENT_CODIGO, L1.EXE_ANO";

    // 3. The rubric's code and description, the split or "XXX" without it, the usual
    // percentages for a split that is not whole, and the single whole source otherwise.
    const auto part = [](const char* AColumn) {
        // A NULL operand would turn the whole concatenation NULL, hence the fallback to ''. The
        // dot stays, so a missing part in the middle shows as two dots in a row.
        return std::string(" || '.' || COALESCE(R.") + AColumn + ", '')";
    };
    const std::string rubrica =
        "R.REO_CATECONOMICA || CASE WHEN COALESCE(R.REO_DEDUCAO, '') <> '' THEN '.' ||"
        " R.REO_DEDUCAO ELSE '' END" +
        part("REO_FONTE") + part("REO_SUBFONTE") + part("REO_RUBRICA") + part("REO_ALINEA") +
        part("REO_SUBALINEA") + part("REO_SUBALINEA1") + part("REO_SUBALINEA2") +
        " || CASE WHEN COALESCE(R.REO_DET5, '') <> '' THEN '.' || R.REO_DET5 || '.' ||"
        " COALESCE(R.REO_DET6, '') ELSE '' END";
    const char* const usual[3] = {"60", "25", "15"};
    std::string level3 = "SELECT L2.CDRUBRICA, " + rubrica +
                         " AS RUBRICA, R.REO_DESCRICAO, L2.ENT_CODIGO, L2.EXE_ANO";
    for (int i = 0; i < 3; ++i)
        level3 += std::string(", CASE WHEN L2.EXISTEFONTE IS NULL THEN 'XXX' ELSE L2.") + fonte[i] +
                  " END AS " + fonte[i];
    // Only 0 and 100 pass through unchanged: a PERC_FONTE of 70 comes out as 60, and NULL as 0.
    for (int i = 0; i < 3; ++i)
        level3 += std::string(", CASE WHEN COALESCE(L2.") + perc[i] + ", 0) NOT IN (0, 100) THEN " +
                  usual[i] + " ELSE COALESCE(L2." + perc[i] + ", 0) END AS " + perc[i];
    // Filled only when the three stored percentages add up to 0; the NOT keeps the split sources
    // out. A rubric wholly on source 540 with FONTE_IDUSO 1 gives '1540'.
    level3 +=
        ", CASE WHEN COALESCE(L2.PERC_FONTE, 0) + COALESCE(L2.PERC_FONTE1, 0) +"
        " COALESCE(L2.PERC_FONTE2, 0) = 0 THEN (SELECT FIRST 1 COALESCE(W.FONTE_IDUSO, 0) ||"
        " W.FONTE_RECURSOS FROM TBO_RECEITA_FONTE W WHERE W.REO_CODREDUZIDO = L2.CDRUBRICA"
        " AND W.ENT_CODIGO = L2.ENT_CODIGO AND W.EXE_ANO = L2.EXE_ANO AND W.PERC_FONTE = 100"
        " AND NOT ((" +
        condition(splits[0], "W") + ") OR (" + condition(splits[1], "W") + ") OR (" +
        condition(splits[2], "W") +
        "))) END AS FONTE100"
        " FROM (" +
        level2 +
        ") L2 INNER JOIN TBO_RECEITA R ON R.REO_CODREDUZIDO = L2.CDRUBRICA"
        " AND R.ENT_CODIGO = L2.ENT_CODIGO AND R.EXE_ANO = L2.EXE_ANO AND R.REO_ANAL = 'S'";

    // The exercise and the entity are bound by name and serve every place that mentions them; what
    // is pasted into the text is chosen from constants above.
    return TLookupSql{.Source = level3,
                      .Values = {{"EXE_ANO", exercicio}, {"ENT_CODIGO", AContext.Dados.entidade}}};
}

// The detail paths drop the paging prefix but still count.
const TLookupSpec kLookup{.Member = "tboReceitaLoteArray",
                          .CountOnDetail = true,
                          .CountKey = "CDRUBRICA",
                          .Build = BaseQuery};

}  // namespace TboReceitaLoteDAODetail

TLookupResult<TTboReceitaLote> TTboReceitaLoteDAO::getTboReceitaLote(TRequestRef Req) {
    return ReadLookup<TTboReceitaLote>(TboReceitaLoteDAODetail::kLookup, Connection(), Req);
}

// Returns the text alone, so :EXE_ANO and :ENT_CODIGO are still open and the caller has to bind
// them.
std::string TTboReceitaLoteDAO::getSQLBase(TRequestRef Req) {
    return TboReceitaLoteDAODetail::BaseQuery(TLookup::MakeContext(Req)).Source;
}
