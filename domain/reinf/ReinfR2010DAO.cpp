#include "domain/reinf/ReinfR2010DAO.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "domain/reinf/ReinfPeriodFilter.hpp"
#include "framework/Ascii.hpp"
#include "framework/ModelList.hpp"
#include "framework/TextHelpers.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace ReinfR2010DAODetail {

constexpr const char* kRows =
    "SELECT EVT.ID, EVT.REINF_ID, EVT.ENT_CODIGO, EVT.STATUS, EVT.CAD_USUARIO_ID, EVT.CAD_DATA,"
    " EVT.MOD_USUARIO_ID, EVT.MOD_DATA, EVT.EVE_INDRETIF, EVT.EVE_NRRECIBO, EVT.EVE_PERAPUR,"
    " EVT.EVE_TPAMB, EVT.EVE_PROCEMI, EVT.EVE_VERPROC, EVT.EMP_TPINSC, EVT.EMP_NRINSC,"
    " EVT.EST_TPINSCESTAB, EVT.EST_NRINSCESTAB, EVT.EST_INDOBRA, EVT.IPS_CNPJPRESTADOR,"
    " EVT.IPS_VLRTOTALBRUTO, EVT.IPS_VLRTOTALBASERET, EVT.IPS_VLRTOTALRETPRINC,"
    " EVT.IPS_VLRTOTALRETADIC, EVT.IPS_VLRTOTALNRETPRINC, EVT.IPS_VLRTOTALNRETADIC,"
    " EVT.IPS_INDCPRB, EVT.WS_DATA_RECEPCAO, EVT.WS_PROTOCOLO, EVT.WS_RECIBO, EVT.WS_EVENTO_ID,"
    " EVT.REINF_R2010_ID FROM REINF_R2010 EVT WHERE EVT.ENT_CODIGO = :ENT_CODIGO";

// Texts from the request are compared as VARCHAR(100), so that a longer value matches nothing
// instead of overflowing the column's width.

// The R-2010 receipt first, explicitly: ORDEM keeps it ahead of the R-2055 one.
constexpr const char* kRecibo =
    "SELECT R.ORDEM, R.WS_RECIBO FROM ("
    "SELECT 1 AS ORDEM, E.WS_RECIBO FROM (SELECT FIRST 1 EVT.WS_RECIBO FROM REINF_R2010 EVT"
    " WHERE EVT.EVE_PERAPUR = CAST(:PERIODO AS VARCHAR(100)) AND EVT.IPS_CNPJPRESTADOR = "
    "CAST(:CNPJCPF AS VARCHAR(100))"
    " AND EVT.EST_NRINSCESTAB = CAST(:CNPJ_ENTIDADE AS VARCHAR(100))"
    " AND NOT EXISTS(SELECT 1 FROM REINF_R9000 X WHERE X.INF_TPEVENTO = 'R-2010'"
    " AND X.REINF_EVT_ID = EVT.ID)"
    " ORDER BY EVT.ID DESC) E"
    " UNION ALL "
    "SELECT 2 AS ORDEM, P.WS_RECIBO FROM (SELECT FIRST 1 EVT.WS_RECIBO FROM REINF_R2055 EVT"
    " WHERE EVT.EVE_PERAPUR = CAST(:PERIODO AS VARCHAR(100)) AND EVT.EMP_NRINSC = "
    "CAST(:CNPJ_ENTIDADE AS VARCHAR(100))"
    " AND EVT.PRD_NRINSCPROD = CAST(:CNPJCPF AS VARCHAR(100))"
    " AND NOT EXISTS(SELECT 1 FROM REINF_R9000 X WHERE X.INF_TPEVENTO = 'R-2055'"
    " AND X.REINF_EVT_ID = EVT.ID)"
    " ORDER BY EVT.ID DESC) P"
    ") R ORDER BY R.ORDEM";

