#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentJson.hpp"
#include "domain/liquidation/ConLiquidacaoRequisicaoItemDAO.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "domain/liquidation/LiquidationPartRow.hpp"
#include "framework/Json.hpp"

// A procurement requisition a liquidation consumes, under the liquidation's ID
// (ID_LIQUIDACAO): of the current year (CON_LIQUIDACAO_REQUISICAO) or of restos
// (CON_LIQUIDACAO_RESTOS_REQ, with the commitment's year). One row per (liquidation number,
// commitment, entity, exercise, procurement process, requisition code); the totals of a
// liquidation's requisitions make its value.
template <class TSelf>
struct TLiquidacaoRequisicaoRow : TLiquidationPartRow<TSelf> {
    int Farredondarvalor = kNullInt;
    int Fcdlicitacao = kNullInt;
    int Fcdrequisicao = kNullInt;
    std::string Fdtrequisicao;
    std::string Fnrrequisicao;
    std::string Fstatus;
    std::string Futilizacao;
    double Fvalor = 0;
    double Fvalor_desconto = 0;
    double Fvalor_total = 0;

    // The columns both rows have, in the tables' order, AEmpAno before the commitment.
    static std::vector<TEmpColumn> Shared(std::vector<TEmpColumn> AEmpAno = {}) {
        using T = TLiquidacaoRequisicaoRow;
        using W = TEmpWrite;
        return EmpJoin({{EmpField(&T::Farredondarvalor, "arredondarvalor", W::ZeroBelow1),
                         EmpField(&T::Fcdlicitacao, "cdlicitacao", W::NullBelow1),
                         EmpField(&T::Fcdrequisicao, "cdrequisicao", W::NullBelow1),
                         EmpField(&T::Fdtrequisicao, "dtrequisicao", W::Date)},
                        AEmpAno,
                        T::PartKeys(W::NullBelow1),
                        {EmpField(&T::Fliq_numero, "liq_numero", W::NullBelow1),
                         EmpField(&T::Fnrrequisicao, "nrrequisicao", W::Text),
                         EmpField(&T::Fstatus, "status", W::Text),
                         EmpField(&T::Futilizacao, "utilizacao", W::Text),
                         EmpField(&T::Fvalor, "valor", W::Amount),
                         EmpField(&T::Fvalor_desconto, "valor_desconto", W::Amount),
                         EmpField(&T::Fvalor_total, "valor_total", W::Amount)}});
    }
};

struct TConLiquidacaoRequisicao : TLiquidacaoRequisicaoRow<TConLiquidacaoRequisicao> {
    static constexpr const char* kClassName = "TConLiquidacaoRequisicao";
    static std::vector<TEmpColumn> MakeColumns() { return Shared(); }
};

inline constexpr const char* kConLiquidacaoRequisicaoItemArrayKey =
    "conLiquidacaoRequisicaoItemArray";

// A requisition with its items, as the liquidation detail carries it. It owns its items; its
// paging block is never filled and answers null.
struct TConLiquidacaoRequisicaoDetalhe : TConLiquidacaoRequisicao {
    std::vector<std::shared_ptr<TConLiquidacaoRequisicaoItem>> FconLiquidacaoRequisicaoItemArray;
    std::shared_ptr<TPaginacao> Fpaginacao;

    // The requisition's members and items of a JSON object. Raises std::invalid_argument for
    // values that do not convert.
    static std::shared_ptr<TConLiquidacaoRequisicaoDetalhe> FromJson(const TJson& AJson) {
        auto requisition = JsonToModel<TConLiquidacaoRequisicaoDetalhe>(AJson);
        TLiquidationParts::Read(requisition->FconLiquidacaoRequisicaoItemArray, AJson,
                                kConLiquidacaoRequisicaoItemArrayKey);
        return requisition;
    }

