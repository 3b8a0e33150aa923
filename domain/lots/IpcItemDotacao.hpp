#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// The rows of a payroll lot (system 3): one per appropriation (IPC_ITEM_DOTACAO), and the
// deductions withheld from its commitments (IPC_ITEM_DOTACAO_DESCONTO).
struct TIpcItemDotacao : TModel<TIpcItemDotacao> {
    int Fano = kNullInt;
    int Fcditem = kNullInt;
    int Fcdlote = kNullInt;
    // The row's key in the payroll system: a deleted lot's commitment number is kept under it.
    std::string Fchave;
    int Fcod_conta_corrente = kNullInt;
    int Fcod_genero_desp = kNullInt;
    int Fcod_reduzido = kNullInt;
    int Fcompetencia = kNullInt;
    int Fcredor = kNullInt;
    int Fdesdobramento_fonte = kNullInt;
    std::string Fdotacao;
    std::string Fdtlancamento;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    std::string Ffol_descricao;
    int Ffol_qtd_func = kNullInt;
    double Ffol_valor_bruto = 0;
    double Ffol_valor_descontos = 0;
    double Ffol_valor_liquido = 0;
    std::string Ffonte_recurso;
    std::string Fhistorico;
    int Fid = kNullInt;
    int Fidsistema = kNullInt;
    int Fid_lote = kNullInt;
    int Fnum_folha = kNullInt;
    int Fnum_seq = kNullInt;
    int Fprov_codigo = kNullInt;
    std::string Fsub_elemento;  // two characters, "05"
    int Ftipo_folha = kNullInt;
    int Ftplote = kNullInt;
    double Fvalor = 0;
    // Body only: what the import job resolves and generates for the row.
    int Fid_despesa = kNullInt;
    int Fid_empenho = kNullInt;
    int Fid_liquidacao = kNullInt;

    static const TModelTable& ModelTable();
};

// A deduction of a payroll lot. historico, id_despesa and old_lvr_razao are the import job's
// own and never travel in JSON.
struct TIpcItemDotacaoDesconto : TModel<TIpcItemDotacaoDesconto> {
    int Fano = kNullInt;
    int Fcdlote = kNullInt;
    int Fcod_conta_corrente = kNullInt;  // column COC_CODIGO
    int Fcodigo = kNullInt;
    int Fcodreduzido = kNullInt;
    std::string Fdatamod;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fid = kNullInt;
    int Fid_lote = kNullInt;
    int Fmes = kNullInt;
    int Ftce_codigo = kNullInt;
    int Fusuario = kNullInt;
    double Fvalor = 0;
    std::string Fhistorico;
    int Fid_despesa = kNullInt;
    int Fold_lvr_razao = kNullInt;

    static const TModelTable& ModelTable();
};

using TIpcItemDotacaoArrayList = TModelListOf<TIpcItemDotacao>;
using TIpcItemDotacaoDescontoArrayList = TModelListOf<TIpcItemDotacaoDesconto>;
inline constexpr const char* kIpcItemDotacaoArrayMember = "ipcItemDotacaoArray";
inline constexpr const char* kIpcItemDotacaoDescontoArrayMember = "ipcItemDotacaoDescontoArray";
