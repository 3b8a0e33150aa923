#include "domain/lots/IpcItemDAO.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "domain/lots/IpcLoteStorage.hpp"
#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace IpcItemDAODetail {

namespace values = TCreditorValues;

// A tax kind is a code from 0 up: 0 stays, only a value below it means none.
TFieldValue Kind(int AValue) { return AValue >= 0 ? TFieldValue(AValue) : TFieldValue(); }

constexpr const char* kUpsert =
    "UPDATE OR INSERT INTO IPC_ITEM (CDLOTE, IDSISTEMA, ANO, TPLOTE, CDITEM, COMPETENCIA,"
    " CIPIMPOSTO, CDIMPOSTO, VALORBASE, VALORPARCELA, NUMEROPARCELA, NUMERONOTA, SERIENOTA,"
    " TOTALPARCELA, DTLANCAMENTO, CONTRIBUINTE, CPF_CNPJ, CDRUBRICA, CDCONTACORRENTE,"
    " CDENTIDADECONTABIL, DTCREDITO, OBSERVACAO, ANOIMPOSTO, CIPIMPOSTOORIGEM, CDIMPOSTOORIGEM,"
    " CDOUTROS, PRINCIPAL, IDCANCELAMENTO, ID_LOTE)"
    " VALUES (:CDLOTE, :IDSISTEMA, :ANO, :TPLOTE, :CDITEM, :COMPETENCIA, :CIPIMPOSTO, :CDIMPOSTO,"
    " :VALORBASE, :VALORPARCELA, :NUMEROPARCELA, :NUMERONOTA, :SERIENOTA, :TOTALPARCELA,"
    " :DTLANCAMENTO, :CONTRIBUINTE, :CPF_CNPJ, :CDRUBRICA, :CDCONTACORRENTE,"
    " :CDENTIDADECONTABIL, :DTCREDITO, :OBSERVACAO, :ANOIMPOSTO, :CIPIMPOSTOORIGEM,"
    " :CDIMPOSTOORIGEM, :CDOUTROS, :PRINCIPAL, :IDCANCELAMENTO, :ID_LOTE)"
    " MATCHING (ID_LOTE, CDITEM) RETURNING ID, CDITEM";

}  // namespace IpcItemDAODetail

std::shared_ptr<TIpcItemArrayList> TIpcItemDAO::getIpcItem(TRequestRef Req) {
    return getIpcItem(Req, RequestQuery(Req));
}

std::shared_ptr<TIpcItemArrayList> TIpcItemDAO::getIpcItem(TRequestRef Req,
                                                           const TQueryDict& AFilter) {
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("ITM_ENT", dados.entidade);
    scope.Set("ITM_EXE", dados.exercicio);
    scope.Set("ITM_MES", dados.competencia);
    const std::string sql =
        "SELECT I.*, " + IpcImpostoNome("COALESCE(I.CIPIMPOSTOORIGEM, I.CIPIMPOSTO)") +
        " AS IMPOSTO FROM IPC_ITEM I WHERE I.CDENTIDADECONTABIL = :ITM_ENT"
        " AND I.ANO = :ITM_EXE AND I.COMPETENCIA = :ITM_MES";
    return TRegisterListRead::Read<TIpcItem>(Req, AFilter, FConnection, sql, kIpcItemArrayMember,
                                             TRegisterListRead::TListPaging::UnpagedOnDetail,
                                             std::move(scope), " ORDER BY TMP.CDITEM, TMP.ID");
}

