#include "domain/payments/ValidaContrapartidaDespesa.hpp"

const TModelTable& TValidaContrapartidaDespesa::ModelTable() {
    using T = TValidaContrapartidaDespesa;
    static const TModelTable table = MakeModelTable<T>(
        "TValidaContrapartidaDespesa", std::nullopt, std::nullopt,
        {JsonField(&T::Fcod_conta, "cod_conta", "codConta"),
         JsonField(&T::Fpcasp_codigo, "pcasp_codigo", "pcaspCodigo"),
         JsonField(&T::Fcod_reduzido, "cod_reduzido", "codReduzido"),
         JsonField(&T::Ftce_tipo_conta, "tce_tipo_conta", "tceTipoConta"),
         JsonField(&T::Flvr_financeiro_retencao, "lvr_financeiro_retencao",
                   "lvrFinanceiroRetencao"),
         JsonField(&T::Flivro_financerio, "livro_financerio", "livroFinancerio"),
         JsonField(&T::Fconta_receita, "conta_receita", "contaReceita"),
         JsonField(&T::Fesprc_codigo, "esprc_codigo", "esprcCodigo"),
         JsonField(&T::Fcredor_contaextra, "credor_contaextra", "credorContaextra"),
         JsonField(&T::Fc1, "c1", "c1"),
         JsonField(&T::Fc2, "c2", "c2"),
         JsonField(&T::Fc3, "c3", "c3"),
         JsonField(&T::Fc4, "c4", "c4"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fcodigo_doc, "codigo_doc", "codigoDoc"),
         JsonField(&T::Fcodigo_formatado, "codigo_formatado", "codigoFormatado"),
         JsonField(&T::Fdescricao_doc, "descricao_doc", "descricaoDoc"),
         JsonField(&T::Fncheque, "ncheque", "ncheque"),
         JsonField(&T::Fvalor_lancamento, "valor_lancamento", "valorLancamento"),
         JsonField(&T::Ftotal, "total", "total"),
         JsonField(&T::Fccl_nlanc, "ccl_nlanc", "cclNlanc"),
         JsonField(&T::Fccl_historico, "ccl_historico", "cclHistorico"),
         JsonField(&T::Fcod_funcionario, "cod_funcionario", "codFuncionario"),
         JsonField(&T::Ffuncionario, "funcionario", "funcionario"),
         JsonField(&T::Fassinatura1, "assinatura1", "assinatura1"),
         JsonField(&T::Fcargo1, "cargo1", "cargo1"),
         JsonField(&T::Fassinatura2, "assinatura2", "assinatura2"),
         JsonField(&T::Fcargo2, "cargo2", "cargo2"),
         JsonField(&T::Fnum_dam, "num_dam", "numDam"),
         JsonField(&T::Fcc_credor, "cc_credor", "ccCredor"),
         JsonField(&T::Fconta_credor, "conta_credor", "contaCredor"),
         JsonField(&T::Fdoc_tipodocumento, "doc_tipodocumento", "docTipodocumento"),
         JsonField(&T::Frec_prev_orig_recurso, "rec_prev_orig_recurso", "recPrevOrigRecurso"),
         JsonField(&T::Frec_prev_ug, "rec_prev_ug", "recPrevUg"),
         JsonField(&T::Frec_prev_tipo_ug, "rec_prev_tipo_ug", "recPrevTipoUg"),
         JsonField(&T::Fnm_entidade_ug, "nm_entidade_ug", "nmEntidadeUg"),
         JsonField(&T::Fnm_tipo_entidade, "nm_tipo_entidade", "nmTipoEntidade"),
         JsonField(&T::Fnm_tipo_recurso, "nm_tipo_recurso", "nmTipoRecurso"),
         JsonField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos"),
         JsonField(&T::Fdesdobramento_fonte, "desdobramento_fonte", "desdobramentoFonte"),
         JsonField(&T::Ffonte_iduso, "fonte_iduso", "fonteIduso"),
         JsonField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil"),
         JsonField(&T::Fdescricao_evento, "descricao_evento", "descricaoEvento"),
         JsonField(&T::Fagencia, "agencia", "agencia"),
         JsonField(&T::Frec_nlanc, "rec_nlanc", "recNlanc"),
         JsonField(&T::Fpgto_numero, "pgto_numero", "pgtoNumero"),
         JsonField(&T::Ftipo_operacao, "tipo_operacao", "tipoOperacao"),
         JsonField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo"),
         JsonField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo"),
         JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         JsonField(&T::Fcoc_descricao, "coc_descricao", "cocDescricao"),
         JsonField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo")});
    return table;
}

const std::vector<std::string>& TValidaContrapartidaDespesa::Columns() {
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> names;
        for (const TModelField& field : ModelTable().Fields) names.push_back(field.Column);
        return names;
    }();
    return columns;
}
