#include "domain/accounting/ConCcLancamentos.hpp"

#include <stdexcept>

#include "framework/LibRtti.hpp"

const TModelTable& TConCcLancamentos::ModelTable() {
    using T = TConCcLancamentos;
    static const TModelTable table = MakeModelTable<T>(
        "TConCcLancamentos", std::nullopt, std::nullopt,
        {JsonField(&T::Fccl_cheque_impr, "ccl_cheque_impr", "cclChequeImpr"),
         JsonField(&T::Fccl_cheque_ticado, "ccl_cheque_ticado", "cclChequeTicado"),
         Field(&T::Fccl_data, "ccl_data", "cclData", fstDate),
         JsonField(&T::Fccl_dia, "ccl_dia", "cclDia"),
         Field(&T::Fccl_dt_lanc_manual, "ccl_dt_lanc_manual", "cclDtLancManual", fstDate),
         Field(&T::Fccl_dt_prevista, "ccl_dt_prevista", "cclDtPrevista", fstDate),
         JsonField(&T::Fccl_historico, "ccl_historico", "cclHistorico"),
         JsonField(&T::Fccl_lanc_manual, "ccl_lanc_manual", "cclLancManual"),
         JsonField(&T::Fccl_nlanc, "ccl_nlanc", "cclNlanc"),
         JsonField(&T::Fccl_numero_cheque, "ccl_numero_cheque", "cclNumeroCheque"),
         JsonField(&T::Fccl_numero_doc, "ccl_numero_doc", "cclNumeroDoc"),
         JsonField(&T::Fccl_operacao, "ccl_operacao", "cclOperacao"),
         Field(&T::Fccl_ticagem_data, "ccl_ticagem_data", "cclTicagemData", fstDate),
         JsonField(&T::Fccl_valor, "ccl_valor", "cclValor"),
         JsonField(&T::Fcc_credor, "cc_credor", "ccCredor"),
         JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         JsonField(&T::Fcod_funcionario, "cod_funcionario", "codFuncionario"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fdesdobramento_fonte, "desdobramento_fonte", "desdobramentoFonte"),
         JsonField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo"),
         JsonField(&T::Fdoc_codigo, "doc_codigo", "docCodigo"),
         JsonField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo"),
         JsonField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Ffonte_iduso, "fonte_iduso", "fonteIduso"),
         JsonField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos"),
         JsonField(&T::Ffuncionario, "funcionario", "funcionario"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Flvr_lanc_razao, "lvr_lanc_razao", "lvrLancRazao"),
         JsonField(&T::Fmes_mes, "mes_mes", "mesMes"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fid_lvrdiario, "id_lvrdiario", "idLvrdiario"),
         JsonField(&T::Fcoc_descricao, "coc_descricao", "cocDescricao"),
         JsonField(&T::Fdoc_documento, "doc_documento", "docDocumento")});
    return table;
}

const TModelTable& TConCcLancamentossDetalhesConciliacao::ModelTable() {
    static const TModelTable table = MakeModelTable<TConCcLancamentossDetalhesConciliacao>(
        "TConCcLancamentossDetalhesConciliacao", std::nullopt, std::nullopt, {});
    return table;
}

std::shared_ptr<TConCcLancamentossDetalhesConciliacao>
TConCcLancamentossDetalhesConciliacao::FromJson(const TJson& AJson) {
    auto lote = std::make_shared<TConCcLancamentossDetalhesConciliacao>();
    const auto found = AJson.find("conCcLancamentosConciliacao");
    if (found == AJson.end() || found->is_null())
        return lote;
    if (!found->is_array())
        throw std::invalid_argument("O campo conCcLancamentosConciliacao deve ser uma lista.");
    for (const TJson& item : *found) {
        if (item.is_null())
            continue;
        auto detail = std::make_shared<TConCclancamentosDetalhe>();
        static_cast<TConCcLancamentos&>(*detail) = *JsonToModel<TConCcLancamentos>(item);
        lote->FConCcLancamentosConciliacao.push_back(std::move(detail));
    }
    return lote;
}

int TConCcLancamentossDetalhesConciliacao::addConCcLancamentosConciliacao() {
    FConCcLancamentosConciliacao.push_back(std::make_shared<TConCclancamentosDetalhe>());
    return static_cast<int>(FConCcLancamentosConciliacao.size()) - 1;
}

TJson TConCcLancamentossDetalhesConciliacao::Marshal() const {
    TJson items = TJson::array();
    for (const auto& item : FConCcLancamentosConciliacao) items.push_back(item->Marshal());
    return TJson{{"paginacao", Fpaginacao.Marshal()},
                 {"conCcLancamentosConciliacao", std::move(items)}};
}

template <>
std::shared_ptr<TConCcLancamentossDetalhesConciliacao>
JsonToModel<TConCcLancamentossDetalhesConciliacao>(const TJson& AJson) {
    return TConCcLancamentossDetalhesConciliacao::FromJson(AJson);
}
