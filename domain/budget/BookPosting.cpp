#include "domain/budget/BookPosting.hpp"

#include <array>

#include "framework/Ascii.hpp"

namespace BookPostingDetail {

// Each key column and its name in the posting tables, as the queue stores it.
struct TColumnName {
    TBookColumn Column;
    const char* Name;
};
constexpr std::array<TColumnName, 19> kColumnNames = {{
    {TBookColumn::EmpNEmpenho, "emp_n_empenho"},
    {TBookColumn::EmpAno, "emp_ano"},
    {TBookColumn::ExeAno, "exe_ano"},
    {TBookColumn::AnuCodigo, "anu_codigo"},
    {TBookColumn::LiqNumero, "liq_numero"},
    {TBookColumn::LanuCodigo, "lanu_codigo"},
    {TBookColumn::PagNumero, "pag_numero"},
    {TBookColumn::PanuNumero, "panu_numero"},
    {TBookColumn::RecNlanc, "rec_nlanc"},
    {TBookColumn::RanuCodigo, "ranu_codigo"},
    {TBookColumn::MovNlanc, "mov_nlanc"},
    {TBookColumn::MovCodigo, "mov_codigo"},
    {TBookColumn::DecNdecreto, "dec_ndecreto"},
    {TBookColumn::Codigo, "codigo"},
    {TBookColumn::Id, "id"},
    {TBookColumn::TransCodigo, "trans_codigo"},
    {TBookColumn::TransTipo, "trans_tipo"},
    {TBookColumn::EntCodigo, "ent_codigo"},
    {TBookColumn::MovInvestimento, "mov_investimento"},
}};

}  // namespace BookPostingDetail

const char* BookColumnName(TBookColumn AColumn) {
    for (const auto& entry : BookPostingDetail::kColumnNames)
        if (entry.Column == AColumn)
            return entry.Name;
    return "id";
}

std::optional<TBookColumn> BookColumnOf(std::string_view AName) {
    const std::string name = TAscii::Lower(TAscii::Trim(std::string(AName)));
    for (const auto& entry : BookPostingDetail::kColumnNames)
        if (name == entry.Name)
            return entry.Column;
    return std::nullopt;
}

std::string BookExtraKindCode(TBookExtraKind AKind) {
    switch (AKind) {
        case TBookExtraKind::Receita:
            return "CD";
        case TBookExtraKind::Movimento:
            return "DB";
        case TBookExtraKind::Nenhum:
            break;
    }
    return {};
}

TBookExtraKind BookExtraKindOf(std::string_view ACode) {
    const std::string code = TAscii::Trim(std::string(ACode));
    if (code == "CD")
        return TBookExtraKind::Receita;
    if (code == "DB")
        return TBookExtraKind::Movimento;
    return TBookExtraKind::Nenhum;
}

std::string BookAnnulmentCode(TBookAnnulment AAnnulment) {
    switch (AAnnulment) {
        case TBookAnnulment::Automaticas:
            return "L";
        case TBookAnnulment::Manuais:
            return "N";
        case TBookAnnulment::Todas:
            break;
    }
    return {};
}

TBookAnnulment BookAnnulmentOf(std::string_view ACode) {
    const std::string code = TAscii::Trim(std::string(ACode));
    if (code == "L")
        return TBookAnnulment::Automaticas;
    if (code == "N")
        return TBookAnnulment::Manuais;
    return TBookAnnulment::Todas;
}

std::string TBookDocument::Condition() const {
    std::string condition;
    for (const TBookKey& key : Chaves)
        condition +=
            std::string(" and a.") + BookColumnName(key.Coluna) + " = " + std::to_string(key.Valor);
    if (PagamentosRetencao)
        condition += " and a.pag_numero < 0";
    const std::string annulment = BookAnnulmentCode(Anulacoes);
    if (!annulment.empty())
        condition += " and coalesce(a.ANULACAO_AUTOMATICA,'N') = '" + annulment + "'";
    return condition;
}

std::string TBookDocument::KindCondition() const {
    switch (Tipo) {
        case TBookExtraKind::Receita:
            return " AND A.TIPO = 'CD' ";
        case TBookExtraKind::Movimento:
            return " AND A.TIPO = 'DB' ";
        case TBookExtraKind::Nenhum:
            break;
    }
    return {};
}