// One invoice table's matching invoices with the event they link to.
std::string InvoicesOf(const char* ATable) {
    return std::string(
               "SELECT NF.EVE_NRRECIBO, COALESCE((SELECT MAX(R.ID) FROM REINF_R2010 R"
               " WHERE R.REINF_R2010_ID = NF.REINF_R2010_ID), (SELECT MAX(P.ID) FROM REINF_R2055 P"
               " WHERE P.REINF_R2055_ID = NF.REINF_R2010_ID), NF.REINF_R2010_ID) AS IDREINF,"
               " COALESCE(NF.STATUS, 1101) AS STATUS FROM ") +
           ATable +
           " NF WHERE FI_RETORNA_NUMERO(NF.CG_IDENTIFICACAO) = CAST(:CNPJCPF AS VARCHAR(100))"
           " AND NF.NOT_SERIE = CAST(:SERIE AS VARCHAR(100)) AND NF.NOT_NUMERO = CAST(:NOTANUMERO "
           "AS VARCHAR(100))";
}

// The path parameter AName, trimmed; raises "O Parâmetro <name> é obrigatório" when absent.
std::string Required(const THorseRequest& Req, const char* AName) {
    const auto found = Req.Params.find(AName);
    if (found == Req.Params.end())
        throw std::invalid_argument(std::string("O Parâmetro ") + AName + " é obrigatório");
    return TAscii::Trim(found->second);
}

}  // namespace ReinfR2010DAODetail

std::shared_ptr<TReinfR2010sList> TreinfR2010DAO::getreinfR2010(THorseRequest& Req) {
    using namespace ReinfR2010DAODetail;
    const TQueryDict query = TReinfPeriodFilter::WithPeriods(Req.QueryValues());
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("ENT_CODIGO", TFieldValue(ContextOf(Req).entidade));
    return TLibFunctionsDatabase::OpenModelList<TReinfR2010>(
        Req, FConnection, kRows, kReinfR2010sMember, &query, std::move(scope), " ORDER BY ID");
}

std::shared_ptr<IDataSet> TreinfR2010DAO::getrecibo(THorseRequest& Req) {
    using namespace ReinfR2010DAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    auto entity = FConnection.GetDataSet(
        "SELECT COALESCE(ENT.ES_NAT_JURIDICA_CNPJ, ENT.ENT_CNPJ) AS CNPJ FROM CON_ENTIDADE ENT"
        " WHERE ENT.ENT_CODIGO = :ENT",
        false);
    entity->addParameter("ENT", dados.entidade).open();
    TClientDataSet& row = entity->DataSet();
    std::string cnpj;
    if (!row.IsEmpty()) {
        row.First();
        const TFieldValue value = row.ValueByName("CNPJ");
        cnpj = value.IsNull() ? std::string() : TAscii::Trim(value.AsString());
    }
    if (cnpj.empty())
        throw std::runtime_error("Não foi encontrado o CNPJ da entidade.");
    const std::string periodo = Required(Req, "periodo");
    const std::string cnpjcpf = Required(Req, "cnpjcpf");
    // The events keep both documents as digits; the entity's and the one asked for may carry
    // their masks.
    auto recibo = FConnection.GetDataSet(kRecibo, false);
    recibo->addParameter("PERIODO", periodo)
        .addParameter("CNPJCPF", TLibFunctions::SomenteNumero(cnpjcpf))
        .addParameter("CNPJ_ENTIDADE", TLibFunctions::SomenteNumero(cnpj))
        .open();
    return recibo;
}

std::shared_ptr<IDataSet> TreinfR2010DAO::getStatusNotaInsert(THorseRequest& Req) {
    using namespace ReinfR2010DAODetail;
    const std::string cnpjcpf = Required(Req, "cnpjcpf");
    const std::string serie = Required(Req, "serie");
    const std::string numero = Required(Req, "notanumero");
    static const std::string sql =
        "SELECT MAX(T.EVE_NRRECIBO) AS EVE_NRRECIBO, MAX(T.IDREINF) AS IDREINF,"
        " MAX(T.STATUS) AS STATUS FROM (" +
        InvoicesOf("CON_NOTA_FISCAL") + " UNION ALL " + InvoicesOf("CON_NOTA_FISCAL_RESTOS") +
        ") T";
    auto status = FConnection.GetDataSet(sql, false);
    // The emitter's digits are compared with the digits asked for, masked or not.
    status->addParameter("CNPJCPF", TLibFunctions::SomenteNumero(cnpjcpf))
        .addParameter("SERIE", serie)
        .addParameter("NOTANUMERO", numero)
        .open();
    return status;
}
