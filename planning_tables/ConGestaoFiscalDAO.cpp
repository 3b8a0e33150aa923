/*
 * Builds the SQL for fiscal-management records and their child rows: joined selects for the two
 * child lists, deletion of children by parent, the check for records already sent, and the read
 * and update around a send. ID_REMESSA links the last two: getGestaoFiscalDTO picks a record while
 * it is null or 0, setIdRemessa fills it, and after that the exclusion checks find the remittance
 * and refuse the delete.
 */
#include "planning_tables/ConGestaoFiscalDAO.hpp"

#include <stdexcept>

template class TBaseDAO<TConGestaoFiscalModelClass, TConGestaoFiscalArrayListClass>;
template class TBaseDAO<TConGestaoFiscalComponentesModelClass,
                        TConGestaoFiscalComponentesArrayListClass>;
template class TBaseDAO<TConGestaoFiscalPublicacaoModelClass,
                        TConGestaoFiscalPublicacaoArrayListClass>;

namespace ConGestaoFiscalDAODetail {

// Ends inside the subquery: SentEntries appends the condition and the closing parenthesis.
// Conditions can use the alias GFC, and records with a null ID_REMESSA match no remittance.
const char* const kSentSelect =
    " SELECT ESF.WS_PROTOCOLO"
    "   FROM ESFINGE_REMESSA ESF"
    "  WHERE ESF.ID IN (SELECT GFC.ID_REMESSA FROM CON_GESTAO_FISCAL GFC WHERE ";

// One entry per remittance the selected records were sent by.
TReturnError SentEntries(IConnection& AConnection, const std::string& ACondition,
                         const std::vector<TFieldValue>& AValues) {
    TReturnError result = TReturnError::New();
    try {
        std::shared_ptr<IDataSet> sent =
            AConnection.GetDataSet(std::string(kSentSelect) + ACondition + ")", false);
        // Numbering starts at 1, so the first value goes to :P1, as verificaExclusao's condition
        // expects. A condition that already contains its values comes with an empty vector and
        // binds nothing.
        for (size_t i = 0; i < AValues.size(); ++i)
            sent->addParameter("P" + std::to_string(i + 1), AValues[i]);
        sent->open();
        TClientDataSet& rows = sent->DataSet();
        // Runs once per remittance row, not per record: two selected records sent by the same
        // remittance give one entry.
        for (rows.First(); !rows.Eof(); rows.Next()) {
            result.status = false;
            result.add(nullptr, "DELETE",
                       "A Gestão Fiscal não pode ser excluída, pois já foi enviada para o "
                       "e-Sfinge pela remessa " +
                           rows.ValueByName("WS_PROTOCOLO").AsString() + ".");
        }
    } catch (const std::exception& e) {
        // Starts afresh so that entries gathered before the failure are dropped; the failed query
        // itself then counts as a refusal.
        result = TReturnError::New();
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}

bool DeleteChildRows(IConnection& AConnection, const char* ATable, int AIdGestao) {
    if (AIdGestao < 1)
        throw std::invalid_argument("ID de exclusão não informado.");
    // The table name is joined in as text, so callers must pass a fixed name, as both here do; the
    // id is bound. The result is true when at least one row went, and false is normal for a new
    // record without children.
    return AConnection.ExecuteSql(
               std::string("DELETE FROM ") + ATable + " WHERE ID_GESTAO_FISCAL = :ID_GESTAO_FISCAL",
               {TFieldValue(AIdGestao)}) > 0;
}

// Turns a model column into an expression usable in WHERE, where the select's aliases can't be
// relied on. For example, codigo_componente becomes TCL.CODIGO, while valor_componente falls
// through to the GFC prefix. A new column taken from TCL needs its own case, or it would be sought
// in GFC.
std::string ComponentColumn(const TModelField& AField) {
    if (AField.Column == "id_componente_lrf")
        return "TCL.ID";
    if (AField.Column == "codigo_componente")
        return "TCL.CODIGO";
    if (AField.Column == "nome" || AField.Column == "obrigatorio")
        return "TCL." + AField.Column;
    return "GFC." + AField.Column;
}

std::string PublicationColumn(const TModelField& AField) {
    // Repeats the expression of the publication select so that a filter compares with the text
    // being listed; change both together. A null type counts as 1 and gives the '01' text, and any
    // other type gives '02'.
    if (AField.Column == "relatorio_fiscal_descricao")
        return "IIF(COALESCE(GFP.TIPO_RELATORIO_FISCAL, 1) = 1, "
               "'01 - Relatório Resumido da Execução Orçamentária', "
               "'02 - Relatório de Gestão Fiscal')";
    // Code 3 with description "Site" becomes "03-Site", the same form the select returns.
    if (AField.Column == "tipo_comunicacao")
        return "LPAD(TTC.CODIGO, 2, '0') || '-' || TTC.DESCRICAO";
    return "GFP." + AField.Column;
}

}  // namespace ConGestaoFiscalDAODetail

TReturnError TConGestaoFiscalDAOClass::verificaExclusao(int AId) {
    return ConGestaoFiscalDAODetail::SentEntries(Connection(), "GFC.ID = :P1", {TFieldValue(AId)});
}

TReturnError TConGestaoFiscalDAOClass::verificaExclusaoSelecionados() {
    // The very condition the delete runs with (its values checked as numbers of the column or
    // quoted), so the check covers lists and ranges as the delete reads them.
    const std::string condition =
        FilterCondition(TConGestaoFiscalModelClass::ModelTable(), getHashCode());
    // Without a condition the subquery's WHERE would have nothing after it, so this returns before
    // any SQL is run.
    if (condition.empty())
        return TReturnError::New();
    return ConGestaoFiscalDAODetail::SentEntries(Connection(), condition, {});
}

std::string TConGestaoFiscalComponentesDAOClass::doGetSelectList() {
    // The filter is appended after the join, hence the column translation. The join is an inner
    // one, so a row is listed only when its component exists in TI_COMPONENTES_LRF.
    const std::string where = FilterInside(ConGestaoFiscalDAODetail::ComponentColumn);
    return " SELECT GFC.ID, GFC.ID_GESTAO_FISCAL, TCL.ID AS ID_COMPONENTE_LRF,"
           " GFC.VALOR_COMPONENTE, TCL.CODIGO AS CODIGO_COMPONENTE, TCL.NOME, TCL.OBRIGATORIO"
           "   FROM TI_COMPONENTES_LRF TCL  "
           "        JOIN CON_GESTAO_FISCAL_COMPONENTES GFC ON (GFC.ID_COMPONENTE_LRF = TCL.ID) " +
           where;
}

bool TConGestaoFiscalComponentesDAOClass::deleteByGestaoFiscal(int AIdGestao) {
    return ConGestaoFiscalDAODetail::DeleteChildRows(Connection(), "CON_GESTAO_FISCAL_COMPONENTES",
                                                     AIdGestao);
}

std::string TConGestaoFiscalPublicacaoDAOClass::doGetSelectList() {
    // Uses PublicationColumn because two listed columns are computed. A publication whose
    // communication type is null or unknown drops out through the inner join.
    const std::string where = FilterInside(ConGestaoFiscalDAODetail::PublicationColumn);
    return " SELECT GFP.ID, GFP.ID_GESTAO_FISCAL, GFP.TIPO_RELATORIO_FISCAL,"
           " GFP.ID_TIPO_COMUNICACAO, GFP.DATA_PUBLICACAO, GFP.DESCRICAO_VEICULO, GFP.URL,"
           " IIF(COALESCE(GFP.TIPO_RELATORIO_FISCAL, 1) = 1,"
           " '01 - Relatório Resumido da Execução Orçamentária',"
           " '02 - Relatório de Gestão Fiscal') AS RELATORIO_FISCAL_DESCRICAO,"
           " LPAD(TTC.CODIGO, 2, '0') || '-' || TTC.DESCRICAO AS TIPO_COMUNICACAO"
           "   FROM CON_GESTAO_FISCAL_PUBLICACAO GFP"
           "   JOIN TI_TIPO_COMUNICACAO TTC ON (GFP.ID_TIPO_COMUNICACAO = TTC.ID) " +
           where;
}

bool TConGestaoFiscalPublicacaoDAOClass::deleteByGestaoFiscal(int AIdGestao) {
    return ConGestaoFiscalDAODetail::DeleteChildRows(Connection(), "CON_GESTAO_FISCAL_PUBLICACAO",
                                                     AIdGestao);
}

std::shared_ptr<IDataSet> TConGestaoFiscalDAOClass::getGestaoFiscalDTO(int AExeAno, int AEntCodigo,
                                                                       int AId) {
    // Returns at most one unsent record, the one with the lowest id. An AId of 0 or less means any
    // record of that year and entity.
    auto rows = Connection().GetDataSet(
        std::string("SELECT FIRST 1 G.ID, G.EXE_ANO, G.BIMESTRE FROM CON_GESTAO_FISCAL G"
                    " WHERE G.EXE_ANO = :EXE_ANO AND G.ENT_CODIGO = :ENT_CODIGO"
                    " AND COALESCE(G.ID_REMESSA, 0) = 0") +
            (AId > 0 ? " AND G.ID = :ID" : "") + " ORDER BY G.ID",
        false);
    rows->addParameter("EXE_ANO", TFieldValue(AExeAno))
        .addParameter("ENT_CODIGO", TFieldValue(AEntCodigo));
    // The :ID marker is in the text only when AId is positive, so the binding must follow the same
    // test.
    if (AId > 0)
        rows->addParameter("ID", TFieldValue(AId));
    rows->open();
    return rows;
}

int TConGestaoFiscalDAOClass::getCodigoTipoComunicacao(int AIdTipoComunicacao) {
    auto rows = Connection().GetDataSet(
        "SELECT T.CODIGO FROM TI_TIPO_COMUNICACAO T WHERE T.ID = :ID", false);
    rows->addParameter("ID", TFieldValue(AIdTipoComunicacao)).open();
    TClientDataSet& row = rows->DataSet();
    // An unknown id and a type without a code both give kNullInt, so the caller can't tell them
    // apart.
    if (row.IsEmpty() || row.ValueByName("CODIGO").IsNull())
        return kNullInt;
    row.First();
    return static_cast<int>(row.ValueByName("CODIGO").AsInteger());
}

void TConGestaoFiscalDAOClass::setIdRemessa(int AIdRemessa, int AId, int AexeAno,
                                            int AEntCodigo) {
    // The markers are positional: the values follow the SQL order of remittance, year, entity and
    // id, which differs from the parameter order. Year and entity must match as well as the id, or
    // no row is updated.
    Connection().ExecuteSql(
        "UPDATE CON_GESTAO_FISCAL P SET P.ID_REMESSA = ?"
        " WHERE P.EXE_ANO = ? AND P.ENT_CODIGO = ? AND P.ID = ?",
        {TFieldValue(AIdRemessa), TFieldValue(AexeAno), TFieldValue(AEntCodigo),
         TFieldValue(AId)});
}
