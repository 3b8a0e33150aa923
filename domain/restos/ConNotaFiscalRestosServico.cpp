#include "domain/restos/ConNotaFiscalRestosServico.hpp"

#include "domain/commitments/CommitmentJson.hpp"

const std::vector<TEmpColumn>& TConNotaFiscalRestosServico::Columns() {
    using T = TConNotaFiscalRestosServico;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Femp_ano, "emp_ano", "empAno", W::AsIs),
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
        EmpField(&T::Ftps_vlrservicos25, "tps_vlrservicos25", "tpsVlrservicos25", W::Amount)};
    return columns;
}

const TModelTable& TConNotaFiscalRestosServico::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConNotaFiscalRestosServico>("TConNotaFiscalRestosServico", Columns());
    return table;
}

std::shared_ptr<TConNotaFiscalRestosServicosDetalhe> TConNotaFiscalRestosServicosDetalhe::FromJson(
    const TJson& AJson) {
    auto d = JsonToModel<TConNotaFiscalRestosServicosDetalhe>(AJson);
    d->FdadosSevicosPr = TEmpJson::Items<TConNotaRestosServProcPr>(
        AJson, "dadosSevicosPr",
        [](const TJson& A) { return JsonToModel<TConNotaRestosServProcPr>(A); });
    d->FdadosSevicosAd = TEmpJson::Items<TConNotaRestosServProcAd>(
        AJson, "dadosSevicosAd",
        [](const TJson& A) { return JsonToModel<TConNotaRestosServProcAd>(A); });
    return d;
}

int TConNotaFiscalRestosServicosDetalhe::addDadosSevicosPr() {
    FdadosSevicosPr.push_back(std::make_shared<TConNotaRestosServProcPr>());
    return static_cast<int>(FdadosSevicosPr.size()) - 1;
}

int TConNotaFiscalRestosServicosDetalhe::addDadosSevicosAd() {
    FdadosSevicosAd.push_back(std::make_shared<TConNotaRestosServProcAd>());
    return static_cast<int>(FdadosSevicosAd.size()) - 1;
}

TJson TConNotaFiscalRestosServicosDetalhe::Marshal() const {
    TJson json = TConNotaFiscalRestosServico::Marshal();
    json["paginacao"] = Fpaginacao ? Fpaginacao->Marshal() : TJson();
    json["dadosSevicosPr"] = TEmpJson::Array(FdadosSevicosPr);
    json["dadosSevicosAd"] = TEmpJson::Array(FdadosSevicosAd);
    return json;
}
