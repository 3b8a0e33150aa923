#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "domain/document_flow/ChildRows.hpp"
#include "domain/liquidation/ConAdiantamento.hpp"

struct TReportParams;

// What the data access of the numbered documents of a liquidation (advances, per-diem, tickets
// and receipts) shares: their writes, numbers, lists, deletes and note queries.
namespace TLiqDocumento {

// Where a document table keeps its number.
struct TDocNumber {
    const char* Table = "";         // "CON_ADIANTAMENTO"
    const char* NumberColumn = "";  // "SOL_NUMERO"
    const char* Matching = "";      // the upsert's key: "SOL_NUMERO, EXE_ANO, ENT_CODIGO"
    // A column that is part of the key beside entity and exercise (the per-diem's origin), or
    // nullptr.
    const char* Origin = nullptr;
    // A condition of the table's own that limits the rows a new number is counted among
    // (the per-diem's "SISTEMA_INTEGRADO = 'N'"), or nullptr.
    const char* CountedAmong = nullptr;
};

// A time text bound as a time of day: null when blank; "Hora inválida '<text>'" for a text
// that is no time.
TFieldValue Time(const std::string& AText);

// The write of every column of AModel but the read-only ones, AUser as its user. Date members
// that hold only an empty date's mask are emptied first, so they are stored as null; any
// other text that names no day raises "Data inválida '<text>'".
TEmpRecords::TWrite Prepare(TModelBase& AModel, const std::vector<TEmpColumn>& AColumns, int AUser);

// Writes one numbered document with AWrite and gives the number it was stored under; AId gets
// the row's ID.
// - tpPut: the row of ANumber (or, with no number, of the number AId's row holds) is updated
//   through the upsert's key; with neither, the document is inserted as new.
// - tpPost: with AKeepGiven a number ANumber above 0 is kept while no row holds it, and the row
//   of the same liquidation (AIdLiquidacao) that holds it is updated; a number another
//   liquidation's row holds is never written over: the document takes the next free number
//   (greatest of the entity and exercise plus one, counted as ADoc says). A plain INSERT over
//   the table's unique key refuses a number a concurrent insert took, and the next is tried;
//   tables whose key holds an origin column hold the numbering of the table until the
//   caller's transaction ends.
int Save(IConnection& AConnection, const TDocNumber& ADoc, TEmpRecords::TWrite& AWrite,
         TTipoAcaoGravar ATipoAcaoGravar, int ANumber, bool AKeepGiven, int& AId,
         int AIdLiquidacao);

// Writes the numbered document ARow under the request's user: Prepare, AAddTo adding the
// columns it writes apart, then Save; ANumber becomes the number it was stored under.
template <class T>
T& Write(IConnection& AConnection, const TDocNumber& ADoc, T& ARow, TTipoAcaoGravar AAction,
         int& ANumber, bool AKeepGiven, TRequestRef Req,
         const std::function<void(TEmpRecords::TWrite&)>& AAddTo = {}) {
    TEmpRecords::TWrite write = Prepare(ARow, T::Columns(), ContextOf(Req).idusuario);
    if (AAddTo)
        AAddTo(write);
    ANumber =
        Save(AConnection, ADoc, write, AAction, ANumber, AKeepGiven, ARow.Fid, ARow.Fid_liquidacao);
    return ARow;
}

// Whether the list of the request is paged: every path but a detail ("/detalhe").
bool Paged(TRequestRef Req);

// The list of the documents: AInner (restricted by :LIQ_ENT and :LIQ_EXE, the request's entity
// and exercise) as a derived table filtered and ordered by the request's query keys (T's JSON
// names); nullptr when empty.
template <typename T>
std::shared_ptr<TModelListOf<T>> List(TRequestRef Req, IConnection& AConnection,
                                      const std::string& AInner, const char* AMember) {
    const TChildRows::TTable scope{.Entity = "LIQ_ENT", .Exercise = "LIQ_EXE"};
    return TEmpRecords::List<T>(Req, AConnection, AInner, AMember, TChildRows::Scope(scope, Req),
                                {}, Paged(Req));
}

// Deletes the rows of ATable whose ANumberColumn, EXE_ANO and ENT_CODIGO are the values given;
// true when one went.
bool DeleteNumber(IConnection& AConnection, const char* ATable, const char* ANumberColumn,
                  int ANumber, int AExeAno, int AEntCodigo);

// The rows of ATable ("CON_BILHETE") of the liquidation of the note's current row ARow: its
// commitment, entity and liquidation number, in the report's exercise. Raises "exercicio não
// informado." or "entidade não informada." when the report's request lacks them.
TEmpRecords::TQuery NoteRows(const TReportParams& Aparams, TClientDataSet& ARow,
                             const char* ATable);
// The same rows as ASelect ("SELECT ... FROM CON_DIARIA F ...", the table's alias F) reads them.
TEmpRecords::TQuery NoteRowsOf(const TReportParams& Aparams, TClientDataSet& ARow,
                               const std::string& ASelect);

}  // namespace TLiqDocumento

