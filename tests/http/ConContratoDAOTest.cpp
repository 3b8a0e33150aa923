// The contract records through their data access, on the server's database: the list of the
// list procedure, insert, update and the refused repetition of a contract number, the totals,
// the checks before a delete, the public-debt list of the audit court's export, the debt
// document's path and the appropriations.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Session.hpp"
#include "domain/contracts/ConContratoDAO.hpp"
#include "domain/contracts/ConContratoDotacaoDAO.hpp"
#include "unit/TestRequests.hpp"

namespace con_contrato_dao_tests {

class ConContratoDAOTest : public testing_support::TSessionSuite {
protected:
    static THorseRequest Request(const TQueryDict& AQuery = {},
                                 const std::string& APath = "/api/v1/torvane/contabil/contrato/") {
        THorseRequest request = test_requests::LiveRequest(
            {{"exercicio", "2024"}, {"entidade", "1"}, {"competencia", "3"}, {"idusuario", "7"}},
            APath);
        request.Query = AQuery;
        return request;
    }
    static TConContrato Contract(const std::string& ANumero, int ATipo = 1) {
        TConContrato c;
        c.Fcont_numero = ANumero;
        c.Fexe_ano = 2024;
        c.Fcont_tipo = ATipo;
        c.Fent_codigo = 1;
        c.Fcont_obj_contrato = "Objeto";
        c.Fcont_valor = 1000;
        c.Fcont_data = "10/01/2024";
        return c;
    }
    static std::string Value(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
};

TEST_F(ConContratoDAOTest, ListsTheContractsOfTheRequestsEntityEndedOrNot) {
    auto db = Session->Database();
    // The list holds every contract of the entity signed by today: only this test's.
    db->ExecuteSql("DELETE FROM CON_CONTRATO");
    db->ExecuteSql("UPDATE OR INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (8101,"
                   " 'Construtora Alfa') MATCHING (CRE_CODIGO)");
    const char* insert =
        "INSERT INTO CON_CONTRATO (ID, CONT_NUMERO, EXE_ANO, CONT_TIPO, ENT_CODIGO, CRED_CODIGO,"
        " CONT_DATA, CONT_DATA_VENC, PCASP_CODIGO) VALUES (?, ?, ?, 1, ?, 8101, ?, ?, '2.1.1')";
    // Without an end; ended in 2021; of entity 2; of a later exercise than the request's.
    db->ExecuteSql(insert, {8101, "001", 2024, 1, TDateTime::Encode(2020, 1, 1), TFieldValue()});
    db->ExecuteSql(insert, {8102, "002", 2024, 1, TDateTime::Encode(2020, 1, 1),
                            TDateTime::Encode(2021, 1, 1)});
    db->ExecuteSql(insert, {8103, "003", 2024, 2, TDateTime::Encode(2020, 1, 1), TFieldValue()});
    db->ExecuteSql(insert, {8104, "004", 2025, 1, TDateTime::Encode(2020, 1, 1), TFieldValue()});
    // A commitment of contract 8101 annulled in part: the contract's changes are checked.
    db->ExecuteSql("DELETE FROM CON_EMPENHO WHERE EMP_N_EMPENHO = 8101");
    db->ExecuteSql("INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, ID, ID_CONTRATO,"
                   " EMP_VALOR) VALUES (8101, 1, 2024, 8101, 8101, 100)");
    db->ExecuteSql("INSERT INTO CON_EMPENHO_ANULACAO (ID_EMPENHO, ANU_VALOR) VALUES (8101, 40)");

    THorseRequest request = Request();
    TConContratoDAO dao(*db);
    auto list = dao.getConContrato(request);
    ASSERT_TRUE(list);
    // The one ended in 2021 too, with its own due date: the callers judge the term.
    ASSERT_EQ(list->Items.size(), 2u);
    EXPECT_EQ(list->Items.back()->Fid, 8102);
    EXPECT_EQ(list->Items.back()->Fcont_data_venc, "01/01/2021");
    const TConContrato& c = *list->Items.front();
    EXPECT_EQ(c.Fid, 8101);
    EXPECT_EQ(c.Fnr_contrato, "001/2024");
    EXPECT_EQ(c.Fdescricao_contrato, "Construtora Alfa");
    EXPECT_EQ(c.Fexe_ano, 2024);
    EXPECT_TRUE(c.Fcfg_valida_alteracao);
    EXPECT_FALSE(c.Fcfg_ativa_conta_pcasp);

    db->ExecuteSql("INSERT INTO CON_EMPENHO_ANULACAO (ID_EMPENHO, ANU_VALOR) VALUES (8101, 60)");
    THorseRequest detail = Request({{"contNumero", "001"}}, "/api/v1/torvane/contabil/contrato/detalhe");
    list = dao.getConContrato(detail);
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->Items.front()->Fcfg_valida_alteracao);  // fully annulled

