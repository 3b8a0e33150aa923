/*
 * Lists, stores and clears the shortfalls of the appropriation balance check. Rows are scoped by
 * entity, exercise and month, the same three values that the list filters on and the delete takes.
 * The report's getSaldoDotacaoReport reads the same table.
 */
#include "domain/lots/IpcLoteValidaDAO.hpp"

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "domain/lots/IpcLoteStorage.hpp"
#include "framework/Filters.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace IpcLoteValidaDAODetail {

// USUARIO, FONTE and DESDOBRAMENTO are not in the MATCHING key: a second write for the same
// entity, exercise, appropriation and month replaces them in the existing row instead of adding
// another.
constexpr const char* kUpsert =
    "UPDATE OR INSERT INTO IPC_LOTE_VALIDA_SALDO_TEMP (ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO,"
    " DOTACAO, VLR_DOTACAO, VLR_TYN, VLR_DIFERENCA, COMPETENCIA, FONTE, DESDOBRAMENTO, LOTES,"
    " USUARIO)"
    " VALUES (:ENT_CODIGO, :EXE_ANO, :DES_CODREDUZIDO, :DOTACAO, :VLR_DOTACAO, :VLR_TYN,"
    " :VLR_DIFERENCA, :COMPETENCIA, :FONTE, :DESDOBRAMENTO, :LOTES, :USUARIO)"
    " MATCHING (ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, COMPETENCIA) RETURNING ID";

}  // namespace IpcLoteValidaDAODetail

std::shared_ptr<TIpcLoteValidaArrayList> TIpcLoteValidaDAO::getIpcLote(TRequestRef Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("VAL_ENT", dados.entidade);
    scope.Set("VAL_EXE", dados.exercicio);
    scope.Set("VAL_MES", dados.competencia);
    // The VAL_ names must match those bound in scope. The order refers to TMP, not V, so it
    // applies to the query the list reader puts around this SELECT.
    return TRegisterListRead::Read<TIpcLoteValida>(
        Req, FConnection,
        "SELECT V.* FROM IPC_LOTE_VALIDA_SALDO_TEMP V WHERE V.EXE_ANO = :VAL_EXE"
        " AND V.ENT_CODIGO = :VAL_ENT AND V.COMPETENCIA = :VAL_MES",
        kIpcLoteValidaArrayMember, TRegisterListRead::TListPaging::Paged, std::move(scope),
        " ORDER BY TMP.DES_CODREDUZIDO, TMP.ID");
}

// The action argument is ignored, since one statement covers both insert and update.
TIpcLoteValida& TIpcLoteValidaDAO::AppendEditRecord(TIpcLoteValida& AIpcLoteValida,
                                                    TTipoAcaoGravar, TRequestRef) {
    namespace values = TCreditorValues;
    TIpcLoteValida& m = AIpcLoteValida;
    const TIpcStorage::TValues bound = {
        {"ENT_CODIGO", values::Positive(m.Fent_codigo)},
        {"EXE_ANO", values::Positive(m.Fexe_ano)},
        {"DES_CODREDUZIDO", values::Positive(m.Fdes_codreduzido)},
        {"DOTACAO", values::Text(m.Fdotacao)},
        {"VLR_DOTACAO", m.Fvlr_dotacao},
        {"VLR_TYN", m.Fvlr_tyn},
        {"VLR_DIFERENCA", m.Fvlr_diferenca},
        {"COMPETENCIA", values::Positive(m.Fcompetencia)},
        {"FONTE", values::Text(m.Ffonte)},
        {"DESDOBRAMENTO", values::Text(m.Fdesdobramento)},
        {"LOTES", values::Text(m.Flotes)},
        {"USUARIO", values::PositiveOrZero(m.Fusuario)}};
    const auto row = TIpcStorage::Returning(FConnection, IpcLoteValidaDAODetail::kUpsert, bound);
    // The ID is known only after the statement has run; the caller's object is changed in place
    // and returned.
    m.Fid = TIpcStorage::IntOf(row, "ID");
    return m;
}

// False means there was nothing to delete, not that the statement failed.
bool TIpcLoteValidaDAO::DeleteRecordById(int AEntCodigo, int AExeAno, int AMes) {
    return FConnection.ExecuteSql(
               "DELETE FROM IPC_LOTE_VALIDA_SALDO_TEMP WHERE ENT_CODIGO = ? AND EXE_ANO = ?"
               " AND COMPETENCIA = ?",
               {AEntCodigo, AExeAno, AMes}) > 0;
}
