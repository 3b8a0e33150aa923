#include "domain/budget/BookPosting.hpp"

#include <array>

#include "framework/Ascii.hpp"

const char* BookColumnName(TBookColumn AColumn) {
    switch (AColumn) {
        case TBookColumn::EmpNEmpenho:
            return "emp_n_empenho";
        case TBookColumn::EmpAno:
            return "emp_ano";
        case TBookColumn::ExeAno:
            return "exe_ano";
        case TBookColumn::AnuCodigo:
            return "anu_codigo";
        case TBookColumn::LiqNumero:
            return "liq_numero";
        case TBookColumn::LanuCodigo:
            return "lanu_codigo";
        case TBookColumn::PagNumero:
            return "pag_numero";
        case TBookColumn::PanuNumero:
            return "panu_numero";
        case TBookColumn::RecNlanc:
            return "rec_nlanc";
        case TBookColumn::RanuCodigo:
            return "ranu_codigo";
        case TBookColumn::MovNlanc:
            return "mov_nlanc";
        case TBookColumn::MovCodigo:
            return "mov_codigo";
        case TBookColumn::DecNdecreto:
            return "dec_ndecreto";
        case TBookColumn::Codigo:
            return "codigo";
        case TBookColumn::Id:
            return "id";
        case TBookColumn::TransCodigo:
            return "trans_codigo";
        case TBookColumn::TransTipo:
            return "trans_tipo";
        case TBookColumn::EntCodigo:
            return "ent_codigo";
        case TBookColumn::MovInvestimento:
            return "mov_investimento";
    }
    return "id";
}

std::optional<TBookColumn> BookColumnOf(std::string_view AName) {
    static constexpr std::array kColumns = {
        TBookColumn::EmpNEmpenho, TBookColumn::EmpAno,     TBookColumn::ExeAno,
        TBookColumn::AnuCodigo,   TBookColumn::LiqNumero,  TBookColumn::LanuCodigo,
        TBookColumn::PagNumero,   TBookColumn::PanuNumero, TBookColumn::RecNlanc,
        TBookColumn::RanuCodigo,  TBookColumn::MovNlanc,   TBookColumn::MovCodigo,
        TBookColumn::DecNdecreto, TBookColumn::Codigo,     TBookColumn::Id,
        TBookColumn::TransCodigo, TBookColumn::TransTipo,  TBookColumn::EntCodigo,
        TBookColumn::MovInvestimento};
    const std::string name = TAscii::Lower(TAscii::Trim(std::string(AName)));
    for (TBookColumn column : kColumns)
        if (name == BookColumnName(column))
            return column;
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
        condition += std::string(" and a.") + BookColumnName(key.Coluna) + " = " +
                     std::to_string(key.Valor);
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
