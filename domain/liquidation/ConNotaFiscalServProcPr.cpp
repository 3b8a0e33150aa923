#include "domain/liquidation/ConNotaFiscalServProcPr.hpp"

const std::vector<TEmpColumn>& TConNotaFiscalServProcPr::Columns() {
    using T = TConNotaFiscalServProcPr;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_servico_nf, "id_servico_nf", "idServicoNf", W::AsIs),
        EmpField(&T::Finf_codsusp, "inf_codsusp", "infCodsusp", W::Text),
        EmpField(&T::Finf_dtdecisao, "inf_dtdecisao", "infDtdecisao", W::Date),
        EmpField(&T::Fprc_nrproc, "prc_nrproc", "prcNrproc", W::Text),
        EmpField(&T::Fprc_tpproc, "prc_tpproc", "prcTpproc", W::AsIs),
        EmpField(&T::Fvalor_nretido, "valor_nretido", "valorNretido", W::Amount),
        EmpField(&T::Fprc_tpproc_desc, "prc_tpproc_desc", "prcTpprocDesc", W::ReadOnly)};
    return columns;
}

const TModelTable& TConNotaFiscalServProcPr::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConNotaFiscalServProcPr>("TConNotaFiscalServProcPr", Columns());
    return table;
}
