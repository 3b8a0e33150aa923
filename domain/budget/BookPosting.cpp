#include "domain/budget/BookPosting.hpp"

namespace BookPostingDetail {

const char* ColumnName(TBookColumn AColumn) {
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
    }
    return "id";
}

}  // namespace BookPostingDetail

std::string TBookDocument::Condition() const {
    std::string condition;
    for (const TBookKey& key : Chaves)
        condition += std::string(" and a.") + BookPostingDetail::ColumnName(key.Coluna) + " = " +
                     std::to_string(key.Valor);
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
