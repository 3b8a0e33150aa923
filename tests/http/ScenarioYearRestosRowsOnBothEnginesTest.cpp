// The scenario year (ScenarioYear.hpp) closed and carried into 2025, row by row: the restos the
// closing inscribes per commitment and source, every line of month 98 (per book, posting code,
// account, source and commitment), the carry-over list and the restos commitments and source
// rows the carry-over writes. The expected rows are the ones these routes have always given for
// this year; a change to how the restos are computed must give them all again.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearRestosRowsOnBothEnginesTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        TwoSources();
        if (HasFailure())
            return;
        WaitJobsEnded();
        GenerateBooks({99, 0, 1});
    }

    // Commitment D (appropriation 11, 2.000,00) on two breakdowns of source 1.500, 1.200,00 and
    // 800,00: 500,00 of the first liquidated and 300,00 of it paid, 100,00 of the second
    // annulled.
    static void TwoSources() {
        const auto part = [](int ABreakdown, const char* AKey, double AValue) {
            TJson source = Source(AKey, AValue);
            source["desdobramento"] = ABreakdown;
            return source;
        };
        CommitmentD = Saved(
            "empenho D",
            Send("POST", "empenho/",
                 {{"empData", "15/01/2024"}, {"desCodreduzido", 11}, {"desSubelemento", "01"},
                  {"creCodigo", 10}, {"tdespCodigo", 1}, {"empHistorico", "Empenho D"},
                  {"empValor", 2000}, {"empRef", 5}, {"empSupFundos", 0},
                  {"empenhoFonte", TJson::array({part(0, "valor", 1200), part(1, "valor", 800)})},
                  {"empenhoContaFonteArray", TJson::array({{{"cocCodigo", 3}}})}}));
        if (HasFailure())
            return;
        Saved("anulação do empenho D",
              Send("POST", "empenho/anulacao/",
                   {{"idEmpenho", CommitmentD["id"]}, {"anuData", "18/01/2024"},
                    {"anuHistorico", "Anulação parcial"}, {"anuValor", 100}, {"anuTipo", 1},
                    {"anulCodigomotivo", 5},
                    {"conEmpenhoAnulacaoFonteArray",
                     {{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 1},
                       {"valorAnulacao", 100}}}}}));
        const TJson liquidation = Liquidate(CommitmentD, 500, TJson::array());
        WaitJobsEnded();
        if (!HasFailure())
            Pay(CommitmentD, liquidation, 300);
    }

    // A commitment of 2024 by its letter (A, B, C, D), a restos by its number.
    static std::string Named(const std::string& ANumber) {
        for (int i = 0; i < 3; ++i)
            if (ANumber == std::to_string(Commitment[i].value("empNEmpenho", 0)))
                return std::string(1, static_cast<char>('A' + i));
        return ANumber == std::to_string(CommitmentD.value("empNEmpenho", 0)) ? "D" : ANumber;
    }
    // The rows of ASql, each as its columns joined by '|' (the column ASubject, when named,
    // written as Named gives it), in the query's order.
    static std::vector<std::string> Rows(const std::string& ASql, const std::string& ASubject = "N") {
        std::vector<std::string> rows;
        auto data = Session->Database()->GetDataSet(ASql);
        auto& set = data->DataSet();
        for (set.First(); !set.Eof(); set.Next()) {
            std::string row;
            for (int i = 0; i < set.FieldCount(); ++i) {
                const TFieldValue value = set.Value(i);
                std::string text = value.IsNull() ? "null" : value.AsString();
                if (set.FieldDefs()[i].Name == ASubject)
                    text = Named(text);
                row += (i == 0 ? "" : "|") + text;
            }
            rows.push_back(row);
        }
        return rows;
    }
    static void ExpectRows(const std::vector<std::string>& AGot,
                           const std::vector<std::string>& AExpected) {
        std::string got;
        for (const std::string& row : AGot) got += "        \"" + row + "\",\n";
        EXPECT_EQ(AGot, AExpected) << got;
    }
    inline static TJson CommitmentD;

    static TAnswer Send2025(const std::string& AMethod, const std::string& APath,
                            const TJson& ABody = TJson::object()) {
        auto client = Session->Client();
        client.set_default_headers(
            {{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2025"}, {"competencia", "1"}});
        if (AMethod == "GET")
            return Answer(client.Get(kApi + APath));
        if (AMethod == "PUT")
            return Answer(client.Put(kApi + APath, ABody.dump(), "application/json"));
        return Answer(client.Post(kApi + APath, ABody.dump(), "application/json"));
    }
};

TEST_F(ScenarioYearRestosRowsOnBothEnginesTest, TheClosingInscribesTheSameRows) {
    // Per commitment and source: A leaves 18.000,00 to liquidate and 1.765,43 liquidated (its
    // withholding's own payment counted as paid), B its 3.754,21 after the annulment, C its
    // 8.000,00 liquidated (the payment annulled), D each breakdown apart; restos 152 of 2023 its
    // 1.500,00; 151 is paid.
    ExpectRows(Rows("SELECT R.ENT_CODIGO, R.TP_EMPENHO, R.EMP_N_EMPENHO AS N, R.EMP_ANO,"
                    " IIF(R.ID_EMPENHO IS NULL, 0, 1), R.IDUSO, R.FONTE,"
                    " R.DESDOBRAMENTO, R.DRGRP_CODIGO, R.DRESP_CODIGO, R.DESTREC_CODIGO,"
                    " R.PROCESSADO, R.NAO_PROCESSADO"
                    " FROM TORVANE_RESTOS_INSCRICAO(2024, ',1,') R"
                    " ORDER BY R.TP_EMPENHO, R.EMP_ANO, R.EMP_N_EMPENHO, R.IDUSO, R.FONTE,"
                    " R.DESDOBRAMENTO"),
               {
                   "1|E|A|2024|1|1|500|0|1|500|0000000|1765,43|18000",
                   "1|E|B|2024|1|1|500|0|1|500|0000000|0|3754,21",
                   "1|E|C|2024|1|1|500|0|1|500|0000000|8000|0",
                   "1|E|D|2024|1|1|500|0|1|500|0000000|200|700",
                   "1|E|D|2024|1|1|500|1|1|500|0000001|0|700",
                   "1|R|152|2023|1|1|500|0|1|500|0000000|0|1500"
               });
    // One commitment alone, as the carry-over reads it.
    ExpectRows(Rows("SELECT R.TP_EMPENHO, R.EMP_N_EMPENHO AS N, R.PROCESSADO, R.NAO_PROCESSADO"
                    " FROM TORVANE_RESTOS_INSCRICAO(2024, ',1,', " +
                    std::to_string(Commitment[0].value("id", 0)) + ") R"),
               {
                   "E|A|1765,43|18000"
               });

    // Every line of month 98, per book, posting code, account, source and commitment.
    std::string lines;
    for (const char* book : {"CON_NCLIVROS_DIARIO_CTAS_SALDOC", "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
                             "CON_NCLIVROS_DIARIO_CTAS_SALDOP"})
        lines += std::string(lines.empty() ? "" : " UNION ALL ") + "SELECT '" + (book + 25) +
                 "' AS LIVRO, J.CDEVENTO, TRIM(L.ECTCE_CODIGO) AS CONTA, L.FONTERECURSOS,"
                 " L.DRGRP_CODIGO, L.DRESP_CODIGO, L.DESTREC_CODIGO, L.EMP_N_EMPENHO,"
                 " L.EMP_ANO, L.DEBITO, L.CREDITO FROM " + book +
                 " L JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO AND"
                 " J.ENT_CODIGO = L.ENT_CODIGO AND J.EXE_ANO = L.EXE_ANO)"
                 " WHERE J.ENT_CODIGO = 1 AND J.EXE_ANO = 2024 AND J.MES = 98";
    ExpectRows(Rows("SELECT X.LIVRO, X.CDEVENTO, X.CONTA, X.FONTERECURSOS, X.DRGRP_CODIGO,"
                    " X.DRESP_CODIGO, X.DESTREC_CODIGO, X.EMP_N_EMPENHO AS N, X.EMP_ANO,"
                    " COUNT(*), SUM(X.DEBITO), SUM(X.CREDITO) FROM (" + lines + ") X"
                    " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9"),
               {
                   "SALDOC|9802|72111000000|1500|null|null|null|null|null|1|0|13756,79",
                   "SALDOC|9802|72113000000|1500|null|null|null|null|null|1|0|234,57",
                   "SALDOC|9802|82114010000|1500|null|null|null|null|null|1|13756,79|0",
                   "SALDOC|9802|82114020000|1500|null|null|null|null|null|1|234,57|0",
                   "SALDOO|9801|52111000000|1500|null|null|null|null|null|1|0|340000",
                   "SALDOO|9801|52211010000|1500|null|null|null|null|null|1|0|150000",
                   "SALDOO|9801|52212010000|1500|null|null|null|null|null|1|0|20000",
                   "SALDOO|9801|52219040000|1500|null|null|null|null|null|1|20000|0",
                   "SALDOO|9801|62110000000|1500|null|null|null|null|null|1|301000|0",
                   "SALDOO|9801|62120000000|1500|null|null|null|null|null|1|40000|0",
                   "SALDOO|9801|62139000000|1500|null|null|null|null|null|1|0|1000",
                   "SALDOO|9801|62211000000|1500|null|null|null|null|null|1|106345,79|0",
                   "SALDOO|9801|62213010000|1500|null|null|null|null|null|1|23154,21|0",
                   "SALDOO|9801|62213030000|1500|null|null|null|null|null|1|9965,43|0",
                   "SALDOO|9801|62213040000|1500|null|null|null|null|null|1|10534,57|0",
                   "SALDOO|9804|53170000000|1500|1|500|0000000|A|2024|1|18000|0",
                   "SALDOO|9804|53170000000|1500|1|500|0000000|B|2024|1|3754,21|0",
                   "SALDOO|9804|53170000000|1500|1|500|0000000|D|2024|1|700|0",
                   "SALDOO|9804|53170000000|1500|1|500|0000001|D|2024|1|700|0",
                   "SALDOO|9804|53270000000|1500|1|500|0000000|A|2024|1|1765,43|0",
                   "SALDOO|9804|53270000000|1500|1|500|0000000|C|2024|1|8000|0",
                   "SALDOO|9804|53270000000|1500|1|500|0000000|D|2024|1|200|0",
                   "SALDOO|9804|63171000000|1500|1|500|0000000|A|2024|1|0|18000",
                   "SALDOO|9804|63171000000|1500|1|500|0000000|B|2024|1|0|3754,21",
                   "SALDOO|9804|63171000000|1500|1|500|0000000|D|2024|1|0|700",
                   "SALDOO|9804|63171000000|1500|1|500|0000001|D|2024|1|0|700",
                   "SALDOO|9804|63270000000|1500|1|500|0000000|A|2024|1|0|1765,43",
                   "SALDOO|9804|63270000000|1500|1|500|0000000|C|2024|1|0|8000",
                   "SALDOO|9804|63270000000|1500|1|500|0000000|D|2024|1|0|200",
                   "SALDOO|9805|53110000000|1500|null|null|null|152|2023|2|0|1500",
                   "SALDOO|9805|53210000000|1500|null|null|null|151|2023|1|0|2222,22",
                   "SALDOO|9805|63140000000|1500|null|null|null|152|2023|1|1000|0",
                   "SALDOO|9805|63199000000|1500|null|null|null|152|2023|1|500|0",
                   "SALDOO|9805|63220000000|1500|null|null|null|151|2023|1|2222,22|0",
                   "SALDOP|9803|23711010000|1500|null|null|null|null|null|1|0|17500",
                   "SALDOP|9803|33111990000|1500|null|null|null|null|null|1|0|12500",
                   "SALDOP|9803|33231990000|1500|null|null|null|null|null|1|0|9000",
                   "SALDOP|9803|41121020000|1500|null|null|null|null|null|1|39000|0"
               });
}

TEST_F(ScenarioYearRestosRowsOnBothEnginesTest, TheCarryOverWritesTheSameRows) {
    Session->Database()->ExecuteSql(
        "EXECUTE BLOCK AS BEGIN DELETE FROM CON_EXERCICIO WHERE EXE_ANO = 2025;"
        " INSERT INTO CON_EXERCICIO (EXE_ANO) VALUES (2025); END");
    ASSERT_EQ(Send2025("PUT", "exercicio/", {{"exeAno", 2025}, {"exeFechado", 0}}).Status, 200);
    const TAnswer opened = Send2025("POST", "competencia/abertura/n/1");
    ASSERT_EQ(opened.Status, 200) << opened.Body.dump();

    // The list, row by row as the route answers it.
    const TAnswer list = Send2025("GET", "importacaorestos/?consolidado=N");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson candidates = list.Body["data"]["transportaRestosselArray"];
    std::vector<std::string> listed;
    for (const TJson& c : candidates) {
        std::string row;
        for (const char* key : {"entCodigo", "tipoEmpenho", "empNEmpenho", "empAno", "exeAno",
                                "empDia", "mesMes", "creCodigo", "creNome", "empValorRes",
                                "drgrpCodigo", "drespCodigo", "destrecCodigo"}) {
            std::string text = c.contains(key) ? (c[key].is_string() ? c[key].get<std::string>()
                                                                     : c[key].dump())
                                               : "-";
            if (std::string(key) == "empNEmpenho")
                text = Named(text);
            row += (row.empty() ? "" : "|") + text;
        }
        listed.push_back(row);
    }
    ExpectRows(listed,
               {
                   "1|E|A|2024|2025|null|null|10|Papelaria|19765.43|1|500|0000000",
                   "1|E|B|2024|2025|null|null|10|Papelaria|3754.21|1|500|0000000",
                   "1|E|C|2024|2025|null|null|10|Papelaria|8000.0|1|500|0000000",
                   "1|E|D|2024|2025|null|null|10|Papelaria|900.0|1|500|0000000",
                   "1|E|D|2024|2025|null|null|10|Papelaria|700.0|1|500|0000001",
                   "1|R|152|2023|2025|10|5|10|Papelaria|1500.0|1|500|0000000"
               });

    const TAnswer started = Send2025("POST", "importacaorestos/?consolidado=N",
                                     {{"transportaRestosselImportacao", candidates}});
    ASSERT_EQ(started.Status, 200) << started.Body.dump();
    const TJson done = WaitProtocol(started.Body["data"].value("id", ""));
    ASSERT_EQ(done.value("status", -1), 2) << done.dump() << Session->Server().Console();

    // The restos commitments of 2025 and their source rows.
    ExpectRows(Rows("SELECT R.ENT_CODIGO, R.EMP_N_EMPENHO AS N, R.EMP_ANO, R.CRE_CODIGO,"
                    " R.DES_CODREDUZIDO, R.EMP_DATA, R.EMP_DATA_INSCR, R.EMP_VALOR,"
                    " R.EMP_SALDO_ANTERIOR, R.EMP_VALOR_PROCESSADO, R.RES_PROCESSADO,"
                    " R.FONTE_IDUSO, R.FONTE_RECURSOS"
                    " FROM CON_EMPENHO_RESTOS R WHERE R.EXE_ANO = 2025"
                    " ORDER BY R.EMP_ANO, R.EMP_N_EMPENHO"),
               {
                   "1|152|2023|10|61|10/05/2023 00:00:00|null|1500|1500|0|0|1|500",
                   "1|A|2024|10|11|15/01/2024 00:00:00|31/12/2024 00:00:00|19765,43|19765,43|1765,43|0|1|500",
                   "1|B|2024|10|11|15/01/2024 00:00:00|31/12/2024 00:00:00|3754,21|3754,21|0|0|1|500",
                   "1|C|2024|10|12|15/01/2024 00:00:00|31/12/2024 00:00:00|8000|8000|8000|1|1|500",
                   "1|D|2024|10|11|15/01/2024 00:00:00|31/12/2024 00:00:00|1600|1600|200|0|1|500"
               });
    ExpectRows(Rows("SELECT F.EMP_N_EMPENHO AS N, F.EMP_ANO, F.ENT_CODIGO, F.IDUSO, F.FONTE,"
                    " F.DESDOBRAMENTO, F.DRGRP_CODIGO, F.DRESP_CODIGO, F.DESTREC_CODIGO,"
                    " F.VALOR, F.PROCESSADO, IIF(F.ID_EMPENHO = R.ID, 1, 0)"
                    " FROM CON_EMPENHO_RESTOS_FONTE F"
                    " JOIN CON_EMPENHO_RESTOS R ON (R.EXE_ANO = F.EXE_ANO AND"
                    " R.ENT_CODIGO = F.ENT_CODIGO AND R.EMP_N_EMPENHO = F.EMP_N_EMPENHO AND"
                    " R.EMP_ANO = F.EMP_ANO)"
                    " WHERE F.EXE_ANO = 2025 ORDER BY F.EMP_ANO, F.EMP_N_EMPENHO, F.ID"),
               {
                   "152|2023|1|1|500|0|1|500|0000000|1500|0|1",
                   "A|2024|1|1|500|0|1|500|0000000|18000|1765,43|1",
                   "B|2024|1|1|500|0|1|500|0000000|3754,21|0|1",
                   "C|2024|1|1|500|0|1|500|0000000|0|8000|1",
                   "D|2024|1|1|500|0|1|500|0000000|700|200|1",
                   "D|2024|1|1|500|1|1|500|0000001|700|0|1"
               });
}

}  // namespace scenario_year
