#include "domain/restos/ConNotaRestosServProcAd.hpp"

const std::vector<TEmpColumn>& TConNotaRestosServProcAd::Columns() {
    using T = TConNotaRestosServProcAd;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_servico_nf, "id_servico_nf", "idServicoNf", W::AsIs),
        EmpField(&T::Finf_codsusp, "inf_codsusp", "infCodsusp", W::Text),
        EmpField(&T::Finf_dtdecisao, "inf_dtdecisao", "infDtdecisao", W::Date),
        EmpField(&T::Fprc_nrproc, "prc_nrproc", "prcNrproc", W::Text),
        EmpField(&T::Fprc_tpproc, "prc_tpproc", "prcTpproc", W::AsIs),
        EmpField(&T::Fvalor_nretido, "valor_nretido", "valorNretido", W::Amount)};
    return columns;
}

const TModelTable& TConNotaRestosServProcAd::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConNotaRestosServProcAd>("TConNotaRestosServProcAd", Columns());
    return table;
}
