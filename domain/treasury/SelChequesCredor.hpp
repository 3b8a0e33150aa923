#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/accounting/ConCcLancamentos.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// One cheque of a bank account as SEL_CHEQUES_CREDOR groups it: a cheque number paid to one
// creditor with one printed mark, its total and latest date. Dates are "dd/mm/yyyy".
struct TSelChequesCredor : TModel<TSelChequesCredor> {
    std::string Fccl_data;
    int Fccl_numero_cheque = kNullInt;
    double Fccl_valor = 0;
    int Fcodconta = kNullInt;
    std::string Fcredor;
    int Fcre_codigo = kNullInt;
    int Fentrou = kNullInt;
    int Fimpresso = kNullInt;
    std::string Freferencia;

    static const TModelTable& ModelTable();
};

// A cheque with the bank postings that make it up.
struct TSelChequesCredorDetalhe : TSelChequesCredor {
    std::vector<std::shared_ptr<TConCcLancamentos>> Fcheques;
    TPaginacao Fpaginacao;

    int addCheques();
    void clearCheques() { Fcheques.clear(); }
    TJson Marshal() const override;
};

using TSelChequesCredorsList = TModelListOf<TSelChequesCredor>;
inline constexpr const char* kSelChequesCredorsMember = "selChequesCredors";

// The detailed listing: the cheques with their postings under "listagemCheque".
class TSelChequesCredorDetalhadaCheques : public IModelSearchList, public IJsonMarshal {
public:
    std::vector<std::shared_ptr<TSelChequesCredorDetalhe>> FlistagemCheque;
    TPaginacao Fpaginacao;

    int addListagemCheque();
    void clearListagemCheque() { FlistagemCheque.clear(); }
    std::shared_ptr<TModelBase> Model(int Aindex) const override;
    int Count() const override { return static_cast<int>(FlistagemCheque.size()); }
    int TotalPage() const override { return Fpaginacao.Ftotal > 0 ? Fpaginacao.Ftotal : 1; }
    TJson Marshal() const override;
};