    THorseRequest none = Request({{"contNumero", "999"}});
    EXPECT_FALSE(dao.getConContrato(none));
    db->ExecuteSql("DELETE FROM CON_EMPENHO_ANULACAO WHERE ID_EMPENHO = 8101");
    db->ExecuteSql("DELETE FROM CON_EMPENHO WHERE EMP_N_EMPENHO = 8101");
    db->ExecuteSql("DELETE FROM CON_CONTRATO WHERE ID BETWEEN 8101 AND 8199");
}

TEST_F(ConContratoDAOTest, AnInsertNeverWritesOverAStoredContract) {
    auto db = Session->Database();
    THorseRequest request = Request();
    TConContratoDAO dao(*db);
    TConContrato first = Contract("  C-10  ");
    first.Fcpf_representante_legal = "123.456.789-09";
    first.Fcont_nparcelas = 0;  // optional: none
    dao.AppendEditRecord(first, TTipoAcaoGravar::tpPost, request);
    ASSERT_GT(first.Fid, 0);
    EXPECT_EQ(first.Fcont_numero, "C-10");
    const std::string id = std::to_string(first.Fid);
    EXPECT_EQ(Value("SELECT CPF_REPRESENTANTE_LEGAL FROM CON_CONTRATO WHERE ID = " + id),
              "12345678909");
    EXPECT_EQ(Value("SELECT USUARIO FROM CON_CONTRATO WHERE ID = " + id), "7");
    EXPECT_EQ(Value("SELECT CONT_NPARCELAS FROM CON_CONTRATO WHERE ID = " + id), "null");

    // The same number, exercise, type and entity: refused, the stored contract as it was.
    TConContrato again = Contract("C-10");
    again.Fcont_obj_contrato = "Outro objeto";
    EXPECT_THROW(
        {
            try {
                dao.AppendEditRecord(again, TTipoAcaoGravar::tpPost, request);
            } catch (const TContratoExistente& e) {
                EXPECT_STREQ(e.what(),
                             "Este contrato já existe, não pode ser incluído novamente.");
                throw;
            }
        },
        TContratoExistente);
    EXPECT_EQ(Value("SELECT CONT_OBJ_CONTRATO FROM CON_CONTRATO WHERE ID = " + id), "Objeto");
    // Another type is another contract.
    TConContrato otherType = Contract("C-10", 2);
    dao.AppendEditRecord(otherType, TTipoAcaoGravar::tpPost, request);
    EXPECT_NE(otherType.Fid, first.Fid);

    // An update by id changes that contract; taking the other's number is refused.
    first.Fcont_obj_contrato = "Objeto alterado";
    dao.AppendEditRecord(first, TTipoAcaoGravar::tpPut, request);
    EXPECT_EQ(first.Fid, std::stoi(id));
    EXPECT_EQ(Value("SELECT CONT_OBJ_CONTRATO FROM CON_CONTRATO WHERE ID = " + id),
              "Objeto alterado");
    otherType.Fcont_tipo = 1;
    EXPECT_THROW(dao.AppendEditRecord(otherType, TTipoAcaoGravar::tpPut, request),
                 TContratoExistente);

    TConContrato badDate = Contract("C-11");
    badDate.Fcont_data = "31/02/2024";
    EXPECT_THROW(dao.AppendEditRecord(badDate, TTipoAcaoGravar::tpPost, request),
                 std::exception);
    EXPECT_TRUE(dao.DeleteRecordById(first.Fid));
    EXPECT_FALSE(dao.DeleteRecordById(first.Fid));
    EXPECT_TRUE(dao.DeleteRecordById(otherType.Fid));
}

TEST_F(ConContratoDAOTest, TotalsSumAmendmentsByNatureAndAppropriationsByExercise) {
    auto db = Session->Database();
    THorseRequest request = Request();
    TConContratoDAO dao(*db);
    TConContrato c = Contract("T-1");
    dao.AppendEditRecord(c, TTipoAcaoGravar::tpPost, request);
    for (const auto& [natureza, valor] :
         std::vector<std::pair<std::string, double>>{{"V+", 100}, {"V-", 20}, {"P+", 50}})
        db->ExecuteSql("INSERT INTO CON_CONTRATO_ADITIVO (ID_CONTRATO, NATUREZA, VALOR)"
                       " VALUES (?, ?, ?)",
                       {c.Fid, natureza, valor});
    for (const auto& [ano, contratado, utilizado] :
         std::vector<std::tuple<int, double, double>>{{2023, 10, 3}, {2024, 20, 5}, {2025, 40, 9}})
        db->ExecuteSql("INSERT INTO CON_CONTRATO_DOTACAO (ID_CONTRATO, EXE_ANO_DOTACAO,"
                       " VALOR_CONTRATADO, VALOR_UTILIZADO) VALUES (?, ?, ?, ?)",
                       {c.Fid, ano, contratado, utilizado});
    auto totals = dao.getTotaisContrato(c.Fid, 2024);
    TClientDataSet& row = totals->DataSet();
    ASSERT_FALSE(row.IsEmpty());
    row.First();
    EXPECT_DOUBLE_EQ(row.ValueByName("VALOR_TOTAL_ADITIVADO").AsFloat(), 80.0);
    EXPECT_DOUBLE_EQ(row.ValueByName("VALOR_RESERVADO_ANT").AsFloat(), 10.0);
    EXPECT_DOUBLE_EQ(row.ValueByName("VALOR_RESERVADO_EXE").AsFloat(), 20.0);
    EXPECT_DOUBLE_EQ(row.ValueByName("VALOR_UTILIZADO_ANT").AsFloat(), 3.0);
    EXPECT_DOUBLE_EQ(row.ValueByName("VALOR_UTILIZADO_EXE").AsFloat(), 5.0);
    EXPECT_TRUE(dao.getTotaisContrato(-5, 2024)->DataSet().IsEmpty());
    db->ExecuteSql("DELETE FROM CON_CONTRATO_ADITIVO WHERE ID_CONTRATO = ?", {c.Fid});
    db->ExecuteSql("DELETE FROM CON_CONTRATO_DOTACAO WHERE ID_CONTRATO = ?", {c.Fid});
    dao.DeleteRecordById(c.Fid);
}

TEST_F(ConContratoDAOTest, DeleteChecksNameCommitmentsRestosWorksAndAmendments) {
    auto db = Session->Database();
    // The public works' table comes with their own schema; a bare one serves where it is not.
    if (db->GetValueFromSql("SELECT COUNT(*) N FROM RDB$RELATIONS WHERE RDB$RELATION_NAME ="
                            " 'CON_OBRA'")["N"].AsInteger() == 0)
        db->ExecuteSql("CREATE TABLE CON_OBRA (ID INTEGER NOT NULL PRIMARY KEY, EXE_ANO INTEGER,"
                       " OBRA_NUMERO INTEGER, ID_CONTRATO INTEGER)");
    db = Session->Database();
    const std::string commitment = "Este Contrato não pode ser excluído, pois está vinculado no "
                                   "Empenho 71 da entidade cód. 1.";
    const std::string restos = "Este Contrato não pode ser excluído, pois está vinculado no "
                               "Empenho 72 da entidade cód. 1.";
    const std::string work = "Este Contrato não pode ser excluído, pois está vinculado na Obra "
                             "5/2024.";
    const std::string amendments =
        "Este Contrato não pode ser excluído, pois existe manutenção de Aditivos.";
    struct Case {
        const char* Name;
        std::vector<std::string> Links;
        std::vector<std::string> Messages;
    };
    const std::vector<Case> cases = {
        {"free", {}, {}},
        {"two commitments and a work", {"empenho", "empenho2", "obra"}, {commitment, work}},
        {"restos only", {"restos"}, {restos}},
        {"amendments", {"aditivo"}, {amendments}},
    };
    THorseRequest request = Request();
    TConContratoDAO dao(*db);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TConContrato contract = Contract(std::string("D-") + c.Name);
        dao.AppendEditRecord(contract, TTipoAcaoGravar::tpPost, request);
        const int id = contract.Fid;
        for (const std::string& link : c.Links) {
            if (link == "empenho")
                db->ExecuteSql("INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                               " ID_CONTRATO) VALUES (71, 1, 2024, ?)", {id});
            if (link == "empenho2")
                db->ExecuteSql("INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                               " ID_CONTRATO) VALUES (73, 1, 2024, ?)", {id});
            if (link == "restos")
                db->ExecuteSql("INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO,"
                               " EMP_N_EMPENHO, EMP_ANO, ID_CONTRATO) VALUES (9072, 2025, 1, 72,"
                               " 2024, ?)", {id});
            if (link == "obra")
                db->ExecuteSql("INSERT INTO CON_OBRA (ID, EXE_ANO, OBRA_NUMERO, ID_CONTRATO)"
                               " VALUES (9005, 2024, 5, ?)", {id});
            if (link == "aditivo")
                db->ExecuteSql("INSERT INTO CON_CONTRATO_ADITIVO (ID_CONTRATO, NATUREZA, VALOR)"
                               " VALUES (?, 'P+', 0)", {id});
        }
        const TReturnError errors = dao.VerificaExclusao(id);
        EXPECT_EQ(errors.status, c.Messages.empty());
        std::vector<std::string> messages;
        for (const auto& entry : errors.Ferror) {
            EXPECT_EQ(entry["path"], "DELETE");
            messages.push_back(entry["message"].get<std::string>());
        }
        EXPECT_EQ(messages, c.Messages);
        db->ExecuteSql("DELETE FROM CON_EMPENHO WHERE ID_CONTRATO = ?", {id});
        db->ExecuteSql("DELETE FROM CON_EMPENHO_RESTOS WHERE ID_CONTRATO = ?", {id});
        db->ExecuteSql("DELETE FROM CON_OBRA WHERE ID_CONTRATO = ?", {id});
        db->ExecuteSql("DELETE FROM CON_CONTRATO_ADITIVO WHERE ID_CONTRATO = ?", {id});
        dao.DeleteRecordById(id);
    }
}

