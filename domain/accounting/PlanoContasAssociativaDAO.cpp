#include "domain/accounting/PlanoContasAssociativaDAO.hpp"

#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace PlanoContasAssociativaDAODetail {

// The columns a save takes from the model, in statement order.
const char* const kTextColumns[] = {"ORCAMENTARIA",         "DEBITO",
                                    "CREDITO",              "DESCRICAO",
                                    "VPD_ANTECIPADA",       "RECONHECIDA_LIQUIDACAO",
                                    "RECONHECIDA_ARRECADACAO", "TIPO",
                                    "DEBITO_N_CIRCULANTE",  "CREDITO_N_CIRCULANTE"};
const char* const kIntegerColumns[] = {"ANO_REFERENCIA", "COD_EVENTO", "TIPO_UNIDADEG",
                                       "AUTOMATICA"};

// The natural key, as a condition that also matches null key columns.
constexpr const char* kSameKey =
    "ORCAMENTARIA IS NOT DISTINCT FROM :ORCAMENTARIA AND DEBITO IS NOT DISTINCT FROM :DEBITO"
    " AND CREDITO IS NOT DISTINCT FROM :CREDITO"
    " AND ANO_REFERENCIA IS NOT DISTINCT FROM :ANO_REFERENCIA"
    " AND COD_EVENTO IS NOT DISTINCT FROM :COD_EVENTO"
    " AND TIPO_UNIDADEG IS NOT DISTINCT FROM :TIPO_UNIDADEG";

// Binds the model's columns under their names: texts trimmed (empty as null), integers as
// they are (the no-value integer as null).
void BindModel(IDataSet& AStatement, const TPlanoContasAssociativa& P) {
    const std::string* texts[] = {&P.Forcamentaria, &P.Fdebito, &P.Fcredito, &P.Fdescricao,
                                  &P.Fvpd_antecipada, &P.Freconhecida_liquidacao,
                                  &P.Freconhecida_arrecadacao, &P.Ftipo,
                                  &P.Fdebito_n_circulante, &P.Fcredito_n_circulante};
    const int numbers[] = {P.Fano_referencia, P.Fcod_evento, P.Ftipo_unidadeg, P.Fautomatica};
    for (size_t i = 0; i < std::size(kTextColumns); ++i)
        AStatement.addParameter(kTextColumns[i], TCreditorValues::Text(*texts[i]));
    for (size_t i = 0; i < std::size(kIntegerColumns); ++i)
        AStatement.addParameter(kIntegerColumns[i], TCreditorValues::Integer(numbers[i]));
}

}  // namespace PlanoContasAssociativaDAODetail

std::shared_ptr<TPlanoContasAssociativasList>
TPlanoContasAssociativaDAO::getPlanoContasAssociativas(THorseRequest& Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    const std::string select =
        "SELECT PCA.ORCAMENTARIA, PCA.DEBITO, PCA.CREDITO, PCA.DESCRICAO, PCA.VPD_ANTECIPADA,"
        " PCA.RECONHECIDA_LIQUIDACAO, PCA.RECONHECIDA_ARRECADACAO, PCA.TIPO,"
        " PCA.DEBITO_N_CIRCULANTE, PCA.CREDITO_N_CIRCULANTE, PCA.ANO_REFERENCIA, PCA.COD_EVENTO,"
        " PCA.TIPO_UNIDADEG, PCA.AUTOMATICA, PCA.USUARIO, PCA.DATAMOD, PCA.USUARIO_SICOM,"
        " PCA.DATAMOD_SICOM, PCA.ID"
        " FROM PLANO_CONTAS_ASSOCIATIVA PCA WHERE PCA.ANO_REFERENCIA = :ANO_REFERENCIA";
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("ANO_REFERENCIA", TFieldValue(dados.exercicio));
    return TLibFunctionsDatabase::OpenModelList<TPlanoContasAssociativa>(
        Req, FConnection, select, kPlanoContasAssociativasMember, &Req.Query, std::move(scope));
}

