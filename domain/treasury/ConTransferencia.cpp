/*
 * Maps a transfer's members to column and JSON names, and converts a transfer with its bank
 * postings from and to JSON. FromJson reads the plain members through the shared table and then
 * the "financeiro" list, which the table does not know. Marshal does the reverse and adds the
 * paging. A member that must travel in both directions therefore belongs in the table, while a
 * nested list needs code in both methods.
 */
#include "domain/treasury/ConTransferencia.hpp"

#include <stdexcept>

#include "framework/LibRtti.hpp"

const TModelTable& TConTransferencia::ModelTable() {
    using T = TConTransferencia;
    // Built once and shared with TConTransferenciasDetalhe, which inherits it. The two date
    // members are plain strings, so fstDate is needed to mark them as dates. The names ending in 2
    // and the suffixes Cd and Db differ by very little: a pairing with the wrong member would
    // compile and silently swap the two sides of a transfer.
    static const TModelTable table = MakeModelTable<T>(
        "TConTransferencia", std::nullopt, std::nullopt,
        {JsonField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil"),
         Field(&T::Fdatamod, "datamod", "datamod", fstDate),
         JsonField(&T::Fdoc_codigo, "doc_codigo", "docCodigo"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fent_codigo_trans, "ent_codigo_trans", "entCodigoTrans"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid_lvrdiario, "id_lvrdiario", "idLvrdiario"),
         JsonField(&T::Fid_lvrdiario2, "id_lvrdiario2", "idLvrdiario2"),
         JsonField(&T::Flvr_razao_fin, "lvr_razao_fin", "lvrRazaoFin"),
         JsonField(&T::Flvr_razao_fin2, "lvr_razao_fin2", "lvrRazaoFin2"),
         JsonField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto"),
         JsonField(&T::Fnclvr_lcto2, "nclvr_lcto2", "nclvrLcto2"),
         JsonField(&T::Fpnl_concedida, "pnl_concedida", "pnlConcedida"),
         JsonField(&T::Fpnl_recebida, "pnl_recebida", "pnlRecebida"),
         JsonField(&T::Fprotocolo, "protocolo", "protocolo"),
         JsonField(&T::Fprotocolo2, "protocolo2", "protocolo2"),
         JsonField(&T::Fseparar_controle, "separar_controle", "separarControle"),
         JsonField(&T::Ftrans_cheque, "trans_cheque", "transCheque"),
         JsonField(&T::Ftrans_codigo, "trans_codigo", "transCodigo"),
         JsonField(&T::Ftrans_conta_credito, "trans_conta_credito", "transContaCredito"),
         JsonField(&T::Ftrans_conta_debito, "trans_conta_debito", "transContaDebito"),
         Field(&T::Ftrans_data, "trans_data", "transData", fstDate),
         JsonField(&T::Ftrans_dia, "trans_dia", "transDia"),
         JsonField(&T::Ftrans_documento, "trans_documento", "transDocumento"),
         JsonField(&T::Ftrans_historico, "trans_historico", "transHistorico"),
         JsonField(&T::Ftrans_mes, "trans_mes", "transMes"),
         JsonField(&T::Ftrans_tipo, "trans_tipo", "transTipo"),
         JsonField(&T::Ftrans_valor, "trans_valor", "transValor"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Ffonte_iduso_cd, "fonte_iduso_cd", "fonteIdusoCd"),
         JsonField(&T::Fcoc_descricao_credito, "coc_descricao_credito", "cocDescricaoCredito"),
         JsonField(&T::Fcoc_codigo_credito, "coc_codigo_credito", "cocCodigoCredito"),
         JsonField(&T::Fcoc_descricao_debito, "coc_descricao_debito", "cocDescricaoDebito"),
         JsonField(&T::Fcoc_codigo_debito, "coc_codigo_debito", "cocCodigoDebito"),
         JsonField(&T::Ffonte_iduso_db, "fonte_iduso_db", "fonteIdusoDb"),
         JsonField(&T::Ffonte_recursos_db, "fonte_recursos_db", "fonteRecursosDb"),
         JsonField(&T::Ffonte_recursos_cd, "fonte_recursos_cd", "fonteRecursosCd"),
         JsonField(&T::Fdesdobramento_fonte_db, "desdobramento_fonte_db", "desdobramentoFonteDb"),
         JsonField(&T::Fdesdobramento_fonte_cd, "desdobramento_fonte_cd", "desdobramentoFonteCd"),
         JsonField(&T::Fentidade_trans, "entidade_trans", "entidadeTrans"),
         JsonField(&T::Ffonte_db, "fonte_db", "fonteDb"),
         JsonField(&T::Ffonte_cd, "fonte_cd", "fonteCd"),
         JsonField(&T::Fdestrec_codigo_db, "destrec_codigo_db", "destrecCodigoDb"),
         JsonField(&T::Fdrgrp_codigo_db, "drgrp_codigo_db", "drgrpCodigoDb"),
         JsonField(&T::Fdresp_codigo_db, "dresp_codigo_db", "drespCodigoDb"),
         JsonField(&T::Fdestrec_codigo_cd, "destrec_codigo_cd", "destrecCodigoCd"),
         JsonField(&T::Fdrgrp_codigo_cd, "drgrp_codigo_cd", "drgrpCodigoCd"),
         JsonField(&T::Fdresp_codigo_cd, "dresp_codigo_cd", "drespCodigoCd"),
         JsonField(&T::Ffonte_descricao_db, "fonte_descricao_db", "fonteDescricaoDb"),
         JsonField(&T::Ffonte_descricao_cd, "fonte_descricao_cd", "fonteDescricaoCd"),
         JsonField(&T::Fdoc_documento, "doc_documento", "docDocumento"),
         JsonField(&T::Fsaldoatualdb, "saldoatualdb", "saldoatualdb"),
         JsonField(&T::Fsaldoatualcd, "saldoatualcd", "saldoatualcd"),
         JsonField(&T::Fsaldoanteriordb, "saldoanteriordb", "saldoanteriordb"),
         JsonField(&T::Fsaldoanteriorcd, "saldoanteriorcd", "saldoanteriorcd")});
    return table;
}

