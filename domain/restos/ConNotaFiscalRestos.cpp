#include "domain/restos/ConNotaFiscalRestos.hpp"

#include "domain/commitments/CommitmentJson.hpp"

const std::vector<TEmpColumn>& TConNotaFiscalRestos::Columns() {
    using T = TConNotaFiscalRestos;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Faquisicao_rural, "aquisicao_rural", "aquisicaoRural", W::AsIs),
        EmpField(&T::Farq_repositorio, "arq_repositorio", "arqRepositorio", W::Text),
        EmpField(&T::Fcg_identificacao, "cg_identificacao", "cgIdentificacao", W::Text),
        EmpField(&T::Fcre_codigo, "cre_codigo", "creCodigo", W::AsIs),
        EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
        EmpField(&T::Femp_ano, "emp_ano", "empAno", W::AsIs),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Feve_nrrecibo, "eve_nrrecibo", "eveNrrecibo", W::Text),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao", W::AsIs),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Fnf_codverificacaonfiss, "nf_codverificacaonfiss", "nfCodverificacaonfiss",
                 W::Text),
        EmpField(&T::Fnf_e, "nf_e", "nfE", W::Text),
        EmpField(&T::Fnf_e_comprov_sefaz, "nf_e_comprov_sefaz", "nfEComprovSefaz", W::Text),
        EmpField(&T::Fnf_tipo, "nf_tipo", "nfTipo", W::AsIs),
        EmpField(&T::Fnome_pdf, "nome_pdf", "nomePdf", W::Text),
        EmpField(&T::Fnot_data, "not_data", "notData", W::Date),
        EmpField(&T::Fnot_numero, "not_numero", "notNumero", W::Text),
        EmpField(&T::Fnot_objeto, "not_objeto", "notObjeto", W::Text, 255),
        EmpField(&T::Fnot_serie, "not_serie", "notSerie", W::Text),
        EmpField(&T::Fnot_valor_desconto, "not_valor_desconto", "notValorDesconto", W::Amount),
        EmpField(&T::Fnot_valor_liquido, "not_valor_liquido", "notValorLiquido", W::Amount),
        EmpField(&T::Fnot_valor_nota, "not_valor_nota", "notValorNota", W::Amount),
        EmpField(&T::Forg_codigo, "org_codigo", "orgCodigo", W::Text),
        EmpField(&T::Freinf_r2010_id, "reinf_r2010_id", "reinfR2010Id", W::AsIs),
        EmpField(&T::Fretencao_inss_reinf, "retencao_inss_reinf", "retencaoInssReinf", W::AsIs),
        EmpField(&T::Fsequencial_nota, "sequencial_nota", "sequencialNota", W::AsIs),
        EmpField(&T::Fstatus, "status", "status", W::AsIs),
        EmpField(&T::Funi_codigo, "uni_codigo", "uniCodigo", W::Text),
        EmpField(&T::Fusuario, "usuario", "usuario", W::User),
        EmpField(&T::Fvalor_contri_gilrat, "valor_contri_gilrat", "valorContriGilrat", W::Amount),
        EmpField(&T::Fvalor_contri_rural, "valor_contri_rural", "valorContriRural", W::Amount),
        EmpField(&T::Fvalor_contri_senar, "valor_contri_senar", "valorContriSenar", W::Amount),
        EmpField(&T::Fnota_valor_anul, "nota_valor_anul", "notaValorAnul", W::Amount),
        EmpField(&T::Fid_documento, "id_documento", "idDocumento", W::NullBelow1),
        EmpField(&T::Fdescricao_documento, "descricao_documento", "descricaoDocumento",
                 W::ReadOnly)};
    return columns;
}

const TModelTable& TConNotaFiscalRestos::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConNotaFiscalRestos>("TConNotaFiscalRestos", Columns());
    return table;
}

std::shared_ptr<TConNotaFiscalRestosDetalhe> TConNotaFiscalRestosDetalhe::FromJson(
    const TJson& AJson) {
    auto d = JsonToModel<TConNotaFiscalRestosDetalhe>(AJson);
    d->FNotaServico = TEmpJson::Items<TConNotaFiscalRestosServicosDetalhe>(
        AJson, "notaServico",
        [](const TJson& A) { return TConNotaFiscalRestosServicosDetalhe::FromJson(A); });
    return d;
}

int TConNotaFiscalRestosDetalhe::addNotaServico() {
    FNotaServico.push_back(std::make_shared<TConNotaFiscalRestosServicosDetalhe>());
    return static_cast<int>(FNotaServico.size()) - 1;
}

TJson TConNotaFiscalRestosDetalhe::Marshal() const {
    TJson json = TConNotaFiscalRestos::Marshal();
    json["paginacao"] = Fpaginacao ? Fpaginacao->Marshal() : TJson();
    json["notaServico"] = TEmpJson::Array(FNotaServico);
    return json;
}
