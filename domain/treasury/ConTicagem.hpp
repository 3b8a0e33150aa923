#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// One reconciliation row of an account at a date, as the procedures CON_TICAGEM and
// CON_TICAGEM_AGRUPADA give it: a posting of CON_CC_LANCAMENTOS (its ID) with its signed book
// amount (T_LIVRO), its cleared amount (T_EXTRATO) and the procedure's indicators.
struct TConTicagem : TModel<TConTicagem> {
    int Fano_lancamento = kNullInt;
    int Fccl_cheque_ticado = kNullInt;
    std::string Fccl_data;
    std::string Fccl_historico;
    int Fccl_nlanc = kNullInt;
    std::string Fccl_numero_cheque;
    std::string Fccl_operacao;
    std::string Fccl_ticagem_data;
    double Fccl_valor = 0;
    int Fdoc_cheque = kNullInt;
    int Flancamento_manual = kNullInt;
    int Fpermitir = kNullInt;
    double Ft_extrato = 0;
    double Ft_livro = 0;
    int Fid = kNullInt;

    static const TModelTable& ModelTable();
};

// A row of one cheque, under its grouped row.
struct TConTicagemItens : TConTicagem {};

// A grouped row with the rows of its cheque.
struct TConTicagemDetalhe : TConTicagem {
    std::vector<std::shared_ptr<TConTicagemItens>> FitensTicagem;
    TPaginacao Fpaginacao;

    int addItensTicagem();
    void clearItensTicagem() { FitensTicagem.clear(); }
    TJson Marshal() const override;
};

using TConTicagemsList = TModelListOf<TConTicagem>;
using TConTicagemItenssList = TModelListOf<TConTicagemItens>;
inline constexpr const char* kConTicagemsMember = "conTicagems";
inline constexpr const char* kConTicagemItenssMember = "conTicagemItenss";

// The grouped listing: its rows under "conTicagemAgrupadaItens".
class TconticagemDetalhadaItens : public IModelSearchList, public IJsonMarshal {
public:
    std::vector<std::shared_ptr<TConTicagemDetalhe>> FconTicagemAgrupadaItens;
    TPaginacao Fpaginacao;

    int addconTicagemAgrupadaItensTicagem();
    void clearconTicagemAgrupadaItensTicagem() { FconTicagemAgrupadaItens.clear(); }
    std::shared_ptr<TModelBase> Model(int Aindex) const override;
    int Count() const override { return static_cast<int>(FconTicagemAgrupadaItens.size()); }
    int TotalPage() const override { return Fpaginacao.Ftotal > 0 ? Fpaginacao.Ftotal : 1; }
    TJson Marshal() const override;
};

// The four balances of an account's reconciliation.
struct TSaldoConciliacao {
    double totalconciliacao = 0;
    double saldocontabil = 0;
    double saldoextrato = 0;
    double saldolancmanual = 0;
};