    // Appends a new empty item; its index.
    int AddConLiquidacaoRequisicaoItemArray() {
        FconLiquidacaoRequisicaoItemArray.push_back(
            std::make_shared<TConLiquidacaoRequisicaoItem>());
        return static_cast<int>(FconLiquidacaoRequisicaoItemArray.size()) - 1;
    }
    void ClearConLiquidacaoRequisicaoItemArray() { FconLiquidacaoRequisicaoItemArray.clear(); }
    TPaginacao* getPaginacao() const { return Fpaginacao.get(); }
    TJson Marshal() const override {
        TJson json = TConLiquidacaoRequisicao::Marshal();
        json[kConLiquidacaoRequisicaoItemArrayKey] =
            TEmpJson::Array(FconLiquidacaoRequisicaoItemArray);
        json["paginacao"] = Fpaginacao ? Fpaginacao->Marshal() : TJson();
        return json;
    }
};

// The procurement requisitions the liquidations consume: the list is of every entity and
// exercise that the query's keys select ("idLiquidacao"), paged; a write, whatever the action,
// matches liquidation number, commitment, entity, exercise, procurement process and
// requisition code (keys below 1 are null and match null), a blank date (the empty input mask
// too) being null and one that is none failing with "Data inválida '<text>'" before anything
// runs.
inline const TChildRows::TTable kConLiquidacaoRequisicaoRows{
    .Name = "CON_LIQUIDACAO_REQUISICAO",
    .Member = "conLiquidacaoRequisicaoArray",
    .List =
        "SELECT CLR.ID, CLR.LIQ_NUMERO, CLR.EMP_N_EMPENHO, CLR.ENT_CODIGO, CLR.EXE_ANO,"
        " CLR.CDLICITACAO, CLR.CDREQUISICAO, CLR.NRREQUISICAO, CLR.UTILIZACAO,"
        " CLR.DTREQUISICAO, CLR.VALOR, CLR.VALOR_DESCONTO, CLR.STATUS, CLR.ARREDONDARVALOR,"
        " CLR.VALOR_TOTAL, CLR.ID_LIQUIDACAO FROM CON_LIQUIDACAO_REQUISICAO CLR",
    .Matching = "LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CDLICITACAO, CDREQUISICAO",
    .Prepare = &TLiquidationDates::Prepare};

class TConLiquidacaoRequisicaoDAO : public TChildRows::TDAO<TConLiquidacaoRequisicao> {
public:
    explicit TConLiquidacaoRequisicaoDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConLiquidacaoRequisicaoRows) {}

    auto getConLiquidacaoRequisicao(TRequestRef Req) { return List(Req); }
    // Deletes the requisition with that ID and its items; true when it went.
    bool DeleteRecordById(int Aid) { return DeleteWithItems("ID", Aid); }
    // Deletes the requisitions of the liquidation with that ID and their items; true when one
    // went.
    bool DeleteRecordByIdMaster(int Aid) { return DeleteWithItems("ID_LIQUIDACAO", Aid); }
    // The product balance of commitment AEmpenho of entity AEntCodigo in exercise AExeAno, open:
    // one row per product (CDPRODUTO, SALDO): its contract items, less their annulments, less
    // the requisition items of the stored liquidations (LIQ_NUMERO above 0), plus those of the
    // stored annulments (LANU_CODIGO above 0).
    std::shared_ptr<IDataSet> getProdutoSaldo(int AEmpenho, int AEntCodigo, int AExeAno);

private:
    // Deletes the requisitions whose AColumn is AValue, their items first, in the caller's
    // transaction; true when one went.
    bool DeleteWithItems(const char* AColumn, int AValue) {
        Execute(std::string("DELETE FROM CON_LIQUIDACAO_REQUISICAO_ITEM WHERE ID_REQUISICAO IN"
                            " (SELECT R.ID FROM CON_LIQUIDACAO_REQUISICAO R WHERE R.") +
                    AColumn + " = ?)",
                AValue);
        return DeleteWhere(AColumn, AValue);
    }
};
