#pragma once
// Payments with income-tax withholding for EFD-Reinf, entered as an accountant enters them: a
// commitment, its liquidation declaring the creditor's income natures ("liquidacaoReinf") and
// the payment of that liquidation, each through its route, in 2024 for entity 1 or 2.
//
// The registers (project, organ, expense type, bank, the paying account of each entity) are rows
// of the customer's registers; each entity gets one appropriation through its route. Creditors
// are registers too (Creditor), abroad data included.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace reinf_payments {

using TJson = nlohmann::ordered_json;

// One income nature the liquidation declares for its creditor.
struct TNature {
    const char* Code = "13002";  // REINF_TI_NATUREZA.NATUREZA
    double Base = 900.20;
    double Ir = 15.35;
    std::string Observation;
    int Status = 0;  // the row's event status, 0 for none
    std::string Judicial;
    int Event = 0;  // the R-4000-series event the row belongs to, 0 for none
    std::string Receipt;
};

// One payment of a liquidation of ACreditor's commitment.
struct TPayment {
    int Creditor;
    std::vector<TNature> Natures = {TNature{}};
    int Entity = 1;
    const char* Date = "10/03/2024";  // the commitment's, the liquidation's and the payment's
    double Value = 1000.10;
    std::string History = "Histórico";
};

// What a payment's routes answered.
struct TPaid {
    TJson Commitment;
    TJson Liquidation;
    TJson Payment;
};

// A suite whose tests enter such payments.
class TReinfPaymentSuite : public testing_support::TSessionSuite {
protected:
    // The registers entities 1 to 3 pay from; entities 2 and 3 are created when missing. The
    // exercise's national lookups go in too, leaving the natures a suite put in before alone.
    static void Registers() {
        auto db = Session->Database();
        for (const char* sql :
             {"INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) SELECT 2, 'Fundo' FROM"
              " RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM CON_ENTIDADE WHERE ENT_CODIGO = 2)",
              "INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) SELECT 3, 'Câmara' FROM"
              " RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM CON_ENTIDADE WHERE ENT_CODIGO = 3)"})
            db->ExecuteSql(sql);
        for (const char* sql : {
                 "UPDATE OR INSERT INTO CON_EXERCICIO (EXE_ANO) VALUES (2024) MATCHING (EXE_ANO)",
                 "UPDATE OR INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
                 " VALUES (1, 2024, '2001', 'Manutenção') MATCHING (PRJ_CODIGO)",
                 "UPDATE OR INSERT INTO CON_TIPO_DESPESA (TDES_CODIGO, TDES_DESCRICAO)"
                 " VALUES (1, 'Ordinário') MATCHING (TDES_CODIGO)",
                 "UPDATE OR INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME, FEBRABAN)"
                 " VALUES (7, 'Banco Sete', '001') MATCHING (BAN_CODIGO)"})
            db->ExecuteSql(sql);
        // The national lookups (natures of income, countries, taxation forms) of the exercise.
        db->ExecuteSql("EXECUTE PROCEDURE TORVANE_CARREGA_PESQUISAS(2024)");
        for (int entity : {1, 2, 3}) {
            const std::string e = std::to_string(entity);
            const std::string account = std::to_string(Account(entity));
            db->ExecuteSql("UPDATE OR INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO,"
                           " ORG_ORGAO, ORG_UNIDADE, ORG_DESCRICAO) VALUES (" +
                           std::to_string(80 + entity) + ", 1, 2024, " + e +
                           ", '02', '01', 'Secretaria') MATCHING (ID)");
            db->ExecuteSql("UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO,"
                           " COC_DESCRICAO, BAN_CODIGO, CONTA_UNIDADEGESTORA, COC_CONTROLA_SALDO,"
                           " PCASP_CODIGO) VALUES (" +
                           account + ", " + e +
                           ", 'Movimento', 7, 'S', 0, '11111190000') MATCHING (COC_CODIGO)");
            db->ExecuteSql("UPDATE OR INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO,"
                           " ENT_CODIGO, COC_CODIGO, FONTE_IDUSO, FONTE_RECURSOS,"
                           " DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO,"
                           " SALDO_INICIAL) VALUES (" +
                           account + ", 2024, " + e + ", " + account +
                           ", 1, '500', 0, 1, 500, '0000000', 1000000) MATCHING (ID)");
            Saved("dotação da entidade " + e,
                  Send(entity, 3, "PUT", "despesa/",
                       {{"exeAno", 2024}, {"entCodigo", entity},
                        {"desCodreduzido", Appropriation(entity)}, {"desOrgao", "02"},
                        {"desUnidade", "01"}, {"desFuncao", "04"}, {"desSubfuncao", "122"},
                        {"desPrograma", "0001"}, {"desProjat", "2001"}, {"desC1", "3"},
                        {"desC2", "3"}, {"desC3", "90"}, {"desC4", "39"}, {"desC5", "00"},
                        {"desC6", "00"}, {"desCaracterizacao", "Serviços de terceiros"},
                        {"fonteIduso", 1}, {"fonteRecursos", "500"}, {"desdobramentoFonte", 0},
                        {"drgrpCodigo", 1}, {"drespCodigo", 500}, {"destrecCodigo", "0000"},
                        {"desValorFixa", 5000000}, {"reoEstmesTotal", 5000000},
                        {"reoEstmes1", 5000000}, {"idOrgao", 80 + entity}}));
        }
    }

