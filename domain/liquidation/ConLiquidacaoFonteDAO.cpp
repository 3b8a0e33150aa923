#include "domain/liquidation/ConLiquidacaoFonteDAO.hpp"

#include "domain/creditors/CreditorValues.hpp"

TConLiquidacaoFonte& TConLiquidacaoFonteDAO::AppendEditRecord(
    TConLiquidacaoFonte& AConLiquidacaoFonte, TTipoAcaoGravar) {
    TConLiquidacaoFonte& m = AConLiquidacaoFonte;
    m.ClassifyBySource();
    // The balances start at 0.00 with the liquidation's first source row; later rows take the
    // table's defaults and stored rows keep theirs.
    TEmpRecords::TQuery sources;
    sources.Sql =
        "SELECT COALESCE(MAX(R.ID), 0) AS ID FROM CON_LIQUIDACAO_FONTE R"
        " WHERE R.LIQ_NUMERO = :LIQ AND R.EXE_ANO = :EXE AND R.EMP_N_EMPENHO = :EMP"
        " AND R.ENT_CODIGO = :ENT";
    sources.Values.Set("LIQ", TCreditorValues::Integer(m.Fliq_numero));
    sources.Values.Set("EXE", TCreditorValues::Integer(m.Fexe_ano));
    sources.Values.Set("EMP", TCreditorValues::Integer(m.Femp_n_empenho));
    sources.Values.Set("ENT", TCreditorValues::Integer(m.Fent_codigo));
    const int last = TChildRows::Returned(sources.Open(FConnection), "ID", 0);
    const bool insert = last == kNullInt || last <= 0;
    TEmpRecords::TWrite write = TEmpRecords::Prepare(m, TConLiquidacaoFonte::Columns(), insert, 0);
    if (insert) {
        write.Set("ANULADO", TFieldValue(0.0));
        write.Set("PAGO", TFieldValue(0.0));
    }
    return Upsert(m, write);
}
