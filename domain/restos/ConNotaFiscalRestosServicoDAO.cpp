#include "domain/restos/ConNotaFiscalRestosServicoDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/liquidation/ConNotaFiscalServico.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConNotaFiscalRestosServicoDAODetail {
constexpr const char* kTable = "CON_NOTA_FISCAL_RESTOS_SERVICO";
}

std::shared_ptr<TConNotaFiscalRestosServicosList>
TConNotaFiscalRestosServicoDAO::getNotaFiscalRestosServico(TRequestRef Req) {
    const std::string inner =
        "SELECT NF.ID, NF.ENT_CODIGO, NF.EXE_ANO, NF.EMP_ANO, NF.EMP_N_EMPENHO, NF.LIQ_NUMERO,"
        " NF.NOT_SERIE, NF.NOT_NUMERO, NF.TPS_TPSERVICO, NF.TPS_VLRBASERET, NF.TPS_VLRRETENCAO,"
        " NF.TPS_VLRRETSUB, NF.TPS_VLRNRETPRINC, NF.TPS_VLRSERVICOS15, NF.TPS_VLRSERVICOS20,"
        " NF.TPS_VLRSERVICOS25, NF.TPS_VLRADICIONAL, NF.TPS_VLRNRETADIC, NF.ID_NOTAFISCAL"
        " FROM CON_NOTA_FISCAL_RESTOS_SERVICO NF"
        " WHERE NF.EXE_ANO = :NFS_EXE AND NF.ENT_CODIGO = :NFS_ENT";
    return TEmpRecords::List<TConNotaFiscalRestosServico>(
        Req, FConnection, inner, kConNotaFiscalRestosServicosMember,
        TNotaFiscalValues::Scope(Req, "NFS"), {}, !TNotaFiscalValues::Unpaged(Req));
}

TConNotaFiscalRestosServico& TConNotaFiscalRestosServicoDAO::AppendEditRecord(
    TConNotaFiscalRestosServico& AConNotaFiscalRestosServico, TTipoAcaoGravar, TRequestRef Req) {
    TConNotaFiscalRestosServico& m = AConNotaFiscalRestosServico;
    if (!Req.Empty()) {
        TKvDadosCompetencia dados;
        GetDadosCompetencia(Req, dados);
        m.Fent_codigo = dados.entidade;
        m.Fexe_ano = dados.exercicio;
    }
    const TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConNotaFiscalRestosServico::Columns(), true, 0);
    auto returned =
        TEmpRecords::Run(FConnection, ConNotaFiscalRestosServicoDAODetail::kTable, write,
                         "ENT_CODIGO, EXE_ANO, EMP_ANO, EMP_N_EMPENHO, LIQ_NUMERO,"
                         " NOT_SERIE, NOT_NUMERO",
                         "ID");
    const int id = TNotaFiscalValues::ReturnedId(*returned);
    if (id != kNullInt)
        m.Fid = id;
    return m;
}

bool TConNotaFiscalRestosServicoDAO::DeleteRecordById(int Aid, TRequestRef Req) {
    if (Req.Empty())
        return TEmpRecords::DeleteWhere(FConnection, ConNotaFiscalRestosServicoDAODetail::kTable,
                                        "ID", Aid);
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    try {
        return FConnection.ExecuteSql(
                   "DELETE FROM CON_NOTA_FISCAL_RESTOS_SERVICO WHERE ID = ? AND ENT_CODIGO = ?"
                   " AND EXE_ANO = ?",
                   {TFieldValue(Aid), TFieldValue(dados.entidade), TFieldValue(dados.exercicio)}) >
               0;
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}
