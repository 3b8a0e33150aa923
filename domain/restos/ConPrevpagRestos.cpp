#include "domain/restos/ConPrevpagRestos.hpp"

#include <stdexcept>

const std::vector<TEmpColumn>& TConPrevpagRestos::Columns() {
    using T = TConPrevpagRestos;
    using W = TEmpWrite;
    // PREV_CODIGO is written by the data access, which numbers new forecasts.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fprev_codigo, "prev_codigo", W::ReadOnly),
        EmpField(&T::Fprev_ano, "prev_ano", W::AsIs),
        EmpField(&T::Fprev_ent, "prev_ent", W::AsIs),
        EmpField(&T::Fprev_emp, "prev_emp", W::AsIs),
        EmpField(&T::Fprev_empano, "prev_empano", W::AsIs),
        EmpField(&T::Fprev_data, "prev_data", W::Date),
        EmpField(&T::Fprev_valor, "prev_valor", W::Amount),
        EmpField(&T::Fusuario, "usuario", W::User),
        EmpField(&T::Fdatamod, "datamod", W::Today),
        EmpField(&T::Fid_empenho, "id_empenho", W::AsIs),
        EmpField(&T::Fid, "id", W::ReadOnly)};
    return columns;
}

TConPrevpagRestos& TConPrevPagRestosDAO::AppendEditRecord(TConPrevpagRestos& AConPrevpag,
                                                          TTipoAcaoGravar ATipoAcaoGravar,
                                                          TRequestRef Req) {
    TConPrevpagRestos& m = AConPrevpag;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpNone)
        throw std::invalid_argument("Informe se a previsão de pagamento é incluída ou alterada.");
    TEmpRecords::TWrite write = Prepare(m, ContextOf(Req).idusuario);
    write.Names.insert(write.Names.begin(), "PREV_CODIGO");
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost && !(m.Fprev_codigo > 0)) {
        // The next number of the commitment, taken in the writing statement itself.
        write.Marks.insert(write.Marks.begin(),
                           "(SELECT COALESCE(MAX(X.PREV_CODIGO), 0) + 1 FROM CON_PREVPAG_RESTOS X"
                           " WHERE X.PREV_ANO = :PREV_ANO AND X.PREV_ENT = :PREV_ENT"
                           " AND X.PREV_EMP = :PREV_EMP AND X.PREV_EMPANO = :PREV_EMPANO)");
    } else {
        write.Marks.insert(write.Marks.begin(), ":PREV_CODIGO");
        write.Set("PREV_CODIGO", TFieldValue::IntegerOrNull(m.Fprev_codigo));
    }
    const auto stored = Run(write, FTable.Matching, "ID, PREV_CODIGO");
    m.Fid = TChildRows::Returned(stored, "ID", m.Fid);
    m.Fprev_codigo = TChildRows::Returned(stored, "PREV_CODIGO", m.Fprev_codigo);
    return m;
}