std::shared_ptr<TConTransferenciasDetalhe> TConTransferenciasDetalhe::FromJson(const TJson& AJson) {
    // Reads the members named in the table. "financeiro" and "paginacao" are not among them, so
    // the postings are read below and the paging keeps its default.
    auto record = JsonToModel<TConTransferenciasDetalhe>(AJson);
    const auto items = AJson.find("financeiro");
    // A missing list is not an error here, which lets a plain transfer row be turned into a
    // detail. Whether postings are required is for the caller to decide.
    if (items == AJson.end() || items->is_null())
        return record;
    // A value of another kind, such as an object or a text, is refused rather than taken as an
    // empty list, so a malformed body does not pass for a transfer without postings.
    if (!items->is_array())
        throw std::invalid_argument("O campo financeiro deve ser uma lista.");
    // Elements that are not objects are skipped: a list of one object, a null and the number 5
    // gives one posting. The order of the remaining ones is kept.
    for (const TJson& item : *items)
        if (item.is_object())
            record->FFinanceiro.push_back(JsonToModel<TConCcLancamentos>(item));
    return record;
}

int TConTransferenciasDetalhe::addFinanceiro() {
    FFinanceiro.push_back(std::make_shared<TConCcLancamentos>());
    // The index of the posting just added, for the caller to fill; the first one gives 0.
    return static_cast<int>(FFinanceiro.size()) - 1;
}

TJson TConTransferenciasDetalhe::Marshal() const {
    // The inherited call writes the transfer's own members, and the two keys are added to the same
    // object. Null pointers in the list are left out, so the array can be shorter than
    // FFinanceiro, and with no postings it is an empty array, not null.
    TJson json = TConTransferencia::Marshal();
    TJson financeiro = TJson::array();
    for (const auto& posting : FFinanceiro)
        if (posting)
            financeiro.push_back(posting->Marshal());
    json["paginacao"] = Fpaginacao.Marshal();
    json["financeiro"] = std::move(financeiro);
    return json;
}