// The advances of the liquidations (CON_ADIANTAMENTO), for the liquidation's save, delete,
// detail and note, and the advances screen with its accountability: the list is of the
// request's entity and exercise with the label of their kind ("adtTipoDescricao") and
// "cfgPrestacaoContas", filtered and ordered by the query's keys, paged but on a detail path.
inline const TChildRows::TTable kConAdiantamentoRows{
    .Name = "CON_ADIANTAMENTO",
    .Member = kConAdiantamentosMember,
    .List =
        "SELECT L.SOL_NUMERO, L.EXE_ANO, L.ENT_CODIGO, L.ORG_CODIGO, L.UNI_CODIGO,"
        " L.EMP_N_EMPENHO, L.LIQ_NUMERO, L.PESS_MATRICULA, L.ADT_TIPO, L.ADT_DATA,"
        " L.ADT_DATALIMITE, L.ADT_VALOR, L.ADT_OBJETIVO, L.NDECRETO, L.ANO_DECRETO,"
        " L.LEI_NUMERO, L.LEI_ANO, L.USUARIO, L.DATAMOD, L.DATA_PRESTACAO_CONTAS,"
        " COALESCE(L.VALOR_PRESTACAO_CONTAS, 0) VALOR_PRESTACAO_CONTAS,"
        " L.APROVACAO_PRESTACAO_CONTAS, L.MOT_NAPROV_PRESTACAO_CONTAS,"
        " L.PROVIDENCIAS_PRESTACAO_CONTAS, L.CRE_CODIGO, L.ID_LIQUIDACAO, L.ID,"
        " CAST(CASE L.ADT_TIPO WHEN 0 THEN 'Material de Consumo' WHEN 1 THEN 'Serviço'"
        " WHEN 2 THEN 'Verba de Gabinete' END AS VARCHAR(30)) ADT_TIPODESCRICAO,"
        " CASE WHEN L.DATA_PRESTACAO_CONTAS IS NOT NULL"
        " AND EXTRACT(YEAR FROM L.DATA_PRESTACAO_CONTAS) = :LIQ_EXE THEN 'S' ELSE 'N' END"
        " CFG_PRESTACAO_CONTAS"
        " FROM CON_ADIANTAMENTO L WHERE L.EXE_ANO = :LIQ_EXE AND L.ENT_CODIGO = :LIQ_ENT",
    .Entity = "LIQ_ENT",
    .Exercise = "LIQ_EXE",
    .Paging = TChildRows::TPaging::NotOnDetail};

inline const TLiqDocumento::TDocNumber kConAdiantamentoNumber{"CON_ADIANTAMENTO", "SOL_NUMERO",
                                                              "SOL_NUMERO, EXE_ANO, ENT_CODIGO"};

