#include "domain/lots/IpcItemDotacaoDAO.hpp"

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "domain/lots/IpcLoteStorage.hpp"
#include "framework/Filters.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace IpcItemDotacaoDAODetail {

constexpr const char* kUpsert =
    "UPDATE OR INSERT INTO IPC_ITEM_DOTACAO (CDLOTE, IDSISTEMA, ANO, TPLOTE, CDITEM, COMPETENCIA,"
    " TIPO_FOLHA, NUM_FOLHA, NUM_SEQ, ENT_CODIGO, COD_REDUZIDO, DOTACAO, SUB_ELEMENTO,"
    " FONTE_RECURSO, DESDOBRAMENTO_FONTE, CREDOR, HISTORICO, VALOR, FOL_DESCRICAO, FOL_QTD_FUNC,"
    " FOL_VALOR_BRUTO, FOL_VALOR_DESCONTOS, FOL_VALOR_LIQUIDO, EMP_N_EMPENHO, DTLANCAMENTO,"
    " PROV_CODIGO, COD_GENERO_DESP, CHAVE, COD_CONTA_CORRENTE, ID_LOTE)"
    " VALUES (:CDLOTE, :IDSISTEMA, :ANO, :TPLOTE, :CDITEM, :COMPETENCIA, :TIPO_FOLHA, :NUM_FOLHA,"
    " :NUM_SEQ, :ENT_CODIGO, :COD_REDUZIDO, :DOTACAO, :SUB_ELEMENTO, :FONTE_RECURSO,"
    " :DESDOBRAMENTO_FONTE, :CREDOR, :HISTORICO, :VALOR, :FOL_DESCRICAO, :FOL_QTD_FUNC,"
    " :FOL_VALOR_BRUTO, :FOL_VALOR_DESCONTOS, :FOL_VALOR_LIQUIDO, :EMP_N_EMPENHO,"
    " :DTLANCAMENTO, :PROV_CODIGO, :COD_GENERO_DESP, :CHAVE, :COD_CONTA_CORRENTE, :ID_LOTE)"
    " MATCHING (ID_LOTE, CDITEM, COMPETENCIA) RETURNING ID";

}  // namespace IpcItemDotacaoDAODetail

std::shared_ptr<TIpcItemDotacaoArrayList> TIpcItemDotacaoDAO::getIpcItemDotacao(TRequestRef Req) {
    return getIpcItemDotacao(Req, RequestQuery(Req));
}

std::shared_ptr<TIpcItemDotacaoArrayList> TIpcItemDotacaoDAO::getIpcItemDotacao(
    TRequestRef Req, const TQueryDict& AFilter) {
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("DOT_ENT", dados.entidade);
    scope.Set("DOT_EXE", dados.exercicio);
    scope.Set("DOT_MES", dados.competencia);
    return TRegisterListRead::Read<TIpcItemDotacao>(
        Req, AFilter, FConnection,
        "SELECT D.* FROM IPC_ITEM_DOTACAO D WHERE D.ENT_CODIGO = :DOT_ENT AND D.ANO = :DOT_EXE"
        " AND D.COMPETENCIA = :DOT_MES",
        kIpcItemDotacaoArrayMember, TRegisterListRead::TListPaging::UnpagedOnDetail,
        std::move(scope), " ORDER BY TMP.CDITEM, TMP.ID");
}

TIpcItemDotacao& TIpcItemDotacaoDAO::AppendEditRecord(TIpcItemDotacao& AIpcItemDotacao,
                                                      TTipoAcaoGravar, TRequestRef) {
    namespace values = TCreditorValues;
    TIpcItemDotacao& m = AIpcItemDotacao;
    const TIpcStorage::TValues bound = {
        {"CDLOTE", values::Positive(m.Fcdlote)},
        {"IDSISTEMA", values::Positive(m.Fidsistema)},
        {"ANO", values::Positive(m.Fano)},
        {"TPLOTE", values::Positive(m.Ftplote)},
        {"CDITEM", values::Positive(m.Fcditem)},
        {"COMPETENCIA", values::Positive(m.Fcompetencia)},
        {"TIPO_FOLHA", values::PositiveOrZero(m.Ftipo_folha)},
        {"NUM_FOLHA", values::Positive(m.Fnum_folha)},
        {"NUM_SEQ", values::Positive(m.Fnum_seq)},
        {"ENT_CODIGO", values::Positive(m.Fent_codigo)},
        {"COD_REDUZIDO", values::Positive(m.Fcod_reduzido)},
        {"DOTACAO", values::Text(m.Fdotacao)},
        {"SUB_ELEMENTO", values::Text(TIpcStorage::SubElemento(m.Fsub_elemento))},
        {"FONTE_RECURSO", values::Text(m.Ffonte_recurso)},
        {"DESDOBRAMENTO_FONTE", values::PositiveOrZero(m.Fdesdobramento_fonte)},
        {"CREDOR", values::Positive(m.Fcredor)},
        {"HISTORICO", values::Text(m.Fhistorico)},
        {"VALOR", m.Fvalor},
        {"FOL_DESCRICAO", values::Text(m.Ffol_descricao)},
        {"FOL_QTD_FUNC", values::Positive(m.Ffol_qtd_func)},
        {"FOL_VALOR_BRUTO", m.Ffol_valor_bruto},
        {"FOL_VALOR_DESCONTOS", m.Ffol_valor_descontos},
        {"FOL_VALOR_LIQUIDO", m.Ffol_valor_liquido},
        {"EMP_N_EMPENHO", values::Positive(m.Femp_n_empenho)},
        {"DTLANCAMENTO", values::PtBrDate(m.Fdtlancamento)},
        {"PROV_CODIGO", values::Positive(m.Fprov_codigo)},
        {"COD_GENERO_DESP", values::Positive(m.Fcod_genero_desp)},
        {"CHAVE", values::Text(m.Fchave)},
        {"COD_CONTA_CORRENTE", values::Positive(m.Fcod_conta_corrente)},
        {"ID_LOTE", values::Positive(m.Fid_lote)}};
    const auto row = TIpcStorage::Returning(FConnection, IpcItemDotacaoDAODetail::kUpsert, bound);
    m.Fid = TIpcStorage::IntOf(row, "ID");
    return m;
}

bool TIpcItemDotacaoDAO::DeleteRecordById(int Aid) {
    return TIpcStorage::Delete(FConnection, "DELETE FROM IPC_ITEM_DOTACAO WHERE ID = ?", Aid);
}

bool TIpcItemDotacaoDAO::DeleteRecordByIdMaster(int Aid) {
    return TIpcStorage::Delete(FConnection, "DELETE FROM IPC_ITEM_DOTACAO WHERE ID_LOTE = ?", Aid);
}
