#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"
#include "framework/Paginate.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The contract lines a restos commitment annulment gives back, with their items, and their
// data access on the caller's connection and transaction (nothing is validated or logged).

// An item of a contract line (CON_EMP_RESTOS_CONT_ANUL_ITENS). vl_anulacao travels in JSON only.
struct TConEmpRestosContAnulItens : TModel<TConEmpRestosContAnulItens> {
    int Fid_contrato_empenho = kNullInt;
    int Fcditem = kNullInt;
    int Fcdproduto = kNullInt;
    std::string Fdescricao;
    int Fcdunidade = kNullInt;
    std::string Fdesc_unidade;
    double Fquantidade = 0;
    double Fvl_unitario = 0;
    double Fvl_desconto = 0;
    double Fvl_total = 0;
    int Fid = kNullInt;
    double Fvl_anulacao = 0;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpRestosContAnulItens>("TConEmpRestosContAnulItens");
    }
    // The columns and how the write stores them.
    static const std::vector<TEmpColumn>& Columns();
};

using TConEmpRestosContAnulItenss = std::vector<std::shared_ptr<TConEmpRestosContAnulItens>>;
using TConEmpRestosContAnulItensArrayList = TModelListOf<TConEmpRestosContAnulItens>;
inline constexpr const char* kConEmpRestosContAnulItensArrayMember = "conEmpRestosContAnulItenss";

// A contract line (CON_EMP_RESTOS_CONTRATO_ANUL): one row per annulment and line.
// valor_anulado above 0 marks an annulment the procurement system asked for.
struct TConEmpRestosContratoAnul : TModel<TConEmpRestosContratoAnul> {
    int Fent_codigo = kNullInt;
    int Flanu_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fid_contrato = kNullInt;
    std::string Fcont_numero;
    int Fcont_ano = kNullInt;
    int Fcdmemorando = kNullInt;
    std::string Fdotacao;
    std::string Fdata;
    double Fvalor = 0;
    double Fvalor_total = 0;
    double Fvalor_desconto = 0;
    int Flinha = kNullInt;
    int Fcdlicitacao = kNullInt;
    double Fvalor_anulado = 0;
    int Fanu_id = kNullInt;
    int Fid_empenho_anul = kNullInt;
    int Fid = kNullInt;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpRestosContratoAnul>("TConEmpRestosContratoAnul");
    }
    // The columns and how the write stores them.
    static const std::vector<TEmpColumn>& Columns();
};

using TConEmpRestosContratoAnulArrayList = TModelListOf<TConEmpRestosContratoAnul>;
inline constexpr const char* kConEmpRestosContratoAnulArrayMember = "conEmpRestosContratoAnulacaoArray";

// A contract line with its items, as the client sends and receives it.
struct TConEmpRestosContratoAnulacaoDetalhe : TConEmpRestosContratoAnul {
    TPaginacao Fpaginacao;
    TConEmpRestosContAnulItenss FconEmpRestosContAnulItensArray;

    static std::shared_ptr<TConEmpRestosContratoAnulacaoDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};
using TConEmpRestosContratoAnulacaoDetalheArray =
    std::vector<std::shared_ptr<TConEmpRestosContratoAnulacaoDetalhe>>;

class TConEmpRestosContratoAnulDAO {
public:
    explicit TConEmpRestosContratoAnulDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The lines the query's keys select (such as "idEmpenhoAnul"), not paged; nullptr when none.
    std::shared_ptr<TConEmpRestosContratoAnulArrayList> getConEmpenhoContratoAnulacao(
        TRequestRef Req);
    // Writes the line of its annulment (id_empenho_anul) and commitment year, matched with the
    // contract, its number and year, the memorandum and the line: each annulment keeps its own
    // row. Sets id.
    TConEmpRestosContratoAnul& AppendEditRecord(TConEmpRestosContratoAnul& ARow,
                                                TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the lines of the annulment with that ID and their items; true when a line went.
    bool DeleteRecordByEmpenho(int Aid);

private:
    IConnection& FConnection;
};

class TconEmpRestosContAnulItensDAO {
public:
    explicit TconEmpRestosContAnulItensDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The items the query's keys select (such as "idContratoEmpenho"); nullptr when none.
    std::shared_ptr<TConEmpRestosContAnulItensArrayList> getconEmpRestosContAnulItens(
        TRequestRef Req);
    // Writes the item of its line, matched by line, item, product and unit. Sets id.
    TConEmpRestosContAnulItens& AppendEditRecord(TConEmpRestosContAnulItens& AItem,
                                                 TTipoAcaoGravar ATipoAcaoGravar);

private:
    IConnection& FConnection;
};
