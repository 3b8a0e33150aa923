/*
 * Leaves R-4010 and R-4000 without routes, describes the two fields an R-4000 job binds, and
 * refuses the save.
 */
#include "domain/reinf/ReinfRegistrations.hpp"

#include <stdexcept>

void TReinfR4010Controller::Registry() {}
void TReinfR4000Controller::Registry() {}

const TModelTable& TReinfR4000Detalhe::ModelTable() {
    using T = TReinfR4000Detalhe;
    static const TModelTable table =
        MakeModelTable<T>("TReinfR4000Detalhe", std::nullopt, std::nullopt,
                          {JsonField(&T::Fmes, "mes", "mes"),
                           JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo")});
    return table;
}

TReturnError TReinfR4000Controller::doSave(TReinfR4000Detalhe& AModel, IConnection& objConnection,
                                           const TRequestContent& Req) {
    // Thrown before the model or the connection is touched, so callers get an exception and no
    // TReturnError to inspect.
    throw std::runtime_error("A apuração do R-4000 ainda não está disponível nesta versão.");
}
