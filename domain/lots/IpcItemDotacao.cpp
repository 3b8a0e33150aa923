#include "domain/lots/IpcItemDotacao.hpp"

const TModelTable& TIpcItemDotacao::ModelTable() {
    using T = TIpcItemDotacao;
    static const TModelTable table = MakeModelTable<T>(
        "TIpcItemDotacao", std::nullopt, std::nullopt,
        {JsonField(&T::Fano, "ano", "ano"),
         JsonField(&T::Fcditem, "cditem", "cditem"),
         JsonField(&T::Fcdlote, "cdlote", "cdlote"),
         JsonField(&T::Fchave, "chave", "chave"),
         JsonField(&T::Fcod_conta_corrente, "cod_conta_corrente", "codContaCorrente"),
         JsonField(&T::Fcod_genero_desp, "cod_genero_desp", "codGeneroDesp"),
         JsonField(&T::Fcod_reduzido, "cod_reduzido", "codReduzido"),
         JsonField(&T::Fcompetencia, "competencia", "competencia"),
         JsonField(&T::Fcredor, "credor", "credor"),
         JsonField(&T::Fdesdobramento_fonte, "desdobramento_fonte", "desdobramentoFonte"),
         JsonField(&T::Fdotacao, "dotacao", "dotacao"),
         Field(&T::Fdtlancamento, "dtlancamento", "dtlancamento", fstDate),
         JsonField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Ffol_descricao, "fol_descricao", "folDescricao"),
         JsonField(&T::Ffol_qtd_func, "fol_qtd_func", "folQtdFunc"),
         JsonField(&T::Ffol_valor_bruto, "fol_valor_bruto", "folValorBruto"),
         JsonField(&T::Ffol_valor_descontos, "fol_valor_descontos", "folValorDescontos"),
         JsonField(&T::Ffol_valor_liquido, "fol_valor_liquido", "folValorLiquido"),
         JsonField(&T::Ffonte_recurso, "fonte_recurso", "fonteRecurso"),
         JsonField(&T::Fhistorico, "historico", "historico"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fidsistema, "idsistema", "idsistema"),
         JsonField(&T::Fid_lote, "id_lote", "idLote"),
         JsonField(&T::Fnum_folha, "num_folha", "numFolha"),
         JsonField(&T::Fnum_seq, "num_seq", "numSeq"),
         JsonField(&T::Fprov_codigo, "prov_codigo", "provCodigo"),
         JsonField(&T::Fsub_elemento, "sub_elemento", "subElemento"),
         JsonField(&T::Ftipo_folha, "tipo_folha", "tipoFolha"),
         JsonField(&T::Ftplote, "tplote", "tplote"),
         JsonField(&T::Fvalor, "valor", "valor"),
         JsonField(&T::Fid_despesa, "id_despesa", "idDespesa"),
         JsonField(&T::Fid_empenho, "id_empenho", "idEmpenho"),
         JsonField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao")});
    return table;
}

const TModelTable& TIpcItemDotacaoDesconto::ModelTable() {
    using T = TIpcItemDotacaoDesconto;
    static const TModelTable table = MakeModelTable<T>(
        "TIpcItemDotacaoDesconto", std::nullopt, std::nullopt,
        {JsonField(&T::Fano, "ano", "ano"),
         JsonField(&T::Fcdlote, "cdlote", "cdlote"),
         JsonField(&T::Fcod_conta_corrente, "coc_codigo", "codContaCorrente"),
         JsonField(&T::Fcodigo, "codigo", "codigo"),
         JsonField(&T::Fcodreduzido, "codreduzido", "codreduzido"),
         Field(&T::Fdatamod, "datamod", "datamod", fstDate),
         JsonField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_lote, "id_lote", "idLote"),
         JsonField(&T::Fmes, "mes", "mes"),
         JsonField(&T::Ftce_codigo, "tce_codigo", "tceCodigo"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fvalor, "valor", "valor")});
    return table;
}
