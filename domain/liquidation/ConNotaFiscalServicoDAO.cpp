#include "domain/liquidation/ConNotaFiscalServicoDAO.hpp"

#include <stdexcept>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Numbering.hpp"

const TChildRows::TTable kConNotaFiscalServicoRows{
    .Name = "CON_NOTA_FISCAL_SERVICO",
    .Member = kConNotaFiscalServicosMember,
    .List =
        "SELECT NF.ID, NF.ENT_CODIGO, NF.EXE_ANO, NF.EMP_N_EMPENHO, NF.LIQ_NUMERO, NF.NOT_SERIE,"
        " NF.NOT_NUMERO, NF.TPS_TPSERVICO, NF.TPS_VLRBASERET, NF.TPS_VLRRETENCAO,"
        " NF.TPS_VLRRETSUB, NF.TPS_VLRNRETPRINC, NF.TPS_VLRSERVICOS15, NF.TPS_VLRSERVICOS20,"
        " NF.TPS_VLRSERVICOS25, NF.TPS_VLRADICIONAL, NF.ID_NOTAFISCAL, NF.TPS_VLRNRETADIC,"
        " NF.TPS_TPSERVICO || ' - ' || TI.DESCRICAO AS DESC_SERVICO"
        " FROM CON_NOTA_FISCAL_SERVICO NF"
        " JOIN REINF_TI_TIPO_SERVICO TI ON (NF.TPS_TPSERVICO = TI.CODIGO)"
        " WHERE NF.EXE_ANO = :NFS_EXE AND NF.ENT_CODIGO = :NFS_ENT",
    .Entity = "NFS_ENT",
    .Exercise = "NFS_EXE",
    .Paging = TChildRows::TPaging::NotOnDetail};

namespace ConNotaFiscalServicoDAODetail {

// The process rows of the service invoices that ACondition (on CON_NOTA_FISCAL_SERVICO S, one
// bound value) selects, then those service invoices; the number of service invoices deleted.
int DeleteWithProcesses(IConnection& AConnection, const std::string& ACondition,
                        const std::vector<TFieldValue>& AValues) {
    for (const char* processes : {"CON_NOTA_FISCAL_SERV_PROC_PR", "CON_NOTA_FISCAL_SERV_PROC_AD"})
        AConnection.ExecuteSql(std::string("DELETE FROM ") + processes +
                                   " WHERE ID_SERVICO_NF IN (SELECT S.ID FROM"
                                   " CON_NOTA_FISCAL_SERVICO S WHERE " +
                                   ACondition + ")",
                               AValues);
    return AConnection.ExecuteSql("DELETE FROM CON_NOTA_FISCAL_SERVICO S WHERE " + ACondition,
                                  AValues);
}

}  // namespace ConNotaFiscalServicoDAODetail

TConNotaFiscalServico& TConNotaFiscalServicoDAO::AppendEditRecord(
    TConNotaFiscalServico& AConNotaFiscalServico, TTipoAcaoGravar ATipoAcaoGravar,
    TRequestRef Req) {
    TConNotaFiscalServico& m = AConNotaFiscalServico;
    TEmpRecords::TWrite write = Prepare(m, 0);
    const bool insert = ATipoAcaoGravar != TTipoAcaoGravar::tpPut || m.Fid == kNullInt || m.Fid < 1;
    if (!insert) {
        // The entity whose row the change may touch.
        const int entity = Req.Empty() ? m.Fent_codigo : ContextOf(Req).entidade;
        if (TNotaFiscalValues::UpdateWhere(
                FConnection, FTable.Name, write,
                "ID = :NFS_ID AND ENT_CODIGO IS NOT DISTINCT FROM :NFS_ENT",
                {{"NFS_ID", m.Fid}, {"NFS_ENT", TCreditorValues::Integer(entity)}}) != kNullInt)
            return m;
        if (Holds("SELECT ID FROM CON_NOTA_FISCAL_SERVICO WHERE ID = :ID", m.Fid))
            throw std::runtime_error("Nota fiscal de serviço não encontrada nesta entidade.");
    }
    write.Names.insert(write.Names.begin(), "ID");
    write.Marks.insert(write.Marks.begin(), ":ID");
    const auto store = [&](int ANumber) {
        write.Set("ID", TFieldValue(ANumber));
        Run(write, "", "ID");
    };
    if (insert)
        m.Fid = TNumbering::InsertWithNextNumber(FConnection, FTable.Name, "ID", store);
    else
        store(m.Fid);
    return m;
}

bool TConNotaFiscalServicoDAO::DeleteRecordById(int Aid, TRequestRef Req) {
    using namespace ConNotaFiscalServicoDAODetail;
    if (Req.Empty())
        return DeleteWithProcesses(FConnection, "S.ID = ?", {TFieldValue(Aid)}) > 0;
    return DeleteWithProcesses(FConnection, "S.ID = ? AND S.ENT_CODIGO = ?",
                               {TFieldValue(Aid), TFieldValue(ContextOf(Req).entidade)}) > 0;
}

bool TConNotaFiscalServicoDAO::DeleteRecordByNotaFiscal(int AidNotaFiscal) {
    return ConNotaFiscalServicoDAODetail::DeleteWithProcesses(FConnection, "S.ID_NOTAFISCAL = ?",
                                                              {TFieldValue(AidNotaFiscal)}) > 0;
}
