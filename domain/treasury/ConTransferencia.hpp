#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/accounting/ConCcLancamentos.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// A transfer between bank accounts (CON_TRANSFERENCIA). Type 0 moves money between two accounts
// of the entity, type 1 to an account of another entity of the database. The credit account
// (transContaCredito, cocCodigoCredito, fields ending in Cd) is the one the money leaves (its
// posting is "DB"); the debit account (transContaDebito, cocCodigoDebito, fields ending in Db)
// receives it ("CD"). The database gives a new row its ID and its journal and ledger links,
// which the transfer's bank postings carry too. Members after usuario/id are read by the list
// (from the postings and accounts) or filled by the detail; they are never stored here.
struct TConTransferencia : TModel<TConTransferencia> {
    int Fcdeventocontabil = kNullInt;
    std::string Fdatamod;
    int Fdoc_codigo = kNullInt;
    int Fent_codigo = kNullInt;
    int Fent_codigo_trans = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid_lvrdiario = kNullInt;
    int Fid_lvrdiario2 = kNullInt;
    int Flvr_razao_fin = kNullInt;
    int Flvr_razao_fin2 = kNullInt;
    int Fnclvr_lcto = kNullInt;
    int Fnclvr_lcto2 = kNullInt;
    int Fpnl_concedida = kNullInt;
    int Fpnl_recebida = kNullInt;
    std::string Fprotocolo;
    std::string Fprotocolo2;
    int Fseparar_controle = 0;
    int Ftrans_cheque = kNullInt;
    int Ftrans_codigo = kNullInt;
    int Ftrans_conta_credito = kNullInt;
    int Ftrans_conta_debito = kNullInt;
    std::string Ftrans_data;
    int Ftrans_dia = kNullInt;
    std::string Ftrans_documento;
    std::string Ftrans_historico;
    int Ftrans_mes = kNullInt;
    int Ftrans_tipo = kNullInt;
    double Ftrans_valor = 0;
    int Fusuario = kNullInt;
    int Fid = kNullInt;
    int Ffonte_iduso_cd = kNullInt;
    std::string Fcoc_descricao_credito;
    int Fcoc_codigo_credito = kNullInt;
    std::string Fcoc_descricao_debito;
    int Fcoc_codigo_debito = kNullInt;
    int Ffonte_iduso_db = kNullInt;
    std::string Ffonte_recursos_db;
    std::string Ffonte_recursos_cd;
    int Fdesdobramento_fonte_db = kNullInt;
    int Fdesdobramento_fonte_cd = kNullInt;
    std::string Fentidade_trans;
    std::string Ffonte_db;
    std::string Ffonte_cd;
    std::string Fdestrec_codigo_db;
    int Fdrgrp_codigo_db = kNullInt;
    int Fdresp_codigo_db = kNullInt;
    std::string Fdestrec_codigo_cd;
    int Fdrgrp_codigo_cd = kNullInt;
    int Fdresp_codigo_cd = kNullInt;
    std::string Ffonte_descricao_db;
    std::string Ffonte_descricao_cd;
    std::string Fdoc_documento;
    double Fsaldoatualdb = 0;
    double Fsaldoatualcd = 0;
    double Fsaldoanteriordb = 0;
    double Fsaldoanteriorcd = 0;

    static const TModelTable& ModelTable();
};

// A transfer with its bank postings ("financeiro"): the body of the save and of the switch of
// the control notes, and the answer of the detail.
struct TConTransferenciasDetalhe : TConTransferencia {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConCcLancamentos>> FFinanceiro;

    // The transfer's members and its postings of a JSON object (absent or null "financeiro":
    // none). Raises std::invalid_argument for values that do not convert.
    static std::shared_ptr<TConTransferenciasDetalhe> FromJson(const TJson& AJson);

    int addFinanceiro();
    void clearFinanceiro() { FFinanceiro.clear(); }

    TJson Marshal() const override;
};

using TConTransferenciasList = TModelListOf<TConTransferencia>;
inline constexpr const char* kConTransferenciasMember = "conTransferencias";