TPlanoContasAssociativa& TPlanoContasAssociativaDAO::AppendEditRecord(
    TPlanoContasAssociativa& APlano, TTipoAcaoGravar ATipoAcaoGravar, THorseRequest& Req) {
    using namespace PlanoContasAssociativaDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    const TFieldValue user = TCreditorValues::Integer(dados.idusuario);

    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut && APlano.Fid >= 1) {
        // The row of its id takes the body's key columns too, so a changed key moves the row
        // instead of adding one; two rows never share a key.
        auto taken = FConnection.GetDataSet(
            std::string("SELECT FIRST 1 ID FROM PLANO_CONTAS_ASSOCIATIVA WHERE ") + kSameKey +
                " AND ID <> :ID",
            false);
        BindModel(*taken, APlano);
        taken->addParameter("ID", TFieldValue(APlano.Fid));
        taken->open();
        if (!taken->DataSet().IsEmpty())
            throw std::runtime_error(
                "Já existe um Plano de Contas Associativa com esta conta orçamentária, débito,"
                " crédito, ano de referência, evento e tipo de unidade gestora.");
        std::string assignments;
        for (const char* column : kTextColumns)
            assignments += std::string(assignments.empty() ? "" : ", ") + column + " = :" + column;
        for (const char* column : kIntegerColumns)
            assignments += std::string(", ") + column + " = :" + column;
        auto updated = FConnection.GetDataSet(
            "UPDATE PLANO_CONTAS_ASSOCIATIVA SET " + assignments +
                ", USUARIO = :USUARIO, USUARIO_SICOM = :USUARIO, DATAMOD = CURRENT_DATE,"
                " DATAMOD_SICOM = CURRENT_DATE WHERE ID = :ID RETURNING ID",
            false);
        BindModel(*updated, APlano);
        updated->addParameter("USUARIO", user);
        updated->addParameter("ID", TFieldValue(APlano.Fid));
        updated->open();
        TClientDataSet& row = updated->DataSet();
        if (row.IsEmpty() || (row.First(), row.ValueByName("ID").IsNull()))
            throw std::runtime_error("Plano Contas Associativa não encontrado.");
    } else {
        std::string columns;
        std::string marks;
        for (const char* column : kTextColumns) {
            columns += std::string(columns.empty() ? "" : ", ") + column;
            marks += std::string(marks.empty() ? ":" : ", :") + column;
        }
        for (const char* column : kIntegerColumns) {
            columns += std::string(", ") + column;
            marks += std::string(", :") + column;
        }
        auto stored = FConnection.GetDataSet(
            "UPDATE OR INSERT INTO PLANO_CONTAS_ASSOCIATIVA (" + columns +
                ", USUARIO, DATAMOD, USUARIO_SICOM, DATAMOD_SICOM) VALUES (" + marks +
                ", :USUARIO, CURRENT_DATE, :USUARIO, CURRENT_DATE)"
                " MATCHING (ORCAMENTARIA, DEBITO, CREDITO, ANO_REFERENCIA, COD_EVENTO,"
                " TIPO_UNIDADEG) RETURNING ID",
            false);
        BindModel(*stored, APlano);
        stored->addParameter("USUARIO", user);
        stored->open();
        TClientDataSet& row = stored->DataSet();
        if (!row.IsEmpty()) {
            row.First();
            APlano.Fid = static_cast<int>(row.ValueByName("ID").AsInteger());
        }
    }
    FConnection.ExecuteSql("EXECUTE PROCEDURE NCSP_ATUALIZA_ASSOCIATIVA");
    return APlano;
}

bool TPlanoContasAssociativaDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM PLANO_CONTAS_ASSOCIATIVA WHERE ID = ?",
                                  {TFieldValue(Aid)}) > 0;
}

TReturnError TPlanoContasAssociativaDAO::VerificaExclusao(int Aid) {
    TReturnError result;
    auto standard = FConnection.GetDataSet(
        "SELECT AUTOMATICA FROM PLANO_CONTAS_ASSOCIATIVA WHERE COALESCE(AUTOMATICA, 0) = 1"
        " AND ID = :ID",
        false);
    standard->addParameter("ID", TFieldValue(Aid)).open();
    if (!standard->DataSet().IsEmpty())
        result.add(nullptr, "DELETE", "Este registro é padrão e não pode ser excluído.");
    result.status = result.errorCount() == 0;
    return result;
}
