/*
 * Reads, saves and deletes organs and units with SQL kept as constants at the top. A list picks
 * the table or the view by the request's path and leaves filtering, ordering and paging to
 * TRegisterListRead. A save fills in a missing exercise and entity first, then runs one of two
 * statements built from the same column list and the same binding, and copies the returned keys
 * into the caller's model. The DAO's only member is a reference to the connection, which must
 * outlive it.
 */
#include "domain/budget/TboOrgaoDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace TboOrgaoDAODetail {

// The inner join drops a row whose entity is not in CON_ENTIDADE. Concatenating with a null gives
// null, so a row lacking ORG_ORGAO or ORG_UNIDADE has neither formatted code. The null
// UNIDADE_DESCRICAO keeps the column set equal to the view's.
const char* const kRows =
    "SELECT O.ORG_CODIGO, O.EXE_ANO, O.ENT_CODIGO, ENT.ENT_NOME, O.ORG_ORGAO, O.ORG_UNIDADE,"
    " O.ORG_DESCRICAO, O.ORG_TIPO, O.LEI_NLEI, O.ORG_RESPONSAVEL, O.RESP_DATA_INIC_EXE,"
    " O.MES_CRIACAO, O.ANO_CRIACAO, O.USUARIO, O.DATAMOD, O.LEI_ANO, O.ORG_FINALIDADE, O.ID_LEI,"
    " O.ID, (O.ORG_ORGAO || '.' || O.ORG_UNIDADE) CODIGO_FORMATADO,"
    " (O.ORG_ORGAO || O.ORG_UNIDADE) CODIGO_FORMATADO2,"
    " CAST(NULL AS VARCHAR(250)) UNIDADE_DESCRICAO"
    " FROM TBO_ORGAO O"
    " JOIN CON_ENTIDADE ENT ON (O.ENT_CODIGO = ENT.ENT_CODIGO)"
    " WHERE O.EXE_ANO = :EXE_ANO AND O.ENT_CODIGO = :ENT_CODIGO";

// The view gives codes and descriptions; the members it lacks are null, so that every key of
// the model filters either list.
const char* const kView =
    "SELECT V.ID, V.ORG_CODIGO, V.ORGAO AS ORG_ORGAO, V.UNIDADE AS ORG_UNIDADE,"
    " V.CODIGO_FORMATADO, V.CODIGO_FORMATADO2, V.ORGAO_DESCRICAO AS ORG_DESCRICAO,"
    " V.UNIDADE_DESCRICAO,"
    " CAST(NULL AS INTEGER) EXE_ANO, CAST(NULL AS INTEGER) ENT_CODIGO,"
    " CAST(NULL AS VARCHAR(150)) ENT_NOME, CAST(NULL AS INTEGER) ORG_TIPO,"
    " CAST(NULL AS INTEGER) LEI_NLEI, CAST(NULL AS INTEGER) ORG_RESPONSAVEL,"
    " CAST(NULL AS DATE) RESP_DATA_INIC_EXE, CAST(NULL AS INTEGER) MES_CRIACAO,"
    " CAST(NULL AS INTEGER) ANO_CRIACAO, CAST(NULL AS INTEGER) USUARIO,"
    " CAST(NULL AS DATE) DATAMOD, CAST(NULL AS INTEGER) LEI_ANO,"
    " CAST(NULL AS VARCHAR(1000)) ORG_FINALIDADE, CAST(NULL AS INTEGER) ID_LEI"
    " FROM TBO_VISAO_ORGUNIDADE(:ENT_CODIGO, :EXE_ANO, 0) V";

