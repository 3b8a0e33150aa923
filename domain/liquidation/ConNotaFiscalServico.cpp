#include "domain/liquidation/ConNotaFiscalServico.hpp"

#include "domain/commitments/CommitmentJson.hpp"
#include "framework/Ascii.hpp"

const std::vector<TEmpColumn>& TConNotaFiscalServico::Columns() {
    using T = TConNotaFiscalServico;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_notafiscal, "id_notafiscal", "idNotafiscal", W::AsIs),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Fnot_numero, "not_numero", "notNumero", W::Text),
        EmpField(&T::Fnot_serie, "not_serie", "notSerie", W::Text),
        EmpField(&T::Ftps_tpservico, "tps_tpservico", "tpsTpservico", W::AsIs),
        EmpField(&T::Ftps_vlradicional, "tps_vlradicional", "tpsVlradicional", W::Amount),
        EmpField(&T::Ftps_vlrbaseret, "tps_vlrbaseret", "tpsVlrbaseret", W::Amount),
        EmpField(&T::Ftps_vlrnretadic, "tps_vlrnretadic", "tpsVlrnretadic", W::Amount),
        EmpField(&T::Ftps_vlrnretprinc, "tps_vlrnretprinc", "tpsVlrnretprinc", W::Amount),
        EmpField(&T::Ftps_vlrretencao, "tps_vlrretencao", "tpsVlrretencao", W::Amount),
        EmpField(&T::Ftps_vlrretsub, "tps_vlrretsub", "tpsVlrretsub", W::Amount),
        EmpField(&T::Ftps_vlrservicos15, "tps_vlrservicos15", "tpsVlrservicos15", W::Amount),
        EmpField(&T::Ftps_vlrservicos20, "tps_vlrservicos20", "tpsVlrservicos20", W::Amount),
        EmpField(&T::Ftps_vlrservicos25, "tps_vlrservicos25", "tpsVlrservicos25", W::Amount),
        EmpField(&T::Fdesc_servico, "desc_servico", "descServico", W::ReadOnly)};
    return columns;
}

const TModelTable& TConNotaFiscalServico::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConNotaFiscalServico>("TConNotaFiscalServico", Columns());
    return table;
}

std::shared_ptr<TConNotaFiscalServicosDetalhe> TConNotaFiscalServicosDetalhe::FromJson(
    const TJson& AJson) {
    auto service = JsonToModel<TConNotaFiscalServicosDetalhe>(AJson);
    service->FdadosSevicosPr = TEmpJson::Items<TConNotaFiscalServProcPr>(
        AJson, kDadosSevicosPrMember,
        [](const TJson& A) { return JsonToModel<TConNotaFiscalServProcPr>(A); });
    service->FdadosSevicosAd = TEmpJson::Items<TConNotaFiscalServProcAd>(
        AJson, kDadosSevicosAdMember,
        [](const TJson& A) { return JsonToModel<TConNotaFiscalServProcAd>(A); });
    return service;
}

int TConNotaFiscalServicosDetalhe::addDadosSevicosPr() {
    FdadosSevicosPr.push_back(std::make_shared<TConNotaFiscalServProcPr>());
    return static_cast<int>(FdadosSevicosPr.size()) - 1;
}

int TConNotaFiscalServicosDetalhe::addDadosSevicosAd() {
    FdadosSevicosAd.push_back(std::make_shared<TConNotaFiscalServProcAd>());
    return static_cast<int>(FdadosSevicosAd.size()) - 1;
}

void TConNotaFiscalServicosDetalhe::clearDadosSevicos() {
    FdadosSevicosPr.clear();
    FdadosSevicosAd.clear();
}

TJson TConNotaFiscalServicosDetalhe::Marshal() const {
    TJson json = TConNotaFiscalServico::Marshal();
    json["paginacao"] = Fpaginacao.Marshal();
    json[kDadosSevicosPrMember] = TEmpJson::Array(FdadosSevicosPr);
    json[kDadosSevicosAdMember] = TEmpJson::Array(FdadosSevicosAd);
    return json;
}

namespace TNotaFiscalValues {

bool Unpaged(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") != std::string::npos;
}

int ReturnedId(IDataSet& AReturned) {
    if (AReturned.DataSet().IsEmpty())
        return kNullInt;
    AReturned.DataSet().First();
    return TEmpRecords::IntOf(AReturned.DataSet().ValueByName("ID"));
}

}  // namespace TNotaFiscalValues
