#include "domain/liquidation/ConAdiantamentoDAO.hpp"

#include <optional>
#include <stdexcept>

#include "domain/commitments/NoteHeaders.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Numbering.hpp"

namespace ConAdiantamentoDAODetail {

// The value AWrite binds under AName (null when it binds none).
TFieldValue ValueOf(const TEmpRecords::TWrite& AWrite, const std::string& AName) {
    for (const auto& [name, value] : AWrite.Values.Values())
        if (name == AName)
            return value;
    return TFieldValue();
}

// "EXE_ANO = 2024 AND ENT_CODIGO = 1" of the written integers of AColumns (IS NULL for none).
std::string NumberScope(const TEmpRecords::TWrite& AWrite,
                        std::initializer_list<const char*> AColumns = {"EXE_ANO", "ENT_CODIGO"}) {
    std::string scope;
    for (const char* column : AColumns) {
        const TFieldValue value = ValueOf(AWrite, column);
        scope += std::string(scope.empty() ? "" : " AND ") + column +
                 (value.IsNull() ? " IS NULL" : " = " + std::to_string(value.AsInteger()));
    }
    return scope;
}

// The ID_LIQUIDACAO of the row that holds ANumber in the written entity and exercise (and
// origin), or nothing when no row holds it.
std::optional<int> Holder(IConnection& AConnection, const TLiqDocumento::TDocNumber& ADoc,
                          const TEmpRecords::TWrite& AWrite, int ANumber) {
    std::string sql = std::string("SELECT FIRST 1 ID_LIQUIDACAO FROM ") + ADoc.Table + " WHERE " +
                      ADoc.NumberColumn +
                      " = :NUMERO AND EXE_ANO IS NOT DISTINCT FROM :EXE"
                      " AND ENT_CODIGO IS NOT DISTINCT FROM :ENT";
    if (ADoc.Origin != nullptr)
        sql += std::string(" AND ") + ADoc.Origin + " IS NOT DISTINCT FROM :ORIGEM";
    auto row = AConnection.GetDataSet(sql, false);
    row->addParameter("NUMERO", ANumber)
        .addParameter("EXE", ValueOf(AWrite, "EXE_ANO"))
        .addParameter("ENT", ValueOf(AWrite, "ENT_CODIGO"));
    if (ADoc.Origin != nullptr)
        row->addParameter("ORIGEM", ValueOf(AWrite, ADoc.Origin));
    row->open();
    if (row->DataSet().IsEmpty())
        return std::nullopt;
    return TChildRows::Returned(row, "ID_LIQUIDACAO", kNullInt);
}

// The number the row AId holds, 0 when there is none.
int StoredNumber(IConnection& AConnection, const TLiqDocumento::TDocNumber& ADoc, int AId) {
    const int number = TChildRows::Returned(
        TDocumentFlow::Opened(AConnection,
                              std::string("SELECT ") + ADoc.NumberColumn + " AS NUMERO FROM " +
                                  ADoc.Table + " WHERE ID = :ID",
                              {{"ID", TFieldValue(AId)}}),
        "NUMERO", 0);
    return number < 1 ? 0 : number;
}

}  // namespace ConAdiantamentoDAODetail