TIpcItem& TIpcItemDAO::AppendEditRecord(TIpcItem& AIpcItem, TTipoAcaoGravar) {
    using namespace IpcItemDAODetail;
    const TIpcItem& m = AIpcItem;
    // An item without a bank account keeps -9999 (a negative account marks a receipt that is
    // not posted, and stays as given); one without a revenue heading keeps 0.
    const TFieldValue account =
        m.Fcdcontacorrente == kNullInt || m.Fcdcontacorrente == 0 ? TFieldValue(-9999)
                                                                  : TFieldValue(m.Fcdcontacorrente);
    const TIpcStorage::TValues bound = {
        {"CDLOTE", values::Positive(m.Fcdlote)},
        {"IDSISTEMA", values::Positive(m.Fidsistema)},
        {"ANO", values::Positive(m.Fano)},
        {"TPLOTE", values::Positive(m.Ftplote)},
        {"CDITEM", values::Positive(m.Fcditem)},
        {"COMPETENCIA", values::Positive(m.Fcompetencia)},
        {"CIPIMPOSTO", Kind(m.Fcipimposto)},
        {"CDIMPOSTO", values::Positive(m.Fcdimposto)},
        {"VALORBASE", m.Fvalorbase},
        {"VALORPARCELA", m.Fvalorparcela},
        {"NUMEROPARCELA", values::Positive(m.Fnumeroparcela)},
        {"NUMERONOTA", values::Positive(m.Fnumeronota)},
        {"SERIENOTA", values::Text(m.Fserienota)},
        {"TOTALPARCELA", m.Ftotalparcela == kNullInt ? 0.0 : static_cast<double>(m.Ftotalparcela)},
        {"DTLANCAMENTO", values::PtBrDate(m.Fdtlancamento)},
        {"CONTRIBUINTE", values::Text(m.Fcontribuinte)},
        {"CPF_CNPJ", values::Text(m.Fcpf_cnpj)},
        {"CDRUBRICA", values::PositiveOrZero(m.Fcdrubrica)},
        {"CDCONTACORRENTE", account},
        {"CDENTIDADECONTABIL", values::Positive(m.Fcdentidadecontabil)},
        {"DTCREDITO", values::PtBrDate(m.Fdtcredito)},
        {"OBSERVACAO", values::Text(m.Fobservacao)},
        {"ANOIMPOSTO", values::Positive(m.Fanoimposto)},
        {"CIPIMPOSTOORIGEM", Kind(m.Fcipimpostoorigem)},
        {"CDIMPOSTOORIGEM", values::Positive(m.Fcdimpostoorigem)},
        {"CDOUTROS", values::Positive(m.Fcdoutros)},
        {"PRINCIPAL", values::Positive(m.Fprincipal)},
        {"IDCANCELAMENTO", values::Positive(m.Fidcancelamento)},
        {"ID_LOTE", values::Positive(m.Fid_lote)}};
    const auto row = TIpcStorage::Returning(FConnection, kUpsert, bound);
    AIpcItem.Fid = TIpcStorage::IntOf(row, "ID");
    AIpcItem.Fcditem = TIpcStorage::IntOf(row, "CDITEM");
    return AIpcItem;
}

bool TIpcItemDAO::DeleteRecordById(int Aid) {
    return TIpcStorage::Delete(FConnection, "DELETE FROM IPC_ITEM WHERE ID = ?", Aid);
}

bool TIpcItemDAO::DeleteRecordByIdMaster(int Aid) {
    return TIpcStorage::Delete(FConnection, "DELETE FROM IPC_ITEM WHERE ID_LOTE = ?", Aid);
}

std::string TIpcItemDAO::getIpcItemCompetencia(TRequestRef Req, const std::string& Alotes,
                                               int Aidsistema) {
    TKvDadosCompetencia dados = ContextOf(Req);
    std::string answer = std::to_string(dados.competencia);
    {
        TLibFunctionsDatabase::TBoundValues bound;
        bound.Set("CMP_EXE", dados.exercicio);
        bound.Set("CMP_SIS", Aidsistema);
        std::string markers;
        size_t start = 0;
        while (start <= Alotes.size()) {
            const size_t comma = std::min(Alotes.find(',', start), Alotes.size());
            const std::string part = TAscii::Trim(Alotes.substr(start, comma - start));
            start = comma + 1;
            if (part.empty())
                continue;
            const auto code = TStrictNumber::ToInt64(part);
            if (!code || *code < INT32_MIN || *code > INT32_MAX)
                throw std::invalid_argument("Código de lote inválido: '" + part + "'");
            markers += (markers.empty() ? "" : ", ") + bound.Add(static_cast<int>(*code));
        }
        if (markers.empty())
            return "";
        auto data = FConnection.GetDataSet(
            "SELECT LIST(DISTINCT EXTRACT(MONTH FROM DTCREDITO), ',') AS MESES FROM IPC_ITEM"
            " WHERE ANO = :CMP_EXE AND IDSISTEMA = :CMP_SIS AND CDLOTE IN (" + markers + ")",
            false);
        bound.BindTo(*data);
        data->open();
        TClientDataSet& rows = data->DataSet();
        rows.First();
        if (!rows.Eof())
            answer = rows.ValueByName("MESES").IsNull() ? "" : rows.ValueByName("MESES").AsString();
    }
    return answer;
}
