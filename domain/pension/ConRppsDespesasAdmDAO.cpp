#include "domain/pension/ConRppsDespesasAdmDAO.hpp"

#include <stdexcept>
#include <string>

#include "framework/ClientData.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConRppsDespesasAdmDAODetail {

// One row per line of the annex in the exercise, with the entity's entry when stored.
constexpr const char* kRows =
    "SELECT COALESCE(A.BCDA_CODIGO, B.LINHA) AS BCDA_CODIGO, B.LINHA_PAI, B.GRUPO, B.DETALHADO,"
    " B.DESCRICAO, B.LINHA_FILHA, COALESCE(A.DA_PERCENTUAL, 0) AS DA_PERCENTUAL,"
    " COALESCE(A.DA_VALOR, 0) AS DA_VALOR, A.ENT_CODIGO, A.EXE_ANO, A.ID, A.USUARIO, A.DATAMOD"
    " FROM LRF_BG_ANEXO_ITENS B"
    " LEFT JOIN CON_RPPS_DESPESAS_ADM A ON B.LINHA = A.BCDA_CODIGO AND B.EXE_ANO = A.EXE_ANO"
    " AND A.ENT_CODIGO = :DA_ENT"
    " WHERE B.ANEXO = 49 AND B.TIPO_ANEXO = 3 AND B.EXE_ANO = :DA_EXE";

constexpr const char* kUpsert =
    "UPDATE OR INSERT INTO CON_RPPS_DESPESAS_ADM"
    " (BCDA_CODIGO, ENT_CODIGO, EXE_ANO, DA_VALOR, USUARIO, DATAMOD, DA_PERCENTUAL)"
    " VALUES (:BCDA_CODIGO, :ENT_CODIGO, :EXE_ANO, :DA_VALOR, :USUARIO, CURRENT_DATE,"
    " :DA_PERCENTUAL)"
    " MATCHING (BCDA_CODIGO, ENT_CODIGO, EXE_ANO) RETURNING ID, BCDA_CODIGO";

// The saves of the annex, one at a time.
constexpr const char* kSaves = "RPPS_DESPESAS_ADM";

}  // namespace ConRppsDespesasAdmDAODetail

std::shared_ptr<TConRppsDespesasAdmsList> TConRppsDespesasAdmDAO::getConRppsDespesasAdm(
    TRequestRef Req) {
    using namespace ConRppsDespesasAdmDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("DA_ENT", dados.entidade);
    scope.Set("DA_EXE", dados.exercicio);
    const TQueryDict* query = Req.View() != nullptr ? &Req.View()->QueryValues() : nullptr;
    return TLibFunctionsDatabase::OpenModelList<TConRppsDespesasAdm>(
        Req, FConnection, kRows, kConRppsDespesasAdmsMember, query, std::move(scope),
        " ORDER BY BCDA_CODIGO");
}

TConRppsDespesasAdm& TConRppsDespesasAdmDAO::AppendEditRecord(TConRppsDespesasAdm& ADespesa,
                                                              TTipoAcaoGravar, TRequestRef Req) {
    using namespace ConRppsDespesasAdmDAODetail;
    TConRppsDespesasAdm& m = ADespesa;
    TKvDadosCompetencia dados = ContextOf(Req);
    {
        TNumbering::HoldNumbering(FConnection, kSaves);
        auto stored = FConnection.GetDataSet(kUpsert, false);
        stored->addParameter("BCDA_CODIGO", TFieldValue::IntegerOrNull(m.Fbcda_codigo))
            .addParameter("ENT_CODIGO", TFieldValue::IntegerOrNull(m.Fent_codigo))
            .addParameter("EXE_ANO", TFieldValue::IntegerOrNull(m.Fexe_ano))
            .addParameter("DA_VALOR", m.Fda_valor)
            .addParameter("USUARIO", TFieldValue::IntegerOrNull(dados.idusuario))
            .addParameter("DA_PERCENTUAL", m.Fda_percentual)
            .open();
        TClientDataSet& rows = stored->DataSet();
        if (!rows.IsEmpty()) {
            rows.First();
            m.Fid = static_cast<int>(rows.ValueByName("ID").AsInteger());
            m.Fbcda_codigo = static_cast<int>(rows.ValueByName("BCDA_CODIGO").AsInteger());
        }
    }
    m.Fusuario = dados.idusuario;
    return m;
}
