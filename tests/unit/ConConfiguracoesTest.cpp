/*
 * Checks how the settings row of an entity is saved and read back through TConConfiguracoesDAO, on
 * the embedded engine and on the server. Two tables drive the first test: the expected answer keys
 * in order, and the save rule of each column that does not simply store its integer. From them and
 * the model's own field list it builds one JSON body, saves it for two entities and compares both
 * the JSON read back and the stored nulls. The second test checks which row is chosen for a given
 * request. The helpers build the requests and hide the passage from JSON to model to row.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestRequests.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/PoolManager.hpp"
#include "framework/SchemaUpdater.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/RequestContent.hpp"
#include "support/SchemaDatabaseTest.hpp"
#include "support/TestDatabase.hpp"

namespace con_configuracoes_tests {

using test_database::TEngine;
using test_database::TTestDatabase;

// The answer keys of the settings, in the order the front-end receives them.
const char* const kAnswerKeys =
    "consPag,saldosFinanc,empOrdinario,empOrdem,pagOrdem,empCredor,altCredor,"
    "visualizaPrevisao,tynServidor,contIntIntegracao,vexorIntegracao,contrDataEmp,"
    "msgEmpPagar,rodape,modelo,porta,controlarConsig,imprimeCopia,usarMesmoNpag,"
    "pesqDotacao,usarCaixaFundos,usuario,datamod,descricaoconsolidado,ncontdataempenho,"
    "pesquisaempdotacao,sairtransfinanxi,ncontdatapgt,intbancocredores,utilassinorguni,"
    "vinagenciacredor,naorealizavelanexo17,habilitadotacao,habilitasubelemento,"
    "habilitatipobem,habilitacontapatrimonial,habilitadtlancliqret,utilizaintvexordesc,"
    "cipImposto,habilitacontempenho,utilizaanexo10detalent,balanceteRpps,"
    "versaolayoutxmllrf,nomeusuarioproxy,senhausuarioproxy,ipproxy,portaproxy,"
    "linklayoutxmllrf,layoutxmllrf,utilizacalcdespesaaplicada,vinagenciacredor2,"
    "geraLoteRecVexor,liqAutomatico,chequeAgrupado,mde381,impContracheque,"
    "impRodcredorNfempenho,imprimirCancelRestosBalFin,separaInterfFinancBalanco,"
    "modeloBalancoOrcamentario,usarMesmoNliq,usarRespLiquidAssinat,"
    "interfFinancBalOrcament,anexo17Modelo,balancoFinanceiroRpps,"
    "variacoesPatrimoniaisRpps,balancoPatrimonialRpps,msgBackup,realizavelNoMovExtra,"
    "tynLiberaRpps,balOrcModelo2,notaEmpCabecalho,exibirRodapeUsuario,"
    "descCredorNfEmpenho,descCredorNfLiquidacao,descCredorNfPagamento,"
    "manterValoresTboDespesa,modeloAnexo1,informatizacaoAssSocial,"
    "saldoRealizavelPositivo,havFinSaldoBancBalanco,modeloRelGastosEduc,"
    "demonsInterfAnx10,exibirReducoesQdc,guiaPagtoAutomatico,municHabitantes,dbTyn,"
    "dbContInterno,dbVexor,dbCredor,rodCredorAutomatic,notaEmpenhoContrato,"
    "certidaoCredorEmpenho,nDecretoTipo,impChequeVertical,capaEmpCabecalho,"
    "dataVencContratoLiq,naoDemonstrarPatrAlmox,mostrarDebitosCredorPref,"
    "contabilizarReservaLdo,demonstrarIntraAnexo12,msgLiqPagar,periodoDiaria,"
    "computarRclDemGastosFolha,indiceProjReceitaTabela,id,contCompras,contLicitacao,"
    "contProtocolo,usarSequencialAditivoTela,impChequeSequencial,"
    "usarPesquisaRecSintetica,anexo8CaixaDisp,preencheHistPagExtra,cocCodigoAuxinv,"
    "imprimirBrasao,contAlmoxarifado,contPatrimonio,investSaldoAtual,bkpRelatorios,"
    "laudoMedicaoPagamento,controlarSaldoFonteTransf,indiceReceitaPpa,receitaSemdivida,"
    "itensContrato,saldoDotacaoDataEmp,entCodigo,decretoFonteDiferente,"
    "decretoExcessoFonte,convenio,envioSeqDiario,envioNumSeq,seguimentoNum,envioData,"
    "hostApiVidozi,tokenVidozi ,qtdDiasVidozi,obrigarContaEmpenho,exigeContratoTyn,"
    "naoGerarAnulacaoDesconto,exigeContratoLicitacao,esfinge,bloquearFundamentacao";

// What the save does with each column; every column not named here stores its integer.
const std::map<std::string, std::vector<std::string>> kRuleColumns = {
    {"text-or-null",
     {"TYN_SERVIDOR", "RODAPE", "PORTA", "DESC_CREDOR_NF_EMPENHO", "DESC_CREDOR_NF_LIQUIDACAO",
      "DESC_CREDOR_NF_PAGAMENTO", "DB_TYN", "DB_CONT_INTERNO", "DB_VEXOR", "DB_CREDOR",
      "CONVENIO"}},
    {"text-or-N",
     {"SAIRTRANSFINANXI",
      "NCONTDATAPGT",
      "UTILASSINORGUNI",
      "VINAGENCIACREDOR",
      "NAOREALIZAVELANEXO17",
      "HABILITADOTACAO",
      "HABILITASUBELEMENTO",
      "HABILITATIPOBEM",
      "HABILITACONTAPATRIMONIAL",
      "HABILITADTLANCLIQRET",
      "UTILIZAINTVEXORDESC",
      "HABILITACONTEMPENHO",
      "UTILIZAANEXO10DETALENT",
      "UTILIZACALCDESPESAAPLICADA",
      "IMPRIMIR_CANCEL_RESTOS_BAL_FIN",
      "SEPARA_INTERF_FINANC_BALANCO",
      "USAR_RESP_LIQUID_ASSINAT",
      "MSG_BACKUP",
      "TYN_LIBERA_RPPS",
      "EXIBIR_RODAPE_USUARIO",
      "MANTER_VALORES_TBO_DESPESA",
      "DEMONS_INTERF_ANX10",
      "EXIBIR_REDUCOES_QDC",
      "MUNIC_HABITANTES",
      "ROD_CREDOR_AUTOMATIC",
      "DATA_VENC_CONTRATO_LIQ",
      "MOSTRAR_DEBITOS_CREDOR_PREF",
      "CONTABILIZAR_RESERVA_LDO",
      "COMPUTAR_RCL_DEM_GASTOS_FOLHA",
      "IMPRIMIR_BRASAO"}},
    {"text-or-S", {"NCONTDATAEMPENHO"}},
    {"fixed N", {"PESQUISAEMPDOTACAO", "INTBANCOCREDORES"}},
    {"fixed null",
     {"VERSAOLAYOUTXMLLRF", "NOMEUSUARIOPROXY", "SENHAUSUARIOPROXY", "IPPROXY", "PORTAPROXY",
      "LINKLAYOUTXMLLRF", "LAYOUTXMLLRF"}},
    {"user", {"USUARIO"}},
    {"today", {"DATAMOD"}},
    {"key", {"ID"}},
    {"entity", {"ENT_CODIGO"}},
    {"date", {"ENVIO_DATA"}},
    {"not written",
     {"HOST_API_VIDOZI", "TOKEN_VIDOZI", "QTD_DIAS_VIDOZI", "NAO_GERAR_ANULACAO_DESCONTO",
      "ESFINGE", "BLOQUEAR_FUNDAMENTACAO"}},
};

// Read as COALESCE(column, 0).
const std::set<std::string> kCoalesced = {"NAO_GERAR_ANULACAO_DESCONTO", "EXIGE_CONTRATO_LICITACAO",
                                          "ESFINGE", "BLOQUEAR_FUNDAMENTACAO"};

// Marks a key to be left out of the body altogether, which is a different case from sending it as
// null.
const char* const kAbsent = "<absent>";

// Finds the save rule by searching the lists above. A column in none of them gets "value", so a
// new model field is expected to store and return its integer until it is named under another
// rule.
std::string RuleOf(const std::string& AColumn) {
    for (const auto& [rule, columns] : kRuleColumns) {
        for (const std::string& column : columns) {
            if (column == AColumn)
                return rule;
        }
    }
    return "value";
}

// The user the requests carry. It differs from the 999 sent in the body, so the test can tell
// which of the two the save stored.
const int kUser = 7;

// An empty AEntCodigo leaves the query key out, while a text of blanks is sent as it is; the
// reading test needs both cases.
THorseRequest Request(int AEntity, const std::string& AEntCodigo = {}) {
    THorseRequest request = test_requests::LiveRequest(
        {{"entidade", std::to_string(AEntity)}, {"idusuario", std::to_string(kUser)}},
        "/api/v1/torvane/contabil/configuracoes/");
    if (!AEntCodigo.empty())
        request.Query["entCodigo"] = AEntCodigo;
    return request;
}

// Runs each test with the client's state code set to 1. That setting lives outside the fixture, so
// it is set before the base class prepares the database and put back after the base class has
// finished, leaving later tests the value they had.
class ConConfiguracoesDb : public test_database::TSchemaDatabaseTest {
protected:
    void SetUp() override {
        FSavedState = Settings().ClientStateCode.exchange(1);
        TSchemaDatabaseTest::SetUp();
    }
    void TearDown() override {
        TSchemaDatabaseTest::TearDown();
        Settings().ClientStateCode = FSavedState;
    }

    // Saves the body as a PUT and returns the model as it stands after the save. The "id" in the
    // result is therefore the key the save settled on, not the one sent. The same call serves an
    // entity with a row and one without.
    TJson Saved(int AEntity, const TJson& ABody) {
        auto settings = JsonToModel<TConConfiguracoes>(ABody);
        THorseRequest request = Request(AEntity);
        TConConfiguracoesDAO(Db()).AppendEditRecord(*settings, TTipoAcaoGravar::tpPut, request);
        return settings->Marshal();
    }
    // The one settings record read for the request; null when there is none.
    TJson Read(THorseRequest ARequest) {
        auto list = TConConfiguracoesDAO(Db()).getConConfiguracoes(ARequest);
        // More than one row would mean that the filter by entity was lost; the check reports it
        // even though only the first row is returned.
        EXPECT_LE(list->Count(), 1);
        return list->Items.empty() ? TJson() : list->Items.front()->Marshal();
    }
    // AWhere is joined to the statement as it stands, so callers pass complete SQL conditions.
    // Counting in SQL shows what is stored, where the answer's defaults can hide a null.
    int64_t Count(const std::string& AWhere) {
        return Db()
            .GetValueFromSql("SELECT COUNT(*) N FROM CON_CONFIGURACOES WHERE " + AWhere)["N"]
            .AsInteger();
    }

    // The state code found by SetUp, kept until TearDown.
    int FSavedState = 0;
};

// JSON -> save -> read -> JSON of every column, by its save rule: entity 1's row exists (ID 5,
// with the columns the save never writes), entity 2 gets a new row, entity 3's row (ID 1) is
// left alone.
TEST_P(ConConfiguracoesDb, EveryColumnRoundTripsByItsSaveRule) {
    // ID 5 is the highest in the table, so the next new row must get 6. A number taken from the
    // count of rows would be 3. CONS_PAG starts at 44 to show that the save replaces it.
    Db().ExecuteSql(
        "INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, HOST_API_VIDOZI, TOKEN_VIDOZI, "
        "QTD_DIAS_VIDOZI, ESFINGE, CONS_PAG) VALUES (5, 1, 'host', 'token', 30, NULL, 44)");
    Db().ExecuteSql("INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, CONS_PAG) VALUES (1, 3, 33)");
    // The day comes from the database, whose CURRENT_DATE is also what DATAMOD is compared with
    // further down.
    const std::string today = FormatDateTime(
        "dd/mm/yyyy",
        Db().GetValueFromSql("SELECT CURRENT_DATE D FROM RDB$DATABASE")["D"].AsDateTime());

    // What is sent, and what is read back for entity 1 and for entity 2.
    struct TCase {
        TJson Sent;
        TJson Read1;
        TJson Read2;
    };
    // These replace the case that the column's rule would give. They cover keys left out and
    // explicit nulls: a left out CONS_PAG becomes 0 and does not keep the 44, a null SALDOS_FINANC
    // stays null, and a null EXIGE_CONTRATO_LICITACAO is read as 0.
    const std::map<std::string, TCase> special = {
        {"CONS_PAG", {kAbsent, 0, 0}},
        {"SALDOS_FINANC", {nullptr, nullptr, nullptr}},
        {"EXIGE_CONTRATO_LICITACAO", {nullptr, 0, 0}},
        {"NCONTDATAPGT", {kAbsent, "N", "N"}},
    };
    std::map<std::string, TCase> cases;
    TJson body = TJson::object();
    // Grows with every field, so each integer and text is unlike the others and two swapped
    // columns would show. The first field gets 101, or the text "t101 d'Ávila", whose quote and
    // accented letter must survive the statement and the character set.
    int n = 100;
    for (const TModelField& field : TConConfiguracoes::ModelTable().Fields) {
        const std::string column = TAscii::Upper(field.Column);
        const std::string rule = RuleOf(column);
        const std::string text = "t" + std::to_string(++n) + " d'Ávila";
        TCase c;
        // The sent value differs from the expected one wherever the rule changes it: blanks and
        // line ends around a text are trimmed, and an ID of 77 gives way to the row's own 5 or 6.
        // Columns the save does not write come last and are told apart by name, since entity 1
        // keeps what was inserted and entity 2 has nothing there.
        if (rule == "value")
            c = {n, n, n};
        else if (rule == "text-or-null")
            c = {"  " + text + "\r\n", text, text};
        else if (rule == "text-or-N")
            c = {" S ", "S", "S"};
        else if (rule == "text-or-S")
            c = {"   ", "S", "S"};
        else if (rule == "fixed N")
            c = {"S", "N", "N"};
        else if (rule == "fixed null")
            c = {"x", "", ""};
        else if (rule == "user")
            c = {999, kUser, kUser};
        else if (rule == "today")
            c = {"01/01/2000", today, today};
        else if (rule == "date")
            c = {"31/01/2024", "31/01/2024", "31/01/2024"};
        else if (rule == "key")
            c = {77, 5, 6};
        else if (rule == "entity")
            c = {99, 1, 2};
        else if (column == "HOST_API_VIDOZI")
            c = {"sent", "host", ""};
        else if (column == "TOKEN_VIDOZI")
            c = {"sent", "token", ""};
        else if (column == "QTD_DIAS_VIDOZI")
            c = {12345, 30, nullptr};
        else
            c = {12345, 0, 0};  // not written, NULL, read through COALESCE
        // Comes after the chain so that the special case wins over the rule.
        if (auto it = special.find(column); it != special.end())
            c = it->second;
        if (c.Sent != kAbsent)
            body[field.JsonName] = c.Sent;
        // Keyed by JSON name, since the answer is walked by its keys.
        cases[field.JsonName] = c;
    }

    // Entity 1 is updated in place and adds no row, so entity 2 then takes ID 6.
    EXPECT_EQ(Saved(1, body)["id"], 5) << "the entity's own row";
    EXPECT_EQ(Saved(2, body)["id"], 6) << "a new row, the next ID";

    for (int entity : {1, 2}) {
        const TJson read = Read(Request(entity));
        ASSERT_TRUE(read.is_object()) << entity;
        std::string keys;
        for (const auto& [key, value] : read.items()) {
            keys += (keys.empty() ? "" : ",") + key;
            const TCase& c = cases.at(key);
            EXPECT_EQ(value, entity == 1 ? c.Read1 : c.Read2) << key << " of entity " << entity;
        }
        // The loop above checks only the keys that arrived. Joining them into one text also
        // catches a missing key or a changed order.
        EXPECT_EQ(keys, kAnswerKeys);
        // Nulls where the rules write them; blank and empty texts are not stored as such.
        std::string nulls = "SALDOS_FINANC IS NULL";
        // The answer gives 0 for this column whether it holds 0 or null, and "" for the fixed null
        // texts, so only the database can tell that nulls were stored.
        nulls += " AND EXIGE_CONTRATO_LICITACAO IS NULL AND DATAMOD = CURRENT_DATE";
        for (const std::string& column : kRuleColumns.at("fixed null"))
            nulls += " AND " + column + " IS NULL";
        // All the conditions go into one WHERE, and a count of 1 means the entity's single row
        // meets every one of them.
        EXPECT_EQ(Count("ENT_CODIGO = " + std::to_string(entity) + " AND " + nulls), 1) << entity;
    }
    // Checked on entity 2, whose row the save itself created: the columns it does not write, and
    // the one sent as null, must hold null and not the 0 that is read.
    for (const std::string& column : kCoalesced)
        EXPECT_EQ(Count("ENT_CODIGO = 2 AND " + column + " IS NULL"), 1) << column;
    // USUARIO is still null here, so neither save stamped its user on another entity's row.
    EXPECT_EQ(Count("ID = 1 AND ENT_CODIGO = 3 AND CONS_PAG = 33 AND USUARIO IS NULL"), 1);
    EXPECT_EQ(Count("1 = 1"), 3);

    // Texts of blanks and control characters only: each stores its default.
    TJson blanks = TJson::object();
    // Only text fields go into this body. The integers and the date are left out, so the same save
    // also shows what a missing key does to a row that already has values: 100-odd integers fall
    // back to 0 and ENVIO_DATA to null.
    for (const TModelField& field : TConConfiguracoes::ModelTable().Fields) {
        if (field.Kind() == tkUString)
            blanks[field.JsonName] = " \t\r\n ";
    }
    Saved(1, blanks);
    const TJson read = Read(Request(1));
    std::string nulls = "ENT_CODIGO = 1";
    for (const TModelField& field : TConConfiguracoes::ModelTable().Fields) {
        const std::string column = TAscii::Upper(field.Column);
        const std::string rule = RuleOf(column);
        const TJson& value = read[field.JsonName];
        if (rule == "text-or-null" || rule == "fixed null") {
            EXPECT_EQ(value, "") << column;
            nulls += " AND " + column + " IS NULL";
        } else if (rule == "text-or-N" || rule == "fixed N") {
            EXPECT_EQ(value, "N") << column;
        } else if (rule == "text-or-S") {
            EXPECT_EQ(value, "S") << column;
        } else if (rule == "value") {
            EXPECT_EQ(value, 0) << column << ": left out";
        }
    }
    EXPECT_EQ(Count(nulls + " AND ENVIO_DATA IS NULL"), 1);
    // The key ends in a blank, as in the answer keys above. The blank text sent for it does not
    // touch the stored token.
    EXPECT_EQ(read["tokenVidozi "], "token");

    // A date that is no date fails before anything is written.
    TJson bad = body;
    // A probe: the previous save left CONS_PAG at 0, so a 1 found afterwards would mean that the
    // row was written before the date was refused.
    bad["consPag"] = 1;
    bad["envioData"] = "32/13/2024";
    try {
        Saved(1, bad);
        ADD_FAILURE() << "a bad date was saved";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Data inválida '32/13/2024'");
    }
    EXPECT_EQ(Count("ENT_CODIGO = 1 AND CONS_PAG = 0"), 1);
}

// Which row each way of asking reads: "entCodigo" before the context's entity, the first row
// of the table without a request, nothing for an entity without settings.
TEST_P(ConConfiguracoesDb, ReadsTheRowOfTheEntityAsked) {
    // IDs and entities are crossed on purpose: entity 1 has ID 2 and entity 3 has ID 1. Mixing up
    // the two numbers, or always taking the first row, then gives a wrong ID.
    Db().ExecuteSql("INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO) VALUES (2, 1)");
    Db().ExecuteSql("INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO) VALUES (1, 3)");
    struct TRead {
        int Entity;
        std::string EntCodigo;
        TJson Id;  // null: no settings
    };
    // In the second case the context says entity 1 but the query asks for 3, whose row has ID 1.
    // In the third, " 1 " is trimmed and wins over entity 3. Blanks alone count as not given and
    // fall back to the context, and entity 9 has no row.
    const TRead reads[] = {{1, "", 2}, {1, "3", 1}, {3, " 1 ", 2}, {1, "   ", 2}, {9, "", nullptr}};
    TConConfiguracoesDAO dao(Db());
    for (const TRead& r : reads) {
        THorseRequest request = Request(r.Entity, r.EntCodigo);
        const TJson live = Read(request);
        EXPECT_EQ(live.is_null() ? TJson() : live["id"], r.Id) << r.Entity << r.EntCodigo;
        // The same question asked through a TRequestContent made from the request must find the
        // same row as the live request.
        TRequestContent snapshot(&request);
        auto stored = dao.getConConfiguracoes(&snapshot);
        EXPECT_EQ(stored->Items.empty() ? TJson() : TJson(stored->Items.front()->Fid), r.Id);
        // With no settings this returns a null pointer, while the list methods return an empty
        // list.
        auto one = dao.getconfiguracao(request);
        EXPECT_EQ(one ? TJson(one->Fid) : TJson(), r.Id);
    }
    EXPECT_EQ(dao.getConConfiguracoes(nullptr)->Items.at(0)->Fid, 1);
    // The cast chooses the overload that takes a TRequestContent pointer. ID 1 belongs to entity
    // 3, so no entity is assumed when there is no request.
    EXPECT_EQ(dao.getconfiguracao(static_cast<TRequestContent*>(nullptr))->Fid, 1);
    // Text after the number makes the whole value invalid; it is not read as entity 1.
    EXPECT_THROW(Read(Request(1, "1 OR 1=1")), std::invalid_argument);
}

// Runs both tests once per engine, with the engine's name in the test name.
INSTANTIATE_TEST_SUITE_P(Settings, ConConfiguracoesDb,
                         ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

}  // namespace con_configuracoes_tests
