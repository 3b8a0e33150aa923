#include "domain/restos/ConLiquidacaoRestosFatura.hpp"

const std::vector<TEmpColumn>& TConLiquidacaoRestosFatura::Columns() {
    using T = TConLiquidacaoRestosFatura;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fbeneficiario, "beneficiario", "beneficiario", W::Text, 30),
        EmpField(&T::Fcodigo_barras, "codigo_barras", "codigoBarras", W::Text),
        EmpField(&T::Fdatamod, "datamod", "datamod", W::Date),
        EmpField(&T::Fdata_pagamento, "data_pagamento", "dataPagamento", W::Date),
        EmpField(&T::Fdata_vencimento, "data_vencimento", "dataVencimento", W::Date),
        EmpField(&T::Femp_ano, "emp_ano", "empAno", W::NullBelow1),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::NullBelow1),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::NullBelow1),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::NullBelow1),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao", W::NullBelow1),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::NullBelow1),
        EmpField(&T::Ftipo, "tipo", "tipo", W::AsIs),
        EmpField(&T::Fusuario, "usuario", "usuario", W::NullBelow1),
        EmpField(&T::Fvalor_acrescimos, "valor_acrescimos", "valorAcrescimos", W::Amount),
        EmpField(&T::Fvalor_descontos, "valor_descontos", "valorDescontos", W::Amount),
        EmpField(&T::Fvalor_pagamento, "valor_pagamento", "valorPagamento", W::Amount),
        EmpField(&T::Fvalor_titulo, "valor_titulo", "valorTitulo", W::Amount)};
    return columns;
}

const TModelTable& TConLiquidacaoRestosFatura::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConLiquidacaoRestosFatura>("TConLiquidacaoRestosFatura", Columns());
    return table;
}