    // A creditor of the register; AAbroad gives the data of a beneficiary abroad (Portugal,
    // NIF "NIF9", Lisbon, income relation 500, taxation form 10).
    static void Creditor(int ACode, const std::string& AName, const char* APessoa,
                         const std::string& ADocument, bool AAbroad = false) {
        auto db = Session->Database();
        db->ExecuteSql(
            std::string("UPDATE OR INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, ") +
                (APessoa[0] == 'F' ? "CRE_CPF" : "CRE_CNPJ") +
                ", RESIDENTE_EXTERIOR, INDNIF, NUMERO_NIF, ID_PAIS, ID_REND_EXT, ID_TRIB_EXT,"
                " CIDADE_EXT, CEP_EXT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, (SELECT MIN(ID) FROM"
                " REINF_TI_CLASS_TRIBUT WHERE CODIGO = ?), ?, ?) MATCHING (CRE_CODIGO)",
            {ACode, AName, std::string(APessoa), ADocument, AAbroad ? 1 : 0,
             AAbroad ? TFieldValue(2) : TFieldValue(),
             AAbroad ? TFieldValue(std::string("NIF9")) : TFieldValue(),
             AAbroad ? TFieldValue(607) : TFieldValue(), AAbroad ? TFieldValue(500) : TFieldValue(),
             AAbroad ? TFieldValue(10) : TFieldValue(),
             AAbroad ? TFieldValue(std::string("Lisboa")) : TFieldValue(),
             AAbroad ? TFieldValue(std::string("1000-001")) : TFieldValue()});
    }

    // Commits, liquidates and pays AP through their routes.
    static TPaid Pay(const TPayment& AP) {
        const int month = std::stoi(std::string(AP.Date).substr(3, 2));
        const int day = std::stoi(std::string(AP.Date).substr(0, 2));
        TPaid paid;
        paid.Commitment = Saved(
            "empenho", Send(AP.Entity, month, "POST", "empenho/",
                            {{"empData", AP.Date}, {"desCodreduzido", Appropriation(AP.Entity)},
                             {"desSubelemento", "44"}, {"creCodigo", AP.Creditor},
                             {"tdespCodigo", 1}, {"empHistorico", AP.History},
                             {"empValor", AP.Value}, {"empRef", 5}, {"empSupFundos", 0},
                             {"empenhoFonte", TJson::array({Source(AP.Value)})},
                             {"empenhoContaFonteArray",
                              TJson::array({{{"cocCodigo", Account(AP.Entity)}}})}}));
        if (paid.Commitment.empty())
            return paid;
        TJson reinf = TJson::array();
        for (const TNature& n : AP.Natures) {
            TJson row = {{"idNatureza", NatureId(n.Code)}, {"creCodigo", AP.Creditor},
                         {"vlrbaseir", n.Base},           {"vlrir", n.Ir},
                         {"observacao", n.Observation},   {"judicial", n.Judicial}};
            if (n.Status > 0)
                row["status"] = n.Status;
            if (n.Event > 0)
                row["idReinf4000"] = n.Event;
            if (!n.Receipt.empty())
                row["eveNrrecibo"] = n.Receipt;
            reinf.push_back(row);
        }
        paid.Liquidation = Saved(
            "liquidação",
            Send(AP.Entity, month, "POST", "liquidacao",
                 {{"liqNumero", 0}, {"empNEmpenho", paid.Commitment["empNEmpenho"]},
                  {"idEmpenho", paid.Commitment["id"]}, {"liqData", AP.Date},
                  {"liqDataatesto", AP.Date}, {"liqMes", month}, {"liqDia", day},
                  {"liqValor", AP.Value}, {"liqHistorico", "Entrega"}, {"empTipoEmpenho", 1},
                  {"empDispLiquidado", AP.Value},
                  {"liquidacaoFonte", TJson::array({Source(AP.Value)})},
                  {"liquidacaoReinf", reinf}}));
        WaitJobsEnded();
        if (paid.Liquidation.empty())
            return paid;
        TJson paying = Source(AP.Value);
        paying["tipo"] = "F";
        paying["cocCodigo"] = Account(AP.Entity);
        paid.Payment = Saved(
            "pagamento",
            Send(AP.Entity, month, "POST", "pagamento",
                 {{"id", 0}, {"empNEmpenho", paid.Commitment["empNEmpenho"]},
                  {"idEmpenho", paid.Commitment["id"]},
                  {"liqNumero", paid.Liquidation["liqNumero"]},
                  {"idLiquidacao", paid.Liquidation["id"]}, {"pagData", AP.Date},
                  {"pagMes", month}, {"pagDia", day}, {"pagValor", AP.Value},
                  {"pagHistorico", "Pagamento"},
                  {"op", TJson::array({{{"empNNumero", paid.Commitment["empNEmpenho"]},
                                        {"exeAno", 2024}, {"opTipo", 0},
                                        {"liqNumero", paid.Liquidation["liqNumero"]}}})},
                  {"fontePagamento", TJson::array({paying})},
                  {"financeiro", TJson::array({{{"cocCodigo", Account(AP.Entity)},
                                                {"cclValor", AP.Value},
                                                {"fonteIduso", 1},
                                                {"fonteRecursos", 500},
                                                {"desdobramentoFonte", 0},
                                                {"mesMes", month},
                                                {"docCodigo", 1}}})}}));
        WaitJobsEnded();
        return paid;
    }

