#include "domain/liquidation/ConNotaFiscalAnulDAO.hpp"

#include <cmath>

#include "domain/liquidation/LiquidationAnnulmentRows.hpp"

namespace ConNotaFiscalAnulDAODetail {

constexpr const char* kTable = "CON_NOTA_FISCAL_ANUL";

}  // namespace ConNotaFiscalAnulDAODetail

const std::vector<TEmpColumn>& TConNotaFiscalAnul::Columns() {
    using T = TConNotaFiscalAnul;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_liquidacaoanul, "id_liquidacaoanul", "idLiquidacaoanul", W::AsIs),
        EmpField(&T::Flanu_codigo, "lanu_codigo", "lanuCodigo", W::AsIs),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Fnota_valor_anul, "nota_valor_anul", "notaValorAnul", W::Amount),
        EmpField(&T::Fnot_numero, "not_numero", "notNumero", W::Text),
        EmpField(&T::Fnot_serie, "not_serie", "notSerie", W::Text),
        EmpField(&T::Fnot_objeto, "not_objeto", "notObjeto", W::ReadOnly),
        EmpField(&T::Fvalor_disponivel, "valor_disponivel", "valorDisponivel", W::ReadOnly),
        EmpField(&T::Fnot_data, "not_data", "notData", W::ReadOnly),
        EmpField(&T::Fnot_valor_nota, "not_valor_nota", "notValorNota", W::ReadOnly),
        // Written by the DAO as the whole number it holds.
        EmpField(&T::Fid_notafiscal, "id_notafiscal", "idnotafiscal", W::ReadOnly)};
    return columns;
}

std::shared_ptr<TConNotaFiscalAnulsList> TConNotaFiscalAnulDAO::getNotaFiscalAnul(TRequestRef Req) {
    const std::string inner =
        "SELECT L.LANU_CODIGO, L.ENT_CODIGO, L.EXE_ANO, L.EMP_N_EMPENHO, L.LIQ_NUMERO,"
        " L.NOT_SERIE, L.NOT_NUMERO, L.NOTA_VALOR_ANUL, L.ID_LIQUIDACAOANUL, L.ID_NOTAFISCAL,"
        " NF.NOT_OBJETO, NF.NOT_DATA, COALESCE(NF.NOT_VALOR_LIQUIDO, 0) AS NOT_VALOR_NOTA,"
        " COALESCE(NF.NOT_VALOR_LIQUIDO, 0) - COALESCE(L.NOTA_VALOR_ANUL, 0) AS VALOR_DISPONIVEL,"
        " L.ID FROM CON_NOTA_FISCAL_ANUL L"
        " JOIN CON_NOTA_FISCAL NF ON (L.ID_NOTAFISCAL = NF.ID)"
        " WHERE L.EXE_ANO = :ROWS_EXE AND L.ENT_CODIGO = :ROWS_ENT";
    return TEmpRecords::List<TConNotaFiscalAnul>(Req, FConnection, inner, kConNotaFiscalAnulsMember,
                                                 TLiquidationAnnulmentRows::Scope(Req), {},
                                                 TLiquidationAnnulmentRows::Paged(Req));
}

TConNotaFiscalAnul& TConNotaFiscalAnulDAO::AppendEditRecord(TConNotaFiscalAnul& AConNotaFiscalAnul,
                                                            TTipoAcaoGravar) {
    TConNotaFiscalAnul& m = AConNotaFiscalAnul;
    TEmpRecords::TWrite write = TEmpRecords::Prepare(m, TConNotaFiscalAnul::Columns(), true, 0);
    write.Names.push_back("ID_NOTAFISCAL");
    write.Marks.push_back(":ID_NOTAFISCAL");
    write.Set("ID_NOTAFISCAL", m.Fid_notafiscal >= 1
                                   ? TFieldValue(static_cast<int>(std::llround(m.Fid_notafiscal)))
                                   : TFieldValue());
    TLiquidationAnnulmentRows::Upsert(
        FConnection, ConNotaFiscalAnulDAODetail::kTable, write,
        "LANU_CODIGO, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, LIQ_NUMERO, NOT_SERIE, NOT_NUMERO",
        m.Fid);
    return m;
}

bool TConNotaFiscalAnulDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConNotaFiscalAnulDAODetail::kTable,
                                    "ID_LIQUIDACAOANUL", Aid);
}
