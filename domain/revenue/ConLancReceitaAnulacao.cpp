#include "domain/revenue/ConLancReceitaAnulacao.hpp"

#include "domain/commitments/CommitmentJson.hpp"
#include "framework/LibRtti.hpp"

const std::vector<TEmpColumn>& TConLancReceitaAnulacao::Columns() {
    using T = TConLancReceitaAnulacao;
    using W = TEmpWrite;
    // The annulment is written by the database's procedure, from the values the data access
    // hands it: the rules here only say which members are the list's own.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil", W::ReadOnly),
        EmpField(&T::Fdatamod, "datamod", "datamod", W::ReadOnly),
        EmpField(&T::Femp_ano, "emp_ano", "empAno", W::ReadOnly),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::ReadOnly),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_lancreceita, "id_lancreceita", "idLancreceita", W::AsIs),
        EmpField(&T::Fid_lvrdiario, "id_lvrdiario", "idLvrdiario", W::ReadOnly),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::ReadOnly),
        EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", "lvrRazaoFinanceiro",
                 W::ReadOnly),
        EmpField(&T::Flvr_razao_orc, "lvr_razao_orc", "lvrRazaoOrc", W::ReadOnly),
        EmpField(&T::Flvr_razao_patr, "lvr_razao_patr", "lvrRazaoPatr", W::ReadOnly),
        EmpField(&T::Fmes_mes, "mes_mes", "mesMes", W::AsIs),
        EmpField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto", W::ReadOnly),
        EmpField(&T::Fold_lvr_razao_anu, "old_lvr_razao_anu", "oldLvrRazaoAnu", W::ReadOnly),
        EmpField(&T::Fprotocolo, "protocolo", "protocolo", W::ReadOnly),
        EmpField(&T::Franu_codigo, "ranu_codigo", "ranuCodigo", W::AsIs),
        EmpField(&T::Franu_data, "ranu_data", "ranuData", W::Date),
        EmpField(&T::Franu_dia, "ranu_dia", "ranuDia", W::AsIs),
        EmpField(&T::Franu_historico, "ranu_historico", "ranuHistorico", W::Text, 500),
        EmpField(&T::Franu_motivo, "ranu_motivo", "ranuMotivo", W::ReadOnly),
        EmpField(&T::Franu_pessoal, "ranu_pessoal", "ranuPessoal", W::ReadOnly),
        EmpField(&T::Franu_tipo, "ranu_tipo", "ranuTipo", W::AsIs),
        EmpField(&T::Franu_usuario, "ranu_usuario", "ranuUsuario", W::Text),
        EmpField(&T::Franu_valor, "ranu_valor", "ranuValor", W::Amount),
        EmpField(&T::Frec_nlanc, "rec_nlanc", "recNlanc", W::AsIs),
        EmpField(&T::Fusuario, "usuario", "usuario", W::User),
        EmpField(&T::Frubrica, "rubrica", "rubrica", W::ReadOnly),
        EmpField(&T::Freo_descricao, "reo_descricao", "reoDescricao", W::ReadOnly),
        EmpField(&T::Frec_data, "rec_data", "recData", W::ReadOnly),
        EmpField(&T::Frec_valor, "rec_valor", "recValor", W::ReadOnly),
        EmpField(&T::Frec_tipo, "rec_tipo", "recTipo", W::ReadOnly),
        EmpField(&T::Ftipo_receita, "tipo_receita", "tipoReceita", W::ReadOnly),
        EmpField(&T::Freo_codigo, "reo_codigo", "reoCodigo", W::ReadOnly),
        EmpField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo", W::ReadOnly),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo", W::ReadOnly),
        EmpField(&T::Fdesdobramento, "desdobramento", "desdobramento", W::ReadOnly),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo", W::ReadOnly),
        EmpField(&T::Fiduso, "iduso", "iduso", W::ReadOnly),
        EmpField(&T::Ffonte, "fonte", "fonte", W::ReadOnly),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo", W::ReadOnly),
        EmpField(&T::Frec_num_dam, "rec_num_dam", "recNumDam", W::ReadOnly)};
    return columns;
}

const TModelTable& TConLancReceitaAnulacao::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConLancReceitaAnulacao>("TConLancReceitaAnulacao", Columns());
    return table;
}

