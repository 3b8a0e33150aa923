#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// One contribution-debt instalment agreement of the pension fund (CON_RPPS_PARCELAMENTO): the
// principal and the charges a body owes the fund, split into monthly instalments. PARC_CODIGO
// numbers the agreements within entity and exercise (the natural key with EXE_ANO and
// ENT_CODIGO); ID is the row's identity, given by the database. PARC_NUMERO_PARC and
// PARC_ANO_PARC name another agreement of the entity (its number and exercise) that this one
// takes up; an agreement so named is no longer offered as a new agreement. Dates are pt-BR text
// "dd/mm/yyyy"; the amounts are stored as received (the total owed is not computed).
struct TConRppsParcelamento : TModel<TConRppsParcelamento> {
    std::string Farq_repositorio;
    std::string Fdatamod;
    std::string Fdata_cancelamento;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    std::string Fhistorico;
    int Fid = kNullInt;
    int Flei_ano = kNullInt;
    int Flei_numero = kNullInt;
    int Fparc_ano_parc = kNullInt;
    // 1: the charges of an instalment are rounded to cents; anything else: cut to cents.
    int Fparc_arredonda_juros = kNullInt;
    // 1: the principal of an instalment is rounded to cents; anything else: cut to cents.
    int Fparc_arredonda_principal = kNullInt;
    int Fparc_codigo = kNullInt;
    std::string Fparc_datafim;
    std::string Fparc_datainicio;
    std::string Fparc_indice;
    int Fparc_numero_parc = kNullInt;
    int Fparc_qtdeparcelas = kNullInt;
    double Fparc_totaldevido = 0;
    double Fparc_valencargosdevido = 0;
    // While it is zero, every save generates the instalments again.
    double Fparc_valorpago = 0;
    double Fparc_valprincipaldevido = 0;
    double Ftaxa_juros = 0;
    std::string Fug_codigo;
    int Fusuario = kNullInt;

    static const TModelTable& ModelTable();
};

using TConRppsParcelamentosList = TModelListOf<TConRppsParcelamento>;
inline constexpr const char* kConRppsParcelamentosMember = "conRppsParcelamentos";

// One instalment of an agreement (CON_RPPS_PARCELAMENTO_MOV), numbered 1 to the agreement's
// number of instalments within its agreement's number, entity and exercise (the natural key).
// The payment and annulment members are written by the journal notes, never by the agreement's
// save, which writes them as zero or empty. The table's PROTOCOLO (the remittance to the audit
// court that carried the instalment) is no member: an instalment with a protocol is never
// deleted nor written again by the agreement's routes. parc_valor is computed by the lists
// (principal + charges - annulled) and never written.
struct TConRppsParcelamentoMov : TModel<TConRppsParcelamentoMov> {
    std::string Fbaixa_nota;
    std::string Fdatamod;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_parcelamento = kNullInt;
    std::string Fparcmov_data;
    std::string Fparcmov_datapag;
    double Fparcmov_jurospago = 0;
    int Fparcmov_numparcela = kNullInt;
    double Fparcmov_valjuros = 0;
    double Fparcmov_valordevido = 0;
    double Fparcmov_valorpago = 0;
    int Fparc_codigo = kNullInt;
    std::string Fparc_dataanulacao;
    double Fparc_valor_anulado = 0;
    int Fusuario = kNullInt;
    double Fparc_valor = 0;

    static const TModelTable& ModelTable();
};

using TConRppsParcelamentoMovsList = TModelListOf<TConRppsParcelamentoMov>;
inline constexpr const char* kConRppsParcelamentoMovsMember = "conRppsParcelamentoMovs";

// The agreement with its instalments ("parcelamentoMov") and a paging block: the body of the
// save (whose instalments are answered as received and never written) and the answer of the
// detail. It owns its instalments.
struct TConRppsParcelamentosDetalhe : TConRppsParcelamento {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConRppsParcelamentoMov>> FParcelamentoMov;

    // The detail of a JSON object (the agreement's members by their JSON names, then the array
    // "parcelamentoMov"); nullptr when AJson is no object. Raises std::invalid_argument for
    // values that do not convert.
    static std::shared_ptr<TConRppsParcelamentosDetalhe> FromJson(const TJson& AJson);

    // Appends a new empty instalment; its index.
    int addParcelamentoMov();
    void clearParcelamentoMov() { FParcelamentoMov.clear(); }

    // The agreement's members, then "paginacao" and "parcelamentoMov".
    TJson Marshal() const override;
};
