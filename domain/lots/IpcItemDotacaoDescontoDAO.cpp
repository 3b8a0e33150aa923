#include "domain/lots/IpcItemDotacaoDescontoDAO.hpp"

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "domain/lots/IpcLoteStorage.hpp"
#include "framework/Filters.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace IpcItemDotacaoDescontoDAODetail {

// A deduction is one code of the lot's commitment, account and audit-court code in a month.
constexpr const char* kUpsert =
    "UPDATE OR INSERT INTO IPC_ITEM_DOTACAO_DESCONTO (CODIGO, ANO, MES, ENT_CODIGO, CDLOTE,"
    " TCE_CODIGO, CODREDUZIDO, EMP_N_EMPENHO, VALOR, USUARIO, DATAMOD, COC_CODIGO, ID_LOTE)"
    " VALUES (:CODIGO, :ANO, :MES, :ENT_CODIGO, :CDLOTE, :TCE_CODIGO, :CODREDUZIDO,"
    " :EMP_N_EMPENHO, :VALOR, :USUARIO, CURRENT_DATE, :COC_CODIGO, :ID_LOTE)"
    " MATCHING (CODIGO, ANO, MES, ENT_CODIGO, ID_LOTE, TCE_CODIGO, CODREDUZIDO, EMP_N_EMPENHO)"
    " RETURNING ID";

}  // namespace IpcItemDotacaoDescontoDAODetail

std::shared_ptr<TIpcItemDotacaoDescontoArrayList>
TIpcItemDotacaoDescontoDAO::getIpcItemDotacaoDesconto(TRequestRef Req) {
    return getIpcItemDotacaoDesconto(Req, RequestQuery(Req));
}

std::shared_ptr<TIpcItemDotacaoDescontoArrayList>
TIpcItemDotacaoDescontoDAO::getIpcItemDotacaoDesconto(TRequestRef Req, const TQueryDict& AFilter) {
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("DSC_ENT", dados.entidade);
    scope.Set("DSC_EXE", dados.exercicio);
    scope.Set("DSC_MES", dados.competencia);
    return TRegisterListRead::Read<TIpcItemDotacaoDesconto>(
        Req, AFilter, FConnection,
        "SELECT D.* FROM IPC_ITEM_DOTACAO_DESCONTO D WHERE D.ENT_CODIGO = :DSC_ENT"
        " AND D.ANO = :DSC_EXE AND D.MES = :DSC_MES",
        kIpcItemDotacaoDescontoArrayMember, TRegisterListRead::TListPaging::UnpagedOnDetail,
        std::move(scope), " ORDER BY TMP.ID");
}

TIpcItemDotacaoDesconto& TIpcItemDotacaoDescontoDAO::AppendEditRecord(
    TIpcItemDotacaoDesconto& AIpcItemDotacaoDesconto, TTipoAcaoGravar, TRequestRef) {
    namespace values = TCreditorValues;
    TIpcItemDotacaoDesconto& m = AIpcItemDotacaoDesconto;
    const TIpcStorage::TValues bound = {
        {"CODIGO", values::Positive(m.Fcodigo)},
        {"ANO", values::Positive(m.Fano)},
        {"MES", values::Positive(m.Fmes)},
        {"ENT_CODIGO", values::Positive(m.Fent_codigo)},
        {"CDLOTE", values::Positive(m.Fcdlote)},
        {"TCE_CODIGO", values::Positive(m.Ftce_codigo)},
        {"CODREDUZIDO", values::Positive(m.Fcodreduzido)},
        {"EMP_N_EMPENHO", values::Positive(m.Femp_n_empenho)},
        {"VALOR", m.Fvalor},
        {"USUARIO", values::Positive(m.Fusuario)},
        {"COC_CODIGO", values::Positive(m.Fcod_conta_corrente)},
        {"ID_LOTE", values::Positive(m.Fid_lote)}};
    const auto row =
        TIpcStorage::Returning(FConnection, IpcItemDotacaoDescontoDAODetail::kUpsert, bound);
    m.Fid = TIpcStorage::IntOf(row, "ID");
    return m;
}

bool TIpcItemDotacaoDescontoDAO::DeleteRecordById(int Aid) {
    return TIpcStorage::Delete(FConnection, "DELETE FROM IPC_ITEM_DOTACAO_DESCONTO WHERE ID = ?",
                               Aid);
}

bool TIpcItemDotacaoDescontoDAO::DeleteRecordByIdMaster(int Aid) {
    return TIpcStorage::Delete(FConnection,
                               "DELETE FROM IPC_ITEM_DOTACAO_DESCONTO WHERE ID_LOTE = ?", Aid);
}