const std::vector<TEmpColumn>& TConLancReceitaAnulFonte::Columns() {
    using T = TConLancReceitaAnulFonte;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo", W::AsIs),
        EmpField(&T::Fdesdobramento_fonte, "desdobramento_fonte", "desdobramentoFonte", W::AsIs),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo", W::Text),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo", W::AsIs),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Ffonte_iduso, "fonte_iduso", "fonteIduso", W::AsIs),
        EmpField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_receita_anul, "id_receita_anul", "idReceitaAnul", W::AsIs),
        EmpField(&T::Franu_codigo, "ranu_codigo", "ranuCodigo", W::AsIs),
        EmpField(&T::Fseq, "seq", "seq", W::AsIs),
        EmpField(&T::Fvalor_anulado, "valor_anulado", "valorAnulado", W::Amount)};
    return columns;
}

const TModelTable& TConLancReceitaAnulFonte::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConLancReceitaAnulFonte>("TConLancReceitaAnulFonte", Columns());
    return table;
}

const std::vector<TEmpColumn>& TAnulReceitasFonte::Columns() {
    using T = TAnulReceitasFonte;
    using W = TEmpWrite;
    // Rows of a procedure: nothing is written.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcod_conta, "cod_conta", "codConta", W::ReadOnly),
        EmpField(&T::Fdescricao, "descricao", "descricao", W::ReadOnly),
        EmpField(&T::Fdesdobramento_fonte, "desdobramento_fonte", "desdobramentoFonte",
                 W::ReadOnly),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo", W::ReadOnly),
        EmpField(&T::Fdisponivel, "disponivel", "disponivel", W::ReadOnly),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo", W::ReadOnly),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo", W::ReadOnly),
        EmpField(&T::Ffonte_iduso, "fonte_iduso", "fonteIduso", W::ReadOnly),
        EmpField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos", W::ReadOnly),
        EmpField(&T::Franu_codigo, "ranu_codigo", "ranuCodigo", W::ReadOnly),
        EmpField(&T::Franu_valor, "ranu_valor", "ranuValor", W::ReadOnly),
        EmpField(&T::Frec_valor, "rec_valor", "recValor", W::ReadOnly),
        EmpField(&T::Fvalor_lancamento, "valor_lancamento", "valorLancamento", W::ReadOnly),
        EmpField(&T::Frec_nlanc, "rec_nlanc", "recNlanc", W::ReadOnly),
        EmpField(&T::Ffonte, "fonte", "fonte", W::ReadOnly)};
    return columns;
}

const TModelTable& TAnulReceitasFonte::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TAnulReceitasFonte>("TAnulReceitasFonte", Columns());
    return table;
}

std::shared_ptr<TConLancReceitaAnulacaosDetalhe> TConLancReceitaAnulacaosDetalhe::FromJson(
    const TJson& AJson) {
    auto d = JsonToModel<TConLancReceitaAnulacaosDetalhe>(AJson);
    if (!d || !AJson.is_object())
        return d;
    d->FdadosFinanceiros = TEmpJson::Items<TAnulReceitasFonte>(
        AJson, "dadosFinanceiros",
        [](const TJson& A) { return JsonToModel<TAnulReceitasFonte>(A); });
    d->FreceitaFinanceiro = TEmpJson::Items<TConLancReceitaAnulFonte>(
        AJson, "receitaFinanceiro",
        [](const TJson& A) { return JsonToModel<TConLancReceitaAnulFonte>(A); });
    return d;
}

int TConLancReceitaAnulacaosDetalhe::addFinanceiro() {
    FreceitaFinanceiro.push_back(std::make_shared<TConLancReceitaAnulFonte>());
    return static_cast<int>(FreceitaFinanceiro.size()) - 1;
}

TJson TConLancReceitaAnulacaosDetalhe::Marshal() const {
    TJson json = TConLancReceitaAnulacao::Marshal();
    json["dadosFinanceiros"] = TEmpJson::Array(FdadosFinanceiros);
    json["paginacao"] = Fpaginacao.Marshal();
    json["receitaFinanceiro"] = TEmpJson::Array(FreceitaFinanceiro);
    return json;
}
