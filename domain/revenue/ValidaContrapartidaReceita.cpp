/*
 * Describes the counterpart record twice, once as a table tying members to column and JSON names,
 * and once as the list of columns to select. The two are written in different orders and meet by
 * name, so position carries no meaning between them. A new value needs a member, an entry in the
 * table and a column in the list.
 */
#include "domain/revenue/ValidaContrapartidaReceita.hpp"

// Built on the first call and shared afterwards; the returned reference stays valid for the rest
// of the program, so callers need not copy it.
const TModelTable& TValidaContrapartidaReceita::ModelTable() {
    using T = TValidaContrapartidaReceita;
    static const TModelTable table = MakeModelTable<T>(
        "TValidaContrapartidaReceita", std::nullopt, std::nullopt,
        {JsonField(&T::Fc1, "c1", "c1"),
         JsonField(&T::Fc2, "c2", "c2"),
         JsonField(&T::Fc3, "c3", "c3"),
         JsonField(&T::Fcodigo_doc, "codigo_doc", "codigoDoc"),
         JsonField(&T::Fcod_conta, "cod_conta", "codConta"),
         JsonField(&T::Fcod_reduzido, "cod_reduzido", "codReduzido"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fdescricao_doc, "descricao_doc", "descricaoDoc"),
         JsonField(&T::Fdesdobramento_fonte, "desdobramento_fonte", "desdobramentoFonte"),
         JsonField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo"),
         JsonField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo"),
         JsonField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo"),
         JsonField(&T::Ffonte_iduso, "fonte_iduso", "fonteIduso"),
         JsonField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos"),
         JsonField(&T::Fncheque, "ncheque", "ncheque"),
         JsonField(&T::Ftotal, "total", "total"),
         JsonField(&T::Fvalor_lancamento, "valor_lancamento", "valorLancamento"),
         JsonField(&T::Fdescricao_stn, "descricao_stn", "descricaoStn"),
         JsonField(&T::Fdetalhamento_desc, "detalhamento_desc", "detalhamentoDesc"),
         JsonField(&T::Ffonte_descricao, "fonte_descricao", "fonteDescricao")});
    return table;
}

// Holds the same twenty names as the table above, in upper case. A name missing here would not be
// selected, and its member would keep its default, such as kNullInt or 0.
const std::vector<std::string>& TValidaContrapartidaReceita::Columns() {
    static const std::vector<std::string> columns = {"COD_CONTA",
                                                     "COD_REDUZIDO",
                                                     "C1",
                                                     "C2",
                                                     "C3",
                                                     "DESCRICAO",
                                                     "CODIGO_DOC",
                                                     "DESCRICAO_DOC",
                                                     "NCHEQUE",
                                                     "VALOR_LANCAMENTO",
                                                     "TOTAL",
                                                     "FONTE_RECURSOS",
                                                     "DESDOBRAMENTO_FONTE",
                                                     "FONTE_IDUSO",
                                                     "DRGRP_CODIGO",
                                                     "DRESP_CODIGO",
                                                     "DESTREC_CODIGO",
                                                     "FONTE_DESCRICAO",
                                                     "DETALHAMENTO_DESC",
                                                     "DESCRICAO_STN"};
    return columns;
}
