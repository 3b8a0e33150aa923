#include "domain/liquidation/ConAdiantamentoDoc.hpp"

const std::vector<TEmpColumn>& TConAdiantamentoDoc::Columns() {
    using T = TConAdiantamentoDoc;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcod_adiant_doc, "cod_adiant_doc", "codAdiantDoc", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_adiantamento, "id_adiantamento", "idAdiantamento", W::AsIs),
        EmpField(&T::Fpcaddoc_cpf_cnpj, "pcaddoc_cpf_cnpj", "pcaddocCpfCnpj", W::Text),
        EmpField(&T::Fpcaddoc_credor, "pcaddoc_credor", "pcaddocCredor", W::Text),
        EmpField(&T::Fpcaddoc_numdocumento, "pcaddoc_numdocumento", "pcaddocNumdocumento",
                 W::Text),
        EmpField(&T::Fpcaddoc_objetodespesa, "pcaddoc_objetodespesa", "pcaddocObjetodespesa",
                 W::Text),
        EmpField(&T::Fpcaddoc_tipodocumento, "pcaddoc_tipodocumento", "pcaddocTipodocumento",
                 W::AsIs),
        EmpField(&T::Fsol_numero, "sol_numero", "solNumero", W::AsIs),
        EmpField(&T::Fvalor, "valor", "valor", W::Amount),
        EmpField(&T::Fpcaddoc_datadocumento, "pcaddoc_datadocumento", "pcaddocDatadocumento",
                 W::Date),
        EmpField(&T::Fadt_legislacao, "adt_legislacao", "adtLegislacao", W::Text),
        EmpField(&T::Ftipo, "tipo", "tipo", W::ReadOnly)};
    return columns;
}

const TModelTable& TConAdiantamentoDoc::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConAdiantamentoDoc>("TConAdiantamentoDoc", Columns());
    return table;
}