// Follows the table name in both saving statements, hence the leading space. It lists 17 columns
// but 16 parameters, since DATAMOD comes from the server; a column added here needs its parameter
// in the bind lambda of AppendEditRecord as well.
const char* const kColumns =
    " (ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE, ORG_DESCRICAO, ORG_TIPO,"
    " LEI_NLEI, ORG_RESPONSAVEL, RESP_DATA_INIC_EXE, MES_CRIACAO, ANO_CRIACAO, USUARIO, DATAMOD,"
    " LEI_ANO, ORG_FINALIDADE, ID_LEI) VALUES (:ORG_CODIGO, :EXE_ANO, :ENT_CODIGO, :ORG_ORGAO,"
    " :ORG_UNIDADE, :ORG_DESCRICAO, :ORG_TIPO, :LEI_NLEI, :ORG_RESPONSAVEL, :RESP_DATA_INIC_EXE,"
    " :MES_CRIACAO, :ANO_CRIACAO, :USUARIO, CURRENT_DATE, :LEI_ANO, :ORG_FINALIDADE, :ID_LEI)";

// Makes the write yield a row, which is why the saves call open() on it and then read the data
// set.
const char* const kReturning = " RETURNING ORG_CODIGO, EXE_ANO, ENT_CODIGO, ID";

// The date a body left blank (the front-end's empty mask included) is null.
TFieldValue OptionalDate(const std::string& AValue) {
    // Trimmed before the comparisons, so a text of blanks alone counts as empty and becomes null.
    const std::string text = TAscii::Trim(AValue);
    if (text.empty() || text == "__/__/____" || text == "-987654321")
        return TFieldValue();
    return TCreditorValues::Date(text);
}

// The keys the statement returned (ORG_CODIGO, EXE_ANO, ENT_CODIGO, ID) into the row.
void ReturnInto(IDataSet& ADataSet, TTboOrgao& AOrgao) {
    TClientDataSet& row = ADataSet.DataSet();
    // Without a returned row the model keeps the values it came with.
    if (row.IsEmpty())
        return;
    row.First();
    TDAOFunctions::FillRecord(AOrgao, row);
}

}  // namespace TboOrgaoDAODetail

std::shared_ptr<TTboOrgaosList> TTboOrgaoDAO::getTboOrgaoDAO(TRequestRef Req) {
    return getTboOrgaoDAO(Req, RequestQuery(Req));
}

std::shared_ptr<TTboOrgaosList> TTboOrgaoDAO::getTboOrgaoDAO(TRequestRef Req,
                                                             const TQueryDict& AFilter) {
    TKvDadosCompetencia dados = ContextOf(Req);
    // The word may stand anywhere in the path; a request without a view reads the table.
    const bool view =
        Req.View() != nullptr && Req.View()->Path().find("visao") != std::string::npos;
    // Bound by name, as the two statements use them in a different order: the view takes the
    // entity first, the table's WHERE the exercise.
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("EXE_ANO", TFieldValue(dados.exercicio));
    scope.Set("ENT_CODIGO", TFieldValue(dados.entidade));
    return TRegisterListRead::Read<TTboOrgao>(
        Req, AFilter, FConnection, view ? TboOrgaoDAODetail::kView : TboOrgaoDAODetail::kRows,
        kTboOrgaosMember, TRegisterListRead::TListPaging::UnpagedOnDetail, scope);
}

