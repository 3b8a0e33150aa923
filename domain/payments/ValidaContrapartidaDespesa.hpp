#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// One counterpart entry of the financial journal entry of a payment order (or of its
// annulment), as the database's procedure VALIDA_CONTRAPARTIDA_DESPESA gives it: the account
// moved (C1 to C4 classify it: bank and cash, withholdings, ...), its document, value and
// funding source. Every member is filled from the column of the same name; the record is only
// read, never written.
struct TValidaContrapartidaDespesa : TModel<TValidaContrapartidaDespesa> {
    int Fcod_conta = kNullInt;
    std::string Fpcasp_codigo;
    int Fcod_reduzido = kNullInt;
    int Ftce_tipo_conta = kNullInt;
    int Flvr_financeiro_retencao = kNullInt;
    int Flivro_financerio = kNullInt;
    std::string Fconta_receita;
    std::string Fesprc_codigo;
    int Fcredor_contaextra = kNullInt;
    std::string Fc1;
    std::string Fc2;
    std::string Fc3;
    std::string Fc4;
    std::string Fdescricao;
    int Fcodigo_doc = kNullInt;
    std::string Fcodigo_formatado;
    std::string Fdescricao_doc;
    std::string Fncheque;
    double Fvalor_lancamento = 0;
    double Ftotal = 0;
    int Fccl_nlanc = kNullInt;
    std::string Fccl_historico;
    int Fcod_funcionario = kNullInt;
    std::string Ffuncionario;
    std::string Fassinatura1;
    std::string Fcargo1;
    std::string Fassinatura2;
    std::string Fcargo2;
    std::string Fnum_dam;
    int Fcc_credor = kNullInt;
    std::string Fconta_credor;
    int Fdoc_tipodocumento = kNullInt;
    int Frec_prev_orig_recurso = kNullInt;
    std::string Frec_prev_ug;
    int Frec_prev_tipo_ug = kNullInt;
    std::string Fnm_entidade_ug;
    std::string Fnm_tipo_entidade;
    std::string Fnm_tipo_recurso;
    int Ffonte_recursos = kNullInt;
    int Fdesdobramento_fonte = kNullInt;
    int Ffonte_iduso = kNullInt;
    int Fcdeventocontabil = kNullInt;
    std::string Fdescricao_evento;
    std::string Fagencia;
    int Frec_nlanc = kNullInt;
    std::string Fpgto_numero;
    std::string Ftipo_operacao;
    int Fdrgrp_codigo = kNullInt;
    int Fdresp_codigo = kNullInt;
    int Fcoc_codigo = kNullInt;
    std::string Fcoc_descricao;
    std::string Fdestrec_codigo;

    static const TModelTable& ModelTable();
    // The procedure's columns in the order the list selects them.
    static const std::vector<std::string>& Columns();
};

using TValidaContrapartidaDespesas = std::vector<std::shared_ptr<TValidaContrapartidaDespesa>>;
// The rows with the paging block: {"validaContrapartidaDespesas": [...], "paginacao": {...}}.
using TValidaContrapartidaDespesasList = TModelListOf<TValidaContrapartidaDespesa>;
inline constexpr const char* kValidaContrapartidaDespesasMember = "validaContrapartidaDespesas";