class TConAdiantamentoDAO : public TChildRows::TDAO<TConAdiantamento> {
public:
    explicit TConAdiantamentoDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConAdiantamentoRows) {}

    auto getConLanAdiantamento(TRequestRef Req) { return List(Req); }
    auto getConLanAdiantamento(TRequestRef Req, const TQueryDict& AFilter) {
        return List(Req, AFilter);
    }
    // Writes the advance (TLiqDocumento::Save: a number sent with tpPost is kept while it is
    // free) with the request's user and today's date; sets id and sol_numero.
    TConAdiantamento& AppendEditRecord(TConAdiantamento& AConAdiantamento,
                                       TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
        return TLiqDocumento::Write(FConnection, kConAdiantamentoNumber, AConAdiantamento,
                                    ATipoAcaoGravar, AConAdiantamento.Fsol_numero, true, Req);
    }
    // Writes only the five accountability columns of the advance with the model's id.
    TConAdiantamento& EditRecordPrestacao(TConAdiantamento& AConAdiantamento);
    // Deletes the advances of the liquidation with that ID; true when any went.
    bool DeleteRecordByIdLiquidacao(int Aid) { return DeleteRecordByIdMaster(Aid); }
    // Clears the accountability of the advance with that ID (the row stays); true when it
    // changed a row.
    bool DeleteRecordByAdiantamento(int Aid);
    // The check before DeleteRecordByAdiantamento: refused under "protocolo" when the advance
    // has accounts. Status true when nothing refuses (also for an ID that matches no row); a
    // failure gives status false with its message under "undefined".
    TReturnError ValidaExclusao(int Aid);
    // The advances printed on the liquidation note's current row.
    TEmpRecords::TQuery getAdiantamentoNotaLiquidacaoReport(const TReportParams& Aparams,
                                                            TClientDataSet& ARow) {
        return TLiqDocumento::NoteRows(Aparams, ARow, "CON_ADIANTAMENTO");
    }
};

// The documents of the advances' accountability (CON_ADIANTAMENTO_DOC): the list is of the
// request's entity and exercise with their type label ("tipo"), filtered and ordered by the
// query's keys (JSON names of TConAdiantamentoDoc), paged but on a detail path.
inline const TChildRows::TTable kConAdiantamentoDocRows{
    .Name = "CON_ADIANTAMENTO_DOC",
    .Member = kConAdiantamentoDocsMember,
    .List =
        "SELECT L.ID, L.COD_ADIANT_DOC, L.SOL_NUMERO, L.ENT_CODIGO, L.EXE_ANO,"
        " L.PCADDOC_NUMDOCUMENTO, L.PCADDOC_TIPODOCUMENTO, L.PCADDOC_CPF_CNPJ, L.PCADDOC_CREDOR,"
        " L.PCADDOC_OBJETODESPESA, L.VALOR, L.PCADDOC_DATADOCUMENTO, L.ADT_LEGISLACAO,"
        " L.ID_ADIANTAMENTO,"
        " CAST(CASE L.PCADDOC_TIPODOCUMENTO WHEN 1 THEN '1-Nota Fiscal' WHEN 2 THEN '2-Recibo'"
        " WHEN 3 THEN '3-Cupom Fiscal' ELSE '9-Outro Documento' END AS VARCHAR(20)) TIPO"
        " FROM CON_ADIANTAMENTO_DOC L WHERE L.EXE_ANO = :LIQ_EXE AND L.ENT_CODIGO = :LIQ_ENT",
    .Entity = "LIQ_ENT",
    .Exercise = "LIQ_EXE",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .Matching = "COD_ADIANT_DOC, SOL_NUMERO, ENT_CODIGO, EXE_ANO",
    .ByMaster = "ID_ADIANTAMENTO"};

// Their data access, on the caller's connection and transaction; DeleteRecordByIdMaster deletes
// every document of the advance with that ID.
class TConAdiantamentDocDAO : public TChildRows::TDAO<TConAdiantamentoDoc> {
public:
    explicit TConAdiantamentDocDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConAdiantamentoDocRows) {}

    auto getIConAdiantamentoDoc(TRequestRef Req) { return List(Req); }
    auto getIConAdiantamentoDoc(TRequestRef Req, const TQueryDict& AFilter) {
        return List(Req, AFilter);
    }
    // Writes one document. tpPost numbers it within its exercise, entity and advance number
    // (greatest plus one; a number a concurrent save took is never written over nor repeated);
    // tpPut writes under the document's codAdiantDoc. Number, CPF/CNPJ, supplier and object
    // are stored as texts (empty ones as empty texts), the legal basis as null when empty.
    // Sets id and codAdiantDoc.
    TConAdiantamentoDoc& AppendEditRecord(TConAdiantamentoDoc& AConAdiantamentoDoc,
                                          TTipoAcaoGravar ATipoAcaoGravar);
};