TTboOrgao& TTboOrgaoDAO::AppendEditRecord(TTboOrgao& AOrgao, TTipoAcaoGravar ATipoAcaoGravar,
                                          TRequestRef Req) {
    using namespace TCreditorValues;
    // These defaults have to be set before the binding and the numbering scope below read them: a
    // body with exercise 0 in a request for 2024 and entity 1 is numbered under "EXE_ANO = 2024
    // AND ENT_CODIGO = 1".
    TKvDadosCompetencia dados = ContextOf(Req);
    // A row without exercise or entity would be seen by no list: it takes the request's.
    if (AOrgao.Fexe_ano < 1)
        AOrgao.Fexe_ano = dados.exercicio;
    if (AOrgao.Fent_codigo < 1)
        AOrgao.Fent_codigo = dados.entidade;
    // Converted once, outside the lambda, because an insert may bind its values more than once.
    const TFieldValue started = TboOrgaoDAODetail::OptionalDate(AOrgao.Fresp_data_inic_exe);
    // The code is an argument and not read from the model, since an insert gets its number only
    // when it is tried.
    const auto bind = [&](IDataSet& ADataSet, int ACode) -> IDataSet& {
        return ADataSet.addParameter("ORG_CODIGO", ACode)
            .addParameter("EXE_ANO", AOrgao.Fexe_ano)
            .addParameter("ENT_CODIGO", AOrgao.Fent_codigo)
            .addParameter("ORG_ORGAO", Text(AOrgao.Forg_orgao))
            .addParameter("ORG_UNIDADE", Text(AOrgao.Forg_unidade))
            .addParameter("ORG_DESCRICAO", Text(AOrgao.Forg_descricao))
            .addParameter("ORG_TIPO", Integer(AOrgao.Forg_tipo))
            .addParameter("LEI_NLEI", NoneAtZero(AOrgao.Flei_nlei))
            .addParameter("ORG_RESPONSAVEL", NoneAtZero(AOrgao.Forg_responsavel))
            .addParameter("RESP_DATA_INIC_EXE", started)
            .addParameter("MES_CRIACAO", Integer(AOrgao.Fmes_criacao))
            .addParameter("ANO_CRIACAO", Integer(AOrgao.Fano_criacao))
            .addParameter("USUARIO", NoneAtZero(dados.idusuario))
            .addParameter("LEI_ANO", NoneAtZero(AOrgao.Flei_ano))
            .addParameter("ORG_FINALIDADE", Text(AOrgao.Forg_finalidade))
            .addParameter("ID_LEI", NoneAtZero(AOrgao.Fid_lei));
    };
    // Any action but tpPost comes here. The update writes each column of the list, so a member the
    // body left out replaces the stored value instead of preserving it.
    if (ATipoAcaoGravar != TTipoAcaoGravar::tpPost) {
        auto dataSet = FConnection.GetDataSet(
            std::string("UPDATE OR INSERT INTO TBO_ORGAO") + TboOrgaoDAODetail::kColumns +
                " MATCHING (ORG_CODIGO, EXE_ANO, ENT_CODIGO)" + TboOrgaoDAODetail::kReturning,
            false);
        bind(*dataSet, AOrgao.Forg_codigo).open();
        TboOrgaoDAODetail::ReturnInto(*dataSet, AOrgao);
        return AOrgao;
    }
    // A plain INSERT: the unique (ORG_CODIGO, EXE_ANO, ENT_CODIGO) refuses a code a concurrent
    // insert took meanwhile, and the next one is tried. The scope is the model's own integers.
    const std::string scope = "EXE_ANO = " + std::to_string(AOrgao.Fexe_ano) +
                              " AND ENT_CODIGO = " + std::to_string(AOrgao.Fent_codigo);
    TNumbering::InsertWithNextNumber(
        FConnection, "TBO_ORGAO", "ORG_CODIGO",
        [&](int ACode) {
            auto dataSet = FConnection.GetDataSet(std::string("INSERT INTO TBO_ORGAO") +
                                                      TboOrgaoDAODetail::kColumns +
                                                      TboOrgaoDAODetail::kReturning,
                                                  false);
            // A code sent in the body is not used for an insert. The model takes the new one only
            // after open() succeeds, so a refused attempt leaves it unchanged.
            bind(*dataSet, ACode).open();
            TboOrgaoDAODetail::ReturnInto(*dataSet, AOrgao);
        },
        scope);
    return AOrgao;
}

bool TTboOrgaoDAO::DeleteRecordById(int Aid) {
    // The count of deleted rows becomes the answer: an unknown ID deletes 0 rows and gives false,
    // not an error.
    return FConnection.ExecuteSql("DELETE FROM TBO_ORGAO WHERE ID = ?", {Aid}) > 0;
}