namespace TLiqDocumento {

TFieldValue Time(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    if (text.empty())
        return TFieldValue();
    auto moment = TryStrToDateTime(text);
    if (!moment)
        moment = TryStrToTime(text);
    if (!moment)
        throw std::invalid_argument("Hora inválida '" + AText + "'");
    return TFieldValue(*moment);
}

TEmpRecords::TWrite Prepare(TModelBase& AModel, const std::vector<TEmpColumn>& AColumns,
                            int AUser) {
    for (const TEmpColumn& column : AColumns) {
        if (column.Rule != TEmpWrite::Date)
            continue;
        const TFieldValue value = column.Line.Get(AModel);
        if (!value.IsNull() && TLiquidationDates::IsBlank(value.AsString()))
            column.Line.Set(AModel, TFieldValue(std::string()));
    }
    return TEmpRecords::Prepare(AModel, AColumns, true, AUser);
}

int Save(IConnection& AConnection, const TDocNumber& ADoc, TEmpRecords::TWrite& AWrite,
         TTipoAcaoGravar ATipoAcaoGravar, int ANumber, bool AKeepGiven, int& AId,
         int AIdLiquidacao) {
    using namespace ConAdiantamentoDAODetail;
    int number = ANumber < 1 ? 0 : ANumber;  // 0 and the no-value integer: none
    // The document under ANumero, through the upsert's key (a plain INSERT without one).
    const auto write = [&](int ANumero, const char* AMatching) {
        AWrite.Set(ADoc.NumberColumn, TFieldValue(ANumero));
        AId = TChildRows::Returned(
            TEmpRecords::Run(AConnection, ADoc.Table, AWrite, AMatching, "ID"), "ID", AId);
        return ANumero;
    };
    const auto upsert = [&](int ANumero) { return write(ANumero, ADoc.Matching); };
    const auto insert = [&](int ANumero) { write(ANumero, ""); };

    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut) {
        if (number < 1 && AId > 0)
            number = StoredNumber(AConnection, ADoc, AId);
        if (number > 0)
            return upsert(number);
    }
    // Rows whose key holds an origin column that may be null are not guarded by the key:
    // their inserts take the numbering one after the other.
    if (ADoc.Origin != nullptr)
        TNumbering::HoldNumbering(AConnection, ADoc.Table);
    if (AKeepGiven && number > 0) {
        const std::optional<int> holder = Holder(AConnection, ADoc, AWrite, number);
        if (!holder) {
            try {
                insert(number);
                return number;
            } catch (const TDatabaseError& e) {
                if (!e.IsUniqueViolation())
                    throw;
            }
        } else if (AIdLiquidacao > 0 && *holder == AIdLiquidacao) {
            return upsert(number);
        }
    }
    std::string scope = NumberScope(AWrite);
    if (ADoc.CountedAmong != nullptr)
        scope += std::string(" AND ") + ADoc.CountedAmong;
    if (ADoc.Origin == nullptr)
        return TNumbering::InsertWithNextNumber(AConnection, ADoc.Table, ADoc.NumberColumn, insert,
                                                scope);
    // Counted among some rows only, the next number may be one a row of another origin holds:
    // it is stepped over.
    int next = TNumbering::NextNumber(AConnection, ADoc.Table, ADoc.NumberColumn, scope);
    while (Holder(AConnection, ADoc, AWrite, next)) ++next;
    insert(next);
    return next;
}

bool Paged(TRequestRef Req) {
    return Req.View() != nullptr && !TChildRows::IsDetail(Req);
}

bool DeleteNumber(IConnection& AConnection, const char* ATable, const char* ANumberColumn,
                  int ANumber, int AExeAno, int AEntCodigo) {
    return AConnection.ExecuteSql(
               std::string("DELETE FROM ") + ATable + " WHERE " + ANumberColumn +
                   " = ? AND EXE_ANO = ? AND ENT_CODIGO = ?",
               {TFieldValue(ANumber), TFieldValue(AExeAno), TFieldValue(AEntCodigo)}) > 0;
}

TEmpRecords::TQuery NoteRows(const TReportParams& Aparams, TClientDataSet& ARow,
                             const char* ATable) {
    return NoteRowsOf(Aparams, ARow, std::string("SELECT F.* FROM ") + ATable + " F");
}

