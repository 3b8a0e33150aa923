#include "domain/registers/ConNotasExplicativasDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/ClientData.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "framework/Paginate.hpp"
#include "framework/RowById.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConNotasExplicativasDAODetail {

constexpr const char* kTable = "CON_NOTAS_EXPLICATIVAS";

// The notes of :EXERCICIO and :ENTIDADE with their account's text in the chart of :VERSAO. The
// chart's year is 9999 before 2015, and for an exercise converged to the PCASP outside Mato
// Grosso; else the exercise's. Both joins are outer: a note is listed whatever the chart holds.
constexpr const char* kSelect =
    "SELECT A.ID, A.CODIGO, A.EXE_ANO, A.ENT_CODIGO, A.MES, A.PCASP_CODIGO, A.DESCRICAO,"
    " A.DATA_CADASTRO, A.DATA_INI, A.DATA_FIM, A.USUARIO, A.DATAMOD, P.ESPECIFICACAO"
    " FROM CON_NOTAS_EXPLICATIVAS A"
    " LEFT JOIN CON_EXERCICIO E ON E.EXE_ANO = A.EXE_ANO"
    " LEFT JOIN PLANO_CONTASPCASP P ON P.ETCE_CODIGO = A.PCASP_CODIGO"
    " AND P.VERSAO_ESTADO = :VERSAO"
    " AND P.EXE_ANO = IIF((E.CONVERGENCIA_PCASP = 1 AND P.VERSAO_ESTADO <> 'MT')"
    " OR A.EXE_ANO < 2015, 9999, A.EXE_ANO)"
    " WHERE A.EXE_ANO = :EXERCICIO AND A.ENT_CODIGO = :ENTIDADE";

// The notes of one exercise and entity, the scope of a note's number.
std::string NumberScope(int AExercise, int AEntity) {
    const auto term = [](const char* AColumn, int AValue) {
        return std::string(AColumn) +
               (AValue == kNullInt ? " IS NULL" : " = " + std::to_string(AValue));
    };
    return term("EXE_ANO", AExercise) + " AND " + term("ENT_CODIGO", AEntity);
}

}  // namespace ConNotasExplicativasDAODetail

std::shared_ptr<TConNotasExplicativassList> TConNotasExplicativasDAO::getNotasExplicativas(
    THorseRequest& Req) {
    using namespace TLibFunctionsDatabase;
    TKvDadosCompetencia dados = ContextOf(Req);
    const TModelTable& table = TConNotasExplicativas::ModelTable();
    const TQueryDict& query = Req.QueryValues();
    TBoundValues values;
    values.Set("EXERCICIO", dados.exercicio);
    values.Set("ENTIDADE", dados.entidade);
    values.Set("VERSAO", TLibFunctions::getVersaoEstado());
    TLibFunctionsDatabase::RequireNumberValues(table, &query);
    const std::string condition = getFilter(table, &query, false, values);
    std::string order;
    auto it = query.find("orderBy");
    if (it == query.end())
        it = query.find("orderby");
    if (it != query.end())
        order = MakeOrder(table, it->second);
    auto dataSet = getpaginateList(Req, FConnection, ConNotasExplicativasDAODetail::kSelect,
                                   condition, order, values);
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return nullptr;
    auto list = std::make_shared<TConNotasExplicativassList>(kConNotasExplicativassMember);
    FillRecordArray(rows, list->Items);
    const TKvpaginate paginate = GetPaginate(Req);
    list->Paginacao.Ftotal = paginate.Ftotal;
    list->Paginacao.Fpage = paginate.Fpage;
    return list;
}

TConNotasExplicativas& TConNotasExplicativasDAO::AppendEditRecord(
    TConNotasExplicativas& ANotasExplicativas, TTipoAcaoGravar ATipoAcaoGravar,
    THorseRequest& Req) {
    using namespace ConNotasExplicativasDAODetail;
    using namespace TRowById;
    TKvDadosCompetencia dados = ContextOf(Req);
    TConNotasExplicativas& n = ANotasExplicativas;
    if (n.Fent_codigo < 1 && dados.entidade > 0)
        n.Fent_codigo = dados.entidade;
    if (n.Fexe_ano < 1 && dados.exercicio > 0)
        n.Fexe_ano = dados.exercicio;
    const std::string scope = NumberScope(n.Fexe_ano, n.Fent_codigo);

    // No key guards the number: every save of a note holds the numbering until its transaction
    // ends, so two saves never take or claim one number at the same time.
    TNumbering::HoldNumbering(FConnection, kTable);
    std::optional<TStoredRow> stored;
    int number = kNullInt;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        number = TNumbering::NextNumber(FConnection, kTable, "CODIGO", scope);
    } else {
        // The row named by "id" is the one written, never another that holds the same number.
        stored = FindById(FConnection, kTable, "CODIGO", n.Fid);
        if (!stored)
            throw std::runtime_error("Nota Explicativa não encontrada.");
        number = n.Fcodigo > 0 ? n.Fcodigo : stored->Number;
        if (number < 1)
            number = TNumbering::NextNumber(FConnection, kTable, "CODIGO", scope);
        auto other = FConnection.GetDataSet("SELECT FIRST 1 ID FROM CON_NOTAS_EXPLICATIVAS WHERE " +
                                                scope + " AND CODIGO = :NUMERO AND ID <> :ID",
                                            false);
        other->addParameter("NUMERO", number).addParameter("ID", n.Fid).open();
        if (!other->DataSet().IsEmpty())
            throw std::runtime_error("Já existe a Nota Explicativa " + std::to_string(number) +
                                     " no exercício " + std::to_string(n.Fexe_ano) +
                                     " da entidade " + std::to_string(n.Fent_codigo) + ".");
    }

    const TColumnValues columns = {{"CODIGO", number},
                                   {"EXE_ANO", TCreditorValues::Integer(n.Fexe_ano)},
                                   {"ENT_CODIGO", TCreditorValues::Integer(n.Fent_codigo)},
                                   {"MES", TCreditorValues::Integer(n.Fmes)},
                                   {"PCASP_CODIGO", TCreditorValues::Text(n.Fpcasp_codigo)},
                                   {"DESCRICAO", TCreditorValues::Text(n.Fdescricao)},
                                   {"DATA_CADASTRO", TCreditorValues::Date(n.Fdata_cadastro)},
                                   {"DATA_INI", TCreditorValues::Date(n.Fdata_ini)},
                                   {"DATA_FIM", TCreditorValues::Date(n.Fdata_fim)},
                                   {"USUARIO", TCreditorValues::NoneAtZero(dados.idusuario)}};
    if (stored)
        UpdateRow(FConnection, kTable, n.Fid, columns);
    else
        n.Fid = InsertRow(FConnection, kTable, columns);
    n.Fcodigo = number;
    return n;
}

bool TConNotasExplicativasDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CON_NOTAS_EXPLICATIVAS WHERE ID = ?", {Aid}) > 0;
}
