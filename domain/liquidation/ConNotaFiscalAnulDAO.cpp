#include "domain/liquidation/ConNotaFiscalAnulDAO.hpp"

#include <cmath>

#include "server/core/KvDadosCompetencia.hpp"

namespace ConNotaFiscalAnulDAODetail {

constexpr const char* kTable = "CON_NOTA_FISCAL_ANUL";

bool Paged(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") == std::string::npos;
}

}  // namespace ConNotaFiscalAnulDAODetail

std::shared_ptr<TConNotaFiscalAnulsList> TConNotaFiscalAnulDAO::getNotaFiscalAnul(TRequestRef Req) {
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("NFA_ENT", dados.entidade);
    scope.Set("NFA_EXE", dados.exercicio);
    const std::string inner =
        "SELECT L.LANU_CODIGO, L.ENT_CODIGO, L.EXE_ANO, L.EMP_N_EMPENHO, L.LIQ_NUMERO,"
        " L.NOT_SERIE, L.NOT_NUMERO, L.NOTA_VALOR_ANUL, L.ID_LIQUIDACAOANUL, L.ID_NOTAFISCAL,"
        " NF.NOT_OBJETO, NF.NOT_DATA, COALESCE(NF.NOT_VALOR_LIQUIDO, 0) AS NOT_VALOR_NOTA,"
        " COALESCE(NF.NOT_VALOR_LIQUIDO, 0) - COALESCE(L.NOTA_VALOR_ANUL, 0) AS VALOR_DISPONIVEL,"
        " L.ID FROM CON_NOTA_FISCAL_ANUL L"
        " JOIN CON_NOTA_FISCAL NF ON (L.ID_NOTAFISCAL = NF.ID)"
        " WHERE L.EXE_ANO = :NFA_EXE AND L.ENT_CODIGO = :NFA_ENT";
    return TEmpRecords::List<TConNotaFiscalAnul>(Req, FConnection, inner,
                                                 kConNotaFiscalAnulsMember, std::move(scope), {},
                                                 ConNotaFiscalAnulDAODetail::Paged(Req));
}

TConNotaFiscalAnul& TConNotaFiscalAnulDAO::AppendEditRecord(TConNotaFiscalAnul& AConNotaFiscalAnul,
                                                            TTipoAcaoGravar) {
    TConNotaFiscalAnul& m = AConNotaFiscalAnul;
    TEmpRecords::TWrite write = TEmpRecords::Prepare(m, TConNotaFiscalAnul::Columns(), true, 0);
    write.Names.push_back("ID_NOTAFISCAL");
    write.Marks.push_back(":ID_NOTAFISCAL");
    write.Set("ID_NOTAFISCAL", m.Fid_notafiscal >= 1
                                   ? TFieldValue(static_cast<int>(std::llround(m.Fid_notafiscal)))
                                   : TFieldValue());
    auto returned = TEmpRecords::Run(
        FConnection, ConNotaFiscalAnulDAODetail::kTable, write,
        "LANU_CODIGO, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, LIQ_NUMERO, NOT_SERIE, NOT_NUMERO", "ID");
    if (!returned->DataSet().IsEmpty()) {
        returned->DataSet().First();
        m.Fid = TEmpRecords::IntOf(returned->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConNotaFiscalAnulDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConNotaFiscalAnulDAODetail::kTable,
                                    "ID_LIQUIDACAOANUL", Aid);
}
