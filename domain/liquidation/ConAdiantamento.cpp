#include "domain/liquidation/ConAdiantamento.hpp"

#include "domain/commitments/CommitmentJson.hpp"

const std::vector<TEmpColumn>& TConAdiantamento::Columns() {
    using T = TConAdiantamento;
    using W = TEmpWrite;
    // In the order of the advance's upsert; the write rules of the accountability columns are
    // those of the upsert (the accountability save writes them too).
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fsol_numero, "sol_numero", "solNumero", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Forg_codigo, "org_codigo", "orgCodigo", W::TextOrEmpty),
        EmpField(&T::Funi_codigo, "uni_codigo", "uniCodigo", W::TextOrEmpty),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Fpess_matricula, "pess_matricula", "pessMatricula", W::AsIs),
        EmpField(&T::Fadt_tipo, "adt_tipo", "adtTipo", W::AsIs),
        EmpField(&T::Fadt_data, "adt_data", "adtData", W::Date),
        EmpField(&T::Fadt_datalimite, "adt_datalimite", "adtDatalimite", W::Date),
        EmpField(&T::Fadt_valor, "adt_valor", "adtValor", W::Amount),
        EmpField(&T::Fadt_objetivo, "adt_objetivo", "adtObjetivo", W::TextOrEmpty),
        EmpField(&T::Fndecreto, "ndecreto", "ndecreto", W::AsIs),
        EmpField(&T::Fano_decreto, "ano_decreto", "anoDecreto", W::AsIs),
        EmpField(&T::Flei_numero, "lei_numero", "leiNumero", W::Text),
        EmpField(&T::Flei_ano, "lei_ano", "leiAno", W::AsIs),
        EmpField(&T::Fusuario, "usuario", "usuario", W::User),
        EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
        EmpField(&T::Fdata_prestacao_contas, "data_prestacao_contas", "dataPrestacaoContas",
                 W::Date),
        EmpField(&T::Fvalor_prestacao_contas, "valor_prestacao_contas", "valorPrestacaoContas",
                 W::Amount),
        EmpField(&T::Faprovacao_prestacao_contas, "aprovacao_prestacao_contas",
                 "aprovacaoPrestacaoContas", W::Text),
        EmpField(&T::Fmot_naprov_prestacao_contas, "mot_naprov_prestacao_contas",
                 "motNaprovPrestacaoContas", W::Text),
        EmpField(&T::Fprovidencias_prestacao_contas, "providencias_prestacao_contas",
                 "providenciasPrestacaoContas", W::Text),
        EmpField(&T::Fcre_codigo, "cre_codigo", "creCodigo", W::AsIs),
        EmpField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fadt_tipodescricao, "adt_tipodescricao", "adtTipoDescricao", W::ReadOnly),
        EmpField(&T::Fcfg_prestacao_Contas, "cfg_prestacao_contas", "cfgPrestacaoContas",
                 W::ReadOnly)};
    return columns;
}

const TModelTable& TConAdiantamento::ModelTable() {
    static const TModelTable table = EmpModelTable<TConAdiantamento>("TConAdiantamento", Columns());
    return table;
}

std::shared_ptr<TConAdiantamentosDetalhe> TConAdiantamentosDetalhe::FromJson(const TJson& AJson) {
    auto advance = JsonToModel<TConAdiantamentosDetalhe>(AJson);
    advance->FdadosDocumentos = TEmpJson::Items<TConAdiantamentoDoc>(
        AJson, kDadosDocumentosMember,
        [](const TJson& A) { return JsonToModel<TConAdiantamentoDoc>(A); });
    return advance;
}

int TConAdiantamentosDetalhe::addDocumentos() {
    FdadosDocumentos.push_back(std::make_shared<TConAdiantamentoDoc>());
    return static_cast<int>(FdadosDocumentos.size()) - 1;
}

TJson TConAdiantamentosDetalhe::Marshal() const {
    TJson json = TConAdiantamento::Marshal();
    json[kDadosDocumentosMember] = TEmpJson::Array(FdadosDocumentos);
    json["paginacao"] = Fpaginacao.Marshal();
    return json;
}