    // Annuls AValue of APaid's payment on ADate ("dd/mm/2024") through its route.
    static void Annul(const TPaid& APaid, int AEntity, const std::string& ADate, double AValue) {
        const int month = std::stoi(ADate.substr(3, 2));
        Saved("anulação do pagamento",
              Send(AEntity, month, "POST", "pagamento/anulacao/",
                   {{"idPagamento", APaid.Payment["id"]},
                    {"empNEmpenho", APaid.Commitment["empNEmpenho"]},
                    {"pagNumero", APaid.Payment["pagNumero"]},
                    {"liqNumero", APaid.Payment["liqNumero"]}, {"dataAnulacao", ADate},
                    {"mesAnulacao", month}, {"pagValorAnulado", AValue},
                    {"panuMotivo", "Pagamento a maior"},
                    {"pagamentoFonteAnul",
                     TJson::array({{{"tipo", "F"}, {"cocCodigo", Account(AEntity)}, {"iduso", 1},
                                    {"fonte", 500}, {"desdobramento", 0}, {"drgrpCodigo", 1},
                                    {"drespCodigo", 500}, {"destrecCodigo", "0000000"},
                                    {"anulado", AValue}}})}}));
        WaitJobsEnded();
    }

    static int Appropriation(int AEntity) { return 70 + AEntity; }
    static int Account(int AEntity) { return 60 + AEntity; }

    static int NatureId(const char* ACode) {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT MIN(ID) AS ID FROM REINF_TI_NATUREZA WHERE TRIM(NATUREZA) = '" +
            std::string(ACode) + "'");
        EXPECT_FALSE(row.empty() || row.begin()->second.IsNull()) << "natureza " << ACode;
        return row.empty() || row.begin()->second.IsNull()
                   ? 0
                   : static_cast<int>(row.begin()->second.AsInteger());
    }

    static TJson Source(double AValue) {
        return TJson{{"fonte", 500},      {"iduso", 1},           {"desdobramento", 0},
                     {"destrecCodigo", "0000000"}, {"drespCodigo", 500}, {"drgrpCodigo", 1},
                     {"valor", AValue}};
    }

    static TAnswer Send(int AEntity, int AMonth, const std::string& AMethod,
                                         const std::string& APath, const TJson& ABody) {
        auto client = Session->Client();
        client.set_default_headers({{"entidade", std::to_string(AEntity)},
                                    {"idusuario", "1"},
                                    {"exercicio", "2024"},
                                    {"competencia", std::to_string(AMonth)}});
        const std::string path = "/api/v1/torvane/contabil/" + APath;
        const std::string body = ABody.dump();
        if (AMethod == "PUT")
            return Answer(
                client.Put(path, body, "application/json"));
        return Answer(client.Post(path, body, "application/json"));
    }

    // The document the route saved, failing the test when it refused.
    static TJson Saved(const std::string& AWhat, const TAnswer& AAnswer) {
        EXPECT_EQ(AAnswer.Status, 200)
            << AWhat << ": " << AAnswer.Body.dump()
            << Session->Server().Console();
        return AAnswer.Body.is_object() && AAnswer.Body["data"].is_object() ? AAnswer.Body["data"]
                                                                             : TJson::object();
    }
};

}  // namespace reinf_payments
