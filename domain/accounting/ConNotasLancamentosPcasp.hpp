#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/accounting/ConCcLancamentos.hpp"
#include "domain/accounting/ConNotasLancamentosPcaspDet.hpp"
#include "domain/accounting/NoteColumns.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// A PCASP journal note (CON_NOTAS_LANCAMENTOS_PCASP): a manual entry on the PCASP chart, numbered
// (codigo) within entity and exercise, identified by the database's ID. Besides the notes users
// type, the system writes reversals (tmc_codigo 6, codigo_nota_origem the reversed note, whose
// codigo_nota_estorno names the reversal) and the control notes of bank transfers
// (trans_codigo). Dates are pt-BR text. The two "_desc" members are read by the list only.
struct TConNotasLancamentosPcasp : TModel<TConNotasLancamentosPcasp> {
    int Fcdeventocontabil = kNullInt;
    int Fcdlote = kNullInt;
    int Fcodigo = kNullInt;
    int Fcodigo_nota_estorno = kNullInt;
    int Fcodigo_nota_origem = kNullInt;
    std::string Fcon_saldo_inicial;
    std::string Fdatamod;
    std::string Fdata_lancamento;
    std::string Fdescricao;
    int Fencerra = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fidsistema = kNullInt;
    int Fid_investimento = kNullInt;
    int Fid_lote = kNullInt;
    int Fid_lvrdiario = kNullInt;
    int Finvar_tipooperacao = kNullInt;
    int Finvestimento = kNullInt;
    int Finvs_ano = kNullInt;
    int Flvr_financeiro = kNullInt;
    int Fnclvr_lcto = kNullInt;
    std::string Fobservacao;
    std::string Fprotocolo;
    int Ftinv_codigo = kNullInt;
    int Ftipo_caixa = kNullInt;    // 0 "Caixa", 1 "Extra caixa"
    int Ftipo_periodo = kNullInt;  // 0 "Inicial" (opening period), 1 "Mensal"
    // 1 opening, 2 transfer control note, 3 closing (its book lines go to month 98), 6 reversal
    int Ftmc_codigo = kNullInt;
    int Ftplote = kNullInt;
    int Ftrans_codigo = kNullInt;
    int Fusuario = kNullInt;
    double Fvalor_total_nota = 0;
    std::string Ftipo_caixa_desc;
    std::string Ftipo_periodo_desc;

    static const TModelTable& ModelTable();
    // The members with their columns and write rules, in declaration order.
    static const std::vector<TNoteColumn>& Columns();
};

using TConNotasLancamentosPcaspsList = TModelListOf<TConNotasLancamentosPcasp>;
inline constexpr const char* kConNotasLancamentosPcaspsMember = "conNotasLancamentosPcasps";

// A note with its lines ("conNotasDet") and its bank postings ("financeiro"): the body of a
// save and the answer of the detail.
struct TConNotasLancamentosPcaspDetalhe : TConNotasLancamentosPcasp, IModelSearchList {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConNotasLancamentosPcaspDetsDetalhe>> FConNotasDet;
    std::vector<std::shared_ptr<TConCcLancamentos>> FFinanceiro;

    // The note's members and its arrays of a JSON object; absent or null arrays give none, null
    // items are left out. Raises std::invalid_argument for values that do not convert.
    static std::shared_ptr<TConNotasLancamentosPcaspDetalhe> FromJson(const TJson& AJson);

    // Append one new empty element; give its index.
    int addConNotasDet();
    int addFinanceiro();
    void clearConNotasDet() { FConNotasDet.clear(); }
    void clearFinanceiro() { FFinanceiro.clear(); }
    TPaginacao& GetPaginacao() { return Fpaginacao; }

    std::shared_ptr<TModelBase> Model(int Aindex) const override;
    int Count() const override { return static_cast<int>(FConNotasDet.size()); }
    int TotalPage() const override { return Fpaginacao.Ftotal > 0 ? Fpaginacao.Ftotal : 1; }

    TJson Marshal() const override;
};

inline constexpr const char* kConNotasDetMember = "conNotasDet";
inline constexpr const char* kFinanceiroMember = "financeiro";