TEmpRecords::TQuery NoteRowsOf(const TReportParams& Aparams, TClientDataSet& ARow,
                               const std::string& ASelect) {
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TEmpRecords::TQuery query;
    query.Sql = ASelect +
                " WHERE F.EMP_N_EMPENHO = :EMP AND F.ENT_CODIGO = :ENT AND F.EXE_ANO = :EXE"
                " AND F.LIQ_NUMERO = :LIQ";
    query.Values.Set("EMP", TEmpNote::RowInt(ARow, "EMP_N_EMPENHO"));
    query.Values.Set("ENT", TEmpNote::RowInt(ARow, "ENT_CODIGO"));
    query.Values.Set("EXE", headers.Exercicio);
    query.Values.Set("LIQ", TEmpNote::RowInt(ARow, "LIQ_NUMERO"));
    return query;
}

}  // namespace TLiqDocumento

TConAdiantamento& TConAdiantamentoDAO::EditRecordPrestacao(TConAdiantamento& AConAdiantamento) {
    TConAdiantamento& m = AConAdiantamento;
    const TEmpRecords::TWrite write = TLiqDocumento::Prepare(m, TConAdiantamento::Columns(), 0);
    std::string sets;
    std::vector<TFieldValue> values;
    for (const TEmpColumn& column : TConAdiantamento::AccountabilityColumns()) {
        const std::string name = TAscii::Upper(column.Line.Column);
        sets += (sets.empty() ? "" : ", ") + name + " = ?";
        values.push_back(ConAdiantamentoDAODetail::ValueOf(write, name));
    }
    values.push_back(TFieldValue(m.Fid));
    FConnection.ExecuteSql("UPDATE CON_ADIANTAMENTO SET " + sets + " WHERE ID = ?", values);
    return m;
}

bool TConAdiantamentoDAO::DeleteRecordByAdiantamento(int Aid) {
    std::string sets;
    for (const TEmpColumn& column : TConAdiantamento::AccountabilityColumns())
        sets += (sets.empty() ? "" : ", ") + TAscii::Upper(column.Line.Column) + " = NULL";
    return Execute("UPDATE CON_ADIANTAMENTO SET " + sets + " WHERE ID = ?", Aid) > 0;
}

TReturnError TConAdiantamentoDAO::ValidaExclusao(int Aid) {
    return TDocumentFlow::Rules([&](TReturnError& result) {
        const auto row = TDocumentFlow::FirstRow(
            FConnection, "SELECT DATA_PRESTACAO_CONTAS FROM CON_ADIANTAMENTO WHERE ID = :ID",
            {{"ID", TFieldValue(Aid)}});
        if (row && !row->DataSet().ValueByName("DATA_PRESTACAO_CONTAS").IsNull())
            result.add(nullptr, "protocolo",
                       "Não é possível realizar a exclusão, pois existe Prestação de Contas"
                       " de Adiantamento  vinculado.");
    });
}

TConAdiantamentoDoc& TConAdiantamentDocDAO::AppendEditRecord(
    TConAdiantamentoDoc& AConAdiantamentoDoc, TTipoAcaoGravar ATipoAcaoGravar) {
    TConAdiantamentoDoc& d = AConAdiantamentoDoc;
    TEmpRecords::TWrite write = TLiqDocumento::Prepare(d, TConAdiantamentoDoc::Columns(), 0);
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut && d.Fcod_adiant_doc > 0) {
        write.Set("COD_ADIANT_DOC", TFieldValue(d.Fcod_adiant_doc));
        return Upsert(d, write);
    }
    // Numbered among the documents of its exercise, entity and advance number.
    d.Fcod_adiant_doc = TNumbering::InsertWithNextNumber(
        FConnection, FTable.Name, "COD_ADIANT_DOC",
        [&](int ANumber) {
            write.Set("COD_ADIANT_DOC", TFieldValue(ANumber));
            d.Fid = TChildRows::Returned(Run(write, "", "ID"), "ID", d.Fid);
        },
        ConAdiantamentoDAODetail::NumberScope(write, {"EXE_ANO", "ENT_CODIGO", "SOL_NUMERO"}));
    return d;
}