TEST_F(ConContratoDAOTest, DebtListShowsStoredUnsentDebtContractsWithTheirOpeningBalance) {
    auto db = Session->Database();
    db->ExecuteSql("UPDATE OR INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                   " VALUES (8201, 'Banco Credor', 'J', '11222333000181') MATCHING (CRE_CODIGO)");
    db->ExecuteSql("UPDATE OR INSERT INTO LEI (ID, LEI_NUMERO, LEI_ANO, LEI_DATA, LEI_DESCRICAO)"
                   " VALUES (8201, 45, 2023, '2023-05-02', 'Autoriza o financiamento')"
                   " MATCHING (ID)");
    THorseRequest request = Request();
    TConContratoDAO dao(*db);
    std::vector<int> ids;
    for (const auto& [numero, arquivo, remessa] :
         std::vector<std::tuple<std::string, std::string, bool>>{
             {"77", "S", false}, {"78", "N", false}, {"79", "S", true}}) {
        TConContrato c = Contract(numero);
        c.Fcont_divida = 1;
        c.Fcont_valor = 0;
        c.Fsaldo_inicial = 500;
        c.Fcred_codigo = 8201;
        c.Fid_lei = 8201;
        c.Ftdvpb_codigo = 4;
        c.Farq_repositorio = arquivo;
        dao.AppendEditRecord(c, TTipoAcaoGravar::tpPost, request);
        ids.push_back(c.Fid);
        if (remessa)
            db->ExecuteSql("UPDATE CON_CONTRATO SET ID_REMESSA = 1 WHERE ID = ?", {c.Fid});
        db->ExecuteSql("INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP (ID, CODIGO, EXE_ANO, ENT_CODIGO)"
                       " VALUES (?, ?, 2024, 1)",
                       {90000 + c.Fid, 90000 + c.Fid});
        db->ExecuteSql("INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP_DET (CODIGO, ID_NOTA,"
                       " ID_NOTALANC, EXE_ANO, ENT_CODIGO, ID_CONTRATO) VALUES (1, ?, ?, 2024, 1,"
                       " ?)",
                       {90000 + c.Fid, 90000 + c.Fid, c.Fid});
    }
    auto rows = dao.getContratoDividaDTO(request);
    TClientDataSet& data = rows->DataSet();
    ASSERT_EQ(data.RecordCount(), 1);
    data.First();
    EXPECT_EQ(data.ValueByName("ID").AsInteger(), ids[0]);
    EXPECT_DOUBLE_EQ(data.ValueByName("VALOR_AUTORIZADO").AsFloat(), 500.0);
    EXPECT_DOUBLE_EQ(data.ValueByName("VALOR_CONTRATADO").AsFloat(), 500.0);
    EXPECT_EQ(data.ValueByName("NUMERO_LEI").AsString(), "0000000000000045");
    EXPECT_EQ(data.ValueByName("NUMERO_CONTRATO").AsString(), "0000000000000077");
    EXPECT_EQ(data.ValueByName("TIPO_DIVIDA").AsInteger(), 6);
    EXPECT_EQ(data.ValueByName("CPF_CNPJ").AsString(), "11222333000181");

    // The upload marks the document as stored; the list then shows the second contract too.
    EXPECT_TRUE(dao.uploadDocumentoDivida(ids[1], "S"));
    EXPECT_FALSE(dao.uploadDocumentoDivida(-1, "S"));
    EXPECT_EQ(dao.getContratoDividaDTO(request)->DataSet().RecordCount(), 2);
    for (int id : ids) {
        db->ExecuteSql("DELETE FROM CON_NOTAS_LANCAMENTOS_PCASP_DET WHERE ID_CONTRATO = ?", {id});
        db->ExecuteSql("DELETE FROM CON_NOTAS_LANCAMENTOS_PCASP WHERE ID = ?", {90000 + id});
        dao.DeleteRecordById(id);
    }
}

// In the entity's folder of the exercise's contracts; before those folders, in the contracts'
// folder itself.
TEST_F(ConContratoDAOTest, DebtDocumentLiesInTheEntitysFolderOfTheExercisesContracts) {
    const struct {
        int Entity, Year;
        const char* Number;
        int Id;
        const char* Path;
        const char* Legacy;
    } cases[] = {{1, 2024, " 003 ", 17,
                  "ARQUIVOS\\S1\\2024\\CONTRATOS\\ENT_1\\CONT_003_2024_00017.pdf",
                  "ARQUIVOS\\S1\\2024\\CONTRATOS\\CONT_003_2024_00017.pdf"},
                 {7, 2025, "12", 123456,
                  "ARQUIVOS\\S1\\2025\\CONTRATOS\\ENT_7\\CONT_12_2025_123456.pdf",
                  "ARQUIVOS\\S1\\2025\\CONTRATOS\\CONT_12_2025_123456.pdf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        const auto place = TConContratoDAO::DocumentoDividaPlace(c.Entity, c.Year, c.Number, c.Id);
        EXPECT_EQ(place.Path, c.Path);
        EXPECT_EQ(place.Legacy, c.Legacy);
    }
}

TEST_F(ConContratoDAOTest, AppropriationsMatchTheirNaturalKeyAndStoreNoSourceAsNull) {
    auto db = Session->Database();
    db->ExecuteSql("UPDATE OR INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO,"
                   " DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT,"
                   " DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DES_C6) VALUES (8301, 1, 2024, 31,"
                   " '02', '001', '04', '122', '0001', '2001', '3', '3', '90', '39', '00', '00')"
                   " MATCHING (ID)");
    db->ExecuteSql("DELETE FROM CON_CONTRATO_DOTACAO WHERE ID_CONTRATO = 8300");
    TConContratoDotacaoDAO dao(*db);
    const auto appropriation = [](int AExercicio, const std::string& ASubelemento) {
        TConContratoDotacao d;
        d.Fcont_numero = "8300";
        d.Fexe_ano = 2024;
        d.Fcont_tipo = 1;
        d.Fsequencia = 1;
        d.Fdes_codreduzido = 31;
        d.Fexe_ano_dotacao = AExercicio;
        d.Fent_dotacao = 1;
        d.Fid_contrato = 8300;
        d.Fid_despesa = 8301;
        d.Fsubelemento = ASubelemento;
        d.Fvalor_contratado = 50;
        return d;
    };
    TConContratoDotacao first = appropriation(2024, "");
    first.Fdrgrp_codigo = -1;
    first.Fdresp_codigo = kNullInt;  // sent as null
    dao.AppendEditRecord(first, TTipoAcaoGravar::tpPost);
    ASSERT_GT(first.Fid, 0);
    TConContratoDotacao same = appropriation(2024, "");
    same.Fvalor_contratado = 75;
    same.Fdrgrp_codigo = 5;
    dao.AppendEditRecord(same, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(same.Fid, first.Fid);
    const std::string id = std::to_string(first.Fid);
    EXPECT_EQ(Value("SELECT DRGRP_CODIGO FROM CON_CONTRATO_DOTACAO WHERE ID = " + id), "5");
    EXPECT_EQ(Value("SELECT DRESP_CODIGO FROM CON_CONTRATO_DOTACAO WHERE ID = " + id), "null");
    TConContratoDotacao other = appropriation(2024, "01");
    dao.AppendEditRecord(other, TTipoAcaoGravar::tpPost);
    EXPECT_NE(other.Fid, first.Fid);
    TConContratoDotacao later = appropriation(2025, "");
    dao.AppendEditRecord(later, TTipoAcaoGravar::tpPost);

    THorseRequest request = Request({{"idContrato", "8300"}, {"orderBy", "id"}});
    auto list = dao.getConContratoDotacao(request);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 3u);
    const TConContratoDotacao& row = *list->Items.front();
    EXPECT_EQ(row.Forigem, "C");
    EXPECT_EQ(row.Fsubelemento, "00");
    EXPECT_EQ(row.Ffonte, "0999.0");
    EXPECT_EQ(row.Fdotacao, "02.001-04.122.0001.2001-3.3.90.39.00.00");
    EXPECT_DOUBLE_EQ(row.Fvalor_contratado, 75.0);

    EXPECT_TRUE(dao.DeleteRecordByContratoAditivo(8300, 2024));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_CONTRATO_DOTACAO WHERE ID_CONTRATO = 8300"), "1");
    EXPECT_FALSE(dao.DeleteRecordByContratoAditivo(8300, 2024));
    EXPECT_TRUE(dao.DeleteRecordByContrato(8300));
    EXPECT_FALSE(dao.DeleteRecordById(first.Fid));
}

}  // namespace con_contrato_dao_tests
