// The EFD-Reinf reports (tags 404, 405, 411 and 412): each tag's dataset on fixture rows (the
// filters, the selected entities of a print that is not consolidated, the judicial warning of
// the events), the failures of the statements, and each tag printed through the print job,
// among them the request the R-4000 assessment leaves in its protocol. The payments the
// assessment lists are entered through the commitment, liquidation and payment routes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ReinfPayments.hpp"
#include "Session.hpp"
#include "domain/reinf/ReportEventosReinfDAO.hpp"
#include "framework/LibRtti.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/ReportParams.hpp"
#include "server/core/RequestContent.hpp"

namespace report_eventos_reinf_tests {

using TJson = nlohmann::ordered_json;
using TRows = std::vector<std::string>;

class ReportEventosReinfTest : public reinf_payments::TReinfPaymentSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        const auto sql = [&](const std::string& AStatement) { db->ExecuteSql(AStatement); };
        // Every print reads the entity's settings.
        sql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
            " VALUES (1, 1, 0) MATCHING (ENT_CODIGO)");
        sql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (1, 'Prefeitura"
            " de Teste') MATCHING (ENT_CODIGO)");
        sql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'Fundo de"
            " Teste') MATCHING (ENT_CODIGO)");
        sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CPF) VALUES (10,"
            " 'Maria Souza', 'F', '52998224725')");
        sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ) VALUES (20,"
            " 'Construtora Alfa', 'J', '11222333000181')");
        sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ) VALUES (21,"
            " 'Limpeza Beta', 'J', '11444777000161')");
        sql("INSERT INTO REINF_TI_NATUREZA (ID, NATUREZA, DESCRICAO) VALUES (94001, '13002',"
            " 'Aluguéis de imóveis')");
        sql("INSERT INTO REINF_TI_NATUREZA (ID, NATUREZA, DESCRICAO) VALUES (94002, '17013',"
            " 'Serviços de limpeza')");
        Eventos(*db);
        Notas(*db);
        Registers();
        Pagamentos();
    }

    // R-4020 events of entity 1: 4201 (creditor 20, March) with a judicial payment lacking its
    // process and a payment whose INDJUD is null, 4202 (creditor 21, March) with a judicial
    // payment and its process, 4203 (creditor 20, April); 4204 of entity 2 (March). R-4010
    // event 4101 of entity 1 (creditor 10, March): a judicial payment without its process and
    // one with it.
    static void Eventos(IConnection& ADb) {
        const auto r4020 = [&](int AId, int AEnt, int ACre, const char* APer, const char* ARecibo,
                               const char* ACnpj, const char* ANome) {
            ADb.ExecuteSql(
                "INSERT INTO REINF_R4020 (ID, ENT_CODIGO, CRE_CODIGO, EVE_PERAPUR, STATUS,"
                " WS_RECIBO, BEN_CNPJBENEF, BEN_NMBENEF) VALUES (?, ?, ?, ?, 1101, ?, ?, ?)",
                {AId, AEnt, ACre, std::string(APer),
                 ARecibo ? TFieldValue(std::string(ARecibo)) : TFieldValue(), std::string(ACnpj),
                 std::string(ANome)});
            ADb.ExecuteSql(
                "INSERT INTO REINF_R4020_RENDIMENTO (ID, REINF_R4020_ID, NATREND, OBSERV) VALUES"
                " (?, ?, '17013', 'Limpeza predial')",
                {AId + 10, AId});
        };
        const auto pgto4020 = [&](int AId, int ARend, const char* ADtfg, const char* ABruto,
                                  const char* AIr, const char* AIndJud) {
            ADb.ExecuteSql(
                "INSERT INTO REINF_R4020_REND_PGTO (ID, REINF_R4020_ID_REND, DTFG, VLRBRUTO,"
                " VLRBASEIR, VLRIR, INDJUD, OBSERVE, EMP_N_EMPENHO, LIQ_NUMERO, PAG_NUMERO,"
                " OP_NUMERO, ENT_CODIGO, EXE_ANO, OP_TIPO) VALUES (?, ?, CAST(? AS TIMESTAMP),"
                " CAST(? AS NUMERIC(15,2)), CAST(? AS NUMERIC(15,2)), CAST(? AS NUMERIC(15,2)), ?,"
                " 'Pagamento', 300, 1, 1, 400, 1, 2024, 1)",
                {AId, ARend, std::string(ADtfg), std::string(ABruto), std::string(ABruto),
                 std::string(AIr), AIndJud ? TFieldValue(std::string(AIndJud)) : TFieldValue()});
        };
        r4020(4201, 1, 20, "2024-03", nullptr, "11222333000181", "Construtora Alfa");
        pgto4020(4221, 4211, "2024-03-20 10:00:00", "1000.00", "15.00", "S");
        pgto4020(4222, 4211, "2024-03-10 00:00:00", "500.00", "7.50", nullptr);
        r4020(4202, 1, 21, "2024-03", "1-20-2024-0001", "11444777000161", "Limpeza Beta");
        pgto4020(4223, 4212, "2024-03-15 00:00:00", "800.00", "12.00", "S");
        ADb.ExecuteSql(
            "INSERT INTO REINF_R4020_PGTO_PROC_JUD (ID, REINF_R2040_ID_PGTO, NRPROC) VALUES"
            " (4231, 4223, '00012345620248110001')");
        r4020(4203, 1, 20, "2024-04", nullptr, "11222333000181", "Construtora Alfa");
        pgto4020(4224, 4213, "2024-04-10 00:00:00", "300.00", "4.50", "N");
        r4020(4204, 2, 20, "2024-03", nullptr, "11222333000181", "Construtora Alfa");
        pgto4020(4225, 4214, "2024-03-11 00:00:00", "200.00", "3.00", "N");

        ADb.ExecuteSql(
            "INSERT INTO REINF_R4010 (ID, ENT_CODIGO, CRE_CODIGO, EVE_PERAPUR, STATUS,"
            " BEN_CPFBENEF, BEN_NMBENEF) VALUES (4101, 1, 10, '2024-03', 1101, '52998224725',"
            " 'Maria Souza')");
        ADb.ExecuteSql(
            "INSERT INTO REINF_R4010_REND (ID, ID_R4010, NATREND, OBSERV) VALUES (4111, 4101,"
            " '13002', 'Aluguel')");
        const auto pgto4010 = [&](int AId, const char* ADtfg, const char* AIndJud) {
            ADb.ExecuteSql(
                "INSERT INTO REINF_R4010_REND_PGTO (ID, ID_R4010_REND, DTFG, VLRRENDBRUTO,"
                " VLRRENDTRIB, VLRIR, INDJUD, OBSERV, EMP_N_EMPENHO, LIQ_NUMERO, PAG_NUMERO,"
                " OP_NUMERO, ENT_CODIGO, EXE_ANO, OP_TIPO) VALUES (?, 4111, CAST(? AS TIMESTAMP),"
                " 2000, 1800, 100, ?, 'Aluguel de março', 310, 1, 1, 410, 1, 2024, 1)",
                {AId, std::string(ADtfg), std::string(AIndJud)});
        };
        pgto4010(4121, "2024-03-05 00:00:00", "S");
        pgto4010(4122, "2024-03-25 00:00:00", "S");
        ADb.ExecuteSql(
            "INSERT INTO REINF_R4010_REND_PGTO_PROC_JUD (ID, ID_R4010_REND_PGTO, NRPROC) VALUES"
            " (4131, 4122, '00098765420248110001')");
    }

    // Invoices of 2024. Year's liquidations: 4041 (entity 1, commitment 100, INSS for REINF,
    // two services, its DAM collected on account 77), 4042 (not for REINF), 4043 (entity 2),
    // 4044 (May), 4047 (rural), 4049 (rural, entity 2). Restos: 4045 (INSS for REINF, its DAM
    // collected on a non-INSS account), 4046 (flag null), 4048 (rural).
    static void Notas(IConnection& ADb) {
        const auto nota = [&](const char* ATabela, int AId, int AEnt, int AEmp, const char* ANum,
                              const char* AData, const char* AValor, TFieldValue AInss,
                              TFieldValue ARural) {
            ADb.ExecuteSql(
                std::string("INSERT INTO ") + ATabela +
                    " (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, LIQ_NUMERO, NOT_NUMERO, NOT_SERIE,"
                    " NOT_DATA, NOT_VALOR_NOTA, NOT_VALOR_DESCONTO, NOT_VALOR_LIQUIDO, CRE_CODIGO,"
                    " CG_IDENTIFICACAO, RETENCAO_INSS_REINF, AQUISICAO_RURAL, VALOR_CONTRI_RURAL,"
                    " VALOR_CONTRI_GILRAT, VALOR_CONTRI_SENAR) VALUES (?, ?, 2024, ?, 1, ?, 'A',"
                    " CAST(? AS DATE), CAST(? AS NUMERIC(15,2)), 0, CAST(? AS NUMERIC(15,2)), 20,"
                    " 'CG-1', ?, ?, 12, 1, 2)",
                {AId, AEnt, AEmp, std::string(ANum), std::string(AData), std::string(AValor),
                 std::string(AValor), AInss, ARural});
        };
        const auto servico = [&](const char* ATabela, int AId, int AEnt, int AEmp, const char* ANum,
                                 const char* ABase, const char* ARet) {
            ADb.ExecuteSql(
                std::string("INSERT INTO ") + ATabela +
                    " (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, LIQ_NUMERO, NOT_NUMERO,"
                    " NOT_SERIE, TPS_VLRBASERET, TPS_VLRRETENCAO) VALUES (?, ?, 2024,"
                    " ?, 1, ?, 'A', CAST(? AS NUMERIC(15,2)), CAST(? AS"
                    " NUMERIC(15,2)))",
                {AId, AEnt, AEmp, std::string(ANum), std::string(ABase), std::string(ARet)});
        };
        const char* nf = "CON_NOTA_FISCAL";
        const char* nfs = "CON_NOTA_FISCAL_SERVICO";
        nota(nf, 4041, 1, 100, "501", "2024-03-15", "1000.00", 1, TFieldValue());
        servico(nfs, 4051, 1, 100, "501", "600.00", "66.00");
        servico(nfs, 4052, 1, 100, "501", "400.00", "44.00");
        nota(nf, 4042, 1, 101, "502", "2024-03-16", "900.00", 0, TFieldValue());
        servico(nfs, 4053, 1, 101, "502", "900.00", "99.00");
        nota(nf, 4043, 2, 102, "503", "2024-03-17", "700.00", 1, 0);
        servico(nfs, 4054, 2, 102, "503", "700.00", "77.00");
        nota(nf, 4044, 1, 103, "504", "2024-05-02", "300.00", 1, 0);
        servico(nfs, 4055, 1, 103, "504", "300.00", "33.00");
        nota(nf, 4047, 1, 104, "601", "2024-03-20", "5000.00", 0, 1);
        nota(nf, 4049, 2, 105, "602", "2024-03-21", "6000.00", TFieldValue(), 1);

        const char* nfr = "CON_NOTA_FISCAL_RESTOS";
        nota(nfr, 4045, 1, 90, "401", "2024-02-10", "450.00", 1, TFieldValue());
        nota(nfr, 4046, 1, 91, "402", "2024-02-11", "460.00", TFieldValue(), TFieldValue());
        nota(nfr, 4048, 1, 92, "403", "2024-02-12", "470.00", 0, 2);
        ADb.ExecuteSql(
            "UPDATE CON_NOTA_FISCAL_RESTOS SET EMP_ANO = 2023 WHERE ID BETWEEN 4045"
            " AND 4048");
        servico("CON_NOTA_FISCAL_RESTOS_SERVICO", 4056, 1, 90, "401", "450.00", "49.50");
        servico("CON_NOTA_FISCAL_RESTOS_SERVICO", 4057, 1, 91, "402", "460.00", "50.60");
        ADb.ExecuteSql("UPDATE CON_NOTA_FISCAL_RESTOS_SERVICO SET EMP_ANO = 2023");

        // The DAMs of 4041 (on an INSS account) and of 4045 (on an ISS account).
        ADb.ExecuteSql(
            "INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO) VALUES"
            " (4061, 'I.N.S.S. retido')");
        ADb.ExecuteSql(
            "INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO) VALUES"
            " (4062, 'ISS retido')");
        const auto dam = [&](int AId, int ATce, int AEmp, const char* ANum, int ARazao, int ACoc) {
            ADb.ExecuteSql(
                "INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, ENT_CODIGO, EXE_ANO, TCE_CODIGO,"
                " MOV_TIPO, LVR_RAZAO_FINANCEIRO, MOV_NUM_DAM, EMP_N_EMPENHO, LIQ_NUMERO) VALUES"
                " (?, 1, 2024, ?, 'C', ?, ?, ?, 1)",
                {AId, ATce, ARazao, std::string(ANum), AEmp});
            ADb.ExecuteSql(
                "INSERT INTO CON_CC_LANCAMENTOS (EXE_ANO, ENT_CODIGO, COC_CODIGO, CCL_NLANC,"
                " LVR_LANC_RAZAO, CCL_VALOR) VALUES (2024, 1, ?, ?, ?, 1)",
                {ACoc, ARazao, ARazao});
        };
        dam(4071, 4061, 100, "501", 94071, 77);
        dam(4072, 4062, 90, "401", 94072, 78);
    }

    // The payments SP_REINF_R4000_LIST lists, entered through their routes: entity 1 pays
    // creditors 10 and 20 in March and creditor 20 in April; entity 2 pays creditor 20 in March.
    // Commitment[i] is the number the commitment route gave the i-th.
    inline static int Commitment[4] = {};
    static void Pagamentos() {
        const struct {
            int Entity;
            int Creditor;
            const char* Nature;
            const char* Date;
            double Gross;
            double Ir;
        } payments[] = {{1, 10, "13002", "11/03/2024", 1000, 15},
                        {1, 20, "17013", "12/03/2024", 2000, 30},
                        {1, 20, "17013", "02/04/2024", 4444, 66},
                        {2, 20, "17013", "13/03/2024", 7777, 77}};
        int i = 0;
        for (const auto& p : payments) {
            reinf_payments::TNature nature;
            nature.Code = p.Nature;
            nature.Base = p.Gross;
            nature.Ir = p.Ir;
            reinf_payments::TPayment payment{.Creditor = p.Creditor, .Natures = {nature}};
            payment.Entity = p.Entity;
            payment.Date = p.Date;
            payment.Value = p.Gross;
            Commitment[i++] = Pay(payment).Commitment.value("empNEmpenho", 0);
        }
    }

    // ENT_CODIGO/CRE_CODIGO/NATUREZA/EMP_N_EMPENHO/VALOR_IR of the i-th payment.
    static std::string Paid(int AIndex) {
        static const char* const kRows[] = {"1/10/13002/%/15", "1/20/17013/%/30",
                                            "1/20/17013/%/66", "2/20/17013/%/77"};
        std::string row = kRows[AIndex];
        return row.replace(row.find('%'), 1, std::to_string(Commitment[AIndex]));
    }

    static TReportParams Params(int ATag, const TJson& AFilter,
                                const std::map<std::string, std::string>& AHeaders = {
                                    {"exercicio", "2024"}, {"entidade", "1"}}) {
        TReportParams params;
        params.TagRelatorio = ATag;
        params.request = std::make_shared<TRequestContent>();
        for (const auto& [name, value] : AHeaders) params.request->header[name] = value;
        params.filter = JsonStringToModel<TFilterReport>(AFilter.dump());
        return params;
    }

    // The rows of the tag's dataset, each the given columns joined by "/".
    static TRows Rows(TReportParams& AParams, const std::vector<const char*>& AColumns) {
        auto db = Session->Database();
        TReportEventosReinfDAO dao(*db);
        auto data = dao.getDatasetMaster(AParams);
        TRows rows;
        TClientDataSet& set = data->DataSet();
        for (set.First(); !set.Eof(); set.Next()) {
            std::string row;
            for (const char* column : AColumns) {
                const TFieldValue value = set.ValueByName(column);
                row += (row.empty() ? "" : "/") + (value.IsNull() ? "null" : value.AsString());
            }
            rows.push_back(row);
        }
        return rows;
    }

    static std::vector<std::string> Columns(TReportParams& AParams) {
        auto db = Session->Database();
        TReportEventosReinfDAO dao(*db);
        auto data = dao.getDatasetMaster(AParams);
        std::vector<std::string> columns;
        for (const TFieldDef& field : data->DataSet().FieldDefs()) columns.push_back(field.Name);
        return columns;
    }

    // The message of the dataset's failure ("" when it did not fail).
    static std::string Failure(TReportParams AParams) {
        try {
            auto db = Session->Database();
            TReportEventosReinfDAO dao(*db);
            dao.getDatasetMaster(AParams);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    static TJson Marco(TJson AFilter = TJson::object()) {
        TJson filter = {{"dataInicial", "01/03/2024"}, {"dataFinal", "31/03/2024"}};
        filter.update(AFilter);
        return filter;
    }
};

TEST_F(ReportEventosReinfTest, EventsOfTheEntityAndPeriodWithTheirPayments) {
    const std::vector<const char*> columns = {
        "EVT", "ID", "CRE_CODIGO", "BEN_CPFBENEF", "VLRRENDBRUTO", "INDJUD", "EXIBE_AVISO"};
    const std::string r4010a = "4010/4101/10/52998224725/2000/S/True";
    const std::string r4010b = "4010/4101/10/52998224725/2000/S/False";
    const std::string alfa1 = "4020/4201/20/11222333000181/500/N/False";
    const std::string alfa2 = "4020/4201/20/11222333000181/1000/S/True";
    const std::string beta = "4020/4202/21/11444777000161/800/S/False";
    const std::string abril = "4020/4203/20/11222333000181/300/N/False";
    const std::string outra = "4020/4204/20/11222333000181/200/N/False";
    const struct {
        const char* Name;
        TJson Filter;
        std::map<std::string, std::string> Headers;
        TRows Rows;
    } cases[] = {
        {"every event of the month", Marco(), {}, {r4010a, r4010b, alfa1, alfa2, beta}},
        {"R-4020 only", Marco({{"tipoEvtReinf", 4020}}), {}, {alfa1, alfa2, beta}},
        {"R-4010 only", Marco({{"tipoEvtReinf", 4010}}), {}, {r4010a, r4010b}},
        {"one event", Marco({{"idEvtReinf", 4202}}), {}, {beta}},
        {"the Reinf entity", Marco({{"entidadeReinf", 2}}), {}, {outra}},
        {"the header's entity", Marco(), {{"exercicio", "2024"}, {"entidade", "2"}}, {outra}},
        {"a creditor list", Marco({{"credorReinf", "21"}}), {}, {beta}},
        {"a creditor list with blanks",
         Marco({{"credorReinf", " 10, 21 "}}),
         {},
         {r4010a, r4010b, beta}},
        {"a creditor range", Marco({{"cred1", 11}, {"cred2", 20}}), {}, {alfa1, alfa2}},
        {"April", {{"dataInicial", "01/04/2024"}, {"dataFinal", "30/04/2024"}}, {}, {abril}},
        {"two months",
         {{"dataInicial", "15/03/2024"}, {"dataFinal", "02/04/2024"}},
         {},
         {r4010a, r4010b, alfa1, alfa2, beta, abril}},
        {"no event", Marco({{"idEvtReinf", 4203}}), {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TReportParams params =
            c.Headers.empty() ? Params(411, c.Filter) : Params(411, c.Filter, c.Headers);
        EXPECT_EQ(Rows(params, columns), c.Rows);
    }

    // The columns the template reads, R-4020 values under the R-4010 names; the payment's own
    // text and the nature's description.
    TReportParams params = Params(411, Marco({{"idEvtReinf", 4201}}));
    EXPECT_EQ(Columns(params),
              (std::vector<std::string>{
                  "EVT",          "ID",           "EVE_NRRECIBO", "STATUS",     "CRE_CODIGO",
                  "BEN_CPFBENEF", "BEN_NMBENEF",  "NATREND",      "DESCRICAO",  "OBSERV",
                  "DTFG",         "VLRRENDBRUTO", "VLRRENDTRIB",  "VLRIR",      "PAG_HISTORICO",
                  "OP_NUMERO",    "ENT_CODIGO",   "EXE_ANO",      "OP_TIPO",    "EMP_N_EMPENHO",
                  "LIQ_NUMERO",   "PAG_NUMERO",   "INDJUD",       "EXIBE_AVISO"}));
    EXPECT_EQ(Rows(params, {"NATREND", "DESCRICAO", "OBSERV", "VLRRENDTRIB", "VLRIR",
                            "PAG_HISTORICO", "OP_NUMERO", "EMP_N_EMPENHO", "EVE_NRRECIBO"}),
              (TRows{"17013/Serviços de limpeza/Limpeza predial/500/7,5/Pagamento/400/300/null",
                     "17013/Serviços de limpeza/Limpeza predial/1000/15/Pagamento/400/300/null"}));
    TReportParams recibo = Params(411, Marco({{"idEvtReinf", 4202}}));
    EXPECT_EQ(Rows(recibo, {"EVE_NRRECIBO"}), TRows{"1-20-2024-0001"});

    // A print that is not consolidated reports the Reinf entity alone.
    TReportParams selecionadas =
        Params(411, Marco({{"entidadeReinf", 2}, {"strentidadesselecionadas", "1,2"}}));
    Rows(selecionadas, {"ID"});
    EXPECT_EQ(selecionadas.filter->strentidadesselecionadas, "2");
}

TEST_F(ReportEventosReinfTest, UnreadableDatesAndListsFailTheEventsReport) {
    const struct {
        TJson Filter;
        const char* Message;
    } cases[] = {
        {{{"dataInicial", "31/02/2024"}, {"dataFinal", "31/03/2024"}},
         "Data inválida '31/02/2024'"},
        {{{"dataInicial", "01/03/2024"}, {"dataFinal", "2024-03-31"}},
         "Data inválida '2024-03-31'"},
        {{{"dataInicial", ""}, {"dataFinal", "31/03/2024"}}, "Data inválida ''"},
        {Marco({{"credorReinf", "20) OR (1=1"}}), "'20) OR (1=1' não é um valor inteiro válido."},
        {Marco({{"credorReinf", "20,,21"}}), "'' não é um valor inteiro válido."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Filter.dump());
        EXPECT_EQ(Failure(Params(411, c.Filter)), c.Message);
    }
}

TEST_F(ReportEventosReinfTest, InvoicesWithInssWithheldForReinf) {
    const std::vector<const char*> columns = {"ENT_CODIGO",     "EMP_N_EMPENHO",   "NOT_NUMERO",
                                              "TPS_VLRBASERET", "TPS_VLRRETENCAO", "COC_CODIGO"};
    const std::string restos = "1/90/401/450/49,5/null";
    const std::string marco = "1/100/501/1000/110/77";
    const std::string maio = "1/103/504/300/33/null";
    const std::string outra = "2/102/503/700/77/null";
    const struct {
        const char* Name;
        TJson Filter;
        TRows Rows;
    } cases[] = {
        {"every date, not consolidated",
         {{"strentidadesselecionadas", "1,2"}},
         {restos, marco, maio}},
        {"consolidated",
         {{"consolidado", 1}, {"strentidadesselecionadas", "1, 2"}},
         {restos, marco, maio, outra}},
        {"March", Marco(), {marco}},
        {"a commitment range",
         {{"emp1", 95}, {"emp2", 102}, {"consolidado", 1}, {"strentidadesselecionadas", "1,2"}},
         {marco, outra}},
        {"a creditor range", {{"cred1", 21}}, {}},
        {"no date", {{"dataInicial", ""}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TReportParams params = Params(404, c.Filter);
        EXPECT_EQ(Rows(params, columns), c.Rows);
    }
    TReportParams params = Params(404, Marco());
    EXPECT_EQ(Columns(params),
              (std::vector<std::string>{"ENT_CODIGO", "ENT_NOME", "CRE_CODIGO", "CRE_NOME",
                                        "CPFCNPJ", "CG_IDENTIFICACAO", "EMP_N_EMPENHO",
                                        "LIQ_NUMERO", "NOT_NUMERO", "NOT_SERIE", "NOT_DATA",
                                        "NOT_VALOR_NOTA", "NOT_VALOR_DESCONTO", "NOT_VALOR_LIQUIDO",
                                        "TPS_VLRBASERET", "TPS_VLRRETENCAO", "COC_CODIGO"}));
    EXPECT_EQ(Rows(params, {"ENT_NOME", "CRE_CODIGO", "CRE_NOME", "CPFCNPJ", "NOT_SERIE",
                            "NOT_VALOR_NOTA", "NOT_VALOR_LIQUIDO"}),
              TRows{"Prefeitura de Teste/20/Construtora Alfa/11222333000181/A/1000/1000"});
    EXPECT_EQ(params.filter->strentidadesselecionadas, "1");
}

TEST_F(ReportEventosReinfTest, InvoicesOfRuralAcquisitions) {
    const std::vector<const char*> columns = {"ENT_CODIGO",          "EMP_N_EMPENHO",
                                              "NOT_NUMERO",          "VALOR_CONTRI_RURAL",
                                              "VALOR_CONTRI_GILRAT", "VALOR_CONTRI_SENAR"};
    const std::string restos = "1/92/403/12/1/2";
    const std::string ano = "1/104/601/12/1/2";
    const std::string outra = "2/105/602/12/1/2";
    const struct {
        const char* Name;
        TJson Filter;
        TRows Rows;
    } cases[] = {
        {"not consolidated", {{"strentidadesselecionadas", "1,2"}}, {restos, ano}},
        {"consolidated",
         {{"consolidado", 1}, {"strentidadesselecionadas", " 1,2 "}},
         {restos, ano, outra}},
        {"March", Marco(), {ano}},
        {"a commitment range", {{"emp1", 93}}, {ano}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TReportParams params = Params(405, c.Filter);
        EXPECT_EQ(Rows(params, columns), c.Rows);
    }
    TReportParams params = Params(405, Marco());
    EXPECT_EQ(Columns(params),
              (std::vector<std::string>{
                  "ENT_CODIGO", "ENT_NOME", "CRE_CODIGO", "CRE_NOME", "CG_IDENTIFICACAO",
                  "EMP_N_EMPENHO", "LIQ_NUMERO", "NOT_NUMERO", "NOT_SERIE", "NOT_DATA",
                  "NOT_VALOR_NOTA", "NOT_VALOR_DESCONTO", "NOT_VALOR_LIQUIDO", "VALOR_CONTRI_RURAL",
                  "VALOR_CONTRI_GILRAT", "VALOR_CONTRI_SENAR"}));
}

TEST_F(ReportEventosReinfTest, PaymentsTheAssessmentProcedureLists) {
    const std::vector<const char*> columns = {"ENT_CODIGO", "CRE_CODIGO", "NATUREZA",
                                              "EMP_N_EMPENHO", "VALOR_IR"};
    const TJson ano = {{"dataInicial", "01/01/2024"}, {"dataFinal", "31/12/2024"}};
    const struct {
        const char* Name;
        TJson Filter;
        TRows Rows;
    } cases[] = {
        {"not consolidated", Marco({{"strentidadesselecionadas", "1,2"}}), {Paid(0), Paid(1)}},
        {"consolidated",
         Marco({{"consolidado", 1}, {"strentidadesselecionadas", " 1, 2"}}),
         {Paid(0), Paid(1), Paid(3)}},
        {"the year", ano, {Paid(0), Paid(1), Paid(2)}},
        {"a creditor range", Marco({{"cred1", 20}, {"cred2", 20}}), {Paid(1)}},
        {"a commitment range",
         {{"dataInicial", "01/01/2024"},
          {"dataFinal", "31/12/2024"},
          {"emp1", Commitment[1]},
          {"emp2", Commitment[2] + 9}},
         {Paid(1), Paid(2)}},
        {"no first date", {{"dataInicial", ""}, {"dataFinal", "31/03/2024"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TReportParams params = Params(412, c.Filter);
        EXPECT_EQ(Rows(params, columns), c.Rows);
    }
    // The procedure's arguments: the exercise, the dates (a blank one as null) and the mode 1.
    const struct {
        TJson Filter;
        const char* Call;
    } calls[] = {
        {Marco(), "SP_REINF_R4000_LIST(:EXE, '03/01/2024', '03/31/2024', 1, :ENTIDADES)"},
        {{{"dataInicial", ""}, {"dataFinal", " "}},
         "SP_REINF_R4000_LIST(:EXE, null, null, 1, :ENTIDADES)"},
    };
    for (const auto& c : calls) {
        TReportParams params = Params(412, c.Filter);
        auto db = Session->Database();
        EXPECT_NE(TReportEventosReinfDAO(*db).getDatasetMaster(params)->SQL().find(c.Call),
                  std::string::npos)
            << c.Call;
    }
    TReportParams params = Params(412, Marco());
    EXPECT_EQ(Columns(params),
              (std::vector<std::string>{
                  "ENT_CODIGO", "ENT_NOME", "CRE_CODIGO", "CRE_NOME", "CPF_CNPJ", "CRE_PESSOA",
                  "NATUREZA", "DESCRICAO", "EMP_N_EMPENHO", "LIQ_NUMERO", "OP_NUMERO", "PAG_DATA",
                  "VALOR_BRUTO", "VALOR_BASE_RET", "VALOR_IR", "EMP_HISTORICO"}));
}

TEST_F(ReportEventosReinfTest, HeadersTagsDatesAndListsThatFail) {
    const std::map<std::string, std::string> semExercicio = {{"entidade", "1"}};
    const std::map<std::string, std::string> semEntidade = {{"exercicio", "2024"}};
    const struct {
        int Tag;
        TJson Filter;
        std::map<std::string, std::string> Headers;
        const char* Message;
    } cases[] = {
        {404, Marco(), semExercicio, "exercicio não informado."},
        {411, Marco(), semExercicio, "exercicio não informado."},
        {405, Marco(), semEntidade, "entidade não informada."},
        {412, Marco(), semEntidade, "entidade não informada."},
        {410, Marco(), {}, "Não foi definido o SQL do Relatório"},
        {404, {{"dataInicial", "32/01/2024"}}, {}, "Data inválida '32/01/2024'"},
        {405, {{"dataFinal", "amanhã"}}, {}, "Data inválida 'amanhã'"},
        {412, {{"dataInicial", "01/13/2024"}}, {}, "Data inválida '01/13/2024'"},
        {404,
         {{"consolidado", 1}, {"strentidadesselecionadas", "1) OR (1=1"}},
         {},
         "'1) OR (1=1' não é um valor inteiro válido."},
        {412,
         {{"consolidado", 1}, {"strentidadesselecionadas", "1,x"}},
         {},
         "'x' não é um valor inteiro válido."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Tag) + " " + c.Filter.dump());
        EXPECT_EQ(Failure(c.Headers.empty() ? Params(c.Tag, c.Filter)
                                            : Params(c.Tag, c.Filter, c.Headers)),
                  c.Message);
    }
}

TEST_F(ReportEventosReinfTest, PrintsEachTagThroughThePrintJob) {
    // The request an R-4000 assessment of March for entity 1 leaves in its protocol (without
    // its output folder "Reinf": the download route serves the files of "Files" itself).
    const TJson assessment = {{"tagRelatorio", 411},
                              {"titleRelatorio", "Pagamentos/Créditos a Beneficiário - REINF"},
                              {"entidadeSelecionada", 1},
                              {"strentidadesselecionadas", 1},
                              {"mesSelecionado", 1},
                              {"mes1", 3},
                              {"mes2", 3},
                              {"emp1", 0},
                              {"emp2", 999999999},
                              {"cred1", 0},
                              {"cred2", 999999999},
                              {"desp1", 0},
                              {"desp2", 999999999},
                              {"dataInicial", "01/03/2024"},
                              {"dataFinal", "31/03/2024"},
                              {"dataAssinatura", "31/03/2024"},
                              {"entidadeReinf", 1},
                              {"LoteEmpenho1", 0},
                              {"LoteEmpenho2", 999999}};
    const struct {
        const char* Name;
        TJson Body;
        std::vector<const char*> Shown;
        std::vector<const char*> Hidden;
    } cases[] = {
        {"events",
         assessment,
         {"Pagamentos/Créditos a Beneficiário - REINF", "R-4010 nº 4101", "Maria Souza",
          "R-4020 nº 4201", "R-4020 nº 4202", "1-20-2024-0001", "Serviços de limpeza", "2.000,00",
          "1.000,00", "Pagamento judicial sem processo judicial"},
         {"nº 4203", "nº 4204"}},
        {"payments",
         {{"tagRelatorio", 412},
          {"titleRelatorio", "Pagamentos do período"},
          {"dataInicial", "01/03/2024"},
          {"dataFinal", "31/03/2024"}},
         {"Pagamentos do período", "Entidade 1 - Prefeitura de Teste", "Maria Souza",
          "Construtora Alfa", "1.000,00", "2.000,00"},
         {"Fundo de Teste", "7.777,00", "4.444,00"}},
        {"INSS invoices",
         {{"tagRelatorio", 404},
          {"titleRelatorio", "Notas com INSS"},
          {"dataInicial", "01/01/2024"},
          {"dataFinal", "31/12/2024"}},
         {"Notas com INSS", "Prefeitura de Teste", "Construtora Alfa", "501", "401", "110,00",
          "49,50"},
         {"502", "503"}},
        {"rural invoices",
         {{"tagRelatorio", 405},
          {"titleRelatorio", "Notas rurais"},
          {"dataInicial", "01/01/2024"},
          {"dataFinal", "31/12/2024"}},
         {"Notas rurais", "601", "403", "5.000,00", "470,00"},
         {"602", "501"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TJson body = c.Body;
        body["entidadeSelecionada"] = 1;
        const TPrinted printed = Print(body);
        ASSERT_EQ(printed.Protocol.value("status", -1), 2)
            << printed.Protocol.dump() << Session->Server().Console();
        for (const char* shown : c.Shown)
            EXPECT_NE(printed.Text.find(shown), std::string::npos) << shown << "\n" << printed.Text;
        for (const char* hidden : c.Hidden)
            EXPECT_EQ(printed.Text.find(hidden), std::string::npos) << hidden << "\n"
                                                                    << printed.Text;
    }

    // A failure of the statement ends the print's protocol with its message.
    TJson invalid = assessment;
    invalid["dataFinal"] = "31/13/2024";
    const TPrinted failed = Print(invalid);
    EXPECT_EQ(failed.Protocol.value("status", -1), 4) << failed.Protocol.dump();
    EXPECT_NE(failed.Protocol.dump().find("Data inválida '31/13/2024'"), std::string::npos)
        << failed.Protocol.dump();
}

// The assessment's own request: a run of the R-4000 assessment for April writes the creditors'
// events and leaves the print request of tag 411 in its protocol; printed as it is, the report
// lists exactly that month's events of the entity.
class ReportEventosReinfAssessmentTest : public reinf_payments::TReinfPaymentSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
            " VALUES (1, 1, 0) MATCHING (ENT_CODIGO)");
        db->ExecuteSql(
            "UPDATE CON_ENTIDADE SET ENT_CNPJ = '12.345.678/0001-95' WHERE ENT_CODIGO = 1");
        db->ExecuteSql(
            "INSERT INTO REINF_TI_NATUREZA (ID, NATUREZA, DESCRICAO) VALUES (94001, '13002',"
            " 'Aluguéis de imóveis')");
        db->ExecuteSql(
            "INSERT INTO REINF_TI_NATUREZA (ID, NATUREZA, DESCRICAO) VALUES (94002, '17013',"
            " 'Serviços de limpeza')");
        Registers();
        // A March payment of a creditor whose event an earlier run wrote; April's payments to a
        // natural and a legal person (a commitment is never dated before an earlier one).
        const struct {
            int Creditor;
            const char* Pessoa;
            const char* Document;
            const char* Nature;
            const char* Date;
            double Gross;
        } payments[] = {{43, "F", "111.444.777-35", "13002", "12/03/2024", 9876.54},
                        {41, "F", "529.982.247-25", "13002", "10/04/2024", 1234.56},
                        {42, "J", "11.222.333/0001-81", "17013", "11/04/2024", 6543.21}};
        for (const auto& p : payments) {
            Creditor(p.Creditor, "Credor " + std::to_string(p.Creditor), p.Pessoa, p.Document);
            reinf_payments::TNature nature;
            nature.Code = p.Nature;
            nature.Base = p.Gross;
            nature.Ir = 10;
            reinf_payments::TPayment payment{.Creditor = p.Creditor, .Natures = {nature}};
            payment.Date = p.Date;
            payment.Value = p.Gross;
            Pay(payment);
        }
    }

    static TJson Run(int AMonth) {
        const std::string root = "/api/v1/torvane/contabil/reinf/apuracaor4000/";
        const TAnswer listed =
            Answer(Session->Client().Get(root + "?entidades=1&mes=" + std::to_string(AMonth)));
        EXPECT_EQ(listed.Status, 200) << listed.Body.dump();
        const TJson body = {
            {"mes", AMonth},
            {"entCodigo", 1},
            {"reinfR4000Array", listed.Body["data"].value("reinfR4000Array", TJson::array())}};
        const TAnswer launched =
            Answer(Session->Client().Post(root, body.dump(), "application/json"));
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        return WaitProtocol(launched.Body["data"].value("id", ""));
    }
};

TEST_F(ReportEventosReinfAssessmentTest, TheAssessmentsRequestPrintsItsMonthsEvents) {
    ASSERT_EQ(Run(3).value("status", -1), 2);
    const TJson done = Run(4);
    ASSERT_EQ(done.value("status", -1), 2) << done.dump();
    const TJson request = TJson::parse(done.value("responseContent", ""), nullptr, false);
    ASSERT_EQ(request.value("tagRelatorio", 0), 411) << done.dump();

    // The print as the client sends it; the file lands in the request's own folder of "Files".
    const TAnswer launched = Answer(Session->Client().Post("/api/v1/torvane/contabil/print/",
                                                           request.dump(), "application/json"));
    ASSERT_EQ(launched.Status, 200) << launched.Body.dump();
    const TJson printed = WaitProtocol(launched.Body["data"].value("id", ""));
    ASSERT_EQ(printed.value("status", -1), 2) << printed.dump() << Session->Server().Console();
    std::filesystem::path pdf = printed.value("responseContent", "");
    if (pdf.is_relative())
        pdf = Session->Server().Home / "Files" / pdf;
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    std::string text;
    if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        pclose(pipe);
    }
    for (const char* shown :
         {"Pagamentos/Créditos a Beneficiário - REINF", "R-4010 nº", "Credor 41", "52998224725",
          "1.234,56", "R-4020 nº", "Credor 42", "11222333000181", "6.543,21", "Aluguéis de imóveis",
          "Serviços de limpeza"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    for (const char* hidden : {"Credor 43", "9.876,54"})
        EXPECT_EQ(text.find(hidden), std::string::npos) << hidden << "\n" << text;
}

}  // namespace report_eventos_reinf_tests
