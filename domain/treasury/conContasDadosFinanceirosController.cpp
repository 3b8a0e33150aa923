#include "domain/treasury/conContasDadosFinanceirosController.hpp"

#include <stdexcept>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/treasury/TreasuryRequest.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

const TModelTable& TConContasDadosfinanceiros::ModelTable() {
    using T = TConContasDadosfinanceiros;
    static const TModelTable table = MakeModelTable<T>(
        "TConContasDadosfinanceiros", std::nullopt, std::nullopt,
        {JsonField(&T::Fagencia, "agencia", "agencia"),
         JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         Field(&T::Fcoc_dtencerramento, "coc_dtencerramento", "cocDtencerramento", fstDate),
         JsonField(&T::Fconta, "conta", "conta"),
         JsonField(&T::Fpnl_codigo_formatado, "pnl_codigo_formatado", "pnlCodigoFormatado"),
         JsonField(&T::Fpnl_codreduzido, "pnl_codreduzido", "pnlCodreduzido"),
         JsonField(&T::Fpnl_descricao, "pnl_descricao", "pnlDescricao")});
    return table;
}

std::shared_ptr<TConContasDadosfinanceirossList>
TconContasDadosFinanceirosDAO::getconContasDadosFinanceiros(TRequestRef Req, int AEntidade,
                                                            const std::string& ACaixa,
                                                            const std::string& AContaUg) {
    using namespace TTreasuryRequest;
    TLibFunctionsDatabase::TBoundValues values;
    std::string sql =
        " SELECT PNL_CODREDUZIDO, PNL_CODIGO_FORMATADO, PNL_DESCRICAO, AGENCIA, COC_CODIGO, CONTA,"
        " COC_DTENCERRAMENTO FROM CON_CONTAS_DADOS_FINANCEIROS(:DF_ENT, CAST(:DF_CAIXA AS"
        " VARCHAR(1)), :DF_EXE, CAST(:DF_CONTAUG AS VARCHAR(1))) D";
    if (PathHas(PathOf(Req), "fonte")) {
        const auto required = [&](const char* AName) {
            if (!QueryHas(Req, AName))
                throw std::invalid_argument(std::string("O Query Params ") + AName +
                                            " é obrigatório");
            return QueryTextNoCase(Req, AName);
        };
        const std::string data = required("data");
        const std::string fonte = required("fonterecursos");
        const auto desdobramento = TStrictNumber::ToInt64(required("desdobramento"));
        values.Set("DF_DATA", TCreditorValues::PtBrDate(data));
        values.Set("DF_FONTE", fonte);
        values.Set("DF_DESD", desdobramento ? static_cast<int>(*desdobramento) : 0);
        sql += " WHERE (D.COC_DTENCERRAMENTO IS NULL OR D.COC_DTENCERRAMENTO >= :DF_DATA)"
               " AND EXISTS (SELECT 1 FROM CON_CONTA_CORRENTE_FONTE F"
               " WHERE F.COC_CODIGO = D.COC_CODIGO"
               " AND F.FONTE_IDUSO || F.FONTE_RECURSOS = CAST(:DF_FONTE AS VARCHAR(20))"
               " AND F.DESDOBRAMENTO_FONTE = :DF_DESD)";
    }
    values.Set("DF_ENT", AEntidade);
    values.Set("DF_CAIXA", ACaixa);
    values.Set("DF_EXE", ContextOf(Req).exercicio);
    values.Set("DF_CONTAUG", AContaUg);
    // "data", "fonterecursos" and "desdobramento" choose the rows above, they filter nothing.
    return OpenList<TConContasDadosfinanceiros>(FConnection, Req, sql, values, false,
                                                kConContasDadosfinanceirossMember);
}

namespace conContasDadosFinanceirosDetail {

std::string Param(const THorseRequest& Req, const char* AName) {
    const auto it = Req.Params.find(AName);
    return it == Req.Params.end() ? std::string() : TAscii::Trim(it->second);
}

// "1" when the entity has a settings row and exists, unless it is of type 3 (a fund) whose
// setting USAR_CAIXA_FUNDOS is not 1.
std::string CashFlag(IConnection& AConnection, int AEntidade) {
    auto found = AConnection.GetDataSet(
        "SELECT FIRST 1 E.ENT_TIPO_ENTIDADE, S.USAR_CAIXA_FUNDOS FROM CON_ENTIDADE E"
        " JOIN CON_CONFIGURACOES S ON S.ENT_CODIGO = E.ENT_CODIGO WHERE E.ENT_CODIGO = :ENT",
        false);
    found->addParameter("ENT", AEntidade).open();
    if (found->DataSet().IsEmpty())
        return "0";
    found->DataSet().First();
    const TFieldValue tipo = found->DataSet().ValueByName("ENT_TIPO_ENTIDADE");
    const TFieldValue fundos = found->DataSet().ValueByName("USAR_CAIXA_FUNDOS");
    if (!tipo.IsNull() && tipo.AsInteger() == 3 && (fundos.IsNull() || fundos.AsInteger() != 1))
        return "0";
    return "1";
}

void List(THorseRequest& Req, THorseResponse& Res) {
    TKvDadosCompetencia dados = ContextOf(Req);
    int entidade = dados.entidade;
    const std::string entText = Param(Req, "entcodigo");
    if (!entText.empty()) {
        const auto value = TStrictNumber::ToInt64(entText);
        if (!value)
            throw std::invalid_argument("Código de entidade inválido: '" + entText + "'");
        entidade = static_cast<int>(*value);
    }
    // The entity comes from the path: one the user may act on.
    if (!TEntityAccess::RequireEntity(Req, Res, entidade))
        return;
    std::string contaUg = Param(Req, "contaug");
    if (contaUg.empty())
        contaUg = "S";
    auto connection = TRegisterResource::RequestConnection(Req);
    const std::string caixa = CashFlag(*connection, entidade);
    auto list = TconContasDadosFinanceirosDAO(*connection)
                    .getconContasDadosFinanceiros(Req, entidade, caixa, contaUg);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

}  // namespace conContasDadosFinanceirosDetail

void TconContasDadosFinanceirosController::Registry() {
    using namespace conContasDadosFinanceirosDetail;
    const std::string root = "api/v1/torvane/contabil/";
    const char* tag = "[TconContasDadosFinanceirosController.doList]";
    const char* failure = "Falha ao requisitar os dados financeiros";
    for (const char* path : {"condadosfinanceiros/:entcodigo/:contaug", "condadosfinanceiros/fonte"}) {
        const TRegisterRoute route =
            TRegisterResource::GuardedRoute(TRouteMethod::Get, root + path, tag, failure, List);
        TRegisterResource::AddRoute(route.Method, route.Path, route.Handler);
    }
}
